// The response built from the form: the statement's header as read, both parties, the kept
// values and one line per grid line, each value escaped or in CDATA.

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/numbers/dates.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/document_file.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "reconciliation/control/caocsu.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {
namespace {

constexpr char kRoot[] = "/Document-Coacsu";
constexpr char kHeader[] = "/Document-Coacsu/Coacsu-Header";
constexpr char kLines[] = "/Document-Coacsu/Coacsu-Lines";

constexpr char kSkeleton[] =
    "<Document-Coacsu><Coacsu-Header><DocumentFunctionCode>R</DocumentFunctionCode>"
    "<CoacsuNumber/><CoacsuDate/><PeriodStartDate/><PeriodEndDate/><OpeningBalance/><Currency/>"
    "</Coacsu-Header><Coacsu-Parties><Buyer><ILN/></Buyer><Seller><ILN/><CodeByBuyer/></Seller>"
    "</Coacsu-Parties><Coacsu-Lines/><Coacsu-Summary><TotalLines/></Coacsu-Summary>"
    "</Document-Coacsu>";

// An amount of a response line: read with either separator, as the totals read it, and written
// with three decimals and "."; an empty cell stays empty.
std::string AmountXml(const std::string& cell) {
  std::string text = numbers::NormalizedNumber(cell, kAmountDecimals);
  return numbers::FormatNumberXml(text, kAmountDecimals, numbers::EmptyNumber::kKeepEmpty);
}

bool IsBalanceType(const std::string& type) { return type == kDebit || type == kCredit; }

xml::Node Required(const xml::Document& doc, std::string_view path) {
  return portal::RequiredNode(doc.DocumentNode(), path, portal::kNoObject);
}

// The element inserted under the parent: before its child `sibling`, or last.
void Insert(xml::Document& doc, std::string_view parent_path, xml::Node element,
            std::string_view sibling) {
  xml::Node parent = Required(doc, parent_path);
  if (sibling.empty()) {
    parent.AppendChild(element);
  } else {
    parent.InsertBefore(element, parent.SelectSingleNode(sibling));
  }
}

}  // namespace

xml::Document NewCoacsuDocument() {
  xml::Document doc;
  doc.LoadXml(kSkeleton);
  return doc;
}

void AddCoacsuLine(xml::Document& doc, std::string_view line_item_elements) {
  xml::Document line;
  if (!line.LoadXml("<Line><Line-Item>" + std::string(line_item_elements) +
                    "</Line-Item></Line>")) {
    throw std::runtime_error(line.ParseError());
  }
  Required(doc, kLines).AppendChild(doc.ImportNode(line.Root(), true));
}

void InsertXmlElement(xml::Document& doc, std::string_view parent_path, std::string_view name,
                      std::string_view value, std::string_view sibling) {
  xml::Node element = doc.CreateElement(name);
  if (!value.empty()) element.SetText(value);
  Insert(doc, parent_path, element, sibling);
}

void InsertCDATAElement(xml::Document& doc, std::string_view parent_path, std::string_view name,
                        std::string_view value, std::string_view sibling) {
  xml::Node element = doc.CreateElement(name);
  portal::AppendCDATA(element, value);
  Insert(doc, parent_path, element, sibling);
}

void CAOCSU::PrepareResponseRow(int row, forms::Grid& response) const {
  const forms::Grid& lines = surface_.grdPozycje;
  for (int c = 0; c < kLineCols; ++c) response.SetTextMatrix(1, c, lines.TextMatrix(row, c));
  // The date as the user's short-date form (or the document) wrote it; the lines' check before
  // the build refused a line whose date cell holds no date.
  const std::optional<forms::DateTime> date =
      numbers::ReadLocaleDate(lines.TextMatrix(row, kColDocumentDate));
  response.SetTextMatrix(1, kColDocumentDate, date ? numbers::PickerXmlDate(*date) : "");
  // Each side's gross amount stands in its debit column, taken by its balance type.
  struct Side {
    int type_col, debit_col, credit_col;
  };
  for (const Side& side : {Side{kColBuyerBalanceType, kColBuyerDebit, kColBuyerCredit},
                           Side{kColSupplierBalanceType, kColSupplierDebit, kColSupplierCredit}}) {
    const std::string& type = lines.TextMatrix(row, side.type_col);
    response.SetTextMatrix(1, side.debit_col,
                           type == kDebit    ? lines.TextMatrix(row, side.debit_col)
                           : type == kCredit ? lines.TextMatrix(row, side.credit_col)
                                             : "");
    if (!IsBalanceType(type)) response.SetTextMatrix(1, side.type_col, "");
  }
}

std::optional<xml::Document> CAOCSU::MakeCOACSUResponse() {
  std::optional<xml::Document> result;
  // A line holding a value that is no date or no number is never written.
  if (!LinesWritable()) return result;
  RunGuarded("MakeCOACSUResponse", [&] {
    const ReconciliationSurface& s = surface_;
    xml::Document doc = NewCoacsuDocument();
    const std::string header = std::string(kHeader) + "/";
    std::string date = numbers::PickerXmlDateOrEmpty(s.dtCoacsuDate);
    if (date.empty()) date = numbers::FormatXmlDate(numbers::Today());
    const std::pair<std::string, std::string> texts[] = {
        {header + "CoacsuNumber", s.lbl_txtCaocsuNumber.Caption()},
        {header + "CoacsuDate", date},
        {header + "PeriodStartDate", s.lbl_txtPeriodStartDate.Caption()},
        {header + "PeriodEndDate", s.lbl_txtPeriodEndDate.Caption()},
        {header + "Currency", s.lbl_txtCurrency.Caption()},
        {std::string(kRoot) + "/Coacsu-Parties/Buyer/ILN", PartnerILN},
        {std::string(kRoot) + "/Coacsu-Parties/Seller/ILN", OwnIln},
        {std::string(kRoot) + "/Coacsu-Parties/Seller/CodeByBuyer", Kept.code_by_buyer},
        {header + "OpeningBalance", Kept.opening_balance},
    };
    for (const auto& [path, text] : texts) portal::SetRequiredText(doc, path, text);
    if (IsBalanceType(Kept.opening_balance_type)) {
      InsertXmlElement(doc, kHeader, "OpeningBalanceType", Kept.opening_balance_type, "Currency");
    }
    InsertCDATAElement(doc, kHeader, "Remarks", Kept.remarks, "Currency");

    if (LineCount > 0) {
      forms::Grid response;
      response.SetCols(kLineCols);
      for (int r = 1; r <= LineCount; ++r) {
        PrepareResponseRow(r, response);
        AddCoacsuLine(doc, portal::RowElements(response, 1, kLineItemColumns, AmountXml));
      }
      portal::SetRequiredText(doc, std::string(kRoot) + "/Coacsu-Summary/TotalLines",
                              std::to_string(LineCount));
    }
    result = std::move(doc);
  });
  return result;
}

}  // namespace kvad::reconciliation
