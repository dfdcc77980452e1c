#include "framework/portal/document_file.h"

#include <exception>

#include "platform/files/files.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::portal {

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
      if (node.HasChildNodes()) {
        step = "xnode.firstChild.Text = tCDATA";
        node.FirstChild().SetText(t);
      } else {
        step = "xnode.appendChild";
        node.AppendCDATASection(t);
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
