#pragma once
// Shared between document.cc and node.cc; not for use outside platform/xml.

#include <libxml/tree.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/xml/node.h"

namespace kvad::xml {

struct NodeAccess {
  static Node Make(xmlNodePtr node) { return Node(node); }
  static xmlNodePtr Raw(const Node& node) { return node.node_; }
};

namespace internal {

// Throws Error when `text` cannot be a document's text (see node.h); returns it otherwise.
std::string_view CheckedText(std::string_view text);

// Makes sure libxml2 is initialised; cheap after the first call.
void InitLibrary();

// A new empty document with its bookkeeping attached; freed only through FreeDocument.
xmlDocPtr NewDocument();
void FreeDocument(xmlDocPtr doc);

// Keeps a node that hangs in no tree owned by its document until the document is freed.
void KeepDetached(xmlNodePtr node);

// The document a node (or document node) belongs to.
xmlDocPtr DocOf(xmlNodePtr node);

// Where serialised text goes: kept in `text`, or, with `spill` set, handed on whenever a good
// piece has gathered (the rest stays in `text`). A spill that throws ends the serialisation;
// its description is kept in `error`.
struct TextOutput {
  static constexpr std::size_t kSpillSize = 1 << 20;
  std::string text;
  std::function<void(std::string_view)> spill;
  std::string error;
  std::size_t spilled = 0;  // bytes handed on so far
  void Append(std::string_view piece);
  bool Empty() const { return spilled == 0 && text.empty(); }
};

// The node limit of the loads on every thread is `limit` while one of these lives (tests show
// the limit at work on small documents with it); kMaxNodes otherwise.
class ScopedNodeLimit {
 public:
  explicit ScopedNodeLimit(std::size_t limit);
  ~ScopedNodeLimit();
  ScopedNodeLimit(const ScopedNodeLimit&) = delete;
  ScopedNodeLimit& operator=(const ScopedNodeLimit&) = delete;

 private:
  std::size_t previous_;
};

// UTF-8 serialisation of one node; a document node gives the whole document.
std::string SerializeNode(xmlNodePtr node);
// The whole document into `out`; with `declare_encoding` the declaration names the document's
// encoding.
void SerializeDocumentTo(xmlDocPtr doc, bool declare_encoding, TextOutput& out);
// The whole document; with `declare_encoding` the declaration names the document's encoding.
std::string SerializeDocument(xmlDocPtr doc, bool declare_encoding);

}  // namespace internal
}  // namespace kvad::xml
