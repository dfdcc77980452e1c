/*
 * Lays out, loads and checks the catalogue line dialog. The constructor places the widgets and
 * wires the events. Form_Load fills the captions and the four code lists from the translation. OK
 * runs Walidacja before ending the dialog with the current mode. Fixed lists map between list
 * positions and line codes through the code tables. A code that no item stands for is kept in
 * kept_codes_ for its list, so ChosenCode can give it back until the user picks an item. CheckVAT
 * keeps the VAT category and rate lists in step whenever either one is clicked.
 */
#include "productcatalogue/dialogs/dlg_dodaj.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/dialog/box_tidy.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"
#include "productcatalogue/dialogs/line_codes.h"
#include "productcatalogue/dialogs/line_numbers.h"
#include "productcatalogue/dialogs/own_words.h"

namespace kvad::products {
namespace {

constexpr char kTitle[] = "KVAD";
// Rows are 390 apart (see row), so a field of this height leaves a 75-unit gap below it.
constexpr int kRowHeight = 315;

}  // namespace

DlgDodaj::DlgDodaj(container::Container& container, const translation::Translations& texts,
                   LineDialogMembers& members)
    : Form("DlgDodaj", &container), container_(container), texts_(texts), members_(members) {
  Layout();
  ConnectHandlers();
}

void DlgDodaj::Layout() {
  SetSize(9000, 4680);
  lblPozycjaTow.Move(120, 120, 8760, 255);
  lblPozycjaTow.SetFontBold(true);
  // Row 0 starts at 480 and each next row is 390 lower, so row 8, the buttons' row, is at 480 + 8
  // * 390 = 3600.
  auto row = [](int i) { return 480 + i * 390; };
  constexpr int kLeftLabel = 120, kLeftField = 2160, kRightLabel = 4800, kRightField = 6960;
  struct Field {
    forms::Label* label;
    forms::Widget* field;
    int max_length;  // 0: none; a value's counts the value, not the blanks typed around it
    int width;
  };
  const Field left[] = {
      {&lblNazwaProd, &txtNazwaProd, 70, 6720},
      {&lblEANProd, &txtEANProd, 13, 2400},
      {&lblKodSprzed, &txtKodSprzed, 26, 2400},
      {&lblKodKup, &txtKodKup, 26, 2400},
      {&lblJednostkaMiary, &cboxJednostkaMiary, 0, 2400},
      {&lblIloscWOpak, &txtIloscWOpak, 16, 1600},
      {&lblOpakZwrotne, &ckbOpakZwrotne, 0, 300},
  };
  const Field right[] = {
      {&lblCenaNetto, &txtCenaNetto, 16, 1800}, {&lblRabat, &txtRabat, 16, 1800},
      {&lblStawkaVAT, &cboxStawkaVAT, 0, 1800}, {&lblWaga, &txtWaga, 0, 1800},
      {&lblCzasZyc, &txtCzasZyc, 0, 1800},      {&lblJednCzasZyc, &cboxJednostkaCzasZyc, 0, 1800},
  };
  auto place = [&](const Field& f, int i, int label_left, int field_left) {
    // The label sits 30 lower so it lines up with the field's text, and it ends 120 before the
    // field; in the left column its width is 2160 - 120 - 120 = 1920.
    f.label->Move(label_left, row(i) + 30, field_left - label_left - 120, 255);
    f.field->Move(field_left, row(i), f.width, kRowHeight);
    // List and check fields fail the cast, and a limit of 0 leaves a text box's limit as it was.
    if (auto* box = dynamic_cast<forms::TextBox*>(f.field); box && f.max_length > 0) {
      box->SetMaxLength(f.max_length);
    }
  };
  // The name runs across both columns; the rest stand in two columns below it.
  place(left[0], 0, kLeftLabel, kLeftField);
  for (int i = 1; i < static_cast<int>(std::size(left)); ++i) {
    place(left[i], i, kLeftLabel, kLeftField);
  }
  // The right column also starts at row 1, beside left[1], so both columns stand below the name in
  // row 0.
  for (int i = 0; i < static_cast<int>(std::size(right)); ++i) {
    place(right[i], i + 1, kRightLabel, kRightField);
  }
  for (forms::TextBox* number : {&txtIloscWOpak, &txtCenaNetto, &txtRabat, &txtWaga, &txtCzasZyc}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }
  // The unit list keeps an editable style, so its text can be typed; SymbolOf with -1 then returns
  // that text as the code.
  for (forms::ComboBox* fixed : {&cboxStawkaVAT, &cboxJednostkaCzasZyc, &cboxKodVAT}) {
    fixed->SetStyle(forms::ComboStyle::kDropDownList);
  }
  btnDodaj.Move(5400, row(8) + 60, 1680, 375);
  btnDodaj.SetDefault(true);
  btnZamknij.Move(7200, row(8) + 60, 1680, 375);
  btnZamknij.SetCancel(true);
  // Cancel skips validation, so the user can leave while a field holds a value that would be
  // refused.
  btnZamknij.SetCausesValidation(false);

  txtPKWIU.SetMaxLength(20);
  // The braced list names the element type because label, list and text-box pointers share no type
  // that could be deduced.
  for (forms::Widget* unseen :
       std::initializer_list<forms::Widget*>{&lblKodVAT, &cboxKodVAT, &lblPKWIU, &txtPKWIU}) {
    // Hidden fields are still placed and sized, so they hold their values like the shown ones.
    unseen->Move(kLeftLabel, row(8), 1200, kRowHeight);
    unseen->SetVisible(false);
  }
}

void DlgDodaj::ConnectHandlers() {
  on_load.Connect([this] { Form_Load(); });
  // Closing by the window frame accepts nothing.
  on_query_unload.Connect([this](bool& /*cancel*/, int /*mode*/) { members_.bOK = 0; });
  btnDodaj.on_click.Connect([this] { btnDodaj_Click(); });
  btnZamknij.on_click.Connect([this] { btnZamknij_Click(); });
  // The numbers match CheckVAT's source argument: 0 after the category changes, 1 after the rate
  // changes.
  cboxKodVAT.on_click.Connect([this] { CheckVAT(0); });
  cboxStawkaVAT.on_click.Connect([this] { CheckVAT(1); });
  // Price, discount and weight take the line's number form when the user leaves them; the pack
  // size and the life time keep what was typed until the check.
  const std::pair<forms::TextBox*, LineNumber> tidied_on_leave[] = {
      {&txtCenaNetto, LineNumber::kPrice},
      {&txtRabat, LineNumber::kDiscount},
      {&txtWaga, LineNumber::kWeight},
  };
  for (const auto& [box, number] : tidied_on_leave) {
    // This is the same tidy that Walidacja applies before its check, so a value left here is
    // already in the form the check sees.
    dialog::TidyOnLeave(*box, LineNumberTidy(number));
  }
}

void DlgDodaj::Form_Load() {
  const std::pair<std::string_view, forms::Widget*> captions[] = {
      {"DlgDodaj_lblNazwaProd", &lblNazwaProd},
      {"DlgDodaj_lblEANProd", &lblEANProd},
      {"DlgDodaj_lblKodSprzed", &lblKodSprzed},
      {"DlgDodaj_lblJednostkaMiary", &lblJednostkaMiary},
      {"DlgDodaj_lblOpakZwrotne", &lblOpakZwrotne},
      {"DlgDodaj_lblCenaNetto", &lblCenaNetto},
      {"DlgDodaj_lblRabat", &lblRabat},
      {"DlgDodaj_lblKodKup", &lblKodKup},
      {"DlgDodaj_lblIloscWOpak", &lblIloscWOpak},
      {"DlgDodaj_lblStawkaVAT", &lblStawkaVAT},
      {"DlgDodaj_lblKodVAT", &lblKodVAT},
      {"DlgDodaj_lblPKWIU", &lblPKWIU},
      {"DlgDodaj_lblWaga", &lblWaga},
      {"DlgDodaj_lblCzasZyc", &lblCzasZyc},
      {"DlgDodaj_lblJednostkaCzasZyc", &lblJednCzasZyc},
      {"DlgDodaj_btnDodaj", &btnDodaj},
      {"DlgDodaj_btnZamknij", &btnZamknij},
  };
  const std::pair<forms::ComboBox*, const CodeTable*> lists[] = {
      {&cboxJednostkaMiary, &kUnitTable},
      {&cboxKodVAT, &kVatCategoryTable},
      {&cboxStawkaVAT, &kVatRateTable},
      {&cboxJednostkaCzasZyc, &kLifespanUnitTable},
  };
  // Each step on its own: one that fails is reported and the next still runs.
  auto step = [this](const std::function<void()>& body) {
    forms::RunWithErrorBox(
        &container_, [this] { return texts_.ErrorTitle("Form_Load", " ") + " (Dodaj)"; }, body);
  };
  step([&] {
    for (const auto& [key, widget] : captions) {
      // Only labels and buttons take a caption; any other widget in the table would get none.
      if (auto* label = dynamic_cast<forms::Label*>(widget)) {
        label->SetCaption(texts_.Text(key));
      } else if (auto* button = dynamic_cast<forms::CommandButton*>(widget)) {
        button->SetCaption(texts_.Text(key));
      }
    }
  });
  // Each list is filled in its own step, so one list that fails to fill leaves the others loaded.
  for (const auto& entry : lists) {
    step([this, &entry] {
      forms::ComboBox& list = *entry.first;
      // Clearing first keeps a second load from adding every item twice.
      list.Clear();
      // Empty texts are added too, so each list position equals its table index.
      for (std::string& item : ItemTexts(texts_, *entry.second)) list.AddItem(std::move(item));
    });
  }
}

// Any list other than the three named here maps to the VAT rate table.
const CodeTable& DlgDodaj::TableOf(const forms::ComboBox& list) const {
  if (&list == &cboxJednostkaMiary) return kUnitTable;
  if (&list == &cboxJednostkaCzasZyc) return kLifespanUnitTable;
  if (&list == &cboxKodVAT) return kVatCategoryTable;
  return kVatRateTable;
}

// Each symbol function passes the list's current text, which SymbolOf returns for position -1.
std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  return SymbolOf(texts_, kUnitTable, index, cboxJednostkaMiary.Text());
}
std::string DlgDodaj::symbolJednostkiCzasZyc(int index) const {
  return SymbolOf(texts_, kLifespanUnitTable, index, cboxJednostkaCzasZyc.Text());
}
std::string DlgDodaj::symbolKodVAT(int index) const {
  return SymbolOf(texts_, kVatCategoryTable, index, cboxKodVAT.Text());
}
std::string DlgDodaj::symbolStawkaVAT(int index) const {
  return SymbolOf(texts_, kVatRateTable, index, cboxStawkaVAT.Text());
}
int DlgDodaj::indexJednostkiMiary(const std::string& code) const {
  return IndexOfCode(texts_, kUnitTable, code);
}
int DlgDodaj::indexJednostkiCzasZyc(const std::string& code) const {
  return IndexOfCode(texts_, kLifespanUnitTable, code);
}
int DlgDodaj::indexKodVAT(const std::string& code) const {
  return IndexOfCode(texts_, kVatCategoryTable, code);
}
int DlgDodaj::indexStawkaVAT(const std::string& code) const {
  return IndexOfCode(texts_, kVatRateTable, code);
}

