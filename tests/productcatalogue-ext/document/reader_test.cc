// Catalogue files read into the form: the checks and questions of the reader, the lines and
// their hierarchy links, and what a refused file leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "tests/productcatalogue-ext/catalogue_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/laid_out.h"

namespace kvad::catalogue {
namespace {

constexpr char kReaderFailed[] =
    "Продолжанный каталог продуктов ошибочный или не заключает всех требованных позиций.";
constexpr char kFullHeader[] =
    "<ProductCatalogueNumber>К-9</ProductCatalogueNumber><ProductCatalogueDate>2024-02-01"
    "</ProductCatalogueDate><PeriodStartDate>2024-03-01</PeriodStartDate><PeriodStartTime>08:30"
    "</PeriodStartTime><PeriodEndDate>2024-12-31</PeriodEndDate><DocumentFunctionCode>N"
    "</DocumentFunctionCode><CatalogueCurrency>USD</CatalogueCurrency><Comment><Text>Весна"
    "</Text><LanguageCode>EN</LanguageCode></Comment>";

class ReaderTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    WriteParties();
    StartOffLine();
  }
  // Loads the catalogue text as a file through the load road.
  void Load(const std::string& text) {
    WriteFile("catalogue.xml", text);
    c().LoadCatalogueFile(Path("catalogue.xml"));
  }
  // A first catalogue in the form, so that a refused file can be seen to leave it.
  void LoadFirst() {
    Load(CatalogueXml(kFullHeader, LineXml("<LineType>1</LineType><EAN>111</EAN>")));
    ASSERT_EQ(c().LineCount, 1);
    page_.ClearMessages();
  }
  void ExpectFirstStays() {
    EXPECT_EQ(w().txtNrProd.Text(), "К-9");
    EXPECT_EQ(c().LineCount, 1);
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, col::kEan), "111");
    EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "1");
  }
};

TEST_F(ReaderTest, HeaderAndPartiesOfAFile) {
  Load(CatalogueXml(kFullHeader, "", kOwnIln, kPartnerIln,
                    "<Manufacturer><ILN>4607000000033</ILN><Name>Фабрика</Name></Manufacturer>"
                    "<Payee><ILN>4607000000040</ILN></Payee>"));
  EXPECT_TRUE(page_.Messages().empty());
  CatalogueSurface& s = w();
  EXPECT_EQ(s.txtNrProd.Text(), "К-9");
  EXPECT_EQ(s.txtDataProd.Value()->ToString(), "2024-02-01 00:00:00");
  EXPECT_EQ(s.txtDataObowiazywaniaOd.Value()->ToString(), "2024-03-01 00:00:00");
  EXPECT_EQ(s.txtPeriodStartTime.Value()->hour, 8);
  EXPECT_EQ(s.txtPeriodStartTime.Value()->minute, 30);
  EXPECT_EQ(s.txtDataObowiazywaniaDo.Value()->ToString(), "2024-12-31 00:00:00");
  EXPECT_EQ(c().CatalogueCurrency, "USD");
  EXPECT_EQ(s.cboxCatalogueCurrency.ListIndex(), 1);
  EXPECT_EQ(s.txtComment.Text(), "Весна");
  EXPECT_EQ(s.cboxLanguageCode.Text(), "EN");
  EXPECT_EQ(c().Manufacturer.ILN, "4607000000033");
  EXPECT_EQ(s.lblILNManufacturerWart.Caption(), "Фабрика");
  EXPECT_EQ(s.lblILNPayeeWart.Caption(), "4607000000040");
  EXPECT_EQ(s.lblILNNadawcaWart.Caption(), "ООО «Продавец»");
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(s.grdPozycje.Rows(), 2);
  EXPECT_EQ(s.grdSuma.TextMatrix(0, 1), "0");
}

// A header value left out ("-1" or blank, however laid out) loads as the catalogue without its
// element: no number (the save asks for it), the own firm as manufacturer or payee, no language
// of the comment. The form, the save's checks and the catalogue it writes are those without it.
TEST_F(ReaderTest, AHeaderValueLeftOutLoadsAsTheCatalogueWithoutIt) {
  const std::string catalogue = CatalogueXml(
      kFullHeader, LineXml("<LineType>1</LineType><EAN>111</EAN>"), kOwnIln, kPartnerIln,
      "<Manufacturer><ILN>4607000000033</ILN></Manufacturer>"
      "<Payee><ILN>4607000000040</ILN></Payee>");
  const support::HeldElement cases[] = {
      {"<ProductCatalogueNumber>К-9</ProductCatalogueNumber>", "ProductCatalogueNumber"},
      {"<ILN>4607000000033</ILN>", "ILN"},  // the manufacturer's
      {"<ILN>4607000000040</ILN>", "ILN"},  // the payee's
      {"<LanguageCode>EN</LanguageCode>", "LanguageCode"},
  };
  auto read = [&](const std::string& element, const std::string& in_place) {
    std::string changed = catalogue;
    changed.replace(changed.find(element), element.size(), in_place);
    page_.ClearMessages();
    Load(changed);
    std::vector<std::string> seen = page_.MessageTexts();
    for (const std::string& text : {w().txtNrProd.Text(), c().Manufacturer.ILN, c().Payee.ILN,
                                    w().lblILNPayeeWart.Caption(), w().cboxLanguageCode.Text()}) {
      seen.push_back(text);
    }
    std::filesystem::remove(Path("saved.xml"));
    page_.ClearMessages();
    ChooseFile(Path("saved.xml"));
    c().btnZapisz_Click();
    for (const std::string& said : page_.MessageTexts()) seen.push_back(said);
    seen.push_back(std::filesystem::exists(Path("saved.xml")) ? ReadFile(Path("saved.xml"))
                                                              : "not saved");
    return seen;
  };
  support::ExpectLeftOutReadsAsWithout(cases, read);
}

