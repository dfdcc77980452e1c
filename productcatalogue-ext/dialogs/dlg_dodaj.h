#pragma once
// The catalogue's line dialog: one product with its descriptions, codes, price, VAT, physical
// data and certificates, the item function of the line, the product a substitute line
// replaces, and for a new line two packaging levels above it, the traded unit (TU) and the
// despatch unit (DU). The line roads fill it, show it and read it back; the dialog itself
// tidies each field as the user leaves it, enables the fields the item function allows, pairs
// the hidden VAT code with the rate, and checks the line before OK accepts it (Walidacja).
//
// Made on first use and afterwards only hidden and shown again, so fields and lists keep their
// contents between uses. Its public members live outside the form (LineDialogMembers).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog/box_tidy.h"
#include "framework/dialog/line_mode.h"
#include "framework/lists/code_tables.h"
#include "platform/forms/forms.h"
#include "productcatalogue-ext/dialogs/dlg_zamiennik_produktu.h"
#include "productcatalogue-ext/dialogs/line_dialog_members.h"
#include "productcatalogue-ext/dialogs/line_field_rules.h"
#include "productcatalogue-ext/dialogs/product_lookup.h"

namespace kvad::catalogue {

// The price takes the user's number form with three decimals at least, keeping any more it
// has (12.3456 stays 12,3456): no price is cut on its way into the line.
inline constexpr dialog::BoxTidy kPriceTidy = dialog::KeptNumberTidy(3);

// OK's captions in add and change mode.
inline constexpr char kCaptionAdd[] = "&Добавить";
inline constexpr char kCaptionConfirm[] = "&Подтвердить";

class DlgDodaj : public forms::Form {
 public:
  // The members and the lookup must outlive the dialog.
  DlgDodaj(forms::FormHost* host, LineDialogMembers& members, const ProductLookup& lookup);

  LineDialogMembers& members() { return members_; }

  // 0 enables the traded-unit and despatch-unit groups (add), anything else disables them.
  void SetAction(std::int32_t action);
  // What the line road opening the dialog asks of it; an accepted OK reports it in bOK. A
  // dialog nobody set adds.
  void SetMode(dialog::LineMode mode) { mode_ = mode; }
  dialog::LineMode Mode() const { return mode_; }
  // Enables the 38 product fields for the functions "Изменение" and "Новый товар", disables
  // them for any other position; their contents stay.
  void ChangeVisibleAll(int position);
  // Shows or hides the picker button, its label and the substitute box, and moves OK and
  // cancel beside or back from them.
  void ChangeVisibleZamiennik(bool visible);
  // True when the closing of the dialog was by its window frame (the owner unloads it then).
  bool ClosedByFrame() const { return closed_by_frame_; }

  // Code tables. -1 gives the combo's own text, a position outside the table "".
  std::string symbolJednostkiMiary(int index) const;
  static int indexJednostkiMiary(const std::string& code);
  std::string symbolKodVAT(int index) const;
  static int indexKodVAT(const std::string& code);
  std::string symbolStawkaVAT(int index) const;
  int indexStawkaVAT(const std::string& rate) const;
  std::string symbolItemType(int index) const;
  static int indexItemType(const std::string& code);
  std::string symbolTypProduktu(int index) const;
  static int indexTypProduktu(const std::string& code);

  // The line check of OK: true when the line may be accepted; else one message, the focus on
  // the failing field when it can take it. Sets HasTU and HasDU.
  bool Walidacja();

  // The picker button: lets the user pick the replaced product and shows its code.
  void Command1_Click();
  // The item-function handler (also run when a road selects a function).
  void cboxItemFunctionCode_Click();
  // The hidden VAT code follows the rate: any rate given pairs the standard code "S". Runs on
  // every pick of a rate and every change of its text, and when a road fills a line's rate.
  void PairVatCode();

  // --- Widgets, in tab order ---
  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");

