#pragma once
// The three grids of the reconciliation-statement control: the lines grid grdPozycje with its
// document table, the balance summary grdPozycjePodsumowanie below it (the same columns) and
// the totals grid grdSuma.

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"

namespace kvad::reconciliation {

// --- grdPozycje: one line per row, rows 1 to LineCount ---
enum LineColumn {
  kColNumber = 0,
  kColOperation = 1,  // the operation's name
  kColDocumentNumber = 2,
  kColDocumentDate = 3,
  kColBuyerDebit = 4,
  kColBuyerCredit = 5,
  kColSupplierDebit = 6,
  kColSupplierCredit = 7,
  kColOrigin = 8,  // kOriginStatement or kOriginUser; not in the document
  kColBuyerBalanceType = 9,
  kColSupplierBalanceType = 10,
  kColBuyerTax = 11,
  kColSupplierTax = 12,
  kColOperationCode = 13,  // 1 to 5
  kLineCols = 14,
};

// A line's origin: it came with the buyer's statement, or the supplier entered it.
inline constexpr char kOriginStatement[] = "D";
inline constexpr char kOriginUser[] = "U";
// The balance types of an amount and of the opening balance.
inline constexpr char kDebit[] = "D";
inline constexpr char kCredit[] = "C";

inline constexpr int kLinesHeaderHeight = 750;
inline constexpr int kSumHeaderHeight = 550;
// Every amount is kept with three decimals.
inline constexpr int kAmountDecimals = 3;

inline constexpr char kTitleBuyerDebit[] = "По данным ТС - Дебет";
inline constexpr char kTitleBuyerCredit[] = "По данным ТС - Кредит";
inline constexpr char kTitleSupplierDebit[] = "По данным поставщика - Дебет";
inline constexpr char kTitleSupplierCredit[] = "По данным поставщика - Кредит";
inline constexpr char kTitleOperation[] = "Наименование операции, Тип документа";

// The lines grid, its document's columns first in the order of a Line-Item's children. The
// response takes each gross amount from the debit or the credit column by the line's balance
// type, and the operation code twice: the writer puts the chosen amount into the debit column
// of its copy of the row before it walks the table.
inline constexpr grid::ColumnSpec kLineItemColumns[] = {
    {.column = kColNumber, .title = "№", .width = 525, .element = "LineNumber", .code = true},
    {.column = kColOperationCode, .element = "DocumentType", .code = true},
    {.column = kColDocumentNumber,
     .title = "№ документа",
     .width = 1850,
     .element = "DocumentNumber",
     .code = true},
    {.column = kColDocumentDate, .title = "Дата", .width = 1100, .element = "DocumentDate"},
    {.column = kColOperationCode, .element = "OperationType", .code = true},
    {.column = kColBuyerDebit,
     .title = kTitleBuyerDebit,
     .width = 1400,
     .element = "BuyerTotalGrossAmount",
     .decimals = kAmountDecimals},
    {.column = kColBuyerTax, .element = "BuyerTotalTaxAmount", .decimals = kAmountDecimals},
    {.column = kColBuyerBalanceType,
     .element = "BuyerBalanceType",
     .omit_if_blank = true,
     .code = true},
    {.column = kColSupplierDebit,
     .title = kTitleSupplierDebit,
     .width = 1400,
     .element = "SupplierTotalGrossAmount",
     .decimals = kAmountDecimals},
    {.column = kColSupplierTax, .element = "SupplierTotalTaxAmount", .decimals = kAmountDecimals},
    {.column = kColSupplierBalanceType,
     .element = "SupplierBalanceType",
     .omit_if_blank = true,
     .code = true},
    {.column = kColOperation, .title = kTitleOperation, .width = 2750},
    {.column = kColBuyerCredit, .title = kTitleBuyerCredit, .width = 1400},
    {.column = kColSupplierCredit, .title = kTitleSupplierCredit, .width = 1400},
    {.column = kColOrigin},
};

// --- grdPozycjePodsumowanie: three titled balance rows under the lines' headers ---
enum SummaryRow {
  kSummaryOpening = 1,
  kSummaryTurnover = 2,
  kSummaryClosing = 3,
  kSummaryRows = 4,
};
// The summary's amounts stand in the buyer's columns.
inline constexpr int kSummaryDebit = kColBuyerDebit;
inline constexpr int kSummaryCredit = kColBuyerCredit;
inline constexpr int kSummaryTitleCol = kColOperation;
inline constexpr const char* kSummaryTitles[] = {"Сальдо на начало периода", "Оборот за период",
                                                 "Сальдо на конечную дату"};

// The lines' titles over the summary's own widths; the operation-code column, not listed, keeps
// the grid's default width.
inline constexpr grid::ColumnSpec kSummaryColumns[] = {
    {.column = kColNumber, .title = "№"},
    {.column = kColOperation, .title = kTitleOperation, .width = 2750},
    {.column = kColDocumentNumber, .title = "№ документа"},
    {.column = kColDocumentDate, .title = "Дата"},
    {.column = kColBuyerDebit, .title = kTitleBuyerDebit, .width = 1400},
    {.column = kColBuyerCredit, .title = kTitleBuyerCredit, .width = 1400},
    {.column = kColSupplierDebit, .title = kTitleSupplierDebit, .width = 1400},
    {.column = kColSupplierCredit, .title = kTitleSupplierCredit, .width = 1400},
    {.column = kColOrigin},
    {.column = kColBuyerBalanceType},
    {.column = kColSupplierBalanceType},
    {.column = kColBuyerTax},
    {.column = kColSupplierTax},
};

// --- grdSuma: the four sides' totals in row 1, right-aligned under their centred titles ---
enum SumColumn {
  kSumBuyerDebit = 0,
  kSumBuyerCredit = 1,
  kSumSupplierDebit = 2,
  kSumSupplierCredit = 3,
  kSumCols = 4,
};
inline constexpr grid::ColumnSpec kSumColumns[] = {
    {.column = kSumBuyerDebit,
     .title = kTitleBuyerDebit,
     .width = 1900,
     .alignment = forms::CellAlign::kRightCenter},
    {.column = kSumBuyerCredit,
     .title = kTitleBuyerCredit,
     .width = 1900,
     .alignment = forms::CellAlign::kRightCenter},
    {.column = kSumSupplierDebit,
     .title = kTitleSupplierDebit,
     .width = 1900,
     .alignment = forms::CellAlign::kRightCenter},
    {.column = kSumSupplierCredit,
     .title = kTitleSupplierCredit,
     .width = 1900,
     .alignment = forms::CellAlign::kRightCenter},
};

// --- Cell colours of a line ---
inline constexpr forms::Color kReadOnlyColor = forms::Rgb(37, 145, 170);
inline constexpr forms::Color kFaultyLineColor = forms::Rgb(255, 192, 192);

}  // namespace kvad::reconciliation
