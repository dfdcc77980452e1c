// A despatch-advice file read back into the form: header, parties, packages, lines with their
// package references, and totals. The file is checked (XML, a despatch advice, our seller and
// buyer) before anything of the form changes, so a refused file loses nothing.

#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "despatchadvice/common/package_refs.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "despatchadvice/control/internal.h"
#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

constexpr char kTitle[] = "KVAD";
constexpr char kIncomplete[] =
    "Переписанный документ подтверждения заказа неправилен либо не содержит всех необходимых "
    "позиций.";
constexpr char kRoot[] = "/Document-DespatchAdvice/";

bool Valid(const std::string& value) { return !value.empty() && value != "-1"; }

std::string Text(const xml::Node& node, const std::string& path) {
  return portal::GetNodeValue(node, path, true);
}

// A package read from a Packing-Sequence.
struct ReadPackage {
  std::string id, parent, type, serial, place, weight, width, height, length;
};

}  // namespace

void AwizoWysylki::btnWczytaj_Click() {
  CommitCellEdits();
  shell::BusyScope busy(surface_, Page(), false);
  const std::string path = dialog::AskForFile(
      FileDialog(), &surface_, {dialog::Mode::kLoad, "Прочитать подтверждение отгрузки.", "", ""});
  if (path.empty()) return;
  xml::Document doc;
  if (!LoadDocument(doc, path)) {
    Message("Неправильный формат файла XML.", forms::MsgIcon::kExclamation);
    return;
  }
  if (!CheckDocumentRoot(doc)) {
    Message("Документ не соответствует спецификации подтверждения закза.",
            forms::MsgIcon::kExclamation);
    return;
  }
  const xml::Node root = doc.Root();
  const std::string parties = "DespatchAdvice-Parties/";
  if (Text(root, parties + "Seller/ILN") != OwnILN) {
    Message("Неправильный ILN номер продавца", forms::MsgIcon::kExclamation);
    return;
  }
  if (Text(root, parties + "Buyer/ILN") != PartnerILN) {
    Message("Неправильный ILN номер покупателя.", forms::MsgIcon::kExclamation);
    return;
  }
  CommitCellEdits();
  SetHeader();
  ClearForm();
  DespatchSurface& s = surface_;
  s.lblILNKupWart.SetCaption(PartnerILN);
  s.lblNameKupWart.SetCaption(PartnerFirmName);
  s.lblILNSprzedWart.SetCaption(OwnILN);
  s.lblNameSprzedWart.SetCaption(OwnName);
  bool complete = true;
  try {
    s.txtCodeByBuyer.SetText(Text(root, parties + "Seller/CodeByBuyer"));
    ReadHeader(root, complete);
    if (!root.SelectSingleNode("DespatchAdvice-Consignment")) {
      complete = false;
    } else {
      ReadPackages(root);
    }
    if (!root.SelectSingleNode("DespatchAdvice-Lines")) {
      complete = false;
    } else {
      ReadLines(root);
    }
  } catch (const std::exception&) {
    Page().Message(kIncomplete, kTitle, forms::MsgIcon::kCritical);
    return;
  }
  PoprawGrdSuma();
  forms::Grid& totals = s.grdSuma;
  totals.SetRedraw(false);
  const std::pair<int, const char*> sums[] = {{kSumDespatched, "TotalQuantity"},
                                              {kSumAmount, "TotalAmount"}};
  for (const auto& [col, element] : sums) {
    const std::string v =
        numbers::NormalizedNumber(Text(root, std::string("DespatchAdvice-Summary/") + element), 2);
    if (!v.empty()) totals.SetTextMatrix(1, col, v);
  }
  totals.SetRedraw(true);
  FromOrder = false;
  s.lblNiepelnaWagaKom.SetCaption("");
  s.btnUsun.SetEnabled(true);
  s.btnEdytuj.SetEnabled(true);
  if (!complete) Page().Message(kIncomplete, kTitle, forms::MsgIcon::kCritical);
}

