/*
 * Checks that ListProducts fills two linked combo boxes, one of codes and one of names, each in
 * sorted order, and that each box's SortedColumn maps a shown row back to the product's place in
 * the input lists, including how an empty catalogue is shown.
 */
#include "framework/lists/product_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/widgets.h"
#include "tests/support/list_items.h"

namespace kvad::lists {
namespace {

using support::Items;

class ProductListsTest : public ::testing::Test {
 protected:
  forms::ComboBox eans_;
  forms::ComboBox names_;
  SortedColumn ean_order_;
  SortedColumn name_order_;
  // Declared after the four members it takes by reference, so they are built before it.
  LinkedProductLists lists_{eans_, ean_order_, names_, name_order_};
};

TEST_F(ProductListsTest, EachListShowsItsKeysInOrderAndMapsBackToTheProduct) {
  const std::vector<std::string_view> eans = {"30", "10", "20"};
  const std::vector<std::string_view> names = {"Хлеб", "Соль", "Масло"};
  ListProducts(lists_, eans, names, "ru");
  EXPECT_EQ(Items(eans_), (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_EQ(Items(names_), (std::vector<std::string>{"Масло", "Соль", "Хлеб"}));
  // Sorted row 0 shows "10", which is input index 1; for names, the first sorted entry came from
  // index 2.
  EXPECT_EQ(ean_order_.EntryAt(0), 1);
  EXPECT_EQ(name_order_.EntryAt(0), 2);
}

TEST_F(ProductListsTest, AnEmptyCatalogueListsNothingOrOneEmptyEntry) {
  ListProducts(lists_, {}, {}, "ru");
  EXPECT_EQ(eans_.ListCount(), 0);
  EXPECT_EQ(names_.ListCount(), 0);
  // With kOneEmptyEntry each box gets one blank item, and its SortedColumn entry is -1, pointing
  // at no product.
  ListProducts(lists_, {}, {}, "ru", EmptyCatalogue::kOneEmptyEntry);
  EXPECT_EQ(Items(eans_), (std::vector<std::string>{""}));
  EXPECT_EQ(Items(names_), (std::vector<std::string>{""}));
  EXPECT_EQ(ean_order_.EntryAt(0), -1);
}

}  // namespace
}  // namespace kvad::lists
