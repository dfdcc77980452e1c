#pragma once
// Small XML helpers every document control uses to read values by path and to build the
// element texts of its document skeletons.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/document.h"

namespace kvad::portal {

// The text of the first node the path selects from `node`; when nothing is selected: "" when
// `empty_if_missing`, else "-1".
std::string GetNodeValue(const xml::Node& node, std::string_view path, bool empty_if_missing);
std::string GetNodeValue(const xml::Document& doc, std::string_view path, bool empty_if_missing);
// The text of the first node the path selects, or nothing when it is absent, blank or "-1"
// (numbers::MissingValue: whatever white space is laid around it). A present text keeps its own.
std::optional<std::string> PresentValue(const xml::Node& node, std::string_view path);
// A value read as "" when missing, or nothing when it is blank or "-1".
std::optional<std::string> PresentValue(std::string value);

// A code as a document holds it (an EAN, an ILN, a line, order or package number, an item code,
// a fixed code such as a unit or a balance type): without the white space (blanks, tabs, line
// breaks) an XML writer lays around a value on a line of its own, so that a pretty-printed or
// CRLF document reads as the compact one. Free texts (names, addresses, remarks) keep theirs
// and are read with GetNodeValue.
std::string CodeText(std::string_view text);
// A code a user typed or pasted into a box or a cell, as a writer puts it in a document: as
// CodeText gives it, so that it leaves as the readers read it. A text of blanks alone is no code:
// "", which a required box's check refuses as an empty one.
std::string TypedCode(std::string_view text);
// GetNodeValue of a code, as CodeText gives it; "" or "-1" when nothing is selected.
std::string GetNodeCode(const xml::Node& node, std::string_view path, bool empty_if_missing);
std::string GetNodeCode(const xml::Document& doc, std::string_view path, bool empty_if_missing);
// The code the path selects, or nothing when it is absent, blank or "-1".
std::optional<std::string> PresentCode(const xml::Node& node, std::string_view path);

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
  // The field's value as a code (CodeText).
  std::string Code(std::size_t field, bool empty_if_missing) const {
    return CodeText(Value(field, empty_if_missing));
  }

 private:
  std::array<xml::Node, N> found_;
};

// Runs work(begin, end) over slices that together cover 0..count-1: side by side on threads of
// their own when count is large enough to gain from it, else once over the whole. The first
// slice's failure wins over a later one's, as in one pass in order.
void ForSlices(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work);

// Each element of `children` read into a record of its own with read(node, record), in document
// order. The tree is only read, so a dictionary of thousands of records is read in slices side
// by side.
template <typename Record, typename Read>
std::vector<Record> ReadRecords(const std::vector<xml::Node>& children, const Read& read) {
  std::vector<xml::Node> elements;
  elements.reserve(children.size());
  for (const xml::Node& child : children) {
    if (child.Type() == xml::NodeType::kElement) elements.push_back(child);
  }
  std::vector<Record> records(elements.size());
  ForSlices(elements.size(), [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) read(elements[i], records[i]);
  });
  return records;
}

// The run-time error of a routine whose node the document lacks.
inline constexpr char kNoObject[] = "Object variable or With block variable not set";

// The node the path selects from `from`. A path that selects nothing (or a null `from`) is the
// run-time error of the routine that needs the node: xml::Error(error_text).
xml::Node RequiredNode(const xml::Node& from, std::string_view path, std::string_view error_text);

// The element children of a node, in document order: a comment or the blanks between two lines
// of a document is no line.
std::vector<xml::Node> ElementChildren(const xml::Node& parent);

// The node the absolute path selects in the document takes the text; a path that selects nothing
// is RequiredNode's error: `error_text`, or "Object required: " and the path when none is given.
void SetRequiredText(const xml::Document& doc, std::string_view path, std::string_view text,
                     std::string_view error_text = {});

// "<![CDATA[" text "]]>". A "]]>" inside the text is split over two sections so the element
// stays well-formed and reads back as the same text. A CR stays inside (reading turns CR LF
// into LF).
std::string MakeCDATA(std::string_view text);

// The text as CDATA that keeps a CR: a CR cannot survive inside a section (reading turns CR LF
// into LF), so each one stands between two sections as "&#13;".
std::string CDataKeepingCR(std::string_view text);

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
