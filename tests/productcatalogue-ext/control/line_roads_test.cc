// The line roads, the party details and the substitute lookup wired into the control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/productcatalogue-ext/catalogue_fixture.h"

namespace kvad::catalogue {
namespace {

// Each test starts off-line with the seller and partner files written, so both parties are known.
class ControlLineRoadsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    WriteParties();
    StartOffLine();
  }
  // Builds a complete line of type 1 with tax rate 0,000 and category S. The link names the row of
  // its unit, or "-1" for none, and link_kind gives that unit's type.
  std::vector<std::pair<int, std::string>> Line(const std::string& ean, const std::string& kind,
                                                const std::string& link,
                                                const std::string& link_kind = "") {
    return {{col::kEan, ean},      {col::kName, "Товар " + ean},   {col::kItemType, kind},
            {col::kLineType, "1"}, {col::kTaxRate, "0,000"},       {col::kTaxCategory, "S"},
            {col::kLink, link},    {col::kLinkItemType, link_kind}};
  }
  // Gives an empty string when MakeProductCatalog returns no document.
  std::string Xml() {
    std::optional<xml::Document> doc = c().MakeProductCatalog();
    return doc ? doc->Xml() : "";
  }
  // The Line element of a line number in the built catalogue.
  static std::string LineOf(const std::string& xml, int number) {
    const std::string start = "<Line><Line-Item><LineNumber>" + std::to_string(number) + "<";
    const std::size_t at = xml.find(start);
    if (at == std::string::npos) return "";
    // The result runs up to the closing </Line> and leaves it out.
    return xml.substr(at, xml.find("</Line>", at) - at);
  }
};

TEST_F(ControlLineRoadsTest, AProductWithItsUnitsIsAddedAndLinkedInTheCatalogue) {
  PutRows({Line("4607000000101", "CU", "-1"), Line("4607000000102", "CU", "-1"),
           Line("4607000000103", "CU", "-1"), Line("4607000000104", "CU", "-1")});
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    d.txtNazwaProd.SetText("Чай");
    d.txtEANProd.SetText("4607000001001");
    d.cboxStawkaVAT.SetListIndex(2);
    d.txtEANTU.SetText("14607000001008");
    d.txtUnitPacksizeTU.SetText("12,000");
    d.txtEANDU.SetText("24607000001005");
    d.txtUnitPacksizeDU.SetText("40,000");
    page_.Click(d.btnDodaj);
  });
  page_.Click(w().btnDodaj);
  ASSERT_EQ(c().LineCount, 7);
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "7");
  const std::string xml = Xml();
  EXPECT_NE(LineOf(xml, 5).find("<EAN>4607000001001</EAN>"), std::string::npos);
  EXPECT_NE(LineOf(xml, 5).find("<HierarchyInformation><Product><RelationshipCode>1"
                                "</RelationshipCode><EAN>14607000001008</EAN><ItemType>TU"
                                "</ItemType><Quantity>12.000</Quantity></Product>"),
            std::string::npos)
      << LineOf(xml, 5);
  EXPECT_NE(LineOf(xml, 6).find("<EAN>24607000001005</EAN><ItemType>DU</ItemType><Quantity>"
                                "40.000</Quantity>"),
            std::string::npos)
      << LineOf(xml, 6);
  // The DU line at the end of the chain links nowhere.
  EXPECT_EQ(LineOf(xml, 7).find("HierarchyInformation"), std::string::npos);
  // The control is enabled again once the dialog closes.
  EXPECT_TRUE(w().Enabled());
}

// Row 2 links to row 3 (TU) and row 3 links to row 4 (DU). Deleting row 2 renumbers the rest 1 to
// 4, and the TU line, now row 2, follows its DU line to row 3.
TEST_F(ControlLineRoadsTest, DeletingAProductKeepsTheOtherLinksRight) {
  PutRows({Line("4607000000101", "CU", "-1"), Line("4607000000102", "CU", "3", "TU"),
           Line("14607000000109", "TU", "4", "DU"), Line("24607000000106", "DU", "-1"),
           Line("4607000000105", "CU", "-1")});
  w().grdPozycje.SetRow(2);
  page_.Click(w().btnUsun);
  ASSERT_EQ(c().LineCount, 4);
  const char* links[] = {"-1", "3", "-1", "-1"};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(Row(row)[col::kLineNumber], std::to_string(row));
    EXPECT_EQ(Row(row)[col::kLink], links[row - 1]) << row;
  }
  const std::string xml = Xml();
  EXPECT_NE(LineOf(xml, 2).find("<EAN>24607000000106</EAN><ItemType>DU</ItemType>"),
            std::string::npos)
      << LineOf(xml, 2);
  EXPECT_EQ(LineOf(xml, 1).find("HierarchyInformation"), std::string::npos);
  EXPECT_EQ(LineOf(xml, 4).find("HierarchyInformation"), std::string::npos);
}