TEST_F(ReaderTest, MissingHeaderValuesTakeTheirDefaults) {
  Load(
      CatalogueXml("<DocumentFunctionCode>N</DocumentFunctionCode><ProductCatalogueDate> "
                   "</ProductCatalogueDate><CatalogueCurrency>EUR</CatalogueCurrency>",
                   ""));
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(w().txtDataProd.Value()->ToString(), "2024-03-15 00:00:00");
  EXPECT_TRUE(w().txtDataObowiazywaniaOd.IsNull());
  EXPECT_TRUE(w().txtPeriodStartTime.IsNull());
  EXPECT_TRUE(w().txtDataObowiazywaniaDo.IsNull());
  // A currency the box does not list stays the catalogue's, with nothing selected.
  EXPECT_EQ(c().CatalogueCurrency, "EUR");
  EXPECT_EQ(w().cboxCatalogueCurrency.ListIndex(), -1);
  // Without a manufacturer or payee the own firm stands for both.
  EXPECT_EQ(c().Manufacturer.ILN, kOwnIln);
  EXPECT_EQ(c().Payee.Name, "ООО «Продавец»");

  // A currency left out (no element, a blank one, or the writers' "-1", however laid out) is
  // the first the box lists; a listed one is taken as the box lists it, in any case.
  const struct {
    const char* element;
    const char* currency;
    int index;
  } currencies[] = {{"", "RUB", 0},
                    {"<CatalogueCurrency> </CatalogueCurrency>", "RUB", 0},
                    {"<CatalogueCurrency>-1</CatalogueCurrency>", "RUB", 0},
                    {"<CatalogueCurrency>\n    -1\n  </CatalogueCurrency>", "RUB", 0},
                    {"<CatalogueCurrency>rub</CatalogueCurrency>", "RUB", 0},
                    {"<CatalogueCurrency>\n  usd\n</CatalogueCurrency>", "USD", 1},
                    {"<CatalogueCurrency>Usd</CatalogueCurrency>", "USD", 1}};
  for (const auto& k : currencies) {
    SCOPED_TRACE(k.element);
    Load(
        CatalogueXml("<DocumentFunctionCode>N</DocumentFunctionCode><CatalogueCurrency>EUR"
                     "</CatalogueCurrency>",
                     ""));
    Load(CatalogueXml(std::string("<DocumentFunctionCode>N</DocumentFunctionCode>") + k.element,
                      ""));
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(c().CatalogueCurrency, k.currency);
    EXPECT_EQ(w().cboxCatalogueCurrency.ListIndex(), k.index);
  }
}

// A date given with a time or a zone is read by its day; one that names no day refuses the file.
TEST_F(ReaderTest, HeaderDatesAreReadByTheirDay) {
  struct Case {
    const char* name;
    const char* date;
    const char* element;
    std::optional<forms::DateTime> read;  // nothing: the file is refused
  };
  const Case cases[] = {
      {"a zone", "2024-02-28+03:00", "ProductCatalogueDate", forms::DateTime::Date(2024, 2, 28)},
      {"a time in UTC", "2024-02-28T09:00:00Z", "ProductCatalogueDate",
       forms::DateTime::Date(2024, 2, 28)},
      {"a start with a zone", "2024-03-01-05:00", "PeriodStartDate",
       forms::DateTime::Date(2024, 3, 1)},
      {"an end with a time", "2024-12-31T23:59:59", "PeriodEndDate",
       forms::DateTime::Date(2024, 12, 31)},
      {"30 February with a zone", "2024-02-30+03:00", "ProductCatalogueDate", std::nullopt},
      {"an end that names no day", "2024-13-01", "PeriodEndDate", std::nullopt},
      // A two-digit year keeps the documents' order; a dash date that names a day read day first
      // too, or one in another order, names no day.
      {"a two-digit year", "32-03-05", "ProductCatalogueDate", forms::DateTime::Date(2032, 3, 5)},
      {"a dash date read either way", "24-03-05", "ProductCatalogueDate", std::nullopt},
      {"a two-digit year with a time", "24-3-5T09:00:00", "PeriodStartDate",
       forms::DateTime::Date(2024, 3, 5)},
      {"a day first with dashes and a two-digit year", "5-3-24", "PeriodEndDate", std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LoadFirst();
    const std::string element = k.element;
    Load(CatalogueXml("<ProductCatalogueNumber>К-10</ProductCatalogueNumber><" + element + ">" +
                          k.date + "</" + element +
                          "><DocumentFunctionCode>N</DocumentFunctionCode>",
                      LineXml("<LineType>1</LineType><EAN>222</EAN>")));
    if (!k.read) {
      EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{kReaderFailed, kReaderFailed}));
      ExpectFirstStays();
      continue;
    }
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(w().txtNrProd.Text(), "К-10");
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, col::kEan), "222");
    const forms::DatePicker& picker = element == "ProductCatalogueDate" ? w().txtDataProd
                                      : element == "PeriodStartDate"    ? w().txtDataObowiazywaniaOd
                                                                     : w().txtDataObowiazywaniaDo;
    EXPECT_EQ(picker.Value(), *k.read);
  }
}

