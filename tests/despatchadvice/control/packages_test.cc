// The package tree: adding packages into one another, changing one, deleting one with its
// descendants, the dialog's checks and its delivery-place lists.

#include <gmock/gmock.h>

#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PackagesTest : public OffLineDespatchTest {
 protected:
  // Pack reads one cell of the package grid. Ids collects the id column for rows 1 to
  // IloscPozycjiOpak, so grid rows beyond the package count are ignored.
  std::string Pack(int row, int col) const {
    return control_->Widgets().grdOpakowania.TextMatrix(row, col);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (int r = 1; r <= control_->IloscPozycjiOpak; ++r) ids.push_back(Pack(r, kPackId));
    return ids;
  }
};

// Package ids start at 2 and each add raises LastPackageId, so after three adds it is 4. A
// top-level package gets parent id 1 and level 1, and a package added into another gets that
// package's id as parent and one level more. The parent is picked by list index; index 2 here is
// the empty entry after the two existing packages. Type index 1 gives "201", the default type
// gives "09", and the weight "12.5" is stored as 12,500.
TEST_F(PackagesTest, PackagesNestWithIdsParentsAndLevels) {
  AddPackage({.description = "Паллета 1", .weight = "12.5"});
  AddPackage({.description = "Коробка 1", .parent = 0, .type = 1});
  AddPackage({.description = "Паллета 2", .parent = 2});  // the empty entry: no parent
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c().Surface().Enabled());
  ASSERT_EQ(c().IloscPozycjiOpak, 3);
  EXPECT_EQ(c().LastPackageId, 4);
  const struct {
    int row;
    const char* ordinal;
    const char* shown;
    const char* id;
    const char* parent;
    const char* level;
  } rows[] = {
      {1, "1", "1", "2", "1", "1"}, {2, "2", "2", "3", "2", "2"}, {3, "3", "3", "4", "1", "1"}};
  for (const auto& r : rows) {
    EXPECT_EQ(Pack(r.row, kPackOrdinal), r.ordinal) << r.row;
    EXPECT_EQ(Pack(r.row, kPackShownId), r.shown) << r.row;
    EXPECT_EQ(Pack(r.row, kPackId), r.id) << r.row;
    EXPECT_EQ(Pack(r.row, kPackParentId), r.parent) << r.row;
    EXPECT_EQ(Pack(r.row, kPackLevel), r.level) << r.row;
  }
  EXPECT_EQ(Pack(1, kPackWeight), "12,500");
  EXPECT_EQ(Pack(1, kPackType), "09");
  EXPECT_EQ(Pack(2, kPackType), "201");
  EXPECT_EQ(Pack(2, kPackParentDescription), "Паллета 1");
  EXPECT_EQ(Pack(1, kPackDeliveryPlace), kDeliveryIln);
  EXPECT_EQ(Pack(1, kPackSerial), "000000000000000000");
}

TEST_F(PackagesTest, EditingChangesTheMeasuresButNotTheTree) {
  AddPackage({.description = "Паллета 1"});
  AddPackage({.description = "Коробка 1", .parent = 0});
  w().grdOpakowania.SetRow(2);
  // The handler runs when the dialog is shown modally, so it must be registered before the click
  // that opens it.
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [](DlgSzczegoly& d) {
    EXPECT_EQ(d.Caption(), "Изменить упаковку");
    EXPECT_EQ(d.btnDodaj.Caption(), "&Подтвердить");
    EXPECT_FALSE(d.txtPackageDesc.Enabled());
    EXPECT_FALSE(d.cboxParentPackage.Enabled());
    EXPECT_EQ(d.cboxParentPackage.Text(), "Паллета 1");
    EXPECT_EQ(d.lblLevelValue.Caption(), "2");
    d.txtPackageWeight.SetText("3");
    d.cboxPackageType.SetListIndex(2);
    d.btnDodaj.UserClick();
  });
  // Editing disables the description and parent fields, so only the measures and type change.
  // Weight 3 becomes 3,000 and type index 2 becomes "PK", while the id, parent, level and
  // LastPackageId stay.
  ASSERT_TRUE(page_.Click(w().btnEdytujOpak));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Pack(2, kPackWeight), "3,000");
  EXPECT_EQ(Pack(2, kPackType), "PK");
  EXPECT_EQ(Pack(2, kPackDescription), "Коробка 1");
  EXPECT_EQ(Pack(2, kPackParentId), "2");
  EXPECT_EQ(Pack(2, kPackLevel), "2");
  EXPECT_EQ(Pack(2, kPackId), "3");
  EXPECT_EQ(c().LastPackageId, 3);
}

