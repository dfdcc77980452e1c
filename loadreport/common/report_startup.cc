// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm and the partner from the off-line folder, on line the partner refreshed from
// the portal; then the edition's header and what follows it.

#include <optional>
#include <string>
#include <utility>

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

// A partner file or answer is kept only when its firm passes the same check.
void CheckPartnerFile(const xml::Document& doc) { CheckedIln(shell::PartyInfo(doc)); }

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
      const shell::PortalAddresses pages = TakePortalAddresses();
      PartnersUrl = pages.partners;
      UploadUrl = pages.upload;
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
  return KeepPartnerFile(PartnerFile(), kStartupTexts, PartnerInfoDoc, CheckPartnerFile);
}

bool ReportControl::RefreshPartnerInfo() {
  return RefreshKeptPartnerFile(PartnersUrl, PartnerILN, PartnerFile(), kStartupTexts,
                                PartnerInfoDoc, CheckPartnerFile);
}

}  // namespace kvad::loadreport