// Deleting the last line returns the grid to its header and one empty row, clears the start time,
// and shows 0 in the summary.
TEST_F(ControlLineRoadsTest, DeletingTheOnlyLineClearsTheGridAndTheStartTime) {
  PutRows({Line("4607000000101", "CU", "-1")});
  w().txtPeriodStartTime.SetValue(forms::DateTime{1899, 12, 30, 8, 5, 0});
  page_.Click(w().btnUsun);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(w().grdPozycje.TextMatrix(1, col::kEan), "");
  EXPECT_FALSE(w().txtPeriodStartTime.Value().has_value());
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "0");
}

// The dialog is filled from the double-clicked row 2, and its changed name goes back to that row;
// it is the only modal form shown.
TEST_F(ControlLineRoadsTest, ADoubleClickOnTheGtinEditsTheLine) {
  PutRows({Line("4607000000101", "CU", "-1"), Line("4607000000102", "CU", "-1")});
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    EXPECT_EQ(d.txtEANProd.Text(), "4607000000102");
    d.txtNazwaProd.SetText("Кофе");
    page_.Click(d.btnDodaj);
  });
  page_.DblClickCell(w().grdPozycje, 2, col::kEan);
  EXPECT_EQ(Row(2)[col::kName], "Кофе");
  EXPECT_EQ(page_.ModalForms(), std::vector<std::string>{"DlgDodaj"});
  // The road marked the substitute lookup to be read from the grid: it lists both lines.
  EXPECT_EQ(c().Products().Lists().LookupEAN.size(), 2u);
}

// A manufacturer entered with a GLN and an empty name is stored, shown in its label, and written
// as an ILN with no Name.
TEST_F(ControlLineRoadsTest, AManufacturerWithoutNameIsWrittenWithItsGlnOnly) {
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [this](DlgSzczegoly& d) {
    EXPECT_EQ(d.Caption(), "Производитель");
    d.ILN.SetText("4607000000033");
    d.Nazwa.SetText("");
    page_.Click(d.btnZmien);
  });
  page_.Click(w().btnManufactureDetails);
  EXPECT_EQ(c().Manufacturer.ILN, "4607000000033");
  EXPECT_EQ(w().lblILNManufacturerWart.Caption(), "4607000000033");
  PutRows({Line("4607000000101", "CU", "-1")});
  EXPECT_NE(Xml().find("<Manufacturer><ILN>4607000000033</ILN></Manufacturer>"), std::string::npos);

  // The buyer's dialog shows the partner's GLN in a disabled field, and closing it re-enables the
  // control.
  page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [this](DlgSzczegoly& d) {
    EXPECT_FALSE(d.ILN.Enabled());
    EXPECT_EQ(d.ILN.Text(), kPartnerIln);
    page_.Click(d.btnZamknij);
  });
  page_.Click(w().btnBuyerDetails);
  EXPECT_TRUE(w().Enabled());
}

// With 2 and 0 as the bounds the sort leaves the order alone. Over 0 to 2 it orders b, C, a into
// a, b, C (indexes 2, 0, 1), so letter case is not compared, and no message is shown.
TEST_F(ControlLineRoadsTest, QuickSortSortsAnyRangeWithoutTheLookup) {
  std::vector<std::string> keys = {"b", "C", "a"};
  std::vector<std::int32_t> order = {0, 1, 2};
  c().QuickSort(keys, order, 2, 0);
  EXPECT_EQ(order, (std::vector<std::int32_t>{0, 1, 2}));
  c().QuickSort(keys, order, 0, 2);
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 0, 1}));
  EXPECT_TRUE(page_.Messages().empty());
}

}  // namespace
}  // namespace kvad::catalogue
