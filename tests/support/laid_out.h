#pragma once
// A document as partners' systems lay it out: the values of the named elements each on a line of
// their own, indented, with CR LF line breaks and tabs around them, the way a pretty-printing XML
// writer leaves a leaf element's text. Codes read from such a document are those of the compact
// one.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kvad::support {

inline constexpr char kLaidOutBefore[] = "\r\n\t\t  ";
inline constexpr char kLaidOutAfter[] = " \r\n\t";

// The document with the text of every <NAME>text</NAME> of the named elements wrapped in white
// space (an element holding other elements, or one with attributes, is left as it is).
inline std::string LaidOut(std::string document, std::initializer_list<std::string_view> names,
                           std::string_view before = kLaidOutBefore,
                           std::string_view after = kLaidOutAfter) {
  for (std::string_view name : names) {
    const std::string open = "<" + std::string(name) + ">";
    const std::string close = "</" + std::string(name) + ">";
    for (std::size_t at = document.find(open); at != std::string::npos;
         at = document.find(open, at)) {
      const std::size_t text = at + open.size();
      const std::size_t end = document.find(close, text);
      if (end == std::string::npos) break;
      if (document.find('<', text) < end) {
        at = text;
        continue;
      }
      document.insert(end, after);
      document.insert(text, before);
      at = end + before.size() + after.size() + close.size();
    }
  }
  return document;
}

}  // namespace kvad::support
