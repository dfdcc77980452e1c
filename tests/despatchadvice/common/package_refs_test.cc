// The package-reference string: removing deleted packages, the packed quantity, the document's
// Package-Reference elements.

#include "despatchadvice/common/package_refs.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/locale/locale.h"

namespace kvad::despatch {
namespace {

// The comma separator is fixed here because the packed quantities below are parsed and written in
// the user's form.
class PackageRefsTest : public ::testing::Test {
 protected:
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }
};

// Entries are split on '$' and fields on '@', with the first field as the package id. Every entry
// whose id is listed is dropped, unknown ids leave the string as it was, and an empty entry
// between "$$" throws.
TEST_F(PackageRefsTest, RemoveOldPackRefDropsTheEntriesOfTheRemovedPackages) {
  const std::string two = "3@a@1@2$4@b@2@1";
  const struct {
    std::string refs;
    std::vector<std::string> removed;
    std::string result;
  } cases[] = {
      {two, {"3"}, "4@b@2@1"},
      {two, {"4"}, "3@a@1@2"},
      {two, {"3", "4"}, ""},
      {two, {"5"}, two},
      {"3@a@1@2$4@b@2@1$5@c@1@7", {"3", "4"}, "5@c@1@7"},
      {"3@a@1@2$4@b@2@1$5@c@1@7", {"4"}, "3@a@1@2$5@c@1@7"},
      {"3@a", {"4"}, "3@a"},
      {"", {"3"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RemoveOldPackRef(c.refs, c.removed, nullptr), c.result);
  EXPECT_THROW(RemoveOldPackRef("3@a$$4@b", {"9"}, nullptr), std::out_of_range);
}

// The fourth field of each entry is summed and written with three decimals: 2,5 + 1 gives "3,500".
// A missing or empty fourth field counts as zero, while a field that is not a number throws.
TEST_F(PackageRefsTest, GetPackedQuantitySumsTheQuantitiesInTheUsersFormat) {
  EXPECT_EQ(GetPackedQuantity("3@a@1@2,5$4@b@2@1", nullptr), "3,500");
  EXPECT_EQ(GetPackedQuantity("3@a@1$4@b@2@1", nullptr), "1,000");
  EXPECT_EQ(GetPackedQuantity("3@a@1@$4@b@2@1", nullptr), "1,000");
  EXPECT_EQ(GetPackedQuantity("", nullptr), "0,000");
  EXPECT_THROW(GetPackedQuantity("3@a@1@x", nullptr), std::invalid_argument);
  // After the separator becomes a point, quantities are read and written with a point.
  locale::Override({".", "%d.%m.%Y", "%H:%M:%S"});
  EXPECT_EQ(GetPackedQuantity("3@a@1@2.5$4@b@2@1", nullptr), "3.500");
}

// Each entry becomes one Package-Reference, and the quantity's comma turns into a point without
// any change to its digits ("1" stays "1"). An entry without a quantity gets only its PackageId.
TEST_F(PackageRefsTest, PackRefStringToXmlWritesIdsAndQuantitiesEscaped) {
  EXPECT_EQ(PackRefStringToXml(""), "");
  EXPECT_EQ(PackRefStringToXml("3@Коробка@2@5,000$4@b@1@2,500"),
            "<Package-Reference><PackageId>3</PackageId><Quantity>5.000</Quantity>"
            "</Package-Reference><Package-Reference><PackageId>4</PackageId>"
            "<Quantity>2.500</Quantity></Package-Reference>");
  for (const char* no_quantity : {"3@Коробка", "3@Коробка@2@"}) {
    EXPECT_EQ(PackRefStringToXml(no_quantity),
              "<Package-Reference><PackageId>3</PackageId></Package-Reference>");
  }
  // The id is XML-escaped, and the output stops at the empty entry, so the entry after "$$" does
  // not appear.
  EXPECT_EQ(PackRefStringToXml("A&B@x@1@1$$4@b@1@1"),
            "<Package-Reference><PackageId>A&amp;B</PackageId><Quantity>1</Quantity>"
            "</Package-Reference>");
}

}  // namespace
}  // namespace kvad::despatch
