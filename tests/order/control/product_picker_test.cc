// The product picker: the catalogue read into four sorted key lists, the lists kept on one
// product, the fields filled from it, and the accept check.

#include <gmock/gmock.h>

#include "order/dialogs/dlg_dodaj.h"
#include "tests/order/order_fixture.h"
#include "tests/support/list_items.h"

namespace kvad::order {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string CatalogueLine(std::string_view ean, std::string_view name, std::string_view supplier,
                          std::string_view buyer, std::string_view unit, std::string_view price,
                          std::string_view pack) {
  std::string out = "<Line><Line-Item>";
  auto add = [&out](std::string_view tag, std::string_view value) {
    if (!value.empty())
      out += "<" + std::string(tag) + ">" + std::string(value) + "</" + std::string(tag) + ">";
  };
  add("EAN", ean);
  add("BuyerItemCode", buyer);
  add("SupplierItemCode", supplier);
  add("ItemDescription", name);
  add("UnitOfMeasure", unit);
  add("UnitNetPrice", price);
  if (!pack.empty())
    out += "<PackDetails><UnitPacksize>" + std::string(pack) + "</UnitPacksize></PackDetails>";
  return out + "</Line-Item></Line>";
}

std::string CatalogueAnswer(const std::string& lines) {
  return DictionaryAnswer("CHANGED", "<Document-ProductCatalogue><ProductCatalogue-Lines>" + lines +
                                         "</ProductCatalogue-Lines></Document-ProductCatalogue>");
}

// Three products whose four keys sort in four different orders; the second name is written
// in lower case, which the sort ignores.
const std::string kThree =
    CatalogueLine("5901234123464", "Kawa mielona", "V-20", "K-200", "PCE", "12.5", "12") +
    CatalogueLine("5901234123457", "kawa ziarnista", "V-30", "K-100", "KGM", "48", "6") +
    CatalogueLine("5901234123471", "Herbata", "V-10", "K-300", "BOX", "7.99", "");

using support::Items;

class ProductPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    xml::Document answer;
    ASSERT_TRUE(answer.LoadXml(IdentityAnswer()));
    translations_.Replace(std::move(answer));
  }
  void TearDown() override { locale::ClearOverride(); }

  // A fresh picker loaded with the catalogue answer.
  DlgDodaj& Picker(const std::string& answer, bool loaded = true) {
    picker_ = std::make_unique<DlgDodaj>(page_, translations_);
    picker_->EnsureLoaded();
    xml::Document catalog;
    catalog.LoadXml(answer);
    picker_->LoadProducts(catalog, loaded);
    return *picker_;
  }

  headless::HeadlessContainer page_;
  translation::Translations translations_;
  std::unique_ptr<DlgDodaj> picker_;
};

// The names in the alphabet of the language the translation names, Polish, the wording the
// control is designed in, while it names none: Estonian puts Š and Ž after S and Õ after W.
TEST_F(ProductPickerTest, NamesAreSortedInTheLanguageOfTheTranslation) {
  const std::string lines = CatalogueLine("1", "Zoo", "", "", "PCE", "1", "") +
                            CatalogueLine("2", "Õun", "", "", "PCE", "1", "") +
                            CatalogueLine("3", "Tee", "", "", "PCE", "1", "") +
                            CatalogueLine("4", "Šokk", "", "", "PCE", "1", "") +
                            CatalogueLine("5", "Wõ", "", "", "PCE", "1", "");
  struct Case {
    const char* lang;
    std::vector<std::string> names;
  } cases[] = {
      {"et", {"Šokk", "Zoo", "Tee", "Wõ", "Õun"}},
      {"pl", {"Õun", "Šokk", "Tee", "Wõ", "Zoo"}},
      {"", {"Õun", "Šokk", "Tee", "Wõ", "Zoo"}},
  };
  for (const Case& c : cases) {
    xml::Document answer;
    ASSERT_TRUE(answer.LoadXml(IdentityAnswer(c.lang)));
    translations_.Replace(std::move(answer));
    EXPECT_EQ(Items(Picker(CatalogueAnswer(lines)).cboxNazwaProd), c.names) << c.lang;
  }
}

