#pragma once
// An XML document: load from a file, text or bytes, select by XPath, change, serialise, save.
//
// Loading never throws. A text that is not well-formed XML (an HTML error page, plain text,
// nothing) leaves the document empty (no root) and the load returns false; ParseError() then
// says why. A document whose DOCTYPE declares anything or names an external DTD is refused the
// same way, before any of it is read (no document here needs a DTD; entity declarations are
// how a small text blows up on every read). Network access is off. Text nodes holding only
// white space are dropped on load (except under xml:space="preserve", or beside a CDATA section),
// so the children of an element are its elements, not its indentation; CDATA sections are kept as
// they are.
//
// Serialisation (Xml(), Node::Xml()) gives UTF-8 text without added indentation:
//   - the declaration first, when the document has one, as <?xml version="1.0"?> (the
//     encoding attribute is left out: the text is UTF-8 whatever the declaration said; a
//     standalone attribute is kept), then "\n";
//   - the top-level nodes (comments, processing instructions, the root) joined by "\n", with
//     no line end after the last one;
//   - empty elements as <a/>, attributes in double quotes;
//   - characters as themselves (no &#...; references); only <, >, & and CR are escaped in text,
//     and <, &, ", TAB, LF and CR in attribute values.
//
// Save(path) writes the same text in the declared encoding (UTF-8 when none is declared), with
// the encoding attribute in the declaration, and a final "\n". A document without declaration
// is written without one. A character that the encoding cannot hold is written as a character
// reference (inside a CDATA section that changes the text, so keep CDATA text to characters
// the document's encoding holds).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/node.h"

struct _xmlDoc;

namespace kvad::xml {

// What a document may cost as it is read; past either limit the load stops at once and fails as
// for text that is not XML, with the reason below as its ParseError(). The documents of this
// system carry a few attributes (namespace declarations and schema locations on a root), and
// the largest of them, a dictionary of 200,000 products, about 4 million nodes, some 500 MB.
inline constexpr int kMaxAttributes = 256;  // attributes and namespace declarations of one element
inline constexpr std::size_t kMaxNodes = 8'000'000;  // elements, attributes and texts, in all
inline constexpr const char* kTooManyAttributes = "An element has more attributes than accepted";
inline constexpr const char* kTooManyNodes = "The document has more nodes than accepted";

class Document {
 public:
  // An empty document: no root, no declaration.
  Document();
  ~Document();
  Document(Document&& other) noexcept;
  Document& operator=(Document&& other) noexcept;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Each load replaces the whole content; handles to the old content are invalid afterwards.
  // Text that is already UTF-8 (a string). An encoding named in its declaration does not change
  // how the text is read; it is kept as the document's declared encoding, which Save() uses.
  bool LoadXml(std::string_view text);
  // Raw bytes, read in the encoding the declaration (or a byte order mark) names, UTF-8 when
  // none is named.
  bool LoadBytes(std::string_view bytes);
  // A file, read as LoadBytes() reads bytes. A missing or unreadable file gives false.
  bool Load(const std::string& path);
  // Why the last load failed; "" after a successful one.
  const std::string& ParseError() const { return parse_error_; }

  bool Empty() const { return !Root(); }
  Node Root() const;             // the document element; null when empty
  std::string RootName() const;  // "" when empty
  Node DocumentNode() const;     // the document itself: XPath from the top, top-level children
  bool HasDeclaration() const;
  std::string Encoding() const;  // the declared encoding; "" when none is declared

  // Shortcuts for DocumentNode().SelectSingleNode / SelectNodes.
  Node SelectSingleNode(std::string_view xpath) const;
  std::vector<Node> SelectNodes(std::string_view xpath) const;

  std::string Xml() const;
  // The bytes Save() writes: the text in the declared encoding (UTF-8 when none, or when the
  // declared one cannot be written).
  std::string FileBytes() const;
  // Writes the file atomically (a failed save leaves the previous file as it was). Throws Error
  // with a description when the file cannot be written. A document whose declared encoding
  // cannot be written is written as UTF-8, its declaration saying so.
  void Save(const std::string& path) const;

  // New nodes of this document, not yet in the tree (place them with Node::AppendChild).
  // CreateElement throws Error for a name that is not an XML name.
  Node CreateElement(std::string_view name);
  Node CreateTextNode(std::string_view text);
  Node CreateCDATASection(std::string_view text);
  // A copy of a node of any document, owned by this one and not yet in the tree; `deep` copies
  // the descendants too (attributes are always copied). Null for a null node; throws Error for
  // a document or attribute node.
  Node ImportNode(Node node, bool deep);

 private:
  void Reset(_xmlDoc* doc);
  // Takes a parsed document, or on nullptr an empty one and the parse error.
  bool TakeParsed(_xmlDoc* doc, const std::string& error);

  _xmlDoc* doc_ = nullptr;
  std::string parse_error_;
};

}  // namespace kvad::xml
