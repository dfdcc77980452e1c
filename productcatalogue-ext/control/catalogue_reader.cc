// A Document-ProductCatalogue read into the form: the file road's catalogue and the portal's
// copy at start-up. Everything is checked, asked and converted first; only a catalogue that
// was read whole reaches the form, so a refused one leaves the form as it was.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/grid/column_walk.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/common/catalogue_helpers.h"
#include "productcatalogue-ext/control/catalogue_layout.h"
#include "productcatalogue-ext/control/internal.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {

namespace {

constexpr char kReaderFailed[] =
    "Продолжанный каталог продуктов ошибочный или не заключает всех требованных позиций.";
// The lines whose type is given and is not 2, the type read as a code (white space around it is
// no part of it).
constexpr char kLinesOfTheCatalogue[] =
    "Document-ProductCatalogue/ProductCatalogue-Lines/Line/"
    "Line-Item[LineType[normalize-space() != '2']]";
constexpr int kReadCols = col::kLinkEan + 1;

// A column's cell from its element's text (empty when missing): a number in the user's form
// (a whole one without a separator); the price keeps any decimals it has beyond the column's.
// A text that is no number, or past the reach of a number, stays as the file gives it: the rate
// "zw." of goods free of tax reads back as it was written, not with the user's separator.
// "-1" (however laid out) in a number or a code element is the writers' mark of none, read as an
// empty cell that is written as none again; the storage temperature, which may fall below zero,
// holds it as a number like any other. The line type stays as given: a line without one is no
// line of the catalogue when read back, so its "-1" is refused by the line check, never dropped.
std::string Cell(std::string value, const grid::ColumnSpec& column) {
  const bool number = column.decimals != grid::kText || column.column == col::kStackingFactor;
  const bool kept_as_given = column.column == col::kTemperature || column.column == col::kLineType;
  if ((number || column.code) && !kept_as_given && numbers::MissingValue(value)) {
    return "";
  }
  // The stacking factor keeps the number's own form, but not the white space a document lays
  // around a value on a line of its own, which it leaves out again when written.
  if (column.column == col::kStackingFactor) return std::string(text::TrimWhiteSpace(value));
  if (column.decimals == grid::kText) return value;
  if (column.column == col::kPrice) return grid::NumberCellKeepingDecimals(value, column.decimals);
  return grid::NumberCell(value, column.decimals,
                          column.decimals == 0 ? numbers::ZeroDecimals::kNoSeparator
                                               : numbers::ZeroDecimals::kKeepSeparator);
}

// The columns the document fills and their elements below the Line-Item. A catalogue has
// thousands of lines and some forty such columns, so each line's elements are found in one walk
// over its children rather than one path look-up a cell.
struct DocumentColumns {
  std::vector<const grid::ColumnSpec*> columns;
  xml::PathList paths;  // each column's element, in the order of `columns`
};

const DocumentColumns& ColumnsInTheDocument() {
  static const DocumentColumns kColumns = [] {
    std::vector<const grid::ColumnSpec*> columns;
    std::vector<std::string_view> elements;
    for (const grid::ColumnSpec& column : kLineColumns) {
      if (column.element.empty()) continue;
      columns.push_back(&column);
      elements.push_back(column.element);
    }
    return DocumentColumns{std::move(columns), xml::PathList(elements)};
  }();
  return kColumns;
}

// The grid row of a Line-Item: every column the document fills.
CatalogueRow ReadRow(const xml::Node& item) {
  const DocumentColumns& read = ColumnsInTheDocument();
  std::vector<xml::Node> found(read.columns.size());
  item.SelectFirstOfEach(read.paths, found);
  std::vector<std::string> cells(read.columns.size());
  std::size_t filled = 0;
  for (std::size_t k = 0; k < read.columns.size(); ++k) {
    const grid::ColumnSpec& column = *read.columns[k];
    const std::string text = found[k] ? found[k].Text() : "";
    cells[k] = Cell(column.code ? portal::CodeText(text) : text, column);
    if (!cells[k].empty()) ++filled;
  }
  CatalogueRow row;
  row.Filled().reserve(filled + 1);  // and the link to its unit
  for (std::size_t k = 0; k < read.columns.size(); ++k) {
    row.SetCell(read.columns[k]->column, std::move(cells[k]));
  }
  return row;
}

// Column 49 of each row: the first row holding the unit (GTIN and kind) that the row names one
// packaging level up, or "-1".
void LinkUnits(std::vector<CatalogueRow>& rows) {
  std::map<std::pair<std::string, std::string>, int> first_row;
  for (int r = static_cast<int>(rows.size()); r >= 1; --r) {
    const CatalogueRow& row = rows[r - 1];
    first_row[{row.Cell(col::kEan), row.Cell(col::kItemType)}] = r;
  }
  for (CatalogueRow& row : rows) {
    std::string link = "-1";
    if (!row.Cell(col::kLinkEan).empty()) {
      auto found = first_row.find({row.Cell(col::kLinkEan), row.Cell(col::kLinkItemType)});
      if (found != first_row.end()) link = std::to_string(found->second);
    }
    row.SetCell(col::kLink, std::move(link));
  }
}

// The first item of the currency box that names the code, in whatever case either writes it;
// -1 when none does.
int ListedCurrency(const forms::ComboBox& box, const std::string& code) {
  const std::string wanted = text::UCase(code);
  for (int i = 0; i < box.ListCount(); ++i) {
    if (text::UCase(box.List(i)) == wanted) return i;
  }
  return -1;
}

}  // namespace

