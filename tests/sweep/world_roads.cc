#include "tests/sweep/world_roads.h"

#include <filesystem>
#include <map>

#include "platform/files/files.h"
#include "tests/sweep/road_run.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

// The lists each control offers that the world fills: its surface's combos, and those of the
// dialog a button opens (closed by its frame, nothing taken).
struct Lists {
  std::vector<std::string> surface;
  std::string button = {};
  std::string dialog = {};
  std::vector<std::string> in_dialog = {};
};

const std::map<std::string, Lists>& ListsOfControls() {
  static const std::map<std::string, Lists> lists = {
      {"invoice",
       {{"cboxWaluta", "cboxDocumentFunctionCode", "cboxStawkaVAT"},
        "btnDodaj",
        "DlgDodaj",
        {"cboxNazwaProd", "cboxEANProd", "cboxJednostkaMiary", "cboxStawkaVAT", "comboCountry"}}},
      {"order", {{"cboxDPILN", "cboxDPName", "cboxDPAddress"}}},
      {"catalogue", {{"cboxTypDok", "cboxCatalogueCurrency", "cboxLanguageCode"}}},
      {"products",
       {{},
        "btnDodaj",
        "DlgDodaj",
        {"cboxJednostkaMiary", "cboxStawkaVAT", "cboxJednostkaCzasZyc", "cboxKodVAT"}}},
      {"despatch",
       {{"cboxPackageDescription", "comboCountry", "comboStawkaVAT"},
        "control.btnDodajOpak",
        "DlgSzczegoly",
        {"cboxLokalizacja", "cboxILNLokalizacji"}}},
      {"orderresponse", {{"cboxTyp", "cboxPrzyczyna"}}},
      {"deliverynote", {{"comboStawkaVAT"}}},
      {"deliverynote-b", {{"comboStawkaVAT"}}},
      {"loadreport",
       {{"cboxStationSendCode", "cboxStationSend", "cboxPipeProducer"},
        "btnDodaj",
        "DlgDodaj",
        {"cboxDestinationStation", "cboxConsigner", "cboxDestinationStationCode", "cboxSender"}}},
      {"qualitycert", {{}}},
      {"reconciliation", {{"cboxDocOperType"}}},
  };
  return lists;
}

// The portal's requests can be no more than this many on a road.
constexpr int kMostRequests = 40;

// What every road shows at its end: the lists, the page scripts, every request with its body.
// Printing the request past the last one ends the script.
std::string Ending(const std::string& control) {
  std::string ending = "env SWEEP_STEP show\nprint env SWEEP_STEP\n";
  if (auto lists = ListsOfControls().find(control); lists != ListsOfControls().end()) {
    for (const std::string& list : lists->second.surface) ending += "print items " + list + "\n";
    if (!lists->second.button.empty()) {
      ending += "when " + lists->second.dialog + "\n";
      for (const std::string& list : lists->second.in_dialog) {
        ending += "  print items " + list + "\n";
      }
      ending += "  close\nend\nclick " + lists->second.button + "\n";
    }
  }
  ending += "print messages\nprint scripts\nprint requests\n";
  for (int n = 1; n <= kMostRequests; ++n) ending += "print request " + std::to_string(n) + "\n";
  return ending;
}

// The log-in: the initialiser asks the portal for the user's firm and relations, stores them in
// the off-line folder it makes, and goes on to the portal's frame set or an error page.
std::string LogInScript(const std::string& source) {
  const std::string answers = source + "/examples";
  return "unsetenv windir\n"
         "today 2024-03-15 09:00\n"
         "url ${PORTAL}/app/Start.aspx\n"
         "cookie ASP.NET_SessionId=sweep\n"
         "portal answer /app/Partners.aspx " +
         answers + "/userinfo.xml\n" + "portal answer /app/Relations.aspx " + answers +
         "/portal/relations.xml\n" +
         "env SWEEP_STEP load\n"
         "print env SWEEP_STEP\n"
         "create KvadInitializerControl.KvadInitCtl\n"
         "print messages\n"
         "print setting KVAD KvadActiveX OffLinePath\n";
}

}  // namespace

std::vector<WorldRoad> AllWorldRoads(const std::string& source) {
  std::vector<WorldRoad> roads;
  for (const ControlRoads& control : AllControls()) {
    for (const Road road : {Road::kFile, Road::kIntake}) {
      for (const Sample& sample : control.samples) {
        if (sample.road != road) continue;
        const std::string bytes = files::ReadAll(source + "/" + sample.path);
        const bool intake = road == Road::kIntake;
        const std::string name = intake ? "waiting.xml" : fs::path(sample.path).filename().string();
        roads.push_back({control.id, intake ? "intake" : "file", name,
                         intake ? WaitingAnswer(bytes) : bytes,
                         RoadScript(control, sample, name, source) + Ending(control.id)});
        break;
      }
    }
  }
  roads.push_back({"session", "log-in", "", "", LogInScript(source) + Ending("session")});
  return roads;
}

}  // namespace kvad::sweep
