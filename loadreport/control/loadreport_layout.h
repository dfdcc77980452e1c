#pragma once
// The columns of the load report's lines grid, declared once: what each holds, how it is shown
// and which element of a report's ROW carries it. The lay-out walks the table; the line roads
// and the line check name the columns.

#include "framework/grid/column_layout.h"
#include "platform/forms/basics.h"

namespace kvad::loadreport {

enum LineCol : int {
  kColNumber = 0,
  kColOldWagon = 1,
  kColWagon = 2,
  kColStationDest = 3,
  kColStationDestCode = 4,
  kColConsigner = 5,
  kColDateLoad = 6,
  kColDateCustom = 7,
  kColRwBill = 8,
  kColPipeNumber = 9,
  kColCertificate = 10,
  kColWeight = 11,
  kColTariff = 12,
  kColSender = 13,
  kColUnused = 14,  // hidden, without a title; nothing writes or reads it
  kLineCols = 15,
};

// The cells that show whether a line is complete.
inline constexpr int kLastShadedCol = kColSender;
// A double click or Enter on a column up to this one opens the line for change.
inline constexpr int kLastOpeningCol = kColWeight;

inline constexpr forms::CellAlign kCentred = forms::CellAlign::kCenterCenter;

// The columns in the order of a ROW's elements, then those a ROW does not carry. The header's
// producer and sending station stand between them in a ROW; they are no columns. A ROW leaves an
// empty value out, but for the shipper and the dates.
inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = kColOldWagon,
     .title = "Номер вагона предыдущий",
     .width = 2600,
     .alignment = kCentred,
     .element = "WagonOld",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColWagon,
     .title = "Номер вагона",
     .width = 1400,
     .alignment = kCentred,
     .element = "Wagon",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColPipeNumber,
     .title = "Номер трубы",
     .width = 1600,
     .element = "pipeNum",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColCertificate,
     .title = "Номер Сертификата",
     .width = 2200,
     .element = "QualityPipeSertificateNo",
     .omit_if_blank = true,
     .code = true},
    // The names of a station and of the parties are entries of their catalogues: a report's name
    // laid out on a line of its own is the entry, read and written without that white space.
    {.column = kColStationDest,
     .title = "",
     .alignment = kCentred,
     .element = "StationDest",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColStationDestCode,
     .title = "Код Станции Назначения",
     .width = 1200,
     .alignment = kCentred,
     .element = "StationDestCode",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColSender, .title = "", .element = "Sender", .code = true},
    {.column = kColConsigner,
     .title = "",
     .alignment = kCentred,
     .element = "Consigner",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColDateLoad,
     .title = "",
     .alignment = kCentred,
     .element = "DateLoad",
     .required = true},
    {.column = kColWeight,
     .title = "",
     .element = "Weight",
     .decimals = 3,
     .required = true,
     .omit_if_blank = true},
    {.column = kColDateCustom, .title = "", .element = "DateCustom", .required = true},
    {.column = kColRwBill,
     .title = "Номер накладной",
     .width = 1800,
     .element = "RwBillNo",
     .required = true,
     .omit_if_blank = true,
     .code = true},
    {.column = kColTariff,
     .title = "",
     .element = "RwTariff",
     .decimals = 2,
     .required = true,
     .omit_if_blank = true},
    {.column = kColNumber, .title = "№", .width = 525},
    {.column = kColUnused},
};

}  // namespace kvad::loadreport
