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

// Loads the file into doc. A file that does not parse as it stands is read again with a
// declaration put in front of its bytes (files of the old code page carry none): the code page
// DeclarationlessCodePage gives. A file that already has a declaration therefore stays refused,
// and so does one whose bytes read as UTF-8 with a damaged byte or a character XML does not
// allow (text::ReadsAsUtf8). A file that cannot be read shows its description in a critical box
// titled `error_title`. Returns whether doc now holds the file's content.
bool LoadDocument(container::Container& container, xml::Document& doc, const std::string& path,
                  std::string_view documents_code_page,
                  std::string_view error_title = "Ошибка в LoadDocument()");

// The code page a document file without a declaration was written in: the documents' code page
// of the user's language where it names one (locale::AnsiCodePage), else the control's own
// `documents_code_page`.
std::string DeclarationlessCodePage(std::string_view documents_code_page);

// Reads bytes that did not parse as they stand as a document of `code_page`, its declaration put
// in front of them; the file loads (LoadDocument) and the portal answers a control reads so
// (portal::RequestVariant::code_page_fallback) take this one step. Bytes that read as UTF-8 with
// a damaged byte or a character XML does not allow (text::ReadsAsUtf8) were never written in a
// code page and stay refused. Returns whether doc now holds them.
bool LoadAsCodePage(xml::Document& doc, std::string_view bytes, std::string_view code_page);

// Sets an element's text from `text` trimmed of blanks: the first child's text when that is a
// text node, else (a CDATA section, or no child) the text as CDATA in its place, a CR between two
// sections as "&#13;" as MakeXmlElement writes it, so the text reads back as it was; an empty
// text removes the first child. A missing node is left alone.
void SetCDATA(container::Container& container, xml::Node node, std::string_view text);

// Appends the text to an element as CDATA that reads back as it was: a "]]>" split over two
// sections, each CR between two of them as "&#13;". An empty text appends nothing.
void AppendCDATA(xml::Node element, std::string_view text);

}  // namespace kvad::portal
