#include "invoice/control/invoice_surface.h"

#include <string>

namespace kvad::invoice {
namespace {

// Heights of one line of the form, in twips.
constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 315;
constexpr int kButtonHeight = 375;
// A label sits a little lower than the box beside it, so their texts line up.
constexpr int kLabelDrop = 30;

constexpr forms::Color kEditorColor = forms::Rgb(224, 224, 224);

void PlaceLabel(forms::Label& label, std::string caption, int left, int top, int width) {
  label.SetCaption(std::move(caption));
  label.Move(left, top + kLabelDrop, width, kLabelHeight);
  label.SetBackColor(InvoiceSurface::kSurfaceColor);
  label.SetForeColor(forms::kWhite);
}

void PlaceButton(forms::CommandButton& button, std::string caption, int left, int top, int width) {
  button.SetCaption(std::move(caption));
  button.Move(left, top, width, kButtonHeight);
}

// The party buttons have no picture of their own: the page shows them as "...".
void PlaceDetails(forms::ImageButton& button, int left, int top) {
  button.SetToolTipText("Подробная информация");
  button.Move(left, top, 330, kBoxHeight);
}

// A box that only shows a value.
void PlaceDisplay(forms::TextBox& box, int left, int top, int width) {
  box.Move(left, top, width, kBoxHeight);
  box.SetLocked(true);
}

// The in-place editor of a grid: hidden until a cell is edited.
void PrepareEditor(forms::TextBox& box) {
  box.SetVisible(false);
  box.SetBackColor(kEditorColor);
  box.Move(0, 0, 1000, kBoxHeight);
}

}  // namespace

InvoiceSurface::InvoiceSurface(forms::FormHost* host)
    : Form("KVADFakturaRU", host, forms::FormKind::kSurface) {
  SetSize(14430, 10080);
  SetBackColor(kSurfaceColor);

  // Header, four rows.
  int y = 120;
  PlaceLabel(lblNrFakt, "Счет-фактура №:", 120, y, 1500);
  txtNrFakt.Move(1680, y, 1800, kBoxHeight);
  PlaceLabel(lblDataFakt, "от:", 3600, y, 360);
  txtDataFakt.Move(4020, y, 1500, kBoxHeight);
  PlaceLabel(lblWaluta, "Валюта:", 5700, y, 780);
  cboxWaluta.Move(6540, y, 960, kBoxHeight);
  cboxWaluta.AddItem("RUB");
  cboxWaluta.SetText("RUB");
  PlaceLabel(lblDocumentFunctionCode, "Код функции:", 7680, y, 1200);
  cboxDocumentFunctionCode.Move(8940, y, 720, kBoxHeight);
  cboxDocumentFunctionCode.AddItem("O");
  cboxDocumentFunctionCode.SetText("O");
  PlaceLabel(lblOnLineStatus, "", 10980, y, 1200);
  PlaceLabel(lblVersion, "", 12300, y, 2010);
  lblVersion.SetAlignment(forms::TextAlign::kRight);

  y = 540;
  PlaceLabel(lblBuyerOrderNumber, "Номер заказа:", 120, y, 1500);
  txtBuyerOrderNumber.Move(1680, y, 1800, kBoxHeight);
  PlaceLabel(lblBuyerOrderDate, "Дата заказа:", 3600, y, 1200);
  dtpBuyerOrderDate.Move(4860, y, 1500, kBoxHeight);
  dtpBuyerOrderDate.SetEnabled(false);  // until an order number is typed
  txtBuyerOrderDate.Move(4860, y, 1500, kBoxHeight);
  txtBuyerOrderDate.SetLocked(true);
  txtBuyerOrderDate.SetVisible(false);
  PlaceLabel(lblReceivingAdviceNumber, "Номер приемки:", 6540, y, 1500);
  txtReceivingAdviceNumber.Move(8100, y, 2520, kBoxHeight);

  y = 960;
  PlaceLabel(lblDefNrDost, "Номер поставки:", 120, y, 1500);
  txtDefNrDost.Move(1680, y, 1800, kBoxHeight);
  PlaceLabel(lblDefDataDost, "от:", 3600, y, 360);
  txtDefDataDost.Move(4020, y, 1500, kBoxHeight);
  PlaceLabel(lblNrPaymentOrder, "Платежный документ №:", 5700, y, 2340);
  txtNrPaymentOrder.Move(8100, y, 1500, kBoxHeight);
  PlaceLabel(lblDataPaymentOrder, "от:", 9720, y, 360);
  txtDataPaymentOrder.Move(10140, y, 1500, kBoxHeight);

  y = 1380;
  PlaceLabel(lblNrWayBill, "Накладная №:", 120, y, 1500);
  txtNrWayBill.Move(1680, y, 1800, kBoxHeight);
  PlaceLabel(lblDataWayBill, "от:", 3600, y, 360);
  txtDataWayBill.Move(4020, y, 1500, kBoxHeight);
  txtDataZamow.SetVisible(false);
  txtDataZamow.Move(5700, y, 1500, kBoxHeight);
  txtILNInvoicee.SetVisible(false);
  txtILNInvoicee.Move(7320, y, 1500, kBoxHeight);

  // Parties, three frames side by side.
  y = 1800;
  fraBuyer.SetCaption("Покупатель:");
  fraBuyer.Move(120, y, 4560, 1080);
  PlaceLabel(lblNameBuyer, "Покупатель", 240, y + 270, 1080);
  PlaceDisplay(txtNameBuyer, 1380, y + 270, 2820);
  PlaceDetails(btnKupujacyDetale, 4260, y + 270);
  PlaceLabel(lblILNBuyer, "GLN:", 240, y + 660, 1080);
  PlaceDisplay(txtILNBuyer, 1380, y + 660, 2820);

  fraSeller.SetCaption("Поставщик");
  fraSeller.Move(4800, y, 4560, 1080);
  PlaceLabel(lblNameSeller, "Поставщик:", 4920, y + 270, 1080);
  PlaceDisplay(txtNameSeller, 6060, y + 270, 2820);
  PlaceDetails(btnSprzedajacyDetale, 8940, y + 270);
  PlaceLabel(lblILNSeller, "GLN:", 4920, y + 660, 1080);
  PlaceDisplay(txtILNSeller, 6060, y + 660, 2820);

  fraDelivery.SetCaption("Доставка");
  fraDelivery.Move(9480, y, 4830, 1080);
  PlaceLabel(lblDeliveryPoint, "Грузополучатель:", 9600, y + 270, 1800);
  PlaceDisplay(txtDeliveryPoint, 11460, y + 270, 2340);
  PlaceDetails(btnDeliveryPointDetale, 13860, y + 270);
  PlaceLabel(lblConsignorName, "Грузоотправитель:", 9600, y + 660, 1800);
  PlaceDisplay(txtConsignorName, 11460, y + 660, 2340);
  PlaceDetails(btnConsignorNameDetale, 13860, y + 660);
  for (forms::Frame* frame : {&fraBuyer, &fraSeller, &fraDelivery}) {
    frame->SetBackColor(kSurfaceColor);
    frame->SetForeColor(forms::kWhite);
  }

  // Lines, with their buttons on the right.
  y = 3000;
  PlaceLabel(lblPozycje, "Товарные позиции", 120, y, 3000);
  grdPozycje.Move(120, y + 300, 11940, 4020);
  PrepareEditor(txtEdycja);
  const int right = 12180;
  const int right_width = 2130;
  PlaceButton(btnDodaj, "Добавить", right, y + 300, right_width);
  PlaceButton(btnEdytuj, "Изменить", right, y + 735, right_width);
  PlaceButton(btnUsun, "Удалить", right, y + 1170, right_width);
  PlaceButton(btnPrzelicz, "Пересчитать", right, y + 1605, right_width);
  PlaceLabel(lblStawkaVAT, "Ставка НДС:", right, y + 2160, right_width);
  cboxStawkaVAT.Move(right, y + 2445, right_width, kBoxHeight);
  PlaceButton(btnNadpisz, "Заполнить все", right, y + 2820, right_width);
  PlaceButton(btnUzupelnij, "Заполнить пустые", right, y + 3255, right_width);

  // Sums per VAT rate and the totals, with the commands on the right.
  y = 7440;
  PlaceLabel(lblStawki, "Суммы по ставкам НДС", 120, y, 3000);
  grdStawki.Move(120, y + 300, 11940, 1080);
  PrepareEditor(txtEdycjaStawki);
  PlaceLabel(lblSuma, "Итого", 120, y + 1440, 3000);
  grdSuma.Move(120, y + 1740, 11940, 600);
  PrepareEditor(txtEdycjaSuma);

  PlaceButton(btnNowy, "Новый", right, y + 300, right_width);
  PlaceButton(btnLoadOrder, "Ввести заказ", right, y + 735, right_width);
  PlaceButton(btnWczytaj, "Загрузить", right, y + 1170, right_width);
  PlaceButton(btnZapisz, "Сохранить", right, y + 1605, right_width);
  // No image ships with the control; a page without the picture file shows its name.
  btnPrzeslij.SetPicture("Отправить");
  btnPrzeslij.SetToolTipText("Отправить");
  btnPrzeslij.Move(right, y + 2040, right_width, 480);
}

}  // namespace kvad::invoice
