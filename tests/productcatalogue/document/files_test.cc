// Loading a catalogue file and saving one: what each kind of file does to the catalogue on the
// form, and a save read back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/productcatalogue/products_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::products {
namespace {

class FilesTest : public ProductsTest {
 protected:
  // The user's catalogue before a load: one complete line.
  void PutUsersCatalogue() {
    w().txtNrProd.SetText("OLD");
    PutLines({{{kColName, "Old"}, {kColPrice, "1,00"}, {kColVatRate, "20"}}});
  }
  bool Shaded(int row) {
    forms::Grid& lines = w().grdPozycje;
    lines.SetRow(row);
    lines.SetCol(kColName);
    return lines.CellBackColor() == kLineIncomplete;
  }
  void Load(const std::string& name, const std::string& text) {
    WriteFile(name, text);
    ChooseFile(Path(name));
    w().btnWczytaj.Face().UserClick();
  }
};

TEST_F(FilesTest, EachKindOfFileAndWhatIsLeftOfTheCatalogue) {
  StartWithTexts();
  const std::string other_buyer_question =
      std::string("Vale partneri ILN laaditavas dokumendis.\r") + T("MsgBox10");
  struct Case {
    const char* name;
    std::string file;
    std::optional<forms::MsgAnswer> answer;  // to the buyer question, when it is asked
    std::vector<std::string> boxes;
    std::string number_after;  // "OLD": the user's catalogue stayed
    int lines_after;
  };
  const std::string lines = CompleteLine("4600000000017", "Milk") + CompleteLine("", "Tea");
  const Case cases[] = {
      {"no XML", "not a catalogue", std::nullopt, {T("MsgBox7")}, "OLD", 1},
      {"another document", "<Document-Order/>", std::nullopt, {T("MsgBox8")}, "OLD", 1},
      {"another seller",
       CatalogueXml(NumberedHeader("K-9"), lines, "4607000000099"),
       std::nullopt,
       {T("MsgBox9")},
       "OLD",
       1},
      {"another buyer, yes",
       CatalogueXml(NumberedHeader("K-9"), lines, kOwnIln, "4607000000099"),
       forms::MsgAnswer::kYes,
       {other_buyer_question},
       "K-9",
       2},
      {"another buyer, no",
       CatalogueXml(NumberedHeader("K-9"), lines, kOwnIln, "4607000000099"),
       forms::MsgAnswer::kNo,
       {other_buyer_question, T("MsgBox9")},
       "OLD",
       1},
      // A buyer left out, however laid out, is no partner's: the file is refused as one without
      // a buyer, never asked about as another buyer's.
      {"a buyer's -1 laid out",
       CatalogueXml(NumberedHeader("K-9"), lines, kOwnIln, "\n  -1\n"),
       std::nullopt,
       {T("MsgBox9")},
       "OLD",
       1},
      {"a buyer's -1 with blanks",
       CatalogueXml(NumberedHeader("K-9"), lines, kOwnIln, " -1 "),
       std::nullopt,
       {T("MsgBox9")},
       "OLD",
       1},
      {"no lines element",
       "<Document-ProductCatalogue><ProductCatalogue-Header/><ProductCatalogue-Parties><Buyer>"
       "<ILN>4607000000001</ILN></Buyer><Seller><ILN>4607000000002</ILN></Seller>"
       "</ProductCatalogue-Parties></Document-ProductCatalogue>",
       std::nullopt,
       {T("MsgBox9")},
       "OLD",
       1},
      {"a date that is no date",
       CatalogueXml("<ProductCatalogueNumber>K-9</ProductCatalogueNumber>"
                    "<ProductCatalogueDate>someday</ProductCatalogueDate>",
                    lines),
       std::nullopt,
       {T("MsgBox11"), T("MsgBox9")},
       "OLD",
       1},
      {"more lines than the grid can address",
       CatalogueXml(NumberedHeader("K-9"),
                    [] {
                      std::string many;
                      for (int i = 0; i < 1927; ++i) many += CompleteLine("", "Tea");
                      return many;
                    }()),
       std::nullopt,
       {T("MsgBox11"), T("MsgBox9")},
       "OLD",
       1},
      {"a catalogue of ours",
       CatalogueXml(NumberedHeader("K-9"), lines),
       std::nullopt,
       {},
       "K-9",
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PutUsersCatalogue();
    page_.ClearMessages();
    if (k.answer) page_.QueueAnswer(*k.answer);
    Load("in.xml", k.file);
    EXPECT_EQ(page_.PendingAnswers(), 0u);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(w().txtNrProd.Text(), k.number_after);
    EXPECT_EQ(c().LineCount, k.lines_after);
    EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), kPartnerIln);
    EXPECT_TRUE(w().Enabled());
  }
}

