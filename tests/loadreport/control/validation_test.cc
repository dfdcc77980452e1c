// The line dialog's check before its OK accepts a line: each row of the table starts from a valid
// line, breaks one field and expects the exact box and the focus; the bounds themselves pass.

#include <gmock/gmock.h>

#include <functional>

#include "framework/numbers/picker_dates.h"

#include "tests/loadreport/control/loadreport_fixture.h"

namespace kvad::loadreport {
namespace {

using ::testing::IsEmpty;

// Starts off line with both party files and the dialog's lists filled, so a default LineInput
// gives a line that passes.
class ValidationTest : public OffLineLoadReportTest {};

TEST_F(ValidationTest, TheFirstFailingFieldIsReportedAndTakesTheFocus) {
  struct Case {
    const char* name;
    std::function<void(DlgDodaj&)> do_break;
    const char* text;   // nullptr: the line is accepted
    const char* focus;  // the field with the focus after the box; nullptr: not moved to a field
  };
  // The first two wagon rows differ: an empty number is missing, while 52047322 changes only the
  // last digit of the default 52047321, so it is refused as incorrect.
  const Case cases[] = {
      {"no wagon", [](DlgDodaj& d) { d.txtWagonNumber.SetText(""); },
       "Отсутствует или некорректное значение поля  'Номер вагона'", "txtWagonNumber"},
      {"a wrong check digit", [](DlgDodaj& d) { d.txtWagonNumber.SetText("52047322"); },
       "Некорректное значение поля  'Номер вагона'", "txtWagonNumber"},
      {"a blank old wagon", [](DlgDodaj& d) { d.txtOldWagonNumber.SetText("  "); },
       "Отсутствует или некорректное значение поля  'Номер вагона предыдущий'",
       "txtOldWagonNumber"},
      {"an old wagon with a comma", [](DlgDodaj& d) { d.txtOldWagonNumber.SetText("1,8"); },
       "Некорректное значение поля  'Номер вагона предыдущий'", "txtOldWagonNumber"},
      {"both stations empty",
       [](DlgDodaj& d) {
         // Station rows expect no focus on either station box; the loop below checks only that the
         // focus did not go there.
         d.cboxDestinationStation.SetListIndex(-1);
         d.cboxDestinationStationCode.SetListIndex(-1);
       },
       "Отсутствует или некорректное значение поля  'Код Станции Назначения'", nullptr},
      // The code goes with its name: the check asks for the code.
      {"no station name",
       [](DlgDodaj& d) {
         d.cboxDestinationStation.SetListIndex(-1);
         d.cboxDestinationStation.SetText("");
       },
       "Отсутствует или некорректное значение поля  'Код Станции Назначения'", nullptr},
      {"a station name no entry bears",
       [](DlgDodaj& d) { d.cboxDestinationStation.SetText("Москва-Киевская"); },
       "Отсутствует или некорректное значение поля  'Код Станции Назначения'", nullptr},
      {"no sender", [](DlgDodaj& d) { d.cboxSender.SetListIndex(-1); },
       "Отсутствует или некорректное значение поля  'Грузоотправитель'", "cboxSender"},
      {"no consignee", [](DlgDodaj& d) { d.cboxConsigner.SetListIndex(-1); },
       "Отсутствует или некорректное значение поля  'Грузополучатель'", "cboxConsigner"},
      {"no bill", [](DlgDodaj& d) { d.txtRwBillNumber.SetText(""); },
       "Отсутствует или некорректное значение поля  'Номер накладной'", "txtRwBillNumber"},
      {"no pipe", [](DlgDodaj& d) { d.txtPipeNumber.SetText(""); },
       "Отсутствует или некорректное значение поля  'Номер трубы'", "txtPipeNumber"},
      // Codes are written without the white space around them: one of blanks alone is none.
      {"a bill of blanks", [](DlgDodaj& d) { d.txtRwBillNumber.SetText("   "); },
       "Отсутствует или некорректное значение поля  'Номер накладной'", "txtRwBillNumber"},
      {"a pipe of a line break", [](DlgDodaj& d) { d.txtPipeNumber.SetText("\r\n"); },
       "Отсутствует или некорректное значение поля  'Номер трубы'", "txtPipeNumber"},
      {"a pipe of another line between blanks",
       [](DlgDodaj& d) {
         d.members().PipeNumberList = {"T1", ""};
         d.txtPipeNumber.SetText(" T1 ");
       },
       "Некорректное значение поля  'Номер трубы'", "txtPipeNumber"},
      {"a pipe of another line in other letter case",
       [](DlgDodaj& d) {
         d.members().PipeNumberList = {"t1", ""};
         d.txtPipeNumber.SetText("T1");
       },
       "Некорректное значение поля  'Номер трубы'", "txtPipeNumber"},
      {"a weight that is no number", [](DlgDodaj& d) { d.txtPipeWeight.SetText("12a"); },
       "Отсутствует или некорректное значение поля  'Вес трубы'", "txtPipeWeight"},
      {"a weight a thousandth too high", [](DlgDodaj& d) { d.txtPipeWeight.SetText("70000,001"); },
       "Некорректное значение поля  'Вес трубы'", "txtPipeWeight"},
      {"a weight past the bound by less than a double tells",
       [](DlgDodaj& d) { d.txtPipeWeight.SetText("70000,0000000000001"); },
       "Некорректное значение поля  'Вес трубы'", "txtPipeWeight"},
      {"a negative weight", [](DlgDodaj& d) { d.txtPipeWeight.SetText("-1"); },
       "Некорректное значение поля  'Вес трубы'", "txtPipeWeight"},
      {"no tariff", [](DlgDodaj& d) { d.txtRwTariff.SetText(""); },
       "Отсутствует или некорректное значение поля  'ЖД тариф по накладной в рублях'",
       "txtRwTariff"},
      {"a tariff a hundredth too high", [](DlgDodaj& d) { d.txtRwTariff.SetText("100000000,01"); },
       "Некорректное значение поля  'ЖД тариф по накладной в рублях'", "txtRwTariff"},
      {"both bounds",
       [](DlgDodaj& d) {
         d.txtPipeWeight.SetText("70000");
         d.txtRwTariff.SetText("100000000");
       },
       nullptr, nullptr},
  };
  // Each case registers its own handler before the click and clears the messages, so the boxes
  // seen are only this case's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_.ClearMessages();
    std::string focus;
    bool still_open = false;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
      Fill(d, LineInput{});
      // Focus starts on the bill field, so a check that does not move the focus leaves it off the
      // station boxes.
      d.txtRwBillNumber.SetFocus();
      c.do_break(d);
      d.btnDodaj.UserClick();
      // The dialog's state is read inside the handler, and the dialog is closed if still open so
      // that the modal add click can return.
      still_open = d.Visible();
      focus = d.ActiveControl() != nullptr ? d.ActiveControl()->Name() : "";
      if (still_open) d.btnZamknij.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodaj));
    if (c.text == nullptr) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
      EXPECT_FALSE(still_open);
      continue;
    }
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, c.text);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_TRUE(still_open);
    if (c.focus != nullptr) {
      EXPECT_EQ(focus, c.focus);
    } else {
      EXPECT_NE(focus, "cboxDestinationStation");
      EXPECT_NE(focus, "cboxDestinationStationCode");
    }
  }
}

