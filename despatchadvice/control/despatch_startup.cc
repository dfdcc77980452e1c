// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm and the partner from the local store; on line also the partner, the product
// catalogue and the delivery locations from the portal (the last two kept in memory only) and a
// waiting order taken in, its incomplete lines shaded; then the header and the totals.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "despatchadvice/common/line_values.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/answers.h"
#include "framework/portal/localizations.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/russian_texts.h"
#include "framework/store/offline_folder.h"
#include "invoice/common/code_tables.h"

namespace kvad::despatch {
namespace {

constexpr const char* kVatRates[] = {"", "0", "10", "18"};

// The answer's own catalogue element made the root of the answer's document in place of the
// answer's root: the catalogue as parsed, without serialising it and parsing the text again.
xml::Document CatalogueOf(xml::Document answer, xml::Node catalogue) {
  xml::Node top = answer.DocumentNode();
  top.RemoveChild(answer.Root());
  top.AppendChild(catalogue);
  return answer;
}

}  // namespace

std::string AwizoWysylki::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnILN, PartnerILN);
}

void AwizoWysylki::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    DespatchSurface& s = surface_;
    SendConfirmed = false;
    // The VAT-rate row is not used by this edition.
    for (forms::Widget* widget : std::initializer_list<forms::Widget*>{
             &s.lblStawkaVAT, &s.comboStawkaVAT, &s.btnUzupelnij, &s.btnNadpisz}) {
      widget->SetVisible(false);
    }
    LastPackageId = 1;
    s.txtDespatchAdviceTime.SetValue(std::nullopt);
    s.txtEstimatedDeliveryTime.SetValue(std::nullopt);
    s.dpDataZam.SetValue(numbers::PickerToday());
    s.dpDataZam.SetValue(std::nullopt);
    s.lblNiepelnaWagaKom.SetCaption("");
    s.comboStawkaVAT.Clear();
    for (const char* rate : kVatRates) s.comboStawkaVAT.AddItem(rate);
    lists::FillCombo(s.comboCountry, invoice::CountryShortList());

    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;

    if (CanGoOnLine()) {
      const shell::PortalAddresses pages = TakePortalAddresses();
      PartnersUrl = pages.partners;
      UploadUrl = pages.upload;
      OrderDataUrl = pages.order_data;
      if (!RefreshPartnerInfo()) return;
      LoadCatalogue(pages.base);
      LoadLocations(pages.base);
      TakeWaitingOrder();
    }
    SetHeader();
    PoprawGrdSuma();
  });
}

bool AwizoWysylki::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(shell::kRussianStartupTexts);
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  const shell::OwnParty own = shell::NamedFirm(UserInfoDoc);
  OwnILN = own.iln;
  OwnName = own.name;
  return true;
}

bool AwizoWysylki::LoadPartnerInfo() {
  return KeepPartnerFile(
      PartnerFile(), shell::kRussianStartupTexts, PartnerInfoDoc,
      [this](const xml::Document& doc) { PartnerFirmName = shell::NamedFirm(doc).name; });
}

bool AwizoWysylki::RefreshPartnerInfo() {
  if (!RefreshKeptPartnerFile(
          PartnersUrl, PartnerILN, PartnerFile(), shell::kRussianStartupTexts, PartnerInfoDoc,
          [this](const xml::Document& doc) { PartnerFirmName = shell::NamedFirm(doc).name; })) {
    return false;
  }
  DespatchSurface& s = surface_;
  s.lblILNKupWart.SetCaption(PartnerILN);
  s.lblNameKupWart.SetCaption(PartnerFirmName);
  s.lblILNSprzedWart.SetCaption(OwnILN);
  s.lblNameSprzedWart.SetCaption(OwnName);
  return true;
}

