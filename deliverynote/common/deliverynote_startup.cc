// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm, the partner and the kept product dictionary from the local store; on line
// also the partner and the product dictionary from the portal and a waiting order taken in and
// checked; then the TORVANE partner's mode.

#include <optional>
#include <string>
#include <utility>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/answers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/offline_folder.h"

namespace kvad::deliverynote {
namespace {

const shell::StartupTexts kStartupTexts{
    .no_user_file = "Отсутствует или некорректный XML формат файла пользователя.",
    .no_partner_file = "Отсутствует или некорректный XML формат файла о партнере.",
    .no_partner_answer = "Неправильный XML формат файла партнера."};

constexpr char kOrderTaken[] = "Введены позиции заказа : ";

// The rates the VAT fill offers, after an empty first entry.
constexpr const char* kFillRates[] = {"18", "10", "0"};

// The catalogue a kept dictionary answer holds, as the line dialog reads it.
constexpr char kKeptCatalogue[] = "document-content/Document-ProductCatalogue";

bool HoldsCatalogue(const xml::Document& answer) {
  const xml::Node root = answer.Root();
  return root && root.SelectSingleNode(kKeptCatalogue);
}

}  // namespace

std::string KVADFakturaRU::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnILN, PartnerILN);
}

std::string KVADFakturaRU::ProductDictionaryFile(std::string_view version) const {
  return store::DictionaryFile(OffLineFolder, OwnILN, PartnerILN, portal::kTypeProductCatalog,
                               version);
}

void KVADFakturaRU::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    DeliveryNoteSurface& s = surface_;
    if (edition_.vat_fill) {
      s.comboStawkaVAT.Clear();
      s.comboStawkaVAT.AddItem("");
      for (const char* rate : kFillRates) {
        std::string value = rate;
        s.comboStawkaVAT.AddItem(numbers::NormalizeNumber(value, 2));
      }
      s.comboStawkaVAT.SetText("");
    }
    // Off line too, where no header reset runs.
    EnableAddCommand();
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;
    const bool older_in_use = LoadProductDictionary();
    // The order's prices keep their decimals only when the mode is set before the intake.
    ApplyTorvaneDecimals();

    if (CanGoOnLine()) {
      const std::string base = PortalBase();
      DictionaryUrl = portal::DictionaryAddress(base);
      PartnersUrl = portal::PartnersAddress(base);
      UploadUrl = portal::UploadAddress(base, PartnerURL);
      OrderDataUrl = portal::OrderDataAddress(base, PartnerURL);
      TakePageCookie();
      if (!RefreshPartnerInfo()) return;
      RefreshProductDictionary(older_in_use);
      // The order's lines are recalculated with the catalogue every later recalculation sees.
      LoadLineDialogDictionary();
      TakeWaitingDocument();
    }
    ApplyTorvaneMode();
    LoadLineDialogDictionary();
  });
}

bool KVADFakturaRU::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(kStartupTexts);
  if (!user) return false;
  OwnILN.clear();
  if (const xml::Node info = shell::PartyInfo(*user)) {
    OwnILN = portal::GetNodeCode(info, "iln", true);
    OwnNIP = portal::GetNodeCode(info, "nip", true);
  }
  return true;
}

bool KVADFakturaRU::LoadPartnerInfo() {
  shell::PartnerFile partner = LoadPartnerFile(PartnerFile(), kStartupTexts);
  if (partner.document) {
    PartnerNIP = portal::GetNodeCode(shell::PartyInfo(*partner.document), "nip", true);
  }
  return partner.go_on;
}

bool KVADFakturaRU::RefreshPartnerInfo() {
  return RefreshPartnerFile(PartnersUrl, PartnerILN, PartnerFile(), kStartupTexts,
                            [this](const xml::Document& answer) {
                              PartnerNIP =
                                  portal::GetNodeCode(shell::PartyInfo(answer), "nip", true);
                            })
      .has_value();
}

