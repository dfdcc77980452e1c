// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm and the partner from the off-line folder, on line the partner refreshed from
// the portal; then the edition's header and what follows it.

#include <optional>
#include <string>
#include <utility>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/offline_folder.h"
#include "loadreport/common/report_control.h"

namespace kvad::loadreport {
namespace {

const shell::StartupTexts kStartupTexts{
    .no_user_file = "Отсутствует или некорректный XML формат файла пользователя.",
    .no_partner_file = "Отсутствует или некорректный XML формат файла о партнере.",
    .no_partner_answer = "Неправильный XML формат файла партнера."};

// A firm's info element must name its GLN, tax number, name and account.
std::string CheckedIln(const xml::Node& info) { return shell::ReadOwnParty(info).iln; }

}  // namespace

std::string ReportControl::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnILN, PartnerILN);
}

void ReportControl::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;
    if (CanGoOnLine()) {
      const std::string base = PortalBase();
      PartnersUrl = portal::PartnersAddress(base);
      UploadUrl = portal::UploadAddress(base, PartnerURL);
      TakePageCookie();
      if (!RefreshPartnerInfo()) return;
    }
    SetHeader();
    AfterHeader();
  });
}

bool ReportControl::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(kStartupTexts);
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  OwnILN.clear();
  if (xml::Node info = shell::PartyInfo(UserInfoDoc)) OwnILN = CheckedIln(info);
  return true;
}

bool ReportControl::LoadPartnerInfo() {
  shell::PartnerFile partner = LoadPartnerFile(PartnerFile(), kStartupTexts);
  if (partner.document) {
    PartnerInfoDoc = std::move(*partner.document);
    CheckedIln(shell::PartyInfo(PartnerInfoDoc));
  }
  return partner.go_on;
}

bool ReportControl::RefreshPartnerInfo() {
  std::optional<xml::Document> answer =
      RefreshPartnerFile(PartnersUrl, PartnerILN, PartnerFile(), kStartupTexts,
                         [](const xml::Document& doc) { CheckedIln(shell::PartyInfo(doc)); });
  if (!answer) return false;
  PartnerInfoDoc = std::move(*answer);
  return true;
}

}  // namespace kvad::loadreport
