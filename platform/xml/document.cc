#include "platform/xml/document.h"

#include "platform/files/files.h"

#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/xml/diagnostics.h"
#include "platform/xml/internal.h"

namespace kvad::xml {
namespace internal {
namespace {

// What a document carries besides its tree: the nodes that hang in no tree.
struct DocState {
  std::vector<xmlNodePtr> detached;
};

void IgnoreError(void*, xmlErrorPtr) {}

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsBlank(const xmlChar* text) {
  if (text == nullptr) return true;
  for (const xmlChar* p = text; *p != 0; ++p) {
    if (!IsXmlSpace(static_cast<char>(*p))) return false;
  }
  return true;
}

// White space beside a CDATA section is part of the text (a line break written as "&#13;"
// between two sections), not indentation.
bool NextToCData(xmlNodePtr text) {
  return (text->prev != nullptr && text->prev->type == XML_CDATA_SECTION_NODE) ||
         (text->next != nullptr && text->next->type == XML_CDATA_SECTION_NODE);
}

// Drops the element's child text nodes that hold only white space (indentation), as the
// controls expect to see elements as the children of elements. xml:space="preserve" keeps them.
// Returns how many it dropped.
std::size_t DropBlankChildren(xmlNodePtr element) {
  int preserve = -2;  // not looked up yet
  std::size_t dropped = 0;
  xmlNodePtr child = element->children;
  while (child != nullptr) {
    xmlNodePtr next = child->next;
    if (child->type == XML_TEXT_NODE && IsBlank(child->content) && !NextToCData(child)) {
      if (preserve == -2) preserve = xmlNodeGetSpacePreserve(element);
      if (preserve != 1) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        ++dropped;
      }
    }
    child = next;
  }
  return dropped;
}

// The encoding named by the XML declaration at the start of `text`; "" when there is none.
std::string DeclaredEncoding(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.substr(0, 5) != "<?xml" || text.size() < 6 || !IsXmlSpace(text[5])) return "";
  std::string_view decl = text.substr(0, text.find("?>"));
  size_t pos = decl.find("encoding");
  if (pos == std::string_view::npos) return "";
  pos += 8;
  while (pos < decl.size() && (IsXmlSpace(decl[pos]) || decl[pos] == '=')) ++pos;
  if (pos >= decl.size() || (decl[pos] != '"' && decl[pos] != '\'')) return "";
  char quote = decl[pos++];
  size_t end = decl.find(quote, pos);
  if (end == std::string_view::npos) return "";
  return std::string(decl.substr(pos, end - pos));
}

std::atomic<std::size_t> node_limit{kMaxNodes};

constexpr const char* kDtdRefused = "The document declares a DTD, which is not accepted";

// Set on the parser context while a document is read, so that the hooks below can refuse it;
// with the parser's own handlers, which the hooks call.
struct ParseState {
  const char* refusal = nullptr;  // why the reading was stopped
  std::size_t nodes = 0;          // the nodes the tree holds so far
  startElementNsSAX2Func start_element = nullptr;
  endElementNsSAX2Func end_element = nullptr;
  charactersSAXFunc characters = nullptr;
  ignorableWhitespaceSAXFunc blanks = nullptr;
  cdataBlockSAXFunc cdata = nullptr;
  commentSAXFunc comment = nullptr;
  processingInstructionSAXFunc instruction = nullptr;
};

ParseState& StateOf(void* context) {
  return *static_cast<ParseState*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void Refuse(void* context, const char* why) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
  StateOf(context).refusal = why;
  ctxt->wellFormed = 0;
  xmlStopParser(ctxt);
}

// Counts `added` nodes about to be made; past the limit the reading stops and false is returned.
// The limit keeps what a document costs in memory near a gigabyte, whatever its bytes hold.
bool CountNodes(void* context, std::size_t added) {
  ParseState& state = StateOf(context);
  state.nodes += added;
  if (state.nodes <= node_limit.load(std::memory_order_relaxed)) return true;
  Refuse(context, kTooManyNodes);
  return false;
}

// True when an element of the text being read has, or is about to have, more attributes (or
// namespace declarations in scope) than any document may carry. Read from the parser's own
// tables, grown as a start tag's attributes are read: the parser checks each new attribute
// against all before it, and so a tag of 100,000 attributes costs minutes before its end is
// reached. The table of a start tag's attributes holds five entries an attribute and grows to
// twice (entries + 10) when full; it grows past the size below only for an element with more
// attributes than the limit.
bool StartTagTooLarge(xmlParserCtxtPtr ctxt) {
  return ctxt->maxatts > 2 * (5 * kMaxAttributes + 10) || ctxt->nsNr > 2 * kMaxAttributes;
}

void StartElementCounted(void* context, const xmlChar* local_name, const xmlChar* prefix,
                         const xmlChar* uri, int namespace_count, const xmlChar** namespaces,
                         int attribute_count, int defaulted_count, const xmlChar** attributes) {
  if (namespace_count + attribute_count > kMaxAttributes) {
    Refuse(context, kTooManyAttributes);
    return;
  }
  // An attribute is two nodes (the attribute and its text), a namespace declaration one.
  const auto added = static_cast<std::size_t>(1 + 2 * attribute_count + namespace_count);
  if (!CountNodes(context, added)) return;
  StateOf(context).start_element(context, local_name, prefix, uri, namespace_count, namespaces,
                                 attribute_count, defaulted_count, attributes);
}

// Text read in pieces (around character references, across chunks) joins the text node before
// it: only the first piece makes a node.
bool JoinsText(void* context) {
  xmlNodePtr parent = static_cast<xmlParserCtxtPtr>(context)->node;
  if (parent == nullptr || parent->last == nullptr) return false;
  return parent->last->type == XML_TEXT_NODE && parent->last->name == xmlStringText;
}

void CharactersCounted(void* context, const xmlChar* text, int length) {
  if (JoinsText(context) || CountNodes(context, 1)) {
    StateOf(context).characters(context, text, length);
  }
}

void BlanksCounted(void* context, const xmlChar* text, int length) {
  if (JoinsText(context) || CountNodes(context, 1)) StateOf(context).blanks(context, text, length);
}

void CDataCounted(void* context, const xmlChar* text, int length) {
  if (CountNodes(context, 1)) StateOf(context).cdata(context, text, length);
}

void CommentCounted(void* context, const xmlChar* text) {
  if (CountNodes(context, 1)) StateOf(context).comment(context, text);
}

void InstructionCounted(void* context, const xmlChar* target, const xmlChar* data) {
  if (CountNodes(context, 1)) StateOf(context).instruction(context, target, data);
}

// Each element, once its end tag is read, loses its blank children: the element and its
// children are still in the processor's cache then, where a pass over the finished tree would
// fetch every node of it again.
void EndElementDroppingBlanks(void* context, const xmlChar* local_name, const xmlChar* prefix,
                              const xmlChar* uri) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
  xmlNodePtr element = ctxt->node;
  ParseState& state = StateOf(context);
  if (state.end_element != nullptr) state.end_element(context, local_name, prefix, uri);
  if (element != nullptr && element->type == XML_ELEMENT_NODE) {
    state.nodes -= std::min(state.nodes, DropBlankChildren(element));
  }
}

