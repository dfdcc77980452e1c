#include "framework/portal/request.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>

#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/offline_folder.h"
#include "platform/http/transport.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

namespace kvad::portal {
namespace {

// The box of an answer that held XML the reading rule could not read, before its address.
constexpr char kUnreadableAnswer[] = "Не удалось прочитать ответ портала ";

template <typename T>
T PositiveSetting(std::string_view name, T fallback) {
  const std::string text =
      settings::Get(store::kSettingApp, store::kSettingSection, name, std::to_string(fallback));
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

// A failed exchange: its log line, when the variant logs errors, and its critical box.
void Failed(const RequestContext& context, const RequestVariant& variant, const std::string& what) {
  if (variant.log_errors && context.log != nullptr) {
    context.log->WriteLogLine(variant.log_prefix + what, debuglog::kLevelError);
  }
  context.container.Message(what, variant.error_title, forms::MsgIcon::kCritical);
}

// What an answer's markup begins with: its first element's name, past a byte order mark, the
// declaration, comments, processing instructions and a DOCTYPE; the name the DOCTYPE gives; and
// whether it declares itself XML (a declaration or a byte order mark).
struct AnswerMarkup {
  std::string root;
  std::string doctype;
  bool declared = false;
};

AnswerMarkup MarkupOf(std::string_view response) {
  AnswerMarkup markup;
  std::string narrow;  // a UTF-16 answer's characters, those beyond ASCII as 0x80
  if (response.starts_with("\xFF\xFE") || response.starts_with("\xFE\xFF")) {
    const bool little_endian = response[0] == '\xFF';
    for (std::size_t i = 2; i + 1 < response.size(); i += 2) {
      const auto low = static_cast<unsigned char>(response[little_endian ? i : i + 1]);
      const auto high = static_cast<unsigned char>(response[little_endian ? i + 1 : i]);
      narrow += high == 0 && low < 0x80 ? static_cast<char>(low) : '\x80';
    }
    response = narrow;
    markup.declared = true;
  } else if (response.starts_with("\xEF\xBB\xBF")) {
    response.remove_prefix(3);
    markup.declared = true;
  }
  const auto name_at = [&](std::size_t i) {
    if (i >= response.size()) return std::string();
    std::size_t end = i;
    while (end < response.size() && !std::isspace(static_cast<unsigned char>(response[end])) &&
           response[end] != '>' && response[end] != '/' && response[end] != '[') {
      ++end;
    }
    return std::string(response.substr(i, end - i));
  };
  for (;;) {
    response = text::TrimWhiteSpace(response);
    std::size_t end = std::string_view::npos;
    if (response.starts_with("<?")) {
      markup.declared = markup.declared || response.starts_with("<?xml");
      end = response.find("?>");
      if (end != std::string_view::npos) end += 2;
    } else if (response.starts_with("<!--")) {
      end = response.find("-->");
      if (end != std::string_view::npos) end += 3;
    } else if (response.size() > 9 && text::UCase(response.substr(0, 9)) == "<!DOCTYPE") {
      markup.doctype = name_at(response.find_first_not_of(" \t\r\n", 9));
      // The DOCTYPE ends at the first ">" past its internal subset, if it has one.
      const std::size_t subset = response.find('[');
      const std::size_t close = response.find('>');
      end = subset < close ? response.find("]", subset) : close;
      if (end != std::string_view::npos) end = response.find('>', end);
      if (end != std::string_view::npos) end += 1;
    } else if (response.size() > 1 && response[0] == '<') {
      const auto first = static_cast<unsigned char>(response[1]);
      // An element's name begins with a letter, "_", ":" or a character beyond ASCII.
      if (std::isalpha(first) || first == '_' || first == ':' || first >= 0x80) {
        markup.root = name_at(1);
      }
      return markup;
    } else {
      return markup;
    }
    if (end == std::string_view::npos || end > response.size()) return markup;
    response.remove_prefix(end);
  }
}

}  // namespace

RequestVariant PolishTitleVariant() {
  RequestVariant variant;
  variant.error_title = "Bі№d w SendXMLDOMRequest()!";
  return variant;
}

void ApplyExchangeSettings() {
  using Seconds = std::chrono::duration<double>;
  // A time is held to between a millisecond and a million seconds: "inf" or "1e300" would not
  // fit the transport's clock.
  const auto time = [](std::string_view name, std::chrono::milliseconds fallback) {
    double seconds = PositiveSetting(name, std::chrono::duration_cast<Seconds>(fallback).count());
    if (!std::isfinite(seconds)) seconds = std::chrono::duration_cast<Seconds>(fallback).count();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        Seconds(std::clamp(seconds, 0.001, 1e6)));
  };
  http::SetExchangeLimits(
      time(kStallSecondsSetting, http::kDefaultStallTimeout),
      time(kExchangeSecondsSetting, http::kDefaultExchangeTimeout),
      PositiveSetting<std::uint64_t>(kMaxAnswerBytesSetting, http::kDefaultMaxAnswerBytes));
}

xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const xml::Document& request, const RequestVariant& variant) {
  return SendXMLDOMRequest(context, address, request.Xml(), variant);
}

