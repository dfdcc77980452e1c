/*
 * Checks that every comma becomes a dot and every LF becomes CR LF, with multi-byte letters and
 * empty input left alone, and that FormatTime gives zero-padded 24-hour hours and minutes.
 */
#include "order/common/text_helpers.h"

#include <gtest/gtest.h>

namespace kvad::order {
namespace {

TEST(TextHelpersTest, CommaToDotAndLfToCrLf) {
  EXPECT_EQ(CommaToDot("2,500"), "2.500");
  EXPECT_EQ(CommaToDot("1,234,5"), "1.234.5");
  EXPECT_EQ(CommaToDot("12.5"), "12.5");
  EXPECT_EQ(LfToCrLf("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(LfToCrLf("żółw"), "żółw");
  EXPECT_EQ(LfToCrLf(""), "");
}

TEST(TextHelpersTest, FormatTimeIsTwentyFourHourClock) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  const Case cases[] = {{14, 5, "14:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {9, 30, "09:30"}};
  for (const Case& c : cases) {
    // The date and the 45 seconds do not appear in the result.
    forms::DateTime t{1899, 12, 30, c.hour, c.minute, 45};
    EXPECT_EQ(FormatTime(t), c.text);
  }
}

}  // namespace
}  // namespace kvad::order
