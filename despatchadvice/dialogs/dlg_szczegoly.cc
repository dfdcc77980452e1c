/*
 * Builds the package details dialog and its field checks. The constructor lays out fixed rows and
 * wires every handler through Guard, so a run-time error in one shows an error box named after
 * that handler. The type list is filled at each load from a fixed code table, while the
 * delivery-place lists are filled only on the first activation, from the locations callback.
 * Before showing, the control calls PreparePackages for the outer-package list, and picking an
 * entry there sets the level and ParentSerial. On Add, Walidacja runs its checks in a fixed order
 * and stops at the first failure.
 */
#include "despatchadvice/dialogs/dlg_szczegoly.h"

#include <cstdint>
#include <exception>
#include <optional>

#include "despatchadvice/common/package_refs.h"
#include "framework/dialog/box_tidy.h"
#include "framework/lists/code_tables.h"
#include "framework/lists/key_sort.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/localizations.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

constexpr int kBoxHeight = 315;
constexpr char kDetailsErrorPrefix[] = "Произошла ошибка в ";

constexpr lists::CodeEntry kPackageTypes[] = {
    {"Паллета", "09"}, {"Коробка", "201"}, {"Возвратная тара", "PK"}};

// The label sits 30 lower than a box at the same top: a 255-high label centred beside a 315-high
// box gives (315 - 255) / 2 = 30.
void Place(forms::Label& label, std::string caption, int left, int top, int width) {
  label.SetCaption(std::move(caption));
  label.Move(left, top + 30, width, 255);
}

}  // namespace

// The digits at even positions (0, 2, ... 16) count three times, the others once. For
// 12345678901234567 the tripled digits give 123 and the rest 32, so the sum is 155 and the check
// digit is (10 - 5) % 10 = 5; a sum ending in 0 gives 0, not 10. Characters are not checked here;
// SerialNumberFault checks them before calling.
int SsccCheckDigit(std::string_view serial) {
  int sum = 0;
  for (size_t i = 0; i < 17 && i < serial.size(); ++i) {
    const int digit = serial[i] - '0';
    sum += i % 2 == 0 ? 3 * digit : digit;
  }
  return (10 - sum % 10) % 10;
}

std::string SerialNumberFault(const std::string& serial) {
  if (serial.empty()) return "Не заполнено поле 'серийный номер'";
  constexpr char kBadSerial[] = "Неправильный номер палеты";
  // Length is tested before the characters, so a short serial of letters gets the plain message,
  // without a check digit.
  if (text::Length(serial) != 18) return kBadSerial;
  for (char c : serial) {
    if (c < '0' || c > '9') return kBadSerial;
  }
  const int check = SsccCheckDigit(serial);
  if (check != serial[17] - '0') {
    // The message names the expected digit: a serial whose first 17 digits give 5 but which ends
    // in 3 is told the digit should be 5.
    return std::string(kBadSerial) + ". Последней- контрольной цифре должно быть задано значение " +
           std::to_string(check);
  }
  return "";
}

bool IsPackageMeasure(const std::string& value) {
  const std::string given = text::Trim(value);
  // An empty measure passes; only a given one must be a number.
  if (given.empty()) return true;
  // A measure is never below zero: a negative one is refused as one that is no number.
  const std::optional<numbers::Decimal> number = numbers::ToLocaleDecimal(given);
  return number && !number->IsNegative() && numbers::WithinReach(*number, 3);
}

