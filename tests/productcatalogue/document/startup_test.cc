// The start-up road against the fake portal: the dictionary refresh by direction and answer,
// the kept copy, and the catalogue the user starts from.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/portal/xml_helpers.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "tests/productcatalogue/products_fixture.h"
#include "tests/support/fixed_locale.h"

namespace kvad::products {
namespace {

using StartupTest = ProductsTest;

constexpr char kKeptUnusable[] =
    "Сохранённый каталог продуктов нельзя использовать: он неправилен, либо не является "
    "каталогом пользователя.";
constexpr char kDates[] =
    "<send-date>2024-01-01</send-date><receive-date>2024-02-02</receive-date>";

// The kept catalogue, and one the portal renews, with its parties as given.
std::string Kept() { return CatalogueXml(NumberedHeader("C-1"), CompleteLine("1", "Kept")); }
std::string Renewed(const std::string& seller, const std::string& buyer) {
  return CatalogueXml(NumberedHeader("R-1"), CompleteLine("1", "New") + CompleteLine("2", "New"),
                      seller, buyer);
}
std::string Changed(const std::string& catalogue) {
  return support::DictionaryAnswer("CHANGED", "", catalogue);
}

TEST_F(StartupTest, TheDictionaryByDirectionAndAnswer) {
  // The partner's own copy names it as the seller; ours names us.
  const std::string theirs = Renewed(kPartnerIln, kOwnIln);
  const std::string ours = Renewed(kOwnIln, kPartnerIln);
  struct Case {
    const char* name;
    std::string direction;
    bool cached;
    std::string answer;
    std::string date_from;
    std::vector<std::string> boxes;
    std::string number;         // of the catalogue the form starts from
    std::string cached_seller;  // the kept file's seller afterwards; "" without a file
  };
  const Case cases[] = {
      {"OUT keeps the parties",
       "OUT",
       true,
       Changed(ours),
       "2024-01-01",
       {T("MsgBox19")},
       "R-1",
       kOwnIln},
      {"IN exchanges them",
       "IN",
       true,
       Changed(theirs),
       "2024-02-02",
       {T("MsgBox19")},
       "R-1",
       kOwnIln},
      {"empty as IN", "", true, Changed(theirs), "2024-02-02", {T("MsgBox19")}, "R-1", kOwnIln},
      {"out as IN", "out", true, Changed(theirs), "2024-02-02", {T("MsgBox19")}, "R-1", kOwnIln},
      {"no cache", "IN", false, Changed(theirs), "", {T("MsgBox19")}, "R-1", kOwnIln},
      {"unchanged",
       "IN",
       true,
       "<dictionary-response><status>OK</status></dictionary-response>",
       "2024-02-02",
       {},
       "C-1",
       kOwnIln},
      {"refused",
       "IN",
       true,
       "<dictionary-response><status>ERROR</status></dictionary-response>",
       "2024-02-02",
       {T("MsgBox17")},
       "C-1",
       kOwnIln},
      {"no status", "IN", true, "<html/>", "2024-02-02", {T("MsgBox18")}, "C-1", kOwnIln},
      // A renewed dictionary the control cannot start from is refused as such, whichever way its
      // parties face; the kept copy stays.
      {"renewed without a catalogue",
       "IN",
       true,
       support::DictionaryAnswer("CHANGED", "", "<Other/>"),
       "2024-02-02",
       {T("MsgBox18")},
       "C-1",
       kOwnIln},
      {"renewed without its content",
       "IN",
       true,
       "<dictionary-response><status>CHANGED</status></dictionary-response>",
       "2024-02-02",
       {T("MsgBox18")},
       "C-1",
       kOwnIln},
      {"renewed without a party",
       "IN",
       true,
       Changed("<Document-ProductCatalogue><ProductCatalogue-Parties><Buyer><ILN>1</ILN></Buyer>"
               "</ProductCatalogue-Parties></Document-ProductCatalogue>"),
       "2024-02-02",
       {T("MsgBox18")},
       "C-1",
       kOwnIln},
      // A renewed catalogue the reader refuses is not kept: the form starts from the kept one.
      {"renewed with no date",
       "IN",
       true,
       Changed(CatalogueXml(
           "<ProductCatalogueNumber>R-1</ProductCatalogueNumber><ProductCatalogueDate>2024-02-30"
           "</ProductCatalogueDate>",
           CompleteLine("1", "New"), kPartnerIln, kOwnIln)),
       "2024-02-02",
       {T("MsgBox11"), T("MsgBox18")},
       "C-1",
       kOwnIln},
      {"renewed with another seller",
       "OUT",
       true,
       Changed(Renewed("4607000000099", kPartnerIln)),
       "2024-01-01",
       {T("MsgBox18")},
       "C-1",
       kOwnIln},
      {"no cache, nothing renewed",
       "IN",
       false,
       "<dictionary-response><status>OK</status></dictionary-response>",
       "",
       {},
       "",
       ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteParties();
    std::filesystem::remove(folder_ / CacheName());
    if (k.cached) WriteCache(Kept(), kDates);
    AnswerPortal(k.answer);
    Bag("DirectorySource", k.direction);
    portal_.ClearRequests();
    page_.ClearMessages();
    Start();

    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    for (const headless::ShownMessage& box : page_.Messages()) {
      EXPECT_NE(box.title, T("MsgBox1") + " UserControl_Show()") << "no run-time error";
    }
    const std::string body = portal_.LastRequest().body;
    EXPECT_NE(body.find("<date-from>" + k.date_from + "</date-from><direction>" + k.direction +
                        "</direction>"),
              std::string::npos)
        << body;
    EXPECT_EQ(w().txtNrProd.Text(), k.number);
    EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), kPartnerIln);  // the header defaults are set
    EXPECT_TRUE(w().Enabled());
    if (k.cached_seller.empty()) {
      EXPECT_FALSE(FileExists(CacheName()));
    } else {
      xml::Document kept;
      ASSERT_TRUE(kept.Load(Path(CacheName())));
      EXPECT_EQ(portal::GetNodeValue(kept, "//Seller/ILN", false), k.cached_seller);
      EXPECT_EQ(portal::GetNodeValue(kept, "//ProductCatalogueNumber", false), k.number);
    }
  }
}

// A translation without the refresh's boxes: the user still hears that the dictionary was not
// renewed, in the control's own words.
TEST_F(StartupTest, ABoxTheTranslationLacksIsShownInTheControlsWords) {
  constexpr char kNoStatus[] = "Неправильный формат XML словаря продуктов.";
  constexpr char kAnswerFaulty[] = "Словарь продуктов не актуализирован: ответ портала ошибочный.";
  constexpr char kNoDictionary[] = "В системе KVAD нет словаря продуктов.";
  struct Case {
    const char* name;
    std::string answer;
    std::string box;
    forms::MsgIcon icon;
  };
  const Case cases[] = {
      {"refused", "<dictionary-response><status>ERROR</status></dictionary-response>",
       kNoDictionary, forms::MsgIcon::kInformation},
      {"no status", "<html/>", kNoStatus, forms::MsgIcon::kExclamation},
      {"renewed without a catalogue", support::DictionaryAnswer("CHANGED", "", "<Other/>"),
       kAnswerFaulty, forms::MsgIcon::kExclamation},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteParties();
    WriteCache(Kept(), kDates);
    AnswerPortal(k.answer);
    portal_.Answer(kTranslationPage, AllTextsBut({"MsgBox17", "MsgBox18"}));
    page_.ClearMessages();
    Start();
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{k.box});
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].icon, k.icon);
    EXPECT_EQ(w().txtNrProd.Text(), "C-1");
  }
}