TEST_F(ProductPickerTest, EachListIsSortedOnItsOwn) {
  DlgDodaj& d = Picker(CatalogueAnswer(kThree));
  EXPECT_THAT(Items(d.cboxEANProd), ElementsAre("5901234123457", "5901234123464", "5901234123471"));
  EXPECT_THAT(Items(d.cboxNazwaProd), ElementsAre("Herbata", "Kawa mielona", "kawa ziarnista"));
  EXPECT_THAT(Items(d.cboxKodSprzed), ElementsAre("V-10", "V-20", "V-30"));
  EXPECT_THAT(Items(d.cboxKodAPP), ElementsAre("K-100", "K-200", "K-300"));
  EXPECT_TRUE(d.cboxEANProd.Enabled());
  EXPECT_EQ(d.ComboSyncMode(), 0);
}

TEST_F(ProductPickerTest, MissingValuesAndMissingCatalogues) {
  DlgDodaj& d =
      Picker(CatalogueAnswer(CatalogueLine("", "", "", "", "", "", "") +
                             CatalogueLine("1", "Z", "", "", "-1", "3", "") + "<Other/>"));
  ASSERT_EQ(d.Products().size(), 3u);
  // A key the catalogue does not give stays empty, never "-1".
  EXPECT_EQ(d.Products()[0].ean, "");
  EXPECT_EQ(d.Products()[0].name, "");
  EXPECT_EQ(d.Products()[0].unit_code, "");
  EXPECT_EQ(d.Products()[0].pack_size, "1");
  EXPECT_EQ(d.Products()[0].net_price, "");
  EXPECT_EQ(d.Products()[1].unit_code, "");
  EXPECT_EQ(d.Products()[1].net_price, "3,00");
  EXPECT_EQ(d.Products()[2].ean, "") << "a child that is no Line has no values";
  EXPECT_THAT(Items(d.cboxEANProd), ElementsAre("", "", "1"));
  EXPECT_THAT(Items(d.cboxNazwaProd), ElementsAre("", "", "Z"));

  // A catalogue without products: one empty entry in each list.
  DlgDodaj& empty = Picker(CatalogueAnswer(""));
  for (const forms::ComboBox* list :
       {&empty.cboxEANProd, &empty.cboxNazwaProd, &empty.cboxKodAPP, &empty.cboxKodSprzed})
    EXPECT_THAT(Items(*list), ElementsAre("")) << list->Name();

  // An answer without a catalogue: empty lists that can still be typed into.
  DlgDodaj& none = Picker(DictionaryAnswer("CHANGED", "<Document-LocalizationsCatalog/>"));
  EXPECT_EQ(none.cboxEANProd.ListCount(), 0);
  EXPECT_TRUE(none.cboxEANProd.Enabled());

  // No dictionary at all: the EAN and name lists are off.
  DlgDodaj& off = Picker(CatalogueAnswer(kThree), /*loaded=*/false);
  EXPECT_FALSE(off.cboxEANProd.Enabled());
  EXPECT_FALSE(off.cboxNazwaProd.Enabled());
  EXPECT_TRUE(off.cboxKodAPP.Enabled());
  EXPECT_EQ(off.cboxKodAPP.ListCount(), 0);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(ProductPickerTest, CataloguesBeyondASixteenBitCountFillEveryList) {
  constexpr int kProducts = 32768 + 2;  // more entries than a 16-bit counter holds
  auto ean = [](int i) { return std::to_string(5900000000000LL + i); };
  std::string lines;
  for (int i = 0; i < kProducts; ++i) {
    const std::string n = std::to_string(i);
    lines += CatalogueLine(ean(i), "Produkt " + n, "V-" + n, "K-" + n, "PCE", "1", "");
  }
  DlgDodaj& d = Picker(CatalogueAnswer(lines));
  for (const forms::ComboBox* list :
       {&d.cboxEANProd, &d.cboxNazwaProd, &d.cboxKodAPP, &d.cboxKodSprzed}) {
    EXPECT_EQ(list->ListCount(), kProducts) << list->Name();
  }
  // The last product, far past the old limit, is picked like any other.
  d.cboxEANProd.SetListIndex(kProducts - 1);
  EXPECT_EQ(d.txtEANProd.Text(), ean(kProducts - 1));
  EXPECT_EQ(d.txtKodSprzed.Text(), "V-" + std::to_string(kProducts - 1));
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Two products share an EAN, as the catalogue of the issue holds them.
const std::string kSharedEan =
    CatalogueLine("5901234123457", "Kawa A", "V-10", "K-100", "KGM", "48", "6") +
    CatalogueLine("5901234123457", "Kawa B", "V-20", "K-200", "PCE", "12.3456789", "12");
// Two products share a name.
const std::string kSharedName = CatalogueLine("1", "Kawa", "V-1", "K-1", "PCE", "1", "") +
                                CatalogueLine("2", "Kawa", "V-2", "K-2", "PCE", "2", "");

// A choice in any list puts all four on the product chosen, whatever entries of equal text stand
// beside its own, and fills the fields from it.
TEST_F(ProductPickerTest, AChoiceInAnyListPutsAllFourOnTheProduct) {
  struct Product {
    const char *ean, *name, *supplier, *buyer, *pack, *unit, *price;
    int unit_index;
  };
  const Product coffee_beans{"5901234123457", "kawa ziarnista", "V-30", "K-100", "6",
                             "KGM",           "48,00",          1};
  const Product tea{"5901234123471", "Herbata", "V-10", "K-300", "1", "BOX", "7,99", -1};
  const Product ground{"5901234123464", "Kawa mielona", "V-20", "K-200", "12", "PCE", "12,50", 0};
  const Product a{"5901234123457", "Kawa A", "V-10", "K-100", "6", "KGM", "48,00", 1};
  const Product b{"5901234123457", "Kawa B", "V-20", "K-200", "12", "PCE", "12,3456789", 0};
  const Product second_of_a_name{"2", "Kawa", "V-2", "K-2", "1", "PCE", "2,00", 0};
  struct Pick {
    const char* list;
    int position;
  };
  struct Case {
    const char* name;
    const std::string& catalogue;
    std::vector<Pick> picks;  // in turn, as the user picks them
    Product chosen;
    int ean_position;
  };
  const Case cases[] = {
      {"EAN", kThree, {{"cboxEANProd", 0}}, coffee_beans, 0},
      {"name", kThree, {{"cboxNazwaProd", 0}}, tea, 2},
      {"seller's code", kThree, {{"cboxKodSprzed", 1}}, ground, 1},
      {"buyer's code", kThree, {{"cboxKodAPP", 2}}, tea, 2},
      {"buyer's code, first", kThree, {{"cboxKodAPP", 0}}, coffee_beans, 0},
      {"the second name of a shared EAN", kSharedEan, {{"cboxNazwaProd", 1}}, b, 1},
      {"the first name of a shared EAN", kSharedEan, {{"cboxNazwaProd", 0}}, a, 0},
      {"the second name after the first",
       kSharedEan,
       {{"cboxNazwaProd", 0}, {"cboxNazwaProd", 1}},
       b,
       1},
      {"the second of a shared EAN", kSharedEan, {{"cboxEANProd", 1}}, b, 1},
      {"the second of a shared EAN after the first",
       kSharedEan,
       {{"cboxEANProd", 0}, {"cboxEANProd", 1}},
       b,
       1},
      {"the first of a shared EAN after the second",
       kSharedEan,
       {{"cboxEANProd", 1}, {"cboxEANProd", 0}},
       a,
       0},
      {"the buyer's code of a shared EAN", kSharedEan, {{"cboxKodAPP", 1}}, b, 1},
      {"a seller's code after the other product",
       kSharedEan,
       {{"cboxNazwaProd", 1}, {"cboxKodSprzed", 0}},
       a,
       0},
      {"the buyer's code of the second of a name",
       kSharedName,
       {{"cboxEANProd", 0}, {"cboxKodAPP", 1}},
       second_of_a_name,
       1},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    DlgDodaj& d = Picker(CatalogueAnswer(cs.catalogue));
    for (const Pick& pick : cs.picks)
      d.ControlAs<forms::ComboBox>(pick.list).SetListIndex(pick.position);
    const Product& p = cs.chosen;
    EXPECT_EQ(d.cboxEANProd.ListIndex(), cs.ean_position);
    EXPECT_EQ(d.cboxEANProd.Text(), p.ean);
    EXPECT_EQ(d.cboxNazwaProd.Text(), p.name);
    EXPECT_EQ(d.cboxKodSprzed.Text(), p.supplier);
    EXPECT_EQ(d.cboxKodAPP.Text(), p.buyer);
    EXPECT_EQ(d.txtEANProd.Text(), p.ean);
    EXPECT_EQ(d.txtNazwaProd.Text(), p.name);
    EXPECT_EQ(d.txtKodSprzed.Text(), p.supplier);
    EXPECT_EQ(d.txtKodKup.Text(), p.buyer);
    EXPECT_EQ(d.txtIloscWOpak.Text(), p.pack);
    EXPECT_EQ(d.cboxJednostkaMiary.Text(), p.unit);
    EXPECT_EQ(d.cboxJednostkaMiary.ListIndex(), p.unit_index);
    EXPECT_EQ(d.txtCenaNetto.Text(), p.price);
    EXPECT_EQ(d.txtDostIlosc.Text(), "");
    EXPECT_EQ(d.ComboSyncMode(), 0) << "the round ended";
  }
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(ProductPickerTest, EmptyKeysAndTypedTexts) {
  // Products without a buyer's code: choosing one empties that list instead of moving to
  // another product without a code.
  DlgDodaj& d =
      Picker(CatalogueAnswer(CatalogueLine("1", "Anyż", "V-1", "", "PCE", "1", "") +
                             CatalogueLine("2", "Bazylia", "V-2", "", "PCE", "2", "") +
                             CatalogueLine("3", "Cynamon", "V-3", "K-3", "PCE", "3", "")));
  d.cboxEANProd.SetListIndex(2);
  EXPECT_EQ(d.cboxKodAPP.Text(), "K-3");
  d.cboxEANProd.SetListIndex(1);
  EXPECT_EQ(d.cboxNazwaProd.Text(), "Bazylia");
  EXPECT_EQ(d.cboxEANProd.Text(), "2");
  EXPECT_EQ(d.cboxKodAPP.ListIndex(), -1);
  EXPECT_EQ(d.txtKodKup.Text(), "");
  EXPECT_EQ(d.txtCenaNetto.Text(), "2,00");

  // A text that is no entry is only copied into its box.
  d.cboxNazwaProd.SetText("Kmin");
  EXPECT_EQ(d.txtNazwaProd.Text(), "Kmin");
  EXPECT_EQ(d.cboxEANProd.Text(), "2");
  EXPECT_EQ(d.txtCenaNetto.Text(), "2,00");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(ProductPickerTest, TheListsTraceTheirRounds) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kvad_picker_" + std::to_string(::getpid()));
  {
    debuglog::DebugLog log;
    log.StartLog(path.string(), debuglog::kLevelTrace);
    DlgDodaj d(page_, translations_, &log);
    d.EnsureLoaded();
    xml::Document catalog;
    catalog.LoadXml(CatalogueAnswer(kThree));
    d.LoadProducts(catalog, true);
    d.cboxNazwaProd.SetListIndex(0);
  }
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  for (const char* line :
       {"Form_Load start", "Form_Load przetworzono slownik produktow", "cboxNazwaProd_Change start",
        "cboxEANProd_Change start", "cboxEANProd_Change koniec", "cboxNazwaProd_Change koniec"}) {
    EXPECT_THAT(all, ::testing::HasSubstr(line));
  }
  EXPECT_LT(all.find("cboxEANProd_Change koniec"), all.find("cboxNazwaProd_Change koniec"));
}

TEST_F(ProductPickerTest, WalidacjaRefusesTheFirstBadField) {
  struct Case {
    const char *ean, *quantity, *pack, *price;
    const char* refusal;  // "" when the line passes
  };
  const Case cases[] = {
      {"", "1", "", "", "MsgBox31"},
      {"590123412345678", "1", "", "", "MsgBox31"},
      {"5901A", "1", "", "", "MsgBox31"},
      {"-1", "1", "", "", "MsgBox31"},
      {"5901,5", "1", "", "", "MsgBox31"},
      {"59012341234567", "", "", "", "MsgBox32"},
      {"59012341234567", "abc", "", "", "MsgBox32"},
      {"59012341234567", "-7,5", "", "", "MsgBox32"},
      {"59012341234567", "1", "0", "", "MsgBox33"},
      {"59012341234567", "1", "-2", "", "MsgBox33"},
      {"59012341234567", "1", "abc", "", "MsgBox34"},
      {"59012341234567", "1", "", "abc", "MsgBox35"},
      {"59012341234567", "1", "", "-5", "MsgBox35"},
      {"59012341234567", "1", "", "-0,01", "MsgBox35"},
      {"59012341234567", "0", "", "0", ""},
      {"59012341234567", "1", " ", "", ""},
      {"59012341234567", "2.5", "6", "10", ""},
  };
  DlgDodaj& d = Picker(CatalogueAnswer(kThree));
  for (const Case& cs : cases) {
    SCOPED_TRACE(std::string(cs.ean) + "/" + cs.quantity + "/" + cs.pack + "/" + cs.price);
    page_.ClearMessages();
    d.txtEANProd.SetText(cs.ean);
    d.txtIloscWart.SetText(cs.quantity);
    d.txtIloscWOpak.SetText(cs.pack);
    d.txtCenaNetto.SetText(cs.price);
    EXPECT_EQ(d.Walidacja(), std::string(cs.refusal).empty());
    if (std::string(cs.refusal).empty()) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    } else {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, cs.refusal);
      EXPECT_EQ(page_.Messages()[0].title, "KVAD");
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    }
  }
  // The numbers as accepted.
  EXPECT_EQ(d.txtIloscWart.Text(), "2,500");
  EXPECT_EQ(d.txtIloscWOpak.Text(), "6,000");
  EXPECT_EQ(d.txtCenaNetto.Text(), "10,00");

  // A price keeps the decimals it has beyond two; trailing zeros are no decimals of its own.
  const std::pair<const char*, const char*> prices[] = {
      {"12.345", "12,345"}, {"54,2049", "54,2049"}, {"12,3450", "12,345"}, {"7,5", "7,50"}};
  for (const auto& [typed, kept] : prices) {
    d.txtCenaNetto.SetText(typed);
    EXPECT_TRUE(d.Walidacja()) << typed;
    EXPECT_EQ(d.txtCenaNetto.Text(), kept) << typed;
  }
}

// The picker as the control uses it: its lists come from the start-up, a choice fills the
// line, a refused accept keeps the dialog open.
TEST_F(OrderControlTest, ALinePickedFromTheCatalogue) {
  portal_.Enqueue(kDictionaryPage, CatalogueAnswer(kThree));
  KVADZamowienieV& c = Start();
  ASSERT_TRUE(c.ProductCatalogLoaded);
  ASSERT_EQ(c.LineDialog().cboxEANProd.ListCount(), 3);

  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    d.cboxNazwaProd.UserSelect(2);
    d.txtIloscWart.SetText("3");
    page_.Click(d.btnDodaj);
  });
  page_.Click(c.Widgets().btnDodaj.Face());
  EXPECT_EQ(c.LineCount, 1);
  EXPECT_EQ(Cell(1, kColEan), "5901234123457");
  EXPECT_EQ(Cell(1, kColDescription), "kawa ziarnista");
  EXPECT_EQ(Cell(1, kColUnit), "KGM");
  EXPECT_EQ(Cell(1, kColPackSize), "6,000");
  EXPECT_EQ(Cell(1, kColBuyerCode), "K-100");
  EXPECT_EQ(Cell(1, kColValue), "144,00");
  EXPECT_EQ(c.CompleteLineCount, 1);

  // Editing finds the line's product by its EAN; a bad quantity is refused and the dialog
  // stays open until closed; closing changes nothing.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    EXPECT_EQ(d.cboxNazwaProd.Text(), "kawa ziarnista");
    EXPECT_EQ(d.txtIloscWart.Text(), "3,000");
    d.txtIloscWart.SetText("trzy");
    page_.Click(d.btnDodaj);
    EXPECT_TRUE(d.Visible());
    page_.Click(d.btnZamknij);
    EXPECT_EQ(d.DialogResult, 0);
  });
  c.Widgets().grdPozycje.SetRow(1);
  page_.Click(c.Widgets().btnEdytuj.Face());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox32"));
  EXPECT_EQ(Cell(1, kColQuantity), "3,000");
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

