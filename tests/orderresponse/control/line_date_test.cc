// A line's date kept in the user's own short-date form (the response date copied into the
// lines) read back under each pattern: by the line check, by the line dialog's prefill and by
// the save; a text there that is no date fails its line without a "Type mismatch", and the
// dialog names it before it offers today in its place.

#include <gmock/gmock.h>

#include "framework/numbers/locale_dates.h"
#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LineDateTest : public OffLineOrderResponseTest {
 protected:
  void UsePattern(const std::string& pattern) {
    locale::Override({",", pattern, "%H:%M:%S"});
    PutLines({{"5,000", "5,000"}, {"3,000", "3,000"}});
    w().txtDataPotw.SetValue(forms::DateTime::Date(2024, 3, 15));
    w().txtNrPotw.SetCaption("Пз_З-77");
    w().lblDataZamWart.SetCaption("2024-03-10");
    page_.ClearMessages();
  }
  // The date the line dialog opens with on row 1, the dialog then closed.
  std::optional<forms::DateTime> Prefilled() {
    std::optional<forms::DateTime> shown;
    w().grdPozycje.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&shown](DlgDodaj& d) {
      shown = d.dtDataDostawy.Value();
      d.btnZamknij.UserClick();
    });
    EXPECT_TRUE(page_.Click(w().btnEdytuj));
    return shown;
  }
  void Save(const std::string& name) {
    ChooseFile(Path(name));
    ASSERT_TRUE(page_.Click(w().btnZapisz));
  }
};

TEST_F(LineDateTest, TheResponseDateInTheLinesReadsBackUnderEachPattern) {
  struct Case {
    const char* pattern;
    const char* shown;  // 3 April 2024, a day that could pass for a month
  };
  const Case cases[] = {
      {"%d.%m.%Y", "03.04.2024"}, {"%m/%d/%Y", "04/03/2024"},  {"%m/%d/%y", "04/03/24"},
      {"%Y-%m-%d", "2024-04-03"}, {"%d-%b-%Y", "03-Apr-2024"},
  };
  const forms::DateTime april3 = forms::DateTime::Date(2024, 4, 3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pattern);
    UsePattern(k.pattern);
    w().txtDataPotw.SetValue(april3);
    ASSERT_EQ(Cell(1, kColDeliveryDate), k.shown);
    // The line check.
    EXPECT_EQ(c().IncompleteLineField(1), "");
    // The dialog's prefill, and the dialog's date written back.
    EXPECT_EQ(Prefilled(), april3);
    EXPECT_THAT(page_.Messages(), IsEmpty());
    // The document written.
    Save("answer.xml");
    EXPECT_THAT(page_.Messages(), IsEmpty());
    xml::Document saved;
    ASSERT_TRUE(saved.Load(Path("answer.xml")));
    EXPECT_EQ(saved.SelectSingleNode("//OrderResponseDate").Text(), "2024-04-03");
    EXPECT_EQ(saved.SelectSingleNode("//OrderDate").Text(), "2024-03-10");
  }
}

TEST_F(LineDateTest, ALineDateThatIsNoDateFailsItsLine) {
  for (const char* pattern : {"%d.%m.%Y", "%m/%d/%Y", "%d-%b-%Y"}) {
    for (const char* text : {"31/31/2024", "13.13.2024", "когда-нибудь", "2024-02-30"}) {
      SCOPED_TRACE(std::string(pattern) + " " + text);
      UsePattern(pattern);
      w().grdPozycje.SetTextMatrix(2, kColDeliveryDate, text);
      c().CountCompleteLines();
      EXPECT_EQ(c().IncompleteLineField(2), "Подтверждённая дата поставки");
      EXPECT_EQ(c().CompleteLineCount, 1);
      w().grdPozycje.SetRow(2);
      std::optional<forms::DateTime> shown;
      page_.OnModalAs<DlgDodaj>("DlgDodaj", [&shown](DlgDodaj& d) {
        shown = d.dtDataDostawy.Value();
        d.btnZamknij.UserClick();
      });
      ASSERT_TRUE(page_.Click(w().btnEdytuj));
      EXPECT_EQ(shown, forms::DateTime::Date(2024, 3, 15)) << "opens with today";
      // ... having said so first: today never replaces the line's text unseen.
      EXPECT_THAT(page_.MessageTexts(),
                  ElementsAre("Не удалось прочитать поле 'Подтверждённая дата поставки': \"" +
                              std::string(text) +
                              "\".\rОкно строки предложит сегодняшнюю дату; выберите нужную."));
      page_.ClearMessages();
      ASSERT_TRUE(page_.Click(w().btnZapisz));
      EXPECT_THAT(page_.MessageTexts(),
                  ElementsAre("Не все товарные позиции заполнены правильно.\rПозиция номер 2, "
                              "поле 'Подтверждённая дата поставки'."));
      EXPECT_FALSE(FileExists("answer.xml"));
    }
  }
}

// Under a day-first dash form the response date 2030-02-24 is "24-02-30" in the lines, the very
// text of a file's line date that names no day: the file's reads as none in the line check, the
// response date's as its day.
TEST_F(LineDateTest, AFilesLineDateIsReadAsDocumentsWriteDates) {
  // The file's second line's date.
  for (const char* line_date : {"24-02-30", "01-02-29", "4-3-24"}) {
    SCOPED_TRACE(line_date);
    UsePattern("%d-%m-%y");
    Save("answer.xml");
    ASSERT_THAT(page_.Messages(), IsEmpty());
    std::string file = ReadFile(Path("answer.xml"));
    const std::string line_end = "</Line-Item>";
    const std::size_t second = file.find(line_end, file.find(line_end) + 1);
    ASSERT_NE(second, std::string::npos);
    file.insert(second,
                std::string("<ExpectedDeliveryDate>") + line_date + "</ExpectedDeliveryDate>");
    WriteFile("with_dates.xml", file);
    ChooseFile(Path("with_dates.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    ASSERT_EQ(c().LineCount, 2);
    ASSERT_EQ(Cell(2, kColDeliveryDate), line_date);
    EXPECT_EQ(c().IncompleteLineField(2), "Подтверждённая дата поставки");
    // The response date written into the lines in the user's form reads as its day.
    w().txtDataPotw.SetValue(forms::DateTime::Date(2030, 2, 24));
    ASSERT_EQ(Cell(1, kColDeliveryDate), "24-02-30");
    EXPECT_EQ(c().IncompleteLineField(1), "");
    EXPECT_EQ(c().IncompleteLineField(2), "");
  }
}

}  // namespace
}  // namespace kvad::orderresponse