// Off line no translation is fetched: a refused file is told in the control's own words, never
// with an empty box, and the user's catalogue stays.
TEST_F(FilesTest, OffLineARefusedFileIsToldInTheControlsOwnWords) {
  // The system speaks Russian: the words the other controls tell the same with.
  constexpr char kNotXml[] = "Неправильный формат файла XML.";
  constexpr char kNotCatalogue[] = "Несоответствие документа со спецификацией каталога продуктов.";
  constexpr char kRefused[] =
      "Загруженный каталог продуктов неправилен, либо не является каталогом пользователя.";
  constexpr char kUnreadable[] =
      "Введенный документ заполнен некорректно или не содержит значения всех требуемых полей.";
  const std::string lines = CompleteLine("4600000000017", "Milk");
  const std::string whole = CatalogueXml(NumberedHeader("K-9"), lines);
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"no XML", "not a catalogue", {kNotXml}},
      {"cut off", whole.substr(0, whole.size() / 2), {kNotXml}},
      {"another document", "<Document-Order/>", {kNotCatalogue}},
      {"another seller", CatalogueXml(NumberedHeader("K-9"), lines, "4607000000099"), {kRefused}},
      {"a date that is no date",
       CatalogueXml("<ProductCatalogueNumber>K-9</ProductCatalogueNumber>"
                    "<ProductCatalogueDate>someday</ProductCatalogueDate>",
                    lines),
       {kUnreadable, kRefused}},
  };
  WriteParties();
  StartOffLine();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PutUsersCatalogue();
    page_.ClearMessages();
    Load("in.xml", k.file);
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(w().txtNrProd.Text(), "OLD");
    EXPECT_EQ(c().LineCount, 1);
    EXPECT_TRUE(w().Enabled());
  }
}

