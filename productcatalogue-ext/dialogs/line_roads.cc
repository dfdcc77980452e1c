/*
 * Runs the add, edit and delete buttons of the catalogue's lines grid through the modal line
 * dialog, and copies the dialog into grid rows. Add appends a product row and, when the dialog
 * reports a traded unit (and then a despatch unit), appends those rows after it, linking each
 * level to the next through set_hierarchy. Edit fills the dialog from the current row, following
 * the link column to fill the unit groups, and commits the dialog back on confirmation. Delete
 * removes the current line and remaps every link with RelinkAfterRemoval. Results come back
 * through the shared members: bOK (1 after add, 2 after edit), HasTU, HasDU, linetype and the Zast
 * fields of the replaced product.
 */
#include "productcatalogue-ext/dialogs/line_roads.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/shell/document_control_base.h"
#include "platform/container/container.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/dialogs/code_tables.h"

namespace kvad::catalogue {
namespace {

constexpr char kErrorPrefix[] = "Ошибка в: ";
constexpr char kLinePosition[] = "Номер товарной позиции ";
// The line limit CheckRoomFor keeps LineCount under.
constexpr int kMaxLineCount = 32767;

// The row number a link cell names; -1 when it names none.
int LinkedRow(const std::string& cell) {
  // Parses the trimmed text with from_chars, so " 5 " gives 5; "5x", "", "+5" and out-of-range
  // text fail and give -1, as does "-1" itself.
  const std::string trimmed = text::Trim(cell);
  int value = -1;
  const char* end = trimmed.data() + trimmed.size();
  auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
  // Trailing characters count as failure, not as a partial number.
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
  // A negative index is the table lookup's "not found".
  if (index >= 0) {
    combo.SetListIndex(index);
  } else {
    combo.SetText(code);
  }
}

// The ten unit-group fields and their columns.
struct UnitGroup {
  forms::TextBox* ean;
  // Written to the pallet-layer column on commit, but filled from the linking row's quantity, not
  // from the unit row.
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

// Pointers into d's own controls; the group is rebuilt from Dialog() at each use rather than kept.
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
  // Used only by the commit; FillFromRow sets these boxes one by one.
  return {{col::kCertificate, &d.txtCertificateOfConformity},
          {col::kHygienicCertificate, &d.txtHygenicCertificateNumber},
          {col::kClassification, &d.txtInternationalClassificationCode},
          {col::kBrand, &d.txtBrandName},
          {col::kSubbrand, &d.txtSubBrandName},
          {col::kVariant, &d.txtVariantName},
          {col::kFunctionalName, &d.txtFunctionalName},
          {col::kColor, &d.txtColor},
          {col::kSize, &d.txtSize},
          {col::kTemperature, &d.txtTemperature},
          {col::kAlcohol, &d.txtPercentOfAlcohol},
          {col::kBuyerCode, &d.txtKodKup}};
}

}  // namespace

LineRoads::LineRoads(container::Container& container, forms::LazyForm<DlgDodaj>& dialog,
                     LineDialogMembers& members, LineRoadHooks hooks)
    : container_(container), dialog_(dialog), members_(members), hooks_(std::move(hooks)) {}

// The lazy form makes the dialog here on first use and after an unload.
DlgDodaj& LineRoads::Dialog() { return *dialog_; }

const std::string& LineRoads::Cell(int row, int col) const {
  return hooks_.grid->TextMatrix(row, col);
}

void LineRoads::SetCell(int row, int col, std::string value) {
  hooks_.grid->SetTextMatrix(row, col, std::move(value));
}

// The caption is built only when an error is shown: the prefix, then the routine name and "()",
// e.g. "ZatwierdzPozycje()".
void LineRoads::Guard(std::string_view routine, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      &container_, [&] { return kErrorPrefix + std::string(routine) + "()"; }, body);
}

void LineRoads::FocusGrid() {
  if (hooks_.grid->CanTakeFocus()) hooks_.grid->SetFocus();
}

