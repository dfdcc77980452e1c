#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"
#include "platform/xml/internal.h"
#include "platform/xml/node.h"

namespace kvad::xml {

std::string_view internal::CheckedText(std::string_view text) {
  if (!text::IsXmlText(text)) throw Error("The text holds a character that XML does not allow");
  return text;
}

namespace {

using internal::CheckedText;
using internal::DocOf;
using internal::KeepDetached;

void IgnoreError(void*, xmlErrorPtr) {}

std::string ToString(const xmlChar* text) {
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Takes an owned libxml2 string.
std::string TakeString(xmlChar* text) {
  std::string out = ToString(text);
  if (text != nullptr) xmlFree(text);
  return out;
}

bool HoldsChildren(const xmlNode* node) {
  return node != nullptr && (node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_NODE);
}

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// A path of plain child steps such as "Line-Item/EAN": names without prefix, axis, predicate,
// wildcard or blanks. The readers of dictionaries and documents ask for thousands of such
// paths, and compiling each as XPath costs far more than walking the children.
bool IsChildPath(std::string_view path) {
  bool step_start = true;
  for (char c : path) {
    if (c == '/') {
      if (step_start) return false;
      step_start = true;
    } else if (step_start ? IsNameStart(c) : IsNameChar(c)) {
      step_start = false;
    } else {
      return false;
    }
  }
  return !step_start;
}

// The first node in document order that XPath selects by the child path: elements of those
// names in no namespace, each a child of the one before.
xmlNodePtr FirstByChildPath(xmlNodePtr node, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || child->ns != nullptr || child->name == nullptr ||
        step != reinterpret_cast<const char*>(child->name)) {
      continue;
    }
    if (slash == std::string_view::npos) return child;
    if (xmlNodePtr found = FirstByChildPath(child, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// One plain child path still to resolve: its next step, the steps after it ("" after the last)
// and where its node goes.
struct PendingPath {
  std::string_view step;
  std::string_view rest;
  xmlNodePtr* found;
};

PendingPath Pending(std::string_view path, xmlNodePtr* found) {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}, found};
  return {path.substr(0, slash), path.substr(slash + 1), found};
}

// FirstByChildPath for several paths in one walk: a child is entered once for every path whose
// next step names it, and children are met in document order, so each path gets the node it
// alone would get. Returns how many of `pending` were found.
std::size_t FirstByChildPaths(xmlNodePtr node, std::span<const PendingPath> pending) {
  constexpr std::size_t kMax = 32;  // the callers hand at most this many at once
  std::size_t resolved = 0;
  std::array<PendingPath, kMax> deeper;  // made once: a walk meets thousands of children
  for (xmlNodePtr child = node->children; child != nullptr && resolved < pending.size();
       child = child->next) {
    if (child->type != XML_ELEMENT_NODE || child->ns != nullptr || child->name == nullptr) continue;
    const std::string_view name = reinterpret_cast<const char*>(child->name);
    std::size_t deeper_count = 0;
    for (const PendingPath& path : pending) {
      if (*path.found != nullptr || path.step != name) continue;
      if (path.rest.empty()) {
        *path.found = child;
        ++resolved;
      } else {
        deeper[deeper_count++] = Pending(path.rest, path.found);
      }
    }
    if (deeper_count > 0) resolved += FirstByChildPaths(child, {deeper.data(), deeper_count});
  }
  return resolved;
}

std::vector<xmlNodePtr> Evaluate(xmlNodePtr context, std::string_view xpath) {
  std::vector<xmlNodePtr> found;
  xmlDocPtr doc = DocOf(context);
  if (doc == nullptr || xpath.empty()) return found;
  internal::InitLibrary();
  std::string expression(xpath);
  // A new context registers every XPath function anew, which costs far more than evaluating a
  // short path; each thread keeps one context and points it at the document of each call.
  thread_local struct ContextHolder {
    xmlXPathContextPtr ctxt = nullptr;
    ~ContextHolder() {
      if (ctxt != nullptr) xmlXPathFreeContext(ctxt);
    }
  } holder;
  if (holder.ctxt == nullptr) {
    holder.ctxt = xmlXPathNewContext(nullptr);
    if (holder.ctxt == nullptr) return found;
    holder.ctxt->error = IgnoreError;
  }
  xmlXPathContextPtr ctxt = holder.ctxt;
  ctxt->doc = doc;
  ctxt->node = context;
  ctxt->contextSize = -1;
  ctxt->proximityPosition = -1;
  xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST expression.c_str(), ctxt);
  if (result != nullptr && result->type == XPATH_NODESET && result->nodesetval != nullptr) {
    xmlNodeSetPtr set = result->nodesetval;
    xmlXPathNodeSetSort(set);
    for (int i = 0; i < set->nodeNr; ++i) {
      // Namespace nodes in a result are copies that die with it: never hand them out.
      if (set->nodeTab[i]->type != XML_NAMESPACE_DECL) found.push_back(set->nodeTab[i]);
    }
  }
  xmlXPathFreeObject(result);
  ctxt->doc = nullptr;
  ctxt->node = nullptr;
  return found;
}

// Links a node that hangs in no tree under `parent`, before `ref` (at the end when null).
// libxml2's own xmlAddChild and friends merge adjacent text nodes and free the one added,
// which would leave the caller's handle dangling; this never merges.
void Link(xmlNodePtr parent, xmlNodePtr node, xmlNodePtr ref) {
  node->parent = parent;
  if (ref == nullptr) {
    node->prev = parent->last;
    node->next = nullptr;
    if (parent->last != nullptr) {
      parent->last->next = node;
    } else {
      parent->children = node;
    }
    parent->last = node;
  } else {
    node->next = ref;
    node->prev = ref->prev;
    if (ref->prev != nullptr) {
      ref->prev->next = node;
    } else {
      parent->children = node;
    }
    ref->prev = node;
  }
}

Node Place(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr ref) {
  if (parent == nullptr) throw Error("The parent node is null");
  if (child == nullptr) throw Error("The node to place is null");
  if (!HoldsChildren(parent)) throw Error("Only elements and documents hold child nodes");
  if (ref != nullptr && ref->parent != parent) {
    throw Error("The reference node is not a child of this node");
  }
  switch (child->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
      break;
    default:
      throw Error("This kind of node cannot be placed in a tree");
  }
  xmlDocPtr doc = DocOf(parent);
  bool foreign = child->doc != doc;
  if (!foreign) {
    for (xmlNodePtr a = parent; a != nullptr; a = a->parent) {
      if (a == child) throw Error("A node cannot be placed inside itself");
    }
  }
  if (parent->type == XML_DOCUMENT_NODE) {
    if (child->type != XML_ELEMENT_NODE && child->type != XML_PI_NODE &&
        child->type != XML_COMMENT_NODE) {
      throw Error("Text cannot be placed at the top of a document");
    }
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (child->type == XML_ELEMENT_NODE && root != nullptr && root != child) {
      throw Error("A document has only one root element");
    }
  }
  if (child == ref) return NodeAccess::Make(child);

  xmlNodePtr node = child;
  if (foreign) {
    node = xmlDocCopyNode(child, doc, 1);
    if (node == nullptr) throw Error("The node cannot be copied into this document");
    KeepDetached(node);
  } else if (child->parent != nullptr) {
    xmlUnlinkNode(child);
  }
  Link(parent, node, ref);
  // An element moved away from the namespace declarations it used gets them declared again.
  if (node->type == XML_ELEMENT_NODE) xmlReconciliateNs(doc, node);
  return NodeAccess::Make(node);
}

}  // namespace

NodeType Node::Type() const {
  if (node_ == nullptr) return NodeType::kNone;
  switch (node_->type) {
    case XML_ELEMENT_NODE:
      return NodeType::kElement;
    case XML_ATTRIBUTE_NODE:
      return NodeType::kAttribute;
    case XML_TEXT_NODE:
      return NodeType::kText;
    case XML_CDATA_SECTION_NODE:
      return NodeType::kCData;
    case XML_ENTITY_REF_NODE:
      return NodeType::kEntityReference;
    case XML_PI_NODE:
      return NodeType::kProcessingInstruction;
    case XML_COMMENT_NODE:
      return NodeType::kComment;
    case XML_DOCUMENT_NODE:
      return NodeType::kDocument;
    case XML_DTD_NODE:
      return NodeType::kDocumentType;
    default:
      return NodeType::kOther;
  }
}

std::string Node::Name() const {
  if (node_ == nullptr) return "";
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      if (node_->ns != nullptr && node_->ns->prefix != nullptr) {
        return ToString(node_->ns->prefix) + ":" + ToString(node_->name);
      }
      return ToString(node_->name);
    case XML_TEXT_NODE:
      return "#text";
    case XML_CDATA_SECTION_NODE:
      return "#cdata-section";
    case XML_COMMENT_NODE:
      return "#comment";
    case XML_DOCUMENT_NODE:
      return "#document";
    default:
      return ToString(node_->name);
  }
}

