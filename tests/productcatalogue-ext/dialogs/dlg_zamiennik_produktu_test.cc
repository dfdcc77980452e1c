/*
 * Checks the substitute picker that the line dialog's picker button opens over the lookup built
 * from the grid's lines. Its name, GTIN and supplier's-code lists are sorted. Choosing in any box
 * moves the other boxes, and the buyer's code, to the same line. OK copies that line into the
 * shared members and the line dialog's substitute box. Tests cover lines without a GTIN or
 * supplier's code, repeated GTINs, a unit beside its product, and lists that fail to read.
 */
#include "productcatalogue-ext/dialogs/dlg_zamiennik_produktu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "productcatalogue-ext/dialogs/code_tables.h"
#include "tests/productcatalogue-ext/dialogs/dialogs_fixture.h"

namespace kvad::catalogue {
namespace {

using testing::CatalogueDialogsTest;

class SubstitutePickerTest : public CatalogueDialogsTest {
 protected:
  // The given columns hold GTIN, name, supplier's code and buyer's code; AddGridLine fills the
  // rest as for a new product.
  void Product(const std::string& ean, const std::string& name, const std::string& code,
               const std::string& buyer_code) {
    AddGridLine({{1, ean}, {2, name}, {3, code}, {45, buyer_code}});
  }
  // The picker reads the lookup, so the lookup must be rebuilt after lines are added.
  void Rebuild() { lookup.Rebuild(grid, line_count, "ru"); }
  // Runs the line dialog's picker button with the user's work in the picker.
  void Pick(std::function<void(DlgZamiennikProduktu&)> user) {
    page.OnModalAs<DlgZamiennikProduktu>("DlgZamiennikProduktu",
                                         [this, user](DlgZamiennikProduktu& p) {
                                           user(p);
                                           // Cancels if the steps left the picker open, so each
                                           // pick returns.
                                           if (p.Visible()) page.Click(p.btnZamknij);
                                         });
    OpenDialog().Command1_Click();
  }
  static std::vector<std::string> Items(const forms::ComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
  }
};

TEST_F(SubstitutePickerTest, NoLineOrOneLineGiveEmptyLists) {
  // With no line or one line there is nothing to pick: OK leaves bOK at zero and ZastNumber at -1.
  for (int lines : {0, 1}) {
    if (lines == 1) Product("4600000000017", "Молоко", "S-1", "B-1");
    Rebuild();
    Pick([&](DlgZamiennikProduktu& p) {
      EXPECT_EQ(p.cboxNazwaProd.ListCount(), 0);
      EXPECT_EQ(p.cboxEANProd.ListCount(), 0);
      page.Click(p.btnZmien);
      EXPECT_EQ(p.bOK, 0);
      EXPECT_EQ(p.ZastNumber, -1);
    });
  }
  EXPECT_EQ(members.ZastEAN, "");
}

TEST_F(SubstitutePickerTest, ListsAscendCaseInsensitivelyAndAChoiceMovesEveryBox) {
  Product("4600000000031", "сыр", "S-3", "B-3");
  Product("4600000000017", "Молоко", "S-1", "B-1");
  Product("4600000000024", "Сыр плавленый", "S-2", "B-2");
  Product("4600000000048", "МОЛОКО 2", "S-4", "");
  Rebuild();
  Pick([&](DlgZamiennikProduktu& p) {
    // Names ascend ignoring case, so both spellings of Молоко come before сыр.
    EXPECT_EQ(Items(p.cboxNazwaProd),
              (std::vector<std::string>{"Молоко", "МОЛОКО 2", "сыр", "Сыр плавленый"}));
    EXPECT_EQ(Items(p.cboxEANProd), (std::vector<std::string>{"4600000000017", "4600000000024",
                                                              "4600000000031", "4600000000048"}));
    // Name entry 3 is Сыр плавленый, the third line added, so every box moves to that line.
    p.cboxNazwaProd.UserSelect(3);
    EXPECT_EQ(p.cboxEANProd.Text(), "4600000000024");
    EXPECT_EQ(p.cboxKodAPP.Text(), "S-2");
    EXPECT_EQ(p.txtKodKup.Text(), "B-2");
    p.cboxKodAPP.UserSelect(0);
    EXPECT_EQ(p.cboxNazwaProd.Text(), "Молоко");
    EXPECT_EQ(p.cboxEANProd.Text(), "4600000000017");
    EXPECT_EQ(p.txtKodKup.Text(), "B-1");
    page.Click(p.btnZmien);
  });
  EXPECT_EQ(members.ZastNazwa, "Молоко");
  EXPECT_EQ(members.ZastEAN, "4600000000017");
  EXPECT_EQ(members.ZastSuppCode, "S-1");
  EXPECT_EQ(members.ZastBuyerCode, "B-1");
  // ZastNumber is the zero-based position of the line picked; Молоко was added second.
  EXPECT_EQ(members.ZastNumber, 1);
  // With a GTIN picked, the line dialog labels its substitute box for a GTIN and shows the GTIN
  // there.
  EXPECT_EQ(dialog->Label24.Caption(), "GTIN заменяемого товара");
  EXPECT_EQ(dialog->txtZamiennik.Text(), "4600000000017");

  // Cancelling keeps the earlier pick and shows it again.
  dialog->txtZamiennik.SetText("");
  Pick([&](DlgZamiennikProduktu& p) {
    p.cboxNazwaProd.UserSelect(2);
    page.Click(p.btnZamknij);
  });
  EXPECT_EQ(members.ZastEAN, "4600000000017");
  EXPECT_EQ(dialog->txtZamiennik.Text(), "4600000000017");
}

TEST_F(SubstitutePickerTest, ProductsWithoutGtinOrSupplierCodeStayPicked) {
  Product("4600000000017", "Молоко", "", "B-1");
  Product("", "Кефир", "S-2", "B-2");
  Product("4600000000031", "Творог", "", "B-3");
  Rebuild();
  Pick([&](DlgZamiennikProduktu& p) {
    p.cboxNazwaProd.UserSelect(2);  // Творог: no supplier's code
    // A missing supplier's code does not stop the GTIN and buyer's code from following the name.
    EXPECT_EQ(p.cboxEANProd.Text(), "4600000000031");
    EXPECT_EQ(p.cboxNazwaProd.Text(), "Творог");
    EXPECT_EQ(p.txtKodKup.Text(), "B-3");
    page.Click(p.btnZmien);
  });
  EXPECT_EQ(members.ZastNazwa, "Творог");
  EXPECT_EQ(members.ZastNumber, 2);

  Pick([&](DlgZamiennikProduktu& p) {
    p.cboxNazwaProd.UserSelect(0);  // Кефир: no GTIN
    EXPECT_EQ(p.cboxKodAPP.Text(), "S-2");
    EXPECT_EQ(p.cboxNazwaProd.Text(), "Кефир");
    EXPECT_EQ(p.txtKodKup.Text(), "B-2");
    page.Click(p.btnZmien);
  });
  EXPECT_EQ(members.ZastNazwa, "Кефир");
  EXPECT_EQ(members.ZastNumber, 1);
  EXPECT_EQ(members.ZastEAN, "");
  // With no GTIN, the line dialog labels its box for the supplier's code and shows that code
  // instead.
  EXPECT_EQ(dialog->Label24.Caption(), "Код заменяемого товара по поставщику");
  EXPECT_EQ(dialog->txtZamiennik.Text(), "S-2");
  EXPECT_TRUE(page.Messages().empty());
}

// The boxes always name the one line picked, whichever entries of equal text stand beside its
// own: a box never moves to the first entry of the text, which may be another line's.
TEST_F(SubstitutePickerTest, RepeatedGtinsKeepTheLinePickedByName) {
  Product("4600000000017", "Молоко", "S-1", "B-1");
  Product("4600000000017", "Кефир", "S-2", "B-2");
  Rebuild();
  Pick([&](DlgZamiennikProduktu& p) {
    p.cboxNazwaProd.UserSelect(0);  // Кефир
    EXPECT_EQ(lookup.Lists().OrderEAN[static_cast<std::size_t>(p.cboxEANProd.ListIndex())], 1);
    EXPECT_EQ(p.cboxKodAPP.Text(), "S-2");
    EXPECT_EQ(p.txtKodKup.Text(), "B-2");
    page.Click(p.btnZmien);
  });
  EXPECT_EQ(members.ZastNumber, 1);
  EXPECT_EQ(members.ZastNazwa, "Кефир");
  EXPECT_EQ(members.ZastSuppCode, "S-2");
  EXPECT_EQ(members.ZastBuyerCode, "B-2");
}

// A traded unit repeats its product's supplier's code (and, added with it, its name): picking
// either line by any box leaves all three boxes and the buyer's code on that line.
TEST_F(SubstitutePickerTest, AUnitBesideItsProductStaysPicked) {
  Product("4601234510011", "Чай", "SL-1001", "V-5521");
  Product("14601234510018", "Чай", "SL-1001", "");
  Product("4601234510028", "Кофе", "SL-1002", "V-7000");
  Rebuild();
  const ProductLists& lists = lookup.Lists();
  // Gives the box position of a line within one of the lookup's sort orders.
  auto entry = [](const std::vector<std::int32_t>& order, std::int32_t line) {
    return static_cast<int>(std::find(order.begin(), order.end(), line) - order.begin());
  };
  struct Case {
    const char* name;
    std::function<void(DlgZamiennikProduktu&)> pick;
    std::int32_t line;  // position of the line picked
    const char* ean;
    const char* buyer;
  };
  // Each case picks through the lookup's sort orders rather than fixed positions, because the unit
  // and its product share a name.
  const Case cases[] = {
      {"the unit by GTIN", [&](auto& p) { p.cboxEANProd.UserSelect(entry(lists.OrderEAN, 1)); }, 1,
       "14601234510018", ""},
      {"the product by GTIN", [&](auto& p) { p.cboxEANProd.UserSelect(entry(lists.OrderEAN, 0)); },
       0, "4601234510011", "V-5521"},
      {"the unit by name", [&](auto& p) { p.cboxNazwaProd.UserSelect(entry(lists.OrderName, 1)); },
       1, "14601234510018", ""},
      {"the product by name",
       [&](auto& p) { p.cboxNazwaProd.UserSelect(entry(lists.OrderName, 0)); }, 0, "4601234510011",
       "V-5521"},
      {"the unit by supplier's code",
       [&](auto& p) { p.cboxKodAPP.UserSelect(entry(lists.OrderSupplierCode, 1)); }, 1,
       "14601234510018", ""},
      {"the unit by GTIN after the product by name",
       [&](auto& p) {
         p.cboxNazwaProd.UserSelect(entry(lists.OrderName, 0));
         p.cboxEANProd.UserSelect(entry(lists.OrderEAN, 1));
       },
       1, "14601234510018", ""},
      {"the product by name after the unit by GTIN",
       [&](auto& p) {
         p.cboxEANProd.UserSelect(entry(lists.OrderEAN, 1));
         p.cboxNazwaProd.UserSelect(entry(lists.OrderName, 0));
       },
       0, "4601234510011", "V-5521"},
      {"a name typed beside the entries leaves the line",
       [&](auto& p) {
         p.cboxEANProd.UserSelect(entry(lists.OrderEAN, 0));
         p.cboxNazwaProd.UserEdit("Ча", 2);
       },
       0, "4601234510011", "V-5521"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Pick([&](DlgZamiennikProduktu& p) {
      k.pick(p);
      EXPECT_EQ(p.cboxEANProd.Text(), k.ean);
      EXPECT_EQ(p.cboxKodAPP.ListIndex(), entry(lists.OrderSupplierCode, k.line));
      EXPECT_EQ(p.txtKodKup.Text(), k.buyer);
      page.Click(p.btnZmien);
    });
    // Both lines share a name and a supplier's code, so only the number, GTIN and buyer's code
    // tell them apart.
    EXPECT_EQ(members.ZastNumber, k.line);
    EXPECT_EQ(members.ZastEAN, k.ean);
    EXPECT_EQ(members.ZastNazwa, "Чай");
    EXPECT_EQ(members.ZastSuppCode, "SL-1001");
    EXPECT_EQ(members.ZastBuyerCode, k.buyer);
  }
  EXPECT_TRUE(page.Messages().empty());
}

TEST_F(SubstitutePickerTest, ListsThatCannotBeReadAreReportedOnceAndOfferNothing) {
  // The lists are read when the picker opens: a count past the grid's rows fails there.
  Product("4600000000017", "Молоко", "S-1", "B-1");
  Product("4600000000024", "Кефир", "S-2", "B-2");
  std::vector<std::string> reported;
  // Three lines past line_count gives a count beyond the grid's rows; the callback collects each
  // failure reported.
  lookup.Rebuild(grid, line_count + 3, "ru",
                 [&reported](const std::exception& e) { reported.push_back(e.what()); });
  // Opened twice to show that the failure is reported only once and that each open offers nothing.
  for (int open = 0; open < 2; ++open) {
    Pick([&](DlgZamiennikProduktu& p) {
      EXPECT_EQ(p.cboxEANProd.ListCount(), 0);
      page.Click(p.btnZmien);
      EXPECT_EQ(p.bOK, 0);
    });
  }
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_FALSE(lookup.HasProductsToPick());
  EXPECT_EQ(members.ZastEAN, "");
}

}  // namespace
}  // namespace kvad::catalogue
