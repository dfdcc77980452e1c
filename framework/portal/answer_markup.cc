#include "framework/portal/answer_markup.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "platform/text/text.h"

namespace kvad::portal {
namespace {

// The elements of HTML, those of its older versions included: the server's own pages begin with
// one of them, often without "html", "head" or "body" ("<h1>Service Unavailable</h1>",
// "<title>Error</title>"). No document of the portal's has a root of these names. Sorted.
constexpr std::string_view kHtmlElements[] = {
    "a",          "abbr",     "acronym",  "address",    "applet",   "area",     "article",
    "aside",      "audio",    "b",        "base",       "basefont", "bdi",      "bdo",
    "bgsound",    "big",      "blink",    "blockquote", "body",     "br",       "button",
    "canvas",     "caption",  "center",   "cite",       "code",     "col",      "colgroup",
    "data",       "datalist", "dd",       "del",        "details",  "dfn",      "dialog",
    "dir",        "div",      "dl",       "dt",         "em",       "embed",    "fieldset",
    "figcaption", "figure",   "font",     "footer",     "form",     "frame",    "frameset",
    "h1",         "h2",       "h3",       "h4",         "h5",       "h6",       "head",
    "header",     "hgroup",   "hr",       "html",       "i",        "iframe",   "image",
    "img",        "input",    "ins",      "isindex",    "kbd",      "keygen",   "label",
    "legend",     "li",       "link",     "listing",    "main",     "map",      "mark",
    "marquee",    "menu",     "menuitem", "meta",       "meter",    "multicol", "nav",
    "nextid",     "nobr",     "noembed",  "noframes",   "noscript", "object",   "ol",
    "optgroup",   "option",   "output",   "p",          "param",    "picture",  "plaintext",
    "pre",        "progress", "q",        "rb",         "rp",       "rt",       "rtc",
    "ruby",       "s",        "samp",     "script",     "search",   "section",  "select",
    "slot",       "small",    "source",   "spacer",     "span",     "strike",   "strong",
    "style",      "sub",      "summary",  "sup",        "table",    "tbody",    "td",
    "template",   "textarea", "tfoot",    "th",         "thead",    "time",     "title",
    "tr",         "track",    "tt",       "u",          "ul",       "var",      "video",
    "wbr",        "xmp",
};
static_assert(std::is_sorted(std::begin(kHtmlElements), std::end(kHtmlElements)));

// Whether the name, in any case and without its namespace prefix, is an element of HTML.
bool IsHtmlElement(std::string_view name) {
  const std::string local = text::LCase(name.substr(name.find(':') + 1));
  return std::binary_search(std::begin(kHtmlElements), std::end(kHtmlElements), local);
}

// Whether the name, in any case and without its namespace prefix, is the root of an HTML page.
bool IsPageRoot(std::string_view name) {
  return text::LCase(name.substr(name.find(':') + 1)) == "html";
}

// What an answer's markup begins with: its first element's name (as far as the bytes give it)
// and whether the bytes end within that name, past a byte order mark, the declaration, comments,
// processing instructions and a DOCTYPE; the name the DOCTYPE gives; whether it declares itself
// XML (a declaration or a byte order mark); and whether a text stands where the first element
// should.
struct AnswerMarkup {
  std::string root;
  bool root_cut = false;
  std::string doctype;
  bool declared = false;
  bool text = false;
};

// A UTF-16 text's characters, those beyond ASCII as 0x80, from the byte `from` on.
std::string Narrowed(std::string_view bytes, std::size_t from, bool little_endian) {
  std::string narrow;
  for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
    const auto low = static_cast<unsigned char>(bytes[little_endian ? i : i + 1]);
    const auto high = static_cast<unsigned char>(bytes[little_endian ? i + 1 : i]);
    narrow += high == 0 && low < 0x80 ? static_cast<char>(low) : '\x80';
  }
  return narrow;
}

AnswerMarkup MarkupOf(std::string_view response) {
  AnswerMarkup markup;
  std::string narrow;
  if (response.starts_with("\xFF\xFE") || response.starts_with("\xFE\xFF")) {
    narrow = Narrowed(response, 2, response[0] == '\xFF');
    response = narrow;
    markup.declared = true;
  } else if (response.starts_with(std::string_view("<\0", 2)) ||
             response.starts_with(std::string_view("\0<", 2))) {
    // UTF-16 without a byte order mark: its characters tell the same.
    narrow = Narrowed(response, 0, response[0] == '<');
    response = narrow;
  } else if (response.starts_with("\xEF\xBB\xBF")) {
    response.remove_prefix(3);
    markup.declared = true;
  }
  const auto name_end = [&](std::size_t i) {
    std::size_t end = i;
    while (end < response.size() && !std::isspace(static_cast<unsigned char>(response[end])) &&
           response[end] != '>' && response[end] != '/' && response[end] != '[') {
      ++end;
    }
    return end;
  };
  const auto name_at = [&](std::size_t i) {
    if (i >= response.size()) return std::string();
    return std::string(response.substr(i, name_end(i) - i));
  };
  for (;;) {
    // Only the leading white space: white space after a name shows the name whole.
    while (!response.empty() && std::isspace(static_cast<unsigned char>(response.front()))) {
      response.remove_prefix(1);
    }
    std::size_t end = std::string_view::npos;
    if (response.starts_with("<?")) {
      // A declaration, also one the answer was cut short within ("<?xm").
      const std::string_view xml = "<?xml";
      markup.declared = markup.declared || response.starts_with(xml) || xml.starts_with(response);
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
        markup.root_cut = name_end(1) == response.size();
      }
      return markup;
    } else {
      // A text where the markup should begin ("Service Unavailable" behind a byte order mark or
      // a declaration) is the server's word, not a document; nothing left is an answer cut short.
      markup.text = !response.empty() && response != "<";
      return markup;
    }
    if (end == std::string_view::npos || end > response.size()) return markup;
    response.remove_prefix(end);
  }
}

}  // namespace

bool HeldXml(std::string_view response) {
  const AnswerMarkup markup = MarkupOf(response);
  // A name the bytes end within was cut short and may have gone on to any name ("<s" of
  // "<show-document-response>"): only a page's own root, which no document of the portal's
  // begins with, tells a page.
  if (markup.root_cut) return !IsPageRoot(markup.root);
  if (!markup.root.empty()) return !IsHtmlElement(markup.root);
  if (markup.text) return false;
  return (markup.declared || !markup.doctype.empty()) && !IsHtmlElement(markup.doctype);
}

}  // namespace kvad::portal
