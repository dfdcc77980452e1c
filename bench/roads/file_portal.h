#pragma once
// A portal whose answers are files: each request is answered with the bytes of the file that
// `answer_file` names for it, read anew each time, as they would arrive over the line. The
// network itself is not timed.

#include <filesystem>
#include <functional>
#include <string>

#include "bench/bench_support.h"
#include "platform/http/transport.h"

namespace kvad::bench::roads {

class FilePortal : public http::Transport {
 public:
  using AnswerFile = std::function<std::string(const std::string& url, const std::string& body)>;
  FilePortal(std::filesystem::path folder, AnswerFile answer_file)
      : folder_(std::move(folder)), answer_file_(std::move(answer_file)) {}

  std::string Post(const std::string& url, const std::string& body, const http::Headers&) override {
    return ReadAll(folder_ / answer_file_(url, body));
  }

 private:
  std::filesystem::path folder_;
  AnswerFile answer_file_;
};

}  // namespace kvad::bench::roads