// A name copied from a spreadsheet's cell, with its line break, picks its product when the box is
// left, as the name picked from the list does.
TEST_F(OrderControlTest, ANamePastedWithWhiteSpaceAroundItPicksItsProduct) {
  portal_.Enqueue(kDictionaryPage, CatalogueAnswer(kThree));
  KVADZamowienieV& c = Start();
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    page_.Focus(d.cboxNazwaProd);
    d.cboxNazwaProd.UserEdit("kawa ziarnista\r\n", 0);
    page_.Focus(d.txtIloscWart);
    d.txtIloscWart.SetText("3");
    page_.Click(d.btnDodaj);
  });
  page_.Click(c.Widgets().btnDodaj.Face());
  ASSERT_EQ(c.LineCount, 1);
  EXPECT_EQ(Cell(1, kColEan), "5901234123457");
  EXPECT_EQ(Cell(1, kColDescription), "kawa ziarnista");
  EXPECT_EQ(Cell(1, kColUnit), "KGM");
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

// A catalogue whose names a writer laid out on lines of their own lists the names themselves: the
// name typed picks its product, and the order goes out with the compact name.
TEST_F(OrderControlTest, ANameLaidOutInTheCatalogueIsPickedAndSentCompact) {
  portal_.Enqueue(kDictionaryPage,
                  CatalogueAnswer(CatalogueLine("5901234123464", "\n            Mleko\n          ",
                                                "V-20", "K-200", "PCE", "12.5", "12") +
                                  CatalogueLine("5901234123457", "\r\n\tkawa ziarnista\r\n", "V-30",
                                                "K-100", "KGM", "48", "6")));
  KVADZamowienieV& c = Start();
  EXPECT_THAT(support::Items(c.LineDialog().cboxNazwaProd), ElementsAre("kawa ziarnista", "Mleko"));
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    page_.Focus(d.cboxNazwaProd);
    d.cboxNazwaProd.UserEdit("Mleko", 5);
    page_.Focus(d.txtIloscWart);
    d.txtIloscWart.SetText("3");
    page_.Click(d.btnDodaj);
  });
  page_.Click(c.Widgets().btnDodaj.Face());
  ASSERT_EQ(c.LineCount, 1);
  EXPECT_EQ(Cell(1, kColEan), "5901234123464");
  EXPECT_EQ(Cell(1, kColDescription), "Mleko");
  const std::optional<xml::Document> order = c.MakeOrder();
  ASSERT_TRUE(order.has_value());
  EXPECT_EQ(
      order->SelectSingleNode("/Document-Order/Order-Lines/Line/Line-Item/ItemDescription").Text(),
      "Mleko");
}

