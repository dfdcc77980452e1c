#pragma once
// A road a user waits on, run as a whole process by kvad-road: `prepare` writes the files it
// reads into a folder (and names the ones it parses), `run` takes it once in a fresh process.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvad::bench::roads {

struct Road {
  std::string name;
  std::string what;  // a line for the table: what the road does and at what size
  int size;          // its size: products, lines or order lines
  // Writes what the road reads for size n into the folder; returns the files it parses, in the
  // order it parses them (a file parsed twice is named twice).
  std::function<std::vector<std::string>(int n, const std::filesystem::path& folder)> prepare;
  // Takes the road; throws std::runtime_error when it did not end as it should (a box shown, a
  // count short). A road that times one step of its own (a dialog opening) returns its
  // milliseconds; the others return a negative number.
  std::function<double(int n, const std::filesystem::path& folder)> run;
  // It times a step of its own rather than being timed whole.
  bool times_step = false;
  // The largest size the control takes.
  int max_size = std::numeric_limits<int>::max();
};

std::vector<Road> InvoiceRoads();
std::vector<Road> OrderRoads();
std::vector<Road> DespatchRoads();
std::vector<Road> CatalogueRoads();

// Fails the road with the reason unless `holds`.
inline void Require(bool holds, const std::string& reason) {
  if (!holds) throw std::runtime_error(reason);
}

// The milliseconds `step` takes.
inline double TimeStep(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace kvad::bench::roads
