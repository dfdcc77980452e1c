#pragma once
// The elements of a document that hold a value (no element among their children) and the
// layout an XML writer puts around their texts.

#include <functional>
#include <string_view>

#include "platform/xml/node.h"

namespace kvad::xml {

// What becomes of a value element judged: it stays, it goes, or it stays emptied of its text.
enum class LeafFate { kStays, kGoes, kEmptied };
// Judges a value element: given the element and its text as the layout left it.
using LeafJudge = std::function<LeafFate(const Node& element, std::string_view text)>;

// Whether the value elements of an element and below it, at any depth, are judged by a
// LeafJudge: asked by the element's name, of `top` and of each element below it, until one says
// so.
using JudgedPart = bool (*)(std::string_view name);

// Walks every element below `top` (not `top` itself) that has no element child. First its
// layout is taken off: a run of white space (blanks, tabs, line breaks) at either end of its
// text that holds a line break is what a writer puts there to place the value on a line of its
// own, not part of the value; it is removed from the text nodes at the element's ends (a CDATA
// section's own content is kept as written, and so are blanks on the value's own line). Then,
// when the element is one `judged` names or lies below one, `judge` says what becomes of it. An
// element whose elements have all been taken out is then walked as one that has none, as the
// document written without them would hold it. Elements that keep elements keep their own white
// space. Handles to the nodes taken out stay valid but hang in no tree.
void TidyValueElements(Node top, JudgedPart judged, const LeafJudge& judge);

}  // namespace kvad::xml
