// The certificate's shell and header: what start-up shows, the grids' titles and widths, the
// header boxes tidied when left, and the header check before a save or a send.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "framework/numbers/picker_dates.h"
#include "tests/qualitycert/control/qualitycert_fixture.h"

namespace kvad::qualitycert {
namespace {

using ::testing::IsEmpty;

// These tests drive the certificate window through the offline fixture: c() is the controller, w()
// its window surface and page_ the headless page that performs clicks and typing and records
// message boxes. Each test builds a state, either from start-up, from FillHeader or by typing into
// one box, and then reads captions, grid cells, box texts, messages or the written file. Tidying a
// box happens when focus leaves it, so the tests follow a set order: focus the box, type through
// page_, then move focus elsewhere or click a command. The header check either passes silently or
// shows one exclamation message and puts focus on the box that failed.
class HeaderTest : public OffLineQualityCertTest {};

// Start-up in offline mode sends no portal requests, and both dates show the fixture's today,
// 2024-03-15.
TEST_F(HeaderTest, StartUpShowsANewCertificate) {
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_THAT(portal_.Requests(), IsEmpty());
  QualityCertSurface& s = w();
  EXPECT_EQ(s.lblILNNadawcaWart.Caption(), kOwnIln);
  EXPECT_EQ(s.lblILNOdbiorcaWart.Caption(), kPartnerIln);
  EXPECT_EQ(s.lblVersion.Caption(), "KVADQualityPipeCoatingSertificates 1.0.0.0");
  EXPECT_EQ(s.lblOnLineStatus.Caption(), "Off-Line");
  EXPECT_EQ(s.frmDaneNaglowka.Caption(), "Данные загаловка рапортa по погрузке");
  EXPECT_EQ(s.lblQualityPipeCoatingSertificateNo.Caption(), "№ сертификата качества покрытия :");
  for (forms::DatePicker* date : {&s.txtRWBillDate, &s.txtQualityPipeCoatingSertificatesDate}) {
    EXPECT_EQ(numbers::PickerXmlDate(*date->Value()), "2024-03-15");
    EXPECT_EQ(date->CustomFormat(), "yyy-MM-dd");
  }
  // The wagon box stops at eight characters, which is why the wagon codes below are eight digits
  // at most.
  EXPECT_EQ(s.txtWagon.MaxLength(), 8);
  EXPECT_EQ(s.txtPipeProducer.MaxLength(), 256);
  for (forms::CommandButton* button : {&s.btnDodaj, &s.btnEdytuj, &s.btnUsun}) {
    EXPECT_TRUE(button->Enabled());
  }

  // Eleven columns, five of them shown; the last one untitled.
  forms::Grid& g = s.grdPozycje;
  // This is an ASSERT rather than an EXPECT, so the loop below never reads past the two
  // eleven-entry arrays when the column count differs.
  ASSERT_EQ(g.Cols(), kLineCols);
  const char* titles[] = {"№",
                          "№ сертификата качества трубы",
                          "№ стальной трубы",
                          "Длина трубы",
                          "Вес стальной трубы",
                          "Толщина изоляции",
                          "Адгезия",
                          "Прочность при ударе",
                          "Диэлектрическая сплошность",
                          "Номер партии покрытия",
                          ""};
  // A width of zero is what hides a column: indices 1, 5, 6, 7, 8 and 10 are zero, leaving five
  // shown.
  const int widths[] = {525, 0, 3000, 1750, 1800, 0, 0, 0, 0, 4000, 0};
  for (int col = 0; col < kLineCols; ++col) {
    EXPECT_EQ(g.TextMatrix(0, col), titles[col]) << col;
    EXPECT_EQ(g.ColWidth(col), widths[col]) << col;
  }
  EXPECT_EQ(s.grdSuma.TextMatrix(0, 0), "Количество строк");
  // The result fits row times eleven columns plus column: 2*11+3 = 25.
  EXPECT_EQ(c().IndexGrdPozycje(2, 3), 25);
}

// A header code typed with blanks around it is kept whole: the blanks take none of its limit.
TEST_F(HeaderTest, CodesTypedWithBlanksAroundThemAreKeptWhole) {
  // The wagon code fills its eight-character limit, so a limit counted over the whole text would
  // cut a character once the two blanks are added.
  const std::pair<forms::TextBox*, std::string> cases[] = {
      {&w().txtWagon, "52047321"},
      {&w().txtRwBillNo, std::string(16, '7')},
      {&w().txtQualityPipeCoatingSertificateNo, std::string(16, 'C')},
  };
  for (const auto& [box, code] : cases) {
    // ReplaceText goes through the page as typing would, unlike SetText, so the box's limit
    // applies.
    page_.ReplaceText(*box, " " + code + " ");
    // The blanks are still there because focus has not left the box; tidying only happens on
    // leave.
    EXPECT_EQ(box->Text(), " " + code + " ") << box->Name();
  }
}
TEST_F(HeaderTest, NewEmptiesTheHeaderAndSetsTheDatesToToday) {
  FillHeader();
  // An old date is set so the test can show that New puts the date back to the fixture's today,
  // not merely leaves it as it was.
  w().txtRWBillDate.SetValueText("2020-01-02");
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_EQ(w().txtWagon.Text(), "");
  EXPECT_EQ(w().txtBasicPrimerMaterial.Text(), "");
  EXPECT_EQ(numbers::PickerXmlDate(*w().txtRWBillDate.Value()), "2024-03-15");
}

// On leave, the wagon loses every blank, including inner ones (" 5204 73" becomes "520473"). A
// size is rewritten with a comma and two decimals. A size holding letters is only trimmed.
TEST_F(HeaderTest, LeavingTheWagonAndTheSizesTidiesThem) {
  struct Case {
    const char* box;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {"txtWagon", " 5204 73", "520473"},   {"txtDiameter", " 1020.5 ", "1020,50"},
      {"txtDiameter", "1020,5", "1020,50"}, {"txtThickness", "12", "12,00"},
      {"txtThickness", " 12 мм ", "12 мм"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    // dynamic_cast on a reference throws std::bad_cast if the named control is not a text box.
    auto& box = dynamic_cast<forms::TextBox&>(*w().FindControl(k.box));
    box.SetFocus();
    page_.ReplaceText(box, k.typed);
    // Moving focus to another box is what makes the first box's leave tidying run.
    w().txtVendor.SetFocus();
    EXPECT_EQ(box.Text(), k.kept);
  }
}

// The commands' pictures take no focus: a box typed in last is tidied by the command as leaving
// it would, before the check reads it and the certificate is written.
TEST_F(HeaderTest, ACommandTidiesTheBoxTypedInLast) {
  struct Case {
    const char* box;
    const char* typed;
    const char* shown;
    const char* written;
  };
  // The screen shows a comma and the file a point. "12.5" is shown as "12,50" and written as
  // "12.50", and "1e1" is read as ten, giving "10,00".
  const Case cases[] = {
      {"txtThickness", "12.5", "12,50", "<Thickness>12.50</Thickness>"},
      {"txtThickness", " 12,5 ", "12,50", "<Thickness>12.50</Thickness>"},
      {"txtDiameter", "1e1", "10,00", "<Diameter>10.00</Diameter>"},
      {"txtWagon", "5204 737", "5204737", "<Wagon>5204737</Wagon>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.box) + " " + k.typed);
    FillHeader();
    auto& box = dynamic_cast<forms::TextBox&>(*w().FindControl(k.box));
    box.SetFocus();
    page_.ReplaceText(box, k.typed);
    // Old messages are cleared so the empty check after the save sees only what the save itself
    // showed.
    page_.ClearMessages();
    // The case index gives each case its own file, cert-0.xml to cert-3.xml, so a case never reads
    // a file written by an earlier one.
    const std::string path = Path(std::string("cert-") + std::to_string(&k - cases) + ".xml");
    ChooseFile(path);
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(box.Text(), k.shown);
    EXPECT_THAT(ReadFile(path), testing::HasSubstr(k.written));
    // Focus stays on the typed box because clicking the command took none.
    EXPECT_EQ(w().ActiveControl(), &box);
  }
}

// Each case refills a valid header, breaks one box and runs the check. The check returns false,
// shows one message naming that box and moves focus to it. A passing case shows nothing.
TEST_F(HeaderTest, TheHeaderCheckNamesTheFirstFieldThatFails) {
  struct Case {
    const char* box;
    const char* text;  // what the box is given
    const char* message;
  };
  const Case cases[] = {
      {"txtQualityPipeCoatingSertificateNo", "",
       "Не задано поле  '№ сертификата качества покрытия'"},
      {"txtRwBillNo", "", "Не задано поле  'Накладная №'"},
      // A code is written without the white space around it: one of blanks alone is none; a
      // free text of blanks is kept as typed.
      {"txtQualityPipeCoatingSertificateNo", "   ",
       "Не задано поле  '№ сертификата качества покрытия'"},
      {"txtRwBillNo", " \n", "Не задано поле  'Накладная №'"},
      {"txtWagon", "  ", "Не задано поле  '№ вагона'"},
      {"txtPipeCoatingProduser", "", "Не задано поле  'Завод-изготовитель покрытия'"},
      {"txtConsigner", "", "Не задано поле  'Грузополучатель'"},
      {"txtClient", "", "Не задано поле  'Заказчик'"},
      {"txtPipeProducer", "", "Не задано поле  'Завод-изготовитель труб'"},
      {"txtVendor", "", "Не задано поле  'Поставщик'"},
      {"txtProductDenomination", "", "Не задано поле  'Наименование товара'"},
      {"txtWagon", "", "Не задано поле  '№ вагона'"},
      {"txtWagon", "52047322", "Некорректное значение поля  'Номер вагона'"},
      {"txtCoatingStandard", "", "Не задано поле  'ТУ покрытия'"},
      {"txtDiameter", "", "Отсутствует или некорректное значение поля  'Диаметр трубы'"},
      {"txtDiameter", "12a", "Отсутствует или некорректное значение поля  'Диаметр трубы'"},
      {"txtThickness", "x", "Отсутствует или некорректное значение поля  'Толщина стенки'"},
      {"txtBasicLayerMaterial", "", "Не задано поле  'Материал покрытия осн. слоя'"},
      {"txtBasicAdhesiveMaterial", "", "Не задано поле  'Материал покрытия адгезивного слоя'"},
      {"txtBasicPrimerMaterial", "", "Не задано поле  'Материал покрытия грунт. слоя'"},
      {"txtBasicPrimerMaterial", " ", nullptr},  // blanks fill a field
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message == nullptr ? "passes" : k.message);
    FillHeader();
    auto& box = dynamic_cast<forms::TextBox&>(*w().FindControl(k.box));
    // SetText sets the text without typing, and focus then goes to txtVendor. The check therefore
    // has to move focus back to the failing box itself, which the last expectation verifies.
    box.SetText(k.text);
    w().txtVendor.SetFocus();
    page_.ClearMessages();
    // The check returns true only for the case that expects no message.
    EXPECT_EQ(c().SprawdzNaglowek(), k.message == nullptr);
    if (k.message == nullptr) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
      continue;
    }
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, k.message);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    // The header check warns with an exclamation icon, while the line dialog uses the critical
    // icon.
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_EQ(w().ActiveControl(), &box);
  }
}

}  // namespace
}  // namespace kvad::qualitycert
