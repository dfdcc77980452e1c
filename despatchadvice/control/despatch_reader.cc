// A despatch-advice file read back into the form: header, parties, packages, lines with their
// package references; the totals are the lines' sums. Everything is checked and converted first
// (XML, a despatch advice, our seller and buyer, dates, package ids, the number of lines); only
// an advice read whole reaches the form, so a refused file loses nothing.

#include <algorithm>
#include <charconv>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "despatchadvice/common/line_values.h"
#include "despatchadvice/common/package_refs.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "despatchadvice/control/internal.h"
#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::despatch {

// What a despatch-advice file holds, in the form's terms.
struct AdviceContent {
  bool complete = true;
  std::string code_by_buyer;
  std::string number;  // "" when missing (the advice is then incomplete)
  forms::DateTime advice_date;
  std::string order_number;  // likewise
  std::optional<forms::DateTime> order_date;
  forms::DateTime delivery_date;
  std::optional<forms::DateTime> delivery_time;
  std::optional<forms::DateTime> advice_time;
  std::string currency;        // "" when the file has none
  std::string delivery_point;  // "" when the file has none
  int package_description = -1;
  std::string goods_identity;
  std::optional<std::vector<std::vector<std::string>>> packages;  // package-grid rows
  int highest_package_id = 1;
  std::optional<std::vector<std::vector<std::string>>> lines;  // lines-grid rows
};

namespace {

constexpr char kReaderTitle[] = "KVAD";
constexpr char kIncomplete[] =
    "Переписанный документ подтверждения заказа неправилен либо не содержит всех необходимых "
    "позиций.";
constexpr char kReaderRoot[] = "/Document-DespatchAdvice/";
// The highest package id the control numbers: ids are handed out one above the last, so the
// next one stays within the range an int counts.
constexpr int kMaxPackageId = 32767;

bool Valid(const std::string& value) { return !numbers::MissingValue(value); }

std::string Text(const xml::Node& node, const std::string& path) {
  return portal::GetNodeValue(node, path, true);
}
std::string Code(const xml::Node& node, const std::string& path) {
  return portal::GetNodeCode(node, path, true);
}

// A quantity, price or measure as the grids show it: "-1" (however laid out), the writers' mark
// of none, is an empty cell, as a missing element is; nothing despatched is less than nothing.
std::string NumberOrNone(const std::string& given, int decimals) {
  return numbers::MissingValue(given) ? "" : grid::NumberCell(given, decimals);
}

// The value of a package id the control can number (1 to kMaxPackageId, digits only, blanks
// around them allowed); any other id ends the reading.
int PackageIdValue(const std::string& id) {
  const std::string digits = text::Trim(id);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value < 1 ||
      value > kMaxPackageId) {
    throw std::out_of_range("Overflow");
  }
  return value;
}

// An id that would split the package-reference string ends the reading.
void CheckReferenceId(const std::string& id) {
  if (id.find(kEntrySeparator) != std::string::npos ||
      id.find(kFieldSeparator) != std::string::npos) {
    throw std::invalid_argument("Invalid package id");
  }
}

// The element children of a node that have that name, in document order.
std::vector<xml::Node> ChildrenNamed(const xml::Node& node, const char* name) {
  std::vector<xml::Node> children;
  for (const xml::Node& child : node.ChildNodes())
    if (child.Type() == xml::NodeType::kElement && child.Name() == name) children.push_back(child);
  return children;
}

