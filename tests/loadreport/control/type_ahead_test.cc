// Type-ahead as the user types into a header list and a dialog list: completion with the rest
// selected and the station's code chosen, typing on, a text that starts no entry, deleting, text
// with pattern characters, and the arrow keys.

#include <gmock/gmock.h>

#include <string>

#include "tests/loadreport/control/loadreport_fixture.h"

namespace kvad::loadreport {
namespace {

// Key codes as PressKey takes them, named by their use here.
constexpr int kBackspace = 8;
constexpr int kDown = 40;

class TypeAheadTest : public LoadReportTest {
 protected:
  // Both catalogues are written before StartOffLine so the control loads them at start; the
  // bracketed station holds pattern characters, and the producer file lists ABC before AB.
  void SetUp() override {
    LoadReportTest::SetUp();
    WriteParties();
    WriteFile(kStationCatalogue,
              "<Document-LocalizationsCatalog><localizations>"
              "<localization><code>181607</code><number>Москва</number></localization>"
              "<localization><code>183305</code><number>Мосальск</number></localization>"
              "<localization><code>000001</code><number>[Тест]</number></localization>"
              "</localizations></Document-LocalizationsCatalog>");
    WriteFile(kPipeProducerCatalogue,
              "<Document-LocalizationsCatalog><localizations>"
              "<localization><number>ABC</number></localization>"
              "<localization><number>AB</number></localization>"
              "</localizations></Document-LocalizationsCatalog>");
    StartOffLine();
  }
  // What one step leaves: the name box's text, its selection start and length counted in
  // characters rather than bytes, and the text of the matching code box.
  struct State {
    std::string text;
    int sel_start;
    int sel_length;
    std::string code;
  };
  static State Of(const forms::ComboBox& names, const forms::ComboBox& codes) {
    return {names.Text(), names.SelStart(), names.SelLength(), codes.Text()};
  }
};

TEST_F(TypeAheadTest, AHeaderStationCompletesAndChoosesItsCode) {
  forms::ComboBox& names = w().cboxStationSend;
  forms::ComboBox& codes = w().cboxStationSendCode;
  struct Step {
    const char* what;
    std::function<void()> act;
    State expected;
  };
  // Typed lowercase "мос" completes to "Мосальск", the first listed entry with that start,
  // selecting the untyped rest "альск" (start 3, length 5) and choosing 183305; typing "к"
  // switches to "Москва" with "ва" selected (4, 2). "[" and "?" are taken literally: the bracket
  // completes to "[Тест]", the question mark matches nothing. Deleting all completes to the first
  // entry and selects its six characters.
  const Step steps[] = {
      {"мос", [&] { page_.Type(names, "мос"); }, {"Мосальск", 3, 5, "183305"}},
      {"typing on", [&] { page_.Type(names, "к"); }, {"Москва", 4, 2, "181607"}},
      // A name no entry bears keeps no code of another station.
      {"a text that starts no entry",
       [&] { page_.ReplaceText(names, "Омск"); },
       {"Омск", 4, 0, ""}},
      {"a bracket", [&] { page_.ReplaceText(names, "["); }, {"[Тест]", 1, 5, "000001"}},
      {"a question mark", [&] { page_.ReplaceText(names, "?"); }, {"?", 1, 0, ""}},
      {"everything deleted", [&] { page_.ReplaceText(names, ""); }, {"[Тест]", 0, 6, "000001"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    const State s = Of(names, codes);
    EXPECT_EQ(s.text, step.expected.text);
    EXPECT_EQ(s.sel_start, step.expected.sel_start);
    EXPECT_EQ(s.sel_length, step.expected.sel_length);
    EXPECT_EQ(s.code, step.expected.code);
  }
}

// Typed on past a completion into a name no entry bears: the completion's code goes with it, in
// the header and in the dialog, and the check asks for the code.
TEST_F(TypeAheadTest, ANameTypedPastACompletionKeepsNoCode) {
  // The new catalogue is loaded again through SortAndLoadDictionaries, so both the header list and
  // the dialog list see only these two stations.
  WriteFile(kStationCatalogue,
            "<Document-LocalizationsCatalog><localizations>"
            "<localization><code>181607</code><number>Москва-Товарная</number></localization>"
            "<localization><code>620005</code><number>Омск-Сортировочный</number></localization>"
            "</localizations></Document-LocalizationsCatalog>");
  c().SortAndLoadDictionaries();
  struct Case {
    const char* typed;
    const char* text;
    const char* code;
  };
  // "Омск-П" and "Москва-Киевская" run past a completion into names no entry bears, so their codes
  // must be empty; "Москва-" still completes to its one entry and code.
  const Case cases[] = {
      {"Омск-П", "Омск-П", ""},
      {"Москва-Киевская", "Москва-Киевская", ""},
      {"Москва-", "Москва-Товарная", "181607"},
      {"Омск-Сортировочный", "Омск-Сортировочный", "620005"},
  };
  auto type = [&](forms::ComboBox& names, forms::ComboBox& codes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      // Each case starts from an empty box so no earlier completion is typed over.
      page_.ReplaceText(names, "");
      page_.Type(names, c.typed);
      EXPECT_EQ(names.Text(), c.text);
      EXPECT_EQ(codes.Text(), c.code);
    }
  };
  {
    SCOPED_TRACE("header");
    type(w().cboxStationSend, w().cboxStationSendCode);
    // Leaves the header with a name no entry bears, so the save click must stop at the missing
    // send station code instead of saving a stale one.
    page_.ReplaceText(w().cboxStationSend, "Омск-П");
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(),
                testing::ElementsAre("Не задано поле  'Код Станции Отправления'"));
  }
  // The dialog runs modally inside the add button's click, so its handler is registered first and
  // must close it with btnZamknij, or the click would not return.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
    SCOPED_TRACE("dialog");
    type(d.cboxDestinationStation, d.cboxDestinationStationCode);
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
}

// A code chosen from its list brings its own station's name, over a typed name or a chosen one.
TEST_F(TypeAheadTest, ACodeChosenFromItsListBringsItsName) {
  // A name typed first is replaced by the chosen code's name, and choosing again replaces a chosen
  // name too; the code list's indexes follow the file's order.
  auto choose = [this](forms::ComboBox& names, forms::ComboBox& codes) {
    page_.ReplaceText(names, "Омск");
    ASSERT_TRUE(codes.UserSelect(1));  // file order: 183305, Мосальск
    EXPECT_EQ(names.Text(), "Мосальск");
    ASSERT_TRUE(codes.UserSelect(0));
    EXPECT_EQ(names.Text(), "Москва");
    EXPECT_EQ(codes.Text(), "181607");
  };
  {
    SCOPED_TRACE("header");
    choose(w().cboxStationSend, w().cboxStationSendCode);
  }
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
    SCOPED_TRACE("dialog");
    choose(d.cboxDestinationStation, d.cboxDestinationStationCode);
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
}

TEST_F(TypeAheadTest, DeletingTheCompletedRestGivesBackTheTypedText) {
  forms::ComboBox& names = w().cboxStationSend;
  page_.Type(names, "Мос");
  EXPECT_EQ(names.Text(), "Мосальск");
  // Backspace removes the selected completed rest "альск" and leaves the three typed letters, not
  // "Мосальс".
  page_.PressKey(names, kBackspace);
  EXPECT_EQ(names.Text(), "Мос");
}

// The list keeps the file's order, ABC then AB; two down arrows from no selection land on AB at
// index 1, and the arrows must not complete AB to ABC although AB starts it.
TEST_F(TypeAheadTest, TheArrowKeysKeepTheEntryTheyPicked) {
  forms::ComboBox& producers = w().cboxPipeProducer;
  page_.Focus(producers);
  page_.PressKey(producers, kDown);
  page_.PressKey(producers, kDown);
  EXPECT_EQ(producers.Text(), "AB");
  EXPECT_EQ(producers.ListIndex(), 1);
}

// The dialog's station is typed in upper case and completes to the catalogue's spelling and code.
TEST_F(TypeAheadTest, TheDialogsStationIgnoresLetterCase) {
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    page_.Type(d.cboxDestinationStation, "МОСК");
    EXPECT_EQ(d.cboxDestinationStation.Text(), "Москва");
    EXPECT_EQ(d.cboxDestinationStationCode.Text(), "181607");
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
}

// Both entries share one name and differ only in code, so a lookup by name after a key press would
// fall back to the first entry, 800001.
TEST_F(TypeAheadTest, AKeyKeepsTheChosenOfTwoStationsOfOneName) {
  WriteFile(kStationCatalogue,
            "<Document-LocalizationsCatalog><localizations>"
            "<localization><code>800001</code><number>Челябинск</number></localization>"
            "<localization><code>800002</code><number>Челябинск</number></localization>"
            "</localizations></Document-LocalizationsCatalog>");
  c().SortAndLoadDictionaries();
  constexpr int kShift = 16;
  constexpr int kC = 67;
  // Passed to PressKey with kC as the modifier state, so the two presses make Shift and then
  // Ctrl+C, neither of which changes the text.
  constexpr int kCtrl = 2;
  auto second_stays = [this](forms::ComboBox& names, forms::ComboBox& codes) {
    ASSERT_TRUE(names.UserSelect(1));
    EXPECT_EQ(codes.Text(), "800002");
    page_.PressKey(names, kShift);
    page_.PressKey(names, kC, kCtrl);
    EXPECT_EQ(names.ListIndex(), 1);
    // After the keys the second entry stays selected and its own code stays chosen.
    EXPECT_EQ(codes.Text(), "800002");
  };
  {
    SCOPED_TRACE("header");
    second_stays(w().cboxStationSend, w().cboxStationSendCode);
  }
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
    SCOPED_TRACE("dialog");
    second_stays(d.cboxDestinationStation, d.cboxDestinationStationCode);
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodaj));
}

}  // namespace
}  // namespace kvad::loadreport
