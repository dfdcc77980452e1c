// The delivery-location picker: its list filled and sorted from the location dictionary, the
// GLN of the chosen entry, OK and Cancel, and selecting by a confirmed GLN.

#include <gmock/gmock.h>

#include "order/dialogs/dlg_lokalizacja.h"
#include "tests/order/order_fixture.h"
#include "tests/support/list_items.h"

namespace kvad::order {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wraps location entries in a localizations catalogue inside a dictionary answer marked CHANGED.
std::string LocationAnswer(std::string_view locations) {
  return DictionaryAnswer("CHANGED", "<Document-LocalizationsCatalog><localizations>" +
                                         std::string(locations) +
                                         "</localizations></Document-LocalizationsCatalog>");
}

using support::Items;

class LocationPickerTest : public ::testing::Test {
 protected:
  // Builds a new picker on each call, replacing the previous one, and loads its widgets before
  // LoadLoc fills the list.
  DlgLokalizacja& Loaded(const std::string& answer, bool loaded = true) {
    picker_ = std::make_unique<DlgLokalizacja>(page_, translations_);
    picker_->EnsureLoaded();
    xml::Document doc;
    doc.LoadXml(answer);
    picker_->LoadLoc(doc, loaded);
    return *picker_;
  }

  headless::HeadlessContainer page_;
  translation::Translations translations_;
  std::unique_ptr<DlgLokalizacja> picker_;
};

TEST_F(LocationPickerTest, NumbersAreListedInSortedOrderWithTheirGlns) {
  DlgLokalizacja& d = Loaded(LocationAnswer(
      "<localization><iln>5900000000103</iln><number>Sklep</number></localization>"
      "<localization><iln>5900000000102a</iln><number>magazyn B</number></localization>"
      "<localization><iln>5900000000101</iln><number>Magazyn A</number></localization>"
      "<localization><number>Biuro</number></localization>"));
  // The combo list is sorted without regard to case, while Numbers keeps catalogue order. The GLN
  // box follows the chosen entry: index 2, magazyn B, shows its GLN, and index 0, Biuro, shows -1.
  EXPECT_THAT(Items(d.cboxILNLokalizacje), ElementsAre("Biuro", "Magazyn A", "magazyn B", "Sklep"));
  EXPECT_THAT(d.Numbers(), ElementsAre("Sklep", "magazyn B", "Magazyn A", "Biuro"))
      << "the numbers stay in catalogue order";

  d.cboxILNLokalizacje.SetListIndex(2);
  EXPECT_EQ(d.txtILNLokalizacje.Text(), "5900000000102a");
  d.cboxILNLokalizacje.SetListIndex(0);
  EXPECT_EQ(d.txtILNLokalizacje.Text(), "-1") << "a location without GLN";

  // OK confirms the shown GLN; Cancel confirms nothing new.
  d.cboxILNLokalizacje.SetListIndex(3);
  // Index 3 is Sklep, so OK sets Result to 1, confirms 5900000000103 and hides the dialog. Cancel
  // after choosing index 1 sets Result to 0 and keeps the earlier GLN.
  d.Show();
  page_.Click(d.btnOK);
  EXPECT_EQ(d.Result, 1);
  EXPECT_EQ(d.ConfirmedILN, "5900000000103");
  EXPECT_FALSE(d.Visible());
  d.Show();
  d.cboxILNLokalizacje.SetListIndex(1);
  page_.Click(d.btnCancel);
  EXPECT_EQ(d.Result, 0);
  EXPECT_EQ(d.ConfirmedILN, "5900000000103");

  // The confirmed GLN is found again without regard to case.
  d.ConfirmedILN = "5900000000102A";
  // The whole GLN must match. An upper-case A still finds magazyn B at index 2, but the prefix 590
  // finds nothing, clears the selection and empties the GLN box.
  d.setcboxILNLokalizacje();
  EXPECT_EQ(d.cboxILNLokalizacje.ListIndex(), 2);
  d.ConfirmedILN = "590";
  d.setcboxILNLokalizacje();
  EXPECT_EQ(d.cboxILNLokalizacje.ListIndex(), -1);
  EXPECT_EQ(d.txtILNLokalizacje.Text(), "");
}

TEST_F(LocationPickerTest, WhatTheDictionaryLacks) {
  // An empty catalogue gives one empty entry. Passing false for loaded, or a dictionary whose
  // document is not a localizations catalogue, gives no entries. A catalogue with no localizations
  // element throws std::runtime_error. None of these cases shows a message box.
  EXPECT_THAT(Items(Loaded(LocationAnswer("")).cboxILNLokalizacje), ElementsAre(""));
  EXPECT_EQ(Loaded(LocationAnswer("<localization/>"), false).cboxILNLokalizacje.ListCount(), 0);
  EXPECT_EQ(Loaded(DictionaryAnswer("CHANGED", "<Other/>")).cboxILNLokalizacje.ListCount(), 0);
  EXPECT_THROW(Loaded(DictionaryAnswer("CHANGED", "<Document-LocalizationsCatalog/>")),
               std::runtime_error);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(OrderControlTest, TheStartUpFillsTheLocationPicker) {
  // The first dictionary request is answered UNCHANGED and the second with the locations. The
  // picker sorts them to A, Z, the header's name combo keeps Z, A, and the dialog stays hidden.
  portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
  portal_.Enqueue(kDictionaryPage,
                  LocationAnswer("<localization><iln>2</iln><number>Z</number></localization>"
                                 "<localization><iln>1</iln><number>A</number></localization>"));
  KVADZamowienieV& c = Start();
  EXPECT_THAT(Items(c.LocationDialog().cboxILNLokalizacje), ElementsAre("A", "Z"));
  EXPECT_THAT(Items(c.Widgets().cboxDPName), ElementsAre("Z", "A")) << "the header keeps its order";
  EXPECT_FALSE(c.LocationDialog().Visible());
}

// A place the dictionary gives without its GLN and number is still a place of the list: it shows
// "-1" for each, so that the lists stay aligned and the user sees it is one to choose with care.
TEST_F(OrderControlTest, APlaceWithoutItsValuesIsListedWithMinusOne) {
  for (const char* place : {"<localization/>",
                            "<localization><iln>-1</iln><number>-1</number>"
                            "<address></address></localization>"}) {
    SCOPED_TRACE(place);
    // The fixture keeps one control and its recorded requests, so each round drops both before
    // queuing fresh answers.
    control_.reset();
    portal_.ClearRequests();
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    portal_.Enqueue(kDictionaryPage, LocationAnswer("<localization><iln>1</iln><number>A</number>"
                                                    "<address>Polna 1</address></localization>" +
                                                    std::string(place)));
    KVADZamowienieV& c = Start();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    const OrderSurface& f = c.Widgets();
    EXPECT_THAT(Items(f.cboxDPILN), ElementsAre("1", "-1"));
    EXPECT_THAT(Items(f.cboxDPName), ElementsAre("A", "-1"));
    EXPECT_THAT(Items(f.cboxDPAddress), ElementsAre("Polna 1", ""));
    // Both forms of an empty place give the same lists. Sorting puts -1 before A in the picker,
    // while the header lists keep the dictionary's order.
    EXPECT_THAT(Items(c.LocationDialog().cboxILNLokalizacje), ElementsAre("-1", "A"));
  }
}

}  // namespace
}  // namespace kvad::order
