// The guard of an event routine: an error becomes a critical box, titled when it happens.

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/forms/error_box.h"
#include "tests/support/headless_container.h"

namespace kvad::forms {
namespace {

using ::testing::IsEmpty;

// The title callback is called only after the routine threw: the prefix changed inside the routine
// shows in the title, and the box text is the exception's what().
TEST(ErrorBoxTest, AnErrorEndsInACriticalBoxTitledWhenItHappens) {
  headless::HeadlessContainer host;
  std::string prefix = "Ошибка в ";
  RunWithErrorBox(
      &host, [&] { return prefix + "btnX_Click()"; },
      [&] {
        prefix = "Error in ";
        throw std::runtime_error("Subscript out of range");
      });
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Subscript out of range");
  EXPECT_EQ(host.Messages()[0].title, "Error in btnX_Click()");
  EXPECT_EQ(host.Messages()[0].icon, MsgIcon::kCritical);
}

// Without an error nothing is shown. With a null host the exception is still caught, since the
// test would otherwise end with it, and no box is shown anywhere.
TEST(ErrorBoxTest, ARoutineWithoutErrorOrWithoutHostShowsNothing) {
  headless::HeadlessContainer host;
  bool ran = false;
  RunWithErrorBox(
      &host, [] { return std::string("title"); }, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_THAT(host.Messages(), IsEmpty());
  RunWithErrorBox(
      nullptr, [] { return std::string("title"); }, [] { throw std::runtime_error("lost"); });
}

}  // namespace
}  // namespace kvad::forms
