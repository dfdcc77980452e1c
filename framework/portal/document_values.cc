#include "framework/portal/document_values.h"

#include <string>

#include "framework/numbers/missing_value.h"
#include "platform/text/text.h"
#include "platform/xml/leaves.h"

namespace kvad::portal {

const std::vector<DeclaredValue>& DeclaredValues() {
  static const std::vector<DeclaredValue> kDeclared = {
      {"Document-ProductCatalogue", "Line-Item/LineType", Kept::kBoth,
       "a catalogue line without a type is no line of the catalogue and is not read; one whose "
       "type is empty or \"-1\" is read, and the line check refuses it with a message"},
      {"Document-ProductCatalogue", "PackDetails/Temperature", Kept::kMinusOne,
       "a storage temperature may be below zero: \"-1\" is minus one degree"},
      {"Document-Invoice", "Order/BuyerOrderNumber", Kept::kEmpty,
       "an invoice without an order holds an empty order number, which reads as no order; "
       "without the element the box shows \"-1\" and the order's date is asked for"},
      {"Document-Invoice", "Invoice-Summary/Tax-Summary", Kept::kEmpty,
       "the rate lines' part, written empty for an invoice without lines: a file without it is "
       "one filled in wrongly, so an empty one must stay for such an invoice to read back"},
      {"Document-Order", "Order-Header/ExpectedDeliveryTime", Kept::kEmpty,
       "a delivery time the user cleared is written empty and reads back as no time; an order "
       "without the element is one written before the time was kept, read as 00:00"},
      {"Document-Order", "Order-Summary/TotalLines", Kept::kEmpty,
       "the summary of an order without lines is written empty and reads back as empty totals; "
       "without the element the totals show \"-1\""},
      {"Document-Order", "Order-Summary/TotalOrderedAmount", Kept::kEmpty,
       "the summary of an order without lines is written empty and reads back as empty totals; "
       "without the element the totals show \"-1\""},
      {"Document-OrderResponse", "Line-Item/EAN", Kept::kEmpty,
       "an order line without a barcode is answered with an empty one, which reads back as "
       "none; a line without the element shows \"-1\", which the next save would send"},
  };
  return kDeclared;
}

bool IsDocumentRoot(std::string_view name) {
  // Asked of every element of a dictionary of tens of thousands of products: most names are
  // told apart by their first letter.
  if (name.empty() || (name[0] != 'D' && name[0] != 'L' && name[0] != 'Q')) return false;
  static constexpr std::string_view kRoots[] = {"Document-Invoice",
                                                "Document-Order",
                                                "Document-OrderResponse",
                                                "Document-DespatchAdvice",
                                                "Document-Coacsu",
                                                "Document-ProductCatalogue",
                                                "LoadReport",
                                                "QualityPipeCoatingSertificates"};
  for (const std::string_view root : kRoots) {
    if (name == root) return true;
  }
  return false;
}

namespace {

// Whether `element` is named by `declared`: its own name, then each parent's, from the end.
bool Names(const xml::Node& element, std::string_view declared) {
  xml::Node node = element;
  while (!declared.empty()) {
    const std::size_t slash = declared.rfind('/');
    const std::string_view name =
        slash == std::string_view::npos ? declared : declared.substr(slash + 1);
    if (!node || node.Type() != xml::NodeType::kElement || node.Name() != name) return false;
    declared = slash == std::string_view::npos ? std::string_view() : declared.substr(0, slash);
    node = node.ParentNode();
  }
  return true;
}

// Whether `element` lies in a document whose root is named `root`: the document read, or one an
// answer holds (a waiting order inside the portal's answer).
bool Within(const xml::Node& element, std::string_view root) {
  for (xml::Node node = element.ParentNode(); node && node.Type() == xml::NodeType::kElement;
       node = node.ParentNode()) {
    if (node.Name() == root) return true;
  }
  return false;
}

bool Declared(const xml::Node& element, bool empty) {
  for (const DeclaredValue& value : DeclaredValues()) {
    const bool form = value.kept == Kept::kBoth || (value.kept == Kept::kEmpty) == empty;
    if (form && Names(element, value.element) && Within(element, value.root)) return true;
  }
  return false;
}

// The parts a document is built of, which stay whatever text stands in place of their elements
// (a "-1" there reads as the part written empty): a document inside an answer, a document's lines
// part, and a line or its item, which a reader counts and refuses with a message when its values
// are missing; dropped, the line would be lost without a word.
bool DocumentPart(const xml::Node& element) {
  const std::string name = element.Name();
  return name.starts_with("Document-") || name.ends_with("-Lines") || name == "Line" ||
         name == "Line-Item" || name == "ROW" || name == "PipeCoatingDetails";
}

}  // namespace

void TidyDocumentValues(xml::Document& doc) {
  const xml::Node root = doc.Root();
  if (!root) return;
  xml::TidyValueElements(root, IsDocumentRoot, [](const xml::Node& element, std::string_view text) {
    if (!numbers::MissingValue(text) || element.HasAttributes()) return xml::LeafFate::kStays;
    const bool empty = text::TrimWhiteSpace(text).empty();
    if (DocumentPart(element)) return empty ? xml::LeafFate::kStays : xml::LeafFate::kEmptied;
    return Declared(element, empty) ? xml::LeafFate::kStays : xml::LeafFate::kGoes;
  });
}

}  // namespace kvad::portal
