// The LoadReport built from the form, and the header check that comes before it: the root with
// its seven attributes, one ROW per line with the header's producer and sending station repeated
// in each.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "loadreport/control/date_cells.h"
#include "loadreport/control/kvad_load_report.h"

namespace kvad::loadreport {
namespace {

// The header's values, written between a line's columns: before the given column.
struct HeaderElement {
  int before_col;
  std::string_view element;
  std::string value;
};

// A date cell as a ROW carries it: "yyyy-mm-dd" of the day it holds; any other text (an empty cell
// too) as it stands, so that a saved report keeps it. The line check refuses such a line, so it is
// never sent.
std::string DocumentDate(const std::string& cell, const std::optional<forms::DateTime>& date) {
  return date ? numbers::PickerXmlDate(*date) : cell;
}

// The generation date's label read as a date; a text that is none (the load refuses such a
// report, the header writes none) fails the build.
std::string GeneratedDate(const std::string& label) {
  const std::optional<forms::DateTime> date = ReportDate(label);
  if (!date) throw std::runtime_error("Type mismatch");
  return numbers::PickerXmlDate(*date);
}

// The cell of a column other than a date's as its ROW element holds it.
std::string ElementValue(const grid::ColumnSpec& spec, const std::string& cell) {
  if (spec.decimals != grid::kText) return numbers::DocumentNumberText(cell);
  return portal::WrittenText(spec, cell);
}

void AddElement(xml::Document& doc, xml::Node& row, std::string_view name,
                const std::string& value) {
  xml::Node element = row.AppendChild(doc.CreateElement(name));
  if (!value.empty()) element.SetText(value);
}

}  // namespace

bool KVADLoadReport::SprawdzNaglowek() {
  LoadReportSurface& s = surface_;
  // A code of blanks alone is written as none, so it is refused as an empty one.
  if (portal::TypedCode(s.cboxStationSendCode.Text()).empty()) {
    Message("Не задано поле  'Код Станции Отправления'", forms::MsgIcon::kExclamation);
    return false;
  }
  if (portal::TypedCode(s.cboxStationSend.Text()).empty()) {
    Message("Не задано поле  'Станция отправления'", forms::MsgIcon::kExclamation);
    if (s.cboxStationSend.CanTakeFocus()) s.cboxStationSend.SetFocus();
    return false;
  }
  return true;
}

std::optional<xml::Document> KVADLoadReport::MakeLoadReport() {
  // An error leaves no document: the caller saves or sends nothing.
  std::optional<xml::Document> made;
  RunGuarded(
      "MakeLoadReport",
      [&] {
        const LoadReportSurface& s = surface_;
        xml::Document doc;
        doc.LoadXml("<LoadReport></LoadReport>");
        xml::Node root = doc.Root();
        root.SetAttribute("dtype", "LoadRept");
        root.SetAttribute("dformat", "LRStand1");
        root.SetAttribute("SenderGLN", s.lblILNNadawcaWart.Caption());
        root.SetAttribute("ConsignerGLN", s.lblILNOdbiorcaWart.Caption());
        root.SetAttribute("GeneratedDate", GeneratedDate(s.txtGeneratedDate.Caption()));
        root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
        root.SetAttribute("xsi:noNamespaceSchemaLocation", "LoadReport.xsd");

        const HeaderElement header[] = {
            // The names are entries of their catalogues, written as the readers match them.
            {kColPipeNumber, "PipeProducer", portal::TypedCode(s.cboxPipeProducer.Text())},
            {kColStationDest, "StationSend", portal::TypedCode(s.cboxStationSend.Text())},
            {kColStationDest, "StationSendCode", portal::TypedCode(s.cboxStationSendCode.Text())},
        };
        const forms::Grid& lines = s.grdPozycje;
        for (int r = 1; r <= LineCount; ++r) {
          xml::Node row = root.AppendChild(doc.CreateElement("ROW"));
          for (const grid::ColumnSpec& spec : kLineColumns) {
            if (spec.element.empty()) continue;
            for (const HeaderElement& h : header) {
              if (h.before_col == spec.column && !h.value.empty()) {
                AddElement(doc, row, h.element, h.value);
              }
            }
            const std::string& cell = lines.TextMatrix(r, spec.column);
            const bool date = spec.column == kColDateLoad || spec.column == kColDateCustom;
            const std::string value =
                date ? DocumentDate(cell, CellDate(r, spec.column)) : ElementValue(spec, cell);
            if (spec.omit_if_blank && value.empty()) continue;
            // A weight the user never gave stays out of the report.
            if (spec.column == kColWeight && value == "-1") continue;
            AddElement(doc, row, spec.element, value);
          }
        }
        made = std::move(doc);
      },
      kWideErrorTitlePrefix);
  return made;
}

}  // namespace kvad::loadreport
