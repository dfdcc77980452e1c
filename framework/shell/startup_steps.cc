// The start-up steps every document control takes the same way: the user's own file, the partner
// from the off-line folder and from the portal, and the keeping of a portal answer in the folder.

#include "framework/shell/startup_steps.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "framework/numbers/missing_value.h"
#include "framework/portal/answer_markup.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/request.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/document_control_base.h"
#include "framework/shell/russian_texts.h"
#include "framework/store/offline_folder.h"
#include "platform/text/text.h"

namespace kvad::shell {

xml::Node PartyInfo(const xml::Document& doc) {
  xml::Node root = doc.Root();
  return root ? root.SelectSingleNode("partner-info/info") : xml::Node();
}

std::string RequiredInfoChild(const xml::Node& info, std::string_view name) {
  return portal::RequiredNode(info, name, "Object required: " + std::string(name)).Text();
}

OwnParty ReadOwnParty(const xml::Node& info) {
  OwnParty own;
  own.iln = RequiredInfoChild(info, "iln");
  RequiredInfoChild(info, "nip");
  own.name = RequiredInfoChild(info, "name");
  RequiredInfoChild(info, "account");
  return own;
}

OwnParty NamedFirm(const xml::Document& file) {
  const xml::Node info = PartyInfo(file);
  return {.iln = portal::GetNodeCode(info, "iln", true),
          .name = portal::GetNodeValue(info, "name", true)};
}

PortalAddresses DocumentControlBase::TakePortalAddresses() {
  PortalAddresses addresses;
  addresses.base = PortalBase();
  addresses.partners = portal::PartnersAddress(addresses.base);
  addresses.dictionary = portal::DictionaryAddress(addresses.base);
  addresses.upload = portal::UploadAddress(addresses.base, PartnerURL);
  addresses.order_data = portal::OrderDataAddress(addresses.base, PartnerURL);
  TakePageCookie();
  return addresses;
}

std::optional<xml::Document> DocumentControlBase::LoadUserFile(const StartupTexts& texts) {
  xml::Document doc;
  if (portal::LoadStoredDocument(doc, store::UserInfoFile(OffLineFolder))) return doc;
  Message(texts.no_user_file, forms::MsgIcon::kCritical);
  Disable();
  return std::nullopt;
}

PartnerFile DocumentControlBase::LoadPartnerFile(const std::string& path,
                                                 const StartupTexts& texts) {
  xml::Document doc;
  if (portal::LoadStoredDocument(doc, path) && PartyInfo(doc)) return {true, std::move(doc)};
  // On line the partner comes from the portal.
  if (!IsOffLineMode()) return {true, std::nullopt};
  Message(texts.no_partner_file, forms::MsgIcon::kCritical);
  Disable();
  return {false, std::nullopt};
}

std::optional<xml::Document> DocumentControlBase::RefreshPartnerFile(
    const std::string& partners_url, const std::string& partner_iln, const std::string& path,
    const StartupTexts& texts, const std::function<void(const xml::Document&)>& read) {
  std::string sent;
  xml::Document answer =
      SendXMLDOMRequest(partners_url, portal::PartnersRequest(partner_iln), &sent);
  if (!answer.SelectSingleNode(portal::kPathPartnerInfo)) {
    Message(texts.no_partner_answer, forms::MsgIcon::kCritical);
    Disable();
    return std::nullopt;
  }
  // The control reads its fields first: an answer it refuses is not kept.
  read(answer);
  StoreAnswer(sent, path, texts.partner_not_stored);
  return answer;
}

bool DocumentControlBase::KeepPartnerFile(const std::string& path, const StartupTexts& texts,
                                          xml::Document& kept,
                                          const std::function<void(const xml::Document&)>& read,
                                          bool* loaded) {
  PartnerFile partner = LoadPartnerFile(path, texts);
  if (loaded != nullptr) *loaded = partner.document.has_value();
  if (partner.document) {
    kept = std::move(*partner.document);
    read(kept);
  }
  return partner.go_on;
}

bool DocumentControlBase::RefreshKeptPartnerFile(
    const std::string& partners_url, const std::string& partner_iln, const std::string& path,
    const StartupTexts& texts, xml::Document& kept,
    const std::function<void(const xml::Document&)>& read) {
  std::optional<xml::Document> answer =
      RefreshPartnerFile(partners_url, partner_iln, path, texts, read);
  if (!answer) return false;
  kept = std::move(*answer);
  return true;
}

namespace {

// Only the Russian-language controls pick up a waiting document, and the portal writes those in
// Russian whatever the user's locale: one without a declaration is read in the Cyrillic code
// page, whichever control takes it in and whatever language the user's desktop speaks.
constexpr std::string_view kWaitingDocumentCodePage = portal::kRussianCodePage;

// The number of the order whose answer could not be read, as its bytes give it: the text of the
// first OrderNumber element when the bytes hold it whole (in the waiting documents' code page
// when it is no UTF-8); "" when they hold none, or a number left out ("-1" or blank), which
// names no order.
std::string NamedOrderNumber(std::string_view bytes) {
  constexpr std::string_view kTag = "<OrderNumber>";
  const size_t start = bytes.find(kTag);
  if (start == std::string_view::npos) return "";
  const size_t from = start + kTag.size();
  const size_t end = bytes.find('<', from);
  if (end == std::string_view::npos) return "";  // cut off within the number
  std::string number(bytes.substr(from, end - from));
  if (!text::IsValidUtf8(number)) {
    number = text::ToUtf8(number, kWaitingDocumentCodePage);
  }
  if (numbers::MissingValue(number)) return "";
  return std::string(text::TrimWhiteSpace(number));
}

// The element at `path` of the answer as a document of its own; nothing when it is not there.
std::optional<xml::Document> PartOf(const xml::Document& answer, std::string_view path) {
  xml::Node node = answer.SelectSingleNode(path);
  if (!node) return std::nullopt;
  xml::Document document;
  document.LoadXml(node.Xml());
  return document;
}

}  // namespace

xml::Document DocumentControlBase::ReadWaitingAnswer(const std::string& order_data_url,
                                                     std::string_view request) {
  // The answer is read by the rule of every answer; one that cannot be read is told in the
  // pick-up's own words, below.
  const portal::RequestContext context{Page(), &Log(), PageCookie};
  const std::optional<std::string> bytes =
      portal::PostRequest(context, order_data_url, std::string(request), request_variant);
  if (!bytes) return xml::Document();  // the failed send said so in its box
  xml::Document answer = portal::ReadAnswer(context, *bytes, request_variant);
  // The portal let the document go when it answered: the user must ask for it again, whatever
  // the answer was cut short or damaged within. A page the server errs with held none.
  if (answer.Empty() && portal::HeldXml(*bytes)) {
    const std::string number = NamedOrderNumber(*bytes);
    Message(number.empty() ? kUnreadableWaitingDocument
                           : kUnreadableWaitingOrder + number + kAskForItAgain,
            forms::MsgIcon::kExclamation);
  }
  return answer;
}

WaitingDocument DocumentControlBase::PickUpWaitingDocument(const std::string& order_data_url) {
  const xml::Document answer = ReadWaitingAnswer(order_data_url, portal::OrderRequest());
  WaitingDocument waiting;
  waiting.order = PartOf(answer, portal::kPathWaitingOrder);
  if (!waiting.order) waiting.order_response = PartOf(answer, portal::kPathWaitingOrderResponse);
  return waiting;
}

std::optional<xml::Document> DocumentControlBase::PickUpWaitingDocument(
    const std::string& order_data_url, std::string_view request, std::string_view path) {
  return PartOf(ReadWaitingAnswer(order_data_url, request), path);
}

void DocumentControlBase::StoreAnswer(std::string_view answer_bytes, const std::string& path,
                                      std::string_view not_stored,
                                      const std::function<void(xml::Document&)>& turn) {
  if (!path.empty()) {
    xml::Document answer = portal::AnswerAsSent(answer_bytes);
    if (turn) turn(answer);
    answer.Save(path);
  } else if (!not_stored.empty()) {
    Log().WriteLogLine(std::string(not_stored), debuglog::kLevelError);
  }
}

}  // namespace kvad::shell