void AwizoWysylki::ReadHeader(const xml::Node& root, bool& complete) {
  DespatchSurface& s = surface_;
  const std::string header = "DespatchAdvice-Header/";
  auto marker = [&](const char* element) {
    return portal::GetNodeValue(root, header + element, false);
  };
  auto text = [&](const char* element) { return Text(root, header + element); };
  auto date_or = [](forms::DatePicker& picker, const std::string& value, bool today) {
    if (!value.empty() && forms::ParseDateTime(value)) {
      picker.SetValueText(value);
    } else if (today) {
      picker.SetValue(numbers::PickerToday());
    } else {
      picker.SetValue(std::nullopt);
    }
  };
  const std::string number = marker("DespatchAdviceNumber");
  if (Valid(number)) {
    s.txtNrAwiza.SetText(number);
  } else {
    complete = false;
  }
  const std::string advice_date = marker("DespatchAdviceDate");
  date_or(s.txtDataAwiza, Valid(advice_date) ? advice_date : "", true);
  const std::string order_number = marker("BuyerOrderNumber");
  if (Valid(order_number)) {
    s.txtNrZam.SetText(order_number);
  } else {
    complete = false;
  }
  date_or(s.dpDataZam, text("BuyerOrderDate"), false);
  const std::string delivery_date = marker("EstimatedDeliveryDate");
  date_or(s.txtEstimatedDeliveryDate, Valid(delivery_date) ? delivery_date : "", true);
  date_or(s.txtEstimatedDeliveryTime, text("EstimatedDeliveryTime"), false);
  date_or(s.txtDespatchAdviceTime, text("DespatchAdviceTime"), false);
  const std::string point =
      portal::GetNodeValue(root, "DespatchAdvice-Parties/DeliveryPoint/ILN", false);
  // The builder writes the delivery point from DeliveryPointILN: a loaded advice saved again
  // keeps its own.
  DeliveryPointILN = Valid(point) ? point : "";
  const std::string shown = Valid(point) ? point : PartnerILN;
  s.lblILNMiejscaDostValue.SetCaption(shown);
  CompleteFromLocalizationCatalog(shown);

  const std::string identification =
      std::string(kRoot) + "DespatchAdvice-Consignment/Packing-Sequence/Package-Identification/";
  const std::string description =
      portal::GetNodeValue(root, identification + "PackageDescription", true);
  const char* codes[] = {"09", "201", "PK"};
  int item = -1;
  for (int i = 0; i < 3; ++i)
    if (description == codes[i]) item = i;
  s.cboxPackageDescription.SetListIndex(item);
  s.txtGoodsIdentity.SetText(portal::GetNodeValue(root, identification + "GoodsIdentity", true));
  s.btnEdytuj.SetVisible(true);
}

void AwizoWysylki::ReadPackages(const xml::Node& root) {
  std::vector<ReadPackage> packages;
  for (const xml::Node& seq : root.SelectSingleNode("DespatchAdvice-Consignment").ChildNodes()) {
    if (seq.Type() != xml::NodeType::kElement || seq.Name() != "Packing-Sequence") continue;
    ReadPackage p{
        Text(seq, "PackageId"),    Text(seq, "ParentId"),      Text(seq, "PackageType"),
        Text(seq, "SerialNumber"), Text(seq, "DeliveryPlace"), Text(seq, "PackageWeight"),
        Text(seq, "PackageWidth"), Text(seq, "PackageHeight"), Text(seq, "PackageLength")};
    if (p.id == "1") continue;  // the consignment as a whole
    packages.push_back(std::move(p));
  }
  forms::Grid& grid = surface_.grdOpakowania;
  grid.SetRedraw(false);
  ClearGrdOpakowania();
  grid.SetRows(packages.empty() ? 2 : static_cast<int>(packages.size()) + 1);
  std::map<std::string, int> row_of;   // package id -> row read before
  std::set<std::string> descriptions;  // upper-cased, to keep them unique
  int highest = 1;
  for (size_t i = 0; i < packages.size(); ++i) {
    const ReadPackage& p = packages[i];
    const int row = static_cast<int>(i) + 1;
    // A parent that names no package read before stands for the consignment, so the parents
    // always form a tree.
    const auto parent = row_of.find(p.parent);
    const bool nested = parent != row_of.end();
    const long id = std::strtol(p.id.c_str(), nullptr, 10);
    if (id > highest) highest = static_cast<int>(id);
    const int type = DlgSzczegoly::indexPackageType(p.type);
    const std::string kind = type >= 0 ? DlgSzczegoly::PackageTypeText(type) : p.type;
    const std::string shown_id = std::to_string(id - 1);
    std::string description = kind + " " + shown_id;
    for (int n = 2; descriptions.count(text::UCase(description)) != 0; ++n)
      description = kind + " " + shown_id + "-" + std::to_string(n);
    descriptions.insert(text::UCase(description));
    const int level =
        nested ? std::atoi(grid.TextMatrix(parent->second, kPackLevel).c_str()) + 1 : 1;
    grid.SetTextMatrix(row, kPackOrdinal, std::to_string(row));
    grid.SetTextMatrix(row, kPackShownId, shown_id);
    grid.SetTextMatrix(row, kPackId, p.id);
    grid.SetTextMatrix(row, kPackParentId, nested ? p.parent : "1");
    grid.SetTextMatrix(row, kPackParentDescription,
                       nested ? grid.TextMatrix(parent->second, kPackDescription) : "");
    grid.SetTextMatrix(row, kPackLevel, std::to_string(level));
    grid.SetTextMatrix(row, kPackDescription, description);
    grid.SetTextMatrix(row, kPackType, p.type);
    grid.SetTextMatrix(row, kPackSerial, p.serial);
    grid.SetTextMatrix(row, kPackDeliveryPlace, p.place);
    grid.SetTextMatrix(row, kPackWeight, numbers::NormalizedNumber(p.weight, 3));
    grid.SetTextMatrix(row, kPackWidth, numbers::NormalizedNumber(p.width, 3));
    grid.SetTextMatrix(row, kPackHeight, numbers::NormalizedNumber(p.height, 3));
    grid.SetTextMatrix(row, kPackLength, numbers::NormalizedNumber(p.length, 3));
    row_of[p.id] = row;
  }
  IloscPozycjiOpak = static_cast<int>(packages.size());
  if (LastPackageId < highest) LastPackageId = highest;
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetRedraw(true);
}

