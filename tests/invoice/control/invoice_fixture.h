#pragma once
// An invoice control in a headless page, with helpers that put lines into its grid.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "invoice/control/kvad_faktura_ru.h"
#include "platform/locale/locale.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"

namespace kvad::invoice {

// The cells of one line that the tests vary; the rest are those of a complete line.
struct LineCells {
  std::string rate = "18,00";
  std::string tax = "22,68";
  std::string net = "126,00";
  std::string gross = "148,68";
  std::string unit = "PCE";
};

class InvoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeControl(); }
  void TearDown() override { control_.reset(); }

  static void UseSeparator(const std::string& sep) { support::UseSeparator(sep); }
  void MakeControl() {
    control_.reset();
    control_ = std::make_unique<KVADFakturaRU>(page_);
  }

  KVADFakturaRU& c() { return *control_; }
  InvoiceSurface& w() { return control_->Widgets(); }
  forms::Grid& lines() { return w().grdPozycje; }
  forms::Grid& rates() { return w().grdStawki; }
  forms::Grid& totals() { return w().grdSuma; }

  // A complete line: every cell the line check reads holds a valid value.
  static std::vector<std::string> CompleteLine(int number, const LineCells& v = {}) {
    std::vector<std::string> cells(kLineCols);
    cells[0] = std::to_string(number);
    cells[1] = "4607001234567";
    cells[2] = "Труба стальная";
    cells[3] = "10,000";
    cells[4] = "12,55000";
    cells[5] = v.rate;
    cells[7] = v.tax;
    cells[8] = v.net;
    cells[16] = v.gross;
    cells[18] = "S-1";
    cells[19] = "CU";
    cells[22] = v.unit;
    return cells;
  }

  // Writes the lines into rows 1.. of the lines grid and sets LineCount.
  void PutLines(const std::vector<std::vector<std::string>>& rows) {
    lines().SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (int col = 0; col < kLineCols; ++col) {
        lines().SetTextMatrix(static_cast<int>(r) + 1, col, rows[r][static_cast<std::size_t>(col)]);
      }
    }
    c().LineCount = static_cast<int>(rows.size());
  }

  std::vector<std::string> Row(forms::Grid& grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
    return cells;
  }

  support::FixedLocaleAndClock fixed_;  // 2024-03-15 10:30, decimal ","
  headless::HeadlessContainer page_;
  std::unique_ptr<KVADFakturaRU> control_;
};

}  // namespace kvad::invoice