// The order keeps the supplier's catalogue under the same file name: for this control it is no
// catalogue, so the whole one is asked for, and a start without any says so.
TEST_F(StartupTest, TheSuppliersCatalogueKeptUnderTheSameNameCountsAsNone) {
  struct Case {
    const char* name;
    std::string answer;
    std::vector<std::string> boxes;
    std::string number;
  };
  const Case cases[] = {
      {"renewed", Changed(Renewed(kPartnerIln, kOwnIln)), {T("MsgBox19")}, "R-1"},
      {"nothing newer",
       "<dictionary-response><status>OK</status></dictionary-response>",
       {kKeptUnusable},
       ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteParties();
    WriteCache(
        CatalogueXml(NumberedHeader("V-7"), CompleteLine("1", "Supplier's"), kPartnerIln, kOwnIln),
        kDates);
    AnswerPortal(k.answer);
    Bag("DirectorySource", "IN");
    page_.ClearMessages();
    Start();
    EXPECT_NE(portal_.LastRequest().body.find("<date-from></date-from>"), std::string::npos)
        << portal_.LastRequest().body;
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(w().txtNrProd.Text(), k.number);
    EXPECT_EQ(c().LineCount, k.number.empty() ? 0 : 2);
  }
}

// A catalogue the portal gives in the old code page without a declaration is read in the
// Cyrillic one the portal writes it in, whatever the user's locale, and kept as read.
TEST_F(StartupTest, ARenewedCatalogueInACodePageIsReadAndKept) {
  for (const char* language : {"ru", "", "en", "et", "pl"}) {
    SCOPED_TRACE(language);
    const support::ScopedLanguage user_language(language);
    page_.ClearMessages();
    WriteParties();
    WriteCache(Kept(), kDates);
    AnswerPortal(text::FromUtf8(
        Changed(CatalogueXml(NumberedHeader("К-2"), CompleteLine("1", "Чай зелёный"))),
        "windows-1251"));
    Bag("DirectorySource", "OUT");
    Start();
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{T("MsgBox19")});
    EXPECT_EQ(w().txtNrProd.Text(), "К-2");
    EXPECT_EQ(Cell(1, kColName), "Чай зелёный");
    xml::Document kept;
    ASSERT_TRUE(kept.Load(Path(CacheName())));
    EXPECT_EQ(portal::GetNodeValue(kept, "//ItemDescription", false), "Чай зелёный");
  }
}

