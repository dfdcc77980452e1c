#pragma once
// How the sweep drives each document control headless: its registered name and page, what the
// portal answers it, how its file dialog loads and saves, and which documents it takes: its
// sample documents, its tests' documents, and the portal's answers (a waiting order, a
// statement) it picks up when it starts.

#include <string>
#include <vector>

namespace kvad::sweep {

enum class Road {
  kFile,    // the document is a file: loaded, saved, sent
  kIntake,  // the document waits on the portal: picked up at the start, saved, sent
};

struct Sample {
  std::string path;  // below the source folder
  Road road;
  // Only the elements whose path holds one of these are swept: a document of the sweep's own
  // that adds to a sample what the sample lacks is swept for what it adds (none: every element).
  std::vector<std::string> focus = {};
};

struct ControlRoads {
  std::string id;                  // "invoice": names the control in the sweep's cases
  std::string registered;          // the registered name
  std::string page;                // the page below /app/
  std::vector<std::string> world;  // portal answers and bag lines of its own
  std::string load_in_dialog;      // the file dialog's load button
  std::string load;                // the surface's load button
  std::string file_box;            // the file dialog's box for the name a save takes
  std::string save_in_dialog;      // the file dialog's save button
  std::vector<Sample> samples;
  std::vector<std::string> complete = {};  // lines that complete a document taken in before a save
  std::string file_waiting = {};  // the order-data page's answer on the file road (none: nothing)
  std::string partner_iln = "4607654300003";  // the partner of the page, whose files the
  std::string partner_name = "VOSKHOD";       // off-line folder of examples/ holds
  std::string partner_url = "Partner1";  // lines that complete a document taken in before a save
};

// What a run does beyond the road: the user's decimal separator, and the steps the user takes
// once the document is in, before the save (a box typed into; a value printed).
struct RoadSteps {
  std::string decimal_separator = ",";
  std::vector<std::string> after_load = {};
  // Every dictionary, catalogue, party file and portal answer the road reads laid out by a
  // writer that puts each value on a line of its own (world_layout.h).
  bool laid_out_world = false;
};

// Every document control with its roads and documents.
const std::vector<ControlRoads>& AllControls();

// The whole script of one run: `document` is the file name, in the script's folder, of the
// document (file road) or of the order-data page's answer that holds it (intake road);
// `source` the source folder, whose examples/ is the off-line folder.
std::string RoadScript(const ControlRoads& control, const Sample& sample,
                       const std::string& document, const std::string& source,
                       const RoadSteps& steps = {});

}  // namespace kvad::sweep
