/*
 * Reads values from parsed documents by path and writes the XML text of elements, plus a helper
 * that splits counted work over threads. GetNodeValue feeds the code and present forms: CodeText
 * trims white space, and PresentValue turns a value that numbers::MissingValue rejects into
 * nullopt. RequiredNode and SetRequiredText throw xml::Error where a node must exist.
 * MakeXmlElement builds an element through EscapeXmlText or through CDataKeepingCR and MakeCDATA.
 */
#include "framework/portal/xml_helpers.h"

#include <algorithm>
#include <exception>
#include <future>
#include <thread>

#include <stdexcept>

#include "framework/numbers/missing_value.h"
#include "framework/portal/protocol.h"
#include "platform/text/text.h"

namespace kvad::portal {
std::string GetNodeValue(const xml::Node& node, std::string_view path, bool empty_if_missing) {
  xml::Node found = node ? node.SelectSingleNode(path) : xml::Node();
  // A null node or an unmatched path gives "" when asked for, else "-1"; a found node's text is
  // returned untrimmed.
  if (!found) return empty_if_missing ? "" : "-1";
  return found.Text();
}

std::string GetNodeValue(const xml::Document& doc, std::string_view path, bool empty_if_missing) {
  return GetNodeValue(doc.DocumentNode(), path, empty_if_missing);
}

std::optional<std::string> PresentValue(const xml::Node& node, std::string_view path) {
  return PresentValue(GetNodeValue(node, path, /*empty_if_missing=*/true));
}

std::optional<std::string> PresentValue(std::string value) {
  if (numbers::MissingValue(value)) return std::nullopt;
  return value;
}

std::string CodeText(std::string_view text) { return std::string(text::TrimWhiteSpace(text)); }

std::string TypedCode(std::string_view text) { return CodeText(text); }

std::string GetNodeCode(const xml::Node& node, std::string_view path, bool empty_if_missing) {
  return CodeText(GetNodeValue(node, path, empty_if_missing));
}

std::string GetNodeCode(const xml::Document& doc, std::string_view path, bool empty_if_missing) {
  return GetNodeCode(doc.DocumentNode(), path, empty_if_missing);
}

std::optional<std::string> PresentCode(const xml::Node& node, std::string_view path) {
  return PresentValue(GetNodeCode(node, path, /*empty_if_missing=*/true));
}

xml::Node RequiredNode(const xml::Node& from, std::string_view path, std::string_view error_text) {
  xml::Node node = from ? from.SelectSingleNode(path) : xml::Node();
  if (!node) throw xml::Error(std::string(error_text));
  return node;
}

void SetRequiredText(const xml::Document& doc, std::string_view path, std::string_view text,
                     std::string_view error_text) {
  // With no error text given, the message names the path, e.g. "Object required: /A/B"; otherwise
  // named stays empty and goes unused.
  const std::string named = error_text.empty() ? "Object required: " + std::string(path) : "";
  RequiredNode(doc.DocumentNode(), path, error_text.empty() ? named : error_text).SetText(text);
}

void ForSlices(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
  // Below this many, starting threads costs more than it saves.
  constexpr std::size_t kWorthThreads = 4096;
  constexpr std::size_t kMaxSlices = 4;
  // E.g. a count of 10000 on 8 hardware threads gives 4 slices; a hardware_concurrency of 0 is
  // clamped to 1, which runs everything on this thread.
  const std::size_t slices =
      count < kWorthThreads
          ? 1
          : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxSlices);
  if (slices == 1) {
    work(0, count);
    return;
  }
  // Ceiling division: 10000 over 4 slices gives a size of 2500, so [0,2500) runs here and
  // [2500,5000), [5000,7500) and [7500,10000) run on other threads; work must allow concurrent
  // calls on disjoint ranges.
  const std::size_t size = (count + slices - 1) / slices;
  std::vector<std::future<void>> others;
  for (std::size_t begin = size; begin < count; begin += size) {
    const std::size_t end = std::min(count, begin + size);
    // work is captured by reference, which holds only because every future is waited on below
    // before the function returns, even when the first slice throws.
    others.push_back(std::async(std::launch::async, [&work, begin, end] { work(begin, end); }));
  }
  // This thread takes the first slice; each later slice's failure is handed on in order.
  std::exception_ptr failure;
  try {
    work(0, std::min(count, size));
  } catch (...) {
    failure = std::current_exception();
  }
  for (std::future<void>& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

std::vector<xml::Node> ElementChildren(const xml::Node& parent) {
  std::vector<xml::Node> elements;
  for (xml::Node child = parent.FirstChild(); child; child = child.NextSibling()) {
    if (child.Type() == xml::NodeType::kElement) elements.push_back(child);
  }
  return elements;
}

std::string MakeCDATA(std::string_view text) {
  std::string out = "<![CDATA[";
  size_t start = 0;
  for (size_t pos = text.find("]]>"); pos != std::string_view::npos;
       pos = text.find("]]>", start)) {
    // Each "]]>" is split after its "]]": one section ends with "]]" and the next opens with ">",
    // e.g. "a]]>b" gives <![CDATA[a]]]]><![CDATA[>b]]>.
    out.append(text.substr(start, pos + 2 - start));
    out += "]]><![CDATA[";
    start = pos + 2;
  }
  out.append(text.substr(start));
  out += "]]>";
  return out;
}

std::string CDataKeepingCR(std::string_view text) {
  std::string out;
  size_t start = 0;
  for (size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', start)) {
    out += MakeCDATA(text.substr(start, cr - start));
    // A carriage return goes outside CDATA as a character reference, since XML parsers normalise a
    // raw CR to LF; "a\rb" gives two sections around &#13;.
    out += "&#13;";
    start = cr + 1;
  }
  return out + MakeCDATA(text.substr(start));
}

std::string MakeXmlElement(std::string_view name, std::string_view value, bool omit_if_empty,
                           bool as_cdata) {
  std::string n(name);
  // Blank means empty or only what text::Trim strips; a blank CDATA element holds the literal text
  // &nbsp; in its section.
  if (text::Trim(value).empty()) {
    if (omit_if_empty) return "";
    if (as_cdata) return "<" + n + ">" + MakeCDATA("&nbsp;") + "</" + n + ">";
    return "<" + n + "/>";
  }
  std::string body = as_cdata ? CDataKeepingCR(value) : EscapeXmlText(value);
  return "<" + n + ">" + body + "</" + n + ">";
}

// By its path, as the document's readers address it: a root of that local name in a namespace
// holds none of the elements they look for.
bool HasRoot(const xml::Document& doc, std::string_view root_name) {
  if (doc.Empty()) return false;
  return static_cast<bool>(doc.SelectSingleNode("/" + std::string(root_name)));
}
bool CheckDocumentRoot(const xml::Document& doc) { return HasRoot(doc, "Document-Invoice"); }
bool CheckOrderRoot(const xml::Document& doc) { return HasRoot(doc, "Document-Order"); }

}  // namespace kvad::portal
