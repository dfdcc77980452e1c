// The Document-DespatchAdvice built from the form: the skeleton with its optional header and
// party elements, one Packing-Sequence per package row after the consignment's, one Line per
// line row with its package references, and the summary. Values are escaped as XML text and the
// description goes into CDATA, so any value gives a well-formed document.

#include <exception>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "despatchadvice/common/package_refs.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "despatchadvice/control/internal.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

// The root's name builds the skeleton, starts every path the writer selects and is what
// CheckDocumentRoot compares, so a change here moves all of them together.
constexpr char kRoot[] = "Document-DespatchAdvice";
// The builder's error when a path of its skeleton selects nothing.

std::string Element(const std::string& name, const std::string& value) {
  // Only the value is escaped; the element name goes in as given.
  return "<" + name + ">" + portal::EscapeXmlText(value) + "</" + name + ">";
}

// Parses a fragment and appends its root element to `parent` of the document.
void AppendFragment(xml::Document& doc, const std::string& parent_path, const std::string& text) {
  // The fragment is parsed in its own document, so malformed text throws with the parser's error.
  // A parent path that selects nothing throws kNoObject. ImportNode deep-copies the root into doc,
  // and each append goes last, so the order of calls is the element order.
  xml::Document fragment;
  if (!fragment.LoadXml(text)) throw xml::Error(fragment.ParseError());
  xml::Node parent = doc.SelectSingleNode(parent_path);
  if (!parent) throw xml::Error(portal::kNoObject);
  parent.AppendChild(doc.ImportNode(fragment.Root(), true));
}

// A null picker gives an empty string, and that empty string is what makes the skeleton leave the
// element out.
std::string PickerTime(const forms::DatePicker& picker) {
  return picker.IsNull() ? "" : numbers::FormatTime(*picker.Value());
}

}  // namespace

// Arguments are only tested for emptiness; the skeleton holds no values apart from RUR and
// PackageId 1. Each optional element exists only when its argument is non-empty, and MakeDesAdv
// fills it under the same test, because SetRequiredText throws on a missing element. Example: with
// line_count 0 there is no Lines or Summary element, and the line loop does not run either.
xml::Document AwizoWysylki::NewDespatchAdviceXml(const std::string& advice_time,
                                                 const std::string& delivery_time,
                                                 const std::string& order_date, int line_count,
                                                 const std::string& code_by_buyer,
                                                 const std::string& delivery_point_iln) {
  std::string text = std::string("<") + kRoot +
                     "><DespatchAdvice-Header><DespatchAdviceNumber></DespatchAdviceNumber>"
                     "<DespatchAdviceDate></DespatchAdviceDate>";
  if (!advice_time.empty()) text += "<DespatchAdviceTime></DespatchAdviceTime>";
  text += "<EstimatedDeliveryDate></EstimatedDeliveryDate>";
  if (!delivery_time.empty()) text += "<EstimatedDeliveryTime></EstimatedDeliveryTime>";
  text += "<BuyerOrderNumber></BuyerOrderNumber>";
  if (!order_date.empty()) text += "<BuyerOrderDate></BuyerOrderDate>";
  text += "<Currency>RUR</Currency></DespatchAdvice-Header>";
  text += "<DespatchAdvice-Parties><Buyer><ILN/></Buyer><Seller><ILN/>";
  if (!code_by_buyer.empty()) text += "<CodeByBuyer/>";
  text += "</Seller>";
  if (!delivery_point_iln.empty()) text += "<DeliveryPoint><ILN/></DeliveryPoint>";
  text += "</DespatchAdvice-Parties>";
  text +=
      "<DespatchAdvice-Consignment><Packing-Sequence><PackageId>1</PackageId></Packing-Sequence>"
      "</DespatchAdvice-Consignment>";
  if (line_count > 0) {
    text +=
        "<DespatchAdvice-Lines></DespatchAdvice-Lines><DespatchAdvice-Summary><TotalAmount/>"
        "<TotalQuantity/></DespatchAdvice-Summary>";
  }
  text += std::string("</") + kRoot + ">";
  xml::Document doc;
  // The text is built only from fixed tags, so its parse does not depend on user input.
  doc.LoadXml(text);
  return doc;
}