// The portal's numbers leave as they came: two decimals at least, none rounded away.
TEST_F(StartupTest, TheDictionarysNumbersAreSentWithTheirOwnDecimals) {
  struct Case {
    const char* given;
    const char* shown;
    const char* sent;
  };
  const Case cases[] = {{"0.3125", "0,3125", "0.3125"}, {"0.125", "0,125", "0.125"},
                        {"12.5", "12,50", "12.50"},     {"7", "7,00", "7.00"},
                        {"1.2000", "1,20", "1.20"},     {"2.000001", "2,000001", "2.000001"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.given);
    const std::string n = k.given;
    WriteParties();
    // The dictionary answer as the portal gave it and the control kept it.
    WriteCache(
        CatalogueXml(NumberedHeader("R-1"),
                     LineXml("<EAN>1</EAN><ItemDescription>Milk</ItemDescription><UnitNetPrice>" +
                             n + "</UnitNetPrice><Discount>" + n +
                             "</Discount><TaxRate>20</TaxRate><PackDetails>"
                             "<Weight>" +
                             n + "</Weight><UnitPacksize>" + n + "</UnitPacksize></PackDetails>")));
    AnswerPortal();
    portal_.Answer(kUploadPage,
                   "<send-document-response><submission-status>OK</submission-status>"
                   "</send-document-response>");
    Start();
    for (const int column : {kColPrice, kColDiscount, kColWeight, kColPackSize}) {
      EXPECT_EQ(Cell(1, column), k.shown) << column;
    }
    portal_.ClearRequests();
    w().btnPrzeslij.Face().UserClick();
    ASSERT_EQ(portal_.RequestCount(), 1u);
    const std::string& body = portal_.LastRequest().body;
    for (const char* element : {"UnitNetPrice", "Discount", "Weight", "UnitPacksize"}) {
      const std::string tag = element;
      EXPECT_NE(body.find("<" + tag + ">" + k.sent + "</" + tag + ">"), std::string::npos)
          << element << " in " << body;
    }
  }
}