DlgSzczegoly::DlgSzczegoly(container::Container& container, debuglog::DebugLog* log,
                           std::string language, const PackageLists& lists,
                           std::function<const xml::Document*()> locations)
    : Form("DlgSzczegoly", &container),
      container_(container),
      log_(log),
      language_(std::move(language)),
      lists_(lists),
      locations_(std::move(locations)) {
  SetCaption("Добавить упаковку");
  SetSize(7440, 5520);
  Place(lblNaglowek, "Информация об упаковке", 120, 120, 7000);
  constexpr int kLabel = 120, kLabelWidth = 3300, kValue = 3540, kValueWidth = 3660;
  // Rows step by 390: row 0 is at 540, row 11 at 4830, and the buttons go 120 under row 12, at
  // 5340, inside the 5520-high form.
  auto row = [](int i) { return 540 + i * 390; };
  Place(lblPackageType, "Тип упаковки:", kLabel, row(0), kLabelWidth);
  cboxPackageType.Move(kValue, row(0), kValueWidth, kBoxHeight);
  cboxPackageType.SetStyle(forms::ComboStyle::kDropDownList);
  Place(lblPackageDesc, "Описание упаковки:", kLabel, row(1), kLabelWidth);
  txtPackageDesc.Move(kValue, row(1), kValueWidth, kBoxHeight);
  Place(lblParentPackage, "Внешняя упаковка:", kLabel, row(2), kLabelWidth);
  cboxParentPackage.Move(kValue, row(2), kValueWidth, kBoxHeight);
  cboxParentPackage.SetStyle(forms::ComboStyle::kDropDownList);
  Place(lblLevel, "Уровень:", kLabel, row(3), kLabelWidth);
  Place(lblLevelValue, "", kValue, row(3), 1200);
  Place(lblID, "ID упаковки:", kLabel, row(4), kLabelWidth);
  Place(lblIDLowValue, "", kValue, row(4), 1200);
  Place(lbIDValue, "", kValue + 1320, row(4), 1200);
  lbIDValue.SetVisible(false);  // the id itself; the user sees it less one
  Place(lblSerialNumber, "Серийный номер:", kLabel, row(5), kLabelWidth);
  txtSerialNumberN.Move(kValue, row(5), kValueWidth, kBoxHeight);
  Place(lblPackageWeight, "Вес упаковки кг (килограммы):", kLabel, row(6), kLabelWidth);
  txtPackageWeight.Move(kValue, row(6), 1500, kBoxHeight);
  Place(lblPackageLength, "Длина упаковки м (метры):", kLabel, row(7), kLabelWidth);
  txtPackageLength.Move(kValue, row(7), 1500, kBoxHeight);
  Place(lblPackageWidth, "Ширина упаковки м (метры):", kLabel, row(8), kLabelWidth);
  txtPackageWidth.Move(kValue, row(8), 1500, kBoxHeight);
  Place(lblPackageHeight, "Высота упаковки м (метры):", kLabel, row(9), kLabelWidth);
  txtPackageHeight.Move(kValue, row(9), 1500, kBoxHeight);
  Place(lblILNLokalizacji, "ILN места доставки:", kLabel, row(10), kLabelWidth);
  cboxILNLokalizacji.Move(kValue, row(10), kValueWidth, kBoxHeight);
  Place(lblLokalizacja, "Местo доставки:", kLabel, row(11), kLabelWidth);
  cboxLokalizacja.Move(kValue, row(11), kValueWidth, kBoxHeight);
  cboxLokalizacja.SetStyle(forms::ComboStyle::kDropDownList);
  btnDodaj.SetCaption("&Добавить");
  btnDodaj.Move(kValue, row(12) + 120, 1740, 375);
  btnDodaj.SetDefault(true);
  btnZamknij.SetCaption("&Назад");
  btnZamknij.Move(kValue + 1920, row(12) + 120, 1740, 375);
  btnZamknij.SetCancel(true);

  // Runs at every load of the form; the location lists wait for the first activation instead.
  on_load.Connect([this] {
    Guard(std::string(kDetailsErrorPrefix) + "Form_Load() (Opakowanie)",
          [this] { lists::FillCombo(cboxPackageType, kPackageTypes); });
  });
  on_activate.Connect([this] {
    Guard(std::string(kDetailsErrorPrefix) + "Form_Activate()", [this] {
      // lists_loaded_ is never cleared, so the location lists are read once per dialog object, not
      // on every activation.
      if (lists_loaded_) return;
      lists_loaded_ = true;
      LoadLocalizationDictionary();
    });
  });
  cboxParentPackage.on_click.Connect([this] {
    Guard(std::string(kDetailsErrorPrefix) + "cboxParentPackage_Click()",
          [this] { cboxParentPackage_Click(); });
  });
  cboxILNLokalizacji.on_change.Connect([this] {
    Guard("KVAD: cboxILNLokalizacji_Change", [this] { cboxILNLokalizacji_Change(); });
  });
  cboxLokalizacja.on_change.Connect(
      [this] { Guard("KVAD: cboxLokalizacja_Change", [this] { cboxLokalizacja_Change(); }); });
  for (forms::TextBox* box :
       {&txtPackageWeight, &txtPackageLength, &txtPackageWidth, &txtPackageHeight}) {
    // Leaving a measure box tidies its text through NormalizeMeasure; cancel is left untouched, so
    // leaving is never blocked here.
    box->on_validate.Connect([this, box](bool& /*cancel*/) {
      Guard(std::string(kDetailsErrorPrefix) + box->Name() + "_Validate()",
            [this, box] { NormalizeMeasure(*box); });
    });
  }
  btnDodaj.on_click.Connect([this] {
    Guard(std::string(kDetailsErrorPrefix) + "btnDodaj_Click()", [this] {
      if (!Walidacja()) return;
      bOK = 1;
      Hide();
    });
  });
  btnZamknij.on_click.Connect([this] {
    bOK = 0;
    Hide();
  });
  // Any unload, by the frame or otherwise, clears bOK.
  on_query_unload.Connect([this](bool& /*cancel*/, int /*mode*/) { bOK = 0; });
}

