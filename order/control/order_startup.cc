// The order control's start-up road: texts, off-line folder and log, the own firm and the
// partner from the portal, the two partner dictionaries and their refresh, the new order.

#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/portal/answers.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/host_page.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/offline_folder.h"
#include "order/control/kvad_zamowienie_v.h"

namespace kvad::order {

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
  if (!info_name || info_name.Text() != portal::kInfoName) return false;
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
  return {portal::kTypeProductCatalog, portal::kVersionV3R1, /*direction_first=*/false, "MsgBox18",
          ProductCatalogDoc,           ProductCatalogLoaded};
}

KVADZamowienieV::Dictionary KVADZamowienieV::LocationDictionary() {
  return {
      portal::kTypePartyInformation, portal::kVersionV0R0,
      /*direction_first=*/true,      "MsgBox25",           LocalizationsDoc, LocalizationsLoaded};
}

std::string KVADZamowienieV::CacheFile(const Dictionary& dictionary) const {
  return store::DictionaryFile(OffLineFolder, OwnILN, PartnerILN, dictionary.type,
                               dictionary.version);
}

void KVADZamowienieV::LoadDictionaryCache(const Dictionary& dictionary) {
  const std::string path = CacheFile(dictionary);
  dictionary.loaded = !path.empty() && dictionary.doc.Load(path);
}

bool KVADZamowienieV::RefreshDictionary(const Dictionary& dictionary) {
  const std::string bare =
      portal::DictionaryRequestC(PartnerILN, dictionary.type, dictionary.version);
  const std::string outward =
      portal::DictionaryRequestD(PartnerILN, dictionary.type, dictionary.version);
  xml::Document answer =
      SendXMLDOMRequest(DictionaryUrl, dictionary.direction_first ? outward : bare);
  portal::DictionaryAnswer verdict = portal::ReadDictionaryAnswer(answer);
  if (verdict.outcome == portal::DictionaryOutcome::kNoStatus ||
      verdict.outcome == portal::DictionaryOutcome::kError) {
    answer = SendXMLDOMRequest(DictionaryUrl, dictionary.direction_first ? bare : outward);
    verdict = portal::ReadDictionaryAnswer(answer);
  }
  switch (verdict.outcome) {
    case portal::DictionaryOutcome::kNoStatus:
      MessageKey(dictionary.no_status_key, forms::MsgIcon::kExclamation);
      break;
    case portal::DictionaryOutcome::kChanged: {
      // The cache is replaced whole or not at all, so the next start finds a readable copy.
      const std::string path = CacheFile(dictionary);
      if (!path.empty()) answer.Save(path);
      // The answer, parsed once, is the dictionary: serialising it and parsing it again would
      // give the same tree at twice the cost.
      dictionary.doc = std::move(answer);
      dictionary.loaded = true;
      return true;
    }
    case portal::DictionaryOutcome::kError:
    case portal::DictionaryOutcome::kUnchanged:
      break;
  }
  return false;
}

}  // namespace kvad::order
