#pragma once
// The one reading step of every document a control takes in (a file, a waiting document, a
// portal answer, a stored dictionary or catalogue): its values as they mean, whoever wrote it.
//
// - Layout is no part of a value, wherever it stands: the white space a writer lays around an
//   element's text to put it on a line of its own (a run that holds a line break) is taken off,
//   for names and remarks too; blanks on the value's own line and a CDATA section's content stay
//   as written. It never takes an element out.
// - In the system's documents (the ones the controls edit, save and send, read alone or inside
//   the portal's answer that holds one: a waiting document, a catalogue), a value left out reads
//   as left out: an element without elements whose text is empty or "-1" (the documents'
//   writers' mark of no value, whatever white space is around it) is taken out, so that every
//   reader, whatever it asks and however, gets what the document without that element gives; a
//   part left without elements is judged as one written empty. Elements with attributes stay, and
//   so do the values declared below and the parts a document is built of: a document inside an
//   answer ("Document-..."), its lines ("...-Lines") and each line or its item, which its reader
//   refuses with a message rather than lose it unseen; a part written "-1" reads as one written
//   empty.
// - Everything else (an answer's own elements, the product and place dictionaries, catalogues of
//   stations, party files, translations) is read as its reader reads it, element by element: an
//   empty element is there and empty, an empty list is a list, a "-1" is the text "-1".

#include <string_view>
#include <vector>

#include "platform/xml/document.h"

namespace kvad::portal {

// Which forms of a left-out value an element keeps as a value of its own.
enum class Kept { kMinusOne, kEmpty, kBoth };

// An element whose "-1" or whose emptiness is a value of its own.
struct DeclaredValue {
  std::string_view root;     // the root of the document it belongs to, read alone or in an answer
  std::string_view element;  // the element's name below its parent's: "Line-Item/LineType"
  Kept kept;
  std::string_view why;
};

// Whether an element of that name is the root of one of the system's documents.
bool IsDocumentRoot(std::string_view name);

// Every declared value, of every reader.
const std::vector<DeclaredValue>& DeclaredValues();

// Takes layout out of the document, and left-out values out of the documents it is or holds, as
// told above.
void TidyDocumentValues(xml::Document& doc);

}  // namespace kvad::portal
