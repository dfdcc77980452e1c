/*
 * Tests Subject, the invoice party record. The tests cover the length limits and warnings of the
 * code fields, how Set differs from Replace, and how assignment keeps the page that warnings go
 * to. They also cover the completeness checks, which name the first blank field. A headless
 * container collects the warnings. The fixture sets a comma decimal separator for each test and
 * removes it afterwards.
 */
#include "invoice/common/subject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"
#include "tests/support/headless_container.h"

namespace kvad::invoice {
namespace {

class SubjectTest : public ::testing::Test {
 protected:
  void SetUp() override { locale::Override({",", "%d.%m.%Y", "%H:%M:%S"}); }
  void TearDown() override { locale::ClearOverride(); }
  headless::HeadlessContainer page_;
};

// From the cases, the limits are: ILN up to 14 characters, counted as characters rather than
// bytes; TaxID 12; UtilizationRegisterNumber 9; CodeBySubject 17. Values over a limit, empty
// values and blank-only values are dropped without a warning. Letters in ILN are kept but raise
// one warning.
TEST_F(SubjectTest, CodeFieldsKeepTheirLengthLimitsAndOnlyWarnOnLetters) {
  struct Case {
    SubjectField field;
    const char* value;
    bool stored;
    bool warned;
  };
  using F = SubjectField;
  const Case cases[] = {
      {F::kILN, "4607000000001", true, false},
      {F::kILN, "46070000000012", true, false},    // 14: the upper limit
      {F::kILN, "460700000000123", false, false},  // 15: dropped silently
      {F::kILN, "abc", true, true},
      {F::kILN, "", false, false},
      {F::kILN, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", true, true},  // 14 characters, 28 bytes
      {F::kTaxID, "770123456789", true, false},
      {F::kTaxID, "7701234567890", false, false},
      {F::kUtilizationRegisterNumber, "770101001", true, false},
      {F::kUtilizationRegisterNumber, "7701010011", false, false},
      {F::kUtilizationRegisterNumber, "", false, false},
      {F::kCodeBySubject, "   ", false, false},
      {F::kCodeBySubject, "123456789012345678", false, false},  // 18
      {F::kCodeBySubject, "12345678901234567", true, false},    // 17
      {F::kCodeBySubject, "7 ", true, false},                   // kept with its blank
      {F::kCodeBySubject, "", false, false},
      {F::kCodeBySubject, "ABC", true, false},  // no number test here
  };
  for (const Case& c : cases) {
    // Each case stores "1" first, so a dropped value shows up as the "1" staying in place.
    Subject party(&page_);
    party.Set(c.field, "1");
    page_.ClearMessages();
    party.Set(c.field, c.value);
    EXPECT_EQ(party.Get(c.field), c.stored ? c.value : "1") << c.value;
    EXPECT_EQ(page_.Messages().size(), c.warned ? 1u : 0u) << c.value;
    // Replacing takes the value as the whole field: one the setter drops leaves it empty.
    party.Set(c.field, "1");
    // Replace starts from the same "1", but a value the setter would drop leaves the field empty
    // instead.
    party.Replace(c.field, c.value);
    EXPECT_EQ(party.Get(c.field), c.stored ? c.value : "") << "replaced by " << c.value;
  }
}

// Assignment copies the field values but not the page, so the warning appears only on page_.
TEST_F(SubjectTest, WarningsStayWithTheOwnerOfTheRecord) {
  headless::HeadlessContainer other_page;
  Subject mine(&page_);
  Subject theirs(&other_page);
  theirs.SetNameStr("ООО Ромашка");
  mine = theirs;  // the values come over, the page to warn on does not
  EXPECT_EQ(mine.NameStr(), "ООО Ромашка");
  mine.SetILN("abc");
  EXPECT_EQ(mine.ILN(), "abc");
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Ошибка в MyDouble [abc] String->Double.");
  EXPECT_TRUE(other_page.Messages().empty());
}

TEST_F(SubjectTest, PlainFieldsTakeAnythingAndCanBeCleared) {
  Subject party(&page_);
  EXPECT_EQ(party.Country(), "");
  party.SetCountry("Россия");
  EXPECT_EQ(party.Country(), "Россия");
  party.SetNameStr("ООО Ромашка");
  party.SetNameStr("");
  EXPECT_EQ(party.NameStr(), "");
  EXPECT_TRUE(page_.Messages().empty());
}

TEST_F(SubjectTest, CompletenessChecksReportTheFirstBlankField) {
  using F = SubjectField;
  auto full = [] {
    // A Subject built without a page. Setting "1" in every field gives no warning here.
    Subject s;
    for (F f : {F::kILN, F::kTaxID, F::kUtilizationRegisterNumber, F::kCodeBySubject, F::kNameStr,
                F::kManagingPerson, F::kAccountingContact, F::kStreetAndNumber, F::kCityName,
                F::kPostalCode, F::kCountry}) {
      s.Set(f, "1");
    }
    return s;
  };
  // A passing check returns true and leaves missing as it was. A failing check writes the label of
  // the first blank field it finds.
  struct Case {
    bool (*check)(const Subject&, std::string&);
    std::vector<F> blank;  // fields left blank, in any order
    const char* missing;   // nullptr: passes
  };
  const Case cases[] = {
      {CheckBuyerComplete, {}, nullptr},
      {CheckBuyerComplete, {F::kCodeBySubject, F::kManagingPerson}, nullptr},
      {CheckBuyerComplete, {F::kCountry, F::kUtilizationRegisterNumber}, "КПП"},
      {CheckBuyerComplete, {F::kILN}, "GLN"},
      {CheckSellerComplete, {F::kUtilizationRegisterNumber}, nullptr},
      {CheckSellerComplete, {F::kAccountingContact, F::kCountry}, "Главный бухгалтер"},
      {CheckSellerComplete, {F::kCodeBySubject}, "Код поставщика"},
      {CheckDeliveryPointComplete, {F::kTaxID, F::kCodeBySubject}, nullptr},
      {CheckDeliveryPointComplete, {F::kPostalCode}, "почтовый индекс"},
      {CheckConsignorComplete, {F::kCountry}, "Страна"},
      {CheckConsignorComplete, {F::kNameStr, F::kCityName}, "Название"},
  };
  for (const Case& c : cases) {
    Subject party;
    Subject filled = full();
    for (F f : {F::kILN, F::kTaxID, F::kUtilizationRegisterNumber, F::kCodeBySubject, F::kNameStr,
                F::kManagingPerson, F::kAccountingContact, F::kStreetAndNumber, F::kCityName,
                F::kPostalCode, F::kCountry}) {
      // Every field is copied from the full record except those the case leaves blank.
      bool blank = false;
      for (F b : c.blank) blank = blank || b == f;
      if (!blank) party.Set(f, filled.Get(f));
    }
    std::string missing = "before";
    EXPECT_EQ(c.check(party, missing), c.missing == nullptr);
    EXPECT_EQ(missing, c.missing ? c.missing : "before");
  }
}

// A name made only of blanks counts as missing, and the label "Название" is reported.
TEST_F(SubjectTest, ANameOfBlanksCountsAsBlank) {
  Subject party;
  party.SetILN("4607000000001");
  party.SetNameStr("   ");
  std::string missing;
  EXPECT_FALSE(CheckDeliveryPointComplete(party, missing));
  EXPECT_EQ(missing, "Название");
}

}  // namespace
}  // namespace kvad::invoice
