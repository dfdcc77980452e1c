// A rate comes into a line at three doors: the line dialog, the rate cell edited in place and the
// fill button. Each takes what a user types as the others do, on a "," and a "." desktop: a
// listed rate in any form is the listed rate, another rate keeps its value, and any other text
// is refused with the rate's message while the line keeps its rate and tax. Nothing is rounded
// into a rate first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "invoice/dialogs/dlg_dodaj.h"
#include "tests/invoice/control/invoice_fixture.h"
#include "tests/support/fixed_locale.h"

namespace kvad::invoice {
namespace {

using support::OnDesktop;

enum class Door { kDialog, kCell, kFill };

const char* DoorName(Door door) {
  switch (door) {
    case Door::kDialog:
      return "line dialog";
    case Door::kCell:
      return "cell";
    case Door::kFill:
      return "fill button";
  }
  return "";
}

class TypedRatesTest : public InvoiceTest {
 protected:
  // One complete line of 10 x 12,55 at 18 %, on the desktop's separator.
  void PutLine(const std::string& separator) {
    std::vector<std::string> line =
        CompleteLine(1, {.rate = "18,00", .tax = "22,59", .net = "125,50", .gross = "148,09"});
    for (std::string& cell : line) cell = OnDesktop(cell, separator);
    PutLines({line});
    c().RecalculateTotals();
    lines().SetRow(1);
    page_.ClearMessages();
  }

  void TypeAt(Door door, const std::string& typed, bool taken) {
    switch (door) {
      case Door::kDialog:
        page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &typed](DlgDodaj& d) {
          page_.ReplaceText(d.cboxStawkaVAT, typed);
          page_.Click(d.ImageModyfikuj);
          // A refused rate keeps the dialog open on it.
          if (d.Visible()) page_.Click(d.ImageZamknij);
        });
        page_.Click(w().btnEdytuj);
        break;
      case Door::kCell:
        ASSERT_TRUE(page_.DblClickCell(lines(), 1, kColRate));
        page_.ReplaceText(w().txtEdycja, typed);
        page_.PressKey(w().txtEdycja, forms::kKeyReturn);
        break;
      case Door::kFill:
        w().cboxStawkaVAT.SetText(typed);
        // A rate that is no rate is refused before the question.
        if (taken) page_.QueueAnswer(forms::MsgAnswer::kYes);
        page_.Click(w().btnNadpisz);
        break;
    }
  }
};

TEST_F(TypedRatesTest, EveryDoorTakesARateAsTypedOrRefusesIt) {
  struct Case {
    const char* typed;  // on a "," desktop
    const char* rate;   // the line's rate after it; "" when refused
    const char* tax;    // of 125,50 at that rate
  };
  const Case cases[] = {
      {"10", "10,00", "12,55"},
      {"10.0", "10,00", "12,55"},
      {"18,000", "18,00", "22,59"},
      {"15.5", "15,50", "19,45"},
      {"100", "100,00", "125,50"},
      {"0", "0,00", "0,00"},
      {"Неоподаткований", "Неоподаткований", "0,00"},
      // Never rounded into a rate: 18,01, 100,00, 100,00, 0,00 and 100,00 they are not.
      {"18,005", "", ""},
      {"100,001", "", ""},
      {"100,004", "", ""},
      {"-0,001", "", ""},
      {"99,999", "", ""},
      {"100,01", "", ""},
      {"abc", "", ""},
  };
  for (const char* separator : {",", "."}) {
    // The control's lists are written in the desktop's form when it starts.
    UseSeparator(separator);
    MakeControl();
    for (Door door : {Door::kDialog, Door::kCell, Door::kFill}) {
      for (const Case& t : cases) {
        const std::string typed = OnDesktop(t.typed, separator);
        SCOPED_TRACE(std::string(DoorName(door)) + " on \"" + separator + "\": " + typed);
        const bool taken = *t.rate != '\0';
        PutLine(separator);
        TypeAt(door, typed, taken);
        if (taken) {
          EXPECT_EQ(page_.MessageTexts().size(), door == Door::kFill ? 1u : 0u);
          EXPECT_EQ(lines().TextMatrix(1, kColRate), OnDesktop(t.rate, separator));
          EXPECT_EQ(lines().TextMatrix(1, kColTaxAmount), OnDesktop(t.tax, separator));
          EXPECT_TRUE(c().FirstEmptyLineField(1));
        } else {
          EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kRateMessage});
          EXPECT_EQ(lines().TextMatrix(1, kColRate), OnDesktop("18,00", separator));
          EXPECT_EQ(lines().TextMatrix(1, kColTaxAmount), OnDesktop("22,59", separator));
        }
        EXPECT_EQ(page_.PendingAnswers(), 0u);
      }
    }
  }
}

}  // namespace
}  // namespace kvad::invoice
