#include "framework/portal/document_file.h"

#include <exception>

#include "platform/files/files.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::portal {
bool LoadDocument(container::Container& container, xml::Document& doc, const std::string& path,
                  std::string_view fallback_encoding, std::string_view error_title) {
  if (doc.Load(path)) return true;
  try {
    const std::string bytes = files::ReadAll(path);
    // UTF-8 with a damaged byte was never written in a code page: read in one, it would load
    // with every letter garbled and nothing said.
    if (text::ReadsAsUtf8(bytes)) return false;
    // Such a file was written in the user's code page; the control's own when the locale
    // names no language.
    std::string encoding = locale::AnsiCodePage();
    if (encoding.empty()) encoding = fallback_encoding;
    const std::string declared = "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + bytes;
    return doc.LoadBytes(declared);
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
