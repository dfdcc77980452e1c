// A rate comes into a note's line at two doors: the line dialog and the fill button. Each takes
// what a user types as the other does, and as the invoice does, on a "," and a "." desktop: a
// listed rate in any form is the listed rate, another rate keeps its value, and any other text
// is refused with the rate's message while the line keeps its rate and tax. Nothing is rounded
// into a rate first, neither what is shown nor what the line's tax is computed at.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/deliverynote/control/note_fixture.h"
#include "tests/support/fixed_locale.h"

namespace kvad::deliverynote {
namespace {

using support::OnDesktop;

using ::testing::ElementsAre;

enum class Door { kDialog, kFill };

class TypedRatesTest : public NoteTest {
 protected:
  // A note started on that desktop: its lists are written in the desktop's form.
  void StartOn(const std::string& separator) {
    TearDown();
    SetUp();
    support::UseSeparator(separator);
    WriteParties();
    StartOffLine();
  }

  // One complete line of 1 x 10 at 18 %.
  void PutLine(const std::string& separator) {
    PutRow(w().grdPozycje, 1,
           {{kColNumber, "1"},
            {kColEan, "4600000000017"},
            {kColQuantity, "1"},
            {kColNetPrice, "10"},
            {kColRate, OnDesktop("18,00", separator)},
            {kColUnit, "PCE"}});
    c().LineCount = 1;
    ASSERT_TRUE(page_.Click(w().btnPrzelicz));
    ASSERT_EQ(Cell(1, kColTaxAmount), OnDesktop("1,800", separator));
    w().grdPozycje.SetRow(1);
    page_.ClearMessages();
  }

  void TypeAt(Door door, const std::string& typed, bool taken) {
    if (door == Door::kDialog) {
      page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &typed](DlgDodaj& d) {
        page_.ReplaceText(d.cboxStawkaVAT, typed);
        page_.Click(d.ImageModyfikuj);
        // A refused rate keeps the dialog open on it.
        if (d.Visible()) page_.Click(d.ImageZamknij);
      });
      page_.Click(w().btnEdytuj);
      return;
    }
    w().comboStawkaVAT.SetText(typed);
    // A rate that is no rate is refused before the question.
    if (taken) page_.QueueAnswer(forms::MsgAnswer::kYes);
    page_.Click(w().btnNadpisz);
  }
};

TEST_F(TypedRatesTest, EveryDoorTakesARateAsTypedOrRefusesIt) {
  struct Case {
    const char* typed;  // on a "," desktop
    const char* rate;   // the line's rate after it; "" when refused
    const char* tax;    // of 10,000 at that rate
  };
  const Case cases[] = {
      {"10", "10,00", "1,000"},
      {"10.0", "10,00", "1,000"},
      {"18,000", "18,00", "1,800"},
      {"15.5", "15,50", "1,550"},
      {"100", "100,00", "10,000"},
      {"Неоподаткований", "Неоподаткований", "0,000"},
      // Never rounded into a rate: 18,01, 100,00, 100,00, 0,00 and 100,00 they are not.
      {"18,005", "", ""},
      {"100,001", "", ""},
      {"100,004", "", ""},
      {"-0,001", "", ""},
      {"99,999", "", ""},
      {"150", "", ""},
      {"abc", "", ""},
  };
  for (const char* separator : {",", "."}) {
    StartOn(separator);
    for (Door door : {Door::kDialog, Door::kFill}) {
      for (const Case& t : cases) {
        const std::string typed = OnDesktop(t.typed, separator);
        SCOPED_TRACE(std::string(door == Door::kDialog ? "line dialog" : "fill button") + " on \"" +
                     separator + "\": " + typed);
        const bool taken = *t.rate != '\0';
        PutLine(separator);
        TypeAt(door, typed, taken);
        if (taken) {
          EXPECT_EQ(page_.MessageTexts().size(), door == Door::kFill ? 1u : 0u);
          EXPECT_EQ(Cell(1, kColRate), OnDesktop(t.rate, separator));
          EXPECT_EQ(Cell(1, kColTaxAmount), OnDesktop(t.tax, separator));
          EXPECT_EQ(c().CompleteLineCount, 1);
        } else {
          EXPECT_THAT(page_.MessageTexts(),
                      ElementsAre("Отсутствует или некорректное значение поля 'Ставка НДС'"));
          EXPECT_EQ(Cell(1, kColRate), OnDesktop("18,00", separator));
          EXPECT_EQ(Cell(1, kColTaxAmount), OnDesktop("1,800", separator));
        }
        EXPECT_EQ(page_.PendingAnswers(), 0u);
      }
    }
  }
}

}  // namespace
}  // namespace kvad::deliverynote
