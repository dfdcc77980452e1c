#pragma once
// The text level of the scenario language: lines, words, quoting and blocks. What the words
// mean is the runner's business (runner.h).

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kvad::scenario {

// A line the parser cannot read, with its number (from 1).
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Splits one line into words. Blanks (spaces, tabs) separate words; a word in double quotes
// may hold blanks and may be empty. In every word the escapes \\ \" \n \r \t and \xHH stand
// for a backslash, a quote, a line feed, a carriage return, a tab and the byte HH. Variables
// (${NAME}) are left as they are: the runner expands them when the line runs.
// Throws std::invalid_argument naming the fault: an unterminated quote, a quote inside a bare
// word, an unknown escape.
std::vector<std::string> SplitWords(std::string_view line);

// A value as it is printed: a backslash, control characters and bytes that are not UTF-8 are
// written as escapes (\\ \n \r \t \xHH); everything else stays as it is.
std::string EscapeText(std::string_view raw);
// EscapeText in double quotes, with quotes escaped too, so that it reads back as one word.
std::string QuoteText(std::string_view raw);
// A line of a printed block: trailing blanks are written as escapes (\t, \x20) so that an
// editor that trims lines cannot change what a pasted expectation says.
std::string ProtectTrailingBlanks(std::string line);

struct Line {
  int number = 0;
  std::string text;                // the line as written, without surrounding blanks
  std::vector<std::string> words;  // SplitWords(text)
  // A command block ("when ... end"): the lines inside.
  std::vector<Line> body;
  // A text block ("expect ... end"): the text after the "|" of each line inside, verbatim.
  std::vector<std::string> expected;
  bool has_block = false;
};

enum class BlockType { kNone, kCommands, kText };

// Parses a whole script into its lines; blank lines and lines starting with "#" are left out.
// block_of tells which lines open a block ended by a line "end": kCommands holds further
// lines (blocks may nest), kText holds "|" lines. Throws ScriptError.
std::vector<Line> ParseScript(
    std::string_view text,
    const std::function<BlockType(const std::vector<std::string>&)>& block_of);

}  // namespace kvad::scenario