// Puts the counting hooks in place of the parser's own handlers, which they call.
void HookHandlers(xmlSAXHandler& sax, ParseState& state) {
  state.start_element = sax.startElementNs;
  state.end_element = sax.endElementNs;
  state.characters = sax.characters;
  state.blanks = sax.ignorableWhitespace;
  state.cdata = sax.cdataBlock;
  state.comment = sax.comment;
  state.instruction = sax.processingInstruction;
  sax.startElementNs = StartElementCounted;
  sax.endElementNs = EndElementDroppingBlanks;
  if (sax.characters != nullptr) sax.characters = CharactersCounted;
  if (sax.ignorableWhitespace != nullptr) sax.ignorableWhitespace = BlanksCounted;
  if (sax.cdataBlock != nullptr) sax.cdataBlock = CDataCounted;
  if (sax.comment != nullptr) sax.comment = CommentCounted;
  if (sax.processingInstruction != nullptr) sax.processingInstruction = InstructionCounted;
}

// No document of this system needs a DTD. One that brings declarations (an internal subset) or
// points at an external DTD is refused here, as the DOCTYPE is met and before anything of it
// is read: entity declarations are how a small text expands to gigabytes on every read of a
// node's text. A bare <!DOCTYPE name> declares nothing and is let through.
void RefuseDtd(void* context, const xmlChar* name, const xmlChar* external_id,
               const xmlChar* system_id) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(context);
  const bool has_internal_subset =
      ctxt->input != nullptr && ctxt->input->cur != nullptr && *ctxt->input->cur == '[';
  if (external_id == nullptr && system_id == nullptr && !has_internal_subset) {
    xmlSAX2InternalSubset(context, name, external_id, system_id);
    return;
  }
  Refuse(context, kDtdRefused);
}