// The tree is A(2) holding B(3) and C(4), B holding D(5), with E(6) on its own. Each reference
// entry starts with a package id and description and ends with the packed quantity, and "$"
// separates entries. Deleting A removes ids 2 to 5. It drops their entries from both lines and
// lowers the packed quantities to what is left: 2,000 from E and 0,000. The survivor keeps ordinal
// 5, LastPackageId stays 6 so ids aren't reused, and every wait cursor shown is released.
TEST_F(PackagesTest, DeletingAPackageDeletesItsDescendantsAndTheirReferences) {
  AddPackage({.description = "A"});               // id 2
  AddPackage({.description = "B", .parent = 0});  // id 3 in A
  AddPackage({.description = "C", .parent = 0});  // id 4 in A
  AddPackage({.description = "D", .parent = 1});  // id 5 in B
  AddPackage({.description = "E"});               // id 6
  PutLines({{"4607000001001", "10,000", "10,000", "3,000", "3@B@2@1,000$6@E@1@2,000"},
            {"4607000001002", "10,000", "10,000", "4,000", "5@D@3@4,000"}});
  w().grdOpakowania.SetRow(1);
  ASSERT_TRUE(page_.Click(w().btnUsunOpak));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_THAT(Ids(), ElementsAre("6"));
  EXPECT_EQ(Pack(1, kPackOrdinal), "5");
  EXPECT_EQ(c().LastPackageId, 6);
  EXPECT_EQ(Cell(1, kColPackRefs), "6@E@1@2,000");
  EXPECT_EQ(Cell(1, kColPacked), "2,000");
  EXPECT_EQ(Cell(2, kColPackRefs), "");
  EXPECT_EQ(Cell(2, kColPacked), "0,000");
  EXPECT_EQ(page_.WaitCursorDepth(), 0);

  // Deleting the last package leaves a header and one blank grid row; a further click with no
  // package does nothing.
  ASSERT_TRUE(page_.Click(w().btnUsunOpak));
  EXPECT_EQ(c().IloscPozycjiOpak, 0);
  EXPECT_EQ(w().grdOpakowania.Rows(), 2);
  EXPECT_EQ(Pack(1, kPackId), "");
  EXPECT_EQ(c().LastPackageId, 6);
  ASSERT_TRUE(page_.Click(w().btnUsunOpak)) << "no package: nothing happens";
}

// Ids 2 and 3 name each other as parent, and 4 hangs under 3. Starting at row 1, the descent
// collects 2, then 3 as its child, then 4. It stops when it comes back to 2, so each id is listed
// once.
TEST_F(PackagesTest, ParentLinksThatLoopEndTheDescent) {
  forms::Grid& g = w().grdOpakowania;
  g.SetRows(4);
  const char* rows[][2] = {{"2", "3"}, {"3", "2"}, {"4", "3"}};
  for (int r = 1; r <= 3; ++r) {
    g.SetTextMatrix(r, kPackId, rows[r - 1][0]);
    g.SetTextMatrix(r, kPackParentId, rows[r - 1][1]);
  }
  c().IloscPozycjiOpak = 3;
  std::vector<std::string> ids;
  c().GetPackagesRec(1, ids);
  EXPECT_THAT(ids, ElementsAre("2", "3", "4"));
}

