// The Document-ProductCatalogue built from the form: the header check that comes first, the
// skeleton filled with the header, the count of lines and one Line per grid row.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/numbers/decimal.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/common/catalogue_helpers.h"
#include "productcatalogue-ext/common/catalogue_line.h"
#include "productcatalogue-ext/control/catalogue_layout.h"
#include "productcatalogue-ext/control/internal.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {
namespace {

// A cell's document number: 3 decimals, "." as separator, "-1" for an empty cell.
std::string Number3(std::string text) { return numbers::FormatNumberXml(text, 3); }

// The stacking factor, kept as typed with either separator, leaves as the number itself with "."
// and its own decimals ("2e1" as 20, ",5" as 0.5, "-0" as 0), as any document number; "-1" (the
// mark of none, however laid out) is written so to be left out, and a text that is no number
// as it stands, which the line's check refuses first.
std::string StackingFactorInDocument(const std::string& cell) {
  if (numbers::MissingValue(cell)) return std::string(text::TrimWhiteSpace(cell));
  const std::optional<numbers::Decimal> value =
      numbers::DecimalWithEitherSeparator(cell, numbers::Reach::kComputed);
  if (!value) return portal::NumberAsShown(cell);
  return portal::NumberAsShown(value->OwnText());
}

// The document text of a line's cell: a text as WrittenText gives it, the stacking factor as
// StackingFactorInDocument gives it, a whole number (the lifespan) as it stands,
// the price with the decimals it keeps (3 at least), every other number as Number3.
std::string CellInDocument(const grid::ColumnSpec& column, const std::string& cell) {
  if (column.column == col::kStackingFactor) return StackingFactorInDocument(cell);
  if (column.decimals == grid::kText) return portal::WrittenText(column, cell);
  if (column.decimals == 0) return cell;
  std::string text = cell;
  if (column.column == col::kPrice) {
    return numbers::FormatNumberXml(
        text, numbers::KeptDecimals(cell, column.decimals, numbers::kMostKeptDecimals));
  }
  return numbers::FormatNumberXml(text, column.decimals);
}

}  // namespace

bool KVADProdukty::SprawdzNaglowek() {
  CatalogueSurface& s = surface_;
  auto fail = [this](const char* text, forms::MsgIcon icon, forms::Widget* focus) {
    Message(text, icon);
    if (focus != nullptr && focus->CanTakeFocus()) focus->SetFocus();
    return false;
  };
  constexpr forms::MsgIcon kWarn = forms::MsgIcon::kExclamation;
  // A number of blanks alone is written as no number, so it is refused as an empty one.
  if (portal::TypedCode(s.txtNrProd.Text()).empty()) {
    return fail("Нет ценности для поля 'Номер каталога продуктаь'", kWarn, &s.txtNrProd);
  }
  if (s.txtDataProd.IsNull()) {
    return fail("Стоимости для поля 'Дата каталога продукта' нет", kWarn, &s.txtDataProd);
  }
  if (text::Length(portal::TypedCode(s.cboxLanguageCode.Text())) > 3) {
    return fail("Стоимость для поля 'Язык написания' есть ошибочная или отсутсвует",
                forms::MsgIcon::kCritical, &s.cboxLanguageCode);
  }
  if (OwnILN.empty()) return fail("Нет ценности для поля 'Поставщик: GLN'", kWarn, nullptr);
  if (PartnerILN.empty()) return fail("Нет ценности для поля 'Покупатель: GLN'", kWarn, nullptr);
  if (Manufacturer.ILN.empty()) {
    return fail("Нет ценности для поля 'Производитель: GLN'", kWarn, nullptr);
  }
  if (Payee.ILN.empty()) {
    return fail("Нет ценности для поля 'Получатель платежа: GLN'", kWarn, nullptr);
  }
  return true;
}

