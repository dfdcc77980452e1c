// An answer file read back into the form. The file must be XML, an order response, name the
// own firm as seller and the partner as buyer, and carry header dates that name days, before
// anything of the form changes; then it is read as it always was: the form cleared, the header,
// the lines, the totals recounted. A file that lacks what an answer needs keeps what was read and
// says so.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/xml_helpers.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"
#include "platform/text/text.h"

namespace kvad::orderresponse {
namespace {

constexpr char kIncomplete[] =
    "Переписанный документ подтверждения заказа неправилен либо не содержит всех необходимых "
    "позиций.";
constexpr std::string_view kRoot = "/Document-OrderResponse/";
// The unit of a line that names none.
constexpr char kDefaultUnit[] = "PCE";

bool Usable(const std::string& value) { return !numbers::MissingValue(value); }

std::string Value(const xml::Document& doc, std::string_view path, bool empty_if_missing) {
  return portal::GetNodeValue(doc, std::string(kRoot) + std::string(path), empty_if_missing);
}

std::string Code(const xml::Document& doc, std::string_view path, bool empty_if_missing) {
  return portal::GetNodeCode(doc, std::string(kRoot) + std::string(path), empty_if_missing);
}

// A quantity the writer marks "-1" when its cell is empty: the mark, like a missing element,
// reads back as an empty cell (as the price's does, PriceCell).
std::string WrittenNumberCell(const portal::LineValues& values, const grid::ColumnSpec& spec) {
  return values.Present(spec.element) ? values.Cell(spec) : "";
}

constexpr std::string_view kLineDateElement = "ExpectedDeliveryDate";

}  // namespace

bool PotwierdzenieZam::LoadOrderResponseFile(const std::string& path) {
  const std::optional<xml::Document> doc = LoadDocumentFile(
      path, {.accepts = [](const xml::Document& read) { return CheckDocumentRoot(read); },
             .not_xml = "Неправильный формат файла XML.",
             .wrong_kind = "Документ не соответствует спецификации подтверждения закза.",
             .error_title = "Произошла ошибка вLoadDocument()"});
  if (!doc) return false;
  if (Code(*doc, "OrderResponse-Parties/Seller/ILN", true) != OwnILN) {
    Message("Неправильный ILN номер продавца", forms::MsgIcon::kExclamation);
    return false;
  }
  if (Code(*doc, "OrderResponse-Parties/Buyer/ILN", true) != CurrentPartnerILN()) {
    Message("Неправильный ILN номер покупателя.", forms::MsgIcon::kExclamation);
    return false;
  }
  // A header date or time that is there but names none refuses the file before the form
  // changes: nothing the form could show would stand for it.
  auto header = [&](std::string_view element) {
    return Value(*doc, std::string("OrderResponse-Header/") + std::string(element), true);
  };
  const numbers::DocumentDate response_date =
      numbers::ReadDocumentDate(header("OrderResponseDate"));
  const numbers::DocumentDate order_date = numbers::ReadDocumentDate(header("OrderDate"));
  const numbers::DocumentDate delivery_date =
      numbers::ReadDocumentDate(header("ExpectedDeliveryDate"));
  const numbers::DocumentTime delivery_time =
      numbers::ReadTimeElement(header("ExpectedDeliveryTime"));
  if (response_date.NoDate() || order_date.NoDate() || delivery_date.NoDate() ||
      delivery_time.NoTime()) {
    Message(kIncomplete, forms::MsgIcon::kCritical);
    return false;
  }

  OrderResponseSurface& s = surface_;
  SetHeader();
  ClearDocument();
  s.lblILNKupWart.SetCaption(PartnerInfoName);
  s.lblILNSprzedWart.SetCaption(OwnName);
  bool complete = true;
  try {
    auto marker = [&](std::string_view element) {
      return Code(*doc, std::string("OrderResponse-Header/") + std::string(element), false);
    };
    const std::string number = marker("OrderResponseNumber");
    if (Usable(number)) {
      s.txtNrPotw.SetCaption(number);
    } else {
      complete = false;
    }
    s.txtDataPotw.SetValue(response_date.date.value_or(numbers::PickerToday()));
    const std::string order_number = marker("OrderNumber");
    if (Usable(order_number)) {
      s.lblNrZamWart.SetCaption(order_number);
    } else {
      complete = false;
    }
    if (order_date.date) {
      s.lblDataZamWart.SetCaption(numbers::PickerXmlDate(*order_date.date));
    } else {
      complete = false;
    }
    s.txtDataDost.SetValue(delivery_date.date.value_or(numbers::PickerToday()));
    OrderDeliveryDate = numbers::PickerXmlDate(*s.txtDataDost.Value());
    s.txtCzasDost.SetValue(delivery_time.time.value_or(forms::DateTime{}));  // none: 00:00
    OrderDeliveryTime = numbers::FormatTime(*s.txtCzasDost.Value());
    const std::string point = Code(*doc, "OrderResponse-Parties/DeliveryPoint/ILN", false);
    DocDeliveryPointILN = Usable(point) ? point : CurrentPartnerILN();
    s.lblILNMiejscaDostWart.SetCaption(DocDeliveryPointILN);
    const std::string point_name = Value(*doc, "OrderResponse-Parties/DeliveryPoint/Name", false);
    s.lblNazwaMiejscaDostWart.SetCaption(Usable(point_name) ? point_name : "");
    const std::string address = Value(*doc, "OrderResponse-Parties/DeliveryPoint/Address", false);
    s.lblAdresMiejscaDostWart.SetCaption(Usable(address) ? address : "");
    s.txtUwagi.SetText(text::LfToCrLf(Value(*doc, "OrderResponse-Header/Remarks", true)));
    s.btnEdytuj.SetVisible(false);
    const std::string type = marker("ResponseType");
    s.cboxTyp.SetListIndex(type == "27"   ? kTypeRefused
                           : type == "29" ? kTypeAccepted
                                          : kTypeChange);

    const xml::Node lines = doc->SelectSingleNode(std::string(kRoot) + "OrderResponse-Lines");
    if (lines) {
      forms::Grid& grid = s.grdPozycje;
      grid.SetFixedRows(1);
      const std::vector<xml::Node> children = portal::ElementChildren(lines);
      const int n = static_cast<int>(children.size());
      grid.SetRows(n == 0 ? 2 : n + 1);
      LineCount = n;
      forms::RedrawOff redraw(grid);
      typed_dates_.AllFromDocument();
      for (int i = 0; i < n; ++i) {
        const portal::LineValues values(children[static_cast<size_t>(i)], "Line", "Line-Item");
        const int row = i + 1;
        portal::ReadRowCells(grid, row, values, kLineItemColumns);
        for (const grid::ColumnSpec* spec : {&kOrderedColumn, &kConfirmedColumn}) {
          grid.SetTextMatrix(row, spec->column, WrittenNumberCell(values, *spec));
        }
        grid.SetTextMatrix(row, kColPrice, PriceCell(values));
        grid.SetTextMatrix(
            row, kColDeliveryDate,
            numbers::DocumentDateCell(values.Get(kLineDateElement, /*empty_if_missing=*/true)));
        grid.SetTextMatrix(row, kColDeliveryTime,
                           numbers::DocumentTimeCell(grid.TextMatrix(row, kColDeliveryTime)));
        if (text::Trim(grid.TextMatrix(row, kColUnit)).empty()) {
          grid.SetTextMatrix(row, kColUnit, kDefaultUnit);
        }
      }
      grid.SetRow(1);
      grid.SetCol(1);
    } else {
      complete = false;
    }
    // The file's TotalLines is not kept: the recount fills the totals.
    s.grdSuma.SetCol(1);
    s.grdPozycje.SetRow(1);
  } catch (const std::exception&) {
    complete = false;
  }
  PoprawGrdSuma();
  s.btnUsun.SetEnabled(true);
  s.btnEdytuj.SetEnabled(true);
  if (!complete) {
    Message(kIncomplete, forms::MsgIcon::kCritical);
    return false;
  }
  return true;
}

}  // namespace kvad::orderresponse
