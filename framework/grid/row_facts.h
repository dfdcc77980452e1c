#pragma once
// What a control reads from each line of a grid (its numbers, the verdict of its line check),
// read once per change of that line. The totals, the per-rate rows and the shading of a grid of
// thousands of lines take them at every edit; reading every cell's text again each time would make
// an edit of one line cost the whole grid's parsing.
//
// A row's facts are kept with the row's mark (forms::Grid::RowMark), which every write of
// another text into the row changes, and with the user's decimal separator they were read under:
// facts read under another separator are read again, and so are those of a row whose mark
// changed, unless the columns they are read from still hold the texts they were read from (a
// recalculation that rewrites a line's other cells).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/grid.h"
#include "platform/locale/locale.h"

namespace kvad::grid {

template <typename Facts>
class RowFacts {
 public:
  // The columns the facts are read from.
  explicit RowFacts(std::vector<int> columns) : columns_(std::move(columns)) {}

  // The facts of that row of grid, read by read(row) when the row changed since they were last
  // read (or were never read). The reference holds until the next call.
  template <typename Read>
  const Facts& Of(const forms::Grid& grid, int row, Read&& read) {
    const std::uint64_t mark = grid.RowMark(row);
    const std::string& separator = locale::Current().decimal_separator;
    if (separator != separator_) {
      rows_.clear();
      separator_ = separator;
    }
    const std::size_t at = static_cast<std::size_t>(row);
    if (at >= rows_.size()) rows_.resize(at + 1);
    Kept& kept = rows_[at];
    if (kept.mark == mark) return kept.facts;
    if (kept.mark == 0 || !SameTexts(grid, row, kept.texts)) {
      kept.texts.clear();
      for (int col : columns_) {
        const std::string& text = grid.TextMatrix(row, col);
        kept.texts += std::to_string(text.size());
        kept.texts += ':';
        kept.texts += text;
      }
      kept.facts = read(row);
    }
    kept.mark = mark;
    return kept.facts;
  }

 private:
  struct Kept {
    std::uint64_t mark = 0;  // 0: never read; a grid's marks start at 1
    // The texts of the columns the facts were read from, each after its length and a colon, so
    // that one text is kept for the row.
    std::string texts;
    Facts facts{};
  };

  bool SameTexts(const forms::Grid& grid, int row, std::string_view texts) const {
    for (int col : columns_) {
      const std::string& text = grid.TextMatrix(row, col);
      const std::string length = std::to_string(text.size()) + ':';
      if (!texts.starts_with(length)) return false;
      texts.remove_prefix(length.size());
      if (!texts.starts_with(text)) return false;
      texts.remove_prefix(text.size());
    }
    return texts.empty();
  }

  std::vector<int> columns_;
  std::vector<Kept> rows_;
  std::string separator_;
};

// Whether rows first to last of a grid still hold the texts they held when last asked, under the
// same decimal separator: a result taken from all of them (a total of every line) then holds.
class RowsSeen {
 public:
  bool Unchanged(const forms::Grid& grid, int first, int last) {
    std::vector<std::uint64_t> marks;
    for (int r = first; r <= last; ++r) marks.push_back(grid.RowMark(r));
    const std::string& separator = locale::Current().decimal_separator;
    const bool unchanged = seen_ && first == first_ && marks == marks_ && separator == separator_;
    seen_ = true;
    first_ = first;
    marks_ = std::move(marks);
    separator_ = separator;
    return unchanged;
  }

 private:
  bool seen_ = false;
  int first_ = 0;
  std::vector<std::uint64_t> marks_;
  std::string separator_;
};

}  // namespace kvad::grid