std::string Node::Text() const {
  if (node_ == nullptr) return "";
  // The common cases, a text node and an element holding one text or nothing, read the content
  // as it is: libxml2 would gather it in a buffer and copy it twice.
  const xmlNode* only = node_;
  if (node_->type == XML_ELEMENT_NODE) {
    only = node_->children;
    if (only == nullptr) return "";
    if (only->next != nullptr) only = nullptr;
  }
  if (only != nullptr && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE)) {
    return ToString(only->content);
  }
  return TakeString(xmlNodeGetContent(node_));
}

void Node::SetText(std::string_view text) {
  if (node_ == nullptr) throw Error("The node is null");
  CheckedText(text);
  switch (node_->type) {
    case XML_ELEMENT_NODE: {
      // The old children are kept by the document: handles to them stay valid.
      while (node_->children != nullptr) {
        xmlNodePtr child = node_->children;
        xmlUnlinkNode(child);
        KeepDetached(child);
      }
      if (!text.empty()) {
        xmlNodePtr node =
            xmlNewDocTextLen(node_->doc, BAD_CAST text.data(), static_cast<int>(text.size()));
        if (node == nullptr) throw Error("Out of memory");
        Link(node_, node, nullptr);
      }
      return;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      xmlNodeSetContentLen(node_, BAD_CAST(text.empty() ? "" : text.data()),
                           static_cast<int>(text.size()));
      return;
    case XML_ATTRIBUTE_NODE: {
      if (node_->parent == nullptr) throw Error("The attribute belongs to no element");
      std::string value(text);
      auto* attr = reinterpret_cast<xmlAttrPtr>(node_);
      // Sets the value as plain text: "&" in it is a character, not the start of an entity.
      if (xmlSetNsProp(attr->parent, attr->ns, attr->name, BAD_CAST value.c_str()) == nullptr) {
        throw Error("The attribute cannot be set");
      }
      return;
    }
    default:
      throw Error("The text of this node cannot be set");
  }
}

std::string Node::Xml() const { return internal::SerializeNode(node_); }

Node Node::SelectSingleNode(std::string_view xpath) const {
  if (HoldsChildren(node_) && IsChildPath(xpath)) return Node(FirstByChildPath(node_, xpath));
  std::vector<xmlNodePtr> found = Evaluate(node_, xpath);
  return found.empty() ? Node() : Node(found.front());
}

PathList::PathList(std::span<const std::string_view> paths) : paths_(paths.begin(), paths.end()) {
  for (std::string_view path : paths_) plain_.push_back(IsChildPath(path));
}

void Node::SelectFirstOfEach(const PathList& paths, std::span<Node> found) const {
  if (found.size() < paths.size()) throw Error("Fewer places than paths");
  constexpr std::size_t kBatch = 32;
  std::array<PendingPath, kBatch> batch;
  std::array<xmlNodePtr, kBatch> nodes;
  std::array<std::size_t, kBatch> places;
  std::size_t count = 0;
  const auto flush = [&] {
    if (count == 0) return;
    nodes.fill(nullptr);
    FirstByChildPaths(node_, {batch.data(), count});
    for (std::size_t i = 0; i < count; ++i) found[places[i]] = Node(nodes[i]);
    count = 0;
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!HoldsChildren(node_) || !paths.plain_[i]) {
      found[i] = SelectSingleNode(paths.paths_[i]);
      continue;
    }
    batch[count] = Pending(paths.paths_[i], &nodes[count]);
    places[count++] = i;
    if (count == kBatch) flush();
  }
  flush();
}

