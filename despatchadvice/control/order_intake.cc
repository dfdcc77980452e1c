// The order intake: a buyer's order waiting on the portal becomes the despatch advice's header
// and lines, its lines first completed from the partner's product catalogue; and the line check
// that tells complete lines from the others.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "despatchadvice/common/line_rules.h"
#include "despatchadvice/common/line_values.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "framework/dialog/unread_dates.h"
#include "framework/grid/column_walk.h"
#include "framework/numbers/cdn.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_intake.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

enum class CopyMode { kKeep, kAppend };

// A field the catalogue completes in an order line.
struct CatalogueField {
  const char* order_element;   // created under the order line's Line-Item
  const char* order_path;      // tested under the order line; nullptr for kAppend
  const char* catalogue_path;  // under the catalogue's Line
  CopyMode mode;
};

constexpr CatalogueField kCatalogueFields[] = {
    {"UnitOfMeasure", "Line-Item/UnitOfMeasure", "Line-Item/UnitOfMeasure", CopyMode::kKeep},
    {"ItemDescription", "Line-Item/ItemDescription", "Line-Item/ItemDescription", CopyMode::kKeep},
    {"OrderedUnitNetPrice", "Line-Item/OrderedUnitNetPrice", "Line-Item/UnitNetPrice",
     CopyMode::kKeep},
    {"BuyerItemCode", "Line-Item/BuyerItemCode", "Line-Item/BuyerItemCode", CopyMode::kKeep},
    {"SupplierItemCode", "Line-Item/SupplierItemCode", "Line-Item/SupplierItemCode",
     CopyMode::kKeep},
    {"TaxRate", nullptr, "Line-Item/TaxRate", CopyMode::kAppend},
    {"TaxCategoryCode", nullptr, "Line-Item/TaxCategoryCode", CopyMode::kAppend},
    {"Weight", nullptr, "Line-Item/PackDetails/Weight", CopyMode::kAppend},
    {"Period", nullptr, "Line-Item/ProductLifespan/Period", CopyMode::kAppend},
    {"PeriodFormat", nullptr, "Line-Item/ProductLifespan/PeriodFormat", CopyMode::kAppend},
};

// The element children of a node that have that name, in document order; walked from sibling
// to sibling, as the catalogue's every line is, without a list of them made first.
template <class Body>
void ForEachChild(const xml::Node& node, std::string_view name, const Body& body) {
  for (xml::Node child = node.FirstChild(); child; child = child.NextSibling()) {
    if (child.Type() == xml::NodeType::kElement && child.Name() == name) body(child);
  }
}

// The values of an order line's Line-Item children, the first of each name, read once per line
// instead of one query per column. Every element child of the order's lines is taken as a line,
// whatever its name.
portal::LineValues OrderLineValues(const xml::Node& line) {
  return portal::LineValues(line, line.Name(), "Line-Item");
}

// The catalogue's lines by the value of their EANs, each value finding the first line that has
// it, so that the completion costs one pass over the catalogue.
std::unordered_map<double, xml::Node> IndexCatalogue(const xml::Document& catalogue) {
  std::unordered_map<double, xml::Node> index;
  for (const xml::Node& lines :
       catalogue.SelectNodes("/Document-ProductCatalogue/ProductCatalogue-Lines")) {
    ForEachChild(lines, "Line", [&index](const xml::Node& line) {
      ForEachChild(line, "Line-Item", [&](const xml::Node& item) {
        ForEachChild(item, "EAN", [&](const xml::Node& ean) {
          if (const std::optional<double> key = MatchKey(ean.Text())) index.emplace(*key, line);
        });
      });
    });
  }
  return index;
}

// Appends an element with a text to the order line's Line-Item.
void AppendToLineItem(xml::Document& order, const xml::Node& line, const char* name,
                      const std::string& value) {
  xml::Node item = portal::RequiredNode(line, "Line-Item", portal::kNoObject);
  xml::Node element = order.CreateElement(name);
  element.SetText(value);
  item.AppendChild(element);
}

void CopyCatalogueField(xml::Document& order, const xml::Node& line,
                        const portal::LineValues& before, const xml::Node& catalogue_line,
                        const CatalogueField& field) {
  const std::string catalogue_value =
      portal::GetNodeValue(catalogue_line, field.catalogue_path, true);
  if (field.mode == CopyMode::kAppend) {
    AppendToLineItem(order, line, field.order_element, catalogue_value);
    return;
  }
  // An element that is there but gives no value ("", "-1", with white space or without) takes
  // the catalogue's in its place; a missing one is added.
  if (!numbers::MissingValue(before.Get(field.order_element, true))) return;
  if (xml::Node element = line.SelectSingleNode(field.order_path)) {
    element.SetText(catalogue_value);
  } else {
    AppendToLineItem(order, line, field.order_element, catalogue_value);
  }
}

bool EmptyOrNumber(const std::string& text) {
  return text.empty() || numbers::IsLocaleNumber(text);
}

