// The order control's start-up road: texts, off-line folder and log, the own firm and the
// partner from the portal, the two partner dictionaries and their refresh, the new order.

#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/portal/answers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/localizations.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/dictionary_refresh.h"
#include "framework/shell/host_page.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/offline_folder.h"
#include "order/common/product_catalogue.h"
#include "order/control/kvad_zamowienie_v.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

constexpr char kCatalogueSeller[] =
    "/dictionary-response/document-content/Document-ProductCatalogue/ProductCatalogue-Parties/"
    "Seller/ILN";

}  // namespace

void KVADZamowienieV::Show() {
  if (!FirstShow()) return;
  RunGuarded(" UserControl_Show", [&] {
    if (IsOffLineMode()) {
      Message("Online required", forms::MsgIcon::kCritical);
      Disable();
      return;
    }
    // Texts first, so that every later message is in the user's language.
    LoadTranslations();
    TranslateEditors();
    ApplyLanguageCharset();
    SetControlsText();
    LayoutButtons();
    UstawNaglowki();

    if (store::PrepareOffLineFolder(OffLineFolder) == store::PrepareResult::kNoSystemFolder ||
        OffLineFolder.empty()) {
      OffLineFolder.clear();
      MessageKey("MsgBox14", forms::MsgIcon::kCritical);
      Disable();
      return;
    }
    StartLogIfWanted();

    const std::string base = PortalBase();
    PartnersUrl = portal::PartnersAddress(base);
    TakePageCookie();
    if (!ReadOwnFirm()) {
      MessageKey("MsgBox20", forms::MsgIcon::kCritical);
      Disable();
      return;
    }
    if (!ReadPartner()) {
      MessageKey("MsgBox19", forms::MsgIcon::kCritical);
      Disable();
      return;
    }

    // A cache is read only when the portal has nothing newer: reading a catalogue that a
    // changed answer then replaces would cost a second parse and a second tree at its peak.
    // The refresh asks without the cache's date, so it does not need the cache read first.
    bool products_changed = false;
    bool locations_changed = false;
    if (shell::IsHostPageReachable(Page())) {
      DictionaryUrl = portal::DictionaryAddress(base);
      UploadUrl = portal::UploadAddress(base, PartnerURL);
      TakePageCookie();
      products_changed = RefreshDictionary(ProductDictionary());
      locations_changed = RefreshDictionary(LocationDictionary());
    }
    if (!products_changed) LoadDictionaryCache(ProductDictionary());
    if (!locations_changed) LoadDictionaryCache(LocationDictionary());

    SetHeader();
    LineDialog().LoadProducts(ProductCatalogDoc, ProductCatalogLoaded);
    LocationDialog().LoadLoc(LocalizationsDoc, LocalizationsLoaded);
  });
}

bool KVADZamowienieV::ReadOwnFirm() {
  const xml::Document answer = SendXMLDOMRequest(PartnersUrl, portal::OwnPartnersRequest());
  xml::Node info_name = answer.SelectSingleNode(portal::kPathPartnerInfoName);
  if (!info_name || portal::CodeText(info_name.Text()) != portal::kInfoName) return false;
  OwnILN.clear();
  if (xml::Node info = answer.Root().SelectSingleNode("partner-info/info")) {
    shell::OwnParty own = shell::ReadOwnParty(info);
    OwnILN = std::move(own.iln);
    OwnName = std::move(own.name);
  }
  return true;
}

bool KVADZamowienieV::ReadPartner() {
  const xml::Document answer = SendXMLDOMRequest(PartnersUrl, portal::PartnersRequest(PartnerILN));
  xml::Node info = answer.SelectSingleNode(portal::kPathPartnerInfo);
  if (!info) return false;
  // The portal's word on the partner is checked whole, though the order needs only its ILN,
  // which the page gives.
  shell::RequiredInfoChild(info, "nip");
  shell::RequiredInfoChild(info, "name");
  shell::RequiredInfoChild(info, "account");
  return true;
}

KVADZamowienieV::Dictionary KVADZamowienieV::ProductDictionary() {
  return {portal::kTypeProductCatalog,
          portal::kVersionV3R1,
          /*direction_first=*/false,
          "MsgBox18",
          ProductCatalogDoc,
          ProductCatalogLoaded,
          [this](const xml::Document& answer) { return IsSuppliersCatalogue(answer); }};
}

KVADZamowienieV::Dictionary KVADZamowienieV::LocationDictionary() {
  return {
      portal::kTypePartyInformation, portal::kVersionV0R0,
      /*direction_first=*/true,      "MsgBox25",           LocalizationsDoc, LocalizationsLoaded,
      portal::CarriesLocalizations};
}

bool KVADZamowienieV::IsSuppliersCatalogue(const xml::Document& answer) const {
  if (!ReadProductCatalogue(answer)) return false;
  // The user's own catalogue for this partner is kept under the same name by the product
  // catalogue control: its products are not the ones this user buys.
  const std::string seller = portal::GetNodeCode(answer, kCatalogueSeller, true);
  return OwnILN.empty() || seller != OwnILN;
}

std::string KVADZamowienieV::CacheFile(const Dictionary& dictionary) const {
  return store::DictionaryFile(OffLineFolder, OwnILN, PartnerILN, dictionary.type,
                               dictionary.version);
}

void KVADZamowienieV::LoadDictionaryCache(const Dictionary& dictionary) {
  const std::string path = CacheFile(dictionary);
  dictionary.loaded = !path.empty() && portal::LoadStoredDocument(dictionary.doc, path);
  // A kept copy the control cannot start from counts as none, and the user hears of it.
  if (dictionary.loaded && !dictionary.usable(dictionary.doc)) {
    dictionary.loaded = false;
    MessageKey(dictionary.no_status_key, forms::MsgIcon::kExclamation);
  }
}

bool KVADZamowienieV::RefreshDictionary(const Dictionary& dictionary) {
  const std::string bare =
      portal::DictionaryRequestC(PartnerILN, dictionary.type, dictionary.version);
  const std::string outward =
      portal::DictionaryRequestD(PartnerILN, dictionary.type, dictionary.version);
  shell::DictionaryRefresh refresh{.url = DictionaryUrl,
                                   .partner_iln = PartnerILN,
                                   .type = std::string(dictionary.type),
                                   .version = std::string(dictionary.version),
                                   .direction = "",
                                   .date_from = "",
                                   .request = dictionary.direction_first ? outward : bare,
                                   .file = CacheFile(dictionary),
                                   .usable = dictionary.usable,
                                   .refused_box = Translate(dictionary.no_status_key)};
  shell::RefreshedDictionary refreshed = RefreshDictionaryFile(refresh);
  if (refreshed.verdict.outcome == portal::DictionaryOutcome::kNoStatus ||
      refreshed.verdict.outcome == portal::DictionaryOutcome::kError) {
    refresh.request = dictionary.direction_first ? bare : outward;
    refreshed = RefreshDictionaryFile(refresh);
  }
  if (refreshed.verdict.outcome == portal::DictionaryOutcome::kNoStatus) {
    MessageKey(dictionary.no_status_key, forms::MsgIcon::kExclamation);
  }
  if (!refreshed.dictionary) return false;
  // The answer, parsed once, is the dictionary: serialising it and parsing it again would give
  // the same tree at twice the cost.
  dictionary.doc = std::move(*refreshed.dictionary);
  dictionary.loaded = true;
  return true;
}

}  // namespace kvad::order
