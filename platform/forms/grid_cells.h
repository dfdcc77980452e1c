#pragma once
// The cells of a grid, held compactly. A grid of tens of thousands of rows by tens of columns is
// mostly empty cells in the grid's own format, so a cell is two small numbers: where its text
// is kept (none for an empty cell) and which of the distinct formats in use it has (most share
// the first, the one that sets nothing).
//
// Cells are numbered flat, row by row. A text or format read stays where it is while other cells
// change, as a string held in the cell itself would.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/forms/basics.h"

namespace kvad::forms {

// What a cell sets for itself; unset parts follow the grid.
struct CellFormat {
  std::optional<Color> back_color;
  std::optional<Color> fore_color;
  std::optional<bool> font_bold;
  std::optional<double> font_size;
  std::optional<CellAlign> alignment;

  bool operator==(const CellFormat&) const = default;
};

class GridCells {
 public:
  explicit GridCells(std::size_t count);
  GridCells(const GridCells&) = delete;
  GridCells& operator=(const GridCells&) = delete;

  std::size_t size() const { return slots_.size(); }

  const std::string& Text(std::size_t cell) const;
  void SetText(std::size_t cell, std::string text);
  const CellFormat& Format(std::size_t cell) const { return *formats_[slots_[cell].format]; }
  void SetFormat(std::size_t cell, const CellFormat& format);

  // Cells added at the end are empty; cells cut off give up their texts.
  void Resize(std::size_t count);
  // Empty cells put in before `at`, or cells taken out from `at` on.
  void Insert(std::size_t at, std::size_t count);
  void Erase(std::size_t at, std::size_t count);
  // Rows of `old_cols` cells become rows of `new_cols`: each keeps its first cells, the ones
  // added are empty.
  void Reshape(std::size_t rows, std::size_t old_cols, std::size_t new_cols);
  // Row first + i takes what row first + order[i] held; order is a permutation of 0..n-1.
  void PermuteRows(std::size_t first, std::size_t cols, const std::vector<std::size_t>& order);
  // Every text empty; formats stay.
  void ClearTexts();

 private:
  struct Slot {
    std::uint32_t text = 0;    // 0: empty, else 1 + its place in texts_
    std::uint32_t format = 0;  // its place in formats_; 0 sets nothing
  };
  struct FormatLess {
    bool operator()(const CellFormat& a, const CellFormat& b) const {
      return std::tie(a.back_color, a.fore_color, a.font_bold, a.font_size, a.alignment) <
             std::tie(b.back_color, b.fore_color, b.font_bold, b.font_size, b.alignment);
    }
  };

  void ReleaseText(Slot& slot);
  void ReleaseTexts(std::size_t from, std::size_t to);

  std::vector<Slot> slots_;
  // A deque keeps every text in place as more are added; freed places are used again.
  std::deque<std::string> texts_;
  std::vector<std::uint32_t> free_texts_;
  // Each distinct format once, numbered in the order it first appeared.
  std::map<CellFormat, std::uint32_t, FormatLess> format_ids_;
  std::vector<const CellFormat*> formats_;
};

}  // namespace kvad::forms
