#include "framework/portal/document_file.h"

#include <exception>

#include "platform/files/files.h"

namespace kvad::portal {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

}  // namespace

bool LoadDocument(container::Container& container, xml::Document& doc, const std::string& path,
                  std::string_view fallback_encoding) {
  if (doc.Load(path)) return true;
  try {
    const std::string bytes = files::ReadAll(path);
    const std::string declared =
        "<?xml version=\"1.0\" encoding=\"" + std::string(fallback_encoding) + "\"?>" + bytes;
    return doc.LoadBytes(declared);
  } catch (const std::exception& e) {
    container.Message(e.what(), "Ошибка в LoadDocument()", forms::MsgIcon::kCritical);
    doc = xml::Document();
    return false;
  }
}

void SetCDATA(container::Container& container, xml::Node node, std::string_view text) {
  const std::string_view t = TrimBlanks(text);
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
