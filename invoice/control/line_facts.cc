#include "invoice/control/line_facts.h"

#include "framework/numbers/cdn.h"
#include "framework/numbers/numbers.h"
#include "invoice/dialogs/dlg_dodaj.h"
#include "invoice/dialogs/invoice_layout.h"
#include "invoice/dialogs/line_fields.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// The first field the line's own checks before the totals refuse, in the line dialog's order:
// the product, quantity, price and rate, then the amounts they make, then the amounts' cells.
std::string AmountsFailing(const forms::Grid& lines, int row, const std::string& gross_field) {
  auto cell = [&](int col) -> const std::string& { return lines.TextMatrix(row, col); };
  if (!IsLineEan(cell(kColEan))) return "EAN produktu";
  if (!IsLineName(cell(kColName))) return "ItemDescription";
  if (!IsLineQuantity(cell(kColQuantity))) return "InvoiceQuantity";
  if (!IsLinePrice(cell(kColPrice))) return "InvoiceUnitNetPrice";
  if (!IsLineRate(cell(kColRate))) return "TaxRate";
  // An amount that quantity, price and rate carry past its box is the cause, named before the
  // cells: a line whose amounts could not be computed (an order's line taken in) holds them
  // empty, and the empty cell is no fault of its own.
  switch (AmountBeyondItsBox(cell(kColQuantity), cell(kColPrice), cell(kColRate))) {
    case LineAmountField::kNet:
      return "NetAmount";
    case LineAmountField::kTax:
      return "TaxAmount";
    case LineAmountField::kGross:
      return gross_field;
    case LineAmountField::kNone:
      break;
  }
  if (!IsLineAmount(cell(kColTaxAmount))) return "TaxAmount";
  if (!IsLineAmount(cell(kColNetAmount))) return "NetAmount";
  if (!IsLineAmount(cell(kColGrossAmount))) return gross_field;
  return "";
}

// An amount cell read once for both its readings: as a number read takes it, within the reach
// of a number, and as a rate row adds it, at any size (a rate row's sum is the control's own).
void ReadAmount(const std::string& cell, std::optional<numbers::Decimal>& number,
                std::optional<Amount>& sum) {
  const std::optional<numbers::Decimal> value =
      numbers::ToLocaleDecimal(cell, numbers::Reach::kComputed);
  if (!value) return;
  sum = AmountOf(*value);
  if (value->WholeDigits() <= numbers::kMostWholeDigits) number = value;
}

}  // namespace

std::vector<int> LineFactsColumns() {
  return {kColEan,       kColName,      kColQuantity,     kColPrice,     kColRate,
          kColTaxAmount, kColNetAmount, kColGrossAmount,  kColBuyerCode, kColSupplierCode,
          kColCountry,   kColUnit,      kColCustomsNumber};
}

LineFacts ReadLineFacts(const forms::Grid& lines, int row) {
  auto cell = [&](int col) -> const std::string& { return lines.TextMatrix(row, col); };
  LineFacts facts;
  facts.gross_field = "GrossAmount [" + cell(kColGrossAmount) + "]";
  facts.amounts_failing = AmountsFailing(lines, row, facts.gross_field);
  if (!IsBuyerItemCode(cell(kColBuyerCode))) {
    facts.codes_failing = "BuyerItemCode";
  } else if (!IsSupplierItemCode(cell(kColSupplierCode))) {
    facts.codes_failing = "SupplierItemCode";
  }
  facts.country = text::Trim(cell(kColCountry));
  if (text::Length(cell(kColCustomsNumber)) >= 71) {
    facts.form_failing = "CustomsDeclarationNumber";
  } else if (!IsLineUnit(cell(kColUnit))) {
    facts.form_failing = "Jednostka miary";
  }
  facts.customs_failing = numbers::CdnFieldFailing(cell(kColCustomsNumber), nullptr);

  ReadAmount(cell(kColNetAmount), facts.net, facts.net_sum);
  ReadAmount(cell(kColTaxAmount), facts.tax, facts.tax_sum);
  ReadAmount(cell(kColGrossAmount), facts.gross, facts.gross_sum);
  facts.rate = KeyOfRate(cell(kColRate));
  facts.rate_in_list = lists::TakenRate(cell(kColRate), kLineRates);
  return facts;
}

}  // namespace kvad::invoice
