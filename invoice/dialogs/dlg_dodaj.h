#pragma once
// The line dialog of the invoice: one line's product (typed, or picked from the partner's
// product dictionary by EAN or by name), item codes, quantity and unit, unit net price, VAT
// rate, country of origin and customs declaration number. It computes the line's net, VAT and
// gross amounts while the user types, checks the line before it closes (Walidacja) and reports
// through DialogResult how it was closed. The control also uses it hidden, in quiet mode, to
// recompute and check a line of the grid.
//
// The amount chain: a change of quantity or price recomputes the net amount, a change of the
// net amount or of the rate recomputes the VAT amount, a change of the VAT amount recomputes the
// gross amount. Each amount is rounded once, half away from zero, to the kopecks a document
// carries, from the exact product of the values as the line keeps them; the boxes show it with
// their own decimals. A quantity or price being typed that is no number yet empties the amounts
// without a word: its own check speaks when the box is left or the line accepted. A number too
// large for its box (past the reach of a number once written with the box's decimals, see
// FitsNumberBox) is never cut to fit: it stays as it is and the check refuses the line with the
// field's message.
//
// Made on first use and afterwards only hidden and shown again, so fields and lists keep their
// contents between uses; the product dictionary is loaded once (dic_sorted).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/dialog/cdn_boxes.h"
#include "framework/dialog/line_mode.h"
#include "framework/lists/key_sort.h"
#include "framework/lists/typed_rate.h"
#include "framework/numbers/decimal.h"
#include "invoice/common/country_picking.h"
#include "invoice/dialogs/product_catalog.h"
#include "platform/forms/forms.h"

namespace kvad::container {
class Container;
}
namespace kvad::debuglog {
class DebugLog;
}
namespace kvad::xml {
class Document;
}

namespace kvad::invoice {

// True when the value fits a number box with that many decimals: written with them, it stays within
// the reach of a number (numbers::WithinReach).
bool FitsNumberBox(const numbers::Decimal& value, int decimals);

// The message of a line's VAT rate that is missing or no rate, in the dialog and in the grid.
inline constexpr char kRateMessage[] = "Отсутствует или некорректное значение поля 'Ставка НДС'";

// The rates a line takes, in the dialog, in its cell edited in place and from the fill buttons:
// the not-taxed text, or a percentage from 0 to 100 with at most the 2 decimals an invoice
// carries.
inline constexpr lists::RateRules kLineRates{.untaxed = kNotTaxed, .decimals = 2};

// True for a line's VAT rate (kLineRates), judged as typed, never rounded first.
bool IsLineRate(const std::string& rate);

// True for a line's quantity or unit price: a number (in the user's locale) not below 0.
bool IsLineNumber(const std::string& text);

// True for a line's quantity, unit price or amount that the line dialog takes: one that is a
// line number (an amount: a number) and fits its box.
bool IsLineQuantity(const std::string& text);
bool IsLinePrice(const std::string& text);
bool IsLineAmount(const std::string& text);

// The first of a line's amounts that its quantity, unit price and rate (as the grid keeps them)
// make too large for its box, as the dialog computes them; kNone when all fit, or while one of
// the three is no number (their own checks refuse that).
enum class LineAmountField { kNone, kNet, kTax, kGross };
LineAmountField AmountBeyondItsBox(const std::string& quantity, const std::string& price,
                                   const std::string& rate);

// The messages of a line's quantity and unit price that are missing or refused, in the dialog
// and in the grid.
inline constexpr char kQuantityMessage[] =
    "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'";
inline constexpr char kPriceMessage[] = "Нет или ошибочная величина для поля 'Цена нетто'";

class DlgDodaj : public forms::Form {
 public:
  struct Services {
    debuglog::DebugLog* log = nullptr;  // trace lines at level 4; none without
    // The saved dictionary answer, or null while none is loaded (ProductCatalogLoaded false).
    std::function<const xml::Document*()> product_catalog;
    CountryPicking countries;
    // The control's language, which orders the product and rate lists.
    std::string language;
  };

  // The container shows the dialog's boxes, runs it modally and gives the wait cursor.
  DlgDodaj(container::Container& container, Services services);

  // --- Public members ---
  bool dic_sorted = false;
  std::int16_t DialogResult = 0;  // 1 accepted in add mode, 2 in modify mode, 0 closed
  std::int16_t correctflag = 0;

  // What the line command opening the dialog asks of it; an accepted OK reports it in
  // DialogResult. A dialog nobody set adds.
  void SetMode(dialog::LineMode mode) { mode_ = mode; }
  dialog::LineMode Mode() const { return mode_; }

  // Builds the product lists and the rate list from the dictionary (once per dialog: guarded by
  // dic_sorted at activation; callers that load it earlier set dic_sorted themselves).
  void SortAndLoadDictionaries();
  // Checks the fields, in order, stopping at the first failure: a box with its message and the
  // focus on the field, or, with quietMode, nothing shown and no focus moved.
  bool Walidacja(bool quietMode, std::int16_t korekta);
  // The customs number's four boxes, and the number the dialog was opened with.
  dialog::CdnBoxes CustomsBoxes() { return {txtCDN1, dpCDN2, txtCDN3, txtCDN4}; }
  dialog::OpenedCdn opened_customs;
  // The unit code of a position of the unit list (-1: the combo's typed text).
  std::string symbolJednostkiMiary(int index) const;
  // The unit code the line takes: that of the unit picked, or the text typed.
  std::string UnitCode() const;
  static int indexJednostkiMiary(const std::string& symbol);
  // The country code of a position of the country list (-1: country_text).
  static std::string symbolKraj(int index, const std::string& country_text);
  static int indexKraj(const std::string& symbol);
  // The amount chain's VAT step and net step, also run by the control after loading a line.
  void cboxStawkaVAT_Change();
  void txtIloscWart_Change();
  // Puts the rate and unit of the product at that position of the EAN list into the fields;
  // a negative position clears both.
  void setTaxesFieldsValues(int position);

