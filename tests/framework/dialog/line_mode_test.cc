/*
 * Checks that EndLineDialog hides a shown dialog and sets the result to 1 for kAdd, 2 for kEdit,
 * or 0 when no mode was accepted.
 */
#include "framework/dialog/line_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace kvad::dialog {
namespace {

TEST(LineModeTest, TheDialogEndsWithTheResultOfItsModeOrZeroWhenClosed) {
  struct Case {
    std::optional<LineMode> accepted;
    std::int16_t result;
  } cases[] = {{LineMode::kAdd, 1}, {LineMode::kEdit, 2}, {std::nullopt, 0}};
  for (const Case& c : cases) {
    forms::Form dialog("DlgDodaj", nullptr);
    dialog.Show();
    // Starts at -1 so that a result left unwritten cannot pass as 0.
    std::int16_t result = -1;
    EndLineDialog(dialog, result, c.accepted);
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(dialog.Visible()) << c.result;
  }
}

}  // namespace
}  // namespace kvad::dialog
