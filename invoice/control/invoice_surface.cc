/*
 * Lays out the invoice surface from InvoiceSurface's widgets: it sizes and colours the form, then
 * places the header rows, the three party frames, the lines grid with its buttons, and the two
 * sums grids with the command buttons, all at fixed twip coordinates. Labels, detail buttons and
 * command buttons go through the shared kPlace placer, while boxes, combos and grids are moved
 * directly. Each block restarts y at a fixed value: 120, 540, 960 and 1380 for the header rows
 * (420 apart), then 1800 for the parties, 3000 for the lines and 7440 for the sums.
 */
#include "invoice/control/invoice_surface.h"

#include <initializer_list>
#include <string>

#include "framework/shell/surface_placing.h"

namespace kvad::invoice {
namespace {

using shell::kBoxHeight;

// One placer for every label and button, using the surface colour and white.
constexpr shell::SurfacePlacer kPlace{InvoiceSurface::kSurfaceColor, forms::kWhite};

// Light grey marks the in-place editors apart from the grid cells.
constexpr forms::Color kEditorColor = forms::Rgb(224, 224, 224);

// A box that only shows a value.
void PlaceDisplay(forms::TextBox& box, int left, int top, int width) {
  box.Move(left, top, width, kBoxHeight);
  // Locked so the box shows a value that is not typed here.
  box.SetLocked(true);
}

// The in-place editor of a grid: hidden until a cell is edited.
void PrepareEditor(forms::TextBox& box) {
  box.SetVisible(false);
  box.SetBackColor(kEditorColor);
  // Parked at the top-left, one box high; where it appears for an edit is not set here.
  box.Move(0, 0, 1000, kBoxHeight);
}

}  // namespace

InvoiceSurface::InvoiceSurface(forms::FormHost* host)
    : Form("KVADFakturaRU", host, forms::FormKind::kSurface) {
  // The right-hand column ends at 12180 + 2130 = 14310, leaving the same 120 margin on the right
  // as on the left.
  SetSize(14430, 10080);
  SetBackColor(kSurfaceColor);

  // Header, four rows.
  int y = 120;
  kPlace.Label(lblNrFakt, "Счет-фактура №:", 120, y, 1500);
  txtNrFakt.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblDataFakt, "от:", 3600, y, 360);
  txtDataFakt.Move(4020, y, 1500, kBoxHeight);
  kPlace.Label(lblWaluta, "Валюта:", 5700, y, 780);
  // The currency and function code combos each hold one item, and the writer's skeleton also fixes
  // DocumentFunctionCode to O.
  cboxWaluta.Move(6540, y, 960, kBoxHeight);
  cboxWaluta.AddItem("RUB");
  cboxWaluta.SetText("RUB");
  kPlace.Label(lblDocumentFunctionCode, "Код функции:", 7620, y, 1380);
  cboxDocumentFunctionCode.Move(9060, y, 720, kBoxHeight);
  cboxDocumentFunctionCode.AddItem("O");
  cboxDocumentFunctionCode.SetText("O");
  kPlace.Label(lblOnLineStatus, "", 10980, y, 1200);
  kPlace.Label(lblVersion, "", 12300, y, 2010);
  lblVersion.SetAlignment(forms::TextAlign::kRight);

