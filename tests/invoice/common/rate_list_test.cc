#include "invoice/common/rate_list.h"

#include <gtest/gtest.h>

#include "platform/locale/locale.h"

namespace kvad::invoice {
namespace {

// One rate is one row of the rate grid however it was written, and two rates are two rows down
// to their last digit.
TEST(SameRateTest, TellsRatesApartByEveryDigit) {
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"18", "18,00", true},
      {"18.00", "18,0", true},
      {"18", "10", false},
      {"Неоподаткований", "Неоподаткований", true},
      {"Неоподаткований", "0", false},
      {"10000000000000001", "10000000000000000", false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(SameRate(k.a, k.b), k.same) << k.a << " / " << k.b;
  }
  locale::ClearOverride();
}

}  // namespace
}  // namespace kvad::invoice
