// The text level of the scenario language: words, quoting, escapes and blocks.

#include "tests/support/scenario/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kvad::scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Doubled blanks and the trailing tab produce no empty words, and ${TMP} passes through
// unexpanded.
TEST(SplitWordsTest, SplitsQuotesAndEscapes) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"click  btnOK\t", {"click", "btnOK"}},
      {R"(type txtNazwa "Śruba M8")", {"type", "txtNazwa", "Śruba M8"}},
      {R"(bag Name "")", {"bag", "Name", ""}},
      {R"(write a.txt "line\r\nnext\t\"q\" \\")", {"write", "a.txt", "line\r\nnext\t\"q\" \\"}},
      {R"(type x a\x41\x0a)", {"type", "x", "aA\n"}},
      {R"(expect text x ${TMP}/a)", {"expect", "text", "x", "${TMP}/a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
}

TEST(SplitWordsTest, RefusesMalformedWords) {
  // In order, the cases hit: an unclosed quote, a quote inside a bare word, a closing quote not
  // ending its word, the unknown escape \q, \x with one digit, and a trailing backslash.
  for (const char* line : {R"(type x "open)", R"(type x a"b)", R"(type x "a"b)", R"(type x \q)",
                           R"(type x \x4)", "type x a\\"}) {
    EXPECT_THROW(SplitWords(line), std::invalid_argument) << line;
  }
}

TEST(EscapeTextTest, EscapesWhatCannotBeSeenAndReadsBack) {
  // 0xFF cannot start a UTF-8 sequence, so it is escaped, while the multibyte letters are valid
  // and kept.
  std::string raw = "Zażółć \"x\"\\\r\n\t\x01\xFF";
  EXPECT_EQ(EscapeText(raw), "Zażółć \"x\"\\\\\\r\\n\\t\\x01\\xFF");
  // The round trip: splitting QuoteText's output gives back exactly one word, equal to raw.
  EXPECT_EQ(SplitWords(QuoteText(raw)), std::vector<std::string>{raw});
  EXPECT_EQ(QuoteText(""), "\"\"");
  EXPECT_EQ(ProtectTrailingBlanks("a\tb \t"), "a\tb\\x20\\t");
}

// Reading words[0] unchecked relies on ParseScript passing only non-empty word lists.
BlockType TestBlocks(const std::vector<std::string>& words) {
  if (words[0] == "when") return BlockType::kCommands;
  if (words[0] == "expect") return BlockType::kText;
  return BlockType::kNone;
}

TEST(ParseScriptTest, BuildsNestedBlocksAndKeepsExpectedLinesVerbatim) {
  std::vector<Line> lines = ParseScript(
      "# a comment\r\n"
      "create X\n"
      "\n"
      "when Dlg\n"
      "  type a 1\n"
      "  when Inner\n"
      "    click b\n"
      "  end\n"
      "end\n"
      "expect grid g\n"
      "  |\tA\tB \n"
      "  # skipped\n"
      "  |\n"
      "end\n",
      TestBlocks);
  // The comment and the blank line are dropped, which leaves create, the when block and the expect
  // block.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_THAT(lines[0].words, ElementsAre("create", "X"));
  ASSERT_EQ(lines[1].body.size(), 2u);
  EXPECT_EQ(lines[1].body[1].body[0].text, "click b");
  EXPECT_EQ(lines[1].body[1].body[0].number, 7);
  // The tab after the bar and the trailing blank survive, a bare "|" gives an empty string, and "#
  // skipped" is dropped inside the text block.
  EXPECT_THAT(lines[2].expected, ElementsAre("\tA\tB ", ""));
}

TEST(ParseScriptTest, ReportsTheLineOfAFault) {
  struct Case {
    std::string text;
    int line;
    std::string reason;
  };
  // An unclosed block is reported at the line that opened it (2), not at the end of the text.
  const Case cases[] = {
      {"create X\nend\n", 2, "without a block"},
      {"create X\nwhen Dlg\n  click a\n", 2, "has no \"end\""},
      {"expect grid g\n  |a\n  b\nend\n", 3, "must start with \"|\""},
      {"click a\ntype b \"x\n", 2, "not closed"},
  };
  for (const Case& c : cases) {
    try {
      ParseScript(c.text, TestBlocks);
      // Reached only if ParseScript did not throw.
      ADD_FAILURE() << c.text;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.text;
    }
  }
}

}  // namespace
}  // namespace kvad::scenario
