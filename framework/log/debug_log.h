#pragma once
// The control's debug log: a plain-text trace in the off-line folder for support staff.
// Lines are "date time message" in the user's short-date and time formats, CR LF ended, and are
// written only when their level is at or below the level the log was started with. Every error
// (missing folder, unwritable file) is swallowed: the control works on without a log.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kvad::debuglog {

// Log levels in use.
inline constexpr int kLevelReport = 1;  // the order control's line-check report
inline constexpr int kLevelError = 2;
inline constexpr int kLevelTrace = 4;

class DebugLog {
 public:
  DebugLog();
  ~DebugLog();
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

  // Sets the level, creates (for the owner alone) or empties the file at path and writes
  // " Start logowania...". From then on the XML library's own messages are written at level 2.
  void StartLog(const std::string& path, int level);
  void WriteLogLine(std::string_view message, int level);
  // The message line, then the node's XML text as a second line without date or time.
  void WriteLogNode(std::string_view message, std::string_view node_xml, int level);

  int LogLevel() const { return log_level_; }
  // Whether a line of that level goes into the file; callers check it before building a text
  // as large as a whole answer.
  bool Writes(int level) const { return level <= log_level_ && stream_ != nullptr; }
  bool IsOpen() const { return stream_ != nullptr; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const;
  };
  void WriteRaw(std::string_view text);

  int log_level_ = 0;
  std::unique_ptr<std::FILE, Closer> stream_;
};

// The log file's path: folder, separator, PartnerName and the control's log name, with no
// separator between the last two ("ABC" + "Faktura.log" -> ".../ABCFaktura.log"). A PartnerName
// that is no safe name part (a separator, "..", NUL or another control character) gives "" so
// that no log is written.
std::string LogFilePath(const std::string& folder, const std::string& partner_name,
                        const std::string& log_name);

// The longest part of a portal answer the log holds.
inline constexpr size_t kMaxLoggedAnswer = 64 * 1024;
// The text when it is at most kMaxLoggedAnswer bytes; else its first kMaxLoggedAnswer bytes
// (not cutting a character) and a note of its whole length.
std::string Excerpt(std::string_view text);

// A text as a 16-bit signed integer: blanks around it allowed, a decimal point or comma and an
// exponent taken, rounded to the nearest integer with a half going to the even one; nothing when
// it is no number or out of range once rounded.
std::optional<int> ToInt16(std::string_view text);
// DebugLevel as the start-up reads it: the 16-bit number, or 0 when it is none.
int DebugLevelNumber(std::string_view debug_level);

}  // namespace kvad::debuglog
