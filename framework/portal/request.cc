#include "framework/portal/request.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <exception>

#include "framework/store/offline_folder.h"
#include "platform/http/transport.h"
#include "platform/settings/settings.h"

namespace kvad::portal {
namespace {

template <typename T>
T PositiveSetting(std::string_view name, T fallback) {
  const std::string text =
      settings::Get(store::kSettingApp, store::kSettingSection, name, std::to_string(fallback));
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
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

xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const std::string& body, const RequestVariant& variant) {
  debuglog::DebugLog* log = context.log;
  debuglog::DebugLog* error_log = variant.log_errors ? log : nullptr;
  if (log != nullptr) log->WriteLogNode("Request: " + address, body, debuglog::kLevelTrace);

  xml::Document answer;
  try {
    ApplyExchangeSettings();
    http::Headers headers;
    if (variant.send_cookie) headers.emplace_back("Cookie", context.page_cookie);
    http::Transport& transport = http::DefaultTransport();
    const std::string response = transport.Post(address, body, headers);
    const long status = transport.LastStatus();
    if (error_log != nullptr && status != 0 && status != 200) {
      error_log->WriteLogLine(variant.log_prefix + "HTTP status " + std::to_string(status),
                              debuglog::kLevelError);
    }
    // The answer is written to the log only when the log takes it: a dictionary answer runs to
    // megabytes, and serialising it back costs as much as parsing it.
    const bool trace = log != nullptr && log->Writes(debuglog::kLevelTrace);
    if (trace) log->WriteLogLine("Response: " + debuglog::Excerpt(response), debuglog::kLevelTrace);
    // The answer's bytes, in the encoding its declaration or byte order mark names; an encoding
    // the parser does not know leaves UTF-8, the portal's own, so such an answer still reads.
    if (!answer.LoadBytes(response)) answer.LoadXml(response);
    if (trace) {
      log->WriteLogNode("ResponseParsed: ", debuglog::Excerpt(answer.Xml()), debuglog::kLevelTrace);
    }
  } catch (const std::exception& e) {
    if (error_log != nullptr) {
      error_log->WriteLogLine(variant.log_prefix + e.what(), debuglog::kLevelError);
    }
    context.container.Message(e.what(), variant.error_title, forms::MsgIcon::kCritical);
    return xml::Document();
  }
  return answer;
}

}  // namespace kvad::portal
