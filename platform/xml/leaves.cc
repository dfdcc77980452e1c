#include "platform/xml/leaves.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>

#include "platform/xml/internal.h"

namespace kvad::xml {

namespace {

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsBreak(char c) { return c == '\n' || c == '\r'; }

bool HasElementChild(const xmlNode* node) {
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) return true;
  }
  return false;
}

void Detach(xmlNodePtr node) {
  xmlUnlinkNode(node);
  internal::KeepDetached(node);
}

// The layout at the start of `text`: its leading white space when that holds a line break.
std::size_t LayoutAtStart(std::string_view text) {
  std::size_t white = 0;
  bool broken = false;
  while (white < text.size() && IsWhite(text[white])) broken |= IsBreak(text[white++]);
  return broken ? white : 0;
}

// The same at the end of `text`.
std::size_t LayoutAtEnd(std::string_view text) {
  std::size_t white = 0;
  bool broken = false;
  while (white < text.size() && IsWhite(text[text.size() - 1 - white])) {
    broken |= IsBreak(text[text.size() - 1 - white]);
    ++white;
  }
  return broken ? white : 0;
}

// Takes `start` and `end` characters off the text node's ends; a node left with nothing goes.
void Cut(xmlNodePtr node, std::string_view text, std::size_t start, std::size_t end) {
  if (start == 0 && end == 0) return;
  if (start + end >= text.size()) {
    Detach(node);
    return;
  }
  const std::string kept(text.substr(start, text.size() - start - end));
  xmlNodeSetContentLen(node, BAD_CAST kept.data(), static_cast<int>(kept.size()));
}

const char* TextContent(const xmlNode* node) {
  return node != nullptr && node->type == XML_TEXT_NODE && node->content != nullptr
             ? reinterpret_cast<const char*>(node->content)
             : nullptr;
}

// Takes the layout off the ends of the element's text: the white space at either end of the text
// nodes there, when it holds a line break (a CDATA section's own content is no layout).
void TrimLayout(xmlNodePtr element) {
  xmlNodePtr first = element->children;
  xmlNodePtr last = element->last;
  if (first == last) {
    const char* content = TextContent(first);
    // Most values are compact: their first character tells without measuring the text.
    if (content == nullptr || content[0] == '\0') return;
    const std::string_view text(content);
    if (!IsWhite(text.front()) && !IsWhite(text.back())) return;
    const std::size_t start = LayoutAtStart(text);
    Cut(first, text, start, start == text.size() ? 0 : LayoutAtEnd(text.substr(start)));
    return;
  }
  if (const char* content = TextContent(first); content != nullptr && IsWhite(content[0])) {
    const std::string_view text(content);
    Cut(first, text, LayoutAtStart(text), 0);
  }
  if (const char* content = TextContent(last)) {
    const std::string_view text(content);
    Cut(last, text, 0, LayoutAtEnd(text));
  }
}

// The element's text: its text and CDATA children, read in place when there is one.
std::string_view TextOf(const xmlNode* element, std::string& gathered) {
  const xmlNode* only = element->children;
  if (only == nullptr) return {};
  if (only->next == nullptr &&
      (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE)) {
    return only->content ? std::string_view(reinterpret_cast<const char*>(only->content))
                         : std::string_view();
  }
  gathered.clear();
  for (const xmlNode* child = only; child != nullptr; child = child->next) {
    if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
        child->content != nullptr) {
      gathered += reinterpret_cast<const char*>(child->content);
    }
  }
  return gathered;
}

std::string_view NameOf(const xmlNode* element) {
  return std::string_view(reinterpret_cast<const char*>(element->name));
}

struct Tidy {
  JudgedPart judged;
  const LeafJudge& judge;
  std::string gathered;
};

void Empty(xmlNodePtr element) {
  while (element->children != nullptr) Detach(element->children);
}

// Walks the elements below `parent`; `judging` tells whether their values are judged.
void Walk(xmlNodePtr parent, bool judging, Tidy& tidy) {
  xmlNodePtr child = parent->children;
  while (child != nullptr) {
    xmlNodePtr next = child->next;
    if (child->type == XML_ELEMENT_NODE) {
      const bool part = HasElementChild(child);
      const bool judged = judging || tidy.judged(NameOf(child));
      if (part) Walk(child, judged, tidy);
      // An element whose elements have all gone is judged as the element written without them
      // would be: so a value taken out leaves the document it would be without that value. Only
      // a part judged can lose its elements.
      if (!part || (judged && !HasElementChild(child))) {
        TrimLayout(child);
        if (judged) {
          switch (tidy.judge(NodeAccess::Make(child), TextOf(child, tidy.gathered))) {
            case LeafFate::kGoes:
              Detach(child);
              break;
            case LeafFate::kEmptied:
              Empty(child);
              break;
            case LeafFate::kStays:
              break;
          }
        }
      }
    }
    child = next;
  }
}

}  // namespace

void TidyValueElements(Node top, JudgedPart judged, const LeafJudge& judge) {
  xmlNodePtr raw = NodeAccess::Raw(top);
  if (raw == nullptr) return;
  Tidy tidy{judged, judge, {}};
  Walk(raw, raw->type == XML_ELEMENT_NODE && judged(NameOf(raw)), tidy);
}

}  // namespace kvad::xml
