#pragma once
// What the benchmark programs share: a page without a display, scratch files, a deterministic
// spread of numbers and the peak memory of one run of a road.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container/container.h"

namespace kvad::bench {

// Freed memory stays with the process between the runs of a road (glibc would hand the top of
// the heap and every large block back each time, and on a virtual machine touching it anew costs
// more than the road itself): the times are the roads' own work, for the road and its bare cost
// alike. The memory a road needs is measured apart, by PeakMemoryMiB in a process of its own.
inline const bool kHeapKept = [] {
  ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  ::mallopt(M_MMAP_MAX, 0);  // large blocks from the heap too, so they are kept as well
  return true;
}();

// A page that answers every box with its first button (OK, Yes) and shows no form.
class BenchPage : public container::Container {
 public:
  container::PropertyBag& Properties() override { return bag_; }
  void PropertyChanged(std::string_view) override {}
  std::string PageUrl() override { return page_url; }
  std::optional<std::string> PageCookie() override { return cookie; }
  void ExecScript(std::string_view) override {}
  void PushWaitCursor() override {}
  void PopWaitCursor() override {}
  void DoEvents() override {}
  forms::MsgAnswer ShowMessage(const forms::MessageBox& box) override {
    ++messages;
    last_message = box.text;
    return box.buttons == forms::MsgButtons::kYesNo ? forms::MsgAnswer::kYes
                                                    : forms::MsgAnswer::kOk;
  }
  // A modal form is shown and left at once, unless on_modal does something with it first.
  void ShowModal(forms::Form& form, forms::Form*) override {
    if (on_modal) on_modal(form);
  }
  forms::Clock& TimerClock() override { return clock_; }

  std::string page_url;
  std::optional<std::string> cookie;
  int messages = 0;
  std::string last_message;
  std::function<void(forms::Form&)> on_modal;

 private:
  container::PropertyBag bag_;
  forms::Clock clock_;
};

// A file in the benchmarks' scratch folder, which goes away when the program ends (the files of
// the largest sizes run to hundreds of megabytes).
inline std::filesystem::path Scratch(const std::string& name) {
  static const struct Folder {
    pid_t owner = ::getpid();
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kvad_bench_" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      if (::getpid() == owner) std::filesystem::remove_all(path, ignored);
    }
  } folder;
  return folder.path / name;
}

// The file's bytes, read into a string of its size at once.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::filesystem::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

inline void WriteAll(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The portal's answer about a firm, also the form of the off-line folder's files about firms.
inline std::string PartnerInfoAnswer(const std::string& iln, const std::string& name) {
  return "<partner-info-response><info-name>INFO</info-name><partner-info><info><iln>" + iln +
         "</iln><nip>7701234567</nip><name>" + name +
         "</name><account>40702810</account>"
         "</info></partner-info>"
         "</partner-info-response>";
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

// The memory one run of `road` adds at its peak, in MiB: the road runs once in a child process,
// whose peak resident size is compared with the size it started from (the memory the parent
// freed is given back first, so the child cannot reuse it unseen).
inline double PeakMemoryMiB(const std::function<void()>& road) {
  ::malloc_trim(0);
  std::fflush(nullptr);
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    road();
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    const long grown_kib = after.ru_maxrss - before.ru_maxrss;
    [[maybe_unused]] const ssize_t written = ::write(pipe_fds[1], &grown_kib, sizeof grown_kib);
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  long grown_kib = -1024;
  if (child < 0 || ::read(pipe_fds[0], &grown_kib, sizeof grown_kib) != sizeof grown_kib) {
    grown_kib = -1024;
  }
  ::close(pipe_fds[0]);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return static_cast<double>(grown_kib) / 1024.0;
}

// Runs the road and its bare cost one after the other in every iteration and times each alone:
// on a shared machine the speed drifts by a third within seconds, and a drift between two
// separately run benchmarks would show as a ratio that is not the road's. Each timed run follows
// an untimed run of its own kind, so it finds the heap as it would running alone (a run after
// the other one finds that one's freed blocks to sort out). The road's time is the benchmark's
// (register it with UseManualTime()); the counters give the bare cost's median ("bare_ms") and
// the median of the iterations' ratios ("ratio").
inline void RunPaired(benchmark::State& state, const std::function<void()>& road,
                      const std::function<void()>& bare) {
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  };
  std::vector<double> bare_ms;
  std::vector<double> ratios;
  for (auto _ : state) {
    bare();
    const Clock::time_point bare_start = Clock::now();
    bare();
    const Clock::time_point bare_end = Clock::now();
    road();
    const Clock::time_point road_start = Clock::now();
    road();
    const Clock::time_point road_end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(road_end - road_start).count());
    bare_ms.push_back(ms(bare_end - bare_start));
    ratios.push_back(ms(road_end - road_start) / bare_ms.back());
  }
  const auto median = [](std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
  };
  state.counters["bare_ms"] = median(bare_ms);
  state.counters["ratio"] = median(ratios);
}

}  // namespace kvad::bench