  y = 540;
  kPlace.Label(lblBuyerOrderNumber, "Номер заказа:", 120, y, 1500);
  txtBuyerOrderNumber.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblBuyerOrderDate, "Дата заказа:", 3600, y, 1200);
  dtpBuyerOrderDate.Move(4860, y, 1500, kBoxHeight);
  // The picker and the locked box below share one place; the box starts hidden, so at start the
  // picker shows but takes no input.
  dtpBuyerOrderDate.SetEnabled(false);  // until an order number is typed
  txtBuyerOrderDate.Move(4860, y, 1500, kBoxHeight);
  txtBuyerOrderDate.SetLocked(true);
  txtBuyerOrderDate.SetVisible(false);
  kPlace.Label(lblReceivingAdviceNumber, "Номер приемки:", 6540, y, 1500);
  txtReceivingAdviceNumber.Move(8100, y, 2520, kBoxHeight);

  y = 960;
  kPlace.Label(lblDefNrDost, "Номер поставки:", 120, y, 1500);
  txtDefNrDost.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblDefDataDost, "от:", 3600, y, 360);
  txtDefDataDost.Move(4020, y, 1500, kBoxHeight);
  kPlace.Label(lblNrPaymentOrder, "Платежный документ №:", 5700, y, 2340);
  txtNrPaymentOrder.Move(8100, y, 1500, kBoxHeight);
  kPlace.Label(lblDataPaymentOrder, "от:", 9720, y, 360);
  txtDataPaymentOrder.Move(10140, y, 1500, kBoxHeight);

  y = 1380;
  kPlace.Label(lblNrWayBill, "Накладная №:", 120, y, 1500);
  txtNrWayBill.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblDataWayBill, "от:", 3600, y, 360);
  txtDataWayBill.Move(4020, y, 1500, kBoxHeight);
  // The invoice's document holds the delivery number alone: the other boxes of these two rows
  // would take what nothing writes, so they take no typing.
  for (forms::Widget* unwritten : std::initializer_list<forms::Widget*>{
           &txtDefDataDost, &txtNrPaymentOrder, &txtDataPaymentOrder, &txtNrWayBill,
           &txtDataWayBill}) {
    unwritten->SetEnabled(false);
  }
  // Both hidden boxes sit on the last header row, where they cover nothing that is visible.
  txtDataZamow.SetVisible(false);
  txtDataZamow.Move(5700, y, 1500, kBoxHeight);
  txtILNInvoicee.SetVisible(false);
  txtILNInvoicee.Move(7320, y, 1500, kBoxHeight);

  // Parties, three frames side by side.
  y = 1800;
  fraBuyer.SetCaption("Покупатель:");
  // Frames are 4560 wide with 120 gaps: 120 to 4680, 4800 to 9360, then the delivery frame from
  // 9480 to 14310.
  fraBuyer.Move(120, y, 4560, 1080);
  // Inside each 1080-high frame the two rows sit at y + 270 and y + 660.
  kPlace.Label(lblNameBuyer, "Покупатель", 240, y + 270, 1080);
  PlaceDisplay(txtNameBuyer, 1380, y + 270, 2820);
  kPlace.Details(btnKupujacyDetale, 4260, y + 270);
  kPlace.Label(lblILNBuyer, "GLN:", 240, y + 660, 1080);
  PlaceDisplay(txtILNBuyer, 1380, y + 660, 2820);

  fraSeller.SetCaption("Поставщик");
  fraSeller.Move(4800, y, 4560, 1080);
  kPlace.Label(lblNameSeller, "Поставщик:", 4920, y + 270, 1080);
  PlaceDisplay(txtNameSeller, 6060, y + 270, 2820);
  kPlace.Details(btnSprzedajacyDetale, 8940, y + 270);
  kPlace.Label(lblILNSeller, "GLN:", 4920, y + 660, 1080);
  PlaceDisplay(txtILNSeller, 6060, y + 660, 2820);

  fraDelivery.SetCaption("Доставка");
  fraDelivery.Move(9480, y, 4830, 1080);
  kPlace.Label(lblDeliveryPoint, "Грузополучатель:", 9600, y + 270, 1800);
  PlaceDisplay(txtDeliveryPoint, 11460, y + 270, 2340);
  kPlace.Details(btnDeliveryPointDetale, 13860, y + 270);
  kPlace.Label(lblConsignorName, "Грузоотправитель:", 9600, y + 660, 1800);
  PlaceDisplay(txtConsignorName, 11460, y + 660, 2340);
  kPlace.Details(btnConsignorNameDetale, 13860, y + 660);
  for (forms::Frame* frame : {&fraBuyer, &fraSeller, &fraDelivery}) {
    frame->SetBackColor(kSurfaceColor);
    frame->SetForeColor(forms::kWhite);
  }

  // Lines, with their buttons on the right.
  y = 3000;
  kPlace.Label(lblPozycje, "Товарные позиции", 120, y, 3000);
  // The grid runs from 3300 to 7320, clear of the sums block that starts at 7440.
  grdPozycje.Move(120, y + 300, 11940, 4020);
  PrepareEditor(txtEdycja);
  const int right = 12180;
  const int right_width = 2130;
  // Buttons step 435 apart: y + 300, 735, 1170 and 1605.
  kPlace.Button(btnDodaj, "Добавить", right, y + 300, right_width);
  kPlace.Button(btnEdytuj, "Изменить", right, y + 735, right_width);
  kPlace.Button(btnUsun, "Удалить", right, y + 1170, right_width);
  kPlace.Button(btnPrzelicz, "Пересчитать", right, y + 1605, right_width);
  kPlace.Label(lblStawkaVAT, "Ставка НДС:", right, y + 2160, right_width);
  cboxStawkaVAT.Move(right, y + 2445, right_width, kBoxHeight);
  kPlace.Button(btnNadpisz, "Заполнить все", right, y + 2820, right_width);
  kPlace.Button(btnUzupelnij, "Заполнить пустые", right, y + 3255, right_width);

  // Sums per VAT rate and the totals, with the commands on the right.
  y = 7440;
  kPlace.Label(lblStawki, "Суммы по ставкам НДС", 120, y, 3000);
  grdStawki.Move(120, y + 300, 11940, 1080);
  PrepareEditor(txtEdycjaStawki);
  kPlace.Label(lblSuma, "Итого", 120, y + 1440, 3000);
  // Totals grid from 9180 to 9780, inside the form's height of 10080.
  grdSuma.Move(120, y + 1740, 11940, 600);
  PrepareEditor(txtEdycjaSuma);

  kPlace.Button(btnNowy, "Новый", right, y + 300, right_width);
  kPlace.Button(btnLoadOrder, "Ввести заказ", right, y + 735, right_width);
  kPlace.Button(btnWczytaj, "Загрузить", right, y + 1170, right_width);
  kPlace.Button(btnZapisz, "Сохранить", right, y + 1605, right_width);
  // No image ships with the control; a page without the picture file shows its name.
  btnPrzeslij.SetPicture("Отправить");
  btnPrzeslij.SetToolTipText("Отправить");
  // Taller than the other buttons: from 9480 to 9960, still inside the form.
  btnPrzeslij.Move(right, y + 2040, right_width, 480);
}

}  // namespace kvad::invoice