bool KVADFakturaRU::LoadProductDictionary() {
  // The file this control keeps comes first. The older file is used only while it holds a
  // product catalogue: in a folder the invoice shares, that name is the invoice's own cache of
  // another layout.
  xml_prod_loaded =
      portal::LoadStoredDocument(ProductCatalogDoc, ProductDictionaryFile(portal::kVersionV3R1));
  if (xml_prod_loaded) return false;
  xml::Document older;
  if (portal::LoadStoredDocument(older, ProductDictionaryFile(portal::kVersionV2R1)) &&
      HoldsCatalogue(older)) {
    ProductCatalogDoc = std::move(older);
    xml_prod_loaded = true;
    return true;
  }
  return false;
}

bool KVADFakturaRU::RequestProductDictionary(std::string_view direction,
                                             const std::string& date_from) {
  shell::RefreshedDictionary refreshed =
      RefreshDictionaryFile({.url = DictionaryUrl,
                             .partner_iln = PartnerILN,
                             .type = std::string(portal::kTypeProductCatalog),
                             .version = std::string(portal::kVersionV3R1),
                             .direction = std::string(direction),
                             .date_from = date_from,
                             .file = ProductDictionaryFile(portal::kVersionV3R1)});
  switch (refreshed.verdict.outcome) {
    case portal::DictionaryOutcome::kNoStatus:
    case portal::DictionaryOutcome::kError:
      return false;
    case portal::DictionaryOutcome::kUnchanged:
      return true;
    case portal::DictionaryOutcome::kChanged:
      break;
  }
  ProductCatalogDoc = std::move(*refreshed.dictionary);
  xml_prod_loaded = true;
  Message("Актуализирован справочник товаров.", forms::MsgIcon::kInformation);
  return true;
}

void KVADFakturaRU::RefreshProductDictionary(bool older_in_use) {
  // The kept answer tells the date to ask from, and, by which date it holds, the direction.
  const portal::DictionaryDate saved = portal::DateOfSavedDictionary(ProductCatalogDoc);
  if (saved.direction != portal::kDirectionOut) {
    // While the control's own file is in use (or none is), a refused request is asked once more.
    if (!older_in_use && RequestProductDictionary(portal::kDirectionIn, saved.date_from)) return;
    if (RequestProductDictionary(portal::kDirectionIn, saved.date_from)) return;
  }
  RequestProductDictionary(portal::kDirectionOut, saved.date_from);
}

void KVADFakturaRU::TakeWaitingDocument() {
  if (edition_.header_before_pickup) SetHeader();
  dialog_members_.OrderFlag = false;
  shell::WaitingDocument waiting = PickUpWaitingDocument(OrderDataUrl);
  if (!edition_.header_before_pickup) SetHeader();
  if (!waiting.order && !waiting.order_response) return;
  if (waiting.order) {
    const std::string number =
        portal::GetNodeCode(*waiting.order, "/Document-Order/Order-Header/OrderNumber", false);
    // An intake that ended in its error box announces nothing.
    if (Wczytaj_Zamowienie(*waiting.order, false)) {
      Message(kOrderTaken + number, forms::MsgIcon::kInformation);
    }
  }
  btnPrzelicz_Click();
  dialog_members_.OrderFlag = true;
  CheckAndShadeLines();
}

void KVADFakturaRU::ApplyTorvaneDecimals() {
  if (!IsTorvane()) return;
  AmountDecimals = 5;
  PriceDecimals = 5;
}

void KVADFakturaRU::ApplyTorvaneMode() {
  if (!IsTorvane()) return;
  Log().WriteLogLine("TORVANE z _Show", debuglog::kLevelTrace);
  surface_.grdStawki.SetColWidth(3, 3100);
  surface_.grdSuma.SetColWidth(4, 4100);
  surface_.lblDeliveryDate.SetVisible(true);
  surface_.txtDeliveryDate.SetVisible(true);
  // Off line too, where no header reset ran.
  EnableOrderDate();
  // The TORVANE partner types the EAN of a line itself.
  LineDialog().txtEANProd.SetLocked(false);
}

void KVADFakturaRU::LoadLineDialogDictionary() {
  if (dialog_members_.dic_sorted) return;
  dialog_members_.dic_sorted = true;
  LineDialog().SortAndLoadDictionaries();
}

}  // namespace kvad::deliverynote