// A known code selects its item and drops any kept code. An unknown code is kept and the list is
// left at -1, with no choice.
void DlgDodaj::ShowCode(forms::ComboBox& list, const std::string& code) {
  const int index = IndexOfCode(texts_, TableOf(list), code);
  if (index >= 0) {
    kept_codes_.erase(&list);
  } else {
    kept_codes_[&list] = code;
  }
  list.SetListIndex(index);
}

// This order gives precedence to the user's choice, then to a code ShowCode kept, then to the
// list's text through SymbolOf at -1.
std::string DlgDodaj::ChosenCode(const forms::ComboBox& list) const {
  const int index = list.ListIndex();
  if (index < 0) {
    if (auto kept = kept_codes_.find(&list); kept != kept_codes_.end()) return kept->second;
  }
  return SymbolOf(texts_, TableOf(list), index, list.Text());
}

// Dropping the kept codes first means ChosenCode then falls back to these lists' text.
void DlgDodaj::ClearCodes() {
  kept_codes_.clear();
  for (forms::ComboBox* list : {&cboxKodVAT, &cboxStawkaVAT, &cboxJednostkaCzasZyc}) {
    list->SetListIndex(-1);
  }
}

bool DlgDodaj::KeepsCode(const forms::ComboBox& list) const {
  if (list.ListIndex() >= 0) return false;
  const auto kept = kept_codes_.find(&list);
  // An empty kept code counts as none, so CheckVAT may still replace that rate.
  return kept != kept_codes_.end() && !kept->second.empty();
}

