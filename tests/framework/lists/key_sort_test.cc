/*
 * Tests list key sorting: text and number comparison under a locale, QuickSort and
 * QuickSortNumbers reordering an index vector while the keys stay put, SortedColumn and
 * SortColumns building a position-to-entry order per column, and ANSI key conversion. The fixture
 * overrides the locale with a "," decimal separator before each test and clears it afterwards.
 * UseSeparator changes the separator that ParseNumber and the number sorts read.
 */
#include "framework/lists/key_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/lists/key_press.h"
#include "platform/locale/locale.h"

namespace kvad::lists {
namespace {

class KeySortTest : public ::testing::Test {
 protected:
  void SetUp() override { UseSeparator(","); }
  void TearDown() override { locale::ClearOverride(); }
  // Changes only the decimal separator and keeps the date and time formats.
  static void UseSeparator(const std::string& sep) {
    locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  }
  // The keys in the order a sort left them.
  static std::vector<std::string> Ordered(const std::vector<std::string>& keys,
                                          const std::vector<std::int32_t>& order) {
    std::vector<std::string> out;
    for (std::int32_t i : order) out.push_back(keys[i]);
    return out;
  }
  static std::vector<std::int32_t> Identity(std::size_t n) {
    std::vector<std::int32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::int32_t>(i);
    return order;
  }
};

// Digits compare as characters, so "10" comes before "9". Ё sorts with Е, so "Ёлка" precedes
// "Ель", and only when the rest is equal does Е come first.
TEST_F(KeySortTest, TextComparisonIgnoresCaseAndComparesDigitsAsCharacters) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"apple", "Apple", 0},   {"10", "9", -1},     {"9", "10", 1},    {"abc", "abd", -1},
      {"молоко", "МОЛОКО", 0}, {"Ёлка", "Ель", -1}, {"Ёж", "Жук", -1}, {"Еж", "Ёж", -1},
      {"", "a", -1},           {"ab", "a", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareText(c.a, c.b, "ru"), c.expected) << c.a << " vs " << c.b;
  }
}

// Numbers compare by value, so "0,00" equals "0" and "18,00" beats "10,00". ParseNumber gives -1
// for a text that is no number, and two such texts compare as text, ignoring case.
TEST_F(KeySortTest, CompareNumbersPutsNonNumbersBelowNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"5", "abc", 1},     {"abc", "5", -1},   {"-1", "3", -1},   {"18,00", "10,00", 1},
      {"10,00", "18", -1}, {"0,00", "0", 0},   {"abc", "ABC", 0}, {"abd", "abc", 1},
      {"-1", "abc", -1},   {"-2", "-1,5", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareNumbers(c.a, c.b, "ru"), c.expected) << c.a << " vs " << c.b;
  }
  EXPECT_EQ(ParseNumber("12,5"), 12.5);
  EXPECT_EQ(ParseNumber("x"), -1);
  // With "." as separator, "12,5" no longer parses and yields -1.
  UseSeparator(".");
  EXPECT_EQ(ParseNumber("12.5"), 12.5);
  EXPECT_EQ(ParseNumber("12,5"), -1);
}

TEST_F(KeySortTest, QuickSortOrdersTheIndexAndKeepsEqualKeysInFileOrder) {
  // Entries 1, 3 and 5 share a key in different cases; they stay in the order they came.
  const std::vector<std::string> keys = {"pear", "Apple", "9", "apple", "10", "APPLE", "banana"};
  std::vector<std::int32_t> order = Identity(keys.size());
  QuickSort(keys, order, 0, static_cast<std::int32_t>(keys.size()) - 1, "ru");
  // "10" sorts before "9" character by character. The three apples follow as indices 1, 3, 5 in
  // their incoming order, then banana and pear.
  EXPECT_EQ(order, (std::vector<std::int32_t>{4, 2, 1, 3, 5, 6, 0}));
  EXPECT_EQ(keys[0], "pear");  // keys are never moved
}

// Lists of EANs (digits alone) and lists with other texts among the digits both come out in the
// order CompareText gives, equal keys in the order the index list had them.
TEST_F(KeySortTest, DigitKeysSortAsTheirTextsCompare) {
  std::vector<std::string> digits;
  for (std::uint32_t i = 0; i < 300; ++i) {
    const std::uint32_t r = (i * 2654435761U) >> 7;
    // Short strings of one to three digits, some with a trailing 0, so that many keys repeat.
    digits.push_back(std::to_string(r % 1000).substr(0, 1 + r % 3) + (r % 5 == 0 ? "0" : ""));
  }
  std::vector<std::string> mixed = digits;
  mixed.insert(mixed.begin() + 7, {"1a", "A1", " 1", "ⅻ"});
  for (const std::vector<std::string>* keys : {&digits, &mixed}) {
    std::vector<std::int32_t> order = Identity(keys->size());
    // Reversing the index makes stability visible, because equal keys must end with the higher
    // index first.
    std::reverse(order.begin(), order.end());
    QuickSort(*keys, order, 0, static_cast<std::int32_t>(order.size()) - 1, "pl");
    for (std::size_t k = 1; k < order.size(); ++k) {
      const int compared = CompareText((*keys)[order[k - 1]], (*keys)[order[k]], "pl");
      ASSERT_LE(compared, 0) << (*keys)[order[k - 1]] << " before " << (*keys)[order[k]];
      if (compared == 0) {
        EXPECT_GT(order[k - 1], order[k]);  // the index list came reversed
      }
    }
  }
}

