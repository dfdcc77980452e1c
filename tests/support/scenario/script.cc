/*
 * Turns script text into a tree of Line records, and turns values back into text that reads back
 * the same. ParseScript reads the text one line at a time, trims each line, splits it with
 * SplitWords and asks block_of whether it opens a block. It keeps a stack of open blocks so that
 * each finished line lands in its parent's body or at the top level. Lines inside a text block are
 * never split into words; only the text after their "|" is kept. EscapeText and QuoteText both go
 * through Escape, which writes the same escapes SplitWords reads, so a quoted value splits back
 * into its original bytes.
 */
#include "tests/support/scenario/script.h"

#include <cstdio>

namespace kvad::scenario {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The result is always four characters, for example 0xFF gives "\xFF", so eight bytes leave room
// for the terminator.
std::string HexEscape(unsigned char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02X", byte);
  return buf;
}

// Length of the well-formed UTF-8 sequence at the start of s, or 0.
std::size_t Utf8SequenceLength(std::string_view s) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(0);
  // The lead byte sets the length: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and
  // 11110xxx gives 4. A continuation byte or a byte of 0xF8 or above gives 0. For example 0xC5 >>
  // 5 is 6, so the length is 2. s must not be empty, because byte(0) is read unchecked.
  std::size_t length = c < 0x80           ? 1
                       : (c >> 5) == 0x6  ? 2
                       : (c >> 4) == 0xE  ? 3
                       : (c >> 3) == 0x1E ? 4
                                          : 0;
  // A sequence cut short by the end of s is refused instead of read past the end.
  if (length == 0 || length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
  if (length == 2 && c < 0xC2) return 0;
  // E0 followed by 80..9F would encode a value below U+0800, which two bytes already cover.
  if (length == 3 && c == 0xE0 && byte(1) < 0xA0) return 0;
  // ED followed by A0..BF would encode the surrogates U+D800..U+DFFF.
  if (length == 3 && c == 0xED && byte(1) >= 0xA0) return 0;
  if (length == 4 && c == 0xF0 && byte(1) < 0x90) return 0;
  if (length == 4 && (c > 0xF4 || (c == 0xF4 && byte(1) >= 0x90))) return 0;
  return length;
}

std::string Escape(std::string_view raw, bool quote) {
  std::string out;
  for (std::size_t i = 0; i < raw.size();) {
    auto c = static_cast<unsigned char>(raw[i]);
    // A valid sequence is copied whole. Otherwise only its first byte is escaped and scanning
    // resumes at the next byte, so one stray byte does not hide valid text after it.
    if (c >= 0x80) {
      std::size_t length = Utf8SequenceLength(raw.substr(i));
      if (length == 0) {
        out += HexEscape(c);
        ++i;
      } else {
        out.append(raw.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        // Only QuoteText escapes a quote. Left bare, the quote would end the word when SplitWords
        // reads it back.
        out += quote ? "\\\"" : "\"";
        break;
      default:
        // Other control bytes and DEL become \xHH, for example 0x01 gives \x01.
        if (c < 0x20 || c == 0x7F) {
          out += HexEscape(c);
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  return quote ? "\"" + out + "\"" : out;
}

std::string Trim(std::string_view s) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return std::string(s.substr(begin, end - begin));
}

}  // namespace

// A word is quoted only if it starts with a quote, so only a quoted word can be empty (""). A bare
// word always holds at least one character.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) break;
    bool quoted = line[i] == '"';
    if (quoted) ++i;
    std::string word;
    bool closed = false;
    while (i < line.size()) {
      char c = line[i];
      // Inside quotes a blank is part of the word, not a separator.
      if (!quoted && IsBlank(c)) break;
      if (c == '"') {
        if (!quoted)
          throw std::invalid_argument("a quote inside a word (write \\\" or quote the word)");
        closed = true;
        ++i;
        break;
      }
      if (c != '\\') {
        word += c;
        ++i;
        continue;
      }
      // A lone backslash at the end has nothing left to escape.
      if (i + 1 == line.size()) throw std::invalid_argument("a backslash at the end of the line");
      char e = line[i + 1];
      i += 2;
      switch (e) {
        case '\\':
          word += '\\';
          break;
        case '"':
          word += '"';
          break;
        case 'n':
          word += '\n';
          break;
        case 'r':
          word += '\r';
          break;
        case 't':
          word += '\t';
          break;
        case 'x': {
          // The bounds checks turn a missing digit into -1, so a short \x at the end is refused.
          // For example \x41 gives 4*16+1 = 65, which is 'A'.
          int high = i < line.size() ? HexDigit(line[i]) : -1;
          int low = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
          if (high < 0 || low < 0) throw std::invalid_argument("\\x needs two hexadecimal digits");
          word += static_cast<char>(high * 16 + low);
          i += 2;
          break;
        }
        default:
          throw std::invalid_argument(std::string("unknown escape \\") + e);
      }
    }
    // Reached when the line ends while still inside quotes.
    if (quoted && !closed) throw std::invalid_argument("a quote is not closed");
    // "a"b is refused rather than joined into one word.
    if (quoted && i < line.size() && !IsBlank(line[i])) {
      throw std::invalid_argument("a closing quote must end its word");
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string EscapeText(std::string_view raw) { return Escape(raw, false); }

std::string QuoteText(std::string_view raw) { return Escape(raw, true); }

// Only the final run of blanks is touched: "a\tb \t" becomes "a\tb" followed by \x20\t, and the
// inner tab stays as it is.
std::string ProtectTrailingBlanks(std::string line) {
  std::size_t end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  std::string tail;
  for (std::size_t i = end; i < line.size(); ++i) tail += line[i] == '\t' ? "\\t" : "\\x20";
  line.resize(end);
  return line + tail;
}

std::vector<Line> ParseScript(
    std::string_view text,
    const std::function<BlockType(const std::vector<std::string>&)>& block_of) {
  struct Open {
    Line line;
    BlockType type;
  };
  std::vector<Line> top;
  std::vector<Open> open;  // blocks not yet ended, innermost last
  // A UTF-8 byte order mark is dropped so that it does not stick to the first word.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // A last line with no "\n" is still read. A trailing "\n" adds no empty line, because the loop
    // stops once pos reaches the size.
    pos = end + 1;
    ++number;
    // Strips the "\r" of CRLF files, so expected lines never end in it.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string trimmed = Trim(raw);

    // Inside a text block, only a trimmed "end" closes the block. Other lines are not split, so
    // quotes and backslashes after the "|" are never checked.
    if (!open.empty() && open.back().type == BlockType::kText) {
      if (trimmed == "end") {
        Line done = std::move(open.back().line);
        open.pop_back();
        (open.empty() ? top : open.back().line.body).push_back(std::move(done));
      } else if (trimmed.empty() || trimmed[0] == '#') {
        continue;
      } else if (trimmed[0] == '|') {
        // Searches raw rather than trimmed so that blanks after the "|" are kept verbatim; only
        // blanks can come before the bar.
        std::size_t bar = raw.find('|');
        open.back().line.expected.emplace_back(raw.substr(bar + 1));
      } else {
        throw ScriptError(number, "a line of the expect block begun at line " +
                                      std::to_string(open.back().line.number) +
                                      " must start with \"|\" (or the block ends with \"end\")");
      }
      continue;
    }

    // A "#" counts as a comment only as the first non-blank character; anywhere later it belongs
    // to a word.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    Line line;
    line.number = number;
    line.text = trimmed;
    try {
      line.words = SplitWords(trimmed);
    } catch (const std::invalid_argument& e) {
      throw ScriptError(number, e.what());
    }
    if (line.words.size() == 1 && line.words[0] == "end") {
      if (open.empty()) throw ScriptError(number, "\"end\" without a block to end");
      Line done = std::move(open.back().line);
      open.pop_back();
      (open.empty() ? top : open.back().line.body).push_back(std::move(done));
      continue;
    }
    // words has at least one element here, because trimmed is non-empty and starts with a
    // non-blank character.
    BlockType type = block_of(line.words);
    if (type == BlockType::kNone) {
      (open.empty() ? top : open.back().line.body).push_back(std::move(line));
    } else {
      // The block stays on the stack until its "end" arrives and only then joins its parent. Lines
      // after the end therefore still follow it in order.
      line.has_block = true;
      open.push_back({std::move(line), type});
    }
  }
  // Only the innermost unclosed block is reported, at the line that opened it.
  if (!open.empty()) {
    throw ScriptError(open.back().line.number,
                      "the block begun here has no \"end\" (\"" + open.back().line.text + "\")");
  }
  return top;
}

}  // namespace kvad::scenario
