// The readers against every form in which partners' systems write a document's dates, times and
// missing values: the table the sweep writes into every element of every document, so that a
// form a reader misses fails here, by its name, before the sweep finds it on some road.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "tests/support/document_value_forms.h"

namespace kvad::numbers {
namespace {

using forms::DateTime;
using support::FormReads;
using support::ValueForm;

std::string Written(const ValueForm& form, const std::string& value) {
  return form.whole ? std::string(form.before) + form.after
                    : std::string(form.before) + value + form.after;
}

TEST(DocumentFormsTest, EveryDateFormNamesItsDayOrNone) {
  const DateTime march10 = DateTime::Date(2024, 3, 10);
  for (const auto& forms : {std::span<const ValueForm>(support::kLaidOutForms),
                            std::span<const ValueForm>(support::kDateForms)}) {
    for (const ValueForm& form : forms) {
      const std::string text = Written(form, "2024-03-10");
      SCOPED_TRACE(form.name + std::string(": \"") + text + "\"");
      const DocumentDate read = ReadDocumentDate(text);
      EXPECT_TRUE(read.present);
      if (form.reads == FormReads::kSameValue) {
        EXPECT_EQ(read.date, march10);
      } else {
        EXPECT_TRUE(read.NoDate());
      }
    }
  }
}

TEST(DocumentFormsTest, EveryTimeFormNamesItsTimeOrNone) {
  const DateTime ten{1899, 12, 30, 10, 0, 0};
  for (const auto& forms : {std::span<const ValueForm>(support::kLaidOutForms),
                            std::span<const ValueForm>(support::kTimeForms)}) {
    for (const ValueForm& form : forms) {
      const std::string text = Written(form, "10:00");
      SCOPED_TRACE(form.name + std::string(": \"") + text + "\"");
      const DocumentTime read = ReadTimeElement(text);
      EXPECT_TRUE(read.present);
      if (form.reads == FormReads::kSameValue) {
        EXPECT_EQ(read.time, ten);
        EXPECT_EQ(DocumentTimeCell(text), "10:00");
      } else {
        EXPECT_TRUE(read.NoTime());
      }
    }
  }
}

TEST(DocumentFormsTest, AMissingValueIsMissingHoweverLaidOut) {
  for (const support::MissingForm& form : support::kMissingForms) {
    SCOPED_TRACE(form.name);
    EXPECT_TRUE(MissingValue(form.text));
    EXPECT_TRUE(MissingValue(form.compact));
    EXPECT_FALSE(ReadDocumentDate(form.text).present);
    EXPECT_FALSE(ReadTimeElement(form.text).present);
    EXPECT_EQ(DocumentDateCell(form.text), "");
    EXPECT_EQ(DocumentTimeCell(form.text), "");
  }
}

}  // namespace
}  // namespace kvad::numbers