// Each case starts from values the dialog accepts and spoils one field. Only one message may
// appear, so the checks stop at the first failure. A refused dialog stays visible and is closed
// here. The description check ignores case against the existing "Паллета 1", and the delivery ILN
// must be 13 digits. The serial must be 18 digits whose last digit is the SSCC check digit. For
// 34601234000000001, weighting from the right 3, 1, 3 … sums to 52, and 8 brings it to 60.
TEST_F(PackagesTest, TheDialogChecksEachFieldInTurn) {
  AddPackage({.description = "Паллета 1"});
  struct Case {
    const char* name;
    std::function<void(DlgSzczegoly&)> fill;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"no type", [](DlgSzczegoly& d) { d.cboxPackageType.SetListIndex(-1); },
       "В поле 'Тип упаковки' не указана величина"},
      {"no description", [](DlgSzczegoly& d) { d.txtPackageDesc.SetText("  "); },
       "В поле 'Описание упаковки' не указана величина"},
      {"a description in other case",
       [](DlgSzczegoly& d) { d.txtPackageDesc.SetText("ПАЛЛЕТА 1"); },
       "Данное значение поля 'Описание упаковки' уже используется в системе"},
      {"@ in the description", [](DlgSzczegoly& d) { d.txtPackageDesc.SetText("a@b"); },
       "В поле 'Описание упаковки' нельзя использовать символы '@' и '$'"},
      {"$ in the description", [](DlgSzczegoly& d) { d.txtPackageDesc.SetText("a$b"); },
       "В поле 'Описание упаковки' нельзя использовать символы '@' и '$'"},
      {"12-digit place", [](DlgSzczegoly& d) { d.cboxILNLokalizacji.SetText("460700000001"); },
       "Неправильно количество в поле 'ILN места доставки'"},
      {"place with a letter",
       [](DlgSzczegoly& d) { d.cboxILNLokalizacji.SetText("460700000001A"); },
       "Неправильно количество в поле 'ILN места доставки'"},
      {"no place", [](DlgSzczegoly& d) { d.cboxILNLokalizacji.SetText(""); },
       "Не заполнено поле 'место доставки'"},
      {"a place of blanks", [](DlgSzczegoly& d) { d.cboxILNLokalizacji.SetText("   "); },
       "Не заполнено поле 'место доставки'"},
      {"weight no number", [](DlgSzczegoly& d) { d.txtPackageWeight.SetText("abc"); },
       "Неправильно количество в поле 'Вес упаковки кг (килограммы)'"},
      {"a negative weight", [](DlgSzczegoly& d) { d.txtPackageWeight.SetText("-5"); },
       "Неправильно количество в поле 'Вес упаковки кг (килограммы)'"},
      {"a negative height", [](DlgSzczegoly& d) { d.txtPackageHeight.SetText("-0,5"); },
       "Неправильно количество в поле 'Высота упаковки м (метры)'"},
      {"no serial", [](DlgSzczegoly& d) { d.txtSerialNumberN.SetText(""); },
       "Не заполнено поле 'серийный номер'"},
      {"17 digits", [](DlgSzczegoly& d) { d.txtSerialNumberN.SetText("00000000000000000"); },
       "Неправильный номер палеты"},
      {"a letter", [](DlgSzczegoly& d) { d.txtSerialNumberN.SetText("34600000000000001A"); },
       "Неправильный номер палеты"},
      {"wrong check digit",
       [](DlgSzczegoly& d) { d.txtSerialNumberN.SetText("346012340000000015"); },
       "Неправильный номер палеты. Последней- контрольной цифре должно быть задано значение 8"},
      {"right check digit",
       [](DlgSzczegoly& d) { d.txtSerialNumberN.SetText("346012340000000018"); }, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    bool accepted = false;
    page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [&](DlgSzczegoly& d) {
      d.cboxPackageType.SetListIndex(0);
      d.txtPackageDesc.SetText("Коробка");
      d.txtSerialNumberN.SetText("000000000000000000");
      d.cboxILNLokalizacji.SetText(kDeliveryIln);
      k.fill(d);
      d.btnDodaj.UserClick();
      accepted = !d.Visible();
      if (!accepted) d.btnZamknij.UserClick();
    });
    // An accepted dialog writes a second package; a refused one leaves the count at 1.
    ASSERT_TRUE(page_.Click(w().btnDodajOpak));
    if (k.message == nullptr) {
      EXPECT_TRUE(accepted);
      EXPECT_THAT(page_.Messages(), IsEmpty());
      EXPECT_EQ(c().IloscPozycjiOpak, 2);
    } else {
      EXPECT_FALSE(accepted);
      EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.message));
      EXPECT_EQ(c().IloscPozycjiOpak, 1) << "nothing written";
    }
  }
  EXPECT_EQ(SsccCheckDigit("34601234000000001"), 8);
}