// A catalogue product without an EAN or a name is offered with neither, and makes no line; nor
// does one whose catalogue price is below nothing.
TEST_F(OrderControlTest, ACatalogueProductWithoutAnEanOrWithANegativePriceMakesNoLine) {
  portal_.Enqueue(
      kDictionaryPage,
      CatalogueAnswer(CatalogueLine("", "", "V-9", "K-9", "PCE", "4", "") +
                      CatalogueLine("5901234123457", "Kawa", "V-1", "K-1", "PCE", "-5", "")));
  KVADZamowienieV& c = Start();
  for (const char* code : {"K-9", "K-1"}) {
    SCOPED_TRACE(code);
    page_.ClearMessages();
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, code](DlgDodaj& d) {
      d.cboxKodAPP.UserSelect(d.cboxKodAPP.FindItem(code));
      EXPECT_EQ(d.txtKodKup.Text(), code);
      EXPECT_NE(d.txtNazwaProd.Text(), "-1");
      EXPECT_NE(d.txtEANProd.Text(), "-1");
      d.txtIloscWart.SetText("3");
      page_.Click(d.btnDodaj);
      EXPECT_TRUE(d.Visible()) << "refused";
      page_.Click(d.btnZamknij);
    });
    page_.Click(c.Widgets().btnDodaj.Face());
    EXPECT_EQ(page_.MessageTexts(),
              std::vector<std::string>{code == std::string("K-9") ? "MsgBox31" : "MsgBox35"});
    EXPECT_EQ(c.LineCount, 0);
  }
}

