#pragma once
// The two readings of well-formed UTF-8 bytes without a declaration, the UTF-8 one and a code
// page's, judged by how much of each is the documents' own writing. Internal to kvad_text.

#include <string_view>

namespace kvad::text::reading {

// Whether one of the documents' code pages (windows-1250, windows-1251, windows-1257) reads the
// bytes, well-formed UTF-8, plainly better than UTF-8 does.
bool ACodePageReadsPlainlyBetter(std::string_view bytes);

}  // namespace kvad::text::reading