// The names are sorted ignoring case, so "магазин 1" precedes "Офис" though its lowercase letter
// has the higher code. Picking a name selects its ILN, and picking an ILN selects its name. A
// typed ILN that isn't in the list deselects the name but keeps the typed text. Closing adds
// nothing.
TEST_F(PackagesTest, TheDeliveryPlacesAreSortedAndBothListsShowOneLocation) {
  c().xml_loc_loaded = c().LocationsDoc.LoadXml(LocationsAnswer("CHANGED"));
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [](DlgSzczegoly& d) {
    ASSERT_EQ(d.cboxLokalizacja.ListCount(), 3);
    EXPECT_EQ(d.cboxLokalizacja.List(0), "магазин 1");
    EXPECT_EQ(d.cboxLokalizacja.List(1), "Офис");
    EXPECT_EQ(d.cboxLokalizacja.List(2), "Склад 2");
    EXPECT_EQ(d.cboxILNLokalizacji.List(0), "4607000000026");
    EXPECT_TRUE(d.cboxLokalizacja.Enabled());
    d.cboxLokalizacja.SetListIndex(2);
    EXPECT_EQ(d.cboxILNLokalizacji.Text(), "4607000000019");
    d.cboxILNLokalizacji.SetListIndex(1);
    EXPECT_EQ(d.cboxLokalizacja.Text(), "Офис");
    d.cboxILNLokalizacji.SetText("4607000000099");  // typed: no location of the list
    EXPECT_EQ(d.cboxLokalizacja.ListIndex(), -1);
    EXPECT_EQ(d.cboxILNLokalizacji.Text(), "4607000000099");
    d.btnZamknij.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnDodajOpak));
  EXPECT_EQ(c().IloscPozycjiOpak, 0);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// A partner with no delivery place left: the portal's empty list is a list, and the package
// dialog opens on empty place lists.
TEST_F(DespatchTest, AnEmptyListOfDeliveryPlacesOpensThePackageDialogWithoutPlaces) {
  // A self-closing list and one holding only whitespace must both load, leaving both dialog lists
  // empty with no message.
  for (const char* list : {"<localizations/>", "<localizations>\n  </localizations>"}) {
    SCOPED_TRACE(list);
    WriteParties();
    portal_.Answer(kDictionaryPage,
                   support::DictionaryAnswer("CHANGED", "",
                                             std::string("<Document-LocalizationsCatalog>") + list +
                                                 "</Document-LocalizationsCatalog>"));
    page_.ClearMessages();
    EXPECT_TRUE(Start().xml_loc_loaded);
    int places = -1;
    page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [&places](DlgSzczegoly& d) {
      places = d.cboxLokalizacja.ListCount() + d.cboxILNLokalizacji.ListCount();
      d.btnZamknij.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodajOpak));
    EXPECT_EQ(places, 0);
    EXPECT_THAT(page_.Messages(), IsEmpty());
  }
}

}  // namespace
}  // namespace kvad::despatch