void ReadHeader(const xml::Node& root, AdviceContent& content) {
  const std::string header = "DespatchAdvice-Header/";
  auto marker = [&](const char* element) {
    return portal::GetNodeValue(root, header + element, false);
  };
  auto code = [&](const char* element) {
    return portal::GetNodeCode(root, header + element, false);
  };
  auto text = [&](const char* element) { return Text(root, header + element); };
  const forms::DateTime today = numbers::PickerToday();
  content.code_by_buyer = Code(root, "DespatchAdvice-Parties/Seller/CodeByBuyer");
  content.number = code("DespatchAdviceNumber");
  if (!Valid(content.number)) {
    content.number.clear();
    content.complete = false;
  }
  // A date is read by the rule of every document date: by its day, in the documents' order
  // also with a two-digit year.
  content.advice_date =
      numbers::ReadOptionalDocumentDay(marker("DespatchAdviceDate")).value_or(today);
  content.order_number = code("BuyerOrderNumber");
  if (!Valid(content.order_number)) {
    content.order_number.clear();
    content.complete = false;
  }
  content.order_date = numbers::ReadOptionalDocumentDay(text("BuyerOrderDate"));
  content.delivery_date =
      numbers::ReadOptionalDocumentDay(marker("EstimatedDeliveryDate")).value_or(today);
  // A time is read by the rule of every document time, with its zone, fraction or white space;
  // a text that names no time ends the reading.
  content.delivery_time = numbers::ReadOptionalDocumentTime(text("EstimatedDeliveryTime"));
  content.advice_time = numbers::ReadOptionalDocumentTime(text("DespatchAdviceTime"));
  // A currency left out, "-1" too, is the advice without one.
  content.currency = portal::PresentCode(root, header + "Currency").value_or("");
  const std::string point =
      portal::GetNodeCode(root, "DespatchAdvice-Parties/DeliveryPoint/ILN", false);
  content.delivery_point = Valid(point) ? point : "";

  const std::string identification =
      std::string(kReaderRoot) +
      "DespatchAdvice-Consignment/Packing-Sequence/Package-Identification/";
  const std::string description = Code(root, identification + "PackageDescription");
  const char* codes[] = {"09", "201", "PK"};
  for (int i = 0; i < 3; ++i)
    if (description == codes[i]) content.package_description = i;
  content.goods_identity = Text(root, identification + "GoodsIdentity");
}

// A package read from a Packing-Sequence.
struct ReadPackage {
  std::string id, parent, type, serial, place, weight, width, height, length;
  int value = 0;  // the id's value
};

// The row of each package's parent, in file order; -1 for the consignment. A parent that names
// no package stands for the consignment; a loop of parents is cut at its first package in the
// file, which goes into the consignment, so the parents always form a tree.
std::vector<int> ParentRows(const std::vector<ReadPackage>& packages) {
  std::map<std::string, int> index_of;  // id -> first package with it
  for (size_t i = 0; i < packages.size(); ++i)
    index_of.emplace(packages[i].id, static_cast<int>(i));
  std::vector<int> parent(packages.size(), -1);
  for (size_t i = 0; i < packages.size(); ++i) {
    const auto found = index_of.find(packages[i].parent);
    if (found != index_of.end()) parent[i] = found->second;
  }
  std::vector<bool> rooted(packages.size(), false);
  for (size_t start = 0; start < packages.size(); ++start) {
    std::vector<int> path;
    std::set<int> on_path;
    int at = static_cast<int>(start);
    while (at >= 0 && !rooted[static_cast<size_t>(at)] && on_path.insert(at).second) {
      path.push_back(at);
      at = parent[static_cast<size_t>(at)];
    }
    if (at >= 0 && on_path.count(at) != 0) {
      int first = at;
      for (auto it = std::find(path.begin(), path.end(), at); it != path.end(); ++it)
        first = std::min(first, *it);
      parent[static_cast<size_t>(first)] = -1;
    }
    for (int p : path) rooted[static_cast<size_t>(p)] = true;
  }
  return parent;
}

// The level of each package of a tree given by ParentRows: 1 in the consignment, one more in a
// package. Walked without recursion, as a file may nest thousands of packages.
std::vector<int> Levels(const std::vector<int>& parent) {
  std::vector<int> level(parent.size(), 0);
  for (size_t start = 0; start < parent.size(); ++start) {
    std::vector<int> path;
    int at = static_cast<int>(start);
    while (at >= 0 && level[static_cast<size_t>(at)] == 0) {
      path.push_back(at);
      at = parent[static_cast<size_t>(at)];
    }
    int known = at < 0 ? 0 : level[static_cast<size_t>(at)];
    for (auto it = path.rbegin(); it != path.rend(); ++it)
      level[static_cast<size_t>(*it)] = ++known;
  }
  return level;
}