// The start time as partners' systems write it: with a zone, a fraction or white space around
// it, it is the time it names; a text that names no time refuses the file.
TEST_F(ReaderTest, TheStartTimeIsReadAsEveryDocumentsTime) {
  const struct {
    const char* time;
    bool read;
  } cases[] = {{"10:00+03:00", true},         {"10:00:00Z", true},        {"10:00:00.000", true},
               {"\r\n\t10:00\r\n", true},     {"25:00", false},           {"1430", false},
               {"2024-03-20T10:00:00", true}, {"2024-03-20 10:00", true}, {"10:00:00 +03:00", true},
               {"2024-02-30T10:00", false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.time);
    LoadFirst();
    Load(CatalogueXml(
        std::string("<ProductCatalogueNumber>К-10</ProductCatalogueNumber>"
                    "<PeriodStartDate>2024-03-01</PeriodStartDate><PeriodStartTime>") +
            k.time + "</PeriodStartTime><DocumentFunctionCode>N</DocumentFunctionCode>",
        LineXml("<LineType>1</LineType><EAN>222</EAN>")));
    if (!k.read) {
      EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{kReaderFailed, kReaderFailed}));
      ExpectFirstStays();
      continue;
    }
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(w().txtNrProd.Text(), "К-10");
    EXPECT_EQ(w().txtPeriodStartTime.Value(), (forms::DateTime{1899, 12, 30, 10, 0, 0}));
  }
}

TEST_F(ReaderTest, TheFunctionCodeMustBeFullExceptInThePortalsCopy) {
  struct Case {
    const char* code;  // nullptr: no element
    bool file_read;
  };
  const Case cases[] = {{"N", true}, {" N ", true}, {"n", false}, {nullptr, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code ? k.code : "missing");
    const std::string header =
        k.code ? std::string("<DocumentFunctionCode>") + k.code + "</DocumentFunctionCode>" : "";
    const std::string text = CatalogueXml(header, LineXml("<LineType>1</LineType><EAN>5</EAN>"));
    page_.ClearMessages();
    c().btnNowy_Click();
    Load(text);
    EXPECT_EQ(c().LineCount, k.file_read ? 1 : 0);
    if (k.file_read) {
      EXPECT_TRUE(page_.Messages().empty());
    } else {
      ASSERT_EQ(page_.Messages().size(), 2u);
      EXPECT_EQ(page_.Messages()[0].text, "Приложение обрабатывает только полные каталоги");
      EXPECT_EQ(page_.Messages()[0].title, "Ошибка в документе");
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
      EXPECT_EQ(page_.Messages()[1].text, kReaderFailed);
      EXPECT_EQ(page_.Messages()[1].title, "KVAD");
    }
    // The portal's copy is read whatever its code.
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(text));
    page_.ClearMessages();
    EXPECT_TRUE(c().Wczytaj_Katalog(doc, true));
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, col::kLineType), "4");
  }
}

TEST_F(ReaderTest, ForeignSellerOrBuyerIsReadOnlyWhenTheUserAgrees) {
  struct Case {
    const char* seller;
    const char* buyer;
    forms::MsgAnswer answer;
    const char* question;  // "" when none is asked
    bool read;
  };
  const char kSellerQuestion[] =
      "В заполненном документе ИЛН продавца ошибочный.\rНодо вчитаться документ и изменить ИЛН "
      "продавца на соответствующий?";
  const char kBuyerQuestion[] =
      "В заполненном документе ИЛН партнёра ошибочный.\rНодо вчитаться документ и изменить ИЛН "
      "партнёра на соответствующий?";
  const Case cases[] = {
      {" 4607000000002 ", kPartnerIln, forms::MsgAnswer::kYes, "", true},
      {"4607000000099", kPartnerIln, forms::MsgAnswer::kYes, kSellerQuestion, true},
      {"4607000000099", kPartnerIln, forms::MsgAnswer::kNo, kSellerQuestion, false},
      {kOwnIln, "4607000000098", forms::MsgAnswer::kYes, kBuyerQuestion, true},
      {kOwnIln, "4607000000098", forms::MsgAnswer::kNo, kBuyerQuestion, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.seller) + " / " + k.buyer);
    LoadFirst();
    if (*k.question) page_.QueueAnswer(k.answer);
    Load(
        CatalogueXml("<ProductCatalogueNumber>К-10</ProductCatalogueNumber>"
                     "<DocumentFunctionCode>N</DocumentFunctionCode>",
                     "", k.seller, k.buyer));
    std::vector<std::string> texts = page_.MessageTexts();
    if (*k.question) {
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts[0], k.question);
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
      EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
    }
    if (k.read) {
      EXPECT_EQ(w().txtNrProd.Text(), "К-10");
      EXPECT_EQ(c().LineCount, 0);
      // The Seller and the Buyer stay the own firm and the partner.
      EXPECT_EQ(c().Parties().Seller.ILN, kOwnIln);
      EXPECT_EQ(c().Parties().Buyer.ILN, kPartnerIln);
    } else {
      EXPECT_EQ(texts.back(), kReaderFailed);
      ExpectFirstStays();
    }
  }
}