std::string Describe(const xmlError* error) {
  if (error == nullptr || error->message == nullptr) return "The text is not well-formed XML";
  std::string message = error->message;
  while (!message.empty() && IsXmlSpace(message.back())) message.pop_back();
  if (error->line > 0) message = "Line " + std::to_string(error->line) + ": " + message;
  return message;
}

// The bytes still to hand to the parser.
struct ByteCursor {
  const char* next;
  size_t left;
};

int ReadChunk(void* context, char* buffer, int length) {
  auto* cursor = static_cast<ByteCursor*>(context);
  const size_t n = std::min(cursor->left, static_cast<size_t>(length));
  std::memcpy(buffer, cursor->next, n);
  cursor->next += n;
  cursor->left -= n;
  return static_cast<int>(n);
}

int CloseNothing(void*) { return 0; }

// The source of a parse, read through a check of the start tag being read: the parser asks for
// more bytes every few kilobytes, also inside a start tag that runs to megabytes.
struct GuardedSource {
  xmlInputReadCallback read;
  void* source;
  xmlParserCtxtPtr ctxt;
};

int ReadGuarded(void* context, char* buffer, int length) {
  auto* guarded = static_cast<GuardedSource*>(context);
  if (StartTagTooLarge(guarded->ctxt)) {
    // A read error ends the parse; stopping the parser here would free the buffer it is growing.
    StateOf(guarded->ctxt).refusal = kTooManyAttributes;
    return -1;
  }
  return guarded->read(guarded->source, buffer, length);
}

// A file read by the parser in chunks, and what went wrong reading it.
struct FileSource {
  files::FileReader& reader;
  std::string error;
};

int ReadFileChunk(void* context, char* buffer, int length) {
  auto* source = static_cast<FileSource*>(context);
  try {
    return static_cast<int>(source->reader.Read(buffer, static_cast<size_t>(length)));
  } catch (const std::exception& e) {
    source->error = e.what();
    return -1;
  }
}

// Parses what `read` hands out chunk by chunk; nullptr and a description in `error` when it is
// not a well-formed document. `utf8_text`: the data is UTF-8 whatever its declaration says.
xmlDocPtr ParseChunks(xmlInputReadCallback read, void* source, const char* url, bool utf8_text,
                      std::string* error) {
  InitLibrary();
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (ctxt == nullptr) {
    *error = "Out of memory";
    return nullptr;
  }
  ctxt->sax->serror = IgnoreError;
  ctxt->sax->internalSubset = RefuseDtd;
  ParseState state;
  ctxt->_private = &state;
  HookHandlers(*ctxt->sax, state);
  GuardedSource guarded{read, source, ctxt};
  // No entity substitution, no DTD loading, no network: a document cannot reach outside.
  // Names come from the parser's dictionary, each distinct name held once: a dictionary of
  // 50,000 products repeats a dozen names half a million times. A node never moves between
  // documents (Place copies a foreign node into its new document's dictionary).
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (utf8_text) options |= XML_PARSE_IGNORE_ENC;
  xmlDocPtr doc = xmlCtxtReadIO(ctxt, ReadGuarded, CloseNothing, &guarded, url,
                                utf8_text ? "UTF-8" : nullptr, options);
  if (state.refusal != nullptr) {
    if (doc != nullptr) xmlFreeDoc(doc);
    doc = nullptr;
    *error = state.refusal;
  } else if (doc == nullptr) {
    *error = Describe(xmlCtxtGetLastError(ctxt));
  } else if (xmlDocGetRootElement(doc) == nullptr) {
    xmlFreeDoc(doc);
    doc = nullptr;
    *error = "The document has no root element";
  }
  xmlFreeParserCtxt(ctxt);
  if (doc == nullptr) return nullptr;
  doc->_private = new DocState;
  return doc;
}

// Parses `data`, as ParseChunks.
xmlDocPtr Parse(std::string_view data, const char* url, bool utf8_text, std::string* error) {
  if (data.size() > static_cast<size_t>(INT_MAX)) {
    *error = "The document is too large";
    return nullptr;
  }
  // The parser reads the bytes in chunks, as from a file: read from memory it would first copy
  // them whole, and a dictionary runs to tens of megabytes.
  ByteCursor cursor{data.data(), data.size()};
  return ParseChunks(ReadChunk, &cursor, url, utf8_text, error);
}