// Products that share an EAN: the line takes the codes, price, unit and pack of the one picked,
// and editing the line opens the dialog on that product.
TEST_F(OrderControlTest, AProductSharingItsEanIsOrderedWithItsOwnValues) {
  portal_.Enqueue(kDictionaryPage, CatalogueAnswer(kSharedEan));
  KVADZamowienieV& c = Start();
  for (const char* name : {"Kawa B", "Kawa A"}) {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, name](DlgDodaj& d) {
      d.cboxNazwaProd.UserSelect(d.cboxNazwaProd.FindItem(name));
      d.txtIloscWart.SetText("2");
      page_.Click(d.btnDodaj);
    });
    page_.Click(c.Widgets().btnDodaj.Face());
  }
  ASSERT_EQ(c.LineCount, 2);
  const std::vector<std::string> b = {"5901234123457", "Kawa B", "12,3456789", "K-200",
                                      "V-20",          "PCE",    "12,000"};
  const std::vector<std::string> a = {"5901234123457", "Kawa A", "48,00", "K-100",
                                      "V-10",          "KGM",    "6,000"};
  for (int row : {1, 2}) {
    EXPECT_EQ((std::vector<std::string>{Cell(row, kColEan), Cell(row, kColDescription),
                                        Cell(row, kColPrice), Cell(row, kColBuyerCode),
                                        Cell(row, kColSupplierCode), Cell(row, kColUnit),
                                        Cell(row, kColPackSize)}),
              row == 1 ? b : a);
  }
  for (int row : {1, 2}) {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, row](DlgDodaj& d) {
      EXPECT_EQ(d.cboxNazwaProd.Text(), row == 1 ? "Kawa B" : "Kawa A");
      EXPECT_EQ(d.cboxKodAPP.Text(), row == 1 ? "K-200" : "K-100");
      EXPECT_EQ(d.cboxKodSprzed.Text(), row == 1 ? "V-20" : "V-10");
      page_.Click(d.btnZamknij);
    });
    c.Widgets().grdPozycje.SetRow(row);
    page_.Click(c.Widgets().btnEdytuj.Face());
  }
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

