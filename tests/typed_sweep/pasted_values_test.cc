// Values pasted into the boxes of the line and party dialogs as a user copies them from a
// spreadsheet or another document, with blanks, tabs or line breaks around them: each comes to
// just what the value typed as it is comes to, taken or refused alike, in the file saved, the
// request sent and the messages shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/sweep/verdict.h"
#include "tests/typed_sweep/typed_boxes.h"
#include "tests/typed_sweep/typed_roads.h"

namespace kvad::typed_sweep {
namespace {

struct Pasted {
  const char* control;
  const char* edit;  // the button that opens the box's dialog
  const char* widget;
  const char* plain;
  std::vector<const char*> pasted;
  std::vector<std::string> before = {};  // typed into the dialog first
};

const TypedRoad& RoadOf(const std::string& control) {
  for (const TypedRoad& road : AllTypedRoads()) {
    if (road.control->id == control) return road;
  }
  throw std::logic_error("no road for " + control);
}

TypedBox BoxOf(const TypedRoad& road, const Pasted& row) {
  for (const BoxDialog& dialog : road.dialogs) {
    if (dialog.edit == row.edit) {
      return {.place = Place::kDialog, .name = row.widget, .widget = row.widget, .dialog = &dialog};
    }
  }
  throw std::logic_error(std::string("no dialog opened by ") + row.edit);
}

// The road's steps with `before` put first into the box's dialog.
sweep::Outcome RunPasted(const TypedRoad& road, const std::string& document, const TypedBox& box,
                         const std::string& value, const std::vector<std::string>& before) {
  std::vector<std::string> steps = TypingSteps(road, box, value, true);
  auto open = std::find(steps.begin(), steps.end(), "when " + box.dialog->form);
  for (const std::string& step : before) open = steps.insert(open + 1, "  " + step);
  return RunTyped(road, ",", document, steps);
}

TEST(PastedValues, WhiteSpaceAroundAValueChangesNothingOfWhatItComesTo) {
  const std::vector<std::string> kCustomsNumber = {"replace txtCDN1 10130010",
                                                   "replace txtCDN3 1234"};
  const Pasted rows[] = {
      // The order's line EAN.
      {"order",
       "btnEdytuj",
       "txtEANProd",
       "5901234123457",
       {"5901234123457\r\n", " 5901234123457", "\t5901234123457"}},
      // The translated catalogue's pack size and life time.
      {"products", "btnEdytuj", "txtIloscWOpak", "12", {"12\r\n", " 12"}},
      {"products", "btnEdytuj", "txtIloscWOpak", "12,5", {" 12,5 ", "12.5\r\n"}},
      {"products", "btnEdytuj", "txtCzasZyc", "30", {" 30 "}},
      {"products", "btnEdytuj", "txtCzasZyc", "365", {"365\r\n"}},
      // The extended catalogue's country of origin and package type.
      {"catalogue", "btnEdytuj", "cboxLanguageCode", "RU", {"RU\r\n"}},
      {"catalogue", "btnEdytuj", "cboxPackageType", "BX", {"BX\r\n", " BX "}},
      // The despatch advice's package serial.
      {"despatch",
       "btnEdytujOpak",
       "txtSerialNumberN",
       "346012340000000018",
       {" 346012340000000018", "346012340000000018\r\n"}},
      // The party dialogs' country and GLN.
      {"invoice", "btnKupujacyDetale", "comboCountry", "RU", {" RU ", "RU\r\n"}},
      {"invoice", "btnSprzedajacyDetale", "comboCountry", "RU", {" RU ", "RU\r\n"}},
      {"catalogue",
       "btnManufactureDetails",
       "ILN",
       "4601234599990",
       {" 4601234599990 ", "4601234599990\r\n"}},
      // The customs number's parts.
      {"invoice", "btnEdytuj", "txtCDN1", "П123", {" П123", "\tП123"}, {"replace txtCDN3 1234"}},
      {"invoice", "btnEdytuj", "txtCDN4", "1", {" 1 ", "\t1\r\n"}, kCustomsNumber},
      {"invoice", "btnEdytuj", "txtCDN4", "", {"\r\n", "\t"}, kCustomsNumber},
      // An EAN of white space alone is none, and refused as one.
      {"invoice", "btnEdytuj", "txtEANProd", "", {"\r\n", "   "}},
      // A buyer's code pasted into the despatch advice's line.
      {"despatch", "btnEdytuj", "txtKodKup", "KB-9", {" KB-9\r\n"}},
  };
  for (const Pasted& row : rows) {
    const TypedRoad& road = RoadOf(row.control);
    const std::string document = ReadSource(road.sample->path);
    const TypedBox box = BoxOf(road, row);
    const sweep::Outcome plain = RunPasted(road, document, box, row.plain, row.before);
    for (const char* pasted : row.pasted) {
      const sweep::Outcome outcome = RunPasted(road, document, box, pasted, row.before);
      const sweep::Change change{"pasted", pasted, sweep::Expect::kAsCompact};
      EXPECT_EQ(sweep::Verdict(change, plain, outcome), "")
          << row.control << " " << row.edit << " " << row.widget << " " << ScriptWord(pasted);
    }
  }
}

}  // namespace
}  // namespace kvad::typed_sweep