void ReadPackages(const xml::Node& consignment, AdviceContent& content) {
  std::vector<ReadPackage> packages;
  for (const xml::Node& seq : ChildrenNamed(consignment, "Packing-Sequence")) {
    ReadPackage p{
        Code(seq, "PackageId"),    Code(seq, "ParentId"),      Code(seq, "PackageType"),
        Code(seq, "SerialNumber"), Code(seq, "DeliveryPlace"), Text(seq, "PackageWeight"),
        Text(seq, "PackageWidth"), Text(seq, "PackageHeight"), Text(seq, "PackageLength")};
    if (p.id == "1") continue;  // the consignment as a whole
    p.value = PackageIdValue(p.id);
    if (p.value > content.highest_package_id) content.highest_package_id = p.value;
    packages.push_back(std::move(p));
  }
  const std::vector<int> parent = ParentRows(packages);
  const std::vector<int> level = Levels(parent);
  std::vector<std::vector<std::string>>& rows = content.packages.emplace();
  std::set<std::string> descriptions;  // upper-cased, to keep them unique
  for (size_t i = 0; i < packages.size(); ++i) {
    const ReadPackage& p = packages[i];
    const int type = DlgSzczegoly::indexPackageType(p.type);
    const std::string kind = type >= 0 ? DlgSzczegoly::PackageTypeText(type) : p.type;
    const std::string shown_id = std::to_string(p.value - 1);
    std::string description = kind + " " + shown_id;
    for (int n = 2; descriptions.count(text::UCase(description)) != 0; ++n)
      description = kind + " " + shown_id + "-" + std::to_string(n);
    descriptions.insert(text::UCase(description));
    std::vector<std::string> row(kPackCols);
    row[kPackOrdinal] = std::to_string(i + 1);
    row[kPackShownId] = shown_id;
    row[kPackId] = p.id;
    row[kPackLevel] = std::to_string(level[i]);
    row[kPackDescription] = description;
    row[kPackType] = p.type;
    row[kPackSerial] = p.serial;
    row[kPackDeliveryPlace] = p.place;
    // A measure past the reach of a number stays as the file gave it, for the send and save to
    // refuse by its box.
    row[kPackWeight] = NumberOrNone(p.weight, 3);
    row[kPackWidth] = NumberOrNone(p.width, 3);
    row[kPackHeight] = NumberOrNone(p.height, 3);
    row[kPackLength] = NumberOrNone(p.length, 3);
    rows.push_back(std::move(row));
  }
  // The parents' descriptions once every package has its own.
  for (size_t i = 0; i < rows.size(); ++i) {
    const int up = parent[i];
    rows[i][kPackParentId] = up < 0 ? "1" : packages[i].parent;
    rows[i][kPackParentDescription] = up < 0 ? "" : rows[static_cast<size_t>(up)][kPackDescription];
  }
}

// The line's package-reference string: per Package-Reference an entry with the description and
// level of its package and, when the reference has a quantity that is a number (or one past the
// reach of a number), the quantity.
std::string ReadPackageRefs(const xml::Node& line, const AdviceContent& content) {
  std::string refs;
  for (const xml::Node& ref : ChildrenNamed(line, "Package-Reference")) {
    const std::string id = Code(ref, "PackageId");
    CheckReferenceId(id);
    std::string description, level;
    if (content.packages) {
      for (const std::vector<std::string>& package : *content.packages) {
        if (package[kPackId] != id) continue;
        description = package[kPackDescription];
        level = package[kPackLevel];
        break;
      }
    }
    if (!refs.empty()) refs += kEntrySeparator;
    refs += id + kFieldSeparator + description + kFieldSeparator + level;
    // A quantity past the reach of a number is kept as the advice gave it: the line check names
    // it, so it is neither lost nor sent.
    // Its "-1" is none, as the element missing: nothing packed is read from it.
    std::string given = Text(ref, "Quantity");
    if (numbers::MissingValue(given)) given.clear();
    const std::string quantity = grid::NumberCell(given, 3);
    if (numbers::IsLocaleNumber(quantity) || grid::PastReach(given, 3)) {
      refs += kFieldSeparator + quantity;
    }
  }
  return refs;
}