  forms::Frame& fraOgolne = Add<forms::Frame>("fraOgolne");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd", &fraOgolne);
  forms::TextBox& txtNazwaProd = Add<forms::TextBox>("txtNazwaProd", &fraOgolne);
  forms::Label& lblBrandName = Add<forms::Label>("lblBrandName", &fraOgolne);
  forms::TextBox& txtBrandName = Add<forms::TextBox>("txtBrandName", &fraOgolne);
  forms::Label& lblSubBrandName = Add<forms::Label>("lblSubBrandName", &fraOgolne);
  forms::TextBox& txtSubBrandName = Add<forms::TextBox>("txtSubBrandName", &fraOgolne);
  forms::Label& lblFunctionalName = Add<forms::Label>("lblFunctionalName", &fraOgolne);
  forms::TextBox& txtFunctionalName = Add<forms::TextBox>("txtFunctionalName", &fraOgolne);
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup", &fraOgolne);
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup", &fraOgolne);
  forms::Label& lblCenaNetto = Add<forms::Label>("lblCenaNetto", &fraOgolne);
  forms::TextBox& txtCenaNetto = Add<forms::TextBox>("txtCenaNetto", &fraOgolne);
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT", &fraOgolne);
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT", &fraOgolne);
  forms::Label& lblVariantName = Add<forms::Label>("lblVariantName", &fraOgolne);
  forms::TextBox& txtVariantName = Add<forms::TextBox>("txtVariantName", &fraOgolne);

  forms::Frame& fraParametry = Add<forms::Frame>("fraParametry");
  forms::Label& lblItemFunctionCode = Add<forms::Label>("lblItemFunctionCode", &fraParametry);
  forms::ComboBox& cboxItemFunctionCode =
      Add<forms::ComboBox>("cboxItemFunctionCode", &fraParametry);
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd", &fraParametry);
  forms::TextBox& txtEANProd = Add<forms::TextBox>("txtEANProd", &fraParametry);
  forms::Label& lblPackageType = Add<forms::Label>("lblPackageType", &fraParametry);
  forms::ComboBox& cboxPackageType = Add<forms::ComboBox>("cboxPackageType", &fraParametry);
  forms::Label& lblJednostkaMiary = Add<forms::Label>("lblJednostkaMiary", &fraParametry);
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary", &fraParametry);
  forms::Label& lblIloscMinimalna = Add<forms::Label>("lblIloscMinimalna", &fraParametry);
  forms::TextBox& txtIloscMinimalna = Add<forms::TextBox>("txtIloscMinimalna", &fraParametry);
  forms::Label& lblDlugosc = Add<forms::Label>("lblDlugosc", &fraParametry);
  forms::TextBox& txtDlugosc = Add<forms::TextBox>("txtDlugosc", &fraParametry);
  forms::Label& lblWaga = Add<forms::Label>("lblWaga", &fraParametry);
  forms::TextBox& txtWaga = Add<forms::TextBox>("txtWaga", &fraParametry);
  forms::Label& lblSzerokosc = Add<forms::Label>("lblSzerokosc", &fraParametry);
  forms::TextBox& txtSzerokosc = Add<forms::TextBox>("txtSzerokosc", &fraParametry);
  forms::Label& lblGrossWeight = Add<forms::Label>("lblGrossWeight", &fraParametry);
  forms::TextBox& txtGrossWeight = Add<forms::TextBox>("txtGrossWeight", &fraParametry);
  forms::Label& lblWysokosc = Add<forms::Label>("lblWysokosc", &fraParametry);
  forms::TextBox& txtWysokosc = Add<forms::TextBox>("txtWysokosc", &fraParametry);
  forms::Label& lblDrainedWeight = Add<forms::Label>("lblDrainedWeight", &fraParametry);
  forms::TextBox& txtDrainedWeight = Add<forms::TextBox>("txtDrainedWeight", &fraParametry);
  forms::Label& lblStackingFactor = Add<forms::Label>("lblStackingFactor", &fraParametry);
  forms::TextBox& txtStackingFactor = Add<forms::TextBox>("txtStackingFactor", &fraParametry);
  forms::Label& lblColor = Add<forms::Label>("lblColor", &fraParametry);
  forms::TextBox& txtColor = Add<forms::TextBox>("txtColor", &fraParametry);
  forms::Label& lblSize = Add<forms::Label>("lblSize", &fraParametry);
  forms::TextBox& txtSize = Add<forms::TextBox>("txtSize", &fraParametry);
  forms::Label& lblPercentOfAlcohol = Add<forms::Label>("lblPercentOfAlcohol", &fraParametry);
  forms::TextBox& txtPercentOfAlcohol = Add<forms::TextBox>("txtPercentOfAlcohol", &fraParametry);
  forms::Label& lblTemperature = Add<forms::Label>("lblTemperature", &fraParametry);
  forms::TextBox& txtTemperature = Add<forms::TextBox>("txtTemperature", &fraParametry);
  forms::Label& lblCzasRealizacji = Add<forms::Label>("lblCzasRealizacji", &fraParametry);
  forms::TextBox& txtCzasRealizacji = Add<forms::TextBox>("txtCzasRealizacji", &fraParametry);

