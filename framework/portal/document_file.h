#pragma once
// Loading a control's document from a local file, and setting an element's text as CDATA.

#include <string>
#include <string_view>

#include "platform/container/container.h"
#include "platform/xml/document.h"

namespace kvad::portal {

// The code page of the portal's answers and of a Russian-language control's documents. The
// portal writes a Russian-language control's documents in it whatever the user's locale.
inline constexpr std::string_view kRussianCodePage = "windows-1251";

// Loads the file into doc, its bytes read once and their encoding decided once, as
// ReadDocumentBytes decides it, the code page for bytes without a declaration being the one
// DeclarationlessCodePage gives. A file that cannot be read shows its description in a critical
// box titled `error_title`. Returns whether doc now holds the file's content.
bool LoadDocument(container::Container& container, xml::Document& doc, const std::string& path,
                  std::string_view documents_code_page,
                  std::string_view error_title = "Ошибка в LoadDocument()");

// The code page a document file without a declaration was written in: the documents' code page
// of the user's language where it names one (locale::AnsiCodePage), else the control's own
// `documents_code_page`.
std::string DeclarationlessCodePage(std::string_view documents_code_page);

// How a document's bytes are read: their values through the reading step of document_values.h,
// or as they were sent, for the copy of a portal answer a control keeps in its folder.
enum class Reading { kValues, kAsSent };

// The one reading rule of a document's bytes, a file's or a portal answer's: bytes that begin
// with a declaration or a byte order mark are read in the encoding it names (one the parser does
// not know leaves UTF-8, the portal's own); bytes without either are read as UTF-8 when they are
// ASCII or read as UTF-8 rather than in `code_page` (text::ReadsAsUtf8), else in `code_page`.
// Well-formed UTF-8 is no proof: a code page's text can happen to be, and then the better of the
// two readings, UTF-8's and that code page's, decides. Bytes
// that read as UTF-8 damaged at a byte stay refused: read in a code page, every letter would be
// garbled and nothing said. Returns whether doc now holds them; `read_in_code_page`, where given,
// whether they were read in the code page. The document's values have passed the reading step
// of document_values.h, unless `reading` is kAsSent.
bool ReadDocumentBytes(xml::Document& doc, std::string_view bytes, std::string_view code_page,
                       bool* read_in_code_page = nullptr, Reading reading = Reading::kValues);

// A document the control keeps in its folder (a stored dictionary, catalogue or party file),
// loaded as Document::Load reads a file and its values read by the same step as every document
// a control takes in (document_values.h). Returns whether doc now holds it.
bool LoadStoredDocument(xml::Document& doc, const std::string& path);

// Reads bytes without a declaration in the code page, as ReadDocumentBytes reads those that do
// not read as UTF-8. Returns whether doc now holds them.
bool ReadInCodePage(xml::Document& doc, std::string_view bytes, std::string_view code_page,
                    Reading reading = Reading::kValues);

// Sets an element's text from `text` trimmed of blanks: the first child's text when that is a
// text node, else (a CDATA section, or no child) the text as CDATA in its place, a CR between two
// sections as "&#13;" as MakeXmlElement writes it, so the text reads back as it was; an empty
// text removes the first child. A missing node is left alone.
void SetCDATA(container::Container& container, xml::Node node, std::string_view text);

// Appends the text to an element as CDATA that reads back as it was: a "]]>" split over two
// sections, each CR between two of them as "&#13;". An empty text appends nothing.
void AppendCDATA(xml::Node element, std::string_view text);

}  // namespace kvad::portal
