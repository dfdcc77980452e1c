#pragma once
// A grid's header row and column widths laid out from the control's table of its columns, so
// a grid's titles and widths are declared once beside its columns.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/forms/grid.h"

namespace kvad::grid {

// The header cell of column col takes title, centred, bold when asked; the current cell ends
// there.
void SetTitle(forms::Grid& grid, int col, const std::string& title, bool bold);

// Row 0: columns 0 to count - 1 take title_of(column), centred, bold when asked. The current
// cell ends on (0, count - 1).
void SetTitles(forms::Grid& grid, int count, const std::function<std::string(int)>& title_of,
               bool bold = false);

// Columns 0 to count - 1 take width_of(column) twips (0 hides one); those centred_of takes are
// centred. The grid's column count is the caller's.
void SetWidths(forms::Grid& grid, int count, const std::function<int(int)>& width_of,
               const std::function<bool(int)>& centred_of = {});

// The same from a table of column structs with a title (nullptr: none), a width and a centred
// flag: the titles of columns 0 to last_col, the widths of every column.
template <class Columns>
void SetTitles(forms::Grid& grid, const Columns& columns, int last_col, bool bold) {
  SetTitles(
      grid, last_col + 1,
      [&columns](int c) {
        const char* title = columns[static_cast<std::size_t>(c)].title;
        return std::string(title != nullptr ? title : "");
      },
      bold);
}

template <class Columns>
void SetWidths(forms::Grid& grid, const Columns& columns) {
  SetWidths(
      grid, static_cast<int>(columns.size()),
      [&columns](int c) { return columns[static_cast<std::size_t>(c)].width; },
      [&columns](int c) { return columns[static_cast<std::size_t>(c)].centred; });
}

}  // namespace kvad::grid
