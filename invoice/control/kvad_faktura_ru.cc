#include "invoice/control/kvad_faktura_ru.h"

#include <exception>
#include <functional>
#include <memory>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "invoice/control/internal.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// What a party's display box shows: its name, or its GLN when the name is blank.
const std::string& NameOrIln(const Subject& party) {
  return text::Trim(party.NameStr()).empty() ? party.ILN() : party.NameStr();
}

}  // namespace

KVADFakturaRU::KVADFakturaRU(container::Container& container)
    : DocumentControlBase(container, kProfile),
      surface_(&container),
      iso_codes_(&container),
      line_dialog_([this] { return MakeLineDialog(); }),
      party_dialog_([this, &container] {
        return std::make_unique<DlgSzczegoly>(&container, CountryPickingOf(iso_codes_));
      }),
      delivery_dialog_([this, &container] {
        return std::make_unique<DlgSzczegolyDelivery>(&container, CountryPickingOf(iso_codes_));
      }),
      lines_editor_(container, surface_.grdPozycje, surface_.txtEdycja),
      rates_editor_(container, surface_.grdStawki, surface_.txtEdycjaStawki),
      totals_editor_(container, surface_.grdSuma, surface_.txtEdycjaSuma),
      lines_(container, &Log(), line_dialog_,
             LineGridHooks{
                 .surface = &surface_,
                 .grid = &surface_.grdPozycje,
                 .line_count = &LineCount,
                 .base_row_height = [this] { return BaseRowHeight; },
                 .commit_cell_edits = [this] { CommitCellEdits(); },
                 .write_row = [this](int row, int mode) { ZatwierdzPozycje(row, mode); },
                 .recalculate_totals = [this] { RecalculateTotals(); },
                 .shade_row =
                     [this](int row) {
                       grid::KeepingCurrentCell(surface_.grdPozycje,
                                                [this, row] { ShadeLine(row); });
                     },
                 .clear_grids = [this] { ClearGrids(); },
                 .start_cell_edit = [this] { StartLineCellEdit(); },
             }) {
  ConnectHandlers();
  UserControl_Initialize();
}

KVADFakturaRU::~KVADFakturaRU() = default;

void KVADFakturaRU::ConnectHandlers() {
  InvoiceSurface& s = surface_;
  // A handler's run-time error ends in its own box; nothing reaches the page's event loop.
  s.btnNowy.on_click.Connect(Handler("btnNowy_Click", &KVADFakturaRU::btnNowy_Click));
  s.btnPrzelicz.on_click.Connect(Handler("btnPrzelicz_Click", &KVADFakturaRU::btnPrzelicz_Click));
  s.btnNadpisz.on_click.Connect(Handler("btnNadpisz_Click", &KVADFakturaRU::btnNadpisz_Click));
  s.btnUzupelnij.on_click.Connect(
      Handler("btnUzupelnij_Click", &KVADFakturaRU::btnUzupelnij_Click));
  // The line buttons and the party buttons handle their own errors.
  s.btnDodaj.on_click.Connect([this] { btnDodaj_Click(); });
  s.btnEdytuj.on_click.Connect([this] { btnEdytuj_Click(); });
  s.btnUsun.on_click.Connect([this] { btnUsun_Click(); });
  s.btnKupujacyDetale.on_click.Connect(
      Handler("btnKupujacyDetale_Click", &KVADFakturaRU::btnKupujacyDetale_Click));
  s.btnSprzedajacyDetale.on_click.Connect(
      Handler("btnSprzedajacyDetale_Click", &KVADFakturaRU::btnSprzedajacyDetale_Click));
  s.btnDeliveryPointDetale.on_click.Connect(
      Handler("btnDeliveryPointDetale_Click", &KVADFakturaRU::btnDeliveryPointDetale_Click));
  s.btnConsignorNameDetale.on_click.Connect(
      Handler("btnConsignorNameDetale_Click", &KVADFakturaRU::btnConsignorNameDetale_Click));
  s.txtBuyerOrderNumber.on_change.Connect(
      Handler("txtBuyerOrderNumber_Change", &KVADFakturaRU::txtBuyerOrderNumber_Change));

  // Only the quantity and the VAT rate of a line are edited in place; a committed value
  // changes the totals, and leaving the box recalculates every line so its amounts follow.
  grid::CellEditorOptions& lines = lines_editor_.options();
  lines.after_commit = [this] { RecalculateTotals(); };
  lines.box_lost_focus = [this] {
    // The recalculation walks every line; the user goes on from the cell they edited, so Up and
    // Down after a commit move one row from there.
    forms::Grid& grid = surface_.grdPozycje;
    const int row = grid.Row();
    const int col = grid.Col();
    btnPrzelicz_Click();
    RecalculateTotals();
    if (row < grid.Rows()) grid.SetRow(row);
    if (col < grid.Cols()) grid.SetCol(col);
  };
  lines.dbl_click = [this] { grdPozycje_DblClick(); };
  // A grid taking the focus first commits what the other two hold open.
  grid::CommitOthersFirst({&lines_editor_, &totals_editor_, &rates_editor_});
  ConnectDocumentHandlers();
}

