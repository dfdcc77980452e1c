#pragma once
// What a line dialog was opened for. The road that opens it sets the mode; an accepted OK
// reports the mode, whatever its button's caption says (a caption is text: it may be translated
// or changed by the page).

#include <cstdint>
#include <optional>

#include "platform/forms/form.h"

namespace kvad::dialog {

enum class LineMode { kAdd, kEdit };

// The result an accepted OK hands to the road: 1 for a line to add, 2 for a line changed.
constexpr int AcceptedResult(LineMode mode) { return mode == LineMode::kAdd ? 1 : 2; }

// The end of a line dialog whose result is a member the control reads: the result of an accepted
// OK in `accepted` mode, or 0 when it was closed without a change (nothing accepted); the form
// hidden.
inline void EndLineDialog(forms::Form& dialog, std::int16_t& result,
                          std::optional<LineMode> accepted) {
  result = accepted ? static_cast<std::int16_t>(AcceptedResult(*accepted)) : 0;
  dialog.Hide();
}

}  // namespace kvad::dialog
