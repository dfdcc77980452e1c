#pragma once
// An edition of the delivery note: what the first edition (net prices) and the second (gross
// prices) do differently, as data where it is a value and as a hook where it behaves otherwise.
// The core (the control, its surface, its line dialog and its roads) is built from one.

#include <optional>
#include <span>
#include <string>

#include "deliverynote/common/note_profile.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/grid/column_layout.h"
#include "framework/store/control_profile.h"
#include "platform/forms/grid.h"

namespace kvad::deliverynote {

class KVADFakturaRU;

// What the document writer and the line check read of the form's grids.
struct NoteGrids {
  const forms::Grid& lines;
  int line_count;
  const forms::Grid& rates;
  const forms::Grid& totals;
  int amount_decimals;
  int price_decimals;
  bool torvane;  // the TORVANE mode: taxable bases written
};

// Where the edition keeps the columns it places otherwise (kNoColumn: none).
struct ColumnMap {
  int gross_price;
  int gross_amount = kNoColumn;
  int customs_number;
  int order_line_number = kNoColumn;
  int qor;  // the item type kept for the partner "QOR"
};

struct Edition {
  const store::ControlProfile* profile = &kNoteProfile;

  // --- The grids: their columns (titles, widths, alignments, document elements) ---
  std::span<const grid::ColumnSpec> line_columns;
  std::span<const grid::ColumnSpec> rate_columns;
  std::span<const grid::ColumnSpec> total_columns;
  // The order's line elements taken into the lines grid.
  std::span<const grid::ColumnSpec> order_intake_columns;
  ColumnMap columns;
  // The rates grid's taxable basis and rate code, the totals grid's taxable basis (kNoColumn:
  // none).
  int rate_basis_col = kNoColumn;
  int rate_code_col;
  int total_basis_col = kNoColumn;
  // The lines grid's columns a double click edits in place.
  std::span<const int> in_place_columns;
  // The columns an incomplete line is shaded over.
  int first_shaded_col = 1;
  int last_shaded_col;
  // The totals cells a new note empties (a further column keeps its text).
  int cleared_total_cols = 4;

  // --- Numbers ---
  // Decimals of amounts and prices; nothing: 3, or 5 for the TORVANE partner.
  std::optional<int> fixed_decimals = std::nullopt;
  const char* currency;

  // --- Partner rules and widgets ---
  // The TORVANE partner's delivery date, taxable bases and 5 decimals.
  bool torvane_rule = false;
  // The SOLMAR partner keeps the line's rate and prices by the gross price.
  bool solmar_rule = false;
  // The rate combo and its two fill buttons.
  bool vat_fill = false;
  // GetControlByName answers.
  bool control_lookup = false;
  // The header is reset before the waiting order is asked for, not after its answer.
  bool header_before_pickup = false;
  // The trace lines of the line dialog's activation, loading and check, and of the edit
  // command's steps.
  bool dialog_traces = false;
  // The line dialog shows the net price, the rate and the gross price as read-only labels
  // (the gross-price edition) instead of the price boxes and the rate list.
  bool price_labels = false;
  // A loaded note's missing total is shown empty, not as -1.
  bool totals_empty_when_missing = false;
  // A line of quantity 0 is not written: it adds no rate row and keeps no total away.
  bool zero_quantity_unwritten = false;
  // The writer leaves the tax summary out when a line has no net price or rate, so a loaded note
  // without one is whole.
  bool tax_summary_optional = false;

  // --- Hooks ---
  // The line check's price fields of row `row`: the Polish name of the first failing one, or "".
  std::string (*price_field_failing)(const NoteGrids& grids, int row);
  // The Invoice-Lines and Invoice-Summary elements of the document, whole.
  std::string (*lines_and_summary)(const NoteGrids& grids);
  // The price, rate and amount cells of row `row` from the line dialog, as a commit writes them.
  void (*commit_prices)(KVADFakturaRU& note, int row);
  // The line dialog's price fields from row `row`, as the edit command sets them.
  void (*edit_prices)(KVADFakturaRU& note, int row);
  // The rate and total grids rebuilt from the lines.
  void (*recalculate_totals)(KVADFakturaRU& note);
};

}  // namespace kvad::deliverynote
