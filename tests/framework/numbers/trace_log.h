#pragma once
// A control's debug log at trace level in a temporary file, for the routines that trace into
// the log they are given.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/log/debug_log.h"
#include "platform/locale/locale.h"

namespace kvad::numbers {

class TraceLog {
 public:
  TraceLog()
      : path_(std::filesystem::temp_directory_path() /
              ("kvad_trace_" + std::to_string(::getpid()) + "_" + std::to_string(++count_))) {
    // Each line begins with the date and the time in the user's formats; fixed to forms without
    // blanks so that Messages() can take them off (a 12-hour time ends in " AM").
    locale::Formats formats = locale::Current();
    formats.short_date = "%d.%m.%Y";
    formats.time = "%H:%M:%S";
    locale::Override(formats);
    log_.StartLog(path_.string(), debuglog::kLevelTrace);
  }
  ~TraceLog() {
    log_.StartLog("", 0);  // closes the file
    std::filesystem::remove(path_);
  }
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  debuglog::DebugLog* get() { return &log_; }

  // The messages written after the start line, without their date and time.
  std::vector<std::string> Messages() const {
    std::ifstream in(path_, std::ios::binary);
    std::vector<std::string> messages;
    std::string line;
    for (bool start = true; std::getline(in, line); start = false) {
      if (start) continue;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const size_t date_end = line.find(' ');
      const size_t time_end = line.find(' ', date_end + 1);
      messages.push_back(time_end == std::string::npos ? line : line.substr(time_end + 1));
    }
    return messages;
  }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
  debuglog::DebugLog log_;
};

}  // namespace kvad::numbers