void AwizoWysylki::ReadLines(const xml::Node& root) {
  std::vector<xml::Node> lines;
  for (const xml::Node& line : root.SelectSingleNode("DespatchAdvice-Lines").ChildNodes())
    if (line.Type() == xml::NodeType::kElement && line.Name() == "Line") lines.push_back(line);
  if (lines.size() > static_cast<size_t>(kMaxLines)) throw std::overflow_error("Overflow");
  // The package lists of the packages just read, for the references' descriptions and levels.
  PreparePackageLists();
  forms::Grid& grid = surface_.grdPozycje;
  grid.SetRedraw(false);
  grid.SetRows(lines.empty() ? 2 : static_cast<int>(lines.size()) + 1);
  LineCount = static_cast<int>(lines.size());
  const std::string today = numbers::FormatXmlDate(numbers::Today());
  for (size_t i = 0; i < lines.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    const xml::Node& line = lines[i];
    auto item = [&line](const char* element) {
      return Text(line, std::string("Line-Item/") + element);
    };
    auto set = [&grid, r](int col, std::string value) {
      grid.SetTextMatrix(r, col, std::move(value));
    };
    set(kColLineNumber, std::to_string(r));
    set(kColEan, item("EAN"));
    set(kColName, item("ItemDescription"));
    set(kColOrdered, numbers::NormalizedNumber(item("OrderedQuantity"), 3));
    set(kColDespatched, numbers::NormalizedNumber(item("DespatchedQuantity"), 3));
    set(kColPrice, numbers::NormalizedNumber(item("UnitNetPrice"), 2));
    set(kColBuyerCode, item("BuyerItemCode"));
    set(kColSupplierCode, item("SupplierItemCode"));
    set(kColWeight, "");
    set(kColUnit, item("UnitOfMeasure"));
    set(kColOrderLine,
        numbers::NormalizedNumber(item("OrderLineNumber"), 0, numbers::ZeroDecimals::kNoSeparator));
    set(kColAmount, numbers::NormalizedNumber(item("NetAmount"), 2));
    set(kColTaxRate,
        numbers::NormalizedNumber(item("TaxRate"), 0, numbers::ZeroDecimals::kNoSeparator));
    for (int col : {kColTaxCategory, kColExpiry, kColPeriod, kColPeriodFormat}) set(col, "");
    set(kColCountry, item("CountryOfOriginCode"));
    set(kColCdn, item("CustomsDeclarationNumber"));
    set(kColProduction, today);
    // Each Package-Reference becomes an entry with the description and level of its package.
    std::string refs;
    for (const xml::Node& ref : line.ChildNodes()) {
      if (ref.Type() != xml::NodeType::kElement || ref.Name() != "Package-Reference") continue;
      const std::string id = Text(ref, "PackageId");
      std::string description, level;
      for (size_t k = 0; k + 1 < Packages.ids.size(); ++k) {
        if (Packages.ids[k] != id) continue;
        description = Packages.descriptions[k];
        level = std::to_string(Packages.levels[k]);
        break;
      }
      if (!refs.empty()) refs += kEntrySeparator;
      refs += id + kFieldSeparator + description + kFieldSeparator + level + kFieldSeparator +
              numbers::NormalizedNumber(Text(ref, "Quantity"), 3);
    }
    set(kColPackRefs, refs);
    set(kColPacked, GetPackedQuantity(refs));
  }
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetRedraw(true);
  CountCompleteLines();
}

}  // namespace kvad::despatch