void AwizoWysylki::AddPackingSequence(xml::Document& doc, const forms::Grid& packages, int row) {
  // Package rows go after the consignment's own PackageId 1 sequence, with numbers written as the
  // grid shows them.
  AppendFragment(doc, std::string("/") + kRoot + "/DespatchAdvice-Consignment",
                 "<Packing-Sequence>" +
                     portal::RowElements(packages, row, kPackageColumns, portal::NumberAsShown) +
                     "</Packing-Sequence>");
}

void AwizoWysylki::AddDespatchAdviceLine(xml::Document& doc, const forms::Grid& lines, int row) {
  // The columns before the tax-rate entry and those after it are written by RowElements. The entry
  // itself is skipped so TaxRate can be written by hand, in column order.
  const std::span<const grid::ColumnSpec> columns(kLineColumns);
  std::string text = "<Line><Line-Item>";
  text += portal::RowElements(lines, row, columns.first(kTaxRateEntry), portal::NumberAsShown);
  // A rate of "-1" is the order's missing one: the line goes without a rate.
  const std::string& rate = lines.TextMatrix(row, kColTaxRate);
  // An empty rate is also left out, so a line may have no TaxRate element.
  if (!rate.empty() && rate != "-1") text += Element("TaxRate", numbers::CommaToDot(rate));
  text +=
      portal::RowElements(lines, row, columns.subspan(kTaxRateEntry + 1), portal::NumberAsShown);
  text += "</Line-Item>";
  // The line's package references follow the Line-Item, inside the Line.
  text += PackRefStringToXml(lines.TextMatrix(row, kColPackRefs));
  text += "</Line>";
  AppendFragment(doc, std::string("/") + kRoot + "/DespatchAdvice-Lines", text);
}

// Checks run in order and stop at the first failure, with a message. Focus moves only to an
// enabled, visible widget; the order-number refusal moves none.
bool AwizoWysylki::SprawdzNaglowek() {
  DespatchSurface& s = surface_;
  auto refuse = [this](const char* message, forms::Widget* focus) {
    Message(message, forms::MsgIcon::kExclamation);
    if (focus != nullptr && focus->Enabled() && focus->Visible()) focus->SetFocus();
    return false;
  };
  // A number of blanks alone is written as no number, so it is refused as an empty one.
  if (portal::TypedCode(s.txtNrAwiza.Text()).empty()) {
    return refuse("В поле Номер Документа вводите номер распечатанной товарной накладной",
                  &s.txtNrAwiza);
  }
  if (s.txtDataAwiza.IsNull()) {
    return refuse("В поле ‘Дата документа’ не указана величина", &s.txtDataAwiza);
  }
  if (s.txtEstimatedDeliveryDate.IsNull()) {
    return refuse("В поле ‘Запланированная дата доставки’ не указана величина",
                  &s.txtEstimatedDeliveryDate);
  }
  // Both dates are compared as calendar days, so a delivery date of today passes, and so does a
  // document date equal to the delivery date.
  const auto delivery = numbers::CalendarDate(*s.txtEstimatedDeliveryDate.Value());
  if (delivery < numbers::Today()) {
    return refuse("Дата доставки не может быть меньше текущей даты", &s.txtEstimatedDeliveryDate);
  }
  if (numbers::CalendarDate(*s.txtDataAwiza.Value()) > delivery) {
    return refuse("Дата документа не может быть больше даты доставки", &s.txtDataAwiza);
  }
  if (text::IsBlankCode(s.txtNrZam.Text())) {
    return refuse("В поле ‘Номер заказа’ не указана величина", nullptr);
  }
  // Trimmed before the check, so blanks alone pass as empty. The writer takes the value through
  // TypedCode.
  const std::string code = text::Trim(s.txtCodeByBuyer.Text());
  if (!code.empty() && !numbers::IsLocaleNumber(code)) {
    return refuse("Неправильно количество в поле 'Код поставщика у покупателя'", &s.txtCodeByBuyer);
  }
  return true;
}