std::string DlgSzczegoly::symbolPackageType(int index) {
  // The list takes no typed text: nothing chosen is no type.
  return lists::SymbolAt(kPackageTypes, index, "");
}

std::string DlgSzczegoly::PackageTypeText(int index) {
  // The index comes straight from a ListIndex and may be -1, hence the explicit bounds check.
  if (index < 0 || index >= static_cast<int>(std::size(kPackageTypes))) return "";
  return std::string(kPackageTypes[index].text);
}

int DlgSzczegoly::indexPackageType(const std::string& code) {
  return lists::IndexOfSymbol(kPackageTypes, code);
}

void DlgSzczegoly::PreparePackages(bool is_edit) {
  Trace("P1");
  Trace("cboxParentPackage.ListCount = " + std::to_string(cboxParentPackage.ListCount()));
  cboxParentPackage.Clear();
  // Every package but the empty last entry, which the add road appends itself.
  for (size_t i = 0; i + 1 < lists_.descriptions.size(); ++i) {
    cboxParentPackage.AddItem(lists_.descriptions[i]);
  }
  Trace("P2");
  // No parent is selected at first, so the level stays as set below until the user picks one.
  cboxParentPackage.SetListIndex(-1);
  if (is_edit) {
    cboxParentPackage.SetEnabled(false);
  } else if (cboxParentPackage.ListCount() == 0) {
    cboxParentPackage.SetEnabled(false);
    lblLevelValue.SetCaption("1");
  } else {
    cboxParentPackage.SetEnabled(true);
    lblLevelValue.SetCaption("");
  }
  Trace("P3");
}

void DlgSzczegoly::cboxParentPackage_Click() {
  const int index = cboxParentPackage.ListIndex();
  Trace("cboxParentPackage_Click: index = " + std::to_string(index));
  if (index < 0 || index >= static_cast<int>(lists_.levels.size())) return;
  const size_t i = static_cast<size_t>(index);
  // Combo position i is entry i of lists_, since PreparePackages adds them in order from 0; the
  // child sits one level under its parent, so a parent at level 2 gives 3.
  lblLevelValue.SetCaption(std::to_string(lists_.levels[i] + 1));
  ParentSerial = lists_.ids[i];
}

void DlgSzczegoly::NormalizeMeasure(forms::TextBox& box) {
  dialog::TidyBox(box, dialog::TrimmedNumberTidy(3));
}

bool DlgSzczegoly::Refuse(const std::string& message, forms::Widget* focus) {
  container_.Message(message, "KVAD", forms::MsgIcon::kCritical);
  // Focus only moves to a control that is enabled and visible; the false result lets each check
  // end with return Refuse(...).
  if (focus != nullptr && focus->Enabled() && focus->Visible()) focus->SetFocus();
  return false;
}

bool DlgSzczegoly::Walidacja() {
  if (cboxPackageType.ListIndex() == -1) {
    return Refuse("В поле 'Тип упаковки' не указана величина", &cboxPackageType);
  }
  const std::string description = text::Trim(txtPackageDesc.Text());
  if (description.empty()) {
    return Refuse("В поле 'Описание упаковки' не указана величина", &txtPackageDesc);
  }
  // Only on the add road: while editing, the package's own description is already in the list. The
  // comparison ignores case, so Box and BOX clash, and the empty last entry is skipped.
  if (AddMode) {
    for (const std::string& existing : lists_.descriptions) {
      if (!existing.empty() && text::UCase(existing) == text::UCase(description)) {
        return Refuse("Данное значение поля 'Описание упаковки' уже используется в системе",
                      &txtPackageDesc);
      }
    }
  }
  // The separators of the package-reference string would split the package's entry.
  if (description.find(kEntrySeparator) != std::string::npos ||
      description.find(kFieldSeparator) != std::string::npos) {
    return Refuse("В поле 'Описание упаковки' нельзя использовать символы '@' и '$'",
                  &txtPackageDesc);
  }
  const std::string gln = text::Trim(cboxILNLokalizacji.Text());
  // A GLN that is given must have at least 13 characters and read as a number; an empty one falls
  // to the next check, which names the missing delivery place without moving the focus.
  if (!gln.empty() && (text::Length(gln) < 13 || !numbers::IsLocaleNumber(gln))) {
    return Refuse("Неправильно количество в поле 'ILN места доставки'", &cboxILNLokalizacji);
  }
  if (gln.empty()) {
    return Refuse("Не заполнено поле 'место доставки'", nullptr);
  }
  const struct {
    forms::TextBox* box;
    const char* message;
  } measures[] = {
      {&txtPackageWeight, kBadWeight},
      {&txtPackageLength, kBadLength},
      {&txtPackageWidth, kBadWidth},
      {&txtPackageHeight, kBadHeight},
  };
  for (const auto& measure : measures) {
    // Each box is tidied first, so the check sees tidied text even when the box was never left and
    // its validate handler never ran.
    NormalizeMeasure(*measure.box);
    if (!IsPackageMeasure(measure.box->Text())) return Refuse(measure.message, measure.box);
  }
  const std::string& serial = txtSerialNumberN.Text();
  const std::string fault = SerialNumberFault(serial);
  // An empty box is named, the focus stays where it is.
  if (!fault.empty()) return Refuse(fault, serial.empty() ? nullptr : &txtSerialNumberN);
  return true;
}