std::vector<Node> Node::SelectNodes(std::string_view xpath) const {
  std::vector<Node> nodes;
  for (xmlNodePtr n : Evaluate(node_, xpath)) nodes.push_back(Node(n));
  return nodes;
}

Node Node::FirstChild() const { return HoldsChildren(node_) ? Node(node_->children) : Node(); }

Node Node::LastChild() const { return HoldsChildren(node_) ? Node(node_->last) : Node(); }

std::vector<Node> Node::ChildNodes() const {
  std::vector<Node> nodes;
  if (!HoldsChildren(node_)) return nodes;
  for (xmlNodePtr n = node_->children; n != nullptr; n = n->next) nodes.push_back(Node(n));
  return nodes;
}

bool Node::HasChildNodes() const { return HoldsChildren(node_) && node_->children != nullptr; }

Node Node::ParentNode() const { return node_ != nullptr ? Node(node_->parent) : Node(); }

Node Node::NextSibling() const {
  if (node_ == nullptr || node_->type == XML_ATTRIBUTE_NODE) return Node();
  return Node(node_->next);
}

Node Node::PreviousSibling() const {
  if (node_ == nullptr || node_->type == XML_ATTRIBUTE_NODE) return Node();
  return Node(node_->prev);
}

Node Node::OwnerDocument() const { return Node(reinterpret_cast<xmlNodePtr>(DocOf(node_))); }

