// A line's loading and customs dates kept in the user's own short-date form read back as the
// dates the dialog gave, whatever the pattern: in the report written, in the next dialog and in
// the line check; a text that is no date only makes its line incomplete.

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>

#include "framework/numbers/picker_dates.h"
#include "tests/loadreport/control/loadreport_fixture.h"

namespace kvad::loadreport {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DatesTest : public OffLineLoadReportTest {
 protected:
  // Adds a line whose dates are picked in the dialog.
  void AddDatedLine(const std::string& pipe, const char* load, const char* custom) {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [=](DlgDodaj& d) {
      Fill(d, LineInput{.pipe = pipe});
      d.txtLoadDate.SetValueText(load);
      d.txtDateCustom.SetValueText(custom);
      d.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodaj));
  }
  // The dates the next Add offers, as "yyyy-mm-dd".
  std::pair<std::string, std::string> Offered() {
    std::pair<std::string, std::string> offered;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&offered](DlgDodaj& d) {
      offered = {numbers::PickerXmlDate(*d.txtLoadDate.Value()),
                 numbers::PickerXmlDate(*d.txtDateCustom.Value())};
      d.btnZamknij.UserClick();
    });
    EXPECT_TRUE(page_.Click(w().btnDodaj));
    return offered;
  }
  std::string Made() {
    std::optional<xml::Document> doc = c().MakeLoadReport();
    return doc ? doc->Xml() : "(none)";
  }
};

TEST_F(DatesTest, EveryPatternReadsBackTheDatesItWrote) {
  struct Case {
    const char* pattern;
    const char* load_cell;    // 3 April 2024 as the cell shows it
    const char* custom_cell;  // 25 April 2024
  };
  const Case cases[] = {
      {"%d.%m.%Y", "03.04.2024", "25.04.2024"},   {"%m/%d/%Y", "04/03/2024", "04/25/2024"},
      {"%m/%d/%y", "04/03/24", "04/25/24"},       {"%Y-%m-%d", "2024-04-03", "2024-04-25"},
      {"%d-%b-%Y", "03-Apr-2024", "25-Apr-2024"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pattern);
    locale::Override({",", k.pattern, "%H:%M:%S"});
    ASSERT_TRUE(page_.Click(w().btnNowy));
    AddDatedLine("T1", "2024-04-03", "2024-04-25");
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, kColDateLoad), k.load_cell);
    EXPECT_EQ(Cell(1, kColDateCustom), k.custom_cell);

    // The line check.
    EXPECT_TRUE(c().PozycjaKompletna(1));
    // The report written.
    const std::string made = Made();
    EXPECT_THAT(made, HasSubstr("<DateLoad>2024-04-03</DateLoad>"));
    EXPECT_THAT(made, HasSubstr("<DateCustom>2024-04-25</DateCustom>"));
    // The dialog's prefill.
    EXPECT_EQ(Offered(), std::make_pair(std::string("2024-04-03"), std::string("2024-04-25")));

    // A text that is no date in the pattern: the line is incomplete, the report is still built
    // and keeps the text, the dialog offers today for it once the user is told so.
    for (const char* no_date : {"2024-04-31", "25/25/2024", "вчера"}) {
      SCOPED_TRACE(no_date);
      w().grdPozycje.SetTextMatrix(1, kColDateCustom, no_date);
      EXPECT_FALSE(c().PozycjaKompletna(1));
      EXPECT_THAT(Made(), HasSubstr(std::string("<DateCustom>") + no_date + "</DateCustom>"));
      page_.ClearMessages();
      EXPECT_EQ(Offered(), std::make_pair(std::string("2024-04-03"), std::string("2024-03-15")));
      EXPECT_THAT(
          page_.MessageTexts(),
          ElementsAre(std::string("Не удалось прочитать поле 'Дата на штампе выпуск "
                                  "разрешен': \"") +
                      no_date + "\".\rОкно строки предложит сегодняшнюю дату; выберите нужную."));
      page_.ClearMessages();
    }
  }
}

// Under a two-digit year, a date the dialog gives reads back as that day whatever its century:
// one from 2030 on, and one too far from today for two digits to tell (written in full).
TEST_F(DatesTest, ATwoDigitYearReadsBackAsTheDayTheDialogGave) {
  locale::Override({",", "%d.%m.%y", "%H:%M:%S"});
  struct Case {
    const char* custom;
    const char* cell;
  };
  const Case cases[] = {{"2031-04-25", "25.04.31"}, {"1930-11-05", "05.11.1930"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.custom);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    AddDatedLine("T1", "2024-04-03", k.custom);
    EXPECT_EQ(Cell(1, kColDateCustom), k.cell);
    EXPECT_TRUE(c().PozycjaKompletna(1));
    EXPECT_THAT(Made(), HasSubstr(std::string("<DateCustom>") + k.custom + "</DateCustom>"));
    EXPECT_EQ(Offered(), std::make_pair(std::string("2024-04-03"), std::string(k.custom)));
    EXPECT_THAT(page_.Messages(), IsEmpty());
  }
}

}  // namespace
}  // namespace kvad::loadreport
