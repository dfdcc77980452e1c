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

// Takes the layout off one end of the element's text: the white space at that end of the text
// node there, when it holds a line break. A text node left with nothing goes.
void TrimLayout(xmlNodePtr end_node, bool at_start) {
  if (end_node == nullptr || end_node->type != XML_TEXT_NODE || end_node->content == nullptr) {
    return;
  }
  const std::string_view text(reinterpret_cast<const char*>(end_node->content));
  std::size_t white = 0;
  bool broken = false;
  if (at_start) {
    while (white < text.size() && IsWhite(text[white])) broken |= IsBreak(text[white++]);
  } else {
    while (white < text.size() && IsWhite(text[text.size() - 1 - white])) {
      broken |= IsBreak(text[text.size() - 1 - white]);
      ++white;
    }
  }
  if (!broken) return;
  if (white == text.size()) {
    Detach(end_node);
    return;
  }
  const std::string kept(at_start ? text.substr(white) : text.substr(0, text.size() - white));
  xmlNodeSetContentLen(end_node, BAD_CAST kept.data(), static_cast<int>(kept.size()));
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
  const LeafDrop& drop;
  std::string gathered;
};

// Walks the elements below `parent`; `judging` tells whether their values are judged.
void Walk(xmlNodePtr parent, bool judging, Tidy& tidy) {
  xmlNodePtr child = parent->children;
  while (child != nullptr) {
    xmlNodePtr next = child->next;
    if (child->type == XML_ELEMENT_NODE) {
      if (HasElementChild(child)) Walk(child, judging || tidy.judged(NameOf(child)), tidy);
      // An element whose elements have all gone is judged as the element written without them
      // would be: so a value taken out leaves the document it would be without that value.
      if (!HasElementChild(child)) {
        TrimLayout(child->children, /*at_start=*/true);
        TrimLayout(child->last, /*at_start=*/false);
        if (judging && tidy.drop(NodeAccess::Make(child), TextOf(child, tidy.gathered))) {
          Detach(child);
        }
      }
    }
    child = next;
  }
}

}  // namespace

void TidyValueElements(Node top, JudgedPart judged, const LeafDrop& drop) {
  xmlNodePtr raw = NodeAccess::Raw(top);
  if (raw == nullptr) return;
  Tidy tidy{judged, drop, {}};
  Walk(raw, raw->type == XML_ELEMENT_NODE && judged(NameOf(raw)), tidy);
}

}  // namespace kvad::xml
