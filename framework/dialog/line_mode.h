#pragma once
// What a line dialog was opened for. The road that opens it sets the mode; an accepted OK
// reports the mode, whatever its button's caption says (a caption is text: it may be translated
// or changed by the page).

namespace kvad::dialog {

enum class LineMode { kAdd, kEdit };

// The result an accepted OK hands to the road: 1 for a line to add, 2 for a line changed.
constexpr int AcceptedResult(LineMode mode) { return mode == LineMode::kAdd ? 1 : 2; }

}  // namespace kvad::dialog
