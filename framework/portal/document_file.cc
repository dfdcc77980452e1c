#include "framework/portal/document_file.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "framework/portal/document_values.h"
#include "framework/portal/xml_helpers.h"
#include "platform/files/files.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::portal {
namespace {

// The text as CDATA sections (each CR between two of them as a character reference), in place of
// `old` (at the end when there is none).
void PlaceCDATAKeepingCR(xml::Node element, xml::Node old, std::string_view text) {
  xml::Document pieces;
  if (!pieces.LoadXml("<v>" + CDataKeepingCR(text) + "</v>")) {
    throw std::runtime_error(pieces.ParseError());
  }
  const xml::Node before = old ? old.NextSibling() : xml::Node();
  if (old) element.RemoveChild(old);
  for (xml::Node piece : pieces.Root().ChildNodes()) element.InsertBefore(piece, before);
}

// Whether the bytes name their encoding: a byte order mark, or a declaration, which names UTF-8
// where it names none.
bool NamesItsEncoding(std::string_view bytes) {
  for (const std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    if (bytes.starts_with(mark)) return true;
  }
  constexpr std::string_view kDeclaration = "<?xml";
  return bytes.starts_with(kDeclaration) && bytes.size() > kDeclaration.size() &&
         std::isspace(static_cast<unsigned char>(bytes[kDeclaration.size()]));
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void AppendCDATA(xml::Node element, std::string_view text) {
  if (!text.empty()) PlaceCDATAKeepingCR(element, xml::Node(), text);
}

std::string DeclarationlessCodePage(std::string_view documents_code_page) {
  const std::string encoding = locale::AnsiCodePage();
  return encoding.empty() ? std::string(documents_code_page) : encoding;
}

namespace {

// A document read is one whose values have passed the reading step, unless it is read as sent.
bool Tidied(xml::Document& doc, bool loaded, Reading reading = Reading::kValues) {
  if (loaded && reading == Reading::kValues) TidyDocumentValues(doc);
  return loaded;
}

}  // namespace

bool ReadDocumentBytes(xml::Document& doc, std::string_view bytes, std::string_view code_page,
                       bool* read_in_code_page, Reading reading) {
  if (read_in_code_page != nullptr) *read_in_code_page = false;
  if (NamesItsEncoding(bytes)) {
    return Tidied(doc, doc.LoadBytes(bytes) || doc.LoadXml(bytes), reading);
  }
  if (IsAscii(bytes) || text::ReadsAsUtf8(bytes, code_page)) {
    return Tidied(doc, doc.LoadBytes(bytes), reading);
  }
  if (read_in_code_page != nullptr) *read_in_code_page = true;
  return ReadInCodePage(doc, bytes, code_page, reading);
}

bool ReadInCodePage(xml::Document& doc, std::string_view bytes, std::string_view code_page,
                    Reading reading) {
  return Tidied(doc,
                doc.LoadBytes("<?xml version=\"1.0\" encoding=\"" + std::string(code_page) +
                              "\"?>" + std::string(bytes)),
                reading);
}

bool LoadStoredDocument(xml::Document& doc, const std::string& path) {
  return Tidied(doc, doc.Load(path));
}

bool LoadDocument(container::Container& container, xml::Document& doc, const std::string& path,
                  std::string_view documents_code_page, std::string_view error_title) {
  try {
    // Bytes without a declaration were written in the code page of the user's language where it
    // names one of the documents' code pages, else in the control's own.
    return ReadDocumentBytes(doc, files::ReadAll(path),
                             DeclarationlessCodePage(documents_code_page));
  } catch (const std::exception& e) {
    container.Message(e.what(), std::string(error_title), forms::MsgIcon::kCritical);
    doc = xml::Document();
    return false;
  }
}

void SetCDATA(container::Container& container, xml::Node node, std::string_view text) {
  const std::string t = text::Trim(text);
  if (!node) return;
  const char* step = "xnode.firstChild = Null";
  try {
    if (!t.empty()) {
      xml::Node first = node.FirstChild();
      step = first ? "xnode.firstChild.Text = tCDATA" : "xnode.appendChild";
      if (first && first.Type() != xml::NodeType::kCData) {
        first.SetText(t);  // a text node keeps a CR: the writer gives it as a reference
      } else {
        PlaceCDATAKeepingCR(node, first, t);
      }
    } else if (node.HasChildNodes()) {
      step = "xnode.removeChild xnode.firstChild";
      node.RemoveChild(node.FirstChild());
    }
  } catch (const std::exception& e) {
    container.Message(std::string("Ошибка в SetCDATA ") + step + "\r" + e.what(),
                      "KVAD: Ошибка в CDATAAppend", forms::MsgIcon::kCritical);
  }
}

}  // namespace kvad::portal
