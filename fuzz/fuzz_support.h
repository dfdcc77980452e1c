#pragma once
// What the fuzz targets share: a scratch world made once per process (a temporary folder as
// the user's profile and settings home, the off-line folder setting pointing at its "KVAD"
// folder, fixed locale and clock), controls created by their registered names in a headless
// page, and a portal that answers its requests in turn.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/transport.h"
#include "platform/registry/control.h"
#include "tests/support/headless_container.h"

namespace kvad::fuzz {

// The scratch folder and its off-line folder (made, empty of fixtures).
const std::string& ScratchFolder();
const std::string& OffLineFolder();

// Writes the bytes to a file (replacing it).
void WriteFile(const std::string& path, std::string_view bytes);
// Copies the sample off-line folder's files (examples/) into the off-line folder.
void CopyExampleFolder();

// A control of the registered name in `page`, its properties read from the page's bag. Message
// boxes take their first button; modal forms are closed by their frame.
std::unique_ptr<registry::Control> Create(headless::HeadlessContainer& page,
                                          std::string_view registered_name);

// Clicks the control's load button (btnWczytaj) with the file dialog answering `path`, as the
// user loads a saved document.
void ClickLoad(headless::HeadlessContainer& page, registry::Control& control,
               const std::string& path);

// Answers each request with the next of its answers, then with empty ones. With
// KVAD_FUZZ_TRACE set in the environment, each request is told on stderr (to write seeds).
class SeriesTransport : public http::Transport {
 public:
  explicit SeriesTransport(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  std::string Post(const std::string& url, const std::string& body,
                   const http::Headers& headers) override;

 private:
  std::vector<std::string> answers_;
  std::size_t next_ = 0;
};

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace kvad::fuzz