void AwizoWysylki::LoadCatalogue(const std::string& base) {
  xml::Document answer = SendXMLDOMRequest(
      portal::GetDocumentAddress(base),
      portal::DocumentRequestByDirection(PartnerILN, portal::kTypeProductCatalog,
                                         portal::kVersionV3R1, portal::kDirectionOut));
  if (!answer.SelectSingleNode(portal::kPathDocumentStatus)) return;
  if (portal::GetNodeCode(answer, portal::kPathDocumentStatus, true) != portal::kStatusChanged) {
    return;
  }
  const xml::Node catalogue = portal::RequiredNode(
      answer.DocumentNode(), portal::kPathDocumentProductCatalogue, portal::kNoObject);
  CatalogueDoc = CatalogueOf(std::move(answer), catalogue);
  CatalogueLoaded = true;
  catalogue_lists_.reset();  // sorted from the catalogue held before
  // The line dialog reads and sorts the catalogue now, within the start-up, so that it opens at
  // once when the user first asks for it; a dialog loaded before offers the catalogue from now on.
  const bool loaded_before = line_dialog_.IsLoaded();
  DlgDodaj& dialog = LineDialog();  // a first load reads the catalogue held now
  if (loaded_before) dialog.LoadDictionary();
}

void AwizoWysylki::LoadLocations(const std::string& base) {
  xml_loc_loaded = false;
  xml::Document answer =
      SendXMLDOMRequest(portal::DictionaryAddress(base),
                        portal::DictionaryRequestB(PartnerILN, portal::kTypePartyInformation,
                                                   portal::kVersionV0R0, ""));
  if (portal::GetNodeCode(answer, portal::kPathDictionaryStatus, true) != portal::kStatusChanged) {
    return;
  }
  xml_loc_loaded = LocationsDoc.LoadXml(answer.Xml());
}

void AwizoWysylki::TakeWaitingOrder() {
  shell::WaitingDocument waiting = PickUpWaitingDocument(OrderDataUrl);
  if (!waiting.order) return;
  Wczytaj_Zamowienie(*waiting.order);
  shell::BusyScope busy(surface_, Page());
  ShadeIncompleteLines();
}

void AwizoWysylki::ShadeIncompleteLines() {
  forms::Grid& lines = surface_.grdPozycje;
  FindTotalsPastReach();
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &lines](int r) {
    const std::string field = IncompleteLineField(r);
    if (field.empty()) return true;
    grid::ShadeRow(lines, r, kFirstShadedCol, kLastShadedCol, kIncompleteLine);
    Log().WriteLogLine("Pozycja nr " + std::to_string(r) + ": Niepoprawne pole " + field,
                       debuglog::kLevelTrace);
    return false;
  });
  lines.SetRow(1);
  lines.SetCol(kColEan);
}

void AwizoWysylki::CompleteFromLocalizationCatalog(const std::string& iln) {
  DespatchSurface& s = surface_;
  if (!xml_loc_loaded) {
    s.lblNazwaMiejscaDostawy.SetCaption("");
    return;
  }
  Log().WriteLogLine("CompleteFromLocalizationCatalog start przetwarzania slownika lokalizacji",
                     debuglog::kLevelTrace);
  std::string number;
  std::string address;
  // Found by the GLN's value, as the portal's catalogue has always been searched.
  const std::optional<double> wanted = MatchKey(iln);
  if (wanted) {
    std::optional<std::vector<portal::Localization>> locations;
    try {
      locations = portal::ReadLocalizations(LocationsDoc, "");
    } catch (const std::runtime_error&) {
      // A catalogue without its list holds no location.
    }
    if (locations) {
      for (const portal::Localization& location : *locations) {
        if (MatchKey(location.iln) == wanted) {
          number = location.number;
          address = location.address;
          break;
        }
      }
    }
  }
  s.lblNazwaMiejscaDostawy.SetCaption(number);
  s.lblAdresMiejscaDostawy.SetCaption(address);
  Log().WriteLogLine("CompleteFromLocalizationCatalog przetworzono slownik lokalizacji",
                     debuglog::kLevelTrace);
}

}  // namespace kvad::despatch