// Parses the file's bytes as they are read, without a copy of the whole file.
xmlDocPtr ParseFile(const std::string& path, std::string* error) {
  try {
    files::FileReader reader(path);
    if (reader.SizeHint() > static_cast<size_t>(INT_MAX)) {
      *error = "The document is too large";
      return nullptr;
    }
    FileSource source{reader, {}};
    xmlDocPtr doc = ParseChunks(ReadFileChunk, &source, nullptr, false, error);
    if (!source.error.empty()) {
      if (doc != nullptr) xmlFreeDoc(doc);
      *error = source.error;
      return nullptr;
    }
    return doc;
  } catch (const std::exception& e) {
    // Refuses a folder or an unreadable file with a description, as a missing one.
    *error = e.what();
    return nullptr;
  }
}

void SetEncoding(xmlDocPtr doc, const std::string& encoding) {
  if (doc->encoding != nullptr) xmlFree(const_cast<xmlChar*>(doc->encoding));
  doc->encoding = encoding.empty() ? nullptr : xmlStrdup(BAD_CAST encoding.c_str());
}

bool IsUtf8(const std::string& encoding) {
  std::string upper = encoding;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper == "UTF-8" || upper == "UTF8";
}

// `utf8` in `encoding`; characters the encoding cannot hold become character references.
bool Encode(const std::string& utf8, const std::string& encoding, std::string* out) {
  InitLibrary();
  if (IsUtf8(encoding)) {
    *out = utf8;
    return true;
  }
  xmlCharEncodingHandlerPtr handler = xmlFindCharEncodingHandler(encoding.c_str());
  if (handler == nullptr) return false;
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlOutputBufferPtr output = xmlOutputBufferCreateBuffer(buffer, handler);
  bool ok = output != nullptr;
  if (ok) {
    ok = xmlOutputBufferWrite(output, static_cast<int>(utf8.size()), utf8.data()) >= 0;
    ok = xmlOutputBufferClose(output) >= 0 && ok;
  } else {
    xmlCharEncCloseFunc(handler);
  }
  if (ok) {
    out->assign(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                static_cast<size_t>(xmlBufferLength(buffer)));
  }
  xmlBufferFree(buffer);
  return ok;
}

}  // namespace

ScopedNodeLimit::ScopedNodeLimit(std::size_t limit) : previous_(node_limit.exchange(limit)) {}

ScopedNodeLimit::~ScopedNodeLimit() { node_limit.store(previous_); }

void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
  RouteLibraryMessages();
}

xmlDocPtr NewDocument() {
  InitLibrary();
  xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
  if (doc == nullptr) throw Error("Out of memory");
  doc->_private = new DocState;
  return doc;
}

void FreeDocument(xmlDocPtr doc) {
  if (doc == nullptr) return;
  if (auto* state = static_cast<DocState*>(doc->_private)) {
    // Only the tops of detached subtrees are freed; a node placed again since it was detached
    // now has a parent and goes with its new tree. All parents are read before anything is
    // freed.
    std::vector<xmlNodePtr> tops;
    for (xmlNodePtr n : state->detached) {
      if (n->parent == nullptr) tops.push_back(n);
    }
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    for (xmlNodePtr n : tops) xmlFreeNode(n);
    delete state;
    doc->_private = nullptr;
  }
  xmlFreeDoc(doc);
}

void KeepDetached(xmlNodePtr node) {
  if (node == nullptr) return;
  xmlDocPtr doc = node->doc;
  if (doc == nullptr || doc->_private == nullptr) return;
  static_cast<DocState*>(doc->_private)->detached.push_back(node);
}

xmlDocPtr DocOf(xmlNodePtr node) {
  if (node == nullptr) return nullptr;
  if (node->type == XML_DOCUMENT_NODE) return reinterpret_cast<xmlDocPtr>(node);
  return node->doc;
}

namespace {

int AppendToOutput(void* context, const char* bytes, int length) {
  auto* out = static_cast<TextOutput*>(context);
  // Nothing may be thrown through libxml2: a failure to hand the text on ends the writing and
  // is told by the output.
  try {
    out->Append(std::string_view(bytes, static_cast<size_t>(length)));
  } catch (const std::exception& e) {
    out->error = e.what();
    return -1;
  }
  return length;
}

// Appends the node's UTF-8 text to `out`, written there directly: a document of tens of
// megabytes is not held a second time in a libxml2 buffer.
void AppendNode(TextOutput& out, xmlNodePtr node) {
  InitLibrary();
  xmlSaveCtxtPtr save =
      xmlSaveToIO(AppendToOutput, nullptr, &out, "UTF-8", XML_SAVE_NO_DECL | XML_SAVE_AS_XML);
  if (save == nullptr) return;
  // Attribute values are written with &#...; references for every non-ASCII character when the
  // document names no encoding; naming UTF-8 for the time of the call keeps them as characters.
  xmlDocPtr doc = node->doc;
  bool lend_encoding = doc != nullptr && doc->encoding == nullptr;
  if (lend_encoding) doc->encoding = BAD_CAST "UTF-8";
  xmlSaveTree(save, node);
  xmlSaveClose(save);
  if (lend_encoding) doc->encoding = nullptr;
}

}  // namespace