TEST_F(KeySortTest, QuickSortTouchesOnlyItsRange) {
  const std::vector<std::string> keys = {"d", "c", "b", "a"};
  std::vector<std::int32_t> order = Identity(4);
  QuickSort(keys, order, 1, 2, "ru");
  // Only positions 1 and 2 are sorted: "c" and "b" swap, while "d" and "a" outside the range stay.
  EXPECT_EQ(order, (std::vector<std::int32_t>{0, 2, 1, 3}));
  QuickSort(keys, order, 3, 2, "ru");  // empty range
  QuickSort(keys, order, 0, 0, "ru");  // one key
  EXPECT_EQ(order, (std::vector<std::int32_t>{0, 2, 1, 3}));
  std::vector<std::int32_t> none;
  // An empty span with bounds 0 and -1 is an empty range and must not throw.
  QuickSort(std::span<const std::string>(), none, 0, -1, "ru");
  // A high bound of 4 is past the last key, and below an index entry of 7 points past the keys;
  // both throw std::out_of_range.
  EXPECT_THROW(QuickSort(keys, order, 0, 4, "ru"), std::out_of_range);
  std::vector<std::int32_t> bad = {0, 7};
  EXPECT_THROW(QuickSort(keys, bad, 0, 1, "ru"), std::out_of_range);
}

TEST_F(KeySortTest, QuickSortNumbersOrdersEitherWay) {
  const std::vector<std::string> keys = {"18,00", "Неоподаткований", "20,00", "-1,00",
                                         "0,00",  "10,00",           "18,00", "abc"};
  std::vector<std::int32_t> order = Identity(keys.size());
  // Descending by default. A text that is no number reads as -1, so both texts tie with "-1,00"
  // and that tie goes by CompareText. The equal "18,00" keys, indices 0 and 6, still keep file
  // order.
  QuickSortNumbers(keys, order, 0, static_cast<std::int32_t>(keys.size()) - 1, "ru");
  // The texts that are no numbers in Russian order, greatest first: Cyrillic before Latin,
  // punctuation first of all.
  EXPECT_EQ(Ordered(keys, order),
            (std::vector<std::string>{"20,00", "18,00", "18,00", "10,00", "0,00", "abc",
                                      "Неоподаткований", "-1,00"}));
  EXPECT_EQ(order[1], 0);  // the two equal rates in file order
  EXPECT_EQ(order[2], 6);
  order = Identity(keys.size());
  QuickSortNumbers(keys, order, 0, static_cast<std::int32_t>(keys.size()) - 1, "ru",
                   NumberOrder::kAscending);
  // Ascending puts "-1,00" first, then the two texts in CompareText order, then the numbers from
  // 0,00 up.
  EXPECT_EQ(Ordered(keys, order),
            (std::vector<std::string>{"-1,00", "Неоподаткований", "abc", "0,00", "10,00", "18,00",
                                      "18,00", "20,00"}));
}