  forms::Frame& fraKody = Add<forms::Frame>("fraKody");
  forms::Label& lblKodSprzed = Add<forms::Label>("lblKodSprzed", &fraKody);
  forms::TextBox& txtKodSprzed = Add<forms::TextBox>("txtKodSprzed", &fraKody);
  forms::Label& lblPKWIU = Add<forms::Label>("lblPKWIU", &fraKody);
  forms::TextBox& txtPKWIU = Add<forms::TextBox>("txtPKWIU", &fraKody);
  forms::Label& lblInternationalClassificationCode =
      Add<forms::Label>("lblInternationalClassificationCode", &fraKody);
  forms::TextBox& txtInternationalClassificationCode =
      Add<forms::TextBox>("txtInternationalClassificationCode", &fraKody);
  forms::Label& lblCertificateOfConformity =
      Add<forms::Label>("lblCertificateOfConformity", &fraKody);
  forms::TextBox& txtCertificateOfConformity =
      Add<forms::TextBox>("txtCertificateOfConformity", &fraKody);
  forms::Label& lblHygenicCertificateNumber =
      Add<forms::Label>("lblHygenicCertificateNumber", &fraKody);
  forms::TextBox& txtHygenicCertificateNumber =
      Add<forms::TextBox>("txtHygenicCertificateNumber", &fraKody);
  forms::Label& lblLanguageCode = Add<forms::Label>("lblLanguageCode", &fraKody);
  forms::ComboBox& cboxLanguageCode = Add<forms::ComboBox>("cboxLanguageCode", &fraKody);

  forms::Frame& fraTU = Add<forms::Frame>("fraTU");
  forms::Label& lblEANTU = Add<forms::Label>("lblEANTU", &fraTU);
  forms::TextBox& txtEANTU = Add<forms::TextBox>("txtEANTU", &fraTU);
  forms::Label& lblPackageTypeTU = Add<forms::Label>("lblPackageTypeTU", &fraTU);
  forms::ComboBox& cboxPackageTypeTU = Add<forms::ComboBox>("cboxPackageTypeTU", &fraTU);
  forms::Label& lblUnitPacksizeTU = Add<forms::Label>("lblUnitPacksizeTU", &fraTU);
  forms::TextBox& txtUnitPacksizeTU = Add<forms::TextBox>("txtUnitPacksizeTU", &fraTU);
  forms::Label& lblLengthTU = Add<forms::Label>("lblLengthTU", &fraTU);
  forms::TextBox& txtLengthTU = Add<forms::TextBox>("txtLengthTU", &fraTU);
  forms::Label& lblWeightTU = Add<forms::Label>("lblWeightTU", &fraTU);
  forms::TextBox& txtWeightTU = Add<forms::TextBox>("txtWeightTU", &fraTU);
  forms::Label& lblWidthTU = Add<forms::Label>("lblWidthTU", &fraTU);
  forms::TextBox& txtWidthTU = Add<forms::TextBox>("txtWidthTU", &fraTU);
  forms::Label& lblGrossWeightTU = Add<forms::Label>("lblGrossWeightTU", &fraTU);
  forms::TextBox& txtGrossWeightTU = Add<forms::TextBox>("txtGrossWeightTU", &fraTU);
  forms::Label& lblHeightTU = Add<forms::Label>("lblHeightTU", &fraTU);
  forms::TextBox& txtHeightTU = Add<forms::TextBox>("txtHeightTU", &fraTU);
  forms::Label& lblDrainedWeightTU = Add<forms::Label>("lblDrainedWeightTU", &fraTU);
  forms::TextBox& txtDrainedWeightTU = Add<forms::TextBox>("txtDrainedWeightTU", &fraTU);
  forms::Label& lblStackingFactorTU = Add<forms::Label>("lblStackingFactorTU", &fraTU);
  forms::TextBox& txtStackingFactorTU = Add<forms::TextBox>("txtStackingFactorTU", &fraTU);

