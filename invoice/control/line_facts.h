#pragma once
// What the totals, the per-rate rows, the reach guard and the line check take from one line of
// the lines grid, read from its cells once per change of the line (grid::RowFacts).

#include <optional>
#include <string>
#include <vector>

#include "framework/numbers/decimal.h"
#include "invoice/common/amount.h"
#include "invoice/common/rate_list.h"
#include "platform/forms/grid.h"

namespace kvad::invoice {

// The line check comes in parts because two of its steps hang on more than the line: whether the
// line carries a total past the reach (every line) and whether its country is listed (the country
// list); the parts between them are the line's own.
struct LineFacts {
  // The field the check refuses among the EAN to the amounts; "" when they pass.
  std::string amounts_failing;
  // How the check names the gross amount: "GrossAmount [<the cell>]".
  std::string gross_field;
  // The field refused among the buyer's and the supplier's item codes; "" when they pass.
  std::string codes_failing;
  // The country of origin without the blanks a file lays around it.
  std::string country;
  // The field refused among the customs number's length and the unit; "" when they pass.
  std::string form_failing;
  // The customs number's part refused; "" when it passes.
  std::string customs_failing;

  // The amounts as a number read takes them (nothing when a cell is no number within the
  // reach), for the totals a document writes.
  std::optional<numbers::Decimal> net, tax, gross;
  // The amounts as the rate rows add them (ParseAmount at any size the control writes; nothing
  // for a cell that is no number).
  std::optional<Amount> net_sum, tax_sum, gross_sum;
  // The rate as its cell holds it, and in the list's form.
  RateKey rate;
  std::string rate_in_list;
};

// The facts of that row of the lines grid, and the columns they are read from.
LineFacts ReadLineFacts(const forms::Grid& lines, int row);
std::vector<int> LineFactsColumns();

}  // namespace kvad::invoice