// The catalogue the control starts from is a catalogue like any other: a value its portal copy
// leaves out ("-1" or empty) is a cell left empty, never shown or sent as "-1".
TEST_F(StartupTest, TheStartingCatalogueReadsAValueLeftOutAsLeftOut) {
  for (const char* left_out : {"-1", "", "\n  -1\n"}) {
    SCOPED_TRACE(left_out);
    const std::string n = left_out;
    WriteParties();
    WriteCache(CatalogueXml(
        NumberedHeader("R-1"),
        LineXml("<EAN>1</EAN><SupplierItemCode>" + n +
                "</SupplierItemCode><ItemDescription>Milk</ItemDescription><UnitNetPrice>2"
                "</UnitNetPrice><TaxRate>20</TaxRate><ProductLifespan><PeriodFormat>" +
                n + "</PeriodFormat><Period>" + n +
                "</Period></ProductLifespan><PackDetails>"
                "<Weight>" +
                n + "</Weight></PackDetails>")));
    StartOffLine();
    for (const int column : {kColSupplierCode, kColWeight, kColLifespanUnit, kColLifespan}) {
      EXPECT_EQ(Cell(1, column), "") << column;
    }
  }
}

// The portal's copy may give its date with a zone: the catalogue is read by that day.
TEST_F(StartupTest, TheDictionarysDateWithAZoneIsReadByItsDay) {
  WriteParties();
  WriteCache(
      CatalogueXml("<ProductCatalogueNumber>C-1</ProductCatalogueNumber>"
                   "<ProductCatalogueDate>2024-03-01+03:00</ProductCatalogueDate>",
                   CompleteLine("1", "Kept")));
  StartOffLine();
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(w().txtNrProd.Text(), "C-1");
  EXPECT_EQ(w().txtDataProd.Value(), forms::DateTime::Date(2024, 3, 1));
  EXPECT_EQ(c().LineCount, 1);
}

TEST_F(StartupTest, OffLineFromTheCacheWithoutTexts) {
  WriteParties();
  WriteCache(Kept());
  StartOffLine();
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(w().txtNrProd.Text(), "C-1");
  EXPECT_EQ(c().LineCount, 1);
  EXPECT_EQ(Cell(1, kColName), "Kept");
  EXPECT_EQ(Summary(), "1");
}

