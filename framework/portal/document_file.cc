#include "framework/portal/document_file.h"

#include <exception>
#include <stdexcept>

#include "framework/portal/xml_helpers.h"
#include "platform/files/files.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::portal {
namespace {

// The text as the element writer gives a CDATA element, in place of `old` (at the end when there
// is none): a CDATA section cannot keep a CR (reading turns CR LF into LF), so each CR stands
// between two sections as a character reference, and the text reads back as it was.
void PlaceCDATAKeepingCR(xml::Node element, xml::Node old, std::string_view text) {
  xml::Document pieces;
  if (!pieces.LoadXml(MakeXmlElement("v", text, false, true))) {
    throw std::runtime_error(pieces.ParseError());
  }
  const xml::Node before = old ? old.NextSibling() : xml::Node();
  if (old) element.RemoveChild(old);
  for (xml::Node piece : pieces.Root().ChildNodes()) element.InsertBefore(piece, before);
}

}  // namespace

std::string DeclarationlessCodePage(std::string_view fallback_encoding) {
  const std::string encoding = locale::AnsiCodePage();
  return encoding.empty() ? std::string(fallback_encoding) : encoding;
}

bool LoadAsCodePage(xml::Document& doc, std::string_view bytes,
                    std::string_view fallback_encoding) {
  // UTF-8 with a damaged byte was never written in a code page: read in one, it would load with
  // every letter garbled and nothing said.
  if (text::ReadsAsUtf8(bytes)) return false;
  // Such bytes were written in the user's code page; the control's own when the locale names no
  // language.
  const std::string declared = "<?xml version=\"1.0\" encoding=\"" +
                               DeclarationlessCodePage(fallback_encoding) + "\"?>" +
                               std::string(bytes);
  return doc.LoadBytes(declared);
}

bool LoadDocument(container::Container& container, xml::Document& doc, const std::string& path,
                  std::string_view fallback_encoding, std::string_view error_title) {
  if (doc.Load(path)) return true;
  try {
    return LoadAsCodePage(doc, files::ReadAll(path), fallback_encoding);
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
