// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm and the partner from the local store, the cached dictionaries; on line also
// the partner, the product dictionary and the delivery locations from the portal and a waiting
// order; then the line check, the header and the line dialog's dictionary.

#include <exception>
#include <string>
#include <utility>

#include "framework/numbers/picker_dates.h"
#include "framework/portal/answers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/localizations.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/offline_folder.h"
#include "invoice/control/internal.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "invoice/dialogs/product_catalog.h"

namespace kvad::invoice {
namespace {

// The partner whose delivery locations are never loaded nor asked for.
constexpr char kPartnerWithoutLocations[] = "QOR";

// The product dictionary version noted when a file of it loads.
constexpr int kVersion0 = 0;
// LoadProductDictionary returns kVersion2 only when the V2R1 file loads; otherwise it returns
// kVersion0, and RefreshProductDictionary asks for the older layout only then.
constexpr int kVersion2 = 2;

// The party fields a partner file gives, read from wherever its info element stands.
void ReadInfo(const xml::Document& doc, Subject& party, bool with_iln) {
  // Only the user file is read with with_iln set, so Buyer's GLN is never overwritten here;
  // PartnerFile, ProductDictionaryFile and DeliveryLocationFile all build their names from it.
  if (with_iln) party.SetILN(portal::GetNodeCode(doc, "//info/iln", true));
  // Identifiers are read with GetNodeCode, and free text (name, street, city) with GetNodeValue.
  party.SetTaxID(portal::GetNodeCode(doc, "//info/nip", true));
  party.SetNameStr(portal::GetNodeValue(doc, "//info/name", true));
  party.SetStreetAndNumber(portal::GetNodeValue(doc, "//info/street-and-number", true));
  party.SetCityName(portal::GetNodeValue(doc, "//info/city-name", true));
  party.SetPostalCode(portal::GetNodeCode(doc, "//info/postal-code", true));
  party.SetCountry(portal::GetNodeCode(doc, "//info/country", true));
}

// A changed dictionary without the list the control reads is not kept; these say so.
constexpr char kProductsNotRenewed[] =
    "Справочник товаров не актуализирован: ответ портала не содержит справочника.";
constexpr char kLocationsNotRenewed[] =
    "Справочник локализации не актуализирован: ответ портала не содержит справочника.";

// The line dialog reads its products from the dictionary answer's product list.
bool HoldsProductDictionary(const xml::Document& answer) {
  // A document without a root fails before the catalog is parsed. RequestProductDictionary passes
  // this as the usable test, together with kProductsNotRenewed as the refused box.
  return answer.Root() && ReadProductCatalog(answer).has_value();
}

// Shared by LoadUserInfo, LoadPartnerInfo and RefreshPartnerInfo, which hand it to the shell
// loaders.
const shell::StartupTexts kStartupTexts{
    .no_user_file = "Отсутствует или некорректный XML формат файла пользователя.",
    .no_partner_file = "Отсутствует или некорректный XML формат файла о партнере.",
    .no_partner_answer = "Неправильный XML формат файла партнера."};

}  // namespace

std::string KVADFakturaRU::PartnerFile() const {
  // The three file names are keyed by the seller's and buyer's GLN, so they depend on LoadUserInfo
  // and LoadPartnerInfo having run first.
  return store::PartnerInfoFile(OffLineFolder, Seller.ILN(), Buyer.ILN());
}

std::string KVADFakturaRU::ProductDictionaryFile(std::string_view version) const {
  return store::DictionaryFile(OffLineFolder, Seller.ILN(), Buyer.ILN(),
                               portal::kTypeProductCatalog, version);
}

std::string KVADFakturaRU::DeliveryLocationFile() const {
  // Delivery locations are always stored under the party-information type at version V0R0, apart
  // from the product catalog's versions.
  return store::DictionaryFile(OffLineFolder, Seller.ILN(), Buyer.ILN(),
                               portal::kTypePartyInformation, portal::kVersionV0R0);
}

void KVADFakturaRU::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    // Each early return skips the rest of start-up: without the off-line folder, the user file or
    // the partner file, no header is set and no line dialog dictionary is loaded.
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;
    // The version found locally is kept so that RefreshProductDictionary knows which layout is on
    // disk.
    const int version = LoadProductDictionary();
    if (PartnerName != kPartnerWithoutLocations) {
      LocalizationsLoaded = portal::LoadStoredDocument(LocalizationsDoc, DeliveryLocationFile());
    } else {
      // The flag is forced false here rather than left over from an earlier value.
      LocalizationsLoaded = false;
    }

    InvoiceSurface& s = surface_;
    s.txtDefNrDost.SetText("");
    s.txtDefDataDost.SetValue(numbers::PickerToday());
    s.txtDataZamow.SetValue(numbers::PickerToday());