std::optional<xml::Document> KVADProdukty::MakeProductCatalog() {
  // An error leaves no document: the caller sends or saves nothing.
  std::optional<xml::Document> made;
  RunGuarded("MakeProductCatalog", [&] {
    CatalogueSurface& s = surface_;
    CatalogueHeaderShape shape;
    if (!s.txtDataObowiazywaniaOd.IsNull()) {
      shape.start_date = numbers::PickerXmlDate(*s.txtDataObowiazywaniaOd.Value());
    }
    if (!s.txtPeriodStartTime.IsNull()) {
      shape.start_time = numbers::FormatTime(*s.txtPeriodStartTime.Value());
    }
    if (!s.txtDataObowiazywaniaDo.IsNull()) {
      shape.end_date = numbers::PickerXmlDate(*s.txtDataObowiazywaniaDo.Value());
    }
    shape.comment = text::Trim(s.txtComment.Text());
    shape.language = portal::TypedCode(s.cboxLanguageCode.Text());
    shape.currency = CatalogueCurrency;

    xml::Document doc = NewProductCatalogXml(shape, Parties());
    const std::string header = kHeaderPath;
    portal::SetRequiredText(doc, header + "ProductCatalogueNumber",
                            portal::TypedCode(s.txtNrProd.Text()));
    portal::SetRequiredText(
        doc, header + "ProductCatalogueDate",
        numbers::PickerXmlDate(s.txtDataProd.Value().value_or(numbers::PickerToday())));
    if (!shape.start_date.empty()) {
      portal::SetRequiredText(doc, header + "PeriodStartDate", shape.start_date);
      if (!shape.start_time.empty()) {
        portal::SetRequiredText(doc, header + "PeriodStartTime", shape.start_time);
      }
    }
    if (!shape.end_date.empty())
      portal::SetRequiredText(doc, header + "PeriodEndDate", shape.end_date);
    if (!shape.currency.empty())
      portal::SetRequiredText(doc, header + "CatalogueCurrency", shape.currency);
    if (!shape.comment.empty()) {
      portal::SetRequiredText(doc, header + "Comment/Text", shape.comment);
      if (!shape.language.empty()) {
        portal::SetRequiredText(doc, header + "Comment/LanguageCode", shape.language);
      }
    }
    portal::SetRequiredText(
        doc, kTotalLinesPath,
        numbers::CommaToDot(numbers::FormatDecimals(surface_.grdSuma.TextMatrix(0, kSumCount), 0,
                                                    numbers::ZeroDecimals::kNoSeparator)));

    const forms::Grid& lines = s.grdPozycje;
    for (int r = 1; r <= LineCount; ++r) {
      CatalogueLine line;
      for (const grid::ColumnSpec& column : kLineColumns) {
        std::string* value = line.ValueOf(column.element);
        if (value == nullptr) continue;
        *value = CellInDocument(column, lines.TextArray(IndexGrdPozycje(r, column.column)));
      }
      // The unit one level up: the GTIN of its line when the row names a line of the grid,
      // else the unit the row holds itself (one read from a file whose unit is no line of it,
      // or is named with its kind in other letters, or whose line was deleted), so the unit
      // is never lost on the way out.
      const int related = MyInteger(lines.TextMatrix(r, col::kLink), 0);
      const std::string& held_unit = lines.TextArray(IndexGrdPozycje(r, col::kLinkEan));
      const bool linked = related >= 1 && related <= LineCount;
      if (linked || !text::Trim(held_unit).empty()) {
        line.RelationshipCode = "1";
        line.HierarchyEAN = portal::TypedCode(
            linked ? lines.TextArray(IndexGrdPozycje(related, col::kEan)) : held_unit);
        line.HierarchyItemType =
            portal::TypedCode(lines.TextArray(IndexGrdPozycje(r, col::kLinkItemType)));
        line.HierarchyQuantity = Number3(lines.TextArray(IndexGrdPozycje(r, col::kLinkQuantity)));
      } else {
        line.HierarchyQuantity = Number3("");
      }
      AddProductCatalogLine(doc, line);
    }
    made = std::move(doc);
  });
  return made;
}

}  // namespace kvad::catalogue
