/*
 * Builds the portal's page addresses and request texts by plain concatenation through Cat.
 * GetBaseUrl and PageFolder cut a page address down to the folder that the address builders append
 * page names to. Each request joins fixed tags with caller values passed through EscapeXmlText.
 * Every function is a string builder with no shared state.
 */
#include "framework/portal/protocol.h"

namespace kvad::portal {
namespace {

// Joins the parts end to end with no separator, so each caller supplies every slash and tag
// itself.
std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out.append(p);
  return out;
}

}  // namespace

std::string EscapeXmlText(std::string_view value) {
  std::string out;
  // The result is at least as long as the input, since each character gives itself or a longer
  // reference, so this size is a lower bound.
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':  // as a reference, or reading the text back turns CR LF into LF
        out += "&#13;";
        break;
      // Quotes, apostrophes and every other byte pass through unchanged, multi-byte UTF-8
      // sequences included, since they need no escaping in element content.
      default:
        out += c;
    }
  }
  return out;
}

std::string GetBaseUrl(std::string_view page_url) {
  size_t last = page_url.rfind('/');
  // Fewer than two usable slashes gives "": "page.aspx" has none, and "/page.aspx" has its only
  // one at position 0, where searching from last - 1 would wrap around.
  if (last == std::string_view::npos) return "";
  if (last == 0) return "";
  size_t before = page_url.rfind('/', last - 1);
  if (before == std::string_view::npos) return "";
  return std::string(page_url.substr(0, before + 1));
}

std::string PageFolder(std::string_view page_url) {
  size_t last = page_url.rfind('/');
  if (last == std::string_view::npos) return "";
  return std::string(page_url.substr(0, last + 1));
}

std::string PartnersAddress(std::string_view base) {
  return Cat({base, "Partners.aspx?format=xml"});
}
std::string InitPartnersAddress(std::string_view folder) {
  return Cat({folder, "Partners.aspx", "?format=xml"});
}
std::string DictionaryAddress(std::string_view base) { return Cat({base, "Dictionary.aspx"}); }
std::string GetDocumentAddress(std::string_view base) { return Cat({base, "/GetDocument.aspx"}); }
std::string OrderDataAddress(std::string_view base, std::string_view partner_url) {
  // The partner's part sits between base and page, and the "/" before the page name comes from
  // here, not from partner_url.
  return Cat({base, partner_url, "/OrderData.aspx"});
}
std::string UploadAddress(std::string_view base, std::string_view partner_url) {
  return Cat({base, partner_url, "/Upload.aspx"});
}
std::string TranslationAddress(std::string_view base) {
  return Cat({base, "Translation.aspx?format=xml"});
}
std::string RelationsAddress(std::string_view folder) {
  return Cat({folder, "Relations.aspx", "?format=xml"});
}
std::string PingAddress(std::string_view folder, std::string_view ping_url) {
  return Cat({folder, ping_url});
}

std::string PartnersRequest(std::string_view iln) {
  return Cat({"<partners-request><partner-iln>", EscapeXmlText(iln),
              "</partner-iln><info-name>INFO</info-name></partners-request>"});
}
std::string OwnPartnersRequest() {
  return "<partners-request><info-name>INFO</info-name></partners-request>";
}

// The tags go out in a fixed order: partner-iln, type, version, date-from, direction. Form B drops
// direction, C drops date-from too, and D drops date-from but always sends direction OUT.
std::string DictionaryRequestA(std::string_view iln, std::string_view type,
                               std::string_view version, std::string_view date_from,
                               std::string_view direction) {
  return Cat({"<dictionary-request><partner-iln>", EscapeXmlText(iln), "</partner-iln><type>",
              EscapeXmlText(type), "</type><version>", EscapeXmlText(version),
              "</version><date-from>", EscapeXmlText(date_from), "</date-from><direction>",
              EscapeXmlText(direction), "</direction></dictionary-request>"});
}
std::string DictionaryRequestB(std::string_view iln, std::string_view type,
                               std::string_view version, std::string_view date_from) {
  return Cat({"<dictionary-request><partner-iln>", EscapeXmlText(iln), "</partner-iln><type>",
              EscapeXmlText(type), "</type><version>", EscapeXmlText(version),
              "</version><date-from>", EscapeXmlText(date_from),
              "</date-from></dictionary-request>"});
}
std::string DictionaryRequestC(std::string_view iln, std::string_view type,
                               std::string_view version) {
  return Cat({"<dictionary-request><partner-iln>", EscapeXmlText(iln), "</partner-iln><type>",
              EscapeXmlText(type), "</type><version>", EscapeXmlText(version),
              "</version></dictionary-request>"});
}
std::string DictionaryRequestD(std::string_view iln, std::string_view type,
                               std::string_view version) {
  return Cat({"<dictionary-request><partner-iln>", EscapeXmlText(iln), "</partner-iln><type>",
              EscapeXmlText(type), "</type><version>", EscapeXmlText(version),
              "</version><direction>OUT</direction></dictionary-request>"});
}

std::string DocumentRequestByDirection(std::string_view iln, std::string_view type,
                                       std::string_view version, std::string_view direction) {
  // The date-from element is sent present but empty, unlike dictionary form C, which leaves it
  // out.
  return Cat({"<document-request><partner-iln>", EscapeXmlText(iln), "</partner-iln><type>",
              EscapeXmlText(type), "</type><version>", EscapeXmlText(version),
              "</version><date-from></date-from><direction>", EscapeXmlText(direction),
              "</direction></document-request>"});
}
std::string DocumentRequestByNumber(std::string_view iln, std::string_view type,
                                    std::string_view version, std::string_view number) {
  return Cat({"<document-request><partner-iln>", EscapeXmlText(iln), "</partner-iln><type>",
              EscapeXmlText(type), "</type><version>", EscapeXmlText(version),
              "</version><document-number>", EscapeXmlText(number),
              "</document-number></document-request>"});
}

std::string OrderRequest() {
  // A fixed text with no caller values, so nothing here is escaped.
  return "<order-request><deleteafter>true</deleteafter></order-request>";
}
std::string CoacsuRequest() {
  return "<coacsu-request><deleteafter>true</deleteafter></coacsu-request>";
}
std::string TranslationRequest(std::string_view name) {
  return Cat({"<translation-request><document-name>", EscapeXmlText(name),
              "</document-name></translation-request>"});
}
std::string RelationsRequest() { return "<relations-request/>"; }
std::string PingRequest() { return "<ping-request/>"; }

}  // namespace kvad::portal
