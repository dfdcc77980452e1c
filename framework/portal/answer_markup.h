#pragma once
// What the bytes of an answer that could not be read were: a document of the portal's, cut short
// or damaged, or a page the server answers with when it errs.

#include <string_view>

namespace kvad::portal {

// Whether the bytes of an answer held a document of the portal's rather than a page the server
// answers with when it errs, judged by what the answer is, not by a string it holds: its first
// element, past a byte order mark, the declaration, comments, processing instructions and a
// DOCTYPE, is no element of HTML (in any case, with or without a namespace prefix), or the bytes
// end within its name and it is no "html"; where it holds no element and no text, it declares
// itself XML (a byte order mark or a declaration, also one cut short) or gives a DOCTYPE that
// names no HTML page. An HTML page, whatever element it begins with (an XHTML one with a
// declaration included), a text, also behind a byte order mark or a declaration, white space and
// nothing are no document of the portal's.
bool HeldXml(std::string_view response);

}  // namespace kvad::portal
