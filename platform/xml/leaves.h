#pragma once
// The elements of a document that hold a value (no element among their children) and the
// layout an XML writer puts around their texts.

#include <functional>
#include <string_view>

#include "platform/xml/node.h"

namespace kvad::xml {

// Whether a value element goes: given the element and its text as the layout left it.
using LeafDrop = std::function<bool(const Node& element, std::string_view text)>;

// Whether the value elements below an element, at any depth, are judged by a LeafDrop: asked by
// the element's name, of `top` and of each element below it that holds elements, until one says
// so.
using JudgedPart = bool (*)(std::string_view name);

// Walks every element below `top` (not `top` itself) that has no element child. First its
// layout is taken off: a run of white space (blanks, tabs, line breaks) at either end of its
// text that holds a line break is what a writer puts there to place the value on a line of its
// own, not part of the value; it is removed from the text nodes at the element's ends (a CDATA
// section's own content is kept as written, and so are blanks on the value's own line). Then
// the element is taken out of the tree when it lies below a part `judged` names and `drop` says
// so. An element whose elements have all been taken out is then walked as one that has none, as
// the document written without them would hold it. Elements that keep elements keep their own
// white space. Handles to the nodes taken out stay valid but hang in no tree.
void TidyValueElements(Node top, JudgedPart judged, const LeafDrop& drop);

}  // namespace kvad::xml
