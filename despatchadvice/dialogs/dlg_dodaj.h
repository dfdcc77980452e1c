#pragma once
// DlgDodaj, the despatch line dialog: one line of the advice entered or changed. The product is
// picked from the partner's catalogue by any of four keys (order::ProductPicker) or typed; then
// the ordered and despatched quantities, unit, price, amount, VAT, production and expiry dates,
// country of origin and the four-part customs declaration number; and, in the package section,
// the packages the despatched quantity travels in (one row per package and quantity, edited
// through DlgdodajPule).
//
// The control keeps one dialog for its whole life. Closing it by its window frame unloads the
// form; its public members live outside the form (LineDialogMembers), and the next touch loads
// a new form with the catalogue held then.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "despatchadvice/dialogs/dlg_dodaj_pule.h"
#include "despatchadvice/dialogs/dlg_szczegoly.h"
#include "framework/dialog/cdn_boxes.h"
#include "framework/log/debug_log.h"
#include "framework/numbers/decimal.h"
#include "invoice/common/country_picking.h"
#include "order/common/product_picker.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"
#include "platform/xml/document.h"

namespace kvad::despatch {

// The refusal of a despatched quantity below the quantity already packed.
inline constexpr char kBelowPackedText[] =
    "Подтверждённое количество меньше, чем суммарное количество товара в упаковках.\r"
    "Удалите, пожалуйста, принадлежность товарных позиции к упаковке  или увеличте \r"
    "подтверждённое количество товара.";

// The line dialog's public members, owned by the control.
struct LineDialogMembers {
  std::int16_t bOK = 0;  // 1 after an accepted OK, 0 after closing
  std::string PartnerName;
  std::string Period;
  std::string PeriodFormat;
  bool ReadFromOrder = false;
  std::string OrderLineNum;
  std::string weight;
};

// What the dialog reads of its control.
struct LineDialogContext {
  LineDialogMembers* members = nullptr;
  // The catalogue held in memory (root Document-ProductCatalogue); null while none is held.
  std::function<const xml::Document*()> catalogue;
  // The package lists prepared before the dialog opens, and the number of package rows.
  const PackageLists* packages = nullptr;
  std::function<int()> package_count;
  // The partner's GLN (two partners may be sent more than they ordered).
  std::function<std::string()> partner_iln;
  invoice::CountryPicking countries;
  debuglog::DebugLog* log = nullptr;
  // The control's language, which orders the product lists.
  std::string language;
  // The product lists sorted from the catalogue held now, kept by the control between the
  // dialog's loads; empty until the dialog first reads the catalogue, and emptied by the control
  // when another catalogue arrives.
  std::shared_ptr<const order::PickerLists>* kept_lists = nullptr;
};

class DlgDodaj : public forms::Form {
 public:
  DlgDodaj(container::Container& container, LineDialogContext context);

  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::ComboBox& cboxEANProd = Add<forms::ComboBox>("cboxEANProd");
  forms::TextBox& txtlEANProdWart = Add<forms::TextBox>("txtlEANProdWart");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::ComboBox& cboxNazwaProd = Add<forms::ComboBox>("cboxNazwaProd");
  forms::TextBox& txtNazwaProdWart = Add<forms::TextBox>("txtNazwaProdWart");
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup");
  forms::ComboBox& cboxKodAPP = Add<forms::ComboBox>("cboxKodAPP");
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup");
  forms::Label& lblKodSprzed = Add<forms::Label>("lblKodSprzed");
  forms::ComboBox& cboxKodSprzed = Add<forms::ComboBox>("cboxKodSprzed");
  forms::TextBox& txtKodSprzed = Add<forms::TextBox>("txtKodSprzed");
  forms::Label& lblIloscZam = Add<forms::Label>("lblIloscZam");
  forms::TextBox& txtIloscZam = Add<forms::TextBox>("txtIloscZam");
  forms::Label& lblIloscPotw = Add<forms::Label>("lblIloscPotw");
  forms::TextBox& txtIloscPotw = Add<forms::TextBox>("txtIloscPotw");
  forms::Label& lblJednostkaMiary = Add<forms::Label>("lblJednostkaMiary");
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary");
  forms::Label& lblCenaNetto = Add<forms::Label>("lblCenaNetto");
  forms::TextBox& txtCenaNetto = Add<forms::TextBox>("txtCenaNetto");
  forms::Label& lblAmount = Add<forms::Label>("lblAmount");
  forms::TextBox& txtAmount = Add<forms::TextBox>("txtAmount");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT");
  forms::Label& lblKodVAT = Add<forms::Label>("lblKodVAT");
  forms::ComboBox& cboxKodVAT = Add<forms::ComboBox>("cboxKodVAT");
  forms::Label& lblProdDate = Add<forms::Label>("lblProdDate");
  forms::DatePicker& dtProdDate = Add<forms::DatePicker>("dtProdDate");
  forms::Label& lblExpiryDate = Add<forms::Label>("lblExpiryDate");
  forms::DatePicker& dtExpiryDate = Add<forms::DatePicker>("dtExpiryDate");
  forms::Label& lblCountry = Add<forms::Label>("lblCountry");
  forms::ComboBox& comboCountry = Add<forms::ComboBox>("comboCountry");
  forms::CommandButton& btnISOcodes = Add<forms::CommandButton>("btnISOcodes");
  forms::Label& lblCDN = Add<forms::Label>("lblCDN");
  forms::TextBox& txtCDN1 = Add<forms::TextBox>("txtCDN1");
  forms::DatePicker& dpCDN2 = Add<forms::DatePicker>("dpCDN2");
  forms::TextBox& txtCDN3 = Add<forms::TextBox>("txtCDN3");
  forms::TextBox& txtCDN4 = Add<forms::TextBox>("txtCDN4");
  forms::Frame& fraPackages = Add<forms::Frame>("fraPackages");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1");
  forms::CommandButton& Command2 = Add<forms::CommandButton>("Command2");
  forms::CommandButton& Command3 = Add<forms::CommandButton>("Command3");
  forms::Label& lblPackedQuantity = Add<forms::Label>("lblPackedQuantity");
  forms::Label& lblPackedQuantityValue = Add<forms::Label>("lblPackedQuantityValue");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

