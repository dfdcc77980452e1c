/*
 * Checks GetInterfaceSafetyOptions and SetInterfaceSafetyOptions against a table of interface id
 * strings. Get reports 3 as supported and, for known ids, an enabled value fixed per id. Set
 * succeeds only when the masked request matches that id's value.
 */
#include "framework/shell/object_safety.h"

#include <gtest/gtest.h>

namespace kvad::shell {
namespace {

TEST(ObjectSafetyTest, GetAnswersPerInterface) {
  struct Case {
    const char* riid;
    HResult result;
    std::uint32_t enabled;
  };
  const Case cases[] = {
      {"{00020400-0000-0000-C000-000000000046}", kOk, 1},
      {"{0000010a-0000-0000-c000-000000000046}", kOk, 2},
      {"{00000109-0000-0000-C000-000000000046}", kOk, 2},
      {"{37D84F60-42CB-11CE-8135-00AA004BB851}", kOk, 2},
      {"{00000000-0000-0000-0000-000000000000}", kNoInterface, 99},
  };
  for (const Case& c : cases) {
    std::uint32_t supported = 0, enabled = 99;
    EXPECT_EQ(GetInterfaceSafetyOptions(c.riid, &supported, &enabled), c.result) << c.riid;
    // The supported value is written as 3 even for an unknown id, where enabled keeps its 99.
    EXPECT_EQ(supported, 3u);
    EXPECT_EQ(enabled, c.enabled) << c.riid;
  }
  std::uint32_t supported = 0, enabled = 99;
  // A null id gives kOk and leaves enabled untouched.
  EXPECT_EQ(GetInterfaceSafetyOptions(nullptr, &supported, &enabled), kOk);
  EXPECT_EQ(supported, 3u);
  EXPECT_EQ(enabled, 99u);
}

TEST(ObjectSafetyTest, SetSucceedsOnlyForTheExactSafeOptions) {
  const char* dispatch = "{00020400-0000-0000-C000-000000000046}";
  const char* bag = "{37D84F60-42CB-11CE-8135-00AA004BB851}";
  struct Case {
    const char* riid;
    std::uint32_t mask, enabled;
    HResult result;
  };
  // Bits outside the mask are not checked: mask 1 with enabled 3 succeeds on dispatch, while mask
  // 3 fails. bag accepts only 2, an unknown id gives kNoInterface, and a null id accepts anything.
  const Case cases[] = {
      {dispatch, 3, 3, kFail}, {dispatch, 1, 1, kOk},       {dispatch, 1, 3, kOk}, {bag, 2, 2, kOk},
      {bag, 1, 1, kFail},      {"{1}", 1, 1, kNoInterface}, {nullptr, 7, 7, kOk},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetInterfaceSafetyOptions(c.riid, c.mask, c.enabled), c.result)
        << (c.riid ? c.riid : "null") << " " << c.mask << " " << c.enabled;
}

}  // namespace
}  // namespace kvad::shell
