/*
 * Lays out the order control's surface and its line and location dialogs in twips, and puts
 * translated captions on the two dialogs when they load. The constructors run after the member
 * initialisers have added the widgets, so they move, format and style them and connect the
 * dialogs' events, ending by setting the design charset. Each dialog keeps a reference to the
 * control's translations and reads it in Form_Load, so its texts are those in force when it is
 * loaded. The line dialog's unit list is filled in kUnitCodes order, which both unit helpers rely
 * on to map positions to codes.
 */
#include "order/control/order_form.h"

#include "platform/text/text.h"

namespace kvad::order {
namespace {

constexpr int kRowHeight = 315;

// Moves a widget to twip coordinates; the height defaults to one text row of 315, so single-line
// widgets leave it out.
void Place(forms::Widget& widget, int left, int top, int width, int height = kRowHeight) {
  widget.Move(left, top, width, height);
}

// The forms were designed in the Central European character set; the user's language changes
// it on the widgets that show translated texts.
void UseDesignCharset(forms::Form& form) {
  for (forms::Widget* widget : form.Controls())
    widget->SetFontCharset(translation::kCharsetCentralEuropean);
}

}  // namespace

OrderForm::OrderForm(forms::FormHost* host)
    : Form("KVADZamowienieV", host, forms::FormKind::kSurface) {
  SetSize(12000, 9360);

  // Header: two columns of label and value, six rows.
  Place(labDaneNaglowka, 120, 120, 11760, 2520);
  // Header rows are 360 twips apart, starting at 420, so row(3) is 1500 and row(5) is 2220.
  auto row = [](int i) { return 420 + i * 360; };
  constexpr int kLeftLabel = 240, kLeftValue = 2580, kRightLabel = 5040, kRightValue = 7500;
  constexpr int kLabelWidth = 2300, kRightValueWidth = 4260;
  Place(lblNrZam, kLeftLabel, row(0), kLabelWidth);
  Place(txtNrZam, kLeftValue, row(0), 2200);
  Place(lblDataZam, kLeftLabel, row(1), kLabelWidth);
  Place(txtDataZam, kLeftValue, row(1), 1600);
  Place(lblDataDost, kLeftLabel, row(2), kLabelWidth);
  Place(txtDataDost, kLeftValue, row(2), 1600);
  Place(lblCzasDost, kLeftLabel, row(3), kLabelWidth);
  Place(txtCzasDost, kLeftValue, row(3), 1600);
  Place(lblILNPunktuWys, kLeftLabel, row(4), kLabelWidth);
  Place(txtILNPunktuWys, kLeftValue, row(4), 2200);
  Place(lblILNPunktuWysWart, kLeftValue, row(5), 2200);
  Place(lblILNKup, kRightLabel, row(0), kLabelWidth);
  Place(lblILNKupWart, kRightValue, row(0), kRightValueWidth);
  Place(Label4, kRightLabel, row(1), kLabelWidth);
  Place(lblNazwaKupWart, kRightValue, row(1), kRightValueWidth);
  Place(lblILNSprzed, kRightLabel, row(2), kLabelWidth);
  Place(lblILNSprzedWart, kRightValue, row(2), kRightValueWidth);
  Place(lblILNMiejscaDost, kRightLabel, row(3), kLabelWidth);
  Place(cboxDPILN, kRightValue, row(3), 2200);
  // The hidden copy sits beside the ILN list: 7500 + 2300 = 9800, and its 1960 width ends at
  // 11760.
  Place(lblILNMiejscaDostWart, kRightValue + 2300, row(3), 1960);
  Place(Label5, kRightLabel, row(4), kLabelWidth);
  Place(cboxDPName, kRightValue, row(4), kRightValueWidth);
  Place(Label1, kRightLabel, row(5), kLabelWidth);
  Place(cboxDPAddress, kRightValue, row(5), kRightValueWidth);
  // The own ILN and the partner's are shown by the buyer and seller labels; these two copies
  // only carry the values.
  lblILNPunktuWysWart.SetVisible(false);
  lblILNMiejscaDostWart.SetVisible(false);

  // Both dates show as year-month-day and carry the picker's check box.
  for (forms::DatePicker* picker : {&txtDataZam, &txtDataDost}) {
    picker->SetFormat(forms::DateFormat::kCustom);
    picker->SetCustomFormat("yyyy-MM-dd");
    picker->SetCheckBox(true);
  }
  // The delivery time is a picker of its own, shown in a 24-hour format, so the date and the time
  // of delivery are set apart.
  txtCzasDost.SetFormat(forms::DateFormat::kCustom);
  txtCzasDost.SetCustomFormat("HH:mm:ss");
  txtCzasDost.SetCheckBox(true);
  // The three delivery-point lists always show the same location.
  for (forms::ComboBox* combo : {&cboxDPILN, &cboxDPName, &cboxDPAddress}) {
    // Drop-down-list style takes no typed text, so each list can show only an entry the control
    // has filled in.
    combo->SetStyle(forms::ComboStyle::kDropDownList);
  }

  // Lines.
  Place(labPozycje, 120, 2760, 11760, 4080);
  Place(grdPozycje, 240, 3060, 11520, 3660);
  // The in-place editor is placed at the grid's top-left and hidden at start; txtEdycjaSuma does
  // the same for the totals grid.
  Place(txtEdycja, 240, 3060, 1000, 285);
  txtEdycja.SetVisible(false);

  // Remarks and totals.
  Place(labUwagi, 120, 6960, 5760, 1320);
  Place(txtUwagi, 240, 7260, 5520, 900);
  txtUwagi.SetMultiLine(true);
  Place(labSumma, 6000, 6960, 5880, 1320);
  Place(grdSuma, 6120, 7260, 5640, 660);
  Place(txtEdycjaSuma, 6120, 7260, 1000, 285);
  txtEdycjaSuma.SetVisible(false);

  // Buttons, before their captions size them.
  constexpr int kButtonTop = 8400, kButtonHeight = 420, kButtonWidth = 1500;
  int left = 120;
  // The document buttons run left to right from 120, 1500 apart: 120, 1620, 3120 and 4620.
  for (UserControl1* button : {&btnNoweZam, &btnWczytaj, &btnZapisz, &btnPrzeslij}) {
    Place(button->Face(), left, kButtonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth;
  }
  // The line buttons end at the frames' right edge: 11880 - 4500 = 7380, then 8880 and 10380, the
  // last ending at 11880.
  left = 11880 - 3 * kButtonWidth;
  for (UserControl1* button : {&btnDodaj, &btnUsun, &btnEdytuj}) {
    Place(button->Face(), left, kButtonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth;
  }

  Place(lblOnLineStatus, 120, 8940, 3000, 255);
  Place(lblVersion, 6880, 8940, 5000, 255);
  // Right-aligned and ending at 6880 + 5000 = 11880, the version text lines up with the right
  // button group.
  lblVersion.SetAlignment(forms::TextAlign::kRight);
  UseDesignCharset(*this);
}

DlgDodaj::DlgDodaj(forms::FormHost* host, const translation::Translations& translations)
    : Form("DlgDodaj", host), translations_(translations) {
  SetSize(8940, 5100);
  Place(lblPozycjaTow, 120, 120, 8640, 255);
  lblPozycjaTow.SetFontBold(true);
  // Dialog rows are 390 twips apart, starting at 480; the ten lines take row(0) to row(9) and the
  // buttons take row(10) = 4380.
  auto row = [](int i) { return 480 + i * 390; };
  constexpr int kLabel = 120, kLabelWidth = 2400, kList = 2640, kText = 5760, kWidth = 3000;
  struct Line {
    forms::Label* label;
    forms::Widget* list;
    forms::Widget* text;
  };
  // Each line is a label with an optional list and an optional text box; a null member is a widget
  // that line lacks.
  const Line lines[] = {
      {&lblNazwaProd, &cboxNazwaProd, &txtNazwaProd},
      {&lblEANProd, &cboxEANProd, &txtEANProd},
      {&lblKodAPP, &cboxKodSprzed, &txtKodSprzed},
      {&lblKodKup, &cboxKodAPP, &txtKodKup},
      {&lblIlosc, nullptr, &txtIloscWart},
      {&lblJendostkaMiary, &cboxJednostkaMiary, nullptr},
      {&lblIloscWOpak, nullptr, &txtIloscWOpak},
      {&lblCenaNetto, nullptr, &txtCenaNetto},
      {&lblDostIlosc, nullptr, &txtDostIlosc},
      {&lblOpakZwrotne, &ckbOpakZwrotne, nullptr},
  };
  for (int i = 0; i < static_cast<int>(std::size(lines)); ++i) {
    Place(*lines[i].label, kLabel, row(i), kLabelWidth);
    if (lines[i].list != nullptr) {
      // The returnable-pack check box is the only list-column widget that is not a list, and it
      // takes 300 twips instead of 3000.
      const bool check = lines[i].list == &ckbOpakZwrotne;
      Place(*lines[i].list, kList, row(i), check ? 300 : kWidth);
    }
    if (lines[i].text != nullptr) {
      // Quantities, prices and pack sizes stand in the list column, the chosen keys beside it.
      const bool number_only = lines[i].list == nullptr;
      // Example: the quantity row has no list, so txtIloscWart goes to 2640 with width 1600, while
      // the name row's text box goes to 5760 with width 3000.
      Place(*lines[i].text, number_only ? kList : kText, row(i), number_only ? 1600 : kWidth);
    }
  }
  for (forms::TextBox* number : {&txtIloscWart, &txtIloscWOpak, &txtCenaNetto, &txtDostIlosc}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }
  // Locked, so the user can read this quantity but cannot type into it.
  txtDostIlosc.SetLocked(true);
  // No list style is set here, unlike the delivery lists; symbolJednostkiMiary(-1) gives the
  // list's typed text as the unit.
  cboxJednostkaMiary.SetToolTipText(
      "W przypadku wprowadzania nie predefiniowanej jednostki miary proszę o podanie jej symbolu "
      "zamiast nazwy");
  Place(btnDodaj, 5760, row(10), 1440, 375);
  Place(btnZamknij, 7320, row(10), 1440, 375);
  // Enter accepts the dialog and Esc closes it.
  btnDodaj.SetDefault(true);
  btnZamknij.SetCancel(true);

  UseDesignCharset(*this);
  // Captions are set on load, not here, so they follow the translations in force when the dialog
  // is loaded.
  on_load.Connect([this] { Form_Load(); });
  // Closing by the window frame is closing without accepting; a result left from an earlier
  // accept must not add or change a line.
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    if (mode == forms::kUnloadByFrame) DialogResult = 0;
  });
}

void DlgDodaj::Form_Load() {
  const std::pair<std::string_view, forms::Widget*> captions[] = {
      {"DlgDodaj.lblNazwaProd", &lblNazwaProd},
      {"DlgDodaj.lblEANProd", &lblEANProd},
      {"DlgDodaj.lblIlosc", &lblIlosc},
      {"DlgDodaj.lblJendostkaMiary", &lblJendostkaMiary},
      {"DlgDodaj.lblIloscWOpak", &lblIloscWOpak},
      {"DlgDodaj.lblKodAPP", &lblKodAPP},
      {"DlgDodaj.lblKodKup", &lblKodKup},
      {"DlgDodaj.lblCenaNetto", &lblCenaNetto},
      {"DlgDodaj.lblOpakZwrotne", &lblOpakZwrotne},
      {"DlgDodaj.btnZamknij", &btnZamknij},
      {"DlgDodaj.lblDostIlosc", &lblDostIlosc},
  };
  for (const auto& [key, widget] : captions) {
    // Labels and command buttons set their captions through their own types, hence the casts; a
    // widget of any other type is passed over.
    if (auto* label = dynamic_cast<forms::Label*>(widget)) {
      label->SetCaption(translations_.Text(key));
    } else if (auto* button = dynamic_cast<forms::CommandButton*>(widget)) {
      button->SetCaption(translations_.Text(key));
    }
  }
  // Cleared first so that a second load does not list the units twice; items follow kUnitCodes, so
  // list position i is kUnitCodes[i].
  cboxJednostkaMiary.Clear();
  for (std::string_view code : kUnitCodes) cboxJednostkaMiary.AddItem(translations_.Text(code));
}

// Example: index 1 gives "KGM", index 9 (past the nine codes) gives "", and -1 gives whatever is
// typed in the list.
std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  if (index == -1) return cboxJednostkaMiary.Text();
  if (index < 0 || index >= static_cast<int>(std::size(kUnitCodes))) return "";
  return std::string(kUnitCodes[index]);
}