void ReadLines(const xml::Node& lines_node, AdviceContent& content, debuglog::DebugLog* log) {
  const std::vector<xml::Node> lines = ChildrenNamed(lines_node, "Line");
  if (lines.size() > static_cast<size_t>(kMaxLines)) throw std::overflow_error("Overflow");
  std::vector<std::vector<std::string>>& rows = content.lines.emplace();
  rows.reserve(lines.size());
  const std::string today = numbers::FormatXmlDate(numbers::Today());
  for (size_t i = 0; i < lines.size(); ++i) {
    const xml::Node& line = lines[i];
    std::vector<std::string> row(kLineCols);
    const portal::LineValues values(line, "Line", "Line-Item");
    portal::ReadRowCells(row, values, kLineColumns);
    // A number element's "-1" is none, as its element missing (NumberOrNone).
    for (const grid::ColumnSpec& spec : kLineColumns) {
      if (spec.decimals == grid::kText || spec.element.empty()) continue;
      if (numbers::MissingValue(values.Get(spec.element, true))) {
        row[static_cast<size_t>(spec.column)] = "";
      }
    }
    // A customs number "-1" is the writers' mark of none, as the element missing.
    if (numbers::MissingValue(row[kColCdn])) row[kColCdn] = "";
    // The line number is the row's; the order's line number and the tax rate stay the text the
    // advice was written with ("001" names the order's line as the order does, a rate of 10.5
    // is no whole number), as the order intake takes them, the rate with the user's separator;
    // the price keeps its own decimals; a line read back was produced today.
    row[kColLineNumber] = std::to_string(i + 1);
    row[kColTaxRate] = numbers::WithUserSeparator(row[kColTaxRate]);
    const std::string price = values.Get("UnitNetPrice", true);
    row[kColPrice] = numbers::MissingValue(price) ? "" : despatch::PriceAsShown(price);
    row[kColProduction] = today;
    row[kColPackRefs] = ReadPackageRefs(line, content);
    row[kColPacked] = GetPackedQuantity(row[kColPackRefs], log);
    rows.push_back(std::move(row));
  }
}

}  // namespace

void AwizoWysylki::btnWczytaj_Click() {
  CommitCellEdits();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Прочитать подтверждение отгрузки.", "", ""},
             [this](const std::string& path) { LoadAdviceFile(path); });
}

void AwizoWysylki::LoadAdviceFile(const std::string& path) {
  const std::optional<xml::Document> doc = LoadDocumentFile(
      path, {.accepts = [this](const xml::Document& read) { return CheckDocumentRoot(read); },
             .not_xml = "Неправильный формат файла XML.",
             .wrong_kind = "Документ не соответствует спецификации подтверждения закза.",
             .error_title = "Произошла ошибка вLoadDocument()"});
  if (!doc) return;
  const xml::Node root = doc->Root();
  const std::string parties = "DespatchAdvice-Parties/";
  if (Code(root, parties + "Seller/ILN") != OwnILN) {
    Message("Неправильный ILN номер продавца", forms::MsgIcon::kExclamation);
    return;
  }
  if (Code(root, parties + "Buyer/ILN") != PartnerILN) {
    Message("Неправильный ILN номер покупателя.", forms::MsgIcon::kExclamation);
    return;
  }
  AdviceContent content;
  try {
    ReadHeader(root, content);
    if (const xml::Node consignment = root.SelectSingleNode("DespatchAdvice-Consignment")) {
      ReadPackages(consignment, content);
    } else {
      content.complete = false;
    }
    if (const xml::Node lines = root.SelectSingleNode("DespatchAdvice-Lines")) {
      ReadLines(lines, content, &Log());
    } else {
      content.complete = false;
    }
  } catch (const std::exception&) {
    Page().Message(kIncomplete, kReaderTitle, forms::MsgIcon::kCritical);
    return;
  }
  ApplyAdvice(content);
  if (!content.complete) Page().Message(kIncomplete, kReaderTitle, forms::MsgIcon::kCritical);
}

