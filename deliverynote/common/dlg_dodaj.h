#pragma once
// The delivery note's line dialog: one line's product (typed, or found in the partner's product
// catalogue by EAN or name), item codes, delivered quantity and unit, the price without VAT (or
// derived from the order's price with VAT when a rate is chosen), the VAT rate, the returnable
// package and the customs declaration number. It checks the line before it closes (Walidacja)
// and reports in bOK how it was closed; the control also runs the check hidden, in quiet mode.
//
// Made on first use and afterwards only hidden and shown again, so fields and lists keep their
// contents between uses; the catalogue is read once (dic_sorted).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "deliverynote/common/line_dialog_members.h"
#include "framework/dialog/cdn_boxes.h"
#include "framework/dialog/line_mode.h"
#include "framework/lists/key_sort.h"
#include "framework/numbers/decimal.h"
#include "order/common/product_catalogue.h"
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

namespace kvad::deliverynote {

class DlgDodaj : public forms::Form {
 public:
  struct Services {
    debuglog::DebugLog* log = nullptr;  // trace lines at level 4; none without
    // The kept dictionary answer, or null while none is loaded.
    std::function<const xml::Document*()> product_catalog;
    // The partner's GLN and the note's price decimals, as the control holds them now.
    std::function<std::string()> partner_iln;
    std::function<int()> price_decimals;
    // A text read as a number, exact, with the control's conversion box.
    std::function<numbers::Decimal(std::string&)> my_decimal;
    // The control's language, which orders the lists.
    std::string language;
    // The trace lines of the dialog's activation, its loading and its check (the list change
    // handlers and the catalogue's two loader lines are written either way).
    bool activation_traces = true;
    // The TORVANE partner's unlimited quantity and the SOLMAR partner's own rate.
    bool partner_rules = true;
    // The prices and the rate shown in read-only labels, filled by the commands and the
    // catalogue, instead of typed into boxes; the gross price is what the check asks for.
    bool price_labels = false;
  };

  DlgDodaj(container::Container& container, LineDialogMembers& members, Services services);

  // --- Public members ---
  LineDialogMembers& members() { return members_; }
  std::string Vat;       // the chosen rate as a number text
  std::string VatKod;    // "E", "Z" or "S"
  std::int16_t bOK = 0;  // 0 closed, 1 a line to add, 2 a line changed
  // The quantity the delivered one may not exceed; nothing: no limit.
  std::optional<numbers::Decimal> orderquantity;

  // Set by the road that opens the dialog; an accepted OK reports it in bOK.
  void SetMode(dialog::LineMode mode) { mode_ = mode; }

  // Reads the catalogue into the product lists and builds the rate list.
  void SortAndLoadDictionaries();
  // Checks the fields in order, stopping at the first failure: its box and the focus on its
  // field, or, with quiet_mode, nothing shown and no focus moved.
  bool Walidacja(bool quiet_mode, bool korekta);
  // The customs number's four boxes, and the number the dialog was opened with.
  dialog::CdnBoxes CustomsBoxes() { return {txtCDN1, dpCDN2, txtCDN3, txtCDN4}; }
  dialog::OpenedCdn opened_customs;
  // Vat and VatKod from the rate text.
  void cboxStawkaVAT_Validate();
  // The unit code of a list position (-1: the combo's typed text) and back.
  std::string symbolJednostkiMiary(int index) const;
  static int indexJednostkiMiary(const std::string& symbol);

  // The catalogue as read, for tests.
  const std::vector<order::PickerProduct>& Products() const { return products_; }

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
  forms::Label& lblCenaNetto = Add<forms::Label>("lblCenaNetto");
  forms::TextBox& txtCenaNetto = Add<forms::TextBox>("txtCenaNetto");
  forms::Label& lblCenaBrutto = Add<forms::Label>("lblCenaBrutto");
  forms::TextBox& txtCenaBrutto = Add<forms::TextBox>("txtCenaBrutto");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT");
  forms::Label& lblNetPriceValue = Add<forms::Label>("lblNetPriceValue");
  forms::Label& lblTaxRateValue = Add<forms::Label>("lblTaxRateValue");
  forms::Label& lblGrossPriceValue = Add<forms::Label>("lblGrossPriceValue");
  forms::CheckBox& ckbOpakZwrotne = Add<forms::CheckBox>("ckbOpakZwrotne");
  forms::Label& lblCDN = Add<forms::Label>("lblCDN");
  forms::TextBox& txtCDN1 = Add<forms::TextBox>("txtCDN1");
  forms::Label& lblCDNSlash1 = Add<forms::Label>("lblCDNSlash1");
  forms::DatePicker& dpCDN2 = Add<forms::DatePicker>("dpCDN2");
  forms::Label& lblCDNSlash2 = Add<forms::Label>("lblCDNSlash2");
  forms::TextBox& txtCDN3 = Add<forms::TextBox>("txtCDN3");
  forms::Label& lblCDNSlash3 = Add<forms::Label>("lblCDNSlash3");
  forms::TextBox& txtCDN4 = Add<forms::TextBox>("txtCDN4");
  forms::ImageButton& ImageDodaj = Add<forms::ImageButton>("ImageDodaj");
  forms::ImageButton& ImageModyfikuj = Add<forms::ImageButton>("ImageModyfikuj");
  forms::ImageButton& ImageZamknij = Add<forms::ImageButton>("ImageZamknij");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");

 private:
  void Layout();
  void LayOutPriceLabels();
  void Connect();
  void Form_Load();
  void Form_Activate();
  void cboxEANProd_Change();
  void cboxNazwaProd_Change();
  void cboxStawkaVAT_Change();
  // The rate typed, taken in as every door takes it (lists::TakenRate): a listed rate in another
  // form ("18.00" on a "," desktop, "18") is the listed rate, another rate takes the list's form,
  // any other text stays as typed for the check to refuse.
  void TakeRateInListForm();
  void setTaxesFieldsValues(int position);
  void ImageDodaj_Click();
  void ImageZamknij_Click();
  bool IsTorvane() const;
  void Trace(const std::string& message) const;
  // A trace line written only with activation_traces.
  void Detail(const std::string& message) const;
  void Box(const std::string& text);

  container::Container& container_;
  LineDialogMembers& members_;
  Services services_;
  dialog::LineMode mode_ = dialog::LineMode::kAdd;
  std::int16_t combo_sync_mode_ = 0;
  std::vector<order::PickerProduct> products_;
  // Each product's rate as the rate list shows it.
  std::vector<std::string> rate_texts_;
  lists::SortedColumn ean_order_;
  lists::SortedColumn name_order_;
};

}  // namespace kvad::deliverynote