void LineRoads::ShowDialog() {
  DlgDodaj& dlg = Dialog();
  // Modal with the control as owner, so this returns only once the dialog has closed.
  dlg.Show(forms::ShowMode::kModal, hooks_.surface);
  // Closed by its frame the dialog is unloaded: its load runs again at the next use.
  if (dlg.ClosedByFrame()) dialog_.Unload();
}

// ---------------------------------------------------------------------------------------------
// Commit

void LineRoads::ZatwierdzPozycje(int row, int type) {
  // Guarded on its own: inside an add, a failed commit shows its box and the add goes on with the
  // next step.
  Guard("ZatwierdzPozycje", [&] {
    DlgDodaj& d = Dialog();
    // All three conditions must hold: the substitute function, a set ZastNumber and at least one
    // replaced code. With the substitute function but all three codes empty, the previous-code and
    // replaced-name columns are written as "".
    const bool substitute = d.cboxItemFunctionCode.ListIndex() == kFunctionSubstitute &&
                            members_.ZastNumber != -1 &&
                            (!members_.ZastBuyerCode.empty() || !members_.ZastSuppCode.empty() ||
                             !members_.ZastEAN.empty());
    auto replaced = [substitute](const std::string& value) {
      return substitute ? value : std::string();
    };
    SetCell(row, col::kEan, d.txtEANProd.Text());
    SetCell(row, col::kName, d.txtNazwaProd.Text());
    SetCell(row, col::kSupplierCode, d.txtKodSprzed.Text());
    SetCell(row, col::kPreviousSupplierCode, replaced(members_.ZastSuppCode));
    SetCell(row, col::kPreviousEan, replaced(members_.ZastEAN));
    SetCell(row, col::kReplacedName, replaced(members_.ZastNazwa));
    SetCell(row, col::kExtendedName, d.txtNazwaProdRozszerzona.Text());
    SetCell(row, col::kProductType, d.symbolTypProduktu(d.cboxTypProduktu.ListIndex()));
    SetCell(row, col::kLifespan, d.txtCzasRealizacji.Text());
    SetCell(row, col::kUnit, d.symbolJednostkiMiary(d.cboxJednostkaMiary.ListIndex()));
    SetCell(row, col::kDiscount, d.txtGrupaRabatowa.Text());
    SetCell(row, col::kPrice, d.txtCenaNetto.Text());
    SetCell(row, col::kTaxRate, d.symbolStawkaVAT(d.cboxStawkaVAT.ListIndex()));
    SetCell(row, col::kTaxCategory, d.symbolKodVAT(d.cboxKodVAT.ListIndex()));
    // A reference of blanks alone counts as none, and both reference columns are then written
    // empty; a given one is written untrimmed.
    const bool classified = !text::Trim(d.txtPKWIU.Text()).empty();
    SetCell(row, col::kReferenceType, classified ? "PKWIU" : "");
    SetCell(row, col::kReferenceNumber, classified ? d.txtPKWIU.Text() : "");
    SetCell(row, col::kCustomsTariff, d.txtKodStawkiCelnej.Text());
    SetCell(row, col::kWarranty, d.txtOkresGwarancji.Text());
    SetCell(row, col::kPerLayer, d.txtIloscNaWarstwie.Text());
    SetCell(row, col::kUnitPacksize, d.txtIloscWOpakowaniu.Text());
    SetCell(row, col::kMinOrdered, d.txtIloscMinimalna.Text());
    SetCell(row, col::kVolume, d.txtObjetosc.Text());
    // An empty kind leaves the row's item-type column as it was.
    if (const std::string kind = ItemTypeOfLevel(type); !kind.empty()) {
      SetCell(row, col::kItemType, kind);
    }
    SetCell(row, col::kPaletteLayerSize, d.txtIloscNaPalecie.Text());
    SetCell(row, col::kWeight, d.txtWaga.Text());
    SetCell(row, col::kLength, d.txtDlugosc.Text());
    SetCell(row, col::kWidth, d.txtSzerokosc.Text());
    SetCell(row, col::kHeight, d.txtWysokosc.Text());
    SetCell(row, col::kGrossWeight, d.txtGrossWeight.Text());
    SetCell(row, col::kDrainedWeight, d.txtDrainedWeight.Text());
    SetCell(row, col::kStackingFactor, d.txtStackingFactor.Text());
    SetCell(row, col::kPackingType, d.cboxPackageType.Text());

    // A unit row takes its own group over the product's values.
    const int linetype = members_.linetype;
    // linetype is the level of the row the dialog was filled for (0 on add); type is the level
    // being written. Only the add road differs: product 0 with type 1 or 2 lays the traded or
    // despatch group over the product's EAN, sizes and package type. An edit passes type equal to
    // linetype, so neither branch runs (1 with 1, 2 with 2, 0 with 0).
    if (linetype == 0 && type == 1) {
      CommitTUFields(row);
    } else if ((linetype == 0 || linetype == 1) && type == 2) {
      CommitDUFields(row);
    }

    SetCell(row, col::kLineType, LineTypeOfFunction(d.cboxItemFunctionCode.ListIndex()));
    SetCell(row, col::kCountry, d.cboxLanguageCode.Text());
    for (const auto& [col, box] : DescriptionColumns(d)) SetCell(row, col, box->Text());
    SetCell(row, col::kPreviousBuyerCode, replaced(members_.ZastBuyerCode));
    SetCell(row, col::kEanTu, d.txtEANTUProd.Text());

    // Makes the committed row current before the complete lines are counted.
    hooks_.grid->SetRow(row);
    hooks_.count_complete_lines();
  });
}