TEST_F(StartupTest, ARefusedStartingCatalogueLeavesANewOne) {
  struct Case {
    const char* name;
    std::string catalogue;
    std::vector<std::string> boxes;
  };
  const std::string lines = CompleteLine("1", "Kept");
  const Case cases[] = {
      // A kept copy the control cannot start from is no catalogue at all, and is said to be.
      {"another seller",
       CatalogueXml(NumberedHeader("C-1"), lines, "4607000000099"),
       {kKeptUnusable}},
      {"another buyer, no",
       CatalogueXml(NumberedHeader("C-1"), lines, kOwnIln, "4607000000099"),
       {"Vale partneri ILN laaditavas dokumendis.\rЗагрузить документ и изменить ИЛН партнёра на "
        "соответствующий?"}},
      {"no lines",
       "<Document-ProductCatalogue><ProductCatalogue-Parties><Buyer><ILN>"
       "4607000000001</ILN></Buyer><Seller><ILN>4607000000002</ILN></Seller>"
       "</ProductCatalogue-Parties></Document-ProductCatalogue>",
       {kKeptUnusable}},
      {"no date",
       CatalogueXml("<ProductCatalogueDate>2024-02-30</ProductCatalogueDate>", lines),
       // The reader's own box, in the control's words off line.
       {"Введенный документ заполнен некорректно или не содержит значения всех требуемых полей.",
        kKeptUnusable}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteParties();
    WriteCache(k.catalogue);
    page_.ClearMessages();
    if (!k.boxes.empty()) page_.QueueAnswer(forms::MsgAnswer::kNo);
    StartOffLine();
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(w().txtNrProd.Text(), "");
    EXPECT_EQ(c().LineCount, 0);
    EXPECT_EQ(w().lblILNNadawcaWart.Caption(), kOwnIln);
    EXPECT_FALSE(w().txtDataProd.IsNull());
  }
}

// A kept copy that cannot be read (cut off) is none the control can start from: the start says
// so, on line the whole catalogue is asked for, and the file stays as it was until the portal
// renews it.
TEST_F(StartupTest, AKeptCatalogueThatCannotBeReadIsToldAndKept) {
  std::string cut = support::DictionaryAnswer("CHANGED", kDates, Kept());
  cut.resize(cut.size() / 2);
  struct Case {
    const char* name;
    bool on_line;
    std::string answer;
    std::vector<std::string> boxes;
    std::string number;
  };
  const Case cases[] = {
      {"off line", false, "", {kKeptUnusable}, ""},
      {"on line, nothing newer",
       true,
       "<dictionary-response><status>OK</status></dictionary-response>",
       {kKeptUnusable},
       ""},
      {"on line, renewed", true, Changed(Renewed(kPartnerIln, kOwnIln)), {T("MsgBox19")}, "R-1"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteParties();
    WriteFile(CacheName(), cut);
    page_.ClearMessages();
    portal_.ClearRequests();
    if (k.on_line) {
      AnswerPortal(k.answer);
      Bag("OnLine", "On");
      Bag("DirectorySource", "IN");
      Start();
      EXPECT_NE(portal_.LastRequest().body.find("<date-from></date-from>"), std::string::npos)
          << portal_.LastRequest().body;
    } else {
      StartOffLine();
    }
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(w().txtNrProd.Text(), k.number);
    EXPECT_EQ(w().lblILNNadawcaWart.Caption(), kOwnIln);
    if (k.number.empty()) {
      EXPECT_EQ(ReadFile(Path(CacheName())), cut);
    }
  }
}

TEST_F(StartupTest, FailuresThatStopTheStartUp) {
  struct Case {
    const char* name;
    bool on_line;
    bool folder_setting;
    bool user_file;
    bool partner_file;
    std::string partners_answer;
    std::string box;
  };
  const Case cases[] = {
      {"no folder setting", true, false, true, true, "", T("MsgBox13")},
      {"no user file", true, true, false, true, "", T("MsgBox15")},
      // Off line no text is fetched: the control says it in its own words.
      {"off line without a partner file", false, true, true, false, "",
       "Отсутствует или некорректный XML формат файла о партнере."},
      {"on line, the partner unknown", true, true, true, false, "<partner-info-response/>",
       T("MsgBox16")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::filesystem::remove(folder_ / "userinfo.xml");
    std::filesystem::remove(folder_ / FileName("partner_INFO.xml"));
    if (k.user_file) WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "Seller Ltd"));
    if (k.partner_file) WriteFile(FileName("partner_INFO.xml"), PartnerAnswer(kPartnerIln, "B"));
    AnswerPortal();
    portal_.Answer(kPartnersPage, k.partners_answer);
    page_.ClearMessages();
    Bag("OnLine", k.on_line ? "On" : "Off");
    settings::Set("KVAD", "KvadActiveX", "OffLinePath", k.folder_setting ? folder_.string() : "");
    Start();
    ASSERT_FALSE(page_.Messages().empty());
    EXPECT_EQ(page_.Messages().back().text, k.box);
    EXPECT_EQ(page_.Messages().back().icon, forms::MsgIcon::kCritical);
    EXPECT_FALSE(w().Enabled());
    EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), "");  // no header defaults
  }
}

}  // namespace
}  // namespace kvad::products