// The header date is read by its day, whatever time or zone follows it; a date that names no
// day refuses the file and the user's catalogue stays.
TEST_F(FilesTest, TheHeaderDateIsReadByItsDayAndOneThatIsNoDateRefusesTheFile) {
  StartWithTexts();
  struct Case {
    const char* name;
    std::string date;                       // the element as the file holds it
    std::optional<forms::DateTime> loaded;  // nothing: the file is refused
  };
  const Case cases[] = {
      {"30 February", "<ProductCatalogueDate>2027-02-30</ProductCatalogueDate>", std::nullopt},
      {"all noughts", "<ProductCatalogueDate>0000-00-00</ProductCatalogueDate>", std::nullopt},
      {"a month 13", "<ProductCatalogueDate>2024-13-01</ProductCatalogueDate>", std::nullopt},
      // A date left out is today's, however the element is laid out.
      {"an empty date", "<ProductCatalogueDate/>", forms::DateTime::Date(2024, 3, 15)},
      {"a blank date", "<ProductCatalogueDate>\n  </ProductCatalogueDate>",
       forms::DateTime::Date(2024, 3, 15)},
      {"-1 laid out", "<ProductCatalogueDate>\n  -1\n</ProductCatalogueDate>",
       forms::DateTime::Date(2024, 3, 15)},
      {"a zone after a blank",
       "<ProductCatalogueDate>2024-03-01 09:00:00.0000000 +03:00</ProductCatalogueDate>",
       forms::DateTime::Date(2024, 3, 1)},
      {"a leap day", "<ProductCatalogueDate>2024-02-29</ProductCatalogueDate>",
       forms::DateTime::Date(2024, 2, 29)},
      {"no date: today", "", forms::DateTime::Date(2024, 3, 15)},
      {"a day with a zone", "<ProductCatalogueDate>2024-03-01+03:00</ProductCatalogueDate>",
       forms::DateTime::Date(2024, 3, 1)},
      {"a day with a time in UTC",
       "<ProductCatalogueDate>2024-03-01T09:00:00Z</ProductCatalogueDate>",
       forms::DateTime::Date(2024, 3, 1)},
      {"a day and a time that is none",
       "<ProductCatalogueDate>2024-03-01T25:99</ProductCatalogueDate>", std::nullopt},
      // A two-digit year keeps the documents' order; one that names a day read day first too,
      // or with dashes in another order, names no day.
      {"a two-digit year", "<ProductCatalogueDate>32-03-05</ProductCatalogueDate>",
       forms::DateTime::Date(2032, 3, 5)},
      {"a dash date read either way", "<ProductCatalogueDate>24-03-05</ProductCatalogueDate>",
       std::nullopt},
      {"a two-digit year on a line of its own",
       "<ProductCatalogueDate>\n  24-3-5\n</ProductCatalogueDate>",
       forms::DateTime::Date(2024, 3, 5)},
      {"a day first with dashes and a two-digit year",
       "<ProductCatalogueDate>5-3-24</ProductCatalogueDate>", std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PutUsersCatalogue();
    w().txtDataProd.SetValue(forms::DateTime::Date(2023, 12, 1));
    page_.ClearMessages();
    Load("in.xml", CatalogueXml("<ProductCatalogueNumber>K-9</ProductCatalogueNumber>" + k.date,
                                CompleteLine("4600000000017", "Milk") + CompleteLine("", "Tea")));
    if (k.loaded) {
      EXPECT_TRUE(page_.MessageTexts().empty());
      EXPECT_EQ(w().txtNrProd.Text(), "K-9");
      EXPECT_EQ(w().txtDataProd.Value(), *k.loaded);
      EXPECT_EQ(c().LineCount, 2);
    } else {
      EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{T("MsgBox11"), T("MsgBox9")}));
      EXPECT_EQ(w().txtNrProd.Text(), "OLD");
      EXPECT_EQ(w().txtDataProd.Value(), forms::DateTime::Date(2023, 12, 1));
      EXPECT_EQ(c().LineCount, 1);
      EXPECT_EQ(Cell(1, kColName), "Old");
      EXPECT_EQ(Summary(), "1");
    }
    EXPECT_TRUE(w().Enabled());
  }
}

TEST_F(FilesTest, ALoadedFileShadesItsIncompleteLines) {
  StartWithTexts();
  Load("in.xml",
       CatalogueXml(
           NumberedHeader("K-2"),
           CompleteLine("4600000000017", "Milk") +
               LineXml("<ItemDescription>No price</ItemDescription><TaxRate>20</TaxRate>")));
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(c().CompleteLineCount, 1);
  EXPECT_EQ(Summary(), "1");
  EXPECT_TRUE(Shaded(2));
  EXPECT_FALSE(Shaded(1));
}

// A line whose numbers the line dialog would refuse is incomplete however it came: shaded,
// left out of the count, and the send refuses the catalogue with nothing uploaded.
TEST_F(FilesTest, ALoadedLineWithNumbersTheDialogRefusesIsIncompleteAndNotSent) {
  StartWithTexts();
  portal_.Answer(kUploadPage,
                 "<send-document-response><submission-status>OK</submission-status>"
                 "</send-document-response>");
  Load("in.xml",
       CatalogueXml(NumberedHeader("K-3"),
                    LineXml("<EAN>4600000000017</EAN><ItemDescription>Milk</ItemDescription>"
                            "<UnitNetPrice>-312.5</UnitNetPrice><Discount>-5</Discount>"
                            "<TaxRate>20</TaxRate><PackDetails><Weight>-0.25</Weight>"
                            "</PackDetails>") +
                        CompleteLine("", "Tea")));
  ASSERT_TRUE(page_.MessageTexts().empty());
  EXPECT_EQ(Cell(1, kColPrice), "-312,50");
  EXPECT_EQ(c().CompleteLineCount, 1);
  EXPECT_EQ(Summary(), "1");
  EXPECT_TRUE(Shaded(1));
  EXPECT_FALSE(Shaded(2));

  portal_.ClearRequests();
  w().btnPrzeslij.Face().UserClick();
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{T("MsgBox3")});
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