  forms::Frame& fraDU = Add<forms::Frame>("fraDU");
  forms::Label& lblEANDU = Add<forms::Label>("lblEANDU", &fraDU);
  forms::TextBox& txtEANDU = Add<forms::TextBox>("txtEANDU", &fraDU);
  forms::Label& lblPackageTypeDU = Add<forms::Label>("lblPackageTypeDU", &fraDU);
  forms::ComboBox& cboxPackageTypeDU = Add<forms::ComboBox>("cboxPackageTypeDU", &fraDU);
  forms::Label& lblUnitPacksizeDU = Add<forms::Label>("lblUnitPacksizeDU", &fraDU);
  forms::TextBox& txtUnitPacksizeDU = Add<forms::TextBox>("txtUnitPacksizeDU", &fraDU);
  forms::Label& lblLengthDU = Add<forms::Label>("lblLengthDU", &fraDU);
  forms::TextBox& txtLengthDU = Add<forms::TextBox>("txtLengthDU", &fraDU);
  forms::Label& lblWeightDU = Add<forms::Label>("lblWeightDU", &fraDU);
  forms::TextBox& txtWeightDU = Add<forms::TextBox>("txtWeightDU", &fraDU);
  forms::Label& lblWidthDU = Add<forms::Label>("lblWidthDU", &fraDU);
  forms::TextBox& txtWidthDU = Add<forms::TextBox>("txtWidthDU", &fraDU);
  forms::Label& lblGrossWeightDU = Add<forms::Label>("lblGrossWeightDU", &fraDU);
  forms::TextBox& txtGrossWeightDU = Add<forms::TextBox>("txtGrossWeightDU", &fraDU);
  forms::Label& lblHeightDU = Add<forms::Label>("lblHeightDU", &fraDU);
  forms::TextBox& txtHeightDU = Add<forms::TextBox>("txtHeightDU", &fraDU);
  forms::Label& lblDrainedWeightDU = Add<forms::Label>("lblDrainedWeightDU", &fraDU);
  forms::TextBox& txtDrainedWeightDU = Add<forms::TextBox>("txtDrainedWeightDU", &fraDU);
  forms::Label& lblStackingFactorDU = Add<forms::Label>("lblStackingFactorDU", &fraDU);
  forms::TextBox& txtStackingFactorDU = Add<forms::TextBox>("txtStackingFactorDU", &fraDU);

  forms::Label& lblObowiazkowe = Add<forms::Label>("lblObowiazkowe");
  forms::Frame& fraZamiennik = Add<forms::Frame>("fraZamiennik");
  forms::CheckBox& cbxZamiennik = Add<forms::CheckBox>("cbxZamiennik", &fraZamiennik);
  forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1", &fraZamiennik);
  forms::Label& Label24 = Add<forms::Label>("Label24", &fraZamiennik);
  forms::TextBox& txtZamiennik = Add<forms::TextBox>("txtZamiennik", &fraZamiennik);
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

