/*
 * Each widget is a reference returned by the form's Add, made in member initialisers, so members
 * are created in declaration order. Each frame is declared above the widgets that name it as their
 * parent. The constructor in the matching source file only moves and styles these widgets.
 */
#pragma once
// The order-response control's own surface: the answer's header and parties, the remarks, the
// lines grid with its in-place box and line buttons, the totals, the document buttons, the mode
// and version labels. Widgets are declared in tab order; their positions are in twips.

#include "platform/forms/forms.h"

namespace kvad::orderresponse {

class OrderResponseSurface : public forms::Form {
 public:
  // Passes the host to the form under the name "PotwierdzenieZam" as a surface-kind form.
  explicit OrderResponseSurface(forms::FormHost* host);

  // --- Header ---
  forms::Frame& frmNaglowek = Add<forms::Frame>("frmNaglowek");
  forms::Label& Label2 = Add<forms::Label>("Label2", &frmNaglowek);
  forms::Label& lblNrPotw = Add<forms::Label>("lblNrPotw", &frmNaglowek);
  // The response number is a label, not a text box: the load sets its caption, and the writer and
  // header check read Caption().
  forms::Label& txtNrPotw = Add<forms::Label>("txtNrPotw", &frmNaglowek);
  forms::Label& lblDataPotw = Add<forms::Label>("lblDataPotw", &frmNaglowek);
  // The header check refuses to save or send while this picker is null.
  forms::DatePicker& txtDataPotw = Add<forms::DatePicker>("txtDataPotw", &frmNaglowek);
  forms::Label& Label1 = Add<forms::Label>("Label1", &frmNaglowek);
  forms::ComboBox& cboxTyp = Add<forms::ComboBox>("cboxTyp", &frmNaglowek);
  forms::Label& lblPrzyczyna = Add<forms::Label>("lblPrzyczyna", &frmNaglowek);
  forms::ComboBox& cboxPrzyczyna = Add<forms::ComboBox>("cboxPrzyczyna", &frmNaglowek);
  forms::Label& lblNrZam = Add<forms::Label>("lblNrZam", &frmNaglowek);
  forms::Label& lblNrZamWart = Add<forms::Label>("lblNrZamWart", &frmNaglowek);
  forms::Label& lblDataZam = Add<forms::Label>("lblDataZam", &frmNaglowek);
  forms::Label& lblDataZamWart = Add<forms::Label>("lblDataZamWart", &frmNaglowek);
  forms::Label& lblDataDost = Add<forms::Label>("lblDataDost", &frmNaglowek);
  forms::DatePicker& txtDataDost = Add<forms::DatePicker>("txtDataDost", &frmNaglowek);
  forms::Label& lblCzasDost = Add<forms::Label>("lblCzasDost", &frmNaglowek);
  // A date picker shown as "HH:mm" holds the delivery time; the load sets 00:00 when the file
  // gives none.
  forms::DatePicker& txtCzasDost = Add<forms::DatePicker>("txtCzasDost", &frmNaglowek);

  // --- Parties and the delivery point ---
  forms::Label& lblILNKup = Add<forms::Label>("lblILNKup", &frmNaglowek);
  // Shows the buyer's name, not its ILN: the load and the partner refresh both set the partner's
  // name here.
  forms::Label& lblILNKupWart = Add<forms::Label>("lblILNKupWart", &frmNaglowek);
  forms::Label& lblILNSprzed = Add<forms::Label>("lblILNSprzed", &frmNaglowek);
  forms::Label& lblILNSprzedWart = Add<forms::Label>("lblILNSprzedWart", &frmNaglowek);
  forms::Label& lblILNMiejscaDost = Add<forms::Label>("lblILNMiejscaDost", &frmNaglowek);
  // The load falls back to the current partner's ILN when the file names no delivery point.
  forms::Label& lblILNMiejscaDostWart = Add<forms::Label>("lblILNMiejscaDostWart", &frmNaglowek);
  forms::Label& Label8 = Add<forms::Label>("Label8", &frmNaglowek);
  forms::Label& lblNazwaMiejscaDostWart =
      Add<forms::Label>("lblNazwaMiejscaDostWart", &frmNaglowek);
  forms::Label& Label7 = Add<forms::Label>("Label7", &frmNaglowek);
  forms::Label& lblAdresMiejscaDostWart =
      Add<forms::Label>("lblAdresMiejscaDostWart", &frmNaglowek);

  // --- Remarks ---
  forms::Frame& frmUwagi = Add<forms::Frame>("frmUwagi");
  forms::Label& Label5 = Add<forms::Label>("Label5", &frmUwagi);
  forms::TextBox& txtUwagi = Add<forms::TextBox>("txtUwagi", &frmUwagi);

  // --- Lines ---
  forms::Frame& frmPozycje = Add<forms::Frame>("frmPozycje");
  forms::Label& Label4 = Add<forms::Label>("Label4", &frmPozycje);
  // Row 0 is the fixed heading; lines fill rows 1 to LineCount, and an empty answer still keeps
  // two rows.
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje", &frmPozycje);
  forms::TextBox& txtEdycja = Add<forms::TextBox>("txtEdycja", &frmPozycje);
  forms::ImageButton& btnEdytuj = Add<forms::ImageButton>("btnEdytuj", &frmPozycje);
  forms::ImageButton& btnUsun = Add<forms::ImageButton>("btnUsun", &frmPozycje);
  forms::ImageButton& btnPrzelicz = Add<forms::ImageButton>("btnPrzelicz", &frmPozycje);

  // --- Totals ---
  forms::Frame& frmPodsumowanie = Add<forms::Frame>("frmPodsumowanie");
  forms::Label& Label3 = Add<forms::Label>("Label3", &frmPodsumowanie);
  // Row 1, column kSumLines is written as the answer's TotalLines; the load leaves it to the
  // recount.
  forms::Grid& grdSuma = Add<forms::Grid>("grdSuma", &frmPodsumowanie);
  forms::TextBox& txtEdycjaSuma = Add<forms::TextBox>("txtEdycjaSuma", &frmPodsumowanie);

  // --- Document buttons (pictures used as buttons) and status ---
  forms::ImageButton& btnWczytaj = Add<forms::ImageButton>("btnWczytaj");
  forms::ImageButton& btnZapisz = Add<forms::ImageButton>("btnZapisz");
  // Turned off after an accepted send, and on again after a successful load or at start-up.
  forms::ImageButton& btnPrzeslij = Add<forms::ImageButton>("btnPrzeslij");
  forms::Label& lblOnLineStatus = Add<forms::Label>("lblOnLineStatus");
  forms::Label& lblVersion = Add<forms::Label>("lblVersion");
};

}  // namespace kvad::orderresponse
