#pragma once
// Small XML helpers every document control uses to read values by path and to build the
// element texts of its document skeletons.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kvad::portal {

// The text of the first node the path selects from `node`; when nothing is selected: "" when
// `empty_if_missing`, else "-1".
std::string GetNodeValue(const xml::Node& node, std::string_view path, bool empty_if_missing);
std::string GetNodeValue(const xml::Document& doc, std::string_view path, bool empty_if_missing);

// The values of one record's fields (GetNodeValue of each path), all found in one walk over the
// record's children: a reader of tens of thousands of records asks for a dozen fields of each.
// A null record reads as a record without fields.
template <std::size_t N>
class RecordFields {
 public:
  // `paths` holds N paths.
  RecordFields(const xml::Node& record, const xml::PathList& paths) {
    if (record) record.SelectFirstOfEach(paths, found_);
  }
  std::string Value(std::size_t field, bool empty_if_missing) const {
    if (!found_[field]) return empty_if_missing ? "" : "-1";
    return found_[field].Text();
  }

 private:
  std::array<xml::Node, N> found_;
};

// The node the path selects from `from`. A path that selects nothing (or a null `from`) is the
// run-time error of the routine that needs the node: xml::Error(error_text).
xml::Node RequiredNode(const xml::Node& from, std::string_view path, std::string_view error_text);

// "<![CDATA[" text "]]>". A "]]>" inside the text is split over two sections so the element
// stays well-formed and reads back as the same text. A CR stays inside (reading turns CR LF
// into LF).
std::string MakeCDATA(std::string_view text);

// The text of one element: the value (tested trimmed, inserted untrimmed) escaped as XML text
// or as CDATA, a CR as "&#13;" in both (between two sections), so that the text reads back as
// it was; an empty value gives "" when omitted, else "<name/>", or, as CDATA, a section holding
// "&nbsp;".
std::string MakeXmlElement(std::string_view name, std::string_view value, bool omit_if_empty,
                           bool as_cdata);

// True when the document's root element has that name.
bool CheckDocumentRoot(const xml::Document& doc);  // "Document-Invoice"
bool CheckOrderRoot(const xml::Document& doc);     // "Document-Order"
bool HasRoot(const xml::Document& doc, std::string_view root_name);

}  // namespace kvad::portal