void AwizoWysylki::ApplyAdvice(const AdviceContent& content) {
  CommitCellEdits();
  SetHeader();
  ClearForm();
  DespatchSurface& s = surface_;
  s.lblILNKupWart.SetCaption(PartnerILN);
  s.lblNameKupWart.SetCaption(PartnerFirmName);
  s.lblILNSprzedWart.SetCaption(OwnILN);
  s.lblNameSprzedWart.SetCaption(OwnName);
  s.txtCodeByBuyer.SetText(content.code_by_buyer);
  s.txtNrAwiza.SetText(content.number);
  s.txtDataAwiza.SetValue(content.advice_date);
  s.txtNrZam.SetText(content.order_number);
  s.dpDataZam.SetValue(content.order_date);
  s.txtEstimatedDeliveryDate.SetValue(content.delivery_date);
  s.txtEstimatedDeliveryTime.SetValue(content.delivery_time);
  s.txtDespatchAdviceTime.SetValue(content.advice_time);
  // The advice keeps its own currency; one without keeps the form's.
  if (!content.currency.empty()) s.lblCurrencyWart.SetCaption(content.currency);
  // The builder writes the delivery point from DeliveryPointILN: a loaded advice saved again
  // keeps its own, and one without shows none, as it is written without one.
  DeliveryPointILN = content.delivery_point;
  s.lblILNMiejscaDostValue.SetCaption(DeliveryPointILN);
  CompleteFromLocalizationCatalog(DeliveryPointILN);
  s.cboxPackageDescription.SetListIndex(content.package_description);
  s.txtGoodsIdentity.SetText(content.goods_identity);
  s.btnEdytuj.SetVisible(true);

  if (content.packages) {
    forms::Grid& grid = s.grdOpakowania;
    forms::RedrawOff redraw(grid);
    ClearGrdOpakowania();
    const std::vector<std::vector<std::string>>& packages = *content.packages;
    grid.SetRows(packages.empty() ? 2 : static_cast<int>(packages.size()) + 1);
    for (size_t i = 0; i < packages.size(); ++i) {
      for (int c = 0; c < kPackCols; ++c)
        grid.SetTextMatrix(static_cast<int>(i) + 1, c, packages[i][static_cast<size_t>(c)]);
    }
    IloscPozycjiOpak = static_cast<int>(packages.size());
    for (int r = 1; r <= IloscPozycjiOpak; ++r) {
      if (!PackageMeasureFault(r).empty()) {
        grid::ShadeRow(grid, r, kPackParentDescription, kPackId, kIncompleteLine);
      }
    }
    if (LastPackageId < content.highest_package_id) LastPackageId = content.highest_package_id;
    grid.SetRow(1);
    grid.SetCol(kPackParentDescription);
  }
  if (content.lines) {
    forms::Grid& grid = s.grdPozycje;
    {
      forms::RedrawOff redraw(grid);
      const std::vector<std::vector<std::string>>& lines = *content.lines;
      grid.SetRows(lines.empty() ? 2 : static_cast<int>(lines.size()) + 1);
      LineCount = static_cast<int>(lines.size());
      for (size_t i = 0; i < lines.size(); ++i) {
        for (int c = 0; c < kLineCols; ++c)
          grid.SetTextMatrix(static_cast<int>(i) + 1, c, lines[i][static_cast<size_t>(c)]);
        // The country is kept as the line dialog writes it, so a file's "ru" leaves as "RU".
        const int row = static_cast<int>(i) + 1;
        grid.SetTextMatrix(row, kColCountry, CheckedCountry(grid.TextMatrix(row, kColCountry)));
      }
    }
    ShadeIncompleteLines();
  }
  // The totals are the sums of the lines, as every later change of a line makes them; the
  // file's own summary is not taken, so an advice saved or sent again carries totals that
  // agree with its lines.
  PoprawGrdSuma();
  FromOrder = false;
  s.lblNiepelnaWagaKom.SetCaption("");
  s.btnUsun.SetEnabled(true);
  s.btnEdytuj.SetEnabled(true);
}

}  // namespace kvad::despatch
