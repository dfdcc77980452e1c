/*
 * Registers two controls out of name order, then checks that Find ignores letter case and gives
 * null for unknown names, and that Registered lists entries sorted.
 */
#include <gtest/gtest.h>

#include "platform/registry/control.h"

namespace kvad::registry {
namespace {

TEST(RegistryTest, FindsByNameIgnoringCaseAndListsSorted) {
  Register({.registered_name = "Zeta.Ctl", .class_id = "{2}", .library = "z", .create = nullptr});
  Register({.registered_name = "Alpha.Ctl", .class_id = "{1}", .library = "a", .create = nullptr});
  ASSERT_NE(Find("alpha.ctl"), nullptr);
  EXPECT_EQ(Find("ALPHA.CTL")->class_id, "{1}");
  EXPECT_EQ(Find("Beta.Ctl"), nullptr);
  std::vector<const ControlInfo*> all = Registered();
  // At least two, since the registry may hold other entries.
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all.front()->registered_name, "Alpha.Ctl");
}

}  // namespace
}  // namespace kvad::registry
