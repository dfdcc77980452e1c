/*
 * Checks two readers of a dictionary answer parsed from text: DateOfSavedDictionary, which gives
 * the date a saved answer holds and the direction it belongs to, and ReadDictionaryAnswer, which
 * turns the answer's status into an outcome and a description. Each test runs a table of cases and
 * names the input text on failure.
 */
#include "framework/portal/answers.h"

#include <gtest/gtest.h>

namespace kvad::portal {
namespace {

// The result of LoadXml is ignored, so the "not xml" case below reaches the readers as a document
// that failed to load, and the case expects an empty date and an empty direction from it.
xml::Document Parse(const std::string& text) {
  xml::Document doc;
  doc.LoadXml(text);
  return doc;
}

TEST(AnswersTest, SavedDictionaryDatePairsWithItsDirection) {
  struct Case {
    const char* saved;
    const char* date;
    const char* direction;
  };
  const Case cases[] = {
      {"<dictionary-response><send-date>2026-01-02</send-date></dictionary-response>", "2026-01-02",
       "OUT"},
      {"<dictionary-response><receive-date>2026-03-04</receive-date></dictionary-response>",
       "2026-03-04", "IN"},
      {"<dictionary-response><send-date>A</send-date><receive-date>B</receive-date>"
       "</dictionary-response>",
       "A", "OUT"},
      {"<dictionary-response/>", "", ""},
      {"not xml", "", ""},
  };
  for (const Case& c : cases) {
    DictionaryDate d = DateOfSavedDictionary(Parse(c.saved));
    EXPECT_EQ(d.date_from, c.date) << c.saved;
    EXPECT_EQ(d.direction, c.direction) << c.saved;
  }
  // The answer holding both dates reports only its send date, yet DateForDirection still finds
  // each date by the direction asked for.
  xml::Document both = Parse(cases[2].saved);
  EXPECT_EQ(DateForDirection(both, "IN"), "B");
  EXPECT_EQ(DateForDirection(both, "OUT"), "A");
}

TEST(AnswersTest, DictionaryVerdicts) {
  struct Case {
    const char* answer;
    DictionaryOutcome outcome;
    const char* description;
  };
  const Case cases[] = {
      {"<html><br></html>", DictionaryOutcome::kNoStatus, ""},
      {"<dictionary-response><status>CHANGED</status></dictionary-response>",
       DictionaryOutcome::kChanged, ""},
      {"<dictionary-response><status>ERROR</status><description>Security violation - "
       "different partner ILN</description></dictionary-response>",
       DictionaryOutcome::kError, "Security violation - different partner ILN"},
      {"<dictionary-response><status>ERROR</status></dictionary-response>",
       DictionaryOutcome::kError, "ERROR"},
      {"<dictionary-response><status>NOCHANGE</status></dictionary-response>",
       DictionaryOutcome::kUnchanged, ""},
  };
  for (const Case& c : cases) {
    DictionaryAnswer a = ReadDictionaryAnswer(Parse(c.answer));
    EXPECT_EQ(a.outcome, c.outcome) << c.answer;
    EXPECT_EQ(a.description, c.description) << c.answer;
  }
}

}  // namespace
}  // namespace kvad::portal
