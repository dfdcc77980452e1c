// The package tree: packages added, changed and deleted through the package dialog, each row of
// grdOpakowania one package with its id, parent and level; deleting a package deletes its
// descendants and strips them from every line's package references.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"

namespace kvad::despatch {
namespace {

// Reads a package's level cell as a locale number and throws "Type mismatch" when it is none; the
// cast drops any fraction, so 2.7 gives level 2.
int LevelOf(const std::string& cell) {
  const std::optional<double> value = numbers::ToLocaleDouble(cell);
  if (!value) throw std::invalid_argument("Type mismatch");
  return static_cast<int>(*value);
}

}  // namespace

// Fills the Packages lists from grdOpakowania for the dialogs: n = IloscPozycjiOpak rows become
// slots 0..n-1, plus one extra slot left "" and 0; with three packages, rows 1 to 3 land in slots
// 0 to 2 and slot 3 stays empty.
void AwizoWysylki::PreparePackageLists() {
  const forms::Grid& grid = surface_.grdOpakowania;
  const size_t n = static_cast<size_t>(IloscPozycjiOpak);
  Packages.ids.assign(n + 1, "");
  Packages.descriptions.assign(n + 1, "");
  Packages.levels.assign(n + 1, 0);
  Log().WriteLogLine("btnDodajOpak_Click: IloscPozycjiOpak = " + std::to_string(n),
                     debuglog::kLevelTrace);
  for (int i = 1; i <= IloscPozycjiOpak; ++i) {
    const size_t k = static_cast<size_t>(i - 1);
    Packages.ids[k] = grid.TextMatrix(i, kPackId);
    Packages.descriptions[k] = grid.TextMatrix(i, kPackDescription);
    Log().WriteLogLine("btnDodajOpak_Click: i - 1 = " + std::to_string(i - 1) +
                           ", level =  " + grid.TextMatrix(i, kPackLevel),
                       debuglog::kLevelTrace);
    // A level cell that is not a number throws out of the loop and leaves the later slots at their
    // reset values.
    Packages.levels[k] = LevelOf(grid.TextMatrix(i, kPackLevel));
  }
}

void AwizoWysylki::btnDodajOpak_Click() {
  CommitCellEdits();
  DlgSzczegoly& d = PackageDialog();
  {
    shell::BusyScope busy(surface_, Page(), false);
    // AddMode tells the dialog it is adding; false is the edit path.
    d.AddMode = true;
    d.SetCaption("Добавить упаковку");
    d.btnDodaj.SetCaption("&Добавить");
    PreparePackageLists();
    d.PreparePackages(false);
    d.ParentSerial.clear();
    // The new package shows LastPackageId + 1 and the low id shows LastPackageId; with
    // LastPackageId 7 the dialog shows 8 and 7, and 7 becomes 8 only when the row is committed, so
    // a cancelled dialog uses up no id.
    d.lbIDValue.SetCaption(std::to_string(LastPackageId + 1));
    d.lblIDLowValue.SetCaption(std::to_string(LastPackageId));
    d.txtPackageDesc.SetText("");
    d.txtPackageDesc.SetEnabled(true);
    d.txtPackageHeight.SetText("");
    d.txtPackageWeight.SetText("");
    d.txtPackageWidth.SetText("");
    d.cboxLokalizacja.SetListIndex(-1);
    d.cboxILNLokalizacji.SetText("");
    d.cboxParentPackage.AddItem("");  // the choice of no outer package
    d.txtPackageLength.SetText("");
    d.txtSerialNumberN.SetText("");
    // A new package starts at the first package type.
    d.cboxPackageType.SetListIndex(0);
    d.Show(forms::ShowMode::kModal, &surface_);
  }
  forms::Grid& grid = surface_.grdOpakowania;
  if (d.bOK == 1) {
    grid.SetRedraw(false);
    // AppendNumberedRow adds a row and returns its index, which is filled as a new package so that
    // LastPackageId is raised.
    ZatwierdzPozycjeOpak(grid::AppendNumberedRow(grid, IloscPozycjiOpak), true);
    grid.SetRedraw(true);
  }
  grid.SetFocus();
}

void AwizoWysylki::btnEdytujOpak_Click() {
  // Nothing to edit without a package; the row is taken before pending edits are committed.
  if (IloscPozycjiOpak < 1) return;
  forms::Grid& grid = surface_.grdOpakowania;
  const int r = grid.Row();
  CommitCellEdits();
  DlgSzczegoly& d = PackageDialog();
  shell::BusyScope busy(surface_, Page(), false);
  d.AddMode = false;
  d.SetCaption("Изменить упаковку");
  d.btnDodaj.SetCaption("&Подтвердить");
  PreparePackageLists();
  d.PreparePackages(true);
  d.ParentSerial = grid.TextMatrix(r, kPackParentId);
  // The loop has no break, so among parents with the same description the last one listed is
  // selected.
  for (int i = 0; i < d.cboxParentPackage.ListCount(); ++i) {
    if (d.cboxParentPackage.List(i) == grid.TextMatrix(r, kPackParentDescription)) {
      d.cboxParentPackage.SetListIndex(i);
    }
  }
  d.lblLevelValue.SetCaption(grid.TextMatrix(r, kPackLevel));
  d.lbIDValue.SetCaption(grid.TextMatrix(r, kPackId));
  d.lblIDLowValue.SetCaption(grid.TextMatrix(r, kPackShownId));
  d.txtPackageDesc.SetText(grid.TextMatrix(r, kPackDescription));
  // A package's description stays fixed while it is edited.
  d.txtPackageDesc.SetEnabled(false);
  d.txtPackageWeight.SetText(grid.TextMatrix(r, kPackWeight));
  d.txtPackageWidth.SetText(grid.TextMatrix(r, kPackWidth));
  d.txtPackageHeight.SetText(grid.TextMatrix(r, kPackHeight));
  d.cboxILNLokalizacji.SetText(grid.TextMatrix(r, kPackDeliveryPlace));
  // Runs the location combo's change handler as though the user had typed the restored ILN.
  d.cboxILNLokalizacji_Change_PublicWrapper();
  d.txtPackageLength.SetText(grid.TextMatrix(r, kPackLength));
  d.txtSerialNumberN.SetText(grid.TextMatrix(r, kPackSerial));
  const int type = DlgSzczegoly::indexPackageType(grid.TextMatrix(r, kPackType));
  d.cboxPackageType.SetListIndex(type >= 0 ? type : -1);
  // The package lists are rebuilt once more after the fields are filled and before the dialog
  // opens.
  PreparePackageLists();
  d.Show(forms::ShowMode::kModal, &surface_);
  if (d.bOK == 1) {
    grid.SetRedraw(false);
    ZatwierdzPozycjeOpak(r, false);
    // The edited row's cells from column 1 to kPackId are turned white, and the user's current row
    // is then restored.
    const int row_before = grid.Row();
    grid.SetRow(r);
    for (int c = 1; c <= kPackId; ++c) {
      grid.SetCol(c);
      grid.SetCellBackColor(forms::kWhite);
    }
    grid.SetRow(row_before);
    grid.SetRedraw(true);
  }
}

void AwizoWysylki::ZatwierdzPozycjeOpak(int row, bool is_new) {
  RunGuarded("ZatwierdzPozycjeOpak", [&] {
    DlgSzczegoly& d = PackageDialog();
    forms::Grid& grid = surface_.grdOpakowania;
    // With no parent serial the package is a top one: parent id "1" and level "1" are written
    // instead of the dialog's values.
    const bool has_parent = !d.ParentSerial.empty();
    grid.SetTextMatrix(row, kPackParentId, has_parent ? d.ParentSerial : "1");
    grid.SetTextMatrix(row, kPackParentDescription, d.cboxParentPackage.Text());
    grid.SetTextMatrix(row, kPackLevel, has_parent ? d.lblLevelValue.Caption() : "1");
    grid.SetTextMatrix(row, kPackId, d.lbIDValue.Caption());
    // Only a new package raises LastPackageId, after its id has been written, so the next add
    // offers the id after it.
    if (is_new) ++LastPackageId;
    grid.SetTextMatrix(row, kPackShownId, d.lblIDLowValue.Caption());
    grid.SetTextMatrix(row, kPackDescription, d.txtPackageDesc.Text());
    grid.SetTextMatrix(row, kPackWeight, numbers::FormatDecimals(d.txtPackageWeight.Text(), 3));
    grid.SetTextMatrix(row, kPackWidth, numbers::FormatDecimals(d.txtPackageWidth.Text(), 3));
    grid.SetTextMatrix(row, kPackHeight, numbers::FormatDecimals(d.txtPackageHeight.Text(), 3));
    grid.SetTextMatrix(row, kPackType,
                       DlgSzczegoly::symbolPackageType(d.cboxPackageType.ListIndex()));
    grid.SetTextMatrix(row, kPackSerial, d.txtSerialNumberN.Text());
    grid.SetTextMatrix(row, kPackDeliveryPlace, d.cboxILNLokalizacji.Text());
    grid.SetTextMatrix(row, kPackLength, numbers::FormatDecimals(d.txtPackageLength.Text(), 3));
    grid.SetRow(row);
    CountCompleteLines();
  });
}

// Checks weight, length, width and height in that order and returns the message of the first that
// fails IsPackageMeasure, or "" when all four pass.
std::string AwizoWysylki::PackageMeasureFault(int row) const {
  const forms::Grid& grid = surface_.grdOpakowania;
  const struct {
    int col;
    const char* message;
  } measures[] = {{kPackWeight, kBadWeight},
                  {kPackLength, kBadLength},
                  {kPackWidth, kBadWidth},
                  {kPackHeight, kBadHeight}};
  for (const auto& measure : measures) {
    if (!IsPackageMeasure(grid.TextMatrix(row, measure.col))) return measure.message;
  }
  return "";
}

// Collects depth first the id of the package on this row and the ids of all its descendants, found
// by matching parent ids; every call scans all rows, so a deep tree costs a full pass per package.
void AwizoWysylki::GetPackagesRec(int row, std::vector<std::string>& ids) {
  forms::Grid& grid = surface_.grdOpakowania;
  const std::string current = grid.TextMatrix(row, kPackId);
  ids.push_back(current);
  Log().WriteLogLine("GetPackagesRec: currSerial = " + current, debuglog::kLevelTrace);
  for (int i = 1; i <= IloscPozycjiOpak; ++i) {
    const std::string& parent = grid.TextMatrix(i, kPackParentId);
    Log().WriteLogLine(
        "GetPackagesRec: GRD_OPAK_PARENT_SERIAL[" + std::to_string(i) + "] = " + parent,
        debuglog::kLevelTrace);
    // A package met before is not entered again, so parent links that loop end here.
    if (parent == current &&
        std::find(ids.begin(), ids.end(), grid.TextMatrix(i, kPackId)) == ids.end()) {
      GetPackagesRec(i, ids);
    }
  }
}

void AwizoWysylki::btnUsunOpak_Click() {
  if (IloscPozycjiOpak == 0) return;
  CommitCellEdits();
  forms::Grid& grid = surface_.grdOpakowania;
  grid.SetRedraw(false);
  std::vector<std::string> removed;
  {
    shell::BusyScope busy(surface_, Page());
    // The selected package and everything under it are gathered before any row is removed, while
    // the row numbers still hold.
    GetPackagesRec(grid.Row(), removed);
    Log().WriteLogLine("After GetPackagesRec", debuglog::kLevelTrace);
    Log().WriteLogLine("delSerials.Count = " + std::to_string(removed.size()),
                       debuglog::kLevelTrace);
    for (size_t k = 0; k < removed.size(); ++k) {
      Log().WriteLogLine("delSerials[" + std::to_string(k + 1) + "] = " + removed[k],
                         debuglog::kLevelTrace);
      // last is fixed when the loop starts although the count drops on removal; the break right
      // after a removal keeps the loop off rows that have shifted.
      for (int i = 1, last = IloscPozycjiOpak; i <= last; ++i) {
        if (grid.TextMatrix(i, kPackId) != removed[k]) continue;
        // The last remaining package is not removed but blanked, since the grid keeps one row
        // under its fixed row.
        if (IloscPozycjiOpak != 1) {
          --IloscPozycjiOpak;
          grid.RemoveItem(i);
          grid.SetRows(IloscPozycjiOpak + 1);
        } else {
          ClearGrdOpakowania();
          Log().WriteLogLine("Usun opak - wyczysc grd", debuglog::kLevelTrace);
        }
        break;
      }
    }
    grid.SetRow(1);
    grid.SetCol(kPackParentDescription);
  }
  // Runs with the shrunken package grid before the lines' references are touched.
  CountCompleteLines();
  grid.SetFocus();
  grid.SetRedraw(true);

  shell::BusyScope busy(surface_, Page());
  forms::Grid& lines = surface_.grdPozycje;
  for (int m = 1; m <= LineCount; ++m) {
    Log().WriteLogLine("Usuwanie opak - usuwanie ref przed m = " + std::to_string(m),
                       debuglog::kLevelTrace);
    // Each line loses references to the deleted packages, and its packed quantity is computed
    // again from what is left.
    lines.SetTextMatrix(m, kColPackRefs,
                        RemoveOldPackRef(lines.TextMatrix(m, kColPackRefs), removed));
    lines.SetTextMatrix(m, kColPacked, GetPackedQuantity(lines.TextMatrix(m, kColPackRefs)));
    Log().WriteLogLine("Usuwanie opak - usuwanie ref po m = " + std::to_string(m),
                       debuglog::kLevelTrace);
  }
}

// Leaves one fixed and one blank row, empties every cell of that row and sets the package count to
// zero.
void AwizoWysylki::ClearGrdOpakowania() {
  forms::Grid& grid = surface_.grdOpakowania;
  grid.SetRows(2);
  grid.SetRow(1);
  for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(1, c, "");
  IloscPozycjiOpak = 0;
}

void AwizoWysylki::CheckAllPacked() {
  // With no lines AllPacked keeps whatever value it had.
  if (LineCount < 1) return;
  AllPacked = true;
  const forms::Grid& lines = surface_.grdPozycje;
  // Goes over every grid row below the fixed one, not over LineCount, and stops at the first line
  // whose despatched and packed quantities differ.
  for (int r = 1; r < lines.Rows(); ++r) {
    const std::string& despatched = lines.TextMatrix(r, kColDespatched);
    const std::string& packed = lines.TextMatrix(r, kColPacked);
    if (despatched == packed) continue;
    // Equal numbers written differently ("5,000" and "5,00") are fully packed.
    const std::optional<numbers::Decimal> a = numbers::ToLocaleDecimal(despatched);
    const std::optional<numbers::Decimal> b = numbers::ToLocaleDecimal(packed);
    if (a && b && *a == *b) continue;
    AllPacked = false;
    return;
  }
  // Even when every line matches, no packages at all means nothing is packed.
  if (IloscPozycjiOpak == 0) AllPacked = false;
}

}  // namespace kvad::despatch
