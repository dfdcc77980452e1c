/*
 * Runs the delivery note control. An Edition drives it: its column specs lay out the lines, rates
 * and totals grids, and its flags and partner checks decide which commands and rules apply. The
 * constructor connects the buttons and the three in-place cell editors, then sets the decimals and
 * grid titles. Commands reset the header and grids, and they commit any open cell edit first. The
 * line dialog is built from this control's live state, so it always reads the current partner,
 * decimals and catalogue.
 */
#include "deliverynote/common/kvad_faktura_ru.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "deliverynote/common/line_numbers.h"
#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"

namespace kvad::deliverynote {

// line_dialog_ is given a factory rather than a dialog; the dialog comes from MakeLineDialog only
// when it is asked for.
KVADFakturaRU::KVADFakturaRU(container::Container& container, const Edition& edition)
    : DocumentControlBase(container, *edition.profile),
      edition_(edition),
      surface_(&container, edition),
      line_dialog_([this] { return MakeLineDialog(); }),
      lines_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      rates_editor_(container, surface_.grdStawki, surface_.txtEdycjaStawki),
      totals_editor_(container, surface_.grdSuma, surface_.txtEdycjaSuma) {
  request_variant = portal::PolishTitleVariant();
  // Handlers are connected before initialisation. A failure in UserControl_Initialize then
  // disables a control that is already fully wired.
  ConnectHandlers();
  UserControl_Initialize();
}

KVADFakturaRU::~KVADFakturaRU() = default;

void KVADFakturaRU::ConnectHandlers() {
  DeliveryNoteSurface& s = surface_;
  // A handler's run-time error ends in its own box; nothing reaches the page's event loop.
  s.btnNowy.on_click.Connect(Handler("btnNowy_Click", &KVADFakturaRU::btnNowy_Click));
  s.btnDodaj.on_click.Connect(Handler("btnDodaj_Click", &KVADFakturaRU::btnDodaj_Click));
  // The edit boxes its own errors: a quiet edit's error must not end the recalculation.
  s.btnEdytuj.on_click.Connect([this] { btnEdytuj_Click(); });
  s.btnUsun.on_click.Connect(Handler("btnUsun_Click", &KVADFakturaRU::btnUsun_Click));
  s.btnPrzelicz.on_click.Connect(Handler("btnPrzelicz_Click", &KVADFakturaRU::btnPrzelicz_Click));
  s.btnUzupelnij.on_click.Connect(
      Handler("btnUzupelnij_Click", &KVADFakturaRU::btnUzupelnij_Click));
  s.btnNadpisz.on_click.Connect(Handler("btnNadpisz_Click", &KVADFakturaRU::btnNadpisz_Click));
  s.btnZapisz.on_click.Connect(Handler("btnZapisz_Click", &KVADFakturaRU::btnZapisz_Click));
  s.btnWczytaj.on_click.Connect(Handler("btnWczytaj_Click", &KVADFakturaRU::btnWczytaj_Click));
  s.btnPrzeslij.on_click.Connect(Handler("btnPrzeslij_Click", &KVADFakturaRU::btnPrzeslij_Click));

  // The lines grid edits its amounts in place and recalculates after a commit; the summary
  // grids edit any value but their first column's and recalculate nothing.
  grid::CellEditorOptions& lines = lines_editor_.options();
  // Committing an amount in the lines grid rebuilds the rate and total grids, so their sums follow
  // the edit.
  lines.after_commit = [this] { RecalculateTotals(); };
  lines.dbl_click = Handler("grdPozycje_DblClick", &KVADFakturaRU::grdPozycje_DblClick);
  for (grid::GridCellEditor* sums : {&rates_editor_, &totals_editor_}) {
    sums->options().dbl_click = [this, sums] {
      const forms::Grid& g = sums->grid();
      // A click on the first column, a fixed one, selects the row from the next column on:
      // a selection wider than the current cell is no cell to edit.
      if (g.Col() == 0 || g.ColSel() != g.Col() || LineCount < 1) return;
      // Every column edited in place holds an amount.
      sums->options().decimals = AmountDecimals;
      sums->StartCellEdit(forms::kKeySpace);
    };
  }
  // A grid taking the focus first commits what the other two hold open.
  grid::CommitOthersFirst({&lines_editor_, &totals_editor_, &rates_editor_});
}

void KVADFakturaRU::UserControl_Initialize() {
  try {
    // Without fixed decimals both counts start at 3. The price count starts equal to the amount
    // count.
    AmountDecimals = edition_.fixed_decimals.value_or(3);
    PriceDecimals = AmountDecimals;
    // Cleared so the line dialog reads the catalogue on its first use.
    dialog_members_.dic_sorted = false;
    LayOutGrids();
    UstawNaglowki();
    // Taken after layout, from row 1 as the grid now draws it.
    DefaultRowHeight = surface_.grdPozycje.RowHeight(1);
    surface_.txtEdycja.SetText("");
    DecimalSeparator = numbers::GetDecimalSeparator();
    surface_.lblVersion.SetCaption(shell::VersionCaption());
  } catch (const std::exception& e) {
    // The control stays in the page, disabled, instead of ending the program.
    ShowRoutineError(
        "UserControl_Initialize",
        std::string(e.what()) + "\rУбедитесь, что все требуемые компоненты установлены.");
    // The control stays on the page but disabled, and the error box has already named the routine.
    Disable();
  }
}

void KVADFakturaRU::LayOutGrids() {
  grid::LayOutColumns(surface_.grdPozycje, edition_.line_columns, 1);
  grid::LayOutColumns(surface_.grdSuma, edition_.total_columns, 1);
  grid::LayOutColumns(surface_.grdStawki, edition_.rate_columns, 1);
}

void KVADFakturaRU::UstawNaglowki() {
  RunGuarded("UstawNaglowki", [&] {
    grid::SetColumnTitles(surface_.grdPozycje, edition_.line_columns);
    // Each summary grid gets its own titles; its cursor is then parked at row 1, column 0.
    for (forms::Grid* sums : {&surface_.grdSuma, &surface_.grdStawki}) {
      grid::SetColumnTitles(
          *sums, sums == &surface_.grdSuma ? edition_.total_columns : edition_.rate_columns);
      sums->SetRow(1);
      sums->SetCol(0);
    }
  });
}

void KVADFakturaRU::Show() {
  // UserControl_Show runs only on the first Show; later calls do nothing.
  if (!FirstShow()) return;
  UserControl_Show();
}

void KVADFakturaRU::SetHeader() {
  RunGuarded("SetHeader", [&] {
    DeliveryNoteSurface& s = surface_;
    const forms::DateTime today = numbers::PickerToday();
    s.txtNrFakt.SetText("");
    dialog_members_.correctflag = false;
    s.lblNIPKupWart.SetCaption(PartnerNIP);
    s.lblILNKupWart.SetCaption(PartnerILN);
    s.lblNIPSprzedWart.SetCaption(OwnNIP);
    s.lblILNSprzedWart.SetCaption(OwnILN);
    s.txtILNPayer.SetCaption(PartnerILN);
    s.txtILNInvoicee.SetCaption(OwnILN);
    for (forms::DatePicker* picker :
         {&s.txtDataFakt, &s.txtDataZamow, &s.txtDeliveryDate, &s.txtTaxInvoiceDate}) {
      picker->SetValue(today);
    }
    // No tax invoice until the user names one.
    s.txtTaxInvoiceDate.SetValue(std::nullopt);
    for (forms::CommandButton* button : {&s.btnUsun, &s.btnEdytuj, &s.btnPrzelicz}) {
      button->SetEnabled(true);
    }
    // These depend on PartnerILN, so they are set after the partner labels are filled.
    EnableAddCommand();
    EnableOrderDate();
  });
}

void KVADFakturaRU::btnNowy_Click() {
  // Open cell edits are committed first, so no edit box stays open over grids that are about to be
  // emptied.
  CommitCellEdits();
  SetHeader();
  surface_.txtNrZamow.SetText("");
  surface_.txtDataZamow.SetValue(numbers::PickerToday());
  ClearGrids();
}

void KVADFakturaRU::ClearGrids() {
  // The callback zeroes both line counters along with the grid.
  grid::ClearGrdPozycje(surface_.grdPozycje, [this] {
    LineCount = 0;
    CompleteLineCount = 0;
  });
  grid::ClearGrdSuma(surface_.grdSuma, edition_.cleared_total_cols);
  grid::ClearGrdStawki(surface_.grdStawki);
  // Empty grids stand for no lines.
  totals_failed_ = false;
}

forms::Widget* KVADFakturaRU::GetControlByName(std::string_view name) {
  // Editions without control_lookup answer null for any name.
  if (!edition_.control_lookup) return nullptr;
  return surface_.FindControl(name);
}

void KVADFakturaRU::EnableOrderDate() {
  // The control's own picker: each control on a page keeps its own. An order date still to be
  // given stays open to the user.
  surface_.txtDataZamow.SetEnabled(!IsTorvane() || surface_.txtDataZamow.IsNull());
}

void KVADFakturaRU::EnableAddCommand() { surface_.btnDodaj.SetEnabled(IsTorvane()); }

// Both the edition flag and the partner's GLN must match. Another edition never treats a partner
// as TORVANE.
bool KVADFakturaRU::IsTorvane() const { return edition_.torvane_rule && PartnerILN == kTorvaneIln; }

bool KVADFakturaRU::IsSolmar() const { return edition_.solmar_rule && PartnerILN == kSolmarIln; }

numbers::Decimal KVADFakturaRU::MyDecimal(std::string& text) {
  return numbers::MyDecimal(text, &Page(),
                            {.before = "Bі№d konwersji [", .title = "KVAD: MyDouble"});
}

bool KVADFakturaRU::IsPriceColumn(int column) const {
  return column == kColNetPrice || column == edition_.columns.gross_price;
}

std::string KVADFakturaRU::LineCell(const portal::LineValues& values,
                                    const grid::ColumnSpec& spec) const {
  // Text cells and non-price columns pass through unchanged. For a price, the net price uses
  // PriceDecimals and the gross price uses its spec's decimals. An element the spec does not mark
  // required is read with Get's second argument true.
  if (!IsPriceColumn(spec.column) || spec.decimals == grid::kText) return values.Cell(spec);
  const int fewest = spec.column == kColNetPrice ? PriceDecimals : spec.decimals;
  return KeptPrice(values.Get(spec.element, !spec.required), fewest);
}

NoteGrids KVADFakturaRU::Grids() const {
  // The grids are referenced, but the counts, decimals and TORVANE flag are taken as they stand at
  // this call.
  return {.lines = surface_.grdPozycje,
          .line_count = LineCount,
          .rates = surface_.grdStawki,
          .totals = surface_.grdSuma,
          .amount_decimals = AmountDecimals,
          .price_decimals = PriceDecimals,
          .torvane = IsTorvane()};
}

std::int16_t KVADFakturaRU::IndexGrdSuma(int r, int c) const {
  // Row and column are mapped to a cell index by the shared helper for this grid.
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t KVADFakturaRU::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::int16_t KVADFakturaRU::IndexGrdStawki(int r, int c) const {
  return grid::IndexGrd(surface_.grdStawki, r, c);
}

std::unique_ptr<DlgDodaj> KVADFakturaRU::MakeLineDialog() {
  DlgDodaj::Services services;
  services.log = &Log();
  // The catalogue pointer is null until a product catalogue has been loaded. Until then the dialog
  // sees no catalogue.
  services.product_catalog = [this]() -> const xml::Document* {
    return xml_prod_loaded ? &ProductCatalogDoc : nullptr;
  };
  // These lambdas read the control when called, so a dialog made once still sees a later partner
  // or decimal count.
  services.partner_iln = [this] { return PartnerILN; };
  services.price_decimals = [this] { return PriceDecimals; };
  services.my_decimal = [this](std::string& text) { return MyDecimal(text); };
  services.language = Language();
  services.activation_traces = edition_.dialog_traces;
  services.partner_rules = edition_.torvane_rule;
  services.price_labels = edition_.price_labels;
  return std::make_unique<DlgDodaj>(Page(), dialog_members_, std::move(services));
}

void KVADFakturaRU::CommitCellEdits() {
  // Errors during commit are shown in the editor's own box rather than thrown.
  grid::CommitOpenEdits({&lines_editor_, &totals_editor_, &rates_editor_},
                        grid::CommitErrors::kEditorBox);
}

}  // namespace kvad::deliverynote
