#pragma once
// One run of a control's road on one document, headless, and what came of it: the boxes shown
// at each step, the file saved and the document sent.

#include <string>
#include <vector>

#include "tests/sweep/control_roads.h"

namespace kvad::sweep {

struct Outcome {
  std::vector<std::string> load_words;  // boxes shown at the start and the load (or intake)
  std::vector<std::string> save_words;  // boxes shown by the save
  std::vector<std::string> send_words;  // boxes shown by the send
  bool saved = false;
  std::string saved_bytes;
  bool sent = false;
  std::string sent_body;
  std::string transcript;  // all the run printed, and its errors
};

// The root of the order-data page's answer that holds a waiting document: the reading step reads
// the answer as a whole, by its root.
inline constexpr const char* kWaitingAnswerRoot = "receive-document-response";

// A document put into the order-data page's answer, as the portal sends a waiting one.
std::string WaitingAnswer(const std::string& document);

// Runs the control's road on `document` (the document's bytes, a file's or, on the intake road,
// the waiting document's), named `file_name` in the file dialog.
Outcome RunRoad(const ControlRoads& control, const Sample& sample, const std::string& document,
                const std::string& file_name, const std::string& source,
                const RoadSteps& steps = {});

// The boxes of `words` that `base` did not show.
std::vector<std::string> NewWords(const std::vector<std::string>& words,
                                  const std::vector<std::string>& base);

}  // namespace kvad::sweep
