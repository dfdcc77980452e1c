#pragma once
// What the benchmark programs share: a page that answers every box and shows no form, a scratch
// folder, file reading and a deterministic spread of numbers.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/container/container.h"

namespace kvad::bench {

// A page that answers every box with OK and shows no form.
class BenchPage : public container::Container {
 public:
  container::PropertyBag& Properties() override { return bag_; }
  void PropertyChanged(std::string_view) override {}
  std::string PageUrl() override { return ""; }
  std::optional<std::string> PageCookie() override { return std::nullopt; }
  void ExecScript(std::string_view) override {}
  void PushWaitCursor() override {}
  void PopWaitCursor() override {}
  void DoEvents() override {}
  forms::MsgAnswer ShowMessage(const forms::MessageBox&) override {
    ++messages;
    return forms::MsgAnswer::kOk;
  }
  void ShowModal(forms::Form&, forms::Form*) override {}
  forms::Clock& TimerClock() override { return clock_; }

  int messages = 0;

 private:
  container::PropertyBag bag_;
  forms::Clock clock_;
};

inline std::filesystem::path Scratch(const std::string& name) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / "kvad_bench";
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder / name;
}

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A deterministic spread of numbers, so the keys do not arrive sorted.
inline std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

}  // namespace kvad::bench