Node Node::AppendChild(Node child) { return Place(node_, child.node_, nullptr); }

Node Node::InsertBefore(Node new_child, Node ref) {
  return Place(node_, new_child.node_, ref.node_);
}

Node Node::RemoveChild(Node child) {
  if (node_ == nullptr) throw Error("The node is null");
  if (child.node_ == nullptr || child.node_->parent != node_ || !HoldsChildren(node_)) {
    throw Error("The node to remove is not a child of this node");
  }
  xmlUnlinkNode(child.node_);
  KeepDetached(child.node_);
  return child;
}

Node Node::AppendCDATASection(std::string_view text) {
  if (node_ == nullptr) throw Error("The node is null");
  CheckedText(text);
  xmlNodePtr cdata =
      xmlNewCDataBlock(node_->doc, BAD_CAST text.data(), static_cast<int>(text.size()));
  if (cdata == nullptr) throw Error("Out of memory");
  KeepDetached(cdata);
  return Place(node_, cdata, nullptr);
}

std::string Node::Attribute(std::string_view name) const {
  if (node_ == nullptr || node_->type != XML_ELEMENT_NODE) return "";
  std::string n(name);
  return TakeString(xmlGetProp(node_, BAD_CAST n.c_str()));
}

bool Node::HasAttribute(std::string_view name) const {
  if (node_ == nullptr || node_->type != XML_ELEMENT_NODE) return false;
  std::string n(name);
  return xmlHasProp(node_, BAD_CAST n.c_str()) != nullptr;
}

bool Node::HasAttributes() const {
  return node_ != nullptr && node_->type == XML_ELEMENT_NODE &&
         (node_->properties != nullptr || node_->nsDef != nullptr);
}

void Node::SetAttribute(std::string_view name, std::string_view value) {
  if (node_ == nullptr || node_->type != XML_ELEMENT_NODE) {
    throw Error("Only elements have attributes");
  }
  std::string n(name);
  if (n.empty() || xmlValidateName(BAD_CAST n.c_str(), 0) != 0) {
    throw Error("Not a valid attribute name: " + n);
  }
  std::string v(CheckedText(value));
  if (xmlSetProp(node_, BAD_CAST n.c_str(), BAD_CAST v.c_str()) == nullptr) {
    throw Error("The attribute cannot be set");
  }
}

}  // namespace kvad::xml