namespace {

// The unit's EAN and measures replace the product's values in the same columns; the pack quantity
// goes to the pallet-layer column.
void CommitGroup(forms::Grid& grid, int row, const UnitGroup& g) {
  grid.SetTextMatrix(row, col::kEan, g.ean->Text());
  grid.SetTextMatrix(row, col::kPaletteLayerSize, g.pack->Text());
  grid.SetTextMatrix(row, col::kWeight, g.weight->Text());
  grid.SetTextMatrix(row, col::kLength, g.length->Text());
  grid.SetTextMatrix(row, col::kWidth, g.width->Text());
  grid.SetTextMatrix(row, col::kHeight, g.height->Text());
  grid.SetTextMatrix(row, col::kGrossWeight, g.gross->Text());
  grid.SetTextMatrix(row, col::kDrainedWeight, g.drained->Text());
  grid.SetTextMatrix(row, col::kStackingFactor, g.stacking->Text());
  grid.SetTextMatrix(row, col::kPackingType, g.package_type->Text());
}

// The pallet-layer column is not read back: the pack quantity comes from the linking row.
void FillGroup(const forms::Grid& grid, int row, const UnitGroup& g) {
  g.ean->SetText(grid.TextMatrix(row, col::kEan));
  g.weight->SetText(grid.TextMatrix(row, col::kWeight));
  g.length->SetText(grid.TextMatrix(row, col::kLength));
  g.width->SetText(grid.TextMatrix(row, col::kWidth));
  g.height->SetText(grid.TextMatrix(row, col::kHeight));
  g.gross->SetText(grid.TextMatrix(row, col::kGrossWeight));
  g.drained->SetText(grid.TextMatrix(row, col::kDrainedWeight));
  g.stacking->SetText(grid.TextMatrix(row, col::kStackingFactor));
  g.package_type->SetText(grid.TextMatrix(row, col::kPackingType));
}

// Blanks the nine boxes and the package-type text.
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
  // For a product row, its link quantity is the traded unit's pack size and its link names the
  // traded row. FillTUFields then calls back with linetype 1 for that row. Example: row 4 links to
  // 5 with "12", row 5 links to 6 with "3": the traded pack is "12", the traded group comes from
  // row 5, the despatch pack is "3" and the despatch group comes from row 6. Linetype 2 fills
  // nothing.
  if (linetype == 0) {
    d.txtUnitPacksizeTU.SetText(Cell(row, col::kLinkQuantity));
    FillTUFields(LinkedRow(Cell(row, col::kLink)));
  } else if (linetype == 1) {
    d.txtUnitPacksizeDU.SetText(Cell(row, col::kLinkQuantity));
    FillDUFields(LinkedRow(Cell(row, col::kLink)));
  }
}

