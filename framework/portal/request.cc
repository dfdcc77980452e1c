#include "framework/portal/request.h"

#include <exception>

#include "platform/http/transport.h"

namespace kvad::portal {

xml::Document SendXMLDOMRequest(const RequestContext& context, const std::string& address,
                                const xml::Document& request, const RequestVariant& variant) {
  debuglog::DebugLog* log = context.log;
  const std::string body = request.Xml();
  if (log != nullptr) log->WriteLogNode("Request: " + address, body, debuglog::kLevelTrace);

  xml::Document answer;
  try {
    http::Headers headers;
    if (variant.send_cookie) headers.emplace_back("Cookie", context.page_cookie);
    const std::string response = http::DefaultTransport().Post(address, body, headers);
    if (log != nullptr) log->WriteLogLine("Response: " + response, debuglog::kLevelTrace);
    // The answer's bytes, in the encoding its declaration or byte order mark names.
    answer.LoadBytes(response);
    if (log != nullptr) log->WriteLogNode("ResponseParsed: ", answer.Xml(), debuglog::kLevelTrace);
  } catch (const std::exception& e) {
    if (log != nullptr) log->WriteLogLine(variant.log_prefix + e.what(), debuglog::kLevelError);
    context.container.Message(e.what(), variant.error_title, forms::MsgIcon::kCritical);
    return xml::Document();
  }
  return answer;
}

}  // namespace kvad::portal
