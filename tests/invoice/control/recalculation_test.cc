// The full recalculation of every line (the recalculate button, the fill buttons and the end of
// an in-place edit all run it) must show exactly what recalculating line by line shows, with
// the totals brought up to date after each line: every cell of the three grids, every shade,
// the counters, the current cells and the boxes. The invoice below mixes rates, incomplete
// lines, lines the line check refuses and products of the dictionary, in both locales.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/invoice/control/invoice_fixture.h"
#include "tests/support/headless_container.h"

namespace kvad::invoice {
namespace {

constexpr int kLines = 300;

// A fixed spread of numbers, so neighbouring lines differ in every cell.
std::uint32_t Spread(int i) { return (static_cast<std::uint32_t>(i) * 2654435761U) ^ 0x5bd1e995U; }

std::string DictionaryEan(std::uint32_t k) { return "59010000000" + std::to_string(10 + k % 20); }

// The partner's dictionary: the products whose EANs DictionaryEan gives.
std::string Dictionary() {
  std::string xml = "<dictionary-response><document-content><Document-ProductCatalog><items>";
  for (std::uint32_t k = 0; k < 20; ++k) {
    xml += "<item><ean>" + DictionaryEan(k) + "</ean><name>Продукт " + std::to_string(k) +
           "</name><suppliercode>D-" + std::to_string(k) + "</suppliercode><unitnetprice>" +
           std::to_string(k * 3 + 1) + ".5</unitnetprice><vat-rate>" + (k % 2 ? "18" : "10") +
           "</vat-rate><unitofmeasure>" + (k % 3 ? "KGM" : "PCE") + "</unitofmeasure></item>";
  }
  return xml + "</items></Document-ProductCatalog></document-content></dictionary-response>";
}

// Line i of the invoice: most lines are complete, some lack a field the line check or the
// line dialog's check wants, some carry stale amounts the recalculation replaces.
std::vector<std::string> MixedLine(int i, const std::string& sep) {
  const std::uint32_t k = Spread(i);
  auto number = [&](std::uint32_t whole, const char* decimals) {
    return std::to_string(whole) + sep + decimals;
  };
  std::vector<std::string> cells(kLineCols);
  cells[0] = std::to_string(i);
  switch (k % 11) {
    case 0:
      cells[1] = DictionaryEan(k >> 8);
      break;
    case 1:
      cells[1] = "";  // no EAN: complete for the grid, refused by the dialog
      break;
    case 2:
      cells[1] = "46A7001";
      break;
    default:
      cells[1] = "46070012" + std::to_string(10000 + k % 90000);
  }
  cells[2] = (k >> 4) % 29 == 0 ? " " : "Товар № " + std::to_string(i);
  switch ((k >> 6) % 13) {
    case 0:
      cells[3] = "";
      break;
    case 1:
      cells[3] = "abc";
      break;
    default:
      cells[3] = number(k % 900 + 1, "500");
  }
  cells[4] = (k >> 9) % 17 == 0 ? "" : number(k % 5000 + 1, "25000");
  const std::string rates[] = {
      number(18, "00"), number(10, "00"), number(0, "00"), std::string(kNotTaxed), "18", "", "x10",
      number(10, "0")};
  cells[5] = rates[(k >> 11) % 8];
  cells[7] = number(k % 97, "34");
  cells[8] = (k >> 13) % 19 == 0 ? "" : number(k % 1234, "40");
  cells[16] = number(k % 1300, "74");
  cells[17] = (k >> 14) % 3 == 0 ? "" : "B-" + std::to_string(k % 1000);
  cells[18] = (k >> 15) % 7 == 0 ? "" : "S-" + std::to_string(k % 1000);
  cells[19] = (k >> 16) % 5 == 0 ? "RC" : "CU";
  const char* countries[] = {"RU", "", "DE", "XX", "ru"};
  cells[20] = countries[(k >> 17) % 5];
  const char* customs[] = {"",
                           "",
                           "",
                           "10130010/150324/0012345/1",
                           "10130010/150324/0012345",
                           "123/ab",
                           "10130010//0012345"};
  cells[21] = customs[(k >> 19) % 7];
  const char* units[] = {"PCE", "PCE", "KGM", "", "ZZZ"};
  cells[22] = units[(k >> 22) % 5];
  return cells;
}

// Everything the user can see of the three grids and the counters, one text per item.
std::vector<std::string> Snapshot(KVADFakturaRU& control, headless::HeadlessContainer& page) {
  std::vector<std::string> seen;
  InvoiceSurface& s = control.Widgets();
  for (forms::Grid* grid : {&s.grdPozycje, &s.grdStawki, &s.grdSuma}) {
    const std::string name = grid->Name();
    seen.push_back(name + " size " + std::to_string(grid->Rows()) + "x" +
                   std::to_string(grid->Cols()) + " at " + std::to_string(grid->Row()) + "," +
                   std::to_string(grid->Col()) + " sel " + std::to_string(grid->RowSel()) + "," +
                   std::to_string(grid->ColSel()));
    for (int r = 0; r < grid->Rows(); ++r) {
      for (int c = 0; c < grid->Cols(); ++c) {
        seen.push_back(name + " (" + std::to_string(r) + "," + std::to_string(c) +
                       ") = " + grid->TextMatrix(r, c));
      }
    }
  }
  // The shades of the lines, read cell by cell (which moves the current cell: last).
  forms::Grid& lines = s.grdPozycje;
  for (int r = 1; r < lines.Rows(); ++r) {
    lines.SetRow(r);
    for (int c = 1; c < lines.Cols(); ++c) {
      lines.SetCol(c);
      seen.push_back("shade (" + std::to_string(r) + "," + std::to_string(c) +
                     ") = " + std::to_string(lines.CellBackColor()));
    }
  }
  seen.push_back("LineCount " + std::to_string(control.LineCount));
  seen.push_back("CompleteLineCount " + std::to_string(control.CompleteLineCount));
  seen.push_back("MissingFieldName " + control.MissingFieldName);
  seen.push_back("wait cursor " + std::to_string(page.WaitCursorDepth()));
  for (const headless::ShownMessage& box : page.Messages()) {
    seen.push_back("box " + box.title + ": " + box.text);
  }
  return seen;
}

// Makes the control of the mixed invoice, runs `recalculate` on it and returns what it shows.
std::vector<std::string> Recalculated(const std::string& sep,
                                      const std::function<void(KVADFakturaRU&)>& recalculate) {
  locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  headless::HeadlessContainer page;
  KVADFakturaRU control(page);
  control.ProductCatalogLoaded = control.ProductCatalogDoc.LoadXml(Dictionary());
  control.LineDialog().dic_sorted = true;
  control.LineDialog().SortAndLoadDictionaries();
  forms::Grid& lines = control.Widgets().grdPozycje;
  lines.SetRows(kLines + 1);
  for (int i = 1; i <= kLines; ++i) {
    const std::vector<std::string> cells = MixedLine(i, sep);
    for (int c = 0; c < kLineCols; ++c) lines.SetTextMatrix(i, c, cells[c]);
  }
  control.LineCount = kLines;
  control.RecalculateTotals();
  recalculate(control);
  return Snapshot(control, page);
}

// Each line in turn rewritten from the line dialog, the totals recomputed after it, then
// shaded: the recalculation as the control first did it.
void LineByLine(KVADFakturaRU& control) {
  forms::Grid& lines = control.Widgets().grdPozycje;
  for (int r = 1; r <= control.LineCount; ++r) {
    lines.SetRow(r);
    control.QuietEdit = true;
    control.btnEdytuj_Click();
    control.QuietEdit = false;
    control.RecalculateTotals();
    lines.SetRow(r);
    const forms::Color shade = control.FirstEmptyLineField(r) ? forms::kWhite : kIncompleteLine;
    for (int c = kFirstShadedCol; c <= kLastShadedCol; ++c) {
      lines.SetCol(c);
      lines.SetCellBackColor(shade);
    }
  }
  lines.SetRow(1);
  lines.SetCol(1);
}

TEST_F(InvoiceTest, RecalculatingEveryLineShowsWhatLineByLineShows) {
  for (const char* sep : {",", "."}) {
    SCOPED_TRACE(std::string("separator ") + sep);
    const std::vector<std::string> expected = Recalculated(sep, LineByLine);
    const std::vector<std::string> seen =
        Recalculated(sep, [](KVADFakturaRU& control) { control.btnPrzelicz_Click(); });
    for (std::size_t i = 0; i < expected.size() && i < seen.size(); ++i) {
      ASSERT_EQ(seen[i], expected[i]) << "item " << i;
    }
    ASSERT_EQ(seen.size(), expected.size());
    // The invoice exercises what it should: complete and incomplete lines, several rates.
    const std::string complete = "CompleteLineCount ";
    for (const std::string& item : seen) {
      if (item.rfind(complete, 0) == 0) {
        const int count = std::stoi(item.substr(complete.size()));
        // (A customs number without its date or its parts, or a country the ISO list lacks,
        // stays incomplete: a tenth is plenty.)
        EXPECT_GT(count, kLines / 10);
        EXPECT_LT(count, kLines);
      }
    }
    const auto is_rate_row = [](const std::string& rate) {
      return [rate](const std::string& item) {
        return item.rfind("grdStawki (", 0) == 0 && item.find(",0) = " + rate) != std::string::npos;
      };
    };
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), is_rate_row("18")));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), is_rate_row(std::string(kNotTaxed))));
  }
}

}  // namespace
}  // namespace kvad::invoice