  // Never shown: fields the roads fill and read like the others.
  forms::Frame& fraUkryte = Add<forms::Frame>("fraUkryte");
  forms::Label& lblEANTUProd = Add<forms::Label>("lblEANTUProd", &fraUkryte);
  forms::TextBox& txtEANTUProd = Add<forms::TextBox>("txtEANTUProd", &fraUkryte);
  forms::Label& lblIloscWOpakowaniu = Add<forms::Label>("lblIloscWOpakowaniu", &fraUkryte);
  forms::TextBox& txtIloscWOpakowaniu = Add<forms::TextBox>("txtIloscWOpakowaniu", &fraUkryte);
  forms::Label& lblGrupaRabatowa = Add<forms::Label>("lblGrupaRabatowa", &fraUkryte);
  forms::TextBox& txtGrupaRabatowa = Add<forms::TextBox>("txtGrupaRabatowa", &fraUkryte);
  forms::Label& lblTypProduktu = Add<forms::Label>("lblTypProduktu", &fraUkryte);
  forms::ComboBox& cboxTypProduktu = Add<forms::ComboBox>("cboxTypProduktu", &fraUkryte);
  forms::Label& lblItemType = Add<forms::Label>("lblItemType", &fraUkryte);
  forms::ComboBox& cboxItemType = Add<forms::ComboBox>("cboxItemType", &fraUkryte);
  forms::Label& lblObjetosc = Add<forms::Label>("lblObjetosc", &fraUkryte);
  forms::TextBox& txtObjetosc = Add<forms::TextBox>("txtObjetosc", &fraUkryte);
  forms::Label& lblIloscNaPalecie = Add<forms::Label>("lblIloscNaPalecie", &fraUkryte);
  forms::TextBox& txtIloscNaPalecie = Add<forms::TextBox>("txtIloscNaPalecie", &fraUkryte);

  // Never shown: the VAT code follows the rate; the roads fill and read the others.
  forms::ComboBox& cboxKodVAT = Add<forms::ComboBox>("cboxKodVAT");
  forms::TextBox& txtNazwaProdRozszerzona = Add<forms::TextBox>("txtNazwaProdRozszerzona");
  forms::TextBox& txtOkresGwarancji = Add<forms::TextBox>("txtOkresGwarancji");
  forms::TextBox& txtIloscNaWarstwie = Add<forms::TextBox>("txtIloscNaWarstwie");
  forms::TextBox& txtKodStawkiCelnej = Add<forms::TextBox>("txtKodStawkiCelnej");

  // The ten fields of each unit group, in the order their check reads them.
  std::vector<forms::Widget*> TUFields();
  std::vector<forms::Widget*> DUFields();

 private:
  void Layout();
  void Connect();
  void Form_Load();
  void EnableTUFields(bool enabled);
  void EnableDUFields(bool enabled);
  void btnDodaj_Click();
  void btnZamknij_Click();
  // The message box of a failing rule, then the focus rule: the field takes the focus only when
  // it is enabled and shown.
  void Refuse(forms::Widget& field, const std::string& message);
  // A failing rule of an enabled field: its refusal, and true. A disabled field is never named.
  bool RefusedIf(bool failed, forms::Widget& field, const std::string& message);
  // One number field by its rule (NumberFieldFails): empty passes; no number is refused, and a
  // negative number too unless the field's quantity may fall below zero.
  bool CheckNumericField(forms::TextBox& field, const std::string& message,
                         Sign sign = Sign::kNotNegative,
                         Separators separators = Separators::kUsers);
  // The box of a number field, by the grid column it fills.
  forms::TextBox& NumberBox(int column);
  bool CheckUnitGroup(const std::vector<std::pair<forms::TextBox*, const char*>>& fields);

  LineDialogMembers& members_;
  const ProductLookup& lookup_;
  forms::LazyForm<DlgZamiennikProduktu> picker_;
  std::vector<std::string> rates_;            // the rate list's texts, normalised at load
  std::vector<lists::CodeEntry> rate_table_;  // views into rates_
  bool closed_by_frame_ = false;
  dialog::LineMode mode_ = dialog::LineMode::kAdd;
};

}  // namespace kvad::catalogue
