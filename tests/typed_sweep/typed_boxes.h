#pragma once
// The boxes of a control a user types a code or a number into, found rather than named: the
// header boxes of its surface and the boxes of its line dialogs, as the widget lists of those
// forms give them, and the cells of the grids its column tables lay out, as far as the grid's
// editor opens on them. Whether a box holds a value or a free text is the box's own word; a
// value's kind (a number or else a code) is its element's: the element that holds the value the
// box shows once the document is in (or, for a box that shows none, the element a typed value
// lands in), judged as the document sweep judges it, by the control's column tables first. A box
// no element takes is judged by the whole of what is saved and sent.

#include <string>
#include <utility>
#include <vector>

#include "tests/sweep/element_kinds.h"
#include "tests/sweep/road_run.h"
#include "tests/typed_sweep/typed_roads.h"

namespace kvad::typed_sweep {

enum class Place { kHeader, kDialog, kCell };

struct TypedBox {
  Place place = Place::kHeader;
  std::string name = {};    // "txtNrFakt", "DlgDodaj.txtEANProd", "grdPozycje.3"
  std::string widget = {};  // the text box typed into: the grid's editor for a cell
  const BoxDialog* dialog = nullptr;
  std::string grid = {};  // a cell's grid, row and column
  const TableGrid* table_grid = nullptr;
  int row = 1;
  int col = 0;
  std::string element = {};  // the element the value is written to ("" when none was found)
  int occurrence = 0;        // which of the elements of that path (0: the first, a first line's)
  sweep::Kind kind = sweep::Kind::kCode;
  std::string source = {};  // what said the kind: "table kLineItemColumns, shown value"
  bool free_text = false;   // the box says it holds a free text, kept as typed
  // What the sweep puts in: the box's text once the document is in, on this desktop, or the
  // value that found its element where the box shows none.
  std::string value = {};
  // A combo that lists numbers (a rate): one of them other than the value, which a user may type
  // in the list's form or another; "" for any other box.
  std::string listed = {};
  std::vector<std::string> items = {};  // a combo's list once the document is in
  std::string skipped = {};             // why the box is not swept; "" when it is
  // What takes a header box's value in place of the road's header_commit (none: that).
  const std::vector<std::string>* commit = nullptr;
};

struct Discovery {
  std::vector<TypedBox> boxes;
  sweep::Outcome untouched;  // the road with nothing typed
};

// The boxes of the road's control on a desktop with this decimal separator.
Discovery FindTypedBoxes(const TypedRoad& road, const std::string& separator,
                         const std::string& document);

// The road run with these steps after the load.
sweep::Outcome RunTyped(const TypedRoad& road, const std::string& separator,
                        const std::string& document, std::vector<std::string> steps);

// The steps that put `value` into the box, typed key by key or pasted, and let it go its way
// (the box left, the dialog accepted, the cell committed, the new line added); `refused`: the
// box's check keeps the focus there, and the steps say so, show its boxes and go on. `world`
// runs first where the box is, once its form is open (a combo's entries renamed).
std::vector<std::string> TypingSteps(const TypedRoad& road, const TypedBox& box,
                                     const std::string& value, bool paste, bool refused = false,
                                     const std::vector<std::string>& world = {});

// The steps that make entries of a combo's list read otherwise: its position and new text each.
std::vector<std::string> RenamedItems(const TypedBox& combo,
                                      const std::vector<std::pair<int, std::string>>& renamed);

// Runs the typing steps, again as refused where the box's check kept the focus in it.
sweep::Outcome RunTypedValue(const TypedRoad& road, const std::string& separator,
                             const std::string& document, const TypedBox& box,
                             const std::string& value, bool paste,
                             const std::vector<std::string>& world = {});

// The box's text as the run printed it once the value was put in, before it went its way.
std::string TextInBox(const sweep::Outcome& outcome, const TypedBox& box);

// The bytes of a file of the source tree.
std::string ReadSource(const std::string& path);

// A value as a word of a script.
std::string ScriptWord(const std::string& value);

// A number's digits with "." for its separator and no zeros that say nothing ("0012,50" is
// "12.5"); "" for a text that is no plain number.
std::string NumberKey(const std::string& text);

}  // namespace kvad::typed_sweep