  // The dictionary as loaded, for the control and tests.
  const std::vector<CatalogItem>& Products() const { return products_; }
  const lists::SortedColumn& EanOrder() const { return ean_order_; }
  const lists::SortedColumn& NameOrder() const { return name_order_; }
  std::int16_t ComboSyncMode() const { return combo_sync_mode_; }

  // --- Widgets, in tab order ---
  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::ComboBox& cboxNazwaProd = Add<forms::ComboBox>("cboxNazwaProd");
  forms::TextBox& txtNazwaProd = Add<forms::TextBox>("txtNazwaProd");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::ComboBox& cboxEANProd = Add<forms::ComboBox>("cboxEANProd");
  forms::TextBox& txtEANProd = Add<forms::TextBox>("txtEANProd");
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup");
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup");
  forms::Label& lblKodSprzed = Add<forms::Label>("lblKodSprzed");
  forms::TextBox& txtKodSprzed = Add<forms::TextBox>("txtKodSprzed");
  forms::Label& lblIloscWart = Add<forms::Label>("lblIloscWart");
  forms::TextBox& txtIloscWart = Add<forms::TextBox>("txtIloscWart");
  forms::Label& lblJednostkaMiary = Add<forms::Label>("lblJednostkaMiary");
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary");
  forms::Label& lblInvoiceUnitNetPrice = Add<forms::Label>("lblInvoiceUnitNetPrice");
  forms::TextBox& txtInvoiceUnitNetPrice = Add<forms::TextBox>("txtInvoiceUnitNetPrice");
  forms::Label& lblNetAmount = Add<forms::Label>("lblNetAmount");
  forms::TextBox& txtNetAmount = Add<forms::TextBox>("txtNetAmount");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT");
  forms::TextBox& txtTaxAmount = Add<forms::TextBox>("txtTaxAmount");
  forms::Label& lblGrossAmount = Add<forms::Label>("lblGrossAmount");
  forms::TextBox& txtGrossAmount = Add<forms::TextBox>("txtGrossAmount");
  forms::Label& lblCountry = Add<forms::Label>("lblCountry");
  forms::ComboBox& comboCountry = Add<forms::ComboBox>("comboCountry");
  forms::ImageButton& btnISOcodes = Add<forms::ImageButton>("btnISOcodes");
  forms::Label& lblCDN = Add<forms::Label>("lblCDN");
  forms::TextBox& txtCDN1 = Add<forms::TextBox>("txtCDN1");
  forms::DatePicker& dpCDN2 = Add<forms::DatePicker>("dpCDN2");
  forms::TextBox& txtCDN3 = Add<forms::TextBox>("txtCDN3");
  forms::TextBox& txtCDN4 = Add<forms::TextBox>("txtCDN4");
  forms::ImageButton& ImageDodaj = Add<forms::ImageButton>("ImageDodaj");
  forms::ImageButton& ImageModyfikuj = Add<forms::ImageButton>("ImageModyfikuj");
  forms::ImageButton& ImageZamknij = Add<forms::ImageButton>("ImageZamknij");
  forms::Frame& frmHidden = Add<forms::Frame>("frmHidden");
  forms::CheckBox& ckbOpakZwrotne = Add<forms::CheckBox>("ckbOpakZwrotne", &frmHidden);
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj", &frmHidden);

 private:
  void Layout();
  void Connect();
  void Form_Load();
  void Form_Activate();
  void cboxEANProd_Change();
  void cboxNazwaProd_Change();
  void txtTaxAmount_Change();
  // Leaving a number box: its text with the box's decimals, unless it is a number too large
  // for the box, which stays as typed.
  void LeaveNumberBox(forms::TextBox& box, int decimals);
  // Leaving the quantity or the price box: tidied as LeaveNumberBox does, then a text that is
  // there but is no quantity or price is named by the field's own message, once: the same text
  // left again, or the dialog being closed, says nothing more.
  void LeaveLineNumberBox(forms::TextBox& box, int decimals, const char* message);
  // The accept's refusal of a quantity or price: its message, unless leaving the box has just
  // named this very text (the user has heard it; the focus going there says the rest).
  bool RefuseLineNumber(forms::TextBox& box, const char* message, bool quiet);
  // Empties the three amounts while quantity or price is no number.
  void ClearAmounts();
  void Accept();
  void Close();
  void FocusProductName();
  void Trace(const std::string& message) const;
  void RoutineError(const std::string& routine, const std::string& description);
  void Box(const std::string& text, forms::MsgIcon icon);

  container::Container& container_;
  Services services_;
  dialog::LineMode mode_ = dialog::LineMode::kAdd;
  std::int16_t combo_sync_mode_ = 0;
  // The quantity or price texts already named, and by what; a box's change forgets its own.
  enum class Named { kOnLeave, kOnAccept };
  std::map<const forms::TextBox*, Named> named_;
  bool closing_ = false;  // a close moves the focus without judging the box it leaves
  std::vector<CatalogItem> products_;
  lists::SortedColumn ean_order_;
  lists::SortedColumn name_order_;
};

}  // namespace kvad::invoice