const std::string& CatalogueRow::Cell(int column) const {
  static const std::string kEmpty;
  for (const auto& [c, text] : cells_) {
    if (c == column) return text;
  }
  return kEmpty;
}

void CatalogueRow::SetCell(int column, std::string text) {
  auto held = std::find_if(cells_.begin(), cells_.end(),
                           [column](const auto& cell) { return cell.first == column; });
  if (held == cells_.end()) {
    if (!text.empty()) cells_.emplace_back(column, std::move(text));
  } else if (text.empty()) {
    cells_.erase(held);
  } else {
    held->second = std::move(text);
  }
}

bool KVADProdukty::CheckDocumentRoot(const xml::Document& doc) {
  return portal::HasRoot(doc, kCatalogueRoot);
}

bool KVADProdukty::Wczytaj_Katalog(const xml::Document& doc, bool start_copy) {
  std::optional<CatalogueContent> content = ReadCatalogue(doc, start_copy);
  if (!content) return false;
  ApplyCatalogue(std::move(*content));
  return true;
}

std::optional<CatalogueContent> KVADProdukty::ReadCatalogue(const xml::Document& doc,
                                                            bool start_copy) {
  try {
    const std::string header = kHeaderPath;
    const std::string parties = kPartiesPath;
    if (!start_copy) {
      const std::string code = portal::GetNodeCode(doc, header + "DocumentFunctionCode", false);
      if (code != "N") {
        Page().Message("Приложение обрабатывает только полные каталоги", "Ошибка в документе",
                       forms::MsgIcon::kCritical);
        return std::nullopt;
      }
    }
    // The Seller and the Buyer stay the own firm and the partner; a catalogue naming others is
    // read only when the user agrees.
    struct Check {
      const char* path;
      const std::string* expected;
      const char* question;
    };
    const Check checks[] = {
        {"Seller/ILN", &OwnILN,
         "В заполненном документе ИЛН продавца ошибочный.\rНодо вчитаться документ и изменить "
         "ИЛН продавца на соответствующий?"},
        {"Buyer/ILN", &PartnerILN,
         "В заполненном документе ИЛН партнёра ошибочный.\rНодо вчитаться документ и изменить "
         "ИЛН партнёра на соответствующий?"},
    };
    for (const Check& check : checks) {
      const std::string iln = portal::GetNodeCode(doc, parties + check.path, false);
      if (numbers::MissingValue(iln)) return std::nullopt;
      if (iln != *check.expected && Message(check.question, forms::MsgIcon::kExclamation,
                                            forms::MsgButtons::kYesNo) != forms::MsgAnswer::kYes) {
        return std::nullopt;
      }
    }

    CatalogueContent content;
    auto read_party = [&](const char* party) {
      const std::string base = parties + party + "/";
      CatalogueParty read{portal::GetNodeCode(doc, base + "ILN", true), ""};
      if (read.ILN.empty()) return CatalogueParty{OwnILN, OwnName};
      read.Name = portal::GetNodeValue(doc, base + "Name", true);
      return read;
    };
    content.manufacturer = read_party("Manufacturer");
    content.payee = read_party("Payee");

    content.number = portal::GetNodeCode(doc, header + "ProductCatalogueNumber", true);
    content.date = numbers::ReadOptionalDocumentDay(
                       portal::GetNodeValue(doc, header + "ProductCatalogueDate", false))
                       .value_or(numbers::PickerToday());
    content.start_date = numbers::ReadOptionalDocumentDay(
        portal::GetNodeValue(doc, header + "PeriodStartDate", false));
    // By the rule of every document time; a text that names no time ends the reading.
    content.start_time = numbers::ReadOptionalDocumentTime(
        portal::GetNodeValue(doc, header + "PeriodStartTime", true));
    content.end_date = numbers::ReadOptionalDocumentDay(
        portal::GetNodeValue(doc, header + "PeriodEndDate", false));
    // A currency left out ("-1" too, however laid out) is the catalogue without one.
    content.currency =
        portal::PresentValue(portal::GetNodeCode(doc, header + "CatalogueCurrency", true))
            .value_or("");
    content.comment = portal::GetNodeValue(doc, header + "Comment/Text", true);
    content.language = portal::GetNodeCode(doc, header + "Comment/LanguageCode", true);

    if (!doc.SelectSingleNode(kLinesPath)) return std::nullopt;
    const std::vector<xml::Node> items = doc.SelectNodes(kLinesOfTheCatalogue);
    // The line counter is 16-bit: a longer catalogue is refused before any row is written.
    if (items.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
      throw std::overflow_error("Overflow");
    }
    // The tree is only read, so a long catalogue is read in slices side by side.
    content.rows.resize(items.size());
    portal::ForSlices(items.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) content.rows[i] = ReadRow(items[i]);
    });
    for (std::size_t i = 0; i < content.rows.size(); ++i) {
      CatalogueRow& row = content.rows[i];
      row.SetCell(col::kLineNumber, std::to_string(i + 1));
      if (start_copy) row.SetCell(col::kLineType, "4");  // the portal's lines are for information
    }
    LinkUnits(content.rows);
    return content;
  } catch (const std::exception&) {
    Message(kReaderFailed, forms::MsgIcon::kCritical);
    return std::nullopt;
  }
}