// An EAN the line dialog refuses (letters, a sign, a separator) makes a loaded line incomplete
// as it would a typed one: shaded, and nothing sent. Digits alone, or none, pass.
TEST_F(FilesTest, ALoadedLineWithAnEanTheDialogRefusesIsIncompleteAndNotSent) {
  StartWithTexts();
  portal_.Answer(kUploadPage,
                 "<send-document-response><submission-status>OK</submission-status>"
                 "</send-document-response>");
  const struct {
    const char* ean;
    bool complete;
  } cases[] = {{"46000000A0017", false},
               {"-4600000000017", false},
               {"4600000,17", false},
               {"4600000000017", true},
               {"", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.ean);
    page_.ClearMessages();
    Load("in.xml", CatalogueXml(NumberedHeader("K-5"),
                                LineXml(std::string("<EAN>") + k.ean +
                                        "</EAN><SupplierItemCode>S-1</SupplierItemCode>"
                                        "<ItemDescription>Milk</ItemDescription><UnitNetPrice>12.5"
                                        "</UnitNetPrice><TaxRate>20</TaxRate>")));
    ASSERT_TRUE(page_.MessageTexts().empty());
    EXPECT_EQ(Cell(1, kColEan), k.ean);
    EXPECT_EQ(c().CompleteLineCount, k.complete ? 1 : 0);
    EXPECT_EQ(Shaded(1), !k.complete);
    if (k.complete) continue;
    portal_.ClearRequests();
    w().btnPrzeslij.Face().UserClick();
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{T("MsgBox3")});
    EXPECT_EQ(portal_.RequestCount(), 0u);
  }
}

// A line's value left out ("-1" or blank, however laid out) reads as the line without its
// element: the line stays complete and is sent.
TEST_F(FilesTest, ALineValueLeftOutReadsAsTheLineWithoutItsElement) {
  StartWithTexts();
  const std::string line =
      "<EAN>4600000000017</EAN><ItemDescription>Milk</ItemDescription><UnitNetPrice>12.5"
      "</UnitNetPrice><Discount>5</Discount><TaxRate>20</TaxRate><PackDetails><Weight>0.25"
      "</Weight></PackDetails><ProductLifespan><PeriodFormat>D</PeriodFormat><Period>30</Period>"
      "</ProductLifespan>";
  const support::HeldElement cases[] = {{"<EAN>4600000000017</EAN>", "EAN"},
                                        {"<Discount>5</Discount>", "Discount"},
                                        {"<Weight>0.25</Weight>", "Weight"},
                                        {"<Period>30</Period>", "Period"}};
  auto load = [&](const std::string& element, const std::string& in_place) {
    std::string items = line;
    items.replace(items.find(element), element.size(), in_place);
    page_.ClearMessages();
    Load("in.xml", CatalogueXml(NumberedHeader("K-6"), LineXml(items)));
    std::vector<std::string> cells;
    for (int col = 0; col < kColUnused; ++col) cells.push_back(Cell(1, col));
    cells.push_back(Summary());
    return cells;
  };
  support::ExpectLeftOutReadsAsWithout(cases, load, [&] { EXPECT_FALSE(Shaded(1)); });
}

// A price or a weight with both separators ("12,500.5", "12.500,5") is no number: it is kept as
// the file gave it, never as a text nobody wrote ("12.500.5"), and its line is shaded and not
// sent.
TEST_F(FilesTest, ANumberWithBothSeparatorsIsKeptAsGivenAndItsLineNotSent) {
  StartWithTexts();
  for (const std::string& given : {std::string("12,500.5"), std::string("12.500,5")}) {
    for (const bool price : {true, false}) {
      SCOPED_TRACE(given + (price ? " price" : " weight"));
      page_.ClearMessages();
      const std::string weight = price ? "1" : given;
      Load("in.xml", CatalogueXml(NumberedHeader("K-4"),
                                  LineXml("<EAN>4600000000017</EAN><ItemDescription>Milk"
                                          "</ItemDescription><UnitNetPrice>" +
                                          (price ? given : "12.5") +
                                          "</UnitNetPrice><TaxRate>20</TaxRate><PackDetails>"
                                          "<Weight>" +
                                          weight + "</Weight></PackDetails>")));
      ASSERT_TRUE(page_.MessageTexts().empty());
      EXPECT_EQ(Cell(1, price ? kColPrice : kColWeight), given);
      EXPECT_EQ(c().CompleteLineCount, 0);
      EXPECT_TRUE(Shaded(1));
      portal_.ClearRequests();
      w().btnPrzeslij.Face().UserClick();
      EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{T("MsgBox3")});
      EXPECT_EQ(portal_.RequestCount(), 0u);
    }
  }
}

