#pragma once
// A light, nullable handle to one node of an XML document (kvad::xml::Document).
//
// Lifetime: a handle is valid while its document lives and until the document is loaded again.
// Nodes taken out of the tree (RemoveChild, the children replaced by SetText) and nodes created
// but never placed stay owned by their document until it goes away, so a handle to them never
// dangles and they can be placed again.
//
// Reading a null handle is harmless (empty text, null nodes, empty lists). Changing the tree
// through a null handle, or in a way the tree cannot hold, throws kvad::xml::Error.
//
// All text is UTF-8. Text that is not well-formed UTF-8 or holds a character XML does not allow
// (a control character other than tab, LF and CR, U+FFFE, U+FFFF) is refused with Error when it
// is set, so no document written here is one its reader refuses.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;

namespace kvad::xml {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PathList;

enum class NodeType {
  kNone,  // the null handle
  kElement,
  kAttribute,
  kText,
  kCData,
  kEntityReference,
  kProcessingInstruction,
  kComment,
  kDocument,
  kDocumentType,
  kOther,
};

class Node {
 public:
  Node() = default;

  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const Node& other) const = default;

  NodeType Type() const;
  // Element and attribute names as written ("p:name" with a prefix); "#text", "#cdata-section",
  // "#comment", "#document" for the other kinds; "" for the null handle.
  std::string Name() const;

  // The text of the node and all its descendants, concatenated (text and CDATA, no comments):
  // the typed value of an untyped document. "" for the null handle.
  std::string Text() const;
  // Element: its children are replaced by one text node (none when `text` is empty).
  // Text, CDATA, comment, processing instruction, attribute: the content becomes `text`, the node
  // keeps its kind. The text is stored as given; serialising escapes it.
  void SetText(std::string_view text);

  // This node alone, serialised as UTF-8 without indentation (see Document::Xml for the format).
  std::string Xml() const;

  // XPath 1.0, relative to this node. A bad expression, an expression that gives no node set, or
  // the null handle give a null node / an empty list. Nodes come in document order.
  Node SelectSingleNode(std::string_view xpath) const;
  std::vector<Node> SelectNodes(std::string_view xpath) const;
  // found[i] becomes SelectSingleNode(paths[i]) for every path; plain child paths (such as
  // "Line-Item/EAN") are all resolved in one walk over the children, which is what a reader of
  // many records with many fields wants. Throws Error when found is shorter than paths.
  void SelectFirstOfEach(const PathList& paths, std::span<Node> found) const;

  // Tree navigation. Attributes are leaves without siblings here (read them through
  // Attribute()); the parent of an attribute is its element, the parent of the root element
  // is the document node.
  Node FirstChild() const;
  Node LastChild() const;
  std::vector<Node> ChildNodes() const;
  bool HasChildNodes() const;
  Node ParentNode() const;
  Node NextSibling() const;
  Node PreviousSibling() const;
  // The document node this node belongs to (the node itself for a document node).
  Node OwnerDocument() const;

  // Places `child` as the last child and returns the placed node. A node of this document is
  // moved from where it was. A node of another document is copied (deep) into this one and the
  // copy is returned; the original stays untouched. Throws Error when the tree cannot hold the
  // node: null handles, a parent that is not an element or document, an attribute or document
  // as child, a node put inside itself, text or a second element at the document's top.
  Node AppendChild(Node child);
  // Like AppendChild, but before `ref`, which must be a child of this node (null: at the end).
  Node InsertBefore(Node new_child, Node ref);
  // Takes `child` out of the tree and returns it (still usable, owned by the document).
  // Throws Error when `child` is not a child of this node.
  Node RemoveChild(Node child);
  // Creates a CDATA section holding `text` exactly and appends it; returns it.
  Node AppendCDATASection(std::string_view text);

  // Elements only. Attribute() gives "" when the attribute is missing.
  std::string Attribute(std::string_view name) const;
  bool HasAttribute(std::string_view name) const;
  // Whether the element carries any attribute or namespace declaration.
  bool HasAttributes() const;
  void SetAttribute(std::string_view name, std::string_view value);

 private:
  friend class Document;
  friend struct NodeAccess;
  explicit Node(_xmlNode* node) : node_(node) {}

  _xmlNode* node_ = nullptr;
};

// The paths a reader asks of every record, looked at once (Node::SelectFirstOfEach). Holds views
// of the texts it is given, which must outlive it (string literals do).
class PathList {
 public:
  explicit PathList(std::span<const std::string_view> paths);
  std::size_t size() const { return paths_.size(); }

 private:
  friend class Node;
  std::vector<std::string_view> paths_;
  std::vector<bool> plain_;  // a path of plain child steps, found without XPath
};

}  // namespace kvad::xml
