// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm, the partner and the cached catalogue from the off-line folder; on line the
// partner and the catalogue refreshed from the portal; then a new header and the portal's copy
// of the catalogue as the starting catalogue.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/numbers/missing_value.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/answers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/offline_folder.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/control/internal.h"
#include "productcatalogue-ext/control/kvad_produkty.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"

namespace kvad::catalogue {
namespace {

constexpr char kNoPartnerFile[] = "Неправильный формат XМЛ файла о партнёре или его нет.";
const shell::StartupTexts kStartupTexts{
    .no_user_file = "Неправильный формат XМЛ файла о ползователе или его нет.",
    .no_partner_file = kNoPartnerFile,
    .no_partner_answer = kNoPartnerFile,
    .partner_not_stored = "Nie zapisano pliku partnera: ILN nie moze byc czescia nazwy pliku"};
constexpr char kSenderIln[] =
    "document-content/Document-ProductCatalogue/ProductCatalogue-Parties/Sender/ILN";
constexpr char kReceiverIln[] =
    "document-content/Document-ProductCatalogue/ProductCatalogue-Parties/Receiver/ILN";

// The partner's name from an info element (its GLN and account must be there too).
std::string PartnerNameOf(const xml::Node& info) {
  shell::RequiredInfoChild(info, "iln");
  std::string name = shell::RequiredInfoChild(info, "name");
  shell::RequiredInfoChild(info, "account");
  return name;
}

// The sender and the receiver of a catalogue change places; without both there is nothing to
// exchange.
void ExchangeParties(xml::Document& catalogue) {
  xml::Node root = catalogue.Root();
  xml::Node sender = root.SelectSingleNode(kSenderIln);
  xml::Node receiver = root.SelectSingleNode(kReceiverIln);
  if (!sender || !receiver) return;
  const std::string sender_iln = sender.Text();
  sender.SetText(receiver.Text());
  receiver.SetText(sender_iln);
}

}  // namespace

std::string KVADProdukty::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnILN, PartnerILN);
}

std::string KVADProdukty::DictionaryFile() const {
  return store::DictionaryFile(OffLineFolder, OwnILN, PartnerILN, portal::kTypeProductCatalog,
                               portal::kVersionV3R1);
}

void KVADProdukty::UserControl_Show() {
  // The start-up's own title has no blank after the colon.
  RunGuarded(
      "UserControl_Show",
      [&] {
        CatalogueSurface& s = surface_;
        s.txtPeriodStartTime.SetValue(std::nullopt);
        s.cboxCatalogueCurrency.Clear();
        s.cboxCatalogueCurrency.AddItem("RUB");
        s.cboxCatalogueCurrency.AddItem("USD");
        s.cboxLanguageCode.Clear();
        s.cboxLanguageCode.AddItem("RU");
        s.cboxLanguageCode.AddItem("EN");

        if (!ReadOffLineFolderOrDisable()) return;
        StartLogIfWanted();
        if (!LoadUserInfo()) return;
        Manufacturer = {OwnILN, OwnName};
        Payee = {OwnILN, OwnName};
        if (!LoadPartnerInfo()) return;
        DictionaryLoaded = portal::LoadStoredDocument(DictionaryDoc, DictionaryFile());

        if (CanGoOnLine()) {
          const shell::PortalAddresses pages = TakePortalAddresses();
          DictionaryUrl = pages.dictionary;
          PartnersUrl = pages.partners;
          UploadUrl = pages.upload;
          if (!RefreshPartnerInfo()) return;
          RefreshDictionary();
        }

        SetHeader();
        if (DictionaryLoaded) TakePortalCopy();
        PoprawGrdSuma();
      },
      "Ошибка в:");
}

bool KVADProdukty::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(kStartupTexts);
  UserInfoLoaded = user.has_value();
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  OwnILN.clear();
  if (xml::Node info = shell::PartyInfo(UserInfoDoc)) {
    shell::OwnParty own = shell::ReadOwnParty(info);
    OwnILN = std::move(own.iln);
    OwnName = std::move(own.name);
  }
  return true;
}

bool KVADProdukty::LoadPartnerInfo() {
  return KeepPartnerFile(
      PartnerFile(), kStartupTexts, PartnerInfoDoc,
      [this](const xml::Document& doc) { PartnerFirmName = PartnerNameOf(shell::PartyInfo(doc)); },
      &PartnerInfoLoaded);
}