TEST_F(ReaderTest, RefusedFilesLeaveTheCatalogueAsItWas) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"not XML", "<Document-ProductCatalogue>", {"Неправильный формат файла XМЛ."}},
      {"another document",
       "<Document-Order/>",
       {"Документ несоответствыет со спецификацией каталога продуктов."}},
      {"no seller",
       "<Document-ProductCatalogue><ProductCatalogue-Header><DocumentFunctionCode>N"
       "</DocumentFunctionCode></ProductCatalogue-Header><ProductCatalogue-Lines/>"
       "</Document-ProductCatalogue>",
       {kReaderFailed}},
      // A seller left out as "-1" or blank, however laid out, as a missing one.
      {"a seller's -1 laid out",
       "<Document-ProductCatalogue><ProductCatalogue-Header><DocumentFunctionCode>N"
       "</DocumentFunctionCode></ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>"
       "4607000000001</ILN></Buyer><Seller><ILN>\n  -1\n</ILN></Seller>"
       "</ProductCatalogue-Parties><ProductCatalogue-Lines/></Document-ProductCatalogue>",
       {kReaderFailed}},
      {"a blank seller",
       "<Document-ProductCatalogue><ProductCatalogue-Header><DocumentFunctionCode>N"
       "</DocumentFunctionCode></ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>"
       "4607000000001</ILN></Buyer><Seller><ILN> </ILN></Seller>"
       "</ProductCatalogue-Parties><ProductCatalogue-Lines/></Document-ProductCatalogue>",
       {kReaderFailed}},
      {"no lines element",
       "<Document-ProductCatalogue><ProductCatalogue-Header><DocumentFunctionCode>N"
       "</DocumentFunctionCode></ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>"
       "4607000000001</ILN></Buyer><Seller><ILN>4607000000002</ILN></Seller>"
       "</ProductCatalogue-Parties></Document-ProductCatalogue>",
       {kReaderFailed}},
      {"a date that is no date",
       CatalogueXml("<DocumentFunctionCode>N</DocumentFunctionCode><ProductCatalogueDate>"
                    "вчера</ProductCatalogueDate>",
                    ""),
       {kReaderFailed, kReaderFailed}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LoadFirst();
    Load(k.text);
    EXPECT_EQ(page_.MessageTexts(), k.messages);
    ExpectFirstStays();
  }
}

TEST_F(ReaderTest, LinesAreNumberedAndLinkedToTheirUnits) {
  Load(CatalogueXml(
      "<DocumentFunctionCode>N</DocumentFunctionCode>",
      LineXml("<LineNumber>7</LineNumber><LineType>1</LineType><EAN>100</EAN><ItemType>CU"
              "</ItemType><ProductLifespan><PeriodFormat>804</PeriodFormat><Period>365.4</Period>"
              "</ProductLifespan><UnitNetPrice>12.5</UnitNetPrice><TaxReference><ReferenceType>GN"
              "</ReferenceType><ReferenceNumber>10.83</ReferenceNumber></TaxReference>"
              "<PackDetails><Temperature>-1.000</Temperature></PackDetails><HierarchyInformation>"
              "<Product><RelationshipCode>1</RelationshipCode><EAN>200</EAN><ItemType>TU</ItemType>"
              "<Quantity>12</Quantity></Product></HierarchyInformation>") +
          LineXml("<LineType>2</LineType><EAN>999</EAN>") + LineXml("<EAN>998</EAN>") +
          LineXml("<LineType>3</LineType><EAN>200</EAN><ItemType>DU</ItemType>") +
          LineXml("<LineType>3</LineType><EAN>200</EAN><ItemType>TU</ItemType>"
                  "<HierarchyInformation><Product><EAN>300</EAN><ItemType>DU</ItemType>"
                  "</Product></HierarchyInformation>") +
          LineXml("<LineType>3</LineType><EAN>200</EAN><ItemType>TU</ItemType>")));
  EXPECT_TRUE(page_.Messages().empty());
  ASSERT_EQ(c().LineCount, 4);
  forms::Grid& lines = w().grdPozycje;
  EXPECT_EQ(lines.Rows(), 5);
  std::vector<std::string> first = Row(1);
  EXPECT_EQ(first[col::kLineNumber], "1");
  EXPECT_EQ(first[col::kLifespan], "365");
  EXPECT_EQ(first[col::kPrice], "12,500");
  EXPECT_EQ(first[col::kDiscount], "");
  EXPECT_EQ(first[col::kTemperature], "-1,000");
  EXPECT_EQ(first[col::kReferenceType], "GN");
  EXPECT_EQ(first[col::kReferenceNumber], "10.83");
  EXPECT_EQ(first[col::kLinkQuantity], "12,000");
  // The first traded unit 200 is row 3 (the despatch unit 200 in row 2 is of another kind).
  EXPECT_EQ(first[col::kLink], "3");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(lines.TextMatrix(r, col::kLineNumber), std::to_string(r));
  EXPECT_EQ(lines.TextMatrix(2, col::kLink), "-1");
  EXPECT_EQ(lines.TextMatrix(3, col::kLink), "-1");  // its unit 300 is not in the catalogue
  EXPECT_EQ(lines.TextMatrix(1, col::kLineType), "1");
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "4");
  EXPECT_EQ(lines.Row(), 1);
  EXPECT_EQ(lines.Col(), 1);
}

