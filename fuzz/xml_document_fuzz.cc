// The XML layer every reader stands on: bytes and text loaded, selected, read and written back.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/xml/document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = kvad::fuzz::Bytes(data, size);
  for (bool as_text : {false, true}) {
    kvad::xml::Document doc;
    if (!(as_text ? doc.LoadXml(bytes) : doc.LoadBytes(bytes))) continue;
    for (const kvad::xml::Node& node : doc.SelectNodes("//*")) {
      (void)node.Text();
      (void)node.Attribute("type");
    }
    (void)doc.Xml();
    try {
      (void)doc.FileBytes();
    } catch (const kvad::xml::Error&) {
    }
  }
  return 0;
}
