// The start-up road, run when the control is first shown: the translated texts and the grid
// titles, the off-line folder and the log, the user's own firm and the partner, the cached
// catalogue dictionary; on line the partner and the dictionary refreshed from the portal; then
// the header of a new catalogue and the cached catalogue as the one the user starts from.

#include <optional>
#include <string>
#include <utility>

#include "framework/portal/answers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/offline_folder.h"
#include "platform/files/files.h"
#include "productcatalogue-ext/common/catalogue_document.h"
#include "productcatalogue/control/kvad_produkty.h"
#include "productcatalogue/control/products_layout.h"

namespace kvad::products {
namespace {

constexpr char kCatalogueInAnswer[] = "document-content/Document-ProductCatalogue";
constexpr char kBuyerIln[] = "ProductCatalogue-Parties/Buyer/ILN";
constexpr char kSellerIln[] = "ProductCatalogue-Parties/Seller/ILN";

// The partner's own copy of a renewed dictionary names the parties the other way round: they
// change places. One without a catalogue or without both parties is left as it came: the
// control cannot start from it, so it is refused as such and the kept copy stays.
void TurnRenewedCatalogue(xml::Document& answer, bool exchange_parties) {
  if (!exchange_parties || !answer.Root()) return;
  const xml::Node catalogue = answer.Root().SelectSingleNode(kCatalogueInAnswer);
  if (!catalogue) return;
  xml::Node buyer = catalogue.SelectSingleNode(kBuyerIln);
  xml::Node seller = catalogue.SelectSingleNode(kSellerIln);
  if (!buyer || !seller) return;
  const std::string buyer_iln = buyer.Text();
  buyer.SetText(seller.Text());
  seller.SetText(buyer_iln);
}

// Said when the kept catalogue is none the control can start from (another control keeps its
// copy under the same name) and nothing replaced it; the texts of the translation are empty off
// line, so this one is the control's own.
constexpr char kKeptCatalogueUnusable[] =
    "Сохранённый каталог продуктов нельзя использовать: он неправилен, либо не является "
    "каталогом пользователя.";

// What a refresh of the dictionary tells of an answer without a status where the translation
// has no text, in the words of the extended catalogue; the key's own words are for a changed
// answer the control cannot use.
constexpr char kDictionaryNoStatus[] = "Неправильный формат XML словаря продуктов.";

}  // namespace

void KVADProdukty::Show() {
  if (halted_ || !FirstShow()) return;
  UserControl_Show();
}

std::string KVADProdukty::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnILN, PartnerILN);
}

std::string KVADProdukty::DictionaryFile() const {
  return store::DictionaryFile(OffLineFolder, OwnILN, PartnerILN, portal::kTypeProductCatalog,
                               portal::kVersionV3R1);
}

shell::StartupTexts KVADProdukty::StartupTexts() {
  return {.no_user_file = Translate("MsgBox15"),
          .no_partner_file = Translate("MsgBox14"),
          .no_partner_answer = Translate("MsgBox16")};
}

void KVADProdukty::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    // Texts first: every later caption and message is translated. The translation request
    // needs no cookie and runs before the log opens.
    if (!IsOffLineMode()) {
      LoadTranslations();
      SetDateFieldCharset();
    }
    SetControlsText();
    TranslateEditor();
    UstawNaglowki();

    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;
    DictionaryLoaded = portal::LoadStoredDocument(DictionaryDoc, DictionaryFile());
    DictionaryChanged = false;
    // A kept copy the control cannot read or start from counts as none: on line the whole
    // catalogue is asked for (no date), and a start without any says so. The file stays.
    const bool kept_unusable =
        DictionaryLoaded ? !CanStartFrom(DictionaryDoc) : files::Exists(DictionaryFile());
    if (kept_unusable) DictionaryLoaded = false;

    if (CanGoOnLine()) {
      const shell::PortalAddresses pages = TakePortalAddresses();
      DictionaryUrl = pages.dictionary;
      PartnersUrl = pages.partners;
      UploadUrl = pages.upload;
      if (!RefreshPartnerInfo()) return;
      // A renewed dictionary the control cannot use is boxed; the road goes on with the kept one.
      RunGuarded("UserControl_Show", [&] { RefreshDictionary(); });
    }

    SetHeader();
    if (DictionaryLoaded) {
      TakeStartingCatalogue();
    } else if (kept_unusable) {
      Message(kKeptCatalogueUnusable, forms::MsgIcon::kExclamation);
    }
  });
}

bool KVADProdukty::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(StartupTexts());
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  OwnILN.clear();
  if (xml::Node info = shell::PartyInfo(UserInfoDoc)) {
    OwnILN = shell::RequiredInfoChild(info, "iln");
  }
  return true;
}

bool KVADProdukty::LoadPartnerInfo() {
  return KeepPartnerFile(PartnerFile(), StartupTexts(), PartnerInfoDoc,
                         [](const xml::Document&) {});
}

bool KVADProdukty::RefreshPartnerInfo() {
  // The control takes nothing of the partner's record but its presence.
  return RefreshKeptPartnerFile(PartnersUrl, PartnerILN, PartnerFile(), StartupTexts(),
                                PartnerInfoDoc, [](const xml::Document&) {});
}

void KVADProdukty::RefreshDictionary() {
  const bool out = DirectorySource == portal::kDirectionOut;
  shell::DictionaryRefresh refresh{
      .url = DictionaryUrl,
      .partner_iln = PartnerILN,
      .type = std::string(portal::kTypeProductCatalog),
      .version = std::string(portal::kVersionV3R1),
      .direction = DirectorySource,
      .date_from = DictionaryLoaded
                       ? portal::DateForDirection(
                             DictionaryDoc, out ? portal::kDirectionOut : portal::kDirectionIn)
                       : "",
      .file = DictionaryFile(),
      .before_keeping = [out](xml::Document& answer) { TurnRenewedCatalogue(answer, !out); },
      .usable = [this](const xml::Document& answer) { return CanStartFrom(answer); },
      .refused_box = Translate("MsgBox18"),
      .no_status_box = translations_.TextOr("MsgBox18", kDictionaryNoStatus),
      .error_box = Translate("MsgBox17")};
  shell::RefreshedDictionary refreshed = RefreshDictionaryFile(refresh);
  if (!refreshed.dictionary) return;
  DictionaryDoc = std::move(*refreshed.dictionary);
  DictionaryLoaded = true;
  DictionaryChanged = true;
}

bool KVADProdukty::CanStartFrom(const xml::Document& answer) {
  const std::optional<xml::Document> catalogue = catalogue::CatalogueInAnswer(answer);
  return catalogue && IsOwnCatalogue(*catalogue) && ReadCatalogue(*catalogue).has_value();
}

void KVADProdukty::TakeStartingCatalogue() {
  const xml::Node copy =
      portal::RequiredNode(DictionaryDoc.Root(), kCatalogueInAnswer, portal::kNoObject);
  xml::Document catalogue;
  catalogue.LoadXml(copy.Xml());
  if (!Wczytaj_Katalog(catalogue)) return;
  surface_.grdPozycje.SetRow(1);
  surface_.grdPozycje.SetCol(kColEan);
  CountCompleteLines();
  if (DictionaryChanged && !IsOffLineMode()) {
    Message(Translate("MsgBox19"), forms::MsgIcon::kInformation);
  }
}

}  // namespace kvad::products