// In the code page of the user's language where it names one of the documents' code pages, else
// in the Cyrillic one of the control's Russian documents.
TEST_F(ReaderTest, AFileOfTheOldCodePageIsReadThroughTheFallback) {
  const struct {
    const char* language;
    const char* code_page;
    const char* number;
  } cases[] = {
      {"", "windows-1251", "К-2 Чай"},
      {"en", "windows-1251", "К-2 Чай"},
      {"de", "windows-1251", "К-2 Чай"},
      {"pl", "windows-1250", "Żółw"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.language);
    const support::ScopedLanguage language(k.language);
    const std::string text = CatalogueXml("<ProductCatalogueNumber>" + std::string(k.number) +
                                              "</ProductCatalogueNumber>"
                                              "<DocumentFunctionCode>N</DocumentFunctionCode>",
                                          "");
    WriteFile("old.xml", text::FromUtf8(text, k.code_page));
    c().LoadCatalogueFile(Path("old.xml"));
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(w().txtNrProd.Text(), k.number);
  }
}

TEST_F(ReaderTest, MoreLinesThanTheCounterHoldsAreRefusedWhole) {
  LoadFirst();
  std::string lines;
  lines.reserve(32768 * 40);
  for (int i = 0; i < 32768; ++i)
    lines += "<Line><Line-Item><LineType>1</LineType></Line-Item></Line>";
  Load(CatalogueXml("<DocumentFunctionCode>N</DocumentFunctionCode>", lines));
  EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{kReaderFailed, kReaderFailed}));
  ExpectFirstStays();
}

TEST_F(ReaderTest, SavedAndLoadedBackGivesTheSameCatalogue) {
  Load(CatalogueXml(kFullHeader,
                    LineXml("<LineType>1</LineType><EAN>100</EAN><ItemDescription>Чай &amp; "
                            "сахар</ItemDescription><ItemType>CU</ItemType><PackDetails><Weight>"
                            "0.250</Weight></PackDetails><HierarchyInformation><Product>"
                            "<RelationshipCode>1</RelationshipCode><EAN>200</EAN><ItemType>TU"
                            "</ItemType><Quantity>6.000</Quantity></Product>"
                            "</HierarchyInformation>") +
                        LineXml("<LineType>1</LineType><EAN>200</EAN><ItemType>TU</ItemType>"),
                    kOwnIln, kPartnerIln,
                    "<Manufacturer><ILN>4607000000033</ILN><Name>Фабрика</Name></Manufacturer>"
                    "<Payee><ILN>4607000000040</ILN></Payee>"));
  ASSERT_TRUE(page_.Messages().empty());
  std::vector<std::vector<std::string>> rows = {Row(1), Row(2)};
  ChooseFile(Path("saved.xml"));
  c().btnZapisz_Click();
  ASSERT_TRUE(page_.Messages().empty());
  const std::string saved = ReadFile(Path("saved.xml"));
  EXPECT_EQ(saved.substr(0, 27), "<Document-ProductCatalogue>");

  c().btnNowy_Click();
  EXPECT_EQ(c().LineCount, 0);
  c().LoadCatalogueFile(Path("saved.xml"));
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(w().txtNrProd.Text(), "К-9");
  EXPECT_EQ(w().txtComment.Text(), "Весна");
  EXPECT_EQ(c().Manufacturer.Name, "Фабрика");
  EXPECT_EQ(Row(1), rows[0]);
  EXPECT_EQ(Row(2), rows[1]);
}

