#include "platform/collation/collation.h"

#include <gtest/gtest.h>

#include <string>

namespace kvad::collation {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

// In Polish Ą is a letter of its own after A; in the order common to all languages it is an A
// with an accent, so "Ąbc" comes before "Abd" there.
TEST(CollatorTest, TheLanguageCodeChoosesTheOrderAndOnlyAPlainCodeIsTaken) {
  struct Case {
    const char* language;
    int expected;  // "Ąbc" against "Abd"
  } cases[] = {
      {"pl", 1},  {"PL", 1},   {"pl_PL", 1},  {"pl-PL", 1},   {"", -1},
      {"zz", -1}, {"p/l", -1}, {"../pl", -1}, {"polish", -1}, {"ru", -1},
  };
  for (const Case& c : cases) {
    const Collator& collator = Collator::ForLanguage(c.language);
    EXPECT_EQ(collator.Compare("Ąbc", "Abd"), c.expected) << c.language;
    EXPECT_EQ(Sign(collator.SortKey("Ąbc").compare(collator.SortKey("Abd"))), c.expected)
        << c.language;
  }
}

TEST(CollatorTest, KeysOrderAsCompareAndIgnoreCaseOnly) {
  const Collator& pl = Collator::ForLanguage("pl");
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"łosoś", "ŁOSOŚ", 0}, {"Losos", "Łosoś", -1}, {"Łosoś", "Mak", -1},  {"10", "9", -1},
      {"", "a", -1},         {"ab", "a", 1},         {"a\xFF", "a\xFE", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pl.Compare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(pl.SortKey(c.a).compare(pl.SortKey(c.b))), c.expected) << c.a << " vs " << c.b;
  }
  EXPECT_EQ(&Collator::ForLanguage("pl"), &pl);  // made once
}

}  // namespace
}  // namespace kvad::collation
