#include "tests/typed_sweep/typed_roads.h"

#include <stdexcept>

namespace kvad::typed_sweep {
namespace {

const sweep::ControlRoads& Control(const std::string& id) {
  for (const sweep::ControlRoads& control : sweep::AllControls()) {
    if (control.id == id) return control;
  }
  throw std::logic_error("no control " + id);
}

// The control's first document on the road (a file as a rule: loaded, typed into, saved and
// sent).
TypedRoad Road(const std::string& id, std::vector<BoxDialog> dialogs, std::vector<TableGrid> grids,
               std::vector<std::string> header_commit = {}, sweep::Road road = sweep::Road::kFile) {
  const sweep::ControlRoads& control = Control(id);
  const sweep::Sample* file = nullptr;
  for (const sweep::Sample& sample : control.samples) {
    if (sample.road == road && sample.focus.empty()) {
      file = &sample;
      break;
    }
  }
  if (file == nullptr) throw std::logic_error("no document for " + id);
  return {&control, file, std::move(dialogs), std::move(grids), std::move(header_commit)};
}

// A party's details, opened by its button beside the header.
BoxDialog Party(const std::string& button) { return {"", button, "DlgSzczegoly", "btnZmien"}; }

// A reconciliation line of the user's own, added below the lines of the statement.
const std::vector<std::string> kUserLine = {"replace control.txtDocumentNUmber ПЛ-5",
                                            "replace control.txtSuppTotalGrossAmountD 5000",
                                            "click control.btnDodaj"};

// The header's rate written over every line's, the question that asks first answered yes.
const std::vector<std::string> kOverwriteRates = {"answer Yes", "click btnNadpisz"};

TypedRoad WithRateCommit(TypedRoad road, std::vector<std::string> steps) {
  road.rate_commit = std::move(steps);
  return road;
}

std::vector<TypedRoad> MakeRoads() {
  const BoxDialog lines{"grdPozycje", "btnEdytuj", "DlgDodaj", "btnDodaj"};
  const BoxDialog invoice_lines{"grdPozycje", "btnEdytuj", "DlgDodaj", "ImageModyfikuj"};
  const std::vector<TableGrid> note_grids = {
      {"kLineColumns", "grdPozycje"}, {"kRateColumns", "grdStawki"}, {"kTotalColumns", "grdSuma"}};
  return {
      WithRateCommit(Road("invoice",
                          {invoice_lines, Party("btnKupujacyDetale"), Party("btnSprzedajacyDetale"),
                           Party("btnDeliveryPointDetale"), Party("btnConsignorNameDetale")},
                          {{"kLineItemColumns", "grdPozycje"},
                           {"kTaxSummaryColumns", "grdStawki"},
                           {"kSummaryColumns", "grdSuma"}}),
                     kOverwriteRates),
      Road("order", {lines}, {{"kLineItemColumns", "grdPozycje"}, {"kSumColumns", "grdSuma"}}),
      Road("catalogue",
           {lines, Party("btnSellerDetails"), Party("btnBuyerDetails"),
            Party("btnManufactureDetails"), Party("btnPayeeDetails")},
           {{"kLineColumns", "grdPozycje"}, {"kSumColumns", "grdSuma"}}),
      Road("products", {lines}, {{"kLineItemColumns", "grdPozycje"}}),
      Road("despatch", {lines, {"grdOpakowania", "btnEdytujOpak", "DlgSzczegoly", "btnDodaj"}},
           {{"kLineColumns", "grdPozycje"},
            {"kPackageColumns", "grdOpakowania"},
            {"kSumColumns", "grdSuma"}}),
      // A response loaded from a file is not edited line by line: the order taken in is. Only
      // a change edits its confirmed quantities in place.
      Road("orderresponse", {lines},
           {{.table = "kLineItemColumns",
             .grid = "grdPozycje",
             .label = "change",
             .prepare = {"select control.cboxTyp Изменение"}}},
           {}, sweep::Road::kIntake),
      WithRateCommit(Road("deliverynote", {invoice_lines}, note_grids), kOverwriteRates),
      WithRateCommit(Road("deliverynote-b", {invoice_lines}, note_grids), kOverwriteRates),
      Road("loadreport", {lines}, {{"kLineColumns", "grdPozycje"}}),
      Road("qualitycert", {lines}, {{"kLineColumns", "grdPozycje"}}),
      Road("reconciliation", {},
           {{"kLineItemColumns", "grdPozycje"},
            {"kLineItemColumns", "grdPozycje", kUserLine, "user line"},
            {"kSummaryColumns", "grdPozycjePodsumowanie"}},
           {"click btnDodaj"}),
  };
}

}  // namespace

const std::vector<TypedRoad>& AllTypedRoads() {
  static const std::vector<TypedRoad> roads = MakeRoads();
  return roads;
}

}  // namespace kvad::typed_sweep
