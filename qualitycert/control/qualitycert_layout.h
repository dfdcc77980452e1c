#pragma once
// The columns of the certificate's lines grid, declared once: what each holds, how it is shown
// and which element of a PipeCoatingDetails carries it. Only the number, the pipe number, the
// length, the weight and the batch are shown; the other values of a line are seen in the line
// dialog.

#include "framework/grid/column_layout.h"

namespace kvad::qualitycert {

enum LineCol : int {
  kColNumber = 0,
  kColCertificate = 1,
  kColPipeNumber = 2,
  kColLength = 3,
  kColWeight = 4,
  kColCoatingThickness = 5,
  kColAdhesive = 6,
  kColImpactStrength = 7,
  kColDielectricalSolidity = 8,
  kColLotCoating = 9,
  kColUnused = 10,  // hidden, without a title; nothing writes or reads it
  kLineCols = 11,
};

// The cells that show whether a line is complete.
inline constexpr int kLastShadedCol = kColLotCoating;
// A double click or Enter on any column but the number opens the line for change.
inline constexpr int kLastOpeningCol = kColUnused;

// The columns in the order of a PipeCoatingDetails' elements; an empty cell is left out, a cell
// of blanks written as it stands. Required: the line check wants the cell (a number column a
// number).
inline constexpr grid::ColumnSpec kLineColumns[] = {
    {.column = kColCertificate,
     .title = "№ сертификата качества трубы",
     .element = "QualityPipeSertificateNo",
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kColPipeNumber,
     .title = "№ стальной трубы",
     .width = 3000,
     .element = "pipeNum",
     .required = true,
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kColLength,
     .title = "Длина трубы",
     .width = 1750,
     .element = "Length",
     .decimals = 2,
     .required = true,
     .omit_if_blank = true},
    {.column = kColWeight,
     .title = "Вес стальной трубы",
     .width = 1800,
     .element = "Weight",
     .decimals = 3,
     .required = true,
     .omit_if_blank = true},
    {.column = kColCoatingThickness,
     .title = "Толщина изоляции",
     .element = "CoatingThickness",
     .decimals = 1,
     .required = true,
     .omit_if_blank = true},
    {.column = kColAdhesive,
     .title = "Адгезия",
     .element = "Adhesive",
     .decimals = 0,
     .required = true,
     .omit_if_blank = true},
    {.column = kColImpactStrength,
     .title = "Прочность при ударе",
     .element = "ImpactStrength",
     .decimals = 0,
     .required = true,
     .omit_if_blank = true},
    {.column = kColDielectricalSolidity,
     .title = "Диэлектрическая сплошность",
     .element = "DielectricalSolidity",
     .decimals = 0,
     .required = true,
     .omit_if_blank = true},
    {.column = kColLotCoating,
     .title = "Номер партии покрытия",
     .width = 4000,
     .element = "LotCoatingNo",
     .required = true,
     .omit_if_blank = true,
     .keep_blank = true,
     .code = true},
    {.column = kColNumber, .title = "№", .width = 525},
    {.column = kColUnused},
};

}  // namespace kvad::qualitycert
