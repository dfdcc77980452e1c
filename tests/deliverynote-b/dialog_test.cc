// The gross-price edition's line dialog: prices and rate shown in labels, filled from the
// catalogue for every partner; the check asking for the gross price; the quantity limit for
// every partner.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/deliverynote-b/gross_fixture.h"

namespace kvad::deliverynote_b {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds to the gross-edition fixture the helpers every case here uses: a start with the catalogue,
// the line dialog, and the texts of the boxes the page showed.
class DialogTest : public GrossTest {
 protected:
  // Loads the catalogue's products for the given partner, so an EAN chosen in the dialog can fill
  // the name, net price and rate.
  void StartWithCatalogue(const std::string& partner_iln) {
    StartWithProducts(deliverynote::kCatalogueProducts, partner_iln);
  }
  DlgDodaj& d() { return c().LineDialog(); }
  // Only the texts, in the order shown, so a case can match the whole list with ElementsAre or
  // IsEmpty.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : page_.Messages()) texts.push_back(m.text);
    return texts;
  }
};

class CatalogueTest : public DialogTest, public ::testing::WithParamInterface<const char*> {};

// The labels stand in place of the net price box and the rate combo; a gross price already set
// stays when the EAN fills the rest, and the second product leaves the net price label empty while
// showing its own rate.
TEST_P(CatalogueTest, AKnownEanFillsTheNetPriceAndRateLabels) {
  StartWithCatalogue(GetParam());
  EXPECT_TRUE(d().lblNetPriceValue.Visible());
  EXPECT_FALSE(d().txtCenaNetto.Visible());
  EXPECT_FALSE(d().cboxStawkaVAT.Visible());
  d().lblGrossPriceValue.SetCaption("14,500");
  d().cboxEANProd.SetValue("4600000000031");
  EXPECT_EQ(d().txtNazwaProd.Text(), "Чай");
  // The catalogue's price with its own decimals.
  EXPECT_EQ(d().lblNetPriceValue.Caption(), "12,3456");
  EXPECT_EQ(d().lblTaxRateValue.Caption(), "18,00");
  EXPECT_EQ(d().lblGrossPriceValue.Caption(), "14,500");
  d().cboxEANProd.SetValue("4600000000017");
  EXPECT_EQ(d().lblNetPriceValue.Caption(), "");
  EXPECT_EQ(d().lblTaxRateValue.Caption(), "10,00");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Each partner runs the same case, so the catalogue fills the labels whatever the partner.
INSTANTIATE_TEST_SUITE_P(Partners, CatalogueTest, ::testing::Values(kPartnerIln, kSolmarIln));

// One row of the check: the partner, the gross label's caption, the quantity, and the order's
// limit, where -1 means none.
struct CheckCase {
  const char* name;
  const char* partner;
  const char* gross;
  const char* quantity;
  double orderquantity;
  const char* message;  // nullptr: accepted
};

class CheckTest : public DialogTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, TheGrossPriceAndTheQuantityLimit) {
  const CheckCase& k = GetParam();
  StartWithCatalogue(k.partner);
  d().txtEANProd.SetText("4600000000017");
  d().txtIloscWart.SetText(k.quantity);
  // -1: no limit.
  d().orderquantity = k.orderquantity == -1
                          ? std::nullopt
                          : std::optional(numbers::Decimal::FromDouble(k.orderquantity));
  d().lblGrossPriceValue.SetCaption(k.gross);
  // Neither net price nor rate is asked for.
  d().lblNetPriceValue.SetCaption("");
  d().lblTaxRateValue.SetCaption("");
  // Walidacja answers true only for an accepted row; a refused row shows exactly its one box.
  EXPECT_EQ(d().Walidacja(false, false), k.message == nullptr);
  if (k.message) {
    EXPECT_THAT(Messages(), ElementsAre(k.message));
  } else {
    EXPECT_THAT(Messages(), IsEmpty());
  }
}

constexpr char kGrossMessage[] = "Нет или ошибочная величина для поля 'Цена c НДС'";
constexpr char kQuantityMessage[] =
    "Отсутствует или некорректное значение поля 'Количество по накладной'";

// The Torvane row checks that the quantity limit of 4 refuses 5 for that partner too; each row's
// name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTest,
    ::testing::Values(CheckCase{"Accepted", kPartnerIln, "11,800", "2", -1, nullptr},
                      CheckCase{"NoGrossPrice", kPartnerIln, "", "2", -1, kGrossMessage},
                      CheckCase{"GrossPriceNoNumber", kPartnerIln, "abc", "2", -1, kGrossMessage},
                      CheckCase{"OverTheOrder", kPartnerIln, "11,800", "5", 4, kQuantityMessage},
                      CheckCase{"TorvaneLimitedToo", kTorvaneIln, "11,800", "5", 4,
                                kQuantityMessage}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kvad::deliverynote_b