// Each list sorted in its own language: every letter with a diacritic, and every letter the
// alphabet sets apart, in its place, never after Z; equal names keep their order.
TEST_F(KeySortTest, NamesSortInTheAlphabetOfTheLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> names;
    std::vector<std::string> expected;
  } cases[] = {
      {"pl",
       {"Żurek", "Ozon", "Ćma", "Łosoś", "Ąbc", "Zebra", "Śledź", "Ewa", "Lody", "Óra", "Cukier",
        "Źdźbło", "Abc", "Sok", "Ęka", "Nos", "Ńa"},
       {"Abc", "Ąbc", "Cukier", "Ćma", "Ewa", "Ęka", "Lody", "Łosoś", "Nos", "Ńa", "Ozon", "Óra",
        "Sok", "Śledź", "Zebra", "Źdźbło", "Żurek"}},
      {"lt",
       {"Žuvis", "Yra", "Ūkis", "Čia", "Ilgas", "Šuo", "Cukrus", "Jonas", "Ydis", "Suo", "Ukis",
        "Zuikis"},
       {"Cukrus", "Čia", "Ydis", "Ilgas", "Yra", "Jonas", "Suo", "Šuo", "Ukis", "Ūkis", "Zuikis",
        "Žuvis"}},
      {"lv",
       {"Žogs", "Ķirsis", "Adata", "Šis", "Ģirts", "Ļoti", "Ābols", "Čaks", "Kaķis", "Zebra",
        "Gads", "Cukurs", "Ņemt", "Lapa", "Saule", "Nauda"},
       {"Ābols", "Adata", "Cukurs", "Čaks", "Gads", "Ģirts", "Kaķis", "Ķirsis", "Lapa", "Ļoti",
        "Nauda", "Ņemt", "Saule", "Šis", "Zebra", "Žogs"}},
      {"et",
       {"Ürt", "Zoo", "Õun", "Tee", "Äri", "Šokk", "Wõ", "Saag", "Öö", "Žanr", "Vesi", "Ülo"},
       {"Saag", "Šokk", "Zoo", "Žanr", "Tee", "Vesi", "Wõ", "Õun", "Äri", "Öö", "Ülo", "Ürt"}},
      {"ru",
       {"Яблоко", "Ель", "apple", "МОЛОКО", "Ёлка", "Жук", "Zebra", "молоко", "Еж", "Абрикос",
        "Ёж"},
       {"Абрикос", "Еж", "Ёж", "Ёлка", "Ель", "Жук", "МОЛОКО", "молоко", "Яблоко", "apple",
        "Zebra"}},
  };
  for (const Case& c : cases) {
    SortedColumn column;
    const std::vector<std::string_view> keys(c.names.begin(), c.names.end());
    column.Sort(keys, c.language);
    std::vector<std::string> sorted;
    // EntryAt(k) gives the index in names of the entry shown at list position k after Sort.
    for (int k = 0; k < column.Count(); ++k) sorted.push_back(c.names[column.EntryAt(k)]);
    EXPECT_EQ(sorted, c.expected) << c.language;
  }
}

TEST_F(KeySortTest, SortedColumnMapsListPositionsToEntries) {
  SortedColumn column;
  const std::vector<std::string_view> keys = {"b", "a", "c"};
  column.Sort(keys, "ru");
  // The keys b, a, c sort to entries 1, 0, 2, and a position outside 0 to 2 gives -1.
  EXPECT_EQ(column.EntryAt(0), 1);
  EXPECT_EQ(column.EntryAt(2), 2);
  EXPECT_EQ(column.EntryAt(-1), -1);
  EXPECT_EQ(column.EntryAt(3), -1);
}

// Several columns sorted at once, enough keys to sort side by side, each as it sorts alone.
TEST_F(KeySortTest, ColumnsSortedTogetherAsEachAlone) {
  const char* const words[] = {"Żurek", "Ozon", "ćma", "Łosoś", "abc", "Zebra", "Śledź", "ewa"};
  std::array<std::vector<std::string>, 3> texts;
  for (std::uint32_t i = 0; i < 3000; ++i) {
    const std::uint32_t r = (i * 2654435761U) >> 5;
    texts[0].push_back(std::string(words[r % 8]) + " " + std::to_string(r % 997));
    texts[1].push_back(std::to_string(5900000000000ULL + r % 100000));
    // About a third of the codes are empty, so the third column holds many equal keys.
    texts[2].push_back(r % 3 ? "K-" + std::to_string(r % 50) : "");
  }
  std::array<std::vector<std::string_view>, 3> keys;
  std::array<SortedColumn, 3> together;
  std::vector<ColumnSort> sorts;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    keys[k].assign(texts[k].begin(), texts[k].end());
    // Each ColumnSort pairs a SortedColumn with its keys, and the views point into texts, which
    // must outlive the sort.
    sorts.push_back({together[k], keys[k]});
  }
  SortColumns(sorts, "pl");
  for (std::size_t k = 0; k < keys.size(); ++k) {
    SortedColumn alone;
    alone.Sort(keys[k], "pl");
    // The whole order is compared, so ties must come out the same as when each column is sorted
    // alone.
    EXPECT_EQ(together[k].order, alone.order) << k;
  }
}

// Bytes below 0x80 stay as they are, higher bytes map through windows-1251, and values beyond one
// byte pass through unchanged.
TEST_F(KeySortTest, AnsiKeysBecomeTheirCharacters) {
  EXPECT_EQ(AnsiKeyToUnicode('a'), 'a');
  EXPECT_EQ(AnsiKeyToUnicode(0xC0), 0x410);   // А
  EXPECT_EQ(AnsiKeyToUnicode(0xFF), 0x44F);   // я
  EXPECT_EQ(AnsiKeyToUnicode(0xA8), 0x401);   // Ё
  EXPECT_EQ(AnsiKeyToUnicode(0x98), 0x98);    // undefined in windows-1251
  EXPECT_EQ(AnsiKeyToUnicode(0x416), 0x416);  // already a character
}

}  // namespace
}  // namespace kvad::lists
