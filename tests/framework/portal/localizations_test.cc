// Reading the partner's delivery locations from a dictionary answer.

#include "framework/portal/localizations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace kvad::portal {
namespace {

// The parse is checked here, so malformed test XML fails at its source rather than as a result of
// the reader.
xml::Document Answer(const char* text) {
  xml::Document doc;
  EXPECT_TRUE(doc.LoadXml(text));
  return doc;
}

TEST(ReadLocalizationsTest, ReadsEachLocationInDocumentOrderWithTheCallersMissingValue) {
  const xml::Document answer = Answer(
      "<dictionary-response><status>CHANGED</status><document-content>"
      "<Document-LocalizationsCatalog><localizations>"
      "<localization><iln>5900000000102</iln><number>Sklep 2</number><address>Leśna 2</address>"
      "</localization><localization><number>Magazyn</number></localization>"
      "</localizations></Document-LocalizationsCatalog></document-content></dictionary-response>");
  // The second localization has no iln or address, so those fields read as whichever missing value
  // the caller passes; the fields that are present read the same either way.
  for (const char* missing : {"", "-1"}) {
    const auto read = ReadLocalizations(answer, missing);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].number, "Sklep 2");
    EXPECT_EQ((*read)[0].iln, "5900000000102");
    EXPECT_EQ((*read)[0].address, "Leśna 2");
    EXPECT_EQ((*read)[1].number, "Magazyn");
    EXPECT_EQ((*read)[1].iln, missing);
    EXPECT_EQ((*read)[1].address, missing);
  }
}

// Three outcomes are told apart: an empty document or an answer without document-content gives no
// value, while a catalogue with no localizations list throws std::runtime_error.
TEST(ReadLocalizationsTest, AnAnswerWithoutCatalogueGivesNothingAndOneWithoutListFails) {
  EXPECT_FALSE(ReadLocalizations(xml::Document(), "").has_value());
  EXPECT_FALSE(ReadLocalizations(Answer("<dictionary-response><status>UNCHANGED</status>"
                                        "</dictionary-response>"),
                                 "")
                   .has_value());
  const xml::Document no_list = Answer(
      "<dictionary-response><document-content><Document-LocalizationsCatalog/>"
      "</document-content></dictionary-response>");
  EXPECT_THROW(ReadLocalizations(no_list, ""), std::runtime_error);
}

// The load report's catalogue files are the catalogue alone, and a station carries its code.
TEST(ReadLocalizationsTest, ACatalogueOfItsOwnIsReadWithItsCodes) {
  // Here the catalogue is the root itself, not wrapped in a dictionary answer; the second station
  // has no code and reads an empty one.
  const xml::Document file = Answer(
      "<Document-LocalizationsCatalog><localizations>"
      "<localization><code>800001</code><number>Челябинск</number></localization>"
      "<localization><number>Омск</number></localization>"
      "</localizations></Document-LocalizationsCatalog>");
  const auto read = ReadLocalizations(file, "");
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].code, "800001");
  EXPECT_EQ((*read)[0].number, "Челябинск");
  EXPECT_EQ((*read)[1].code, "");
  // A root of another name gives no value, even though it holds a localizations list.
  EXPECT_FALSE(ReadLocalizations(Answer("<Document-Other><localizations/></Document-Other>"), "")
                   .has_value());
}

// A portal answer's list is taken whole; a catalogue file's other elements are no entries.
TEST(ReadLocalizationsTest, OnlyLocalizationElementsWhenAsked) {
  const xml::Document file = Answer(
      "<Document-LocalizationsCatalog><localizations><comment>c</comment>"
      "<localization><number>Омск</number></localization>"
      "</localizations></Document-LocalizationsCatalog>");
  // With the flag false, every child of localizations is an entry, the comment included, which
  // gives two entries with Омск last; with it true, only localization elements count, which gives
  // one.
  for (auto [only, count] : {std::pair{false, 2u}, {true, 1u}}) {
    const auto read = ReadLocalizations(file, "", only);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), count) << only;
    EXPECT_EQ(read->back().number, "Омск");
  }
}

}  // namespace
}  // namespace kvad::portal