  dialog::CdnBoxes CustomsBoxes() { return {txtCDN1, dpCDN2, txtCDN3, txtCDN4}; }
  // The customs number the line was opened with, written back while its boxes stay unchanged.
  dialog::OpenedCdn opened_customs;

  LineDialogMembers& Members() { return members_; }
  // True when the last use ended by the window's close box; the owner then unloads the form.
  bool ClosedByFrame() const { return closed_by_frame_; }

  // Reads the catalogue held now into the pickers: disabled while none is held, enabled and
  // empty for a document without the catalogue element. The sorted lists are kept
  // (LineDialogContext::kept_lists) for the dialog's next load.
  void LoadDictionary();
  const order::ProductPicker& Picker() const { return picker_; }

  // --- The dialog's public members ---
  std::string symbolJednostkiMiary(int index) const;
  int indexJednostkiMiary(std::string_view symbol) const;
  std::string symbolKodVAT(int index) const;
  int indexKodVAT(std::string_view symbol) const;
  std::string symbolStawkaVAT(int index) const;
  int indexStawkaVAT(std::string_view symbol) const;
  // Selects a listed rate; any other stays the combo's text, so the line keeps it as given.
  void ShowRate(const std::string& rate);
  void CheckVAT(int source);
  // Kept for the page's scripts: the sorts size nothing.
  void ReDimSplitArrays(long size);
  std::string MyCalculateAmount() const;
  std::string MyCalculateExpiryDate() const;
  bool Walidacja();
  // 16-bit cell index of the package grid.
  std::int16_t IndexGrdPozycje(int r, int c) const;

  // --- The package section ---
  std::string GridToString() const;
  // Fills the package grid from a package-reference string; one that cannot be read leaves the
  // header and one empty row.
  void StringToGrid(const std::string& refs);
  // The header row and one empty row.
  void ClearPackageGrid();
  numbers::Decimal GetMaxQuantity();
  // The sum of the package grid's quantities.
  numbers::Decimal PackedQuantity() const;
  void RefreshPackedQuantity();
  void SetButtons();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  DlgdodajPule& QuantityDialog() { return quantity_dialog_.Get(); }

 private:
  void Form_Load();
  void Layout();
  void ConnectHandlers();
  void LayOutPackageGrid();
  // The product lists enabled while a catalogue is held; returns it, or null.
  const xml::Document* EnableProductLists();
  // The lists kept from an earlier load when there are some, else LoadDictionary.
  void ShowDictionary();
  void setFieldsValues(const order::PickerProduct& product);
  void SetExpiryFromProduction();
  void btnDodaj_Click();
  void btnZamknij_Click();
  void Trace(std::string_view message) const;
  void Refuse(const char* text, forms::MsgIcon icon, forms::Widget* focus);
  // Offers the package rows in DlgdodajPule's list and shows it; true when accepted.
  bool AskPackage(const std::string& caption, const std::string& button,
                  const numbers::Decimal& maximum, const std::string& quantity,
                  const std::string& description);
  // Writes the package chosen in DlgdodajPule and its quantity into a row.
  void WriteChosenPackage(int row);

  container::Container& container_;
  LineDialogContext context_;
  LineDialogMembers& members_;
  bool closed_by_frame_ = false;
  order::ProductPicker picker_;
  forms::LazyForm<DlgdodajPule> quantity_dialog_;
};

}  // namespace kvad::despatch