std::optional<xml::Document> AwizoWysylki::MakeDesAdv() {
  // Names the last step begun, so a failure while adding lines is reported under the title
  // "...MakeDesAdv()10".
  std::string marker;
  try {
    DespatchSurface& s = surface_;
    const std::string advice_time = PickerTime(s.txtDespatchAdviceTime);
    const std::string delivery_time = PickerTime(s.txtEstimatedDeliveryTime);
    // Each optional value is computed once, so the skeleton and the filling below use the same
    // emptiness test.
    const std::string order_date = numbers::PickerXmlDateOrEmpty(s.dpDataZam);
    const std::string code_by_buyer = portal::TypedCode(s.txtCodeByBuyer.Text());
    const std::string root = std::string("/") + kRoot;
    const std::string header = root + "/DespatchAdvice-Header/";
    const std::string parties = root + "/DespatchAdvice-Parties/";

    marker = "0";
    xml::Document doc = NewDespatchAdviceXml(advice_time, delivery_time, order_date, LineCount,
                                             code_by_buyer, DeliveryPointILN);
    marker = "1";
    portal::SetRequiredText(doc, header + "DespatchAdviceNumber",
                            portal::TypedCode(s.txtNrAwiza.Text()), portal::kNoObject);
    marker = "2";
    portal::SetRequiredText(doc, header + "DespatchAdviceDate",
                            numbers::PickerXmlDateOrEmpty(s.txtDataAwiza), portal::kNoObject);
    marker = "3";
    if (!advice_time.empty())
      portal::SetRequiredText(doc, header + "DespatchAdviceTime", advice_time, portal::kNoObject);
    marker = "4";
    portal::SetRequiredText(doc, header + "EstimatedDeliveryDate",
                            numbers::PickerXmlDateOrEmpty(s.txtEstimatedDeliveryDate),
                            portal::kNoObject);
    marker = "5";
    if (!delivery_time.empty())
      portal::SetRequiredText(doc, header + "EstimatedDeliveryTime", delivery_time,
                              portal::kNoObject);
    marker = "6";
    portal::SetRequiredText(doc, header + "BuyerOrderNumber", portal::TypedCode(s.txtNrZam.Text()),
                            portal::kNoObject);
    marker = "7";
    if (!order_date.empty())
      portal::SetRequiredText(doc, header + "BuyerOrderDate", order_date, portal::kNoObject);
    // Currency has no marker of its own, so a failure here is reported as 7.
    portal::SetRequiredText(doc, header + "Currency", s.lblCurrencyWart.Caption(),
                            portal::kNoObject);
    marker = "8";
    portal::SetRequiredText(doc, parties + "Buyer/ILN", s.lblILNKupWart.Caption(),
                            portal::kNoObject);
    portal::SetRequiredText(doc, parties + "Seller/ILN", s.lblILNSprzedWart.Caption(),
                            portal::kNoObject);
    if (!code_by_buyer.empty())
      portal::SetRequiredText(doc, parties + "Seller/CodeByBuyer", code_by_buyer,
                              portal::kNoObject);
    if (!DeliveryPointILN.empty())
      portal::SetRequiredText(doc, parties + "DeliveryPoint/ILN", DeliveryPointILN,
                              portal::kNoObject);

    marker = "9";
    // Each package keeps its own parent: a loaded tree may list a package before its parent.
    for (int r = 1; r <= IloscPozycjiOpak; ++r) AddPackingSequence(doc, s.grdOpakowania, r);
    marker = "10";
    for (int r = 1; r <= LineCount; ++r) AddDespatchAdviceLine(doc, s.grdPozycje, r);
    if (LineCount > 0) {
      std::string quantity = s.grdSuma.TextMatrix(1, kSumDespatched);
      std::string amount = s.grdSuma.TextMatrix(1, kSumAmount);
      // The total quantity as the lines' quantities are written, with 3 decimals.
      portal::SetRequiredText(doc, root + "/DespatchAdvice-Summary/TotalQuantity",
                              numbers::FormatNumberXml(quantity, 3), portal::kNoObject);
      portal::SetRequiredText(doc, root + "/DespatchAdvice-Summary/TotalAmount",
                              numbers::FormatNumberXml(amount, 2), portal::kNoObject);
    }
    return doc;
  } catch (const std::exception& e) {
    // Any std::exception ends the build with a critical message and no document. The send button
    // then stops before sending.
    Page().Message(e.what(), std::string(ErrorTitlePrefix()) + "MakeDesAdv()" + marker,
                   forms::MsgIcon::kCritical);
    return std::nullopt;
  }
}

bool AwizoWysylki::CheckDocumentRoot(const xml::Document& doc) const {
  // Tests only the root's name against the same constant the writer builds with.
  return portal::HasRoot(doc, kRoot);
}

}  // namespace kvad::despatch
