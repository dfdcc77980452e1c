#include "session/init/kvad_init_ctl.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "framework/portal/protocol.h"
#include "framework/portal/request.h"
#include "framework/shell/host_page.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/offline_folder.h"
#include "platform/files/files.h"

namespace kvad::session {
namespace {

constexpr std::string_view kRequestErrorTitle = "Błąd w SendXMLDOMRequest()!";

constexpr std::string_view kNoSystemFolder = "Niezdefiniowany katalog systemowy";
constexpr std::string_view kBadUserInfo = "Nieprawidłowy format xml (informacje o użytkowniku)";
constexpr std::string_view kUserInfoNotRenewed =
    "Nie zaktualizowano informacji o użytkowniku: odpowiedź portala nie zawiera danych firmy.";
constexpr std::string_view kBadRelations =
    "Wystąpił bląd przy pobieraniu informacji o relacjach lub format xml jest nieprawidłowy ";
constexpr std::string_view kNoRelation = "Wystąpił bląd przy pobieraniu informacji o relacjach";
constexpr std::string_view kInitError = "Error while initialization (KvadInit):";

constexpr std::string_view kInstallParserPage = "InstallMSXML.aspx";
constexpr std::string_view kFramesetPage = "Frameset.aspx";
constexpr std::string_view kErrorPageGeneral = "Error.aspx?code=KvadInit0001";
constexpr std::string_view kErrorPageInfoName = "Error.aspx?code=KvadInit0002";
constexpr std::string_view kErrorPageUserInfo = "Error.aspx?code=KvadInit0003";

// Saves the whole answer as the portal sent it (its bytes read without the reading step), as the
// document serialises itself (in its declared encoding), all or nothing: a save that fails half
// way leaves the previous file as it was.
void SaveAnswer(std::string_view answer_bytes, const std::string& path) {
  if (path.empty()) throw std::runtime_error("Invalid file name");
  portal::AnswerAsSent(answer_bytes).Save(path);
}

}  // namespace

KvadInitCtl::KvadInitCtl(container::Container& container)
    : container_(container), surface_("KvadInitCtl", &container, forms::FormKind::kSurface) {}

void KvadInitCtl::Show() {
  if (shown_) return;
  shown_ = true;
  try {
    UserControl_Show();
  } catch (...) {
    // The start-up handles its own errors; nothing may reach the page from here.
  }
}

void KvadInitCtl::UserControl_Show() {
  // Every road but the one to the frame page ends the start-up as failed.
  start_failed_ = true;
  bool page_reachable = false;
  try {
    if (!IsXmlParserAvailable()) {
      Redirect(kInstallParserPage);
      return;
    }

    // Whether an error may send the page on is known before the folder is touched, so that a
    // failing folder still leads to the error page.
    page_reachable = shell::IsHostPageReachable(container_);
    if (store::PrepareOffLineFolder(off_line_folder_) == store::PrepareResult::kNoSystemFolder) {
      ShowError(std::string(kNoSystemFolder));
      return;
    }

    const std::string page_folder = portal::PageFolder(container_.PageUrl());
    relations_address_ = portal::RelationsAddress(page_folder);
    partners_address_ = portal::InitPartnersAddress(page_folder);

    xml::Document request;
    std::optional<std::string> cookie = container_.PageCookie();
    if (!cookie) throw std::runtime_error("The page's cookie cannot be read");
    page_cookie_ = std::move(*cookie);

    // The user's own firm.
    request.LoadXml(portal::OwnPartnersRequest());
    std::string sent;
    xml::Document answer = SendXMLDOMRequest(partners_address_, request, &sent);
    xml::Node info_name = answer.SelectSingleNode(portal::kPathPartnerInfoName);
    if (!info_name) {
      ShowError(std::string(kBadUserInfo));
      Redirect(kErrorPageUserInfo);
      return;
    }
    if (info_name.Text() != portal::kInfoName) {
      ShowError(std::string(kBadUserInfo));
      Redirect(kErrorPageInfoName);
      return;
    }
    // Every control starts from the own firm this file names: an answer that names none (the
    // portal's error body) leaves the file of the previous log-in as it was.
    if (shell::NamedFirm(answer).iln.empty()) {
      ShowError(std::string(kUserInfoNotRenewed));
    } else {
      SaveAnswer(sent, store::UserInfoFile(off_line_folder_));
    }

    // The user's relations: no control needs them to start, so a bad answer is reported and the
    // page goes on to the portal all the same.
    request.LoadXml(portal::RelationsRequest());
    answer = SendXMLDOMRequest(relations_address_, request, &sent);
    xml::Node relation_id = answer.SelectSingleNode(portal::kPathRelationId);
    if (!relation_id) {
      ShowError(std::string(kBadRelations));
    } else if (relation_id.Text().empty()) {
      ShowError(std::string(kNoRelation));
    } else {
      SaveAnswer(sent, store::RelationsFile(off_line_folder_));
    }
    start_failed_ = false;
    Redirect(kFramesetPage);
  } catch (const std::exception& e) {
    ShowError(std::string(kInitError) + "\r" + e.what());
    if (page_reachable) Redirect(kErrorPageGeneral);
  } catch (...) {
    ShowError(std::string(kInitError) + "\r" + "Unknown error");
    if (page_reachable) Redirect(kErrorPageGeneral);
  }
}

bool KvadInitCtl::IsXmlParserAvailable() const {
  // The parser is part of this program, so this only fails when it cannot work at all.
  try {
    xml::Document probe;
    probe.LoadXml("<a/>");
    return true;
  } catch (...) {
    return false;
  }
}

xml::Document KvadInitCtl::SendXMLDOMRequest(const std::string& address,
                                             const xml::Document& request,
                                             std::string* answer_bytes) {
  // The initialiser keeps no log.
  return portal::SendXMLDOMRequest({container_, nullptr, page_cookie_}, address, request,
                                   {std::string(kRequestErrorTitle), "", true}, answer_bytes);
}

void KvadInitCtl::Redirect(std::string_view page) {
  container_.ExecScript("window.location.href=\"" + std::string(page) + "\"");
}

void KvadInitCtl::ShowError(const std::string& text, std::string_view title) {
  container_.Message(text, std::string(title), forms::MsgIcon::kCritical);
}

}  // namespace kvad::session