void DlgSzczegoly::LoadLocalizationDictionary() {
  Guard(std::string(kDetailsErrorPrefix) + "LoadLocalizationDictionary() (Opak)", [this] {
    // The place list starts disabled and stays so without a locations document, when reading
    // fails, or with a single location.
    cboxLokalizacja.SetEnabled(false);
    const xml::Document* locations = locations_ ? locations_() : nullptr;
    Trace(std::string("LoadLocalizationDictionary: xml_loc_loaded = ") +
          (locations != nullptr ? "True" : "False"));
    if (locations == nullptr) return;
    Trace("Form_Load start przetwarzania slownika lokalizacji");
    const std::optional<std::vector<portal::Localization>> read =
        portal::ReadLocalizations(*locations, "");
    if (!read) {
      Trace("Form_Load przetworzono slownik lokalizacji");
      return;
    }
    if (read->size() > 1) cboxLokalizacja.SetEnabled(true);
    std::vector<std::string> numbers;
    std::vector<std::int32_t> order;
    for (size_t i = 0; i < read->size(); ++i) {
      numbers.push_back((*read)[i].number);
      order.push_back(static_cast<std::int32_t>(i));
    }
    // QuickSort sorts the numbers in the control's language and moves order along with them;
    // reading the locations through order then lists them by number.
    lists::QuickSort(numbers, order, 0, static_cast<std::int32_t>(order.size()) - 1, language_);
    cboxLokalizacja.Clear();
    cboxILNLokalizacji.Clear();
    for (std::int32_t k : order) {
      cboxLokalizacja.AddItem((*read)[static_cast<size_t>(k)].number);
      cboxILNLokalizacji.AddItem((*read)[static_cast<size_t>(k)].iln);
    }
    Trace("Form_Load przetworzono slownik lokalizacji");
  });
}

// Both lists show the same location: list position k of each is location k.
void DlgSzczegoly::cboxILNLokalizacji_Change() {
  const int index = cboxILNLokalizacji.ListIndex();
  // With typed text matching no item ListIndex is -1, which passes the test and clears the place
  // selection; an index beyond the place list is ignored.
  if (index < cboxLokalizacja.ListCount()) cboxLokalizacja.SetListIndex(index);
}

void DlgSzczegoly::cboxLokalizacja_Change() {
  Trace("cboxLokalizacja_Change start");
  const int index = cboxLokalizacja.ListIndex();
  // A GLN list that stands there already is left alone: unselecting it again would empty a GLN
  // typed beside its items.
  if (index < cboxILNLokalizacji.ListCount() && index != cboxILNLokalizacji.ListIndex()) {
    cboxILNLokalizacji.SetListIndex(index);
  }
  Trace("cboxLokalizacja_Change koniec");
}

void DlgSzczegoly::cboxILNLokalizacji_Change_PublicWrapper() {
  // Runs the same GLN-to-place sync under the error box, for callers outside the form.
  Guard(std::string(kDetailsErrorPrefix) + "cboxILNLokalizacji_Change_PublicWrapper()",
        [this] { cboxILNLokalizacji_Change(); });
}

void DlgSzczegoly::Trace(const std::string& line) {
  // Without a log the trace lines are dropped.
  if (log_ != nullptr) log_->WriteLogLine(line, debuglog::kLevelTrace);
}

void DlgSzczegoly::Guard(const std::string& title, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      &container_, [&] { return title; }, body);
}

}  // namespace kvad::despatch
