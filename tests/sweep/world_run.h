#pragma once
// One run of a world sweep's road, and what came of it as one line of text: the boxes shown at
// each step, every request with a digest of its body, the lists shown, the page scripts, the file
// saved, and last each file the run wrote or changed in its folder (the off-line folder's stored
// copies). Nothing in it depends on the day, the machine or the run's folders.
//
// The run goes in-process, or, when KVAD_WORLD_SWEEP_SCENARIO names a kvad-scenario program
// (another tree's, to compare with), through that program.

#include <filesystem>
#include <string>

namespace kvad::sweep {

struct WorldRun {
  std::string outcome;
  std::string transcript;  // all the run printed, and its errors
};

// Runs the script with `fixtures` as its folder: its relative fixtures are looked up there.
WorldRun RunWorldScript(const std::string& script, const std::filesystem::path& fixtures);

}  // namespace kvad::sweep