// Any line of the grid may hold a unit; "-1" (no next level) names none.
void LineRoads::FillTUFields(int row) {
  // A link of -1 or past the last line is dropped by this range test.
  if (row < 1 || row > *hooks_.line_count) return;
  FillGroup(*hooks_.grid, row, TradedUnit(Dialog()));
  // Descends exactly one level; FillDUFields does not descend further, so the chain ends there.
  FillUnitGroups(1, row);
}

void LineRoads::FillDUFields(int row) {
  if (row < 1 || row > *hooks_.line_count) return;
  FillGroup(*hooks_.grid, row, DespatchUnit(Dialog()));
}

// ---------------------------------------------------------------------------------------------
// Add

int LineRoads::AppendRow() { return grid::AppendNumberedRow(*hooks_.grid, *hooks_.line_count); }

// All the rows of a product or none: a product linked to a unit row that never came would name
// a row that does not exist.
void LineRoads::CheckRoomFor(int rows) const {
  // Compared against kMaxLineCount - rows so no sum is formed: with 32765 lines and 3 rows, 32765
  // > 32764 throws before any row is added.
  if (*hooks_.line_count > kMaxLineCount - rows) throw std::overflow_error("Overflow");
}

void LineRoads::PrepareAdd(DlgDodaj& d) {
  d.SetCaption("Добавить продукт");
  // The new line's number is the count plus one; edit shows the row itself.
  d.lblPozycjaTow.SetCaption(kLinePosition + std::to_string(*hooks_.line_count + 1));
  d.btnDodaj.SetCaption(kCaptionAdd);
  d.SetMode(dialog::LineMode::kAdd);
  // Every text box of the dialog except the replacement code is emptied.
  for (forms::Widget* widget : d.Controls()) {
    auto* box = dynamic_cast<forms::TextBox*>(widget);
    if (box != nullptr && box != &d.txtZamiennik) box->SetText("");
  }
  for (forms::ComboBox* combo :
       {&d.cboxLanguageCode, &d.cboxPackageType, &d.cboxPackageTypeTU, &d.cboxPackageTypeDU}) {
    combo->SetText("");
  }
  // List combos lose both selection and typed text.
  for (forms::ComboBox* combo : {&d.cboxTypProduktu, &d.cboxJednostkaMiary, &d.cboxKodVAT,
                                 &d.cboxStawkaVAT, &d.cboxItemType}) {
    SelectNone(*combo);
  }
  // The add road lists every function, the new one included; edit lists the new one only for a new
  // row.
  d.cboxItemFunctionCode.Clear();
  for (std::string_view function : kItemFunctions) {
    d.cboxItemFunctionCode.AddItem(std::string(function));
  }
  d.cboxItemFunctionCode.SetListIndex(kFunctionNew);
  // A new line is always a new product.
  d.cboxItemFunctionCode.SetEnabled(false);
  // Level 0 makes the check look at the unit groups and the commit treat the first row as the
  // product.
  members_.linetype = 0;
  d.SetAction(0);
  d.ChangeVisibleZamiennik(false);
}