void KVADProdukty::ApplyCatalogue(CatalogueContent content) {
  CatalogueSurface& s = surface_;
  Manufacturer = content.manufacturer;
  Payee = content.payee;
  ShowParties();
  s.txtNrProd.SetText(content.number);
  s.txtDataProd.SetValue(content.date);
  s.txtDataObowiazywaniaOd.SetValue(content.start_date);
  s.txtPeriodStartTime.SetValue(content.start_time);
  s.txtDataObowiazywaniaDo.SetValue(content.end_date);

  // The code read stays when the box does not list it; a listed one is picked in the box, in
  // whatever case the file writes it, as the box takes a code typed into it.
  CatalogueCurrency = content.currency;
  forms::ComboBox& currency = s.cboxCatalogueCurrency;
  const int index = content.currency.empty() ? (currency.ListCount() > 0 ? 0 : -1)
                                             : ListedCurrency(currency, content.currency);
  currency.SetListIndex(index);
  if (index >= 0) cboxCatalogueCurrency_Click();
  s.txtComment.SetText(content.comment);
  s.cboxLanguageCode.SetText(content.language);

  forms::Grid& lines = s.grdPozycje;
  forms::RedrawOff redraw(lines);
  const int n = static_cast<int>(content.rows.size());
  lines.SetFixedRows(1);
  lines.SetRows(n == 0 ? 2 : n + 1);
  LineCount = n;
  for (int r = 1; r <= n; ++r) {
    for (int c = 0; c < kReadCols; ++c) lines.SetTextArray(IndexGrdPozycje(r, c), "");
    CatalogueRow& row = content.rows[r - 1];
    for (auto& [c, text] : row.Filled()) lines.SetTextArray(IndexGrdPozycje(r, c), std::move(text));
    // Each row read gives its room back as the grid fills: the two are not held whole at once.
    row = CatalogueRow();
  }
}

}  // namespace kvad::catalogue
