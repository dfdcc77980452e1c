#include "productcatalogue-ext/dialogs/line_roads.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/grid/grid_cells.h"
#include "framework/shell/document_control_base.h"
#include "platform/container/container.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/dialogs/code_tables.h"

namespace kvad::catalogue {
namespace {

constexpr char kErrorPrefix[] = "Ошибка в: ";
constexpr char kLinePosition[] = "Номер товарной позиции ";
constexpr int kMaxLineCount = 32767;

// The row number a link cell names; -1 when it names none.
int LinkedRow(const std::string& cell) {
  const std::string trimmed = text::Trim(cell);
  int value = -1;
  const char* end = trimmed.data() + trimmed.size();
  auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
  if (ec != std::errc() || ptr != end) return -1;
  return value;
}

// No entry selected and no typed text left from an earlier use.
void SelectNone(forms::ComboBox& combo) {
  combo.SetText("");
  combo.SetListIndex(-1);
}

// A code its table holds is selected; any other goes in as the combo's typed text, so the
// commit writes it back unchanged.
void SelectOrType(forms::ComboBox& combo, int index, const std::string& code) {
  if (index >= 0) {
    combo.SetListIndex(index);
  } else {
    combo.SetText(code);
  }
}

// The ten unit-group fields and their columns.
struct UnitGroup {
  forms::TextBox* ean;
  forms::TextBox* pack;
  forms::TextBox* weight;
  forms::TextBox* length;
  forms::TextBox* width;
  forms::TextBox* height;
  forms::TextBox* gross;
  forms::TextBox* drained;
  forms::TextBox* stacking;
  forms::ComboBox* package_type;
};

UnitGroup TradedUnit(DlgDodaj& d) {
  return {&d.txtEANTU,         &d.txtUnitPacksizeTU,  &d.txtWeightTU,
          &d.txtLengthTU,      &d.txtWidthTU,         &d.txtHeightTU,
          &d.txtGrossWeightTU, &d.txtDrainedWeightTU, &d.txtStackingFactorTU,
          &d.cboxPackageTypeTU};
}

UnitGroup DespatchUnit(DlgDodaj& d) {
  return {&d.txtEANDU,         &d.txtUnitPacksizeDU,  &d.txtWeightDU,
          &d.txtLengthDU,      &d.txtWidthDU,         &d.txtHeightDU,
          &d.txtGrossWeightDU, &d.txtDrainedWeightDU, &d.txtStackingFactorDU,
          &d.cboxPackageTypeDU};
}

// The text boxes whose column takes their text unchanged, with that column.
std::vector<std::pair<int, forms::TextBox*>> DescriptionColumns(DlgDodaj& d) {
  return {{30, &d.txtCertificateOfConformity},
          {31, &d.txtHygenicCertificateNumber},
          {32, &d.txtInternationalClassificationCode},
          {33, &d.txtBrandName},
          {34, &d.txtSubBrandName},
          {35, &d.txtVariantName},
          {36, &d.txtFunctionalName},
          {37, &d.txtColor},
          {38, &d.txtSize},
          {41, &d.txtTemperature},
          {42, &d.txtPercentOfAlcohol},
          {45, &d.txtKodKup}};
}

}  // namespace

LineRoads::LineRoads(container::Container& container, forms::LazyForm<DlgDodaj>& dialog,
                     LineDialogMembers& members, LineRoadHooks hooks)
    : container_(container), dialog_(dialog), members_(members), hooks_(std::move(hooks)) {}

DlgDodaj& LineRoads::Dialog() { return *dialog_; }

const std::string& LineRoads::Cell(int row, int col) const {
  return hooks_.grid->TextMatrix(row, col);
}

void LineRoads::SetCell(int row, int col, std::string value) {
  hooks_.grid->SetTextMatrix(row, col, std::move(value));
}

void LineRoads::ShowError(std::string_view routine, const std::string& description) {
  container_.Message(description, kErrorPrefix + std::string(routine) + "()",
                     forms::MsgIcon::kCritical);
}

void LineRoads::FocusGrid() {
  if (hooks_.grid->CanTakeFocus()) hooks_.grid->SetFocus();
}

void LineRoads::ShowDialog() {
  DlgDodaj& dlg = Dialog();
  dlg.Show(forms::ShowMode::kModal, hooks_.surface);
  // Closed by its frame the dialog is unloaded: its load runs again at the next use.
  if (dlg.ClosedByFrame()) dialog_.Unload();
}

// ---------------------------------------------------------------------------------------------
// Commit

void LineRoads::ZatwierdzPozycje(int row, int type) {
  try {
    DlgDodaj& d = Dialog();
    const bool substitute = d.cboxItemFunctionCode.ListIndex() == kFunctionSubstitute &&
                            members_.ZastNumber != -1 &&
                            (!members_.ZastBuyerCode.empty() || !members_.ZastSuppCode.empty() ||
                             !members_.ZastEAN.empty());
    auto replaced = [substitute](const std::string& value) {
      return substitute ? value : std::string();
    };
    SetCell(row, 1, d.txtEANProd.Text());
    SetCell(row, 2, d.txtNazwaProd.Text());
    SetCell(row, 3, d.txtKodSprzed.Text());
    SetCell(row, line_col::kPreviousSupplierCode, replaced(members_.ZastSuppCode));
    SetCell(row, line_col::kPreviousEan, replaced(members_.ZastEAN));
    SetCell(row, line_col::kPreviousName, replaced(members_.ZastNazwa));
    SetCell(row, 6, d.txtNazwaProdRozszerzona.Text());
    const int product_type = d.cboxTypProduktu.ListIndex();
    SetCell(row, 7, product_type == 0 ? "M" : product_type == 1 ? "Z" : "");
    SetCell(row, 8, d.txtCzasRealizacji.Text());
    SetCell(row, 9, d.symbolJednostkiMiary(d.cboxJednostkaMiary.ListIndex()));
    SetCell(row, 10, d.txtGrupaRabatowa.Text());
    SetCell(row, 11, d.txtCenaNetto.Text());
    SetCell(row, 12, d.symbolStawkaVAT(d.cboxStawkaVAT.ListIndex()));
    SetCell(row, 13, d.symbolKodVAT(d.cboxKodVAT.ListIndex()));
    const bool classified = !text::Trim(d.txtPKWIU.Text()).empty();
    SetCell(row, 14, classified ? "PKWIU" : "");
    SetCell(row, 15, classified ? d.txtPKWIU.Text() : "");
    SetCell(row, 16, d.txtKodStawkiCelnej.Text());
    SetCell(row, 17, d.txtOkresGwarancji.Text());
    SetCell(row, 19, d.txtIloscNaWarstwie.Text());
    SetCell(row, 20, d.txtIloscWOpakowaniu.Text());
    SetCell(row, 21, d.txtIloscMinimalna.Text());
    SetCell(row, 23, d.txtObjetosc.Text());
    if (const std::string kind = ItemTypeOfLevel(type); !kind.empty()) {
      SetCell(row, line_col::kItemType, kind);
    }
    SetCell(row, 18, d.txtIloscNaPalecie.Text());
    SetCell(row, 22, d.txtWaga.Text());
    SetCell(row, 24, d.txtDlugosc.Text());
    SetCell(row, 25, d.txtSzerokosc.Text());
    SetCell(row, 26, d.txtWysokosc.Text());
    SetCell(row, 39, d.txtGrossWeight.Text());
    SetCell(row, 40, d.txtDrainedWeight.Text());
    SetCell(row, 43, d.txtStackingFactor.Text());
    SetCell(row, 44, d.cboxPackageType.Text());

    // A unit row takes its own group over the product's values.
    const int linetype = members_.linetype;
    if (linetype == 0 && type == 1) {
      CommitTUFields(row);
    } else if ((linetype == 0 || linetype == 1) && type == 2) {
      CommitDUFields(row);
    }

    SetCell(row, line_col::kLineType, LineTypeOfFunction(d.cboxItemFunctionCode.ListIndex()));
    SetCell(row, 29, d.cboxLanguageCode.Text());
    for (const auto& [col, box] : DescriptionColumns(d)) SetCell(row, col, box->Text());
    SetCell(row, line_col::kPreviousBuyerCode, replaced(members_.ZastBuyerCode));
    SetCell(row, 48, d.txtEANTUProd.Text());

    hooks_.grid->SetRow(row);
    hooks_.count_complete_lines();
  } catch (const std::exception& e) {
    ShowError("ZatwierdzPozycje", e.what());
  }
}

namespace {

void CommitGroup(forms::Grid& grid, int row, const UnitGroup& g) {
  grid.SetTextMatrix(row, 1, g.ean->Text());
  grid.SetTextMatrix(row, 18, g.pack->Text());
  grid.SetTextMatrix(row, 22, g.weight->Text());
  grid.SetTextMatrix(row, 24, g.length->Text());
  grid.SetTextMatrix(row, 25, g.width->Text());
  grid.SetTextMatrix(row, 26, g.height->Text());
  grid.SetTextMatrix(row, 39, g.gross->Text());
  grid.SetTextMatrix(row, 40, g.drained->Text());
  grid.SetTextMatrix(row, 43, g.stacking->Text());
  grid.SetTextMatrix(row, 44, g.package_type->Text());
}

// Column 18 is not read back: the pack quantity comes from the linking row.
void FillGroup(const forms::Grid& grid, int row, const UnitGroup& g) {
  g.ean->SetText(grid.TextMatrix(row, 1));
  g.weight->SetText(grid.TextMatrix(row, 22));
  g.length->SetText(grid.TextMatrix(row, 24));
  g.width->SetText(grid.TextMatrix(row, 25));
  g.height->SetText(grid.TextMatrix(row, 26));
  g.gross->SetText(grid.TextMatrix(row, 39));
  g.drained->SetText(grid.TextMatrix(row, 40));
  g.stacking->SetText(grid.TextMatrix(row, 43));
  g.package_type->SetText(grid.TextMatrix(row, 44));
}

void EmptyGroup(const UnitGroup& g) {
  for (forms::TextBox* box :
       {g.ean, g.pack, g.weight, g.length, g.width, g.height, g.gross, g.drained, g.stacking}) {
    box->SetText("");
  }
  g.package_type->SetText("");
}

}  // namespace

void LineRoads::CommitTUFields(int row) { CommitGroup(*hooks_.grid, row, TradedUnit(Dialog())); }
void LineRoads::CommitDUFields(int row) { CommitGroup(*hooks_.grid, row, DespatchUnit(Dialog())); }

// ---------------------------------------------------------------------------------------------
// Unit-group fill

void LineRoads::FillUnitGroups(int linetype, int row) {
  DlgDodaj& d = Dialog();
  if (linetype == 0) {
    d.txtUnitPacksizeTU.SetText(Cell(row, line_col::kNextLevelQuantity));
    FillTUFields(LinkedRow(Cell(row, line_col::kNextLevelRow)));
  } else if (linetype == 1) {
    d.txtUnitPacksizeDU.SetText(Cell(row, line_col::kNextLevelQuantity));
    FillDUFields(LinkedRow(Cell(row, line_col::kNextLevelRow)));
  }
}

// Any line of the grid may hold a unit; "-1" (no next level) names none.
void LineRoads::FillTUFields(int row) {
  if (row < 1 || row > *hooks_.line_count) return;
  FillGroup(*hooks_.grid, row, TradedUnit(Dialog()));
  FillUnitGroups(1, row);
}

void LineRoads::FillDUFields(int row) {
  if (row < 1 || row > *hooks_.line_count) return;
  FillGroup(*hooks_.grid, row, DespatchUnit(Dialog()));
}

// ---------------------------------------------------------------------------------------------
// Add

int LineRoads::AppendRow() {
  int& line_count = *hooks_.line_count;
  forms::Grid& grid = *hooks_.grid;
  if (line_count >= kMaxLineCount) throw std::overflow_error("Overflow");
  return grid::AppendNumberedRow(grid, line_count);
}

void LineRoads::PrepareAdd(DlgDodaj& d) {
  d.SetCaption("Добавить продукт");
  d.lblPozycjaTow.SetCaption(kLinePosition + std::to_string(*hooks_.line_count + 1));
  d.btnDodaj.SetCaption(kCaptionAdd);
  for (forms::Widget* widget : d.Controls()) {
    auto* box = dynamic_cast<forms::TextBox*>(widget);
    if (box != nullptr && box != &d.txtZamiennik) box->SetText("");
  }
  for (forms::ComboBox* combo :
       {&d.cboxLanguageCode, &d.cboxPackageType, &d.cboxPackageTypeTU, &d.cboxPackageTypeDU}) {
    combo->SetText("");
  }
  for (forms::ComboBox* combo : {&d.cboxTypProduktu, &d.cboxJednostkaMiary, &d.cboxKodVAT,
                                 &d.cboxStawkaVAT, &d.cboxItemType}) {
    SelectNone(*combo);
  }
  d.cboxItemFunctionCode.Clear();
  for (std::string_view function : kItemFunctions) {
    d.cboxItemFunctionCode.AddItem(std::string(function));
  }
  d.cboxItemFunctionCode.SetListIndex(kFunctionNew);
  // A new line is always a new product.
  d.cboxItemFunctionCode.SetEnabled(false);
  members_.linetype = 0;
  d.SetAction(0);
  d.ChangeVisibleZamiennik(false);
}

void LineRoads::btnDodaj_Click() {
  try {
    hooks_.update_products();
    hooks_.leave_cell();
    {
      shell::BusyScope busy(*hooks_.surface, container_, /*wait_cursor=*/false);
      PrepareAdd(Dialog());
      ShowDialog();
    }
    if (members_.bOK == 1) {
      forms::RedrawOff redraw(*hooks_.grid);
      const int product = AppendRow();
      ZatwierdzPozycje(product, 0);
      hooks_.set_hierarchy(product, -1, -1, "", "");
      if (members_.HasTU) {
        DlgDodaj& d = Dialog();
        hooks_.set_hierarchy(product, product + 1, 1, d.txtUnitPacksizeTU.Text(),
                             d.txtEANTU.Text());
        const int traded = AppendRow();
        ZatwierdzPozycje(traded, 1);
        hooks_.set_hierarchy(traded, -1, -1, "", "");
        if (members_.HasDU) {
          hooks_.set_hierarchy(traded, traded + 1, 2, d.txtUnitPacksizeDU.Text(),
                               d.txtEANDU.Text());
          const int despatch = AppendRow();
          ZatwierdzPozycje(despatch, 2);
          hooks_.set_hierarchy(despatch, -1, -1, "", "");
        }
      }
    }
    FocusGrid();
  } catch (const std::exception& e) {
    ShowError("btnDodaj_Click", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Edit

void LineRoads::FillFromRow(DlgDodaj& d, int r) {
  d.txtEANProd.SetText(Cell(r, 1));
  d.txtNazwaProd.SetText(Cell(r, 2));
  d.txtKodSprzed.SetText(Cell(r, 3));
  members_.ZastSuppCode = Cell(r, line_col::kPreviousSupplierCode);
  members_.ZastEAN = Cell(r, line_col::kPreviousEan);
  d.txtNazwaProdRozszerzona.SetText(Cell(r, 6));
  const std::string& product_type = Cell(r, 7);
  if (product_type == "M" || product_type == "Z") {
    d.cboxTypProduktu.SetListIndex(product_type == "M" ? 0 : 1);
  } else {
    SelectNone(d.cboxTypProduktu);
  }
  d.txtCzasRealizacji.SetText(Cell(r, 8));
  SelectOrType(d.cboxJednostkaMiary, d.indexJednostkiMiary(Cell(r, 9)), Cell(r, 9));
  d.txtGrupaRabatowa.SetText(Cell(r, 10));
  d.txtCenaNetto.SetText(Cell(r, 11));
  // The rate first: a rate sets the standard code, and the row's own code follows it.
  SelectOrType(d.cboxStawkaVAT, d.indexStawkaVAT(Cell(r, 12)), Cell(r, 12));
  SelectOrType(d.cboxKodVAT, d.indexKodVAT(Cell(r, 13)), Cell(r, 13));
  d.txtPKWIU.SetText(Cell(r, 15));
  d.txtKodStawkiCelnej.SetText(Cell(r, 16));
  d.txtOkresGwarancji.SetText(Cell(r, 17));
  d.txtIloscNaPalecie.SetText(Cell(r, 18));
  d.txtIloscNaWarstwie.SetText(Cell(r, 19));
  d.txtIloscWOpakowaniu.SetText(Cell(r, 20));
  d.txtIloscMinimalna.SetText(Cell(r, 21));
  d.txtWaga.SetText(Cell(r, 22));
  d.txtObjetosc.SetText(Cell(r, 23));
  d.txtDlugosc.SetText(Cell(r, 24));
  d.txtSzerokosc.SetText(Cell(r, 25));
  d.txtWysokosc.SetText(Cell(r, 26));
  members_.ZastNazwa = Cell(r, line_col::kPreviousName);
  d.cboxLanguageCode.SetText(Cell(r, 29));
  d.txtCertificateOfConformity.SetText(Cell(r, 30));
  d.txtHygenicCertificateNumber.SetText(Cell(r, 31));
  d.txtInternationalClassificationCode.SetText(Cell(r, 32));
  d.txtBrandName.SetText(Cell(r, 33));
  d.txtSubBrandName.SetText(Cell(r, 34));
  d.txtVariantName.SetText(Cell(r, 35));
  d.txtFunctionalName.SetText(Cell(r, 36));
  d.txtColor.SetText(Cell(r, 37));
  d.txtSize.SetText(Cell(r, 38));
  d.txtGrossWeight.SetText(Cell(r, 39));
  d.txtDrainedWeight.SetText(Cell(r, 40));
  d.txtTemperature.SetText(Cell(r, 41));
  d.txtPercentOfAlcohol.SetText(Cell(r, 42));
  d.txtStackingFactor.SetText(Cell(r, 43));
  d.cboxPackageType.SetText(Cell(r, 44));
  d.txtKodKup.SetText(Cell(r, 45));
  members_.ZastBuyerCode = Cell(r, line_col::kPreviousBuyerCode);

  const int item_type = d.indexItemType(Cell(r, line_col::kItemType));
  if (item_type >= 0) {
    d.cboxItemType.SetListIndex(item_type);
  } else {
    SelectNone(d.cboxItemType);
  }
  d.txtEANTUProd.SetText(Cell(r, 48));

  d.cboxItemFunctionCode.Clear();
  for (int i = 0; i < kFunctionNew; ++i) {
    d.cboxItemFunctionCode.AddItem(std::string(kItemFunctions[i]));
  }
  const std::string& line_type = Cell(r, line_col::kLineType);
  const int function = FunctionOfLineType(line_type);
  if (function == kFunctionNew) {
    d.cboxItemFunctionCode.AddItem(std::string(kItemFunctions[kFunctionNew]));
    d.cboxItemFunctionCode.SetListIndex(kFunctionNew);
    d.cboxItemFunctionCode.SetEnabled(false);
  } else if (function >= 0) {
    d.cboxItemFunctionCode.SetListIndex(function);
    d.cboxItemFunctionCode.SetEnabled(true);
  }
  // The row's replaced product stays picked unless the user picks another: the selection above
  // may have emptied the members.
  members_.ZastSuppCode = Cell(r, line_col::kPreviousSupplierCode);
  members_.ZastEAN = Cell(r, line_col::kPreviousEan);
  members_.ZastNazwa = Cell(r, line_col::kPreviousName);
  members_.ZastBuyerCode = Cell(r, line_col::kPreviousBuyerCode);
  if (members_.ZastNumber == -1) members_.ZastNumber = 0;

  const std::string& previous_code = Cell(r, line_col::kPreviousSupplierCode);
  const std::string& previous_ean = Cell(r, line_col::kPreviousEan);
  if (!previous_code.empty() || !previous_ean.empty()) d.Label24.SetEnabled(true);
  if (!previous_code.empty()) {
    d.Label24.SetCaption("Код заменяемого товара по поставщику");
    d.txtZamiennik.SetText(previous_code);
  }
  if (!previous_ean.empty()) {
    d.Label24.SetCaption("GTIN заменяемого товара");
    d.txtZamiennik.SetText(previous_ean);
  }
  if (previous_code.empty() && previous_ean.empty()) {
    d.cbxZamiennik.SetVisible(false);
    d.Command1.SetVisible(false);
    d.Label24.SetVisible(false);
    d.txtZamiennik.SetVisible(false);
    d.txtZamiennik.SetText("");
  }

  members_.linetype = SetLineType(Cell(r, line_col::kItemType));
  EmptyGroup(TradedUnit(d));
  EmptyGroup(DespatchUnit(d));
  FillUnitGroups(members_.linetype, r);

  d.SetAction(1);
  d.SetCaption("Изменение продукта");
  d.lblPozycjaTow.SetCaption(kLinePosition + std::to_string(r));
  d.btnDodaj.SetCaption(kCaptionConfirm);
}

void LineRoads::btnEdytuj_Click() {
  if (*hooks_.line_count < 1) return;
  try {
    hooks_.update_products();
    hooks_.leave_cell();
    shell::BusyScope busy(*hooks_.surface, container_, /*wait_cursor=*/false);
    forms::Grid& grid = *hooks_.grid;
    FillFromRow(Dialog(), grid.Row());
    ShowDialog();
    if (members_.bOK == 2) {
      forms::RedrawOff redraw(grid);
      const int row = grid.Row();
      ZatwierdzPozycje(row, members_.linetype);
      const int col = grid.Col();
      grid.SetRow(row);
      for (int c = line_col::kEan; c <= line_col::kLastLink; ++c) {
        grid.SetCol(c);
        grid.SetCellBackColor(forms::kWhite);
      }
      grid.SetCol(col);
    }
  } catch (const std::exception& e) {
    ShowError("btnEdytuj_Click", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Delete

void RelinkAfterRemoval(forms::Grid& grid, int removed, int line_count) {
  for (int r = 1; r <= line_count; ++r) {
    const int linked = LinkedRow(grid.TextMatrix(r, line_col::kNextLevelRow));
    if (linked == removed) {
      grid.SetTextMatrix(r, line_col::kNextLevelRow, "-1");
    } else if (linked > removed) {
      grid.SetTextMatrix(r, line_col::kNextLevelRow, std::to_string(linked - 1));
    }
  }
}

void LineRoads::btnUsun_Click() {
  int& line_count = *hooks_.line_count;
  if (line_count == 0) return;
  try {
    hooks_.leave_cell();
    forms::Grid& grid = *hooks_.grid;
    forms::RedrawOff redraw(grid);
    if (line_count != 1) {
      const int removed = grid.Row();
      if (removed < 1 || removed > line_count) return;
      --line_count;
      grid.RemoveItem(removed);
      grid.SetRows(line_count + 1);
      for (int i = 1; i <= line_count; ++i) {
        grid.SetTextMatrix(i, line_col::kNumber, std::to_string(i));
      }
      RelinkAfterRemoval(grid, removed, line_count);
    } else {
      line_count = 0;
      hooks_.clear_lines();
    }
    hooks_.count_complete_lines();
    FocusGrid();
  } catch (const std::exception& e) {
    ShowError("btnUsun_Click", e.what());
  }
}

}  // namespace kvad::catalogue
