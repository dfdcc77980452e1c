#pragma once
// The columns of the three grids that both editions of the delivery note share. The columns an
// edition places otherwise (gross price, gross amount, customs number, the order's line number,
// the QOR column) are named by the edition's column map.

namespace kvad::deliverynote {

// --- The lines grid grdPozycje: columns 0 to 21 mean the same in every edition ---
enum LineColumn : int {
  kColNumber = 0,
  kColEan = 1,
  kColName = 2,
  kColQuantity = 3,
  kColNetPrice = 4,
  kColRate = 5,
  kColClassification = 6,
  kColTaxAmount = 7,
  kColNetAmount = 8,
  kColOrderNumber = 9,
  kColOrderDate = 10,
  kColCorrectedNumber = 11,
  kColCorrectedDate = 12,
  kColShop = 13,
  kColDeliveryDate = 14,
  kColDeliveryNumber = 15,
  kColRateCode = 16,
  kColBuyerCode = 17,
  kColSupplierCode = 18,
  kColItemType = 19,
  kColUnit = 20,
  kColOrderedQuantity = 21,
};

// No such column in this edition.
inline constexpr int kNoColumn = -1;

// --- The rates grid grdStawki: the rate, its tax and net sums; the rest is the edition's ---
enum RateColumn : int {
  kRateRate = 0,
  kRateTaxAmount = 1,
  kRateNetAmount = 2,
};

// --- The totals grid grdSuma ---
enum TotalColumn : int {
  kSumLines = 0,
  kSumNetAmount = 1,
  kSumTaxAmount = 2,
  kSumGrossAmount = 3,
};

// The untaxed rate as the rate cells show it, written "0.00".
inline constexpr char kUntaxed[] = "Неоподаткований";

}  // namespace kvad::deliverynote
