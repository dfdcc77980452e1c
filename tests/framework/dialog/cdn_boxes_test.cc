#include "framework/dialog/cdn_boxes.h"

#include <gtest/gtest.h>

#include "platform/forms/widgets.h"
#include "tests/support/fixed_locale.h"

namespace kvad::dialog {
namespace {

class CdnBoxesTest : public ::testing::Test {
 protected:
  support::FixedLocaleAndClock locale_;
  forms::TextBox first_;
  forms::TextBox third_;
  CdnBoxes boxes_{first_, third_};
};

TEST_F(CdnBoxesTest, LeavingAPartPadsItToItsWidth) {
  PadCdnPartsOnLeave(boxes_);
  first_.SetText("123");
  third_.SetText("П45");
  bool cancel = false;
  first_.on_validate.Raise(cancel);
  third_.on_validate.Raise(cancel);
  EXPECT_EQ(first_.Text(), "00000123");
  EXPECT_EQ(third_.Text(), "П000045");
}

TEST_F(CdnBoxesTest, TheCheckPadsBothPartsAndNamesTheFirstAtFault) {
  struct Case {
    const char* first;
    const char* third;
    const char* first_after;
    const char* third_after;
    forms::TextBox* at_fault;
  } cases[] = {
      // Nothing typed: nothing to check, nothing padded.
      {"", "", "", "", nullptr},
      {"123", "45", "00000123", "0000045", nullptr},
      {"123456789", "45", "123456789", "0000045", nullptr},
      // One part typed wants the other too.
      {"123", "", "00000123", "", &third_},
      // A faulty first part stops the check before the third is padded.
      {"", "45", "", "45", &first_},
      {"A12", "45", "A12", "45", &first_},
      {"123", "12345678", "00000123", "12345678", &third_},
  };
  for (const Case& c : cases) {
    first_.SetText(c.first);
    third_.SetText(c.third);
    EXPECT_EQ(PaddedCdnPartAtFault(boxes_), c.at_fault) << c.first << " / " << c.third;
    EXPECT_EQ(first_.Text(), c.first_after) << c.first << " / " << c.third;
    EXPECT_EQ(third_.Text(), c.third_after) << c.first << " / " << c.third;
  }
}

}  // namespace
}  // namespace kvad::dialog