void DlgDodaj::CheckVAT(int source) {
  if (source == 0) {
    // A rate no item stands for is the line's own: only the user replaces it, by picking one.
    if (cboxKodVAT.ListIndex() == 1 && cboxStawkaVAT.ListCount() > 0 && !KeepsCode(cboxStawkaVAT)) {
      cboxStawkaVAT.SetListIndex(0);
    }
  } else if (source == 1) {
    if (cboxStawkaVAT.ListIndex() >= 1 && cboxKodVAT.ListCount() > 0) cboxKodVAT.SetListIndex(0);
  }
}

bool DlgDodaj::Refuse(std::string_view key, forms::Widget& field) {
  container_.Message(Said(texts_, key), kTitle, forms::MsgIcon::kCritical);
  // A field that cannot take focus, such as a hidden one, only gets the message.
  if (field.CanTakeFocus()) field.SetFocus();
  return false;
}

bool DlgDodaj::Walidacja() {
  // The checks run in a fixed order: name, EAN, at least one item code, then the numbers. The
  // first failure returns, so only one message shows.
  if (txtNazwaProd.Text().empty()) return Refuse("DlgDodaj_MsgBox1", txtNazwaProd);
  const std::string& ean = txtEANProd.Text();
  if (!IsAcceptedEan(ean)) return Refuse("DlgDodaj_MsgBox2", txtEANProd);
  // The item codes are written without the white space around them: codes of blanks are none.
  if (ean.empty() && text::TrimWhiteSpace(txtKodSprzed.Text()).empty() &&
      text::TrimWhiteSpace(txtKodKup.Text()).empty()) {
    return Refuse("DlgDodaj_MsgBox3", txtEANProd);
  }
  // Every number is first put into the form the line holds it in, as a file's is when read, so a
  // value typed last and accepted with Enter, "+13" or "013,00", is checked and taken as the file
  // road takes it; each then meets the rules the control's line check applies to every line.
  struct NumberBox {
    LineNumber number;
    forms::TextBox* box;
    std::string_view key;
  };
  const NumberBox numbers_in_order[] = {
      {LineNumber::kPrice, &txtCenaNetto, "DlgDodaj_MsgBox4"},
      {LineNumber::kDiscount, &txtRabat, "DlgDodaj_MsgBox5"},
      {LineNumber::kPackSize, &txtIloscWOpak, "DlgDodaj_MsgBox6"},
      {LineNumber::kWeight, &txtWaga, "DlgDodaj_MsgBox7"},
      {LineNumber::kLifespan, &txtCzasZyc, "DlgDodaj_MsgBox8"},
  };
  for (const NumberBox& n : numbers_in_order) {
    // The plain-typing check runs on the raw text, before tidying could change it. For example,
    // "+013,5" in the pack size passes, is tidied, and is then checked as a number.
    if (!IsTypedPlainly(n.number, n.box->Text())) return Refuse(n.key, *n.box);
    // The box is rewritten even when a later number fails, so earlier boxes already show their
    // tidied form.
    dialog::TidyBox(*n.box, LineNumberTidy(n.number));
    if (!IsAcceptedLineNumber(n.number, n.box->Text())) return Refuse(n.key, *n.box);
  }
  return true;
}

void DlgDodaj::btnDodaj_Click() {
  // The mode is passed only after a passing check; the header says an accepted OK reports it in
  // bOK.
  if (Walidacja()) dialog::EndLineDialog(*this, members_.bOK, mode_);
}

// No mode is passed, so this close accepts nothing.
void DlgDodaj::btnZamknij_Click() { dialog::EndLineDialog(*this, members_.bOK, std::nullopt); }

}  // namespace kvad::products
