/*
 * Checks that DefaultTransport can be replaced: nested ScopedTransportOverride objects each take
 * over while alive and restore the one before when destroyed, and SetTransportForTesting with
 * nullptr returns to the real transport.
 */
#include "platform/http/transport.h"

#include <gtest/gtest.h>

namespace kvad::http {
namespace {

class CannedTransport : public Transport {
 public:
  std::string Post(const std::string& url, const std::string&, const Headers&) override {
    // Echoes the URL so the test can tell which transport answered.
    return "canned " + url;
  }
};

TEST(DefaultTransportTest, OverrideIsUsedAndThenRestored) {
  Transport* real = &DefaultTransport();
  CannedTransport outer, inner;
  {
    ScopedTransportOverride a(&outer);
    EXPECT_EQ(&DefaultTransport(), &outer);
    {
      ScopedTransportOverride b(&inner);
      EXPECT_EQ(DefaultTransport().Post("u", "", {}), "canned u");
      EXPECT_EQ(&DefaultTransport(), &inner);
    }
    EXPECT_EQ(&DefaultTransport(), &outer);
  }
  EXPECT_EQ(&DefaultTransport(), real);

  SetTransportForTesting(&outer);
  EXPECT_EQ(&DefaultTransport(), &outer);
  SetTransportForTesting(nullptr);
  EXPECT_EQ(&DefaultTransport(), real);
}

}  // namespace
}  // namespace kvad::http