    bool order_taken = false;
    std::string order_number;
    if (CanGoOnLine()) {
      // The addresses are stored before any request, because RefreshPartnerInfo,
      // RequestProductDictionary, RefreshDeliveryLocations and TakeWaitingDocument read them from
      // these members.
      const shell::PortalAddresses pages = TakePortalAddresses();
      DictionaryUrl = pages.dictionary;
      PartnersUrl = pages.partners;
      UploadUrl = pages.upload;
      OrderDataUrl = pages.order_data;

      // A failed partner refresh ends start-up here, so SetHeader and LoadLineDialogDictionary are
      // skipped as well.
      if (!RefreshPartnerInfo()) return;
      RefreshProductDictionary(version);
      if (PartnerName != kPartnerWithoutLocations) RefreshDeliveryLocations();
      order_taken = TakeWaitingDocument(order_number);
      CheckAndShadeLines();
    }

    // SetHeader and the dictionary load run both off line and on line; the order message waits
    // until both are done.
    SetHeader();
    LoadLineDialogDictionary();
    if (order_taken) {
      Message("Введены позиции заказа : " + order_number, forms::MsgIcon::kInformation);
    }
  });
}

bool KVADFakturaRU::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(kStartupTexts);
  // The flag is set before the early return, so a missing or malformed user file leaves it false.
  UserInfoLoaded = user.has_value();
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  // A loaded file that fails PartyInfo still makes the method return true, with Seller and
  // Consignor left unchanged.
  if (shell::PartyInfo(UserInfoDoc)) {
    ReadInfo(UserInfoDoc, Seller, true);
    // The goods leave from the user's own firm.
    Consignor.SetILN(Seller.ILN());
    // Every Seller field except TaxID is copied.
    Consignor.SetNameStr(Seller.NameStr());
    Consignor.SetStreetAndNumber(Seller.StreetAndNumber());
    Consignor.SetCityName(Seller.CityName());
    Consignor.SetPostalCode(Seller.PostalCode());
    Consignor.SetCountry(Seller.Country());
  }
  return true;
}

bool KVADFakturaRU::LoadPartnerInfo() {
  // The buyer's GLN stays the page's PartnerILN.
  return KeepPartnerFile(
      PartnerFile(), kStartupTexts, PartnerInfoDoc,
      [this](const xml::Document& doc) { ReadInfo(doc, Buyer, false); }, &PartnerInfoLoaded);
}

bool KVADFakturaRU::RefreshPartnerInfo() {
  // The same result sets the flag and decides whether UserControl_Show goes on.
  PartnerInfoLoaded =
      RefreshKeptPartnerFile(PartnersUrl, Buyer.ILN(), PartnerFile(), kStartupTexts, PartnerInfoDoc,
                             [this](const xml::Document& doc) { ReadInfo(doc, Buyer, false); });
  return PartnerInfoLoaded;
}

int KVADFakturaRU::LoadProductDictionary() {
  // The V2R1 file is tried first and V0R1 only when it is absent. kVersion0 is returned whether or
  // not that second load succeeds; ProductCatalogLoaded tells which.
  ProductCatalogLoaded =
      portal::LoadStoredDocument(ProductCatalogDoc, ProductDictionaryFile(portal::kVersionV2R1));
  if (ProductCatalogLoaded) return kVersion2;
  ProductCatalogLoaded =
      portal::LoadStoredDocument(ProductCatalogDoc, ProductDictionaryFile(portal::kVersionV0R1));
  return kVersion0;
}

bool KVADFakturaRU::RequestProductDictionary(const std::string& version,
                                             const std::string& direction,
                                             const std::string& date_from) {
  // The newer layout replaces the older one: only one dictionary file stays.
  const bool newer = version == portal::kVersionV2R1;
  // A true result only means the portal gave a usable status; the catalog changes only when a
  // dictionary comes back. DictionaryError is cleared on no status, set on an error and left alone
  // otherwise.
  shell::RefreshedDictionary refreshed = RefreshDictionaryFile(
      {.url = DictionaryUrl,
       .partner_iln = Buyer.ILN(),
       .type = std::string(portal::kTypeProductCatalog),
       .version = version,
       .direction = direction,
       .date_from = date_from,
       .file = ProductDictionaryFile(version),
       .older_file = newer ? ProductDictionaryFile(portal::kVersionV0R1) : "",
       .usable = [](const xml::Document& answer) { return HoldsProductDictionary(answer); },
       .refused_box = kProductsNotRenewed});
  switch (refreshed.verdict.outcome) {
    case portal::DictionaryOutcome::kNoStatus:
      DictionaryError.clear();
      return false;
    case portal::DictionaryOutcome::kError:
      DictionaryError = refreshed.verdict.description;
      return false;
    default:
      break;
  }
  // Without a dictionary in the result the loaded catalog stays as it was, yet the call still
  // counts as answered.
  if (refreshed.dictionary) {
    ProductCatalogDoc = std::move(*refreshed.dictionary);
    ProductCatalogLoaded = true;
    Message("Актуализирован справочник товаров.", forms::MsgIcon::kInformation);
  }
  return true;
}