TEST_F(FilesTest, ASavedCatalogueReadsBackInTheUsersForm) {
  StartWithTexts();
  w().txtNrProd.SetText("A/1\\2");
  PutLines({{{kColName, "Milk"},
             {kColEan, "4600000000017"},
             {kColPrice, "12,5"},
             {kColVatRate, "20"},
             {kColVatCategory, "Z"},
             {kColPkwiu, "10.51"}}});
  const std::string path = Path("saved.xml");
  page_.OnModalAs<dialog::DlgWczytajZapisz>(
      "DlgWczytajZapisz", [&path](dialog::DlgWczytajZapisz& d) {
        EXPECT_EQ(d.NameBox.Text(), T("txtProduktyPlik") + "A_1_2.xml");
        EXPECT_EQ(d.Caption(), T("DlgWczytajZapisz_TitleS"));
        EXPECT_EQ(d.btnWczytaj.Caption(), T("DlgWczytajZapisz_btnWczytajS"));
        d.NameBox.SetText(path);
        d.OK();
      });
  w().btnZapisz.Face().UserClick();
  ASSERT_TRUE(FileExists("saved.xml"));

  w().btnNowy.Face().UserClick();
  EXPECT_EQ(c().LineCount, 0);
  Load("saved.xml", ReadFile(Path("saved.xml")));
  EXPECT_EQ(w().txtNrProd.Text(), "A/1\\2");
  EXPECT_EQ(Cell(1, kColPrice), "12,50");
  EXPECT_EQ(Cell(1, kColVatCategory), "S");
  EXPECT_EQ(Cell(1, kColPkwiu), "");
  EXPECT_EQ(Cell(1, kColItemType), "CU");
}

// A catalogue whose codes stand on lines of their own, as a pretty-printing writer leaves them,
// loads as the compact one and is saved as that one is.
TEST_F(FilesTest, CodesOnLinesOfTheirOwnLoadAndSaveAsTheCompactCatalogue) {
  StartWithTexts();
  w().txtNrProd.SetText("A-1");
  PutLines({{{kColName, "Milk"},
             {kColEan, "4600000000017"},
             {kColBuyerCode, "B-1"},
             {kColSupplierCode, "S-1"},
             {kColPrice, "12,5"},
             {kColVatRate, "20"}}});
  auto saved = [this](const std::string& name) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [this, name](dialog::DlgWczytajZapisz& d) {
                                                d.NameBox.SetText(Path(name));
                                                d.OK();
                                              });
    w().btnZapisz.Face().UserClick();
    return ReadFile(Path(name));
  };
  const std::string compact = saved("compact.xml");
  auto row = [this] {
    std::vector<std::string> cells;
    for (int col = 0; col < kColUnused; ++col) cells.push_back(Cell(1, col));
    return cells;
  };
  w().btnNowy.Face().UserClick();
  Load("compact.xml", compact);
  const std::vector<std::string> cells = row();
  const std::string read_back = saved("read_back.xml");
  w().btnNowy.Face().UserClick();
  Load("laid_out.xml",
       support::LaidOut(
           compact, {"ProductCatalogueNumber", "ILN", "EAN", "BuyerItemCode", "SupplierItemCode",
                     "ItemType", "PeriodFormat", "Period", "UnitOfMeasure", "TaxRate",
                     "TaxCategoryCode", "ReferenceNumber"}));
  EXPECT_EQ(row(), cells);
  EXPECT_EQ(saved("again.xml"), read_back);
}

}  // namespace
}  // namespace kvad::products
