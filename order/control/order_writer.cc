// The order writer: the header check and the Document-Order built from the form and the grids.

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/numbers/dates.h"
#include "framework/numbers/gln.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "order/common/document_order.h"
#include "order/control/kvad_zamowienie_v.h"

namespace kvad::order {
namespace {

// What the location list shows for a location without a GLN.
constexpr std::string_view kNoGln = "-1";

std::string TimeText(const forms::DatePicker& picker) {
  return picker.IsNull() ? "" : numbers::FormatTime(*picker.Value());
}

}  // namespace

bool KVADZamowienieV::CheckOrderHeader() {
  OrderSurface& f = surface_;
  auto refuse = [this](std::string_view key, forms::Widget& field) {
    MessageKey(key, forms::MsgIcon::kExclamation);
    MoveFocusTo(field);
    return false;
  };
  // A code of blanks alone is written as none, so it is refused as an empty one.
  if (portal::TypedCode(f.txtNrZam.Text()).empty()) return refuse("MsgBox27", f.txtNrZam);
  if (f.txtDataZam.IsNull()) return refuse("MsgBox28", f.txtDataZam);
  // A location of the dictionary without a GLN shows as "-1": no place goods can be sent to.
  const std::string delivery_point = portal::TypedCode(f.cboxDPILN.Text());
  if (delivery_point.empty() || delivery_point == kNoGln) return refuse("MsgBox29", f.cboxDPILN);
  // A GLN is its digits: a sign, a separator or an exponent would be written as typed.
  if (!numbers::IsDigitGln(portal::TypedCode(f.txtILNPunktuWys.Text())))
    return refuse("MsgBox30", f.txtILNPunktuWys);
  return true;
}

std::optional<xml::Document> KVADZamowienieV::MakeOrder() {
  // An error leaves no document: the caller sends or saves nothing.
  std::optional<xml::Document> made;
  RunGuarded("MakeOrder", [&] {
    OrderSurface& f = surface_;
    xml::Document doc = NewOrderXml();
    SetOrderValue(doc, kPathOrderNumber, portal::TypedCode(f.txtNrZam.Text()));
    SetOrderValue(doc, kPathOrderDate, numbers::PickerXmlDateOrEmpty(f.txtDataZam));
    SetOrderValue(doc, kPathExpectedDeliveryDate, numbers::PickerXmlDateOrEmpty(f.txtDataDost));
    SetOrderValue(doc, kPathExpectedDeliveryTime, TimeText(f.txtCzasDost));
    SetOrderValue(doc, kPathPromotionReference, "");
    SetOrderRemarks(doc, f.txtUwagi.Text());

    SetOrderValue(doc, kPathBuyerIln, f.lblILNKupWart.Caption());
    SetOrderValue(doc, kPathSellerIln, f.lblILNSprzedWart.Caption());
    SetOrderValue(doc, kPathDeliveryPointIln, portal::TypedCode(f.cboxDPILN.Text()));
    SetOrderValue(doc, kPathShipFromIln, portal::TypedCode(f.txtILNPunktuWys.Text()));

    if (LineCount >= 1) {
      const forms::Grid& totals = f.grdSuma;
      SetOrderValue(doc, kPathTotalLines, totals.TextMatrix(1, kSumLines));
      SetOrderValue(
          doc, kPathTotalOrderedAmount,
          numbers::CommaToDot(numbers::FormatDecimals(totals.TextMatrix(1, kSumQuantity), 3)));
      const forms::Grid& grid = f.grdPozycje;
      for (int r = 1; r <= LineCount; ++r) {
        AddOrderLineXml(doc, portal::RowElements(grid, r, kLineItemColumns, portal::NumberAsShown));
      }
    }
    made = std::move(doc);
  });
  return made;
}

}  // namespace kvad::order
