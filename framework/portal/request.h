#pragma once
// The one routine through which a control talks to the portal: a synchronous POST of a request
// document's XML text, with the page cookie, answered by a parsed document.

#include <optional>
#include <string>
#include <string_view>

#include "framework/log/debug_log.h"
#include "platform/container/container.h"
#include "platform/xml/document.h"

namespace kvad::portal {

// What differs between the controls' copies of the routine.
struct RequestVariant {
  std::string error_title = "Ошибка в SendXMLDOMRequest()!";
  std::string log_prefix = "Bі№d w SendXMLDOMRequest():";
  bool send_cookie = true;  // the translation request goes without it
  // False: a failure and an unexpected HTTP status write no log line (the box still shows).
  bool log_errors = true;
};

// The variant of the controls whose failure box is titled "Bі№d w SendXMLDOMRequest()!" (Polish,
// its letters as those controls have always shown them); cookie and log line as by default.
RequestVariant PolishTitleVariant();

struct RequestContext {
  container::Container& container;  // shows the failure box
  debuglog::DebugLog* log;          // null: the control keeps no log
  std::string page_cookie;
};

// The per-user settings that bound every exchange with the portal (in the section of the
// off-line folder's setting), read afresh before each: seconds without a byte moving before an
// exchange ends (default 60), seconds an exchange may take in all, however steadily its bytes
// move (default 300; fractions allowed in both), and the longest answer taken, in bytes (default
// 512 MB). An exchange cut by either time ends as a failed send.
inline constexpr std::string_view kStallSecondsSetting = "PortalStallSeconds";
inline constexpr std::string_view kExchangeSecondsSetting = "PortalExchangeSeconds";
inline constexpr std::string_view kMaxAnswerBytesSetting = "PortalMaxAnswerBytes";
// Reads those settings into the transport; a missing or unusable value gives the default.
void ApplyExchangeSettings();

// Posts the request's text to the address, byte for byte, and gives the answer's bytes as they
// came. A failed send shows one critical box with the error's description, writes the level-2
// log line, and gives nothing. The cookie is never written to the log; an answer is logged up to
// its first 64 kB, and an HTTP status other than 200 is logged at level 2.
std::optional<std::string> PostRequest(const RequestContext& context, const std::string& address,
                                       const std::string& request_text,
                                       const RequestVariant& variant = {});

// An answer's bytes as a document, by the one reading rule of documents (ReadDocumentBytes): in
// the encoding their declaration or byte order mark names, else as UTF-8 or, where they do not
// read as UTF-8, in the code page the portal writes in, kRussianCodePage, whatever the user's
// locale, but for an answer that names its language (a translation answer's `lang`), which is
// read in that language's code page where it names one (locale::CodePageOfLanguage). Empty when
// they cannot be read. Logged at level 4.
xml::Document ReadAnswer(const RequestContext& context, std::string_view response,
                         const RequestVariant& variant = {});

// An answer's bytes read by the same rule, but as the portal sent them, without the reading step:
// the copy a control keeps in its folder. Empty when they cannot be read; nothing is shown or
// logged.
xml::Document AnswerAsSent(std::string_view response);

// PostRequest, then ReadAnswer: the request's XML text posted and the answer parsed into a new
// document; `answer_bytes`, where given, receives the answer's bytes as they came (none after a
// failed send), for the copy a control keeps (AnswerAsSent).
// A text that is no XML (an HTML error page: HeldXml) gives an empty document without a message; a
// failed send, an empty document after its box. An answer that held XML the rule cannot read gives
// an empty document after a critical box that says so with the parser's description, as a failed
// send's does (the caller then tells what it missed).
xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const xml::Document& request, const RequestVariant& variant = {},
                                std::string* answer_bytes = nullptr);
// The same for a request composed as text: the text is posted byte for byte, as composed.
xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const std::string& request_text, const RequestVariant& variant = {},
                                std::string* answer_bytes = nullptr);

}  // namespace kvad::portal
