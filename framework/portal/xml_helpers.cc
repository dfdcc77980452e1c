#include "framework/portal/xml_helpers.h"

#include "framework/portal/protocol.h"
#include "platform/text/text.h"

namespace kvad::portal {
std::string GetNodeValue(const xml::Node& node, std::string_view path, bool empty_if_missing) {
  xml::Node found = node ? node.SelectSingleNode(path) : xml::Node();
  if (!found) return empty_if_missing ? "" : "-1";
  return found.Text();
}

std::string GetNodeValue(const xml::Document& doc, std::string_view path, bool empty_if_missing) {
  return GetNodeValue(doc.DocumentNode(), path, empty_if_missing);
}

std::string MakeCDATA(std::string_view text) {
  std::string out = "<![CDATA[";
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // A CR cannot survive inside CDATA (reading turns CR LF into LF): it goes between two
      // sections as a character reference.
      out += "]]>&#13;<![CDATA[";
    } else if (text.substr(i, 3) == "]]>") {
      out += "]]]]><![CDATA[>";
      i += 2;
    } else {
      out += text[i];
    }
  }
  out += "]]>";
  return out;
}

std::string MakeXmlElement(std::string_view name, std::string_view value, bool omit_if_empty,
                           bool as_cdata) {
  std::string n(name);
  if (text::Trim(value).empty()) {
    if (omit_if_empty) return "";
    if (as_cdata) return "<" + n + ">" + MakeCDATA("&nbsp;") + "</" + n + ">";
    return "<" + n + "/>";
  }
  std::string body = as_cdata ? MakeCDATA(value) : EscapeXmlText(value);
  return "<" + n + ">" + body + "</" + n + ">";
}

bool HasRoot(const xml::Document& doc, std::string_view root_name) {
  return doc.RootName() == root_name;
}
bool CheckDocumentRoot(const xml::Document& doc) { return HasRoot(doc, "Document-Invoice"); }
bool CheckOrderRoot(const xml::Document& doc) { return HasRoot(doc, "Document-Order"); }

}  // namespace kvad::portal
