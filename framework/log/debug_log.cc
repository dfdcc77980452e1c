#include "framework/log/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <string>

#include "platform/files/files.h"
#include "platform/locale/locale.h"
#include "platform/xml/diagnostics.h"

namespace kvad::debuglog {

void DebugLog::Closer::operator()(std::FILE* f) const {
  if (f != nullptr) std::fclose(f);
}

DebugLog::DebugLog() = default;
DebugLog::~DebugLog() { xml::ClearDiagnosticsSink(this); }

void DebugLog::StartLog(const std::string& path, int level) {
  log_level_ = level;
  stream_.reset();
  if (path.empty()) return;
  // For the owner alone: the log holds whole portal answers.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    ::close(fd);
    return;
  }
  // Unbuffered, so a trace is on disk even if the host dies right after it.
  std::setvbuf(f, nullptr, _IONBF, 0);
  stream_.reset(f);
  WriteRaw(locale::ShortDateNow() + " " + locale::TimeNow() + " Start logowania...\r\n");
  // The XML library's own complaints (an undecodable answer, say) belong here, not on stderr.
  xml::SetDiagnosticsSink(this, [this](std::string_view line) {
    WriteLogLine("libxml2: " + std::string(line), kLevelError);
  });
}

void DebugLog::WriteLogLine(std::string_view message, int level) {
  if (level > log_level_ || !stream_) return;
  std::string line = locale::ShortDateNow() + " " + locale::TimeNow() + " ";
  line.append(message);
  line += "\r\n";
  WriteRaw(line);
}

void DebugLog::WriteLogNode(std::string_view message, std::string_view node_xml, int level) {
  if (level > log_level_ || !stream_) return;
  WriteLogLine(message, level);
  std::string line(node_xml);
  line += "\r\n";
  WriteRaw(line);
}

void DebugLog::WriteRaw(std::string_view text) {
  if (stream_) std::fwrite(text.data(), 1, text.size(), stream_.get());
}

std::string LogFilePath(const std::string& folder, const std::string& partner_name,
                        const std::string& log_name) {
  if (folder.empty()) return "";
  if (!files::IsSafeNamePart(partner_name)) return "";
  std::string path = folder;
  if (path.back() != '/') path += '/';
  return path + partner_name + log_name;
}

std::string Excerpt(std::string_view text) {
  if (text.size() <= kMaxLoggedAnswer) return std::string(text);
  size_t cut = kMaxLoggedAnswer;
  // Back to the start of a UTF-8 character.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::optional<int> ToInt16(std::string_view text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return std::nullopt;
  size_t e = text.find_last_not_of(' ');
  std::string number(text.substr(b, e - b + 1));
  if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.erase(0, 1);
  // A page may give the level with a decimal point or comma, or with an exponent: "4.0", "2,5",
  // "1e1". Only the characters of such a number are let through to the conversion, so that
  // "inf", "nan" or hex never pass for a level.
  if (number.find_first_not_of("0123456789.,eE-+") != std::string::npos) return std::nullopt;
  if (number.find(',') != std::string::npos) {
    if (number.find('.') != std::string::npos) return std::nullopt;  // no digit grouping
    number[number.find(',')] = '.';
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  // Rounded to the nearest integer, a half to the even one ("2,5" is 2, "3,5" is 4).
  value = std::nearbyint(value);
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

int DebugLevelNumber(std::string_view text) { return ToInt16(text).value_or(0); }

}  // namespace kvad::debuglog