bool EmptyOr(const std::string& text, bool (*passes)(const std::string&)) {
  return text.empty() || passes(text);
}

// The amount in the user's form only, as the line dialog shows it.
bool IsLineAmount(const std::string& text) {
  return numbers::IsLocaleNumber(text) && numbers::WrittenWithinReach(text, 2).has_value();
}

}  // namespace

bool AwizoWysylki::ProductCatalogToOrder(const xml::Document& catalogue, xml::Document& order) {
  try {
    const std::unordered_map<double, xml::Node> index = IndexCatalogue(catalogue);
    for (const xml::Node& line : portal::OrderLines(order)) {
      // The line's values as they were before any field of it was copied.
      const portal::LineValues before = OrderLineValues(line);
      const std::optional<double> ean = MatchKey(before.Get("EAN", true));
      if (!ean) continue;
      const auto found = index.find(*ean);
      if (found == index.end()) continue;
      for (const CatalogueField& field : kCatalogueFields) {
        CopyCatalogueField(order, line, before, found->second, field);
      }
    }
    return true;
  } catch (const std::exception& e) {
    Page().Message(e.what(), std::string(ErrorTitlePrefix()) + "ProductCatalogToOrder",
                   forms::MsgIcon::kCritical);
    return false;
  }
}

void AwizoWysylki::Wczytaj_Zamowienie(xml::Document& order) {
  DespatchSurface& s = surface_;
  forms::Grid& grid = s.grdPozycje;
  // The control is enabled again however the intake ends.
  shell::BusyScope busy(surface_, Page(), false);
  // The order's dates and times its fields could not show, told once the order is in.
  std::vector<dialog::UnreadDate> unread;
  try {
    FromOrder = true;
    s.lblNiepelnaWagaKom.SetCaption("");
    if (CatalogueLoaded) {
      // A failed completion leaves no order to read: the intake then fails in turn.
      if (!ProductCatalogToOrder(CatalogueDoc, order)) order = xml::Document();
    }

    const xml::Document& o = order;
    // An order number left out (no element, a blank one, or "-1", however laid out) leaves the
    // box empty: the user gives one before the advice is saved or sent, never "-1".
    s.txtNrZam.SetText(portal::PresentValue(
                           portal::GetNodeCode(o, "/Document-Order/Order-Header/OrderNumber", true))
                           .value_or(""));
    // The order is gone from the portal once fetched: a date given with a time or a zone is read
    // by its day, and one that names no day, or a time that is none, is left empty (the
    // delivery date, whose picker cannot be empty, is today), so that its lines are always
    // taken in; the user is told which, before anything is saved or sent.
    const std::string order_date =
        portal::GetNodeValue(o, "/Document-Order/Order-Header/OrderDate", true);
    const numbers::DocumentDate read_order_date = numbers::ReadDocumentDate(order_date);
    s.dpDataZam.SetValue(read_order_date.date);
    if (read_order_date.NoDate()) {
      unread.push_back({dialog::FieldOf(s.lblDataZam), order_date, "поле оставлено пустым"});
    }
    s.txtNrAwiza.SetText("");
    s.lblILNKupWart.SetCaption(PartnerILN);
    s.lblNameKupWart.SetCaption(PartnerFirmName);
    s.lblILNSprzedWart.SetCaption(OwnILN);
    s.lblNameSprzedWart.SetCaption(OwnName);
    s.txtCodeByBuyer.SetText(
        portal::GetNodeCode(o, "/Document-Order/Order-Parties/Seller/CodeByBuyer", true));
    DeliveryPointILN =
        portal::GetNodeCode(o, "/Document-Order/Order-Parties/DeliveryPoint/ILN", true);
    s.lblILNMiejscaDostValue.SetCaption(DeliveryPointILN);
    CompleteFromLocalizationCatalog(DeliveryPointILN);

    const std::string delivery_date =
        portal::GetNodeValue(o, "/Document-Order/Order-Header/ExpectedDeliveryDate", true);
    const numbers::DocumentDate read_delivery_date = numbers::ReadDocumentDate(delivery_date);
    s.txtEstimatedDeliveryDate.SetValue(read_delivery_date.date.value_or(numbers::PickerToday()));
    if (read_delivery_date.NoDate()) {
      unread.push_back({dialog::FieldOf(s.lblEstimatedDeliveryDate), delivery_date,
                        "поле заполнено сегодняшней датой"});
    }
    s.txtDespatchAdviceTime.SetValue(std::nullopt);
    const std::string delivery_time =
        portal::GetNodeValue(o, "/Document-Order/Order-Header/ExpectedDeliveryTime", true);
    const numbers::DocumentTime read_delivery_time = numbers::ReadTimeElement(delivery_time);
    s.txtEstimatedDeliveryTime.SetValue(read_delivery_time.time);
    if (read_delivery_time.NoTime()) {
      unread.push_back(
          {dialog::FieldOf(s.lblEstimatedDeliveryTime), delivery_time, "поле оставлено пустым"});
    }
    // A currency left out, "-1" too, is the order without one.
    s.lblCurrencyWart.SetCaption(
        portal::PresentValue(portal::GetNodeCode(o, "/Document-Order/Order-Header/Currency", true))
            .value_or("RUR"));

    const std::vector<xml::Node> lines = portal::OrderLines(o);
    const int n = static_cast<int>(lines.size());
    // The line counter is 16 bits: a longer order is refused before any row is written.
    if (n > kMaxLines) throw std::overflow_error("Overflow");
    grid.SetFixedRows(1);
    if (n == 0) {
      grid.SetRows(2);
      return;
    }
    grid.SetRows(n + 1);
    LineCount = n;
    grid.SetRedraw(false);

    for (int i = 0; i < n; ++i) {
      const int r = i + 1;
      const portal::LineValues values = OrderLineValues(lines[static_cast<size_t>(i)]);
      portal::TakeRowCells(grid, r, values, kLineColumns);
      // The order's price keeps its own decimals, and the amount is computed from it as shown.
      grid.SetTextMatrix(r, kColPrice, PriceAsShown(values.Get("OrderedUnitNetPrice", true)));
      // The rate stays the order's text, shown with the user's separator as the other numbers.
      grid.SetTextMatrix(r, kColTaxRate,
                         numbers::WithUserSeparator(grid.TextMatrix(r, kColTaxRate)));
      // The steps that need the row's other cells.
      if (grid.TextMatrix(r, kColAmount).empty()) {
        grid.SetTextMatrix(
            r, kColAmount,
            LineAmount(grid.TextMatrix(r, kColDespatched), grid.TextMatrix(r, kColPrice)));
      }
      grid.SetTextMatrix(r, kColExpiry,
                         CalcExpiryDate(numbers::Today(), grid.TextMatrix(r, kColPeriod),
                                        grid.TextMatrix(r, kColPeriodFormat)));
    }

    grid.SetCol(kColEan);
    grid.SetRow(1);
    grid.SetRedraw(true);
    s.cboxPackageDescription.SetListIndex(1);
    s.txtGoodsIdentity.SetText(kIntakePalletNumber);
  } catch (const std::exception& e) {
    grid.SetRedraw(true);
    ShowRoutineError("Wczytaj_Zamowienie", e.what());
  }
  const std::string word = dialog::UnreadOrderDatesWord(unread);
  if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
}