// A catalogue whose codes and names (descriptions, brand names, the manufacturer's, the comment)
// stand on lines of their own, as a pretty-printing writer leaves them, loads as the compact one
// (a line of type 2 so written is still left out, and a unit still finds its line) and is saved
// as it.
TEST_F(ReaderTest, ValuesOnLinesOfTheirOwnLoadShowAndSaveAsTheCompactCatalogue) {
  const std::string compact = CatalogueXml(
      kFullHeader,
      LineXml("<LineNumber>1</LineNumber><LineType>1</LineType><EAN>100</EAN><ItemDescription>"
              "Чай чёрный, 100 г</ItemDescription><BrandName>Восход</BrandName><SubbrandName>"
              "Утро</SubbrandName><VariantName>С лимоном</VariantName><FunctionalName>Чай"
              "</FunctionalName><SupplierItemCode>S-1</SupplierItemCode><UnitOfMeasure>PCE"
              "</UnitOfMeasure><ItemType>CU</ItemType><TaxCategoryCode>S</TaxCategoryCode>"
              "<Color>чёрный</Color><Size>100</Size>"
              "<PackDetails><StackingFactor>4</StackingFactor></PackDetails>"
              "<HierarchyInformation><Product><EAN>200</EAN><ItemType>TU</ItemType><Quantity>6"
              "</Quantity></Product></HierarchyInformation>") +
          LineXml("<LineType>2</LineType><EAN>999</EAN>") +
          LineXml("<LineType>1</LineType><EAN>200</EAN><ItemType>TU</ItemType>"),
      kOwnIln, kPartnerIln,
      "<Manufacturer><ILN>4607000000033</ILN><Name>Фабрика</Name>"
      "</Manufacturer>");
  Load(compact);
  ASSERT_TRUE(page_.Messages().empty());
  ASSERT_EQ(c().LineCount, 2);
  const std::vector<std::vector<std::string>> rows = {Row(1), Row(2)};
  EXPECT_EQ(rows[0][col::kLink], "2");
  ChooseFile(Path("compact.xml"));
  c().btnZapisz_Click();
  const std::string saved = ReadFile(Path("compact.xml"));

  c().btnNowy_Click();
  Load(support::LaidOut(compact, {"ProductCatalogueNumber",
                                  "DocumentFunctionCode",
                                  "CatalogueCurrency",
                                  "LanguageCode",
                                  "ILN",
                                  "LineNumber",
                                  "LineType",
                                  "EAN",
                                  "SupplierItemCode",
                                  "UnitOfMeasure",
                                  "ItemType",
                                  "TaxCategoryCode",
                                  "Color",
                                  "Size",
                                  "StackingFactor",
                                  "ItemDescription",
                                  "BrandName",
                                  "SubbrandName",
                                  "VariantName",
                                  "FunctionalName",
                                  "Name",
                                  "Text"}));
  EXPECT_TRUE(page_.Messages().empty());
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_EQ(Row(1), rows[0]);
  EXPECT_EQ(Row(2), rows[1]);
  ChooseFile(Path("again.xml"));
  c().btnZapisz_Click();
  EXPECT_EQ(ReadFile(Path("again.xml")), saved);
}

// A loaded line opened and confirmed unchanged keeps what it came with: a rate free of tax
// ("zw.", in any case) and a product type no list holds. A listed type in other letters takes
// the list's form, as a unit does.
TEST_F(ReaderTest, AnUnchangedEditKeepsTheRateAndTheProductTypeOfALoadedLine) {
  auto line = [](const char* ean, const char* type, const char* rate) {
    return LineXml(std::string("<LineType>1</LineType><EAN>") + ean +
                   "</EAN><ItemDescription>Чай</ItemDescription><ItemType>CU</ItemType>"
                   "<ProductType>" +
                   type + "</ProductType><TaxRate>" + rate + "</TaxRate>");
  };
  struct Case {
    const char* type;
    const char* rate;
    const char* rate_shown;
    const char* type_after;
  };
  const Case cases[] = {
      {"X", "zw.", "zw.", "X"}, {"m", "18.000", "18,000", "M"}, {"Z", "ZW.", "ZW.", "Z"}};
  std::string lines;
  for (const Case& k : cases) lines += line("100", k.type, k.rate);
  Load(CatalogueXml(kFullHeader, lines));
  ASSERT_TRUE(page_.Messages().empty());
  ASSERT_EQ(c().LineCount, 3);
  for (int row = 1; row <= 3; ++row) {
    const Case& k = cases[row - 1];
    SCOPED_TRACE(k.type);
    EXPECT_EQ(w().grdPozycje.TextMatrix(row, col::kTaxRate), k.rate_shown);
    EXPECT_EQ(w().grdPozycje.TextMatrix(row, col::kProductType), k.type);
    w().grdPozycje.SetRow(row);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
      page_.Click(d.btnDodaj);
      if (d.Visible()) page_.Click(d.btnZamknij);
    });
    page_.Click(w().btnEdytuj);
    EXPECT_TRUE(page_.Messages().empty()) << page_.MessageTexts()[0];
    EXPECT_EQ(w().grdPozycje.TextMatrix(row, col::kTaxRate), k.rate_shown);
    EXPECT_EQ(w().grdPozycje.TextMatrix(row, col::kProductType), k.type_after);
  }
  ChooseFile(Path("saved.xml"));
  c().btnZapisz_Click();
  ASSERT_TRUE(page_.Messages().empty());
  const std::string saved = ReadFile(Path("saved.xml"));
  for (const Case& k : cases) {
    EXPECT_NE(saved.find(std::string("<ProductType>") + k.type_after + "</ProductType>"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find(std::string("<TaxRate>") + k.rate + "</TaxRate>"), std::string::npos)
        << saved;
  }
}

// A price keeps the decimals it was given, three at least: none is cut on its way in or out.
TEST_F(ReaderTest, APriceIsShownAndSavedWithItsOwnDecimals) {
  struct Case {
    const char* given;
    const char* shown;
    const char* saved;
  };
  const Case cases[] = {{"12.3456", "12,3456", "12.3456"},
                        {"12.5", "12,500", "12.500"},
                        {"7", "7,000", "7.000"},
                        {"1.2000", "1,200", "1.200"},
                        {"0.000125", "0,000125", "0.000125"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.given);
    Load(CatalogueXml(kFullHeader,
                      LineXml(std::string("<LineType>1</LineType><EAN>100</EAN><UnitNetPrice>") +
                              k.given + "</UnitNetPrice>")));
    ASSERT_TRUE(page_.Messages().empty());
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, col::kPrice), k.shown);
    ChooseFile(Path("saved.xml"));
    c().btnZapisz_Click();
    ASSERT_TRUE(page_.Messages().empty());
    const std::string saved = ReadFile(Path("saved.xml"));
    EXPECT_NE(saved.find(std::string("<UnitNetPrice>") + k.saved + "</UnitNetPrice>"),
              std::string::npos)
        << saved;
    std::filesystem::remove(Path("saved.xml"));
  }
}

