#pragma once
// DlgSzczegoly, the package details dialog of the despatch advice: a package's type,
// description, outer package (hence its level), serial number, delivery place, weight and size.
// The control shows it to add a package and to change one; it is made once and kept, so its
// delivery-place lists are filled once, on its first activation, from the partner's locations.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/debug_log.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"
#include "platform/xml/document.h"

namespace kvad::despatch {

// The packages the dialogs offer, one entry per package row in grid order, and one further
// empty entry (level 0) that stands for "no outer package".
struct PackageLists {
  std::vector<std::string> ids;
  std::vector<std::string> descriptions;
  std::vector<int> levels;
};

// The GS1 check digit of the first 17 digits of an 18-digit serial shipping container code.
int SsccCheckDigit(std::string_view serial);

// Why the package dialog refuses a package's serial number, in the words of its box: it must be
// given, have 18 characters, all digits, the last of them the check digit. "" when it passes.
// The dialog and the send and save of the advice ask the same question.
std::string SerialNumberFault(const std::string& serial);

// A package's weight, length, width or height as the dialog takes it: empty, or a number not below
// 0 that its 3 decimals keep within the reach of a number. A file's measure is kept as it came, so
// the send and save of the advice ask the same question.
bool IsPackageMeasure(const std::string& value);
// The messages that refuse each measure, in the words of its box.
inline constexpr char kBadWeight[] = "Неправильно количество в поле 'Вес упаковки кг (килограммы)'";
inline constexpr char kBadLength[] = "Неправильно количество в поле 'Длина упаковки м (метры)'";
inline constexpr char kBadWidth[] = "Неправильно количество в поле 'Ширина упаковки м (метры)'";
inline constexpr char kBadHeight[] = "Неправильно количество в поле 'Высота упаковки м (метры)'";

class DlgSzczegoly : public forms::Form {
 public:
  // `language` is the control's, which orders the location list; `lists` are the control's
  // package lists; `locations` gives the partner's locations answer, or null when none was
  // loaded.
  DlgSzczegoly(container::Container& container, debuglog::DebugLog* log, std::string language,
               const PackageLists& lists, std::function<const xml::Document*()> locations);

  forms::Label& lblNaglowek = Add<forms::Label>("lblNaglowek");
  forms::Label& lblPackageType = Add<forms::Label>("lblPackageType");
  forms::ComboBox& cboxPackageType = Add<forms::ComboBox>("cboxPackageType");
  forms::Label& lblPackageDesc = Add<forms::Label>("lblPackageDesc");
  forms::TextBox& txtPackageDesc = Add<forms::TextBox>("txtPackageDesc");
  forms::Label& lblParentPackage = Add<forms::Label>("lblParentPackage");
  forms::ComboBox& cboxParentPackage = Add<forms::ComboBox>("cboxParentPackage");
  forms::Label& lblLevel = Add<forms::Label>("lblLevel");
  forms::Label& lblLevelValue = Add<forms::Label>("lblLevelValue");
  forms::Label& lblID = Add<forms::Label>("lblID");
  forms::Label& lblIDLowValue = Add<forms::Label>("lblIDLowValue");
  forms::Label& lbIDValue = Add<forms::Label>("lbIDValue");
  forms::Label& lblSerialNumber = Add<forms::Label>("lblSerialNumber");
  forms::TextBox& txtSerialNumberN = Add<forms::TextBox>("txtSerialNumberN");
  forms::Label& lblPackageWeight = Add<forms::Label>("lblPackageWeight");
  forms::TextBox& txtPackageWeight = Add<forms::TextBox>("txtPackageWeight");
  forms::Label& lblPackageLength = Add<forms::Label>("lblPackageLength");
  forms::TextBox& txtPackageLength = Add<forms::TextBox>("txtPackageLength");
  forms::Label& lblPackageWidth = Add<forms::Label>("lblPackageWidth");
  forms::TextBox& txtPackageWidth = Add<forms::TextBox>("txtPackageWidth");
  forms::Label& lblPackageHeight = Add<forms::Label>("lblPackageHeight");
  forms::TextBox& txtPackageHeight = Add<forms::TextBox>("txtPackageHeight");
  forms::Label& lblILNLokalizacji = Add<forms::Label>("lblILNLokalizacji");
  forms::ComboBox& cboxILNLokalizacji = Add<forms::ComboBox>("cboxILNLokalizacji");
  forms::Label& lblLokalizacja = Add<forms::Label>("lblLokalizacja");
  forms::ComboBox& cboxLokalizacja = Add<forms::ComboBox>("cboxLokalizacja");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

  // 1 after an accepted OK, 0 after the close button or the window's close box.
  int bOK = 0;
  // The id of the chosen outer package; empty when none was chosen.
  std::string ParentSerial;
  // True on the add road, false on the edit road (the description is then fixed).
  bool AddMode = true;

  // Fills the outer-package list with every package's description; on the edit road the list
  // is disabled (the parent is fixed); with no packages yet the level is 1.
  void PreparePackages(bool is_edit);
  // The field checks; the first failing one shows its message, takes the focus and gives false.
  bool Walidacja();
  // The package type codes of the list positions, and back.
  static std::string symbolPackageType(int index);
  static int indexPackageType(const std::string& code);
  // The list text of a position of the type list; "" outside it.
  static std::string PackageTypeText(int index);
  // Fills both delivery-place lists from the locations, sorted by number.
  void LoadLocalizationDictionary();
  void cboxILNLokalizacji_Change_PublicWrapper();

 private:
  void cboxParentPackage_Click();
  void cboxILNLokalizacji_Change();
  void cboxLokalizacja_Change();
  void NormalizeMeasure(forms::TextBox& box);
  void Trace(const std::string& line);
  // A failed check: its message, the focus where it belongs (when it can take it), false.
  bool Refuse(const std::string& text, forms::Widget* focus);
  // Runs a handler; a run-time error shows its description titled `title`.
  void Guard(const std::string& title, const std::function<void()>& body);

  container::Container& container_;
  debuglog::DebugLog* log_;
  std::string language_;  // the control's, which orders the location list
  const PackageLists& lists_;
  std::function<const xml::Document*()> locations_;
  bool lists_loaded_ = false;
};

}  // namespace kvad::despatch
