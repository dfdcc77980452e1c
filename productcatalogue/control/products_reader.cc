// A Document-ProductCatalogue read into the form: a loaded file and the cached catalogue at
// start-up. The parties are checked and the values read and converted before anything of the
// form changes.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/xml_helpers.h"
#include "productcatalogue-ext/common/catalogue_document.h"
#include "productcatalogue/control/kvad_produkty.h"
#include "productcatalogue/control/products_layout.h"

namespace kvad::products {
namespace {

// The question before a catalogue of another buyer is read; its first line stays as written.
constexpr char kOtherBuyer[] = "Vale partneri ILN laaditavas dokumendis.";

// A line's value as the grid shows it: "" when missing, a number in the user's form with the
// decimals it keeps (a count none added: "365.0" is 365), as the line dialog puts a typed one, so
// that the catalogue leaves again with the values it came with, in one form whichever road
// brought them; a text that is no number, or past the reach of a number, as it came, for the
// line check to name.
std::string CellOf(const portal::LineValues& values, const grid::ColumnSpec& column) {
  std::string value = column.code ? values.Code(column.element, /*empty_if_missing=*/true)
                                  : values.Get(column.element, /*empty_if_missing=*/true);
  if (column.decimals == grid::kText) return value;
  std::string cell =
      grid::NumberCellKeepingDecimals(value, column.decimals, numbers::ZeroDecimals::kNoSeparator);
  // A number the form would write as "-1" ("-1.0", "-01") stays as given: written as "-1" it
  // would read back as a value left out, and the refused line would leave without it.
  return numbers::MissingValue(cell) ? value : cell;
}

// Columns 0 to 15 of one line: its row number, then each group's values.
std::vector<std::string> ReadLine(const xml::Node& line, int row) {
  std::vector<std::string> cells(kColUnused);
  cells[kColLineNumber] = std::to_string(row);
  const xml::Node item = line.SelectSingleNode("Line-Item");
  for (const ElementGroup& group : kLineItemGroups) {
    const portal::LineValues values = group.parent.empty()
                                          ? portal::LineValues(line, "Line", "Line-Item")
                                          : portal::LineValues(item, "Line-Item", group.parent);
    for (const grid::ColumnSpec& column : group.columns) {
      cells[static_cast<std::size_t>(column.column)] = CellOf(values, column);
    }
  }
  return cells;
}

}  // namespace

bool KVADProdukty::CheckDocumentRoot(const xml::Document& doc) {
  return portal::HasRoot(doc, catalogue::kCatalogueRoot);
}

bool KVADProdukty::Wczytaj_Katalog(const xml::Document& doc) {
  if (!AcceptCatalogue(doc)) return false;
  std::optional<ProductsContent> content = ReadCatalogue(doc);
  if (!content) return false;
  ApplyCatalogue(*content);
  return true;
}

bool KVADProdukty::AcceptCatalogue(const xml::Document& doc) {
  if (!IsOwnCatalogue(doc)) return false;
  // Another buyer is read when the user agrees; the form keeps the partner as the buyer.
  const std::string buyer =
      portal::GetNodeCode(doc, std::string(catalogue::kPartiesPath) + "Buyer/ILN", false);
  return buyer == PartnerILN ||
         Message(std::string(kOtherBuyer) + "\r" + Translate("MsgBox10"),
                 forms::MsgIcon::kExclamation, forms::MsgButtons::kYesNo) == forms::MsgAnswer::kYes;
}

bool KVADProdukty::IsOwnCatalogue(const xml::Document& doc) const {
  const std::string parties = catalogue::kPartiesPath;
  // The seller is the own firm; a catalogue of another seller is not this user's.
  const std::string seller = portal::GetNodeCode(doc, parties + "Seller/ILN", false);
  if (seller == "-1" || seller != OwnILN) return false;
  // A buyer the file leaves out ("-1" or blank, however laid out) is no partner's.
  if (numbers::MissingValue(portal::GetNodeValue(doc, parties + "Buyer/ILN", false))) return false;
  return static_cast<bool>(doc.SelectSingleNode(catalogue::kLinesPath));
}

std::optional<ProductsContent> KVADProdukty::ReadCatalogue(const xml::Document& doc) {
  try {
    const std::string header = catalogue::kHeaderPath;
    ProductsContent content;
    content.number = portal::GetNodeCode(doc, header + "ProductCatalogueNumber", true);
    // A missing date (no element, a blank one or "-1") is today's; a date is read by its day,
    // also with a time or a zone ("2024-03-01+03:00"); one that names no day (30 February,
    // 0000-00-00) ends the reading.
    content.date = numbers::ReadOptionalDocumentDay(
                       portal::GetNodeValue(doc, header + "ProductCatalogueDate", true))
                       .value_or(numbers::PickerToday());

    const std::vector<xml::Node> lines =
        portal::ElementChildren(doc.SelectSingleNode(catalogue::kLinesPath));
    // Every cell of the last line must be addressable: a longer catalogue is not read at all.
    if (!lines.empty()) IndexGrdPozycje(static_cast<int>(lines.size()), kLineCols - 1);
    content.rows.reserve(lines.size());
    for (const xml::Node& line : lines) {
      content.rows.push_back(ReadLine(line, static_cast<int>(content.rows.size()) + 1));
    }
    return content;
  } catch (const std::exception&) {
    Message(Translate("MsgBox11"), forms::MsgIcon::kCritical);
    return std::nullopt;
  }
}

void KVADProdukty::ApplyCatalogue(const ProductsContent& content) {
  ProductsSurface& s = surface_;
  s.txtNrProd.SetText(content.number);
  s.txtDataProd.SetValue(content.date);
  forms::Grid& lines = s.grdPozycje;
  forms::RedrawOff redraw(lines);
  const int n = static_cast<int>(content.rows.size());
  lines.SetRows(n == 0 ? 2 : n + 1);
  LineCount = n;
  for (int r = 1; r <= n; ++r) {
    const std::vector<std::string>& row = content.rows[static_cast<std::size_t>(r - 1)];
    for (int c = 0; c < kColUnused; ++c) {
      lines.SetTextMatrix(r, c, row[static_cast<std::size_t>(c)]);
    }
  }
}

void KVADProdukty::ShadeIncompleteLines() {
  forms::Grid& lines = surface_.grdPozycje;
  container::WaitCursor wait(Page());
  for (int r = 1; r <= LineCount; ++r) {
    if (!FirstEmptyLineField(r)) grid::ShadeRow(lines, r, kColEan, kColLifespan, kLineIncomplete);
  }
  lines.SetRow(1);
  lines.SetCol(kColEan);
}

}  // namespace kvad::products
