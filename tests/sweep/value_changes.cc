#include "tests/sweep/value_changes.h"

namespace kvad::sweep {

std::vector<Change> ChangesOf(Kind kind, const std::string& value, bool attribute) {
  std::vector<Change> changes;
  if (!attribute && kind != Kind::kFreeText) {
    changes.push_back(
        {"pretty-printed", "\n            " + value + "\n          ", Expect::kAsCompact});
    changes.push_back({"CRLF and tabs", "\r\n\t\t" + value + "\r\n\t", Expect::kAsCompact});
    changes.push_back({"blank and tab", " " + value + "\t", Expect::kAsCompact});
  }
  switch (kind) {
    case Kind::kDate:
      if (value.size() != 10) break;
      for (const char* tail : {"+03:00", "Z", "T10:00:00", "T10:00:00.000"}) {
        changes.push_back({std::string("with ") + tail, value + tail, Expect::kAsCompact});
      }
      changes.push_back({"no day 2024-02-30", "2024-02-30", Expect::kDayOrWord});
      changes.push_back({"no day, no dashes",
                         value.substr(0, 4) + value.substr(5, 2) + value.substr(8, 2),
                         Expect::kDayOrWord});
      changes.push_back({"no day, a month", value.substr(0, 7), Expect::kDayOrWord});
      break;
    case Kind::kTime: {
      const std::string minutes = value.substr(0, 5);
      if (value.size() == 5 || value.substr(5) == ":00") {
        changes.push_back({"with zone +03:00", minutes + "+03:00", Expect::kAsCompact});
        changes.push_back({"seconds and Z", minutes + ":00Z", Expect::kAsCompact});
        changes.push_back({"a fraction", minutes + ":00.000", Expect::kAsCompact});
      }
      changes.push_back({"no time 25:00", "25:00", Expect::kDayOrWord});
      changes.push_back(
          {"no time, no colon", minutes.substr(0, 2) + minutes.substr(3, 2), Expect::kDayOrWord});
      break;
    }
    case Kind::kNumber:
      changes.push_back({"past the bound B", kPastBound, Expect::kKeptOrRefused});
      changes.push_back({"past the bound 1e40", "1e40", Expect::kKeptOrRefused});
      break;
    case Kind::kCode:
    case Kind::kFreeText:
      break;
  }
  return changes;
}

}  // namespace kvad::sweep
