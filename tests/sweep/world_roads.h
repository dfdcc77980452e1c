#pragma once
// The roads of the world sweep: each document control's road on its first sample document (the
// file road, and the intake road where the control takes a waiting document), and the log-in
// initialiser's start. Each road ends by showing what the world gave the user: the lists its
// surface and its add dialogs offer, every request the portal got with its body, and the page
// scripts.

#include <string>
#include <vector>

#include "tests/sweep/control_roads.h"

namespace kvad::sweep {

struct WorldRoad {
  std::string control;   // "invoice", "session"
  std::string road;      // "file", "intake", "log-in"
  std::string document;  // the document's file name in the run's folder (none: no document)
  std::string bytes;     // what that file holds
  std::string script;
};

// Every road of the world sweep; `source` is the source folder, whose examples/ is the off-line
// folder.
std::vector<WorldRoad> AllWorldRoads(const std::string& source);

}  // namespace kvad::sweep
