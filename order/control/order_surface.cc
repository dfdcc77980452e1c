/*
 * Builds the order control's surface in twips: a header frame with label and value pairs in two
 * columns of six rows, the lines grid with its hidden editor, the remarks box beside the totals
 * grid, two button groups and a status line. Labels and frames get their design-time captions
 * here. The date and time pickers get custom formats. The three delivery-point combos are set to
 * pick-only lists.
 */
#include "order/control/order_surface.h"

#include <utility>

#include "framework/shell/surface_placing.h"
#include "order/common/form_layout.h"

namespace kvad::order {
using layout::Place;
using layout::UseDesignCharset;

OrderSurface::OrderSurface(forms::FormHost* host)
    : Form("KVADZamowienieV", host, forms::FormKind::kSurface) {
  SetSize(12000, 9360);

  // Header: two columns of label and value, six rows.
  Place(labDaneNaglowka, 120, 120, 11760, 2520);
  // Rows are 360 apart from 420, so row(5) is 2220 and its controls sit inside the header frame,
  // which ends at 120 + 2520 = 2640.
  auto row = [](int i) { return 420 + i * 360; };
  constexpr int kLeftLabel = 240, kLeftValue = 2580, kRightLabel = 5040, kRightValue = 7500;
  constexpr int kLabelWidth = 2300, kRightValueWidth = 4260;
  // The labels carry their design-time captions: what the control shows off line, where no
  // translation comes; on line the translated texts replace them.
  const shell::SurfacePlacer placer;
  placer.Label(lblNrZam, "Numer zamówienia :", kLeftLabel, row(0), kLabelWidth);
  Place(txtNrZam, kLeftValue, row(0), 2200);
  placer.Label(lblDataZam, "Data zamówienia :", kLeftLabel, row(1), kLabelWidth);
  Place(txtDataZam, kLeftValue, row(1), 1600);
  placer.Label(lblDataDost, "Data dostawy (rrrr-mm-dd):", kLeftLabel, row(2), kLabelWidth);
  Place(txtDataDost, kLeftValue, row(2), 1600);
  placer.Label(lblCzasDost, "Czas dostawy (gg:mm:ss)", kLeftLabel, row(3), kLabelWidth);
  Place(txtCzasDost, kLeftValue, row(3), 1600);
  placer.Label(lblILNPunktuWys, "ILN Punktu Wysyłki", kLeftLabel, row(4), kLabelWidth);
  Place(txtILNPunktuWys, kLeftValue, row(4), 2200);
  Place(lblILNPunktuWysWart, kLeftValue, row(5), 2200);
  placer.Label(lblILNKup, "ILN Kupującego:", kRightLabel, row(0), kLabelWidth);
  Place(lblILNKupWart, kRightValue, row(0), kRightValueWidth);
  placer.Label(Label4, "Nazwa Kupującego:", kRightLabel, row(1), kLabelWidth);
  Place(lblNazwaKupWart, kRightValue, row(1), kRightValueWidth);
  placer.Label(lblILNSprzed, "ILN Sprzedawcy:", kRightLabel, row(2), kLabelWidth);
  Place(lblILNSprzedWart, kRightValue, row(2), kRightValueWidth);
  placer.Label(lblILNMiejscaDost, "ILN Miejsca Dostawy", kRightLabel, row(3), kLabelWidth);
  Place(cboxDPILN, kRightValue, row(3), 2200);
  // The combo spans 7500 to 9700, so this label starts at 9800 and, at 1960 wide, ends at 11760,
  // inside the header frame's right edge of 11880.
  Place(lblILNMiejscaDostWart, kRightValue + 2300, row(3), 1960);
  placer.Label(Label5, "Nazwa Miejsca Dostawy", kRightLabel, row(4), kLabelWidth);
  Place(cboxDPName, kRightValue, row(4), kRightValueWidth);
  placer.Label(Label1, "Adres Miejsca Dostawy", kRightLabel, row(5), kLabelWidth);
  Place(cboxDPAddress, kRightValue, row(5), kRightValueWidth);
  // The own ILN and the partner's are shown by the buyer and seller labels; these two copies
  // only carry the values.
  lblILNPunktuWysWart.SetVisible(false);
  lblILNMiejscaDostWart.SetVisible(false);

  // The yyyy-MM-dd format matches the rrrr-mm-dd hint in the delivery-date label, and the time
  // picker below matches its gg:mm:ss hint the same way.
  for (forms::DatePicker* picker : {&txtDataZam, &txtDataDost}) {
    picker->SetFormat(forms::DateFormat::kCustom);
    picker->SetCustomFormat("yyyy-MM-dd");
    picker->SetCheckBox(true);
  }
  txtCzasDost.SetFormat(forms::DateFormat::kCustom);
  txtCzasDost.SetCustomFormat("HH:mm:ss");
  txtCzasDost.SetCheckBox(true);
  // The three delivery-point lists always show the same location.
  for (forms::ComboBox* combo : {&cboxDPILN, &cboxDPName, &cboxDPAddress}) {
    // A drop-down list style accepts only entries from the list, so the user cannot type a
    // location.
    combo->SetStyle(forms::ComboStyle::kDropDownList);
  }

  // Lines.
  Place(labPozycje, 120, 2760, 11760, 4080);
  Place(grdPozycje, 240, 3060, 11520, 3660);
  // The cell editor starts at the grid's own top-left corner, 240 by 3060.
  Place(txtEdycja, 240, 3060, 1000, 285);
  txtEdycja.SetVisible(false);

  // Remarks and totals.
  Place(labUwagi, 120, 6960, 5760, 1320);
  Place(txtUwagi, 240, 7260, 5520, 900);
  txtUwagi.SetMultiLine(true);
  txtUwagi.SetHolds(forms::Holds::kFreeText);
  Place(labSumma, 6000, 6960, 5880, 1320);
  Place(grdSuma, 6120, 7260, 5640, 660);
  Place(txtEdycjaSuma, 6120, 7260, 1000, 285);
  txtEdycjaSuma.SetVisible(false);

  // Buttons, before their captions size them.
  constexpr int kButtonTop = 8400, kButtonHeight = 420, kButtonWidth = 1500;
  int left = 120;
  // Four buttons of 1500 from 120 end at 6120, leaving the totals side of the form free.
  for (UserControl1* button : {&btnNoweZam, &btnWczytaj, &btnZapisz, &btnPrzeslij}) {
    Place(button->Face(), left, kButtonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth;
  }
  // 11880 is the right edge of the frames (120 + 11760), so the three line buttons start at 7380
  // and end flush with them.
  left = 11880 - 3 * kButtonWidth;
  for (UserControl1* button : {&btnDodaj, &btnUsun, &btnEdytuj}) {
    Place(button->Face(), left, kButtonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth;
  }

  // The frames' design-time captions likewise.
  const std::pair<forms::Frame*, const char*> frames[] = {{&labSumma, "Podsumowanie"},
                                                          {&labUwagi, "Uwagi"},
                                                          {&labPozycje, "Pozycje"},
                                                          {&labDaneNaglowka, "Dane nagіуwka"}};
  for (const auto& [frame, caption] : frames) frame->SetCaption(caption);

  // The status line at 8940 sits below the buttons, which end at 8400 + 420 = 8820, and ends at
  // 9195, within the form's height of 9360.
  Place(lblOnLineStatus, 120, 8940, 3000, 255);
  Place(lblVersion, 6880, 8940, 5000, 255);
  lblVersion.SetAlignment(forms::TextAlign::kRight);
  UseDesignCharset(*this);
}

}  // namespace kvad::order