void TextOutput::Append(std::string_view piece) {
  text.append(piece);
  if (spill && text.size() >= kSpillSize) {
    spill(text);
    spilled += text.size();
    text.clear();
  }
}

std::string SerializeNode(xmlNodePtr node) {
  if (node == nullptr) return "";
  if (node->type == XML_DOCUMENT_NODE) {
    return SerializeDocument(reinterpret_cast<xmlDocPtr>(node), false);
  }
  TextOutput out;
  AppendNode(out, node);
  if (node->type == XML_ATTRIBUTE_NODE && !out.text.empty() && out.text.front() == ' ') {
    out.text.erase(0, 1);
  }
  return std::move(out.text);
}

void SerializeDocumentTo(xmlDocPtr doc, bool declare_encoding, TextOutput& out) {
  if (doc == nullptr) return;
  // libxml2 leaves standalone at -1 when the text had no declaration, and documents made here
  // start without one.
  if (doc->standalone != -1) {
    std::string declaration = "<?xml version=\"";
    declaration += doc->version != nullptr ? reinterpret_cast<const char*>(doc->version) : "1.0";
    declaration += "\"";
    if (declare_encoding && doc->encoding != nullptr) {
      declaration += " encoding=\"";
      declaration += reinterpret_cast<const char*>(doc->encoding);
      declaration += "\"";
    }
    if (doc->standalone == 1) declaration += " standalone=\"yes\"";
    if (doc->standalone == 0) declaration += " standalone=\"no\"";
    declaration += "?>";
    out.Append(declaration);
  }
  for (xmlNodePtr n = doc->children; n != nullptr && out.error.empty(); n = n->next) {
    if (!out.Empty()) out.Append("\n");
    AppendNode(out, n);
  }
}

std::string SerializeDocument(xmlDocPtr doc, bool declare_encoding) {
  TextOutput out;
  SerializeDocumentTo(doc, declare_encoding, out);
  return std::move(out.text);
}

}  // namespace internal

using internal::FreeDocument;
using internal::NewDocument;

Document::Document() : doc_(NewDocument()) {}

Document::~Document() { FreeDocument(doc_); }

Document::Document(Document&& other) noexcept
    : doc_(std::exchange(other.doc_, nullptr)), parse_error_(std::move(other.parse_error_)) {}

Document& Document::operator=(Document&& other) noexcept {
  if (this != &other) {
    FreeDocument(doc_);
    doc_ = std::exchange(other.doc_, nullptr);
    parse_error_ = std::move(other.parse_error_);
  }
  return *this;
}

void Document::Reset(_xmlDoc* doc) {
  FreeDocument(doc_);
  doc_ = doc;
}

bool Document::LoadXml(std::string_view text) {
  std::string error;
  xmlDocPtr doc = internal::Parse(text, nullptr, true, &error);
  if (doc == nullptr) {
    Reset(NewDocument());
    parse_error_ = error;
    return false;
  }
  internal::SetEncoding(doc, doc->standalone != -1 ? internal::DeclaredEncoding(text) : "");
  Reset(doc);
  parse_error_.clear();
  return true;
}

bool Document::LoadBytes(std::string_view bytes) {
  std::string error;
  return TakeParsed(internal::Parse(bytes, nullptr, false, &error), error);
}

bool Document::Load(const std::string& path) {
  std::string error;
  return TakeParsed(internal::ParseFile(path, &error), error);
}

bool Document::TakeParsed(_xmlDoc* doc, const std::string& error) {
  if (doc == nullptr) {
    Reset(NewDocument());
    parse_error_ = error;
    return false;
  }
  if (doc->standalone == -1) internal::SetEncoding(doc, "");
  Reset(doc);
  parse_error_.clear();
  return true;
}

Node Document::Root() const {
  if (doc_ == nullptr) return Node();
  return Node(xmlDocGetRootElement(doc_));
}

