/*
 * Walks an XML file's bytes tag by tag, without a parser. FindElements records, for each element
 * below the root, its path, its occurrence among elements of that path, and the byte offsets of
 * its tags and content. VariantsOf takes one such element and returns whole copies of the file in
 * which only that element's bytes are changed: left out, emptied, set to "-1", or its text wrapped
 * in CRLF and tabs. The offsets index the string FindElements was given, so VariantsOf must get
 * the same bytes.
 */
#include "tests/sweep/world_elements.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace kvad::sweep {
namespace {

// A tag name runs up to the first character outside this set, so "<nip id='1'>" names "nip".
bool NameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An element whose start tag has been met and whose end tag is still to come.
struct Open {
  Element element;
  std::string name;
};

}  // namespace

std::vector<Element> FindElements(const std::string& doc, int bound) {
  std::vector<Element> all;
  std::vector<Open> stack;
  std::size_t i = doc.find('<');
  // Comments, CDATA sections, processing instructions and declarations are skipped whole, so a '<'
  // inside them opens no element; if their end is missing, i becomes npos and the walk stops.
  while (i != std::string::npos && i + 1 < doc.size()) {
    std::string_view close = "";
    if (doc.compare(i, 4, "<!--") == 0) close = "-->";
    if (doc.compare(i, 9, "<![CDATA[") == 0) close = "]]>";
    if (!close.empty() || doc[i + 1] == '?' || doc[i + 1] == '!') {
      const std::size_t end = doc.find(close.empty() ? ">" : close, i);
      i = end == std::string::npos ? end : doc.find('<', end);
      continue;
    }
    const std::size_t end = doc.find('>', i);
    if (end == std::string::npos) break;
    // An end tag closes whatever is on top of the stack, whatever its name; an end tag met with an
    // empty stack is passed over.
    if (doc[i + 1] == '/') {
      if (!stack.empty()) {
        Element element = stack.back().element;
        stack.pop_back();
        element.content_end = i;
        element.end = end + 1;
        all.push_back(element);
      }
      i = doc.find('<', end);
      continue;
    }
    std::size_t name_end = i + 1;
    while (name_end < end && NameChar(doc[name_end])) ++name_end;
    const std::string name = doc.substr(i + 1, name_end - i - 1);
    // The parent is marked as a part as soon as any child start tag is met inside it.
    if (!stack.empty()) stack.back().element.part = true;
    const std::string path = stack.empty() ? name : stack.back().element.path + "/" + name;
    // content_begin, content_end and end all sit just past the start tag until an end tag is met,
    // and stay there for a self-closing element.
    Element element{path, 0, i, end + 1, end + 1, end + 1, false};
    if (doc[end - 1] == '/') {
      all.push_back(element);
    } else {
      stack.push_back({element, name});
    }
    i = doc.find('<', end);
  }
  // Document order is the order of the start tags; the root is the file, not one of its elements.
  std::sort(all.begin(), all.end(),
            [](const Element& a, const Element& b) { return a.start < b.start; });
  // A path without '/' is the root and is dropped. Occurrences count every element of a path, so
  // with bound 2 a third element of a path gets 3 and is left out.
  std::vector<Element> found;
  std::map<std::string, int> seen;
  for (Element& element : all) {
    if (element.path.find('/') == std::string::npos) continue;
    element.occurrence = ++seen[element.path];
    if (element.occurrence <= bound) found.push_back(element);
  }
  return found;
}

std::vector<Variant> VariantsOf(const std::string& doc, const Element& element) {
  // Rebuilds the element from its own start tag: "<a x='1'/>" first becomes "<a x='1'>", and empty
  // content writes it back as "<a x='1'/>". The name runs up to the first blank, '/' or '>'.
  auto with_content = [&](const std::string& content) {
    std::string start_tag = doc.substr(element.start, element.content_begin - element.start);
    if (start_tag.ends_with("/>")) start_tag.replace(start_tag.size() - 2, 2, ">");
    const std::string name = start_tag.substr(1, start_tag.find_first_of(" \t\r\n/>") - 1);
    std::string changed = doc;
    changed.replace(element.start, element.end - element.start,
                    content.empty() ? start_tag.substr(0, start_tag.size() - 1) + "/>"
                                    : start_tag + content + "</" + name + ">");
    return changed;
  };
  std::string without = doc;
  without.erase(element.start, element.end - element.start);
  // Leaving out erases only [start, end); the white space around the element stays.
  std::vector<Variant> variants = {
      {"left out", without}, {"empty", with_content("")}, {"-1", with_content("-1")}};
  const std::string text =
      doc.substr(element.content_begin, element.content_end - element.content_begin);
  // Only a value with a text that does not already start or end in white space is laid out:
  // "<nip>123</nip>" becomes "<nip>\r\n\t\t123\r\n\t</nip>".
  if (!element.part && !text.empty() && !Blank(text.front()) && !Blank(text.back())) {
    variants.push_back({"laid out", with_content("\r\n\t\t" + text + "\r\n\t")});
  }
  return variants;
}

}  // namespace kvad::sweep
