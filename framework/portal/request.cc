#include "framework/portal/request.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>

#include "framework/portal/answer_markup.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/offline_folder.h"
#include "platform/http/transport.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"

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
                                const xml::Document& request, const RequestVariant& variant,
                                std::string* answer_bytes) {
  return SendXMLDOMRequest(context, address, request.Xml(), variant, answer_bytes);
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

namespace {

// The answer's bytes as a document, by the rule ReadAnswer tells. Throws what the parser throws.
xml::Document ParseAnswer(std::string_view response, Reading reading) {
  xml::Document answer;
  bool in_code_page = false;
  ReadDocumentBytes(answer, response, kRussianCodePage, &in_code_page, reading);
  // An answer that names its language (a translation's) was written in that language's code
  // page, as a file of a user of that language is.
  const std::string own_code_page =
      in_code_page ? locale::CodePageOfLanguage(GetNodeValue(answer, kPathTranslationLang,
                                                             /*empty_if_missing=*/true))
                   : std::string();
  if (!own_code_page.empty() && own_code_page != kRussianCodePage) {
    answer = xml::Document();
    ReadInCodePage(answer, response, own_code_page, reading);
  }
  return answer;
}

}  // namespace

xml::Document AnswerAsSent(std::string_view response) {
  try {
    return ParseAnswer(response, Reading::kAsSent);
  } catch (const std::exception&) {
    return xml::Document();
  }
}

xml::Document ReadAnswer(const RequestContext& context, std::string_view response,
                         const RequestVariant& variant) {
  xml::Document answer;
  try {
    answer = ParseAnswer(response, Reading::kValues);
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

xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const std::string& body, const RequestVariant& variant,
                                std::string* answer_bytes) {
  const std::optional<std::string> response = PostRequest(context, address, body, variant);
  if (answer_bytes != nullptr) answer_bytes->clear();
  if (!response) return xml::Document();
  if (answer_bytes != nullptr) *answer_bytes = *response;
  xml::Document answer = ReadAnswer(context, *response, variant);
  if (answer.Empty() && HeldXml(*response)) {
    Failed(context, variant, kUnreadableAnswer + address + ": " + answer.ParseError());
  }
  return answer;
}

}  // namespace kvad::portal