TEST_F(ValidationTest, LeavingTheFieldsTidiesThem) {
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    Fill(d, LineInput{});
    d.txtOldWagonNumber.SetFocus();
    // Leaving each field tidies it: blanks inside the old wagon number are removed, a pipe number
    // loses only its outer blanks, the weight gets a comma and three decimals, and the tariff gets
    // two.
    page_.ReplaceText(d.txtOldWagonNumber, " 1 8 ");
    d.txtPipeNumber.SetFocus();
    page_.ReplaceText(d.txtPipeNumber, " T 9 ");
    d.txtPipeWeight.SetFocus();
    page_.ReplaceText(d.txtPipeWeight, " 12.5 ");
    d.txtRwTariff.SetFocus();
    page_.ReplaceText(d.txtRwTariff, "7");
    d.txtRwBillNumber.SetFocus();
    EXPECT_EQ(d.txtOldWagonNumber.Text(), "18");
    EXPECT_EQ(d.txtPipeNumber.Text(), "T 9");
    EXPECT_EQ(d.txtPipeWeight.Text(), "12,500");
    EXPECT_EQ(d.txtRwTariff.Text(), "7,00");
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
}

TEST_F(ValidationTest, ANewWagonNumberStartsANewLineAndTheSameOneKeepsIt) {
  // AddLine adds one default line, so the reopened dialog starts from that line's values.
  AddLine({});
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    d.txtPipeNumber.SetText("T2");
    d.txtWagonNumber.SetFocus();
    // The pasted number with a blank is reduced to the same wagon on leaving, so the bill and the
    // typed pipe are kept.
    d.txtWagonNumber.SetText("5204 7321");  // as pasted, beyond the typing limit
    d.txtPipeNumber.SetFocus();
    EXPECT_EQ(d.txtWagonNumber.Text(), "52047321");
    EXPECT_EQ(d.txtRwBillNumber.Text(), "ЭХ-1");
    EXPECT_EQ(d.txtPipeNumber.Text(), "T2");

    d.txtWagonNumber.SetFocus();
    // A different wagon number clears the line's fields and lists and sets the load date back to
    // the start date, while wagonNumber_tmp takes the new number.
    page_.ReplaceText(d.txtWagonNumber, "18");
    d.txtPipeNumber.SetFocus();
    EXPECT_EQ(d.members().wagonNumber_tmp, "18");
    EXPECT_EQ(d.txtOldWagonNumber.Text(), "");
    EXPECT_EQ(d.txtRwBillNumber.Text(), "");
    EXPECT_EQ(d.txtPipeNumber.Text(), "");
    EXPECT_EQ(d.txtQualityPipeSertificateNo.Text(), "");
    EXPECT_EQ(d.cboxDestinationStation.Text(), "");
    EXPECT_EQ(d.cboxConsigner.ListIndex(), -1);
    EXPECT_EQ(d.cboxSender.ListIndex(), -1);
    EXPECT_EQ(numbers::PickerXmlDate(*d.txtLoadDate.Value()), "2024-03-15");
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
  // The dialog was closed without OK, so only the first line counts.
  EXPECT_EQ(c().LineCount, 1);
}

}  // namespace
}  // namespace kvad::loadreport