// Compares the upper-cased symbol with each code, so "kgm" gives 1 and an unlisted "XYZ" gives -1;
// translated names are never compared.
int DlgDodaj::indexJednostkiMiary(std::string_view symbol) const {
  const std::string wanted = text::UCase(symbol);
  for (int i = 0; i < static_cast<int>(std::size(kUnitCodes)); ++i) {
    if (wanted == kUnitCodes[i]) return i;
  }
  return -1;
}

DlgLokalizacja::DlgLokalizacja(forms::FormHost* host, const translation::Translations& translations)
    : Form("DlgLokalizacja", host), translations_(translations) {
  SetSize(6480, 1860);
  Place(lblNazwaMiejscaDost, 120, 120, 2400);
  Place(cboxILNLokalizacje, 2640, 120, 3600);
  // Like the header's delivery lists, the location list takes only listed entries, and the ILN box
  // beside it is locked for reading.
  cboxILNLokalizacje.SetStyle(forms::ComboStyle::kDropDownList);
  Place(lblILNMiejscaDost, 120, 540, 2400);
  Place(txtILNLokalizacje, 2640, 540, 3600);
  txtILNLokalizacje.SetLocked(true);
  Place(btnOK, 2640, 1080, 1440, 375);
  Place(btnCancel, 4800, 1080, 1440, 375);
  btnOK.SetDefault(true);
  btnCancel.SetCancel(true);
  UseDesignCharset(*this);
  on_load.Connect([this] { Form_Load(); });
}

void DlgLokalizacja::Form_Load() {
  // The title, labels and buttons all come from keys prefixed with the dialog's name.
  SetCaption(translations_.Text("DlgLokalizacja.title"));
  lblILNMiejscaDost.SetCaption(translations_.Text("DlgLokalizacja.lblILNMiejscaDost"));
  lblNazwaMiejscaDost.SetCaption(translations_.Text("DlgLokalizacja.lblNazwaMiejscaDost"));
  btnOK.SetCaption(translations_.Text("DlgLokalizacja.btnOK"));
  btnCancel.SetCaption(translations_.Text("DlgLokalizacja.btnCancel"));
}

}  // namespace kvad::order
