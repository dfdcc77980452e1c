#pragma once
// The project's own stand-in for the portal, for trying the controls' on-line roads by hand: a
// fake portal on 127.0.0.1 that answers every page a control posts to with the samples of
// examples/ (the off-line folder's files, the sample documents and the answers of
// examples/portal/), and writes each request it gets into a log file.

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/fake_portal.h"

namespace kvad::support {

class SamplePortal {
 public:
  // `examples` is the examples/ folder; `log_path` the file the requests are written to
  // (emptied first). Listening on `preferred_port` when it is free, else on a free port.
  // Throws std::runtime_error when a sample cannot be read or the log cannot be written.
  SamplePortal(const std::string& examples, const std::string& log_path, int preferred_port = 0);
  ~SamplePortal();

  // "http://127.0.0.1:PORT"
  std::string BaseUrl() const { return portal_.BaseUrl(); }
  // The pages' common folder: a page address under it makes the controls ask this portal.
  static constexpr const char* kPageFolder = "/app/";

 private:
  std::optional<CannedAnswer> AnswerTo(const RecordedRequest& request);
  void Log(const RecordedRequest& request, int status);

  struct Samples;
  std::unique_ptr<Samples> samples_;
  std::ofstream log_;
  std::uint64_t uploads_ = 0;
  FakePortal portal_;  // last: it stops before what its answers use goes away
};

}  // namespace kvad::support