std::string Document::RootName() const { return Root().Name(); }

Node Document::DocumentNode() const { return Node(reinterpret_cast<xmlNodePtr>(doc_)); }

bool Document::HasDeclaration() const { return doc_ != nullptr && doc_->standalone != -1; }

std::string Document::Encoding() const {
  if (doc_ == nullptr || doc_->encoding == nullptr) return "";
  return reinterpret_cast<const char*>(doc_->encoding);
}

Node Document::SelectSingleNode(std::string_view xpath) const {
  return DocumentNode().SelectSingleNode(xpath);
}

std::vector<Node> Document::SelectNodes(std::string_view xpath) const {
  return DocumentNode().SelectNodes(xpath);
}

std::string Document::Xml() const { return internal::SerializeDocument(doc_, false); }

std::string Document::FileBytes() const {
  if (doc_ == nullptr) throw Error("No document to save");
  std::string encoding = Encoding();
  if (encoding.empty()) encoding = "UTF-8";
  std::string text = internal::SerializeDocument(doc_, true);
  text += '\n';
  // UTF-8 goes out as it is serialised, without a copy.
  if (internal::IsUtf8(encoding)) return text;
  std::string bytes;
  if (internal::Encode(text, encoding, &bytes)) return bytes;
  // An encoding this system cannot write (a portal answer may declare any): the text goes out
  // as UTF-8 and says so, rather than not at all.
  const xmlChar* declared = doc_->encoding;
  doc_->encoding = BAD_CAST "UTF-8";
  text = internal::SerializeDocument(doc_, true);
  text += '\n';
  doc_->encoding = declared;
  return text;
}

void Document::Save(const std::string& path) const {
  if (doc_ == nullptr) throw Error("No document to save");
  try {
    if (!Encoding().empty() && !internal::IsUtf8(Encoding())) {
      files::WriteAtomically(path, FileBytes());
      return;
    }
    // UTF-8 goes to the file as it is serialised, a piece at a time: a dictionary of tens of
    // megabytes is never held whole a second time.
    files::AtomicFileWriter file(path);
    internal::TextOutput out;
    out.spill = [&file](std::string_view piece) { file.Write(piece); };
    internal::SerializeDocumentTo(doc_, true, out);
    if (!out.error.empty()) throw Error(out.error);
    out.text += '\n';
    file.Write(out.text);
    file.Commit();
  } catch (const Error&) {
    throw;
  } catch (const std::exception& e) {
    throw Error(e.what());
  }
}

Node Document::CreateElement(std::string_view name) {
  if (doc_ == nullptr) throw Error("No document");
  std::string n(name);
  if (n.empty() || xmlValidateName(BAD_CAST n.c_str(), 0) != 0) {
    throw Error("Not a valid element name: " + n);
  }
  xmlNodePtr node = xmlNewDocNode(doc_, nullptr, BAD_CAST n.c_str(), nullptr);
  if (node == nullptr) throw Error("Out of memory");
  internal::KeepDetached(node);
  return Node(node);
}

Node Document::CreateTextNode(std::string_view text) {
  if (doc_ == nullptr) throw Error("No document");
  internal::CheckedText(text);
  xmlNodePtr node = xmlNewDocTextLen(doc_, BAD_CAST text.data(), static_cast<int>(text.size()));
  if (node == nullptr) throw Error("Out of memory");
  internal::KeepDetached(node);
  return Node(node);
}

Node Document::CreateCDATASection(std::string_view text) {
  if (doc_ == nullptr) throw Error("No document");
  internal::CheckedText(text);
  xmlNodePtr node = xmlNewCDataBlock(doc_, BAD_CAST text.data(), static_cast<int>(text.size()));
  if (node == nullptr) throw Error("Out of memory");
  internal::KeepDetached(node);
  return Node(node);
}

Node Document::ImportNode(Node node, bool deep) {
  if (doc_ == nullptr) throw Error("No document");
  xmlNodePtr source = NodeAccess::Raw(node);
  if (source == nullptr) return Node();
  if (source->type == XML_DOCUMENT_NODE || source->type == XML_ATTRIBUTE_NODE ||
      source->type == XML_NAMESPACE_DECL) {
    throw Error("This kind of node cannot be imported");
  }
  xmlNodePtr copy = xmlDocCopyNode(source, doc_, deep ? 1 : 2);
  if (copy == nullptr) throw Error("The node cannot be copied");
  internal::KeepDetached(copy);
  return Node(copy);
}

}  // namespace kvad::xml
