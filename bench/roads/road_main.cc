// kvad-road: the roads a user waits on, each run as a whole process of its own, for
// scripts/bench to time cold beside the bare parsers of the same files.
//
//   kvad-road list                  every road, tab-separated: name, size, largest size, "step"
//                                   when it times a step of its own (else "process"), what it does
//   kvad-road prepare ROAD N FOLDER writes what ROAD reads at size N into FOLDER; prints the
//                                   files it parses, one path a line
//   kvad-road run ROAD N FOLDER     takes the road once; a road that times a step of its own
//                                   prints its milliseconds
//
// Exit code: 0 when the road ended as it should; 1 when it did not (the reason on stderr); 2 for
// a bad command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bench/roads/road.h"

namespace kvad::bench::roads {
namespace {

std::vector<Road> AllRoads() {
  std::vector<Road> all;
  for (auto roads : {InvoiceRoads, OrderRoads, DespatchRoads, CatalogueRoads}) {
    for (Road& road : roads()) all.push_back(std::move(road));
  }
  return all;
}

int Usage() {
  std::cerr << "usage: kvad-road list | prepare ROAD N FOLDER | run ROAD N FOLDER\n";
  return 2;
}

int Main(const std::vector<std::string>& args) {
  const std::vector<Road> roads = AllRoads();
  if (args.size() == 1 && args[0] == "list") {
    for (const Road& road : roads)
      std::cout << road.name << '\t' << road.size << '\t' << road.max_size << '\t'
                << (road.times_step ? "step" : "process") << '\t' << road.what << '\n';
    return 0;
  }
  if (args.size() != 4 || (args[0] != "prepare" && args[0] != "run")) return Usage();
  const Road* road = nullptr;
  for (const Road& candidate : roads) {
    if (candidate.name == args[1]) road = &candidate;
  }
  int n = 0;
  try {
    n = std::stoi(args[2]);
  } catch (const std::exception&) {
    return Usage();
  }
  if (road == nullptr || n <= 0) return Usage();
  const std::filesystem::path folder = std::filesystem::absolute(args[3]);
  try {
    if (args[0] == "prepare") {
      std::filesystem::create_directories(folder);
      for (const std::string& file : road->prepare(n, folder)) {
        std::cout << (folder / file).string() << '\n';
      }
      return 0;
    }
    const double ms = road->run(n, folder);
    if (ms >= 0) std::printf("%.3f\n", ms);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << road->name << ": " << e.what() << '\n';
    return 1;
  }
}

}  // namespace
}  // namespace kvad::bench::roads

int main(int argc, char** argv) {
  return kvad::bench::roads::Main(std::vector<std::string>(argv + 1, argv + argc));
}