// A number element past the reach of a number, or a text that is no number (a weight written
// with both separators), is kept as the file gave it: the line is shaded and the save refuses it,
// naming the element, so that no number and no text the file did not hold is written.
TEST_F(ReaderTest, ANumberPastTheReachOrWithBothSeparatorsIsKeptAndRefused) {
  const std::string b = std::string(38, '9') + ".9996";
  struct Case {
    const char* element;
    std::string line;
  };
  auto pack = [](const std::string& inner) {
    return "<LineType>1</LineType><EAN>100</EAN><PackDetails>" + inner + "</PackDetails>";
  };
  auto link = [](const std::string& quantity) {
    return "<LineType>1</LineType><EAN>100</EAN><HierarchyInformation><Product><EAN>200</EAN>"
           "<ItemType>TU</ItemType><Quantity>" +
           quantity + "</Quantity></Product></HierarchyInformation>";
  };
  for (const std::string& given :
       {b, std::string("1e40"), std::string("12,500.5"), std::string("12.500,5")}) {
    const Case cases[] = {
        {"PackDetails/Weight", pack("<Weight>" + given + "</Weight>")},
        {"PackDetails/PaletteLayerSize",
         pack("<PaletteLayerSize>" + given + "</PaletteLayerSize>")},
        {"HierarchyInformation/Product/Quantity", link(given)},
        {"UnitNetPrice",
         "<LineType>1</LineType><EAN>100</EAN><UnitNetPrice>" + given + "</UnitNetPrice>"},
        {"TaxRate", "<LineType>1</LineType><EAN>100</EAN><TaxRate>" + given + "</TaxRate>"},
    };
    for (const Case& k : cases) {
      // A price keeps its own decimals: 38 nines and ".9996" is one.
      if (std::string(k.element) == "UnitNetPrice" && given == b) continue;
      // A rate that is no number is a code of its list ("zw."), kept and written as it came.
      if (std::string(k.element) == "TaxRate" && given != b && given != "1e40") continue;
      SCOPED_TRACE(std::string(k.element) + " " + given);
      Load(CatalogueXml(kFullHeader, LineXml(k.line)));
      ASSERT_TRUE(page_.Messages().empty());
      EXPECT_EQ(c().IncompleteLineField(1), k.element);
      EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "0");
      EXPECT_EQ(w().grdPozycje.FormatAt(1, col::kEan).back_color, kIncompleteLine);
      ChooseFile(Path("saved.xml"));
      c().btnZapisz_Click();
      EXPECT_EQ(page_.MessageTexts(),
                std::vector<std::string>{
                    "Не все товарные позиции присутствует в подтверждении отгрузки.\rПозиция "
                    "номер 1, поле '" +
                    std::string(k.element) + "'."});
      EXPECT_FALSE(std::filesystem::exists(Path("saved.xml")));
      page_.ClearMessages();
    }
  }
}