// A catalogue price with more than two decimals is offered, put into the line and ordered as
// the seller's catalogue holds it.
TEST_F(OrderControlTest, ACataloguePriceIsOrderedWithItsOwnDecimals) {
  portal_.Enqueue(kDictionaryPage, CatalogueAnswer(CatalogueLine("5901234123457", "Kawa", "V-30",
                                                                 "K-100", "KGM", "12.345", "6")));
  KVADZamowienieV& c = Start();
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    d.cboxNazwaProd.UserSelect(0);
    EXPECT_EQ(d.txtCenaNetto.Text(), "12,345");
    d.txtIloscWart.SetText("3");
    page_.Click(d.btnDodaj);
  });
  page_.Click(c.Widgets().btnDodaj.Face());
  ASSERT_EQ(c.LineCount, 1);
  EXPECT_EQ(Cell(1, kColPrice), "12,345");
  EXPECT_EQ(Cell(1, kColValue), "37,04");
  EXPECT_EQ(Total(2), "37,04");
  const std::optional<xml::Document> order = c.MakeOrder();
  ASSERT_TRUE(order.has_value());
  EXPECT_EQ(
      order->SelectSingleNode("/Document-Order/Order-Lines/Line/Line-Item/OrderedUnitNetPrice")
          .Text(),
      "12.345");
}

}  // namespace
}  // namespace kvad::order
