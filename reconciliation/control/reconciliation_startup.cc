// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm and the partner from the local store; on line also the partner from the
// portal and the statement waiting there, read into the form.

#include <optional>
#include <string>
#include <utility>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/russian_texts.h"
#include "framework/store/offline_folder.h"
#include "reconciliation/control/caocsu.h"

namespace kvad::reconciliation {

std::string CAOCSU::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnIln, PartnerILN);
}

void CAOCSU::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    surface_.btnPrzeslij.SetEnabled(true);
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;
    if (!CanGoOnLine()) return;

    const shell::PortalAddresses pages = TakePortalAddresses();
    OrderDataUrl = pages.order_data;
    UploadUrl = pages.upload;
    PartnersUrl = pages.partners;
    if (!RefreshPartnerInfo()) return;
    surface_.lbl_txtSellerILN.SetCaption(OwnName);
    surface_.lbl_txtBuyerILN.SetCaption(PartnerFullName);
    TakeWaitingStatement();
  });
}

bool CAOCSU::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(shell::kRussianStartupTexts);
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  const shell::OwnParty own = shell::NamedFirm(UserInfoDoc);
  OwnIln = own.iln;
  OwnName = own.name;
  return true;
}

bool CAOCSU::LoadPartnerInfo() {
  return KeepPartnerFile(
      PartnerFile(), shell::kRussianStartupTexts, PartnerInfoDoc,
      [this](const xml::Document& doc) { PartnerFullName = shell::NamedFirm(doc).name; });
}

bool CAOCSU::RefreshPartnerInfo() {
  return RefreshKeptPartnerFile(PartnersUrl, PartnerILN, PartnerFile(), shell::kRussianStartupTexts,
                                PartnerInfoDoc, [this](const xml::Document& doc) {
                                  PartnerFullName = portal::GetNodeValue(
                                      doc, std::string(portal::kPathPartnerInfo) + "/name", true);
                                });
}

void CAOCSU::TakeWaitingStatement() {
  std::optional<xml::Document> statement =
      PickUpWaitingDocument(OrderDataUrl, portal::CoacsuRequest(), portal::kPathWaitingCoacsu);
  if (statement) Wczytaj_COACSU(*statement, false);
}

}  // namespace kvad::reconciliation
