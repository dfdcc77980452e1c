#pragma once
// Where each document control lets a user type a value, beyond the roads of the document sweep:
// the dialogs a grid's row (a line dialog) or a header's button (a party's details) opens, the
// grids whose tables name the columns of its cells, and what makes a header box's value land in
// the document.

#include <string>
#include <vector>

#include "tests/sweep/control_roads.h"

namespace kvad::typed_sweep {

// A dialog that edits the chosen row of a grid, or a part of the header.
struct BoxDialog {
  std::string grid;  // the grid whose row 1 is chosen first; "" for a header's dialog
  std::string edit;  // the button that opens the dialog on it
  std::string form;  // the dialog's form
  std::string ok;    // the dialog's button that takes the row
};

// A grid laid out from one of the control's column tables.
struct TableGrid {
  std::string table;  // the table's name, as sweep::TablesOf gives it
  std::string grid;
  // The steps that add the row swept, its last (a line of the user's own), and what names it;
  // none: its first row, as the document gave it.
  std::vector<std::string> setup = {};
  std::string label = {};
  // The steps that open the grid's cells to editing first (an order's response made a change).
  std::vector<std::string> prepare = {};
};

struct TypedRoad {
  const sweep::ControlRoads* control;
  const sweep::Sample* sample;  // the document loaded before anything is typed
  std::vector<BoxDialog> dialogs;
  std::vector<TableGrid> grids;
  // Taken after a header box is typed into: a box that fills a new line only lands in the
  // document once the line is added.
  std::vector<std::string> header_commit = {};
  // Taken after a rate is typed into a header's rate combo: the rate only lands in the lines
  // once a button writes it there.
  std::vector<std::string> rate_commit = {};
};

const std::vector<TypedRoad>& AllTypedRoads();

}  // namespace kvad::typed_sweep