void KVADFakturaRU::RefreshProductDictionary(int version) {
  // The saved answer tells the date to ask from, and, by which date it holds, the direction.
  const portal::DictionaryDate saved = portal::DateOfSavedDictionary(ProductCatalogDoc);
  const std::string v0(portal::kVersionV0R1);
  const std::string v2(portal::kVersionV2R1);
  const std::string in(portal::kDirectionIn);
  const std::string out(portal::kDirectionOut);
  // Example: a saved out-direction answer asks once for V2R1 out. A version 0 file with any other
  // direction asks V0R1 in, then V2R1 in if that fails, then V2R1 out if that fails too. A version
  // 2 file starts at V2R1 in.
  if (saved.direction == portal::kDirectionOut) {
    RequestProductDictionary(v2, out, saved.date_from);
    return;
  }
  // The older layout is asked for only while its file is the one kept.
  if (version == kVersion0 && RequestProductDictionary(v0, in, saved.date_from)) return;
  if (!RequestProductDictionary(v2, in, saved.date_from)) {
    RequestProductDictionary(v2, out, saved.date_from);
  }
}

void KVADFakturaRU::RefreshDeliveryLocations() {
  std::string date_from;
  // date_from stays empty when no stored document or receive date exists, and is then sent as it
  // is.
  if (xml::Node root = LocalizationsDoc.Root()) {
    if (xml::Node date = root.SelectSingleNode(portal::kReceiveDate)) date_from = date.Text();
  }
  // Unlike the product request, this one builds its request explicitly with DictionaryRequestB and
  // leaves the direction empty.
  shell::RefreshedDictionary refreshed = RefreshDictionaryFile(
      {.url = DictionaryUrl,
       .partner_iln = Buyer.ILN(),
       .type = std::string(portal::kTypePartyInformation),
       .version = std::string(portal::kVersionV0R0),
       .direction = "",
       .date_from = date_from,
       .request = portal::DictionaryRequestB(Buyer.ILN(), portal::kTypePartyInformation,
                                             portal::kVersionV0R0, date_from),
       .file = DeliveryLocationFile(),
       .usable = portal::CarriesLocalizations,
       .refused_box = kLocationsNotRenewed});
  const portal::DictionaryAnswer& verdict = refreshed.verdict;
  switch (verdict.outcome) {
    case portal::DictionaryOutcome::kNoStatus:
      Message("Неправильный XML формат справочника локализации", forms::MsgIcon::kExclamation);
      break;
    case portal::DictionaryOutcome::kChanged:
      // A changed answer that carries no dictionary leaves LocalizationsDoc untouched and shows no
      // message here.
      if (!refreshed.dictionary) break;
      LocalizationsDoc = std::move(*refreshed.dictionary);
      LocalizationsLoaded = true;
      Message("Актуализирован справочник локализации.", forms::MsgIcon::kInformation);
      break;
    case portal::DictionaryOutcome::kError:
      if (verdict.description == portal::kErrorDifferentPartner) {
        Message("Произошла ошибка при получении справочника локализации.",
                forms::MsgIcon::kExclamation);
      } else if (verdict.description == portal::kErrorPbListFailed ||
                 verdict.description == portal::kErrorMbListFailed) {
        Message("Нет определенного справочника локализации.", forms::MsgIcon::kInformation);
      } else {
        Message("Произошла ошибка при получении справочника локализации",
                forms::MsgIcon::kExclamation);
      }
      break;
    case portal::DictionaryOutcome::kUnchanged:
      break;
  }
}

bool KVADFakturaRU::TakeWaitingDocument(std::string& order_number) {
  shell::WaitingDocument waiting = PickUpWaitingDocument(OrderDataUrl);
  // Only a taken order returns true, so only then does UserControl_Show report it. An order
  // response is just announced, and order_number is left unset.
  if (waiting.order) {
    order_number =
        portal::GetNodeCode(*waiting.order, "/Document-Order/Order-Header/OrderNumber", false);
    Wczytaj_Zamowienie(*waiting.order);
    return true;
  }
  if (waiting.order_response) {
    const std::string number = portal::GetNodeCode(
        *waiting.order_response, "Document-OrderResponse/OrderResponse-Header/OrderResponseNumber",
        false);
    Message("Wczytano pozycje potwierdzenia zamуwienia : " + number, forms::MsgIcon::kInformation);
  }
  return false;
}

}  // namespace kvad::invoice
