#pragma once
// The steps every control takes on the lines of its lines grid (rows 1 to the control's line
// count, row 0 the header): deleting the current line, numbering a new one, counting the lines
// that pass the control's line check.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/numbers/decimal.h"
#include "platform/forms/grid.h"

namespace kvad::grid {

// How a control deletes a line.
struct LineDeletion {
  int number_col = 0;  // the column of the line numbers
  // The lines that stay are numbered 1 to the new count again; without it each keeps its
  // number, and a new line takes NextLineNumber.
  bool renumber = true;
  // Empties the grids when the last line goes; the row of the last line stays, blank.
  std::function<void()> clear_last;
};

// Deletes the current line of the lines grid. With more than one line its row goes, line_count
// is one less, Rows = line_count + 1 and the remaining lines are renumbered when asked. The last
// line is not removed: line_count becomes 0 and clear_last runs. Returns the row deleted, or 0
// when there was no line to delete (no lines, or a current row that is no line: the header),
// and then nothing changed.
int DeleteCurrentLine(forms::Grid& grid, int& line_count, const LineDeletion& deletion);

// One above the highest number in number_col among rows 1 to line_count (a cell that is no
// number counts as none): after a deletion that keeps numbers, the count of lines may repeat
// one in use.
int NextLineNumber(const forms::Grid& grid, int line_count, int number_col);

// The lines among rows 1 to line_count that complete (the control's line check) takes.
int CountCompleteLines(int line_count, const std::function<bool(int row)>& complete);

// The row among 1 to line_count that carries the lines' total past the reach of a number written
// with `decimals` decimals; 0 when the total of all the lines stays within it. A row without a
// value (nothing) adds none. Only the total the document writes is judged, never a sum partway:
// lines of both signs may pass the reach on the way and end within it. Of a total past it, the
// row named is the one at which the running total last came past the reach, the line that
// carries it there. A document carries no such total, so its line check refuses that line by the
// field it adds, and the total never leaves the control.
int RowTakingTotalPastReach(int line_count, int decimals,
                            const std::function<std::optional<numbers::Decimal>(int row)>& value);

// A total the document writes of its lines: the line field that adds to it, and what each line
// adds (nothing for a line without it).
//
// With `part`, the lines are summed apart by the part each belongs to (its rate), and `written`
// (the sum itself without it) gives what the document writes of a part's sum: a rate's tax on its
// net sum, rounded once. With `each_part` each part's written sum is a total of its own (a rate's
// row), and of the parts past the reach the earliest line named; otherwise the total is the
// parts' written sums added up.
struct LineTotal {
  std::string field;
  std::function<std::optional<numbers::Decimal>(int row)> value;
  std::function<std::string(int row)> part = nullptr;
  std::function<numbers::Decimal(const std::string& part, const numbers::Decimal& sum)> written =
      nullptr;
  bool each_part = false;
};

// The line that takes one of the totals past the reach, as RowTakingTotalPastReach names it, and
// the field of that total: the earliest such line, by the first total listed where it takes
// several. Row 0 and no field when every total stays within the reach.
struct LineTakingTotalPast {
  int row = 0;
  std::string field;
};
LineTakingTotalPast LineTakingATotalPastReach(int line_count, int decimals,
                                              const std::vector<LineTotal>& totals);

// The text of the box that refuses a send or save for its incomplete lines: `text`, then on a
// line of its own the first line among rows 1 to line_count that the line check refuses and the
// field `failed_field` gives for it ("" when it passes): "Позиция номер 2, поле 'EAN'.". The line
// is named so that the user finds it: by its number in number_col; by its row where it has no
// number, or the -1 a missing one reads as ("Позиция в строке 3, ..."); by both where another
// line has the same number ("Позиция номер 1 в строке 2, ..."). Just `text` when every line
// passes.
std::string NamingFirstIncompleteLine(std::string text, const forms::Grid& grid, int line_count,
                                      int number_col,
                                      const std::function<std::string(int row)>& failed_field);

// Runs step and puts the grid's current cell back where it was (a refresh of the totals that
// moves it). An error of step leaves the cell where step left it.
void KeepingCurrentCell(forms::Grid& grid, const std::function<void()>& step);

}  // namespace kvad::grid