// A line from a file passes the rules its line dialog puts to the same fields: a price, weight
// or other quantity below zero, a stacking factor or rate that is no number, a country or package
// code too long, a GTIN that is not all digits is shaded and refused at save and send by its
// element, never saved or sent as it came; so is a line type none of the dialog's item functions
// gives. A line without a GTIN passes, as the portal's unit lines come. A storage temperature may
// fall below zero, as the dialog takes it.
TEST_F(ReaderTest, ALineFromAFileMeetsTheRulesOfItsLineDialog) {
  auto line = [](const std::string& children) {
    return "<LineType>1</LineType><EAN>100</EAN><ItemDescription>Чай</ItemDescription>" + children;
  };
  auto pack = [&](const std::string& inner) {
    return line("<PackDetails>" + inner + "</PackDetails>");
  };
  const struct {
    const char* element;  // "" for a line that passes
    std::string line;
  } cases[] = {
      {"UnitNetPrice", line("<UnitNetPrice>-85.500</UnitNetPrice>")},
      {"PackDetails/Weight", pack("<Weight>-0.100</Weight>")},
      {"Discount", line("<Discount>-1.5</Discount>")},
      {"UnitNetPrice", line("<UnitNetPrice>-5.000</UnitNetPrice>")},
      {"ProductLifespan/Period", line("<ProductLifespan><Period>-30</Period></ProductLifespan>")},
      {"PackDetails/GrossWeight", pack("<GrossWeight>-2.5</GrossWeight>")},
      {"PackDetails/PercentOfAlcohol", pack("<PercentOfAlcohol>-5</PercentOfAlcohol>")},
      {"PackDetails/StackingFactor", pack("<StackingFactor>-2</StackingFactor>")},
      {"PackDetails/StackingFactor", pack("<StackingFactor>два</StackingFactor>")},
      {"HierarchyInformation/Product/Quantity",
       line("<HierarchyInformation><Product><EAN>200</EAN><ItemType>TU</ItemType><Quantity>-12"
            "</Quantity></Product></HierarchyInformation>")},
      {"TaxRate", line("<TaxRate>VAT</TaxRate>")},
      {"LineType", "<LineType>7</LineType><EAN>100</EAN><ItemDescription>Чай</ItemDescription>"},
      // A line without its type is no line when read back: its "-1" or empty type is refused,
      // never saved without it and dropped.
      {"LineType", "<LineType>-1</LineType><EAN>100</EAN><ItemDescription>Чай</ItemDescription>"},
      {"LineType", "<LineType></LineType><EAN>100</EAN><ItemDescription>Чай</ItemDescription>"},
      {"LineType", "<LineType> </LineType><EAN>100</EAN><ItemDescription>Чай</ItemDescription>"},
      {"LineType",
       "<LineType>\n  \n</LineType><EAN>100</EAN><ItemDescription>Чай</ItemDescription>"},
      {"CountryOfOrigin", line("<CountryOfOrigin>RUSS</CountryOfOrigin>")},
      {"PackDetails/PackingType", pack("<PackingType>BOXX</PackingType>")},
      {"EAN",
       "<LineType>1</LineType><EAN>46012345100AB</EAN><ItemDescription>Чай"
       "</ItemDescription>"},
      {"", "<LineType>1</LineType><ItemType>TU</ItemType>"},
      {"", pack("<StackingFactor>12,5</StackingFactor>")},
      // "-1" is the mark of none of every number a file may leave out, as an empty element.
      {"", pack("<StackingFactor>-1</StackingFactor>")},
      {"", pack("<StackingFactor>\n  -1\n</StackingFactor>")},
      {"", line("<UnitNetPrice>-1</UnitNetPrice><Discount>\n  -1\n</Discount>"
                "<ProductLifespan><Period>-1</Period></ProductLifespan>")},
      {"", pack("<Weight>-1</Weight><UnitPacksize> -1 </UnitPacksize>"
                "<PaletteLayerSize>-1</PaletteLayerSize><GrossWeight>-1</GrossWeight>")},
      {"", pack("<Temperature>-18</Temperature><StackingFactor>2.5</StackingFactor>")},
      {"", line("<TaxRate>ZW.</TaxRate><CountryOfOrigin>RU</CountryOfOrigin>")},
      {"", line("<ItemType>TU</ItemType><PackDetails><PackingType>PALLET</PackingType>"
                "</PackDetails>")},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.line);
    Load(CatalogueXml(kFullHeader, LineXml(k.line)));
    ASSERT_TRUE(page_.Messages().empty());
    EXPECT_EQ(c().IncompleteLineField(1), k.element);
    if (std::string(k.element).empty()) {
      EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "1");
      ChooseFile(Path("saved.xml"));
      c().btnZapisz_Click();
      EXPECT_TRUE(page_.Messages().empty());
      EXPECT_EQ(ReadFile(Path("saved.xml")).find("-1<"), std::string::npos) << "none as none";
      std::filesystem::remove(Path("saved.xml"));
      continue;
    }
    EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "0");
    EXPECT_EQ(w().grdPozycje.FormatAt(1, col::kEan).back_color, kIncompleteLine);
    const std::string refusal =
        "Не все товарные позиции присутствует в подтверждении отгрузки.\rПозиция номер 1, поле '" +
        std::string(k.element) + "'.";
    ChooseFile(Path("saved.xml"));
    c().btnZapisz_Click();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    c().btnPrzeslij_Click();
    EXPECT_EQ(page_.MessageTexts(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_FALSE(std::filesystem::exists(Path("saved.xml")));
    page_.ClearMessages();
  }
}

// A product names its traded unit; when the file holds no line of that unit (or names its kind
// in other letters than the unit's line), the row is linked to no line, yet the unit it names
// goes back out as it came in.
TEST_F(ReaderTest, AUnitThatNamesNoLineOfTheFileIsSavedAsItCame) {
  const std::string unit =
      "<HierarchyInformation><Product><RelationshipCode>1</RelationshipCode><EAN>200</EAN>"
      "<ItemType>tu</ItemType><Quantity>12.000</Quantity></Product></HierarchyInformation>";
  const std::string product =
      "<LineNumber>1</LineNumber><LineType>1</LineType><EAN>100</EAN>"
      "<ItemType>CU</ItemType><PackDetails/>" +
      unit;
  struct Case {
    const char* name;
    std::string other_line;
  };
  const Case cases[] = {
      {"no line of the unit", ""},
      {"the unit's line of another case",
       LineXml("<LineNumber>2</LineNumber><LineType>1</LineType><EAN>200</EAN><ItemType>TU"
               "</ItemType><PackDetails/>")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Load(CatalogueXml(kFullHeader, LineXml(product) + k.other_line));
    ASSERT_TRUE(page_.Messages().empty());
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, col::kLink), "-1");
    ChooseFile(Path("saved.xml"));
    c().btnZapisz_Click();
    ASSERT_TRUE(page_.Messages().empty());
    const std::string saved = ReadFile(Path("saved.xml"));
    EXPECT_NE(saved.find(LineXml(product)), std::string::npos) << saved;
    std::filesystem::remove(Path("saved.xml"));
  }
}

}  // namespace
}  // namespace kvad::catalogue