void LineRoads::btnDodaj_Click() {
  Guard("btnDodaj_Click", [&] {
    hooks_.update_products();
    hooks_.leave_cell();
    {
      // Scoped to the dialog alone: it ends before the rows are appended, on the normal way out
      // and on an exception alike.
      shell::BusyScope busy(*hooks_.surface, container_, /*wait_cursor=*/false);
      PrepareAdd(Dialog());
      ShowDialog();
    }
    // 1 is the add's confirmation; edit waits for 2.
    if (members_.bOK == 1) {
      // A product, plus one traded row, plus one despatch row only under a traded one: with both
      // units, 3 rows.
      CheckRoomFor(1 + (members_.HasTU ? 1 + (members_.HasDU ? 1 : 0) : 0));
      forms::RedrawOff redraw(*hooks_.grid);
      const int product = AppendRow();
      ZatwierdzPozycje(product, 0);
      // Each new row is first written with no next level; the link is set just before the next row
      // is appended.
      hooks_.set_hierarchy(product, -1, -1, "", "");
      if (members_.HasTU) {
        DlgDodaj& d = Dialog();
        // The traded row will be product + 1, since AppendRow numbers the next row at the end and
        // nothing is appended in between.
        hooks_.set_hierarchy(product, product + 1, 1, d.txtUnitPacksizeTU.Text(),
                             d.txtEANTU.Text());
        const int traded = AppendRow();
        // Type 1 under linetype 0 lays the traded group over the copied product values.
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
  });
}

// ---------------------------------------------------------------------------------------------
// Edit

void LineRoads::FillFromRow(DlgDodaj& d, int r) {
  d.txtEANProd.SetText(Cell(r, col::kEan));
  d.txtNazwaProd.SetText(Cell(r, col::kName));
  d.txtKodSprzed.SetText(Cell(r, col::kSupplierCode));
  // Set again after the function list is rebuilt below.
  members_.ZastSuppCode = Cell(r, col::kPreviousSupplierCode);
  members_.ZastEAN = Cell(r, col::kPreviousEan);
  d.txtNazwaProdRozszerzona.SetText(Cell(r, col::kExtendedName));
  // Codes the table lacks stay as typed text, so a commit writes them back unchanged.
  SelectOrType(d.cboxTypProduktu, d.indexTypProduktu(Cell(r, col::kProductType)),
               Cell(r, col::kProductType));
  d.txtCzasRealizacji.SetText(Cell(r, col::kLifespan));
  SelectOrType(d.cboxJednostkaMiary, d.indexJednostkiMiary(Cell(r, col::kUnit)),
               Cell(r, col::kUnit));
  d.txtGrupaRabatowa.SetText(Cell(r, col::kDiscount));
  d.txtCenaNetto.SetText(Cell(r, col::kPrice));
  // The rate first, then its code: a code the table knows stays the row's own ("E"); without
  // one (the element is optional) the code is the rate's pair, even when the rate's text is the
  // one the dialog showed before and its change raised nothing.
  SelectOrType(d.cboxStawkaVAT, d.indexStawkaVAT(Cell(r, col::kTaxRate)), Cell(r, col::kTaxRate));
  if (const int code = d.indexKodVAT(Cell(r, col::kTaxCategory)); code >= 0) {
    d.cboxKodVAT.SetListIndex(code);
  } else {
    SelectNone(d.cboxKodVAT);
    d.PairVatCode();
  }
  d.txtPKWIU.SetText(Cell(r, col::kReferenceNumber));
  d.txtKodStawkiCelnej.SetText(Cell(r, col::kCustomsTariff));
  d.txtOkresGwarancji.SetText(Cell(r, col::kWarranty));
  d.txtIloscNaPalecie.SetText(Cell(r, col::kPaletteLayerSize));
  d.txtIloscNaWarstwie.SetText(Cell(r, col::kPerLayer));
  d.txtIloscWOpakowaniu.SetText(Cell(r, col::kUnitPacksize));
  d.txtIloscMinimalna.SetText(Cell(r, col::kMinOrdered));
  d.txtWaga.SetText(Cell(r, col::kWeight));
  d.txtObjetosc.SetText(Cell(r, col::kVolume));
  d.txtDlugosc.SetText(Cell(r, col::kLength));
  d.txtSzerokosc.SetText(Cell(r, col::kWidth));
  d.txtWysokosc.SetText(Cell(r, col::kHeight));
  members_.ZastNazwa = Cell(r, col::kReplacedName);
  d.cboxLanguageCode.SetText(Cell(r, col::kCountry));
  d.txtCertificateOfConformity.SetText(Cell(r, col::kCertificate));
  d.txtHygenicCertificateNumber.SetText(Cell(r, col::kHygienicCertificate));
  d.txtInternationalClassificationCode.SetText(Cell(r, col::kClassification));
  d.txtBrandName.SetText(Cell(r, col::kBrand));
  d.txtSubBrandName.SetText(Cell(r, col::kSubbrand));
  d.txtVariantName.SetText(Cell(r, col::kVariant));
  d.txtFunctionalName.SetText(Cell(r, col::kFunctionalName));
  d.txtColor.SetText(Cell(r, col::kColor));
  d.txtSize.SetText(Cell(r, col::kSize));
  d.txtGrossWeight.SetText(Cell(r, col::kGrossWeight));
  d.txtDrainedWeight.SetText(Cell(r, col::kDrainedWeight));
  d.txtTemperature.SetText(Cell(r, col::kTemperature));
  d.txtPercentOfAlcohol.SetText(Cell(r, col::kAlcohol));
  d.txtStackingFactor.SetText(Cell(r, col::kStackingFactor));
  d.cboxPackageType.SetText(Cell(r, col::kPackingType));
  d.txtKodKup.SetText(Cell(r, col::kBuyerCode));
  members_.ZastBuyerCode = Cell(r, col::kPreviousBuyerCode);

  // Unlike the product type, an unknown item type is not kept as typed: the combo is left with
  // none.
  const int item_type = d.indexItemType(Cell(r, col::kItemType));
  if (item_type >= 0) {
    d.cboxItemType.SetListIndex(item_type);
  } else {
    SelectNone(d.cboxItemType);
  }
  d.txtEANTUProd.SetText(Cell(r, col::kEanTu));

  // Rebuilt without the new entry, so an existing row cannot be turned into a new one; the entry
  // comes back only for a row that is already new.
  d.cboxItemFunctionCode.Clear();
  for (int i = 0; i < kFunctionNew; ++i) {
    d.cboxItemFunctionCode.AddItem(std::string(kItemFunctions[i]));
  }
  const std::string& line_type = Cell(r, col::kLineType);
  const int function = FunctionOfLineType(line_type);
  if (function == kFunctionNew) {
    d.cboxItemFunctionCode.AddItem(std::string(kItemFunctions[kFunctionNew]));
    d.cboxItemFunctionCode.SetListIndex(kFunctionNew);
    d.cboxItemFunctionCode.SetEnabled(false);
  } else {
    // A line type the list does not know leaves no function selected: the user picks one.
    if (function >= 0) d.cboxItemFunctionCode.SetListIndex(function);
    d.cboxItemFunctionCode.SetEnabled(true);
  }
  // The row's replaced product stays picked unless the user picks another: the selection above
  // may have emptied the members.
  members_.ZastSuppCode = Cell(r, col::kPreviousSupplierCode);
  members_.ZastEAN = Cell(r, col::kPreviousEan);
  members_.ZastNazwa = Cell(r, col::kReplacedName);
  members_.ZastBuyerCode = Cell(r, col::kPreviousBuyerCode);
  // With -1 the commit's substitute test would always fail; 0 lets an edited row keep its replaced
  // product.
  if (members_.ZastNumber == -1) members_.ZastNumber = 0;

  const std::string& previous_code = Cell(r, col::kPreviousSupplierCode);
  const std::string& previous_ean = Cell(r, col::kPreviousEan);
  if (!previous_code.empty() || !previous_ean.empty()) d.Label24.SetEnabled(true);
  if (!previous_code.empty()) {
    d.Label24.SetCaption("Код заменяемого товара по поставщику");
    d.txtZamiennik.SetText(previous_code);
  }
  // Checked after the supplier code, so with both present the GTIN caption and text win.
  if (!previous_ean.empty()) {
    d.Label24.SetCaption("GTIN заменяемого товара");
    d.txtZamiennik.SetText(previous_ean);
  }
  // Neither code: the replacement controls are hidden and their text cleared.
  if (previous_code.empty() && previous_ean.empty()) {
    d.cbxZamiennik.SetVisible(false);
    d.Command1.SetVisible(false);
    d.Label24.SetVisible(false);
    d.txtZamiennik.SetVisible(false);
    d.txtZamiennik.SetText("");
  }

  members_.linetype = SetLineType(Cell(r, col::kItemType));
  // Both groups are emptied first, so a row without links shows empty groups, not a previous use's
  // values.
  EmptyGroup(TradedUnit(d));
  EmptyGroup(DespatchUnit(d));
  FillUnitGroups(members_.linetype, r);

  d.SetAction(1);
  d.SetCaption("Изменение продукта");
  d.lblPozycjaTow.SetCaption(kLinePosition + std::to_string(r));
  d.btnDodaj.SetCaption(kCaptionConfirm);
  d.SetMode(dialog::LineMode::kEdit);
}

void LineRoads::btnEdytuj_Click() {
  // Nothing to edit: returns before any hook runs.
  if (*hooks_.line_count < 1) return;
  Guard("btnEdytuj_Click", [&] {
    hooks_.update_products();
    hooks_.leave_cell();
    // Unlike add, this scope spans the commit as well.
    shell::BusyScope busy(*hooks_.surface, container_, /*wait_cursor=*/false);
    forms::Grid& grid = *hooks_.grid;
    FillFromRow(Dialog(), grid.Row());
    ShowDialog();
    if (members_.bOK == 2) {
      forms::RedrawOff redraw(grid);
      const int row = grid.Row();
      // Passing the row's own level, the commit writes no unit group.
      ZatwierdzPozycje(row, members_.linetype);
      const int col = grid.Col();
      grid.SetRow(row);
      // Sets the white back colour cell by cell from kEan to kLinkEan by moving the current
      // column, then restores the user's column.
      for (int c = col::kEan; c <= col::kLinkEan; ++c) {
        grid.SetCol(c);
        grid.SetCellBackColor(forms::kWhite);
      }
      grid.SetCol(col);
    }
  });
}

// ---------------------------------------------------------------------------------------------
// Delete

void RelinkAfterRemoval(forms::Grid& grid, int removed, int line_count) {
  // Example with row 5 removed: a link "5" becomes "-1", "7" becomes "6", "3" and "-1" stay; an
  // unparseable link reads as -1 and is left alone.
  for (int r = 1; r <= line_count; ++r) {
    const int linked = LinkedRow(grid.TextMatrix(r, col::kLink));
    if (linked == removed) {
      grid.SetTextMatrix(r, col::kLink, "-1");
    } else if (linked > removed) {
      grid.SetTextMatrix(r, col::kLink, std::to_string(linked - 1));
    }
  }
}

void LineRoads::btnUsun_Click() {
  int& line_count = *hooks_.line_count;
  // An empty grid returns before the leave-cell hook runs.
  if (line_count == 0) return;
  Guard("btnUsun_Click", [&] {
    hooks_.leave_cell();
    forms::Grid& grid = *hooks_.grid;
    forms::RedrawOff redraw(grid);
    // Renumbers the line-number column; clear_lines is handed over for the last-line case.
    const int removed = grid::DeleteCurrentLine(
        grid, line_count, {.number_col = col::kLineNumber, .clear_last = hooks_.clear_lines});
    // A result of 0 ends here: no relinking, recount or refocus.
    if (removed == 0) return;
    RelinkAfterRemoval(grid, removed, line_count);
    hooks_.count_complete_lines();
    FocusGrid();
  });
}

}  // namespace kvad::catalogue
