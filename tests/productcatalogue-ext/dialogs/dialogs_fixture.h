#pragma once
// A headless page with a control surface holding a 54-column lines grid, the line dialog with
// its members and product lookup, and the line roads wired to the grid through stand-in hooks
// that do what the control's own routines do.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/grid/grid_cells.h"
#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "productcatalogue-ext/dialogs/line_roads.h"
#include "tests/support/headless_container.h"

namespace kvad::catalogue::testing {

// A renderer that fails on one kind of change of one widget (of one grid column, when given),
// as a toolkit out of memory would: the routine that made the change meets a run-time error.
class FailingRenderer : public forms::FormObserver {
 public:
  FailingRenderer(const forms::Widget& widget, forms::Prop prop, int col = -1)
      : widget_(&widget), prop_(prop), col_(col) {}
  void OnChange(const forms::Change& change) override {
    if (change.widget == widget_ && change.prop == prop_ && (col_ < 0 || change.col == col_)) {
      throw std::runtime_error("Out of memory");
    }
  }

 private:
  const forms::Widget* widget_;
  forms::Prop prop_;
  int col_;
};

class CatalogueDialogsTest : public ::testing::Test {
 protected:
  CatalogueDialogsTest()
      : dialog([this] { return std::make_unique<DlgDodaj>(&page, members, lookup); }) {
    grid.SetCols(54);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRow(1);
    roads = std::make_unique<LineRoads>(page, dialog, members, Hooks());
  }

  // Hooks on the grid that do what the control's own routines do.
  LineRoadHooks Hooks() {
    LineRoadHooks hooks;
    hooks.surface = &surface;
    hooks.grid = &grid;
    hooks.line_count = &line_count;
    hooks.update_products = [this] { lookup.Rebuild(grid, line_count, "ru"); };
    hooks.leave_cell = [this] { ++leave_cells; };
    hooks.set_hierarchy = [this](int row, int unit_row, int kind, const std::string& pack,
                                 const std::string& gtin) {
      grid.SetTextMatrix(row, 49, std::to_string(unit_row));
      if (kind != 1 && kind != 2) return;
      grid.SetTextMatrix(row, 50, kind == 1 ? "TU" : "DU");
      grid.SetTextMatrix(row, 51, pack);
      grid.SetTextMatrix(row, 52, gtin);
    };
    hooks.count_complete_lines = [this] { complete_lines = line_count; };
    hooks.clear_lines = [this] {
      grid::ClearGrdPozycje(grid, [this] { line_count = complete_lines = 0; });
      cleared_lines++;
    };
    return hooks;
  }

  void SetUp() override { UseSeparator("."); }
  void TearDown() override {
    locale::ClearOverride();
    EXPECT_TRUE(page.Problems().empty());
  }
  static void UseSeparator(const std::string& sep) {
    locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  }

  // Puts lines into the grid as the reader does: values by column, the rest empty except a new
  // product's kind, line type, rate, VAT code and no next level, unless given.
  int AddGridLine(const std::vector<std::pair<int, std::string>>& cells) {
    const int row = ++line_count;
    grid.SetRows(line_count + 1);
    grid.SetTextMatrix(row, 0, std::to_string(row));
    grid.SetTextMatrix(row, 49, "-1");
    grid.SetTextMatrix(row, 47, "CU");
    grid.SetTextMatrix(row, 27, "1");
    grid.SetTextMatrix(row, 12, "0.000");
    grid.SetTextMatrix(row, 13, "S");
    for (const auto& [col, value] : cells) grid.SetTextMatrix(row, col, value);
    return row;
  }

  std::string Cell(int row, int col) const { return grid.TextMatrix(row, col); }
  std::vector<std::string> Texts() const { return page.MessageTexts(); }
  static std::string Focused(const forms::Form& form) {
    return form.ActiveControl() ? form.ActiveControl()->Name() : "";
  }

  // A loaded line dialog shown modeless, for the checks of its own behaviour.
  DlgDodaj& OpenDialog() {
    DlgDodaj& dlg = *dialog;
    if (!dlg.Visible()) dlg.Show();
    return dlg;
  }

  // The fields a valid new line needs.
  static void FillValidLine(DlgDodaj& dlg) {
    dlg.txtNazwaProd.SetText("Молоко");
    dlg.txtEANProd.SetText("4600000000017");
    dlg.cboxStawkaVAT.SetListIndex(1);
  }

  headless::HeadlessContainer page;
  forms::Form surface{"UserControl", &page, forms::FormKind::kSurface};
  forms::Grid& grid = surface.Add<forms::Grid>("grdPozycje");
  int line_count = 0;
  int complete_lines = 0;
  int leave_cells = 0;
  int cleared_lines = 0;
  LineDialogMembers members;
  ProductLookup lookup;
  forms::LazyForm<DlgDodaj> dialog;
  std::unique_ptr<LineRoads> roads;
};

}  // namespace kvad::catalogue::testing