bool AwizoWysylki::PozycjaKompletna(int row) const { return IncompleteLineField(row).empty(); }

std::string AwizoWysylki::IncompleteLineField(int row) const {
  const forms::Grid& grid = surface_.grdPozycje;
  auto cell = [&grid, row](int col) -> const std::string& { return grid.TextMatrix(row, col); };
  auto name = [](int col) { return std::string(grid::ElementOf(kLineColumns, col)); };
  if (!numbers::IsLocaleNumber(cell(kColEan))) return name(kColEan);
  // Quantities as the line dialog takes them, never below 0 (an order's negative one is no
  // quantity to despatch), and each number as its document writes it, within the reach of a
  // number; so too the totals the lines make.
  if (!EmptyOr(cell(kColOrdered), IsShownQuantity)) return name(kColOrdered);
  if (!IsLineQuantity(cell(kColDespatched)) || row == DespatchedTotalPastRow) {
    return name(kColDespatched);
  }
  if (!EmptyOrNumber(cell(kColPrice))) return name(kColPrice);
  if (!EmptyOr(cell(kColAmount), IsLineAmount) || row == AmountTotalPastRow) {
    return name(kColAmount);
  }
  // A package's quantity past the reach of a number leaves the packed quantity no number.
  if (grid::PastReach(cell(kColPacked), 3)) return std::string(kPackedQuantityField);
  // A country of origin is optional; a given one is a code of the ISO list, as the line dialog
  // takes it and writes it (without the blanks a file may carry beside it).
  const std::string country = text::Trim(cell(kColCountry));
  if (text::Length(country) >= 4 || !invoice::CheckCountry(countries_, country).found) {
    return name(kColCountry);
  }
  // The customs number's check every control applies: a number that cannot be split into its
  // parts is incomplete too. The line names the column, whichever part is at fault.
  return numbers::CdnFieldFailing(cell(kColCdn), &Log()).empty() ? "" : name(kColCdn);
}

std::string AwizoWysylki::CheckedCountry(const std::string& cell) const {
  // "-1" is the writers' mark of none: the line has no country, and is written without one.
  if (numbers::MissingValue(cell)) return "";
  const std::string country = text::Trim(cell);
  if (text::Length(country) >= 4) return cell;
  const invoice::IsoCodeCheck check = invoice::CheckCountry(countries_, country);
  return check.found ? check.code : cell;
}

}  // namespace kvad::despatch
