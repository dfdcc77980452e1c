/*
 * Keeps each cell as a small slot holding a text id and a format id. Texts live in a deque whose
 * freed positions are reused through a free list, and formats are stored once each in a map keyed
 * by their contents. Text turns id 0 into a shared empty string. SetText writes in place, takes a
 * freed position, or appends. Resize, Insert, Erase, Reshape and PermuteRows move only slots, and
 * any cell they drop gives its text position back first. When every position is free the store
 * empties, so ids start again from 1.
 */
#include "platform/forms/grid_cells.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kvad::forms {
namespace {

// Every empty cell returns this one string, so Text can give out a reference without the slot
// owning a string.
const std::string kEmptyText;

}  // namespace

GridCells::GridCells(std::size_t count) : slots_(count) {
  // The plain format is added first and gets id 0, which is the id of a default-made slot;
  // formats_ points at map keys, and std::map nodes stay put as others are added.
  auto [plain, inserted] = format_ids_.emplace(CellFormat{}, 0);
  formats_.push_back(&plain->first);
}

const std::string& GridCells::Text(std::size_t cell) const {
  const std::uint32_t text = slots_[cell].text;
  // Ids are position + 1, so id 3 reads texts_[2].
  return text == 0 ? kEmptyText : texts_[text - 1];
}

void GridCells::SetText(std::size_t cell, std::string text) {
  Slot& slot = slots_[cell];
  // An empty text is never stored: the cell gives its position back and reads as kEmptyText.
  if (text.empty()) {
    ReleaseText(slot);
  } else if (slot.text != 0) {
    texts_[slot.text - 1] = std::move(text);
  } else if (!free_texts_.empty()) {
    slot.text = free_texts_.back();
    free_texts_.pop_back();
    texts_[slot.text - 1] = std::move(text);
  } else {
    texts_.push_back(std::move(text));
    // The new id is the new size, so the first text ever stored gets id 1.
    slot.text = static_cast<std::uint32_t>(texts_.size());
  }
}

void GridCells::SetFormat(std::size_t cell, const CellFormat& format) {
  // An equal format already present keeps its id; otherwise the next id is used, e.g. 3 when
  // formats 0 to 2 exist.
  auto [found, added] = format_ids_.emplace(format, static_cast<std::uint32_t>(formats_.size()));
  if (added) formats_.push_back(&found->first);
  slots_[cell].format = found->second;
}

void GridCells::ReleaseText(Slot& slot) {
  if (slot.text == 0) return;
  texts_[slot.text - 1] = std::string();  // gives its memory back
  free_texts_.push_back(slot.text);
  slot.text = 0;
  // With every position free no slot refers to texts_, so both lists empty and later ids start
  // from 1 again.
  if (free_texts_.size() == texts_.size()) {
    texts_.clear();
    free_texts_.clear();
  }
}

void GridCells::ReleaseTexts(std::size_t from, std::size_t to) {
  for (std::size_t cell = from; cell < to; ++cell) ReleaseText(slots_[cell]);
}

void GridCells::Resize(std::size_t count) {
  if (count < slots_.size()) ReleaseTexts(count, slots_.size());
  slots_.resize(count);
}

void GridCells::Insert(std::size_t at, std::size_t count) {
  // Inserted slots are empty and plain, so no text position is taken.
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at), count, Slot{});
}

void GridCells::Erase(std::size_t at, std::size_t count) {
  // Texts are released while the slots still exist; after erase their ids would be lost.
  ReleaseTexts(at, at + count);
  auto first = slots_.begin() + static_cast<std::ptrdiff_t>(at);
  slots_.erase(first, first + static_cast<std::ptrdiff_t>(count));
}

void GridCells::Reshape(std::size_t rows, std::size_t old_cols, std::size_t new_cols) {
  if (new_cols < old_cols) {
    for (std::size_t r = 0; r < rows; ++r) {
      // Frees each row's dropped tail, e.g. 2 rows going from 3 to 2 columns release cells 2 and
      // 5.
      ReleaseTexts(r * old_cols + new_cols, (r + 1) * old_cols);
    }
  }
  // Rows are copied at the new stride, e.g. 2 rows from 2 to 3 columns: old cells 2 and 3 go to 3
  // and 4, and cells 2 and 5 stay empty.
  std::vector<Slot> slots(rows * new_cols);
  const std::size_t kept = std::min(old_cols, new_cols);
  for (std::size_t r = 0; r < rows; ++r) {
    std::copy_n(slots_.begin() + static_cast<std::ptrdiff_t>(r * old_cols), kept,
                slots.begin() + static_cast<std::ptrdiff_t>(r * new_cols));
  }
  slots_ = std::move(slots);
}

void GridCells::PermuteRows(std::size_t first, std::size_t cols,
                            const std::vector<std::size_t>& order) {
  // Rows are gathered into a copy first because the target range is the source range; only ids
  // move, so texts stay where they are.
  std::vector<Slot> moved;
  moved.reserve(order.size() * cols);
  for (std::size_t from : order) {
    auto row = slots_.begin() + static_cast<std::ptrdiff_t>((first + from) * cols);
    moved.insert(moved.end(), row, row + static_cast<std::ptrdiff_t>(cols));
  }
  std::copy(moved.begin(), moved.end(), slots_.begin() + static_cast<std::ptrdiff_t>(first * cols));
}

void GridCells::ClearTexts() {
  // Every id is dropped at once, so the free list is simply emptied too.
  for (Slot& slot : slots_) slot.text = 0;
  texts_.clear();
  free_texts_.clear();
}

}  // namespace kvad::forms