void KVADFakturaRU::UserControl_Initialize() {
  SetUpOrDisable(
      [&] {
        // The four parties are members, empty until the start-up fills them.
        OrderNumberEditable = true;
        LineDialog().dic_sorted = false;

        forms::ComboBox& rates = surface_.cboxStawkaVAT;
        rates.Clear();
        for (const char* rate : {"18", "10", "0"}) {
          std::string value = rate;
          rates.AddItem(numbers::NormalizeNumber(value, 2));
        }
        rates.SetText(rates.List(0));

        LayOutGrids();
        UstawNaglowki();
        BaseRowHeight = surface_.grdPozycje.RowHeight(1);

        surface_.txtEdycja.SetText("");
        DecimalSeparator = numbers::GetDecimalSeparator();
        surface_.lblVersion.SetCaption(shell::VersionCaption());
      },
      ErrorTitlePrefix() + "UserControl_Initialize()",
      "Убедитесь, что все требуемые компоненты установлены.");
}

void KVADFakturaRU::Show() {
  if (!FirstShow()) return;
  UserControl_Show();
}

void KVADFakturaRU::AfterPropertyRead(std::string_view name, container::PropertyBag& /*bag*/) {
  if (name == "PartnerILN") Buyer.SetILN(PartnerILN);
}

void KVADFakturaRU::SetHeader() {
  RunGuarded("SetHeader", [&] {
    InvoiceSurface& s = surface_;
    s.txtNrFakt.SetText("");
    LineDialog().correctflag = 0;

    s.txtNameBuyer.SetText(Buyer.NameStr());
    s.txtILNBuyer.SetText(Buyer.ILN());
    s.txtNameSeller.SetText(Seller.NameStr());
    s.txtILNSeller.SetText(Seller.ILN());
    s.txtConsignorName.SetText(NameOrIln(Consignor));
    s.txtDeliveryPoint.SetText(NameOrIln(DeliveryPoint));

    s.txtDefNrDost.SetText("");
    s.txtNrPaymentOrder.SetText("");
    s.txtNrWayBill.SetText("");
    const forms::DateTime today = numbers::PickerToday();
    s.txtDataFakt.SetValue(today);
    s.txtDefDataDost.SetValue(today);
    s.txtDataPaymentOrder.SetValue(today);
    s.txtDataWayBill.SetValue(today);
    s.dtpBuyerOrderDate.SetValue(numbers::PickerNow());

    // The order number is the user's to type, or the taken order's to show.
    forms::TextBox& number = s.txtBuyerOrderNumber;
    if (OrderNumberEditable) {
      number.SetBackColor(forms::kWhite);
      number.SetForeColor(forms::kBlack);
      number.SetBorderStyle(1);
      number.SetAppearance(1);
      number.SetLocked(false);
    } else {
      number.SetBackColor(InvoiceSurface::kSurfaceColor);
      number.SetForeColor(forms::kWhite);
      number.SetBorderStyle(0);
      number.SetAppearance(0);
      number.SetLocked(true);
    }
    s.dtpBuyerOrderDate.SetVisible(OrderNumberEditable || OrderDateToGive);
    s.txtBuyerOrderDate.SetVisible(!OrderNumberEditable && !OrderDateToGive);

    for (forms::CommandButton* button : {&s.btnDodaj, &s.btnUsun, &s.btnEdytuj, &s.btnPrzelicz}) {
      button->SetEnabled(true);
    }
  });
}

void KVADFakturaRU::btnNowy_Click() {
  InvoiceSurface& s = surface_;
  CommitCellEdits();
  OrderNumberEditable = true;
  OrderDateToGive = false;
  // A new invoice goes to no place yet: the header shows none, and none is written.
  DeliveryPoint = Subject();
  SetHeader();
  s.txtDeliveryPoint.SetText("");
  s.txtBuyerOrderNumber.SetText("");
  s.dtpBuyerOrderDate.SetEnabled(false);
  s.txtDataZamow.SetValue(numbers::PickerToday());
  s.txtILNInvoicee.SetText("");
  ClearGrids();
}

void KVADFakturaRU::txtBuyerOrderNumber_Change() {
  surface_.dtpBuyerOrderDate.SetEnabled(!text::IsBlankCode(surface_.txtBuyerOrderNumber.Text()));
}

std::int16_t KVADFakturaRU::IndexGrdSuma(int r, int c) const {
  return grid::IndexGrd(surface_.grdSuma, r, c);
}

std::int16_t KVADFakturaRU::IndexGrdPozycje(int r, int c) const {
  return grid::IndexGrd(surface_.grdPozycje, r, c);
}

std::int16_t KVADFakturaRU::IndexGrdStawki(int r, int c) const {
  return grid::IndexGrd(surface_.grdStawki, r, c);
}

void KVADFakturaRU::CommitCellEdits() {
  grid::CommitOpenEdits({&lines_editor_, &totals_editor_, &rates_editor_},
                        grid::CommitErrors::kEditorBox);
}

}  // namespace kvad::invoice