bool KVADProdukty::RefreshPartnerInfo() {
  PartnerInfoLoaded = RefreshKeptPartnerFile(
      PartnersUrl, PartnerILN, PartnerFile(), kStartupTexts, PartnerInfoDoc,
      [this](const xml::Document& doc) { PartnerFirmName = PartnerNameOf(shell::PartyInfo(doc)); });
  return PartnerInfoLoaded;
}

void KVADProdukty::RefreshDictionary() {
  DictionaryChanged = false;
  const bool out = DirectorySource == portal::kDirectionOut;
  shell::DictionaryRefresh refresh{
      .url = DictionaryUrl,
      .partner_iln = PartnerILN,
      .type = std::string(portal::kTypeProductCatalog),
      .version = std::string(portal::kVersionV3R1),
      .direction = DirectorySource,
      .date_from = portal::DateForDirection(DictionaryDoc,
                                            out ? portal::kDirectionOut : portal::kDirectionIn),
      .file = DictionaryFile(),
      .not_stored = "Nie zapisano pliku slownika produktow: ILN nie moze byc czescia nazwy pliku",
      .usable = [this](const xml::Document& answer) { return CanStartFrom(answer); },
      .refused_box = "Словарь продуктов не актуализирован: ответ портала ошибочный.",
      .no_status_box = "Неправильный формат XМЛ словаря продуктов.",
      .error_box = "B системе KVAD нет словаря продуктов."};
  // A catalogue the partner sent is stored as the partner sees it.
  if (!out) refresh.before_keeping = ExchangeParties;
  shell::RefreshedDictionary refreshed = RefreshDictionaryFile(refresh);
  if (!refreshed.dictionary) return;
  DictionaryDoc = std::move(*refreshed.dictionary);
  DictionaryLoaded = true;
  DictionaryChanged = true;
}

bool KVADProdukty::CanStartFrom(const xml::Document& answer) {
  const std::optional<xml::Document> catalogue = CatalogueInAnswer(answer);
  if (!catalogue) return false;
  const std::string parties = kPartiesPath;
  const std::string seller = portal::GetNodeCode(*catalogue, parties + "Seller/ILN", false);
  const std::string buyer = portal::GetNodeCode(*catalogue, parties + "Buyer/ILN", false);
  if (numbers::MissingValue(seller) || numbers::MissingValue(buyer)) return false;
  // A copy naming other parties is the user's to take or leave when the reader asks at the
  // start; one naming the own firm and the partner the reader takes without a question.
  if (text::Trim(seller) != OwnILN || text::Trim(buyer) != PartnerILN) return true;
  return ReadCatalogue(*catalogue, true).has_value();
}

void KVADProdukty::TakePortalCopy() {
  xml::Node copy =
      DictionaryDoc.Root().SelectSingleNode("document-content/Document-ProductCatalogue");
  if (!copy) throw std::runtime_error("Object required: Document-ProductCatalogue");
  xml::Document catalogue;
  catalogue.LoadXml(copy.Xml());
  if (!Wczytaj_Katalog(catalogue, true)) return;

  CatalogueSurface& s = surface_;
  s.grdPozycje.SetRow(1);
  s.grdPozycje.SetCol(col::kEan);
  s.txtNrProd.SetText("");
  s.txtDataProd.SetValue(numbers::PickerToday());
  // The validity pickers show today and noon, unchecked.
  s.txtDataObowiazywaniaOd.SetValue(numbers::PickerToday());
  s.txtDataObowiazywaniaOd.SetValue(std::nullopt);
  s.txtPeriodStartTime.SetValue(forms::ParseDateTime("12:00"));
  s.txtPeriodStartTime.SetValue(std::nullopt);
  s.txtDataObowiazywaniaDo.SetValue(numbers::PickerToday());
  s.txtDataObowiazywaniaDo.SetValue(std::nullopt);
  CountCompleteLines();
  if (!IsOffLineMode() && DictionaryChanged) {
    Message("Каталог товаров сформирован на основе существующего.", forms::MsgIcon::kInformation);
  }
}

}  // namespace kvad::catalogue
