#pragma once
// The parties every edition of the load-report core is tested with: the user's own firm, the
// page's partner and their files, and the portal's answer to an accepted upload.

#include <string>

#include "tests/support/portal_answers.h"

namespace kvad::loadreport {

inline constexpr char kOwnIln[] = "4607000000002";      // the sender: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the consignee: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=ab12";

inline std::string Firm(const std::string& iln) {
  return support::PartnerAnswer(
      {.iln = iln, .nip = "7701000001", .name = "ООО «Трубы»", .account = "40702810"});
}

// The partner's file in the off-line folder.
inline std::string PartnerFileName() {
  return std::string(kOwnIln) + "_" + kPartnerIln + "_partner_INFO.xml";
}

inline constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";
inline constexpr char kUploadOk[] =
    "<send-document-response><submission-status>OK</submission-status>"
    "<submission-handle>77</submission-handle></send-document-response>";

}  // namespace kvad::loadreport
