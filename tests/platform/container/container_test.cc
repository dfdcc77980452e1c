/*
 * Checks PropertyBag: a missing name reads as empty, Contains tells an empty value from a missing
 * one, Written lists in order the names written since ForgetWrites, and names match without regard
 * to case.
 */
#include "platform/container/container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kvad::container {
namespace {

using ::testing::ElementsAre;

TEST(PropertyBagTest, MissingKeysReadEmptyAndWritesAreRecorded) {
  PropertyBag bag;
  bag.Write("PartnerName", "Vorne");
  bag.ForgetWrites();  // what the page put there
  EXPECT_EQ(bag.Read("OnLine"), "");
  EXPECT_FALSE(bag.Contains("OnLine"));
  bag.Write("OnLine", "Off");
  // An empty value still counts as present.
  bag.Write("DebugLevel", "");
  EXPECT_EQ(bag.Read("OnLine"), "Off");
  EXPECT_TRUE(bag.Contains("DebugLevel"));
  EXPECT_EQ(bag.Read("PartnerName"), "Vorne");
  EXPECT_THAT(bag.Written(), ElementsAre("OnLine", "DebugLevel"));
}

TEST(PropertyBagTest, NamesIgnoreCase) {
  PropertyBag bag;
  bag.Write("online", "Off");
  bag.Write("PARTNERURL", "vorne");
  EXPECT_EQ(bag.Read("OnLine"), "Off");
  EXPECT_TRUE(bag.Contains("PartnerURL"));
  bag.Write("OnLine", "On");
  EXPECT_EQ(bag.Read("ONLINE"), "On");
  // "online" and "OnLine" are one entry, so there are two values.
  EXPECT_EQ(bag.Values().size(), 2u);
}

}  // namespace
}  // namespace kvad::container