std::optional<std::string> PostRequest(const RequestContext& context, const std::string& address,
                                       const std::string& body, const RequestVariant& variant) {
  debuglog::DebugLog* log = context.log;
  if (log != nullptr) log->WriteLogNode("Request: " + address, body, debuglog::kLevelTrace);
  try {
    ApplyExchangeSettings();
    http::Headers headers;
    if (variant.send_cookie) headers.emplace_back("Cookie", context.page_cookie);
    http::Transport& transport = http::DefaultTransport();
    std::string response = transport.Post(address, body, headers);
    const long status = transport.LastStatus();
    if (variant.log_errors && log != nullptr && status != 0 && status != 200) {
      log->WriteLogLine(variant.log_prefix + "HTTP status " + std::to_string(status),
                        debuglog::kLevelError);
    }
    if (log != nullptr && log->Writes(debuglog::kLevelTrace)) {
      log->WriteLogLine("Response: " + debuglog::Excerpt(response), debuglog::kLevelTrace);
    }
    return response;
  } catch (const std::exception& e) {
    Failed(context, variant, e.what());
    return std::nullopt;
  }
}

xml::Document ReadAnswer(const RequestContext& context, std::string_view response,
                         const RequestVariant& variant) {
  xml::Document answer;
  try {
    bool in_code_page = false;
    ReadDocumentBytes(answer, response, kRussianCodePage, &in_code_page);
    // An answer that names its language (a translation's) was written in that language's code
    // page, as a file of a user of that language is.
    const std::string own_code_page =
        in_code_page ? locale::CodePageOfLanguage(GetNodeValue(answer, kPathTranslationLang,
                                                               /*empty_if_missing=*/true))
                     : std::string();
    if (!own_code_page.empty() && own_code_page != kRussianCodePage) {
      answer = xml::Document();
      ReadInCodePage(answer, response, own_code_page);
    }
  } catch (const std::exception& e) {
    Failed(context, variant, e.what());
    return xml::Document();
  }
  // The answer is written to the log only when the log takes it: a dictionary answer runs to
  // megabytes, and serialising it back costs as much as parsing it.
  debuglog::DebugLog* log = context.log;
  if (log != nullptr && log->Writes(debuglog::kLevelTrace)) {
    log->WriteLogNode("ResponseParsed: ", debuglog::Excerpt(answer.Xml()), debuglog::kLevelTrace);
  }
  return answer;
}

bool HeldXml(std::string_view response) {
  const AnswerMarkup markup = MarkupOf(response);
  const auto of_html = [](std::string_view name) {
    const std::string local = text::LCase(name.substr(name.find(':') + 1));
    return local == "html" || local == "head" || local == "body";
  };
  if (!markup.root.empty()) return !of_html(markup.root);
  return (markup.declared || !markup.doctype.empty()) && !of_html(markup.doctype);
}

xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const std::string& body, const RequestVariant& variant) {
  const std::optional<std::string> response = PostRequest(context, address, body, variant);
  if (!response) return xml::Document();
  xml::Document answer = ReadAnswer(context, *response, variant);
  if (answer.Empty() && HeldXml(*response)) {
    Failed(context, variant, kUnreadableAnswer + address + ": " + answer.ParseError());
  }
  return answer;
}

}  // namespace kvad::portal
