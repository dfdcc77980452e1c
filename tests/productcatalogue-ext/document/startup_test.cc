// The start-up road against the fake portal: the partner and dictionary requests, the cache,
// the boxes, and the portal's copy as the starting catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/productcatalogue-ext/catalogue_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::catalogue {
namespace {

// Runs the control's start-up against portal_, where the partner and dictionary answers, the files
// in the fixture folder and the bag values choose the path taken. Start-up reads the user file,
// requests the partner and stores the answer as the partner file, then requests the dictionary
// with a date-from taken from the cached answer. A CHANGED answer holding a usable catalogue
// replaces the cache and becomes the starting catalogue; otherwise the cached copy is used. Each
// test checks the boxes shown, the recorded requests, the files left behind, and the grid and
// header.
constexpr char kNoPartnerFile[] = "Неправильный формат XМЛ файла о партнёре или его нет.";
constexpr char kCopyTaken[] = "Каталог товаров сформирован на основе существующего.";

// The catalogue the portal holds for the pair, with its parties as the portal sends them.
std::string PortalCatalogue(bool with_sender_receiver) {
  // The copy has two lines, of types 1 and 3. with_sender_receiver decides whether the copy
  // carries its own Sender and Receiver ILNs besides the parties CatalogueXml is given.
  const std::string parties =
      with_sender_receiver
          ? "<Sender><ILN>4607000000001</ILN></Sender><Receiver><ILN>4607000000002</ILN></Receiver>"
          : "";
  return CatalogueXml(
      "<ProductCatalogueNumber>P-1</ProductCatalogueNumber>"
      "<ProductCatalogueDate>2024-01-10</ProductCatalogueDate>"
      "<DocumentFunctionCode>N</DocumentFunctionCode>"
      "<PeriodStartDate>2024-01-10</PeriodStartDate>",
      LineXml("<LineType>1</LineType><EAN>100</EAN>") +
          LineXml("<LineType>3</LineType><EAN>200</EAN>"),
      kOwnIln, kPartnerIln, parties);
}

using StartupTest = CatalogueTest;

// Off line the partner comes from the partner file. Without that file the box is critical, the
// control is disabled, the header is left empty and no request is made.
TEST_F(StartupTest, OffLineWithoutAPartnerFileDisablesTheControl) {
  WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
  StartOffLine();
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kNoPartnerFile});
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(w().Enabled());
  EXPECT_EQ(w().lblILNNadawcaWart.Caption(), "");  // no header defaults
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

TEST_F(StartupTest, FailuresBeforeThePortal) {
  struct Case {
    const char* name;
    const char* folder_setting;  // nullptr: the fixture's folder
    const char* user_file;       // nullptr: none
    const char* message;
    const char* title;
    bool enabled;
  };
  // The three cases are an empty folder setting, no user file, and a user file without an account
  // element. The first two disable the control. The third shows a box titled with the routine's
  // name and leaves the control enabled.
  const Case cases[] = {
      {"no folder", "", nullptr, "Нет определённой тропы доступа к ресурсам.", "KVAD", false},
      {"no user file", nullptr, nullptr, "Неправильный формат XМЛ файла о ползователе или его нет.",
       "KVAD", false},
      {"user info without account", nullptr,
       "<r><partner-info><info><iln>1</iln><nip>2</nip><name>3</name></info></partner-info></r>",
       "Object required: account", "Ошибка в:UserControl_Show()", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    // The user file is removed before each case, so a file written by an earlier case cannot
    // satisfy this one.
    std::filesystem::remove(folder_ / "userinfo.xml");
    // An empty OffLinePath gives the no-folder box; the other cases use the fixture's folder.
    settings::Set("KVAD", "KvadActiveX", "OffLinePath",
                  k.folder_setting ? k.folder_setting : folder_.string());
    if (k.user_file) WriteFile("userinfo.xml", k.user_file);
    StartOffLine();
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, k.message);
    EXPECT_EQ(page_.Messages()[0].title, k.title);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_EQ(w().Enabled(), k.enabled);
  }
}

// A firm without a tax number or a bank account is given them empty, in the user file, the
// partner file or the portal's answer: they are there, the own firm is the catalogue's seller and
// the catalogue is saved.
TEST_F(StartupTest, AnEmptyTaxNumberOrAccountStartsTheCatalogueWithItsSeller) {
  using support::WithElement;
  const std::string own = PartnerAnswer(kOwnIln, "ООО «Продавец»");
  const std::string partner = PartnerAnswer(kPartnerIln, "АО «Покупатель»");
  struct Case {
    const char* name;
    std::string user_file;
    std::string partner_file;
    std::string answer;  // on line when given
  };
  // Each case empties one field in one of the three sources. A value of only whitespace, as in the
  // laid-out account, counts as empty too.
  const Case cases[] = {
      {"the user's tax number", WithElement(own, "nip", ""), partner, ""},
      {"the user's account laid out", WithElement(own, "account", "\n  "), partner, ""},
      {"the partner file's account", own, WithElement(partner, "account", ""), ""},
      {"the portal's account", own, partner, WithElement(partner, "account", "")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    WriteFile("userinfo.xml", k.user_file);
    WriteFile(FileName("partner_INFO.xml"), k.partner_file);
    portal_.Answer(kPartnersPage, k.answer);
    portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED", "", ""));
    // On line only when a portal answer is given, so only the last case takes the partner from the
    // portal.
    Bag("OnLine", k.answer.empty() ? "Off" : "On");
    Start();
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_TRUE(w().Enabled());
    EXPECT_EQ(c().OwnILN, kOwnIln);

    w().txtNrProd.SetText("К-5");
    PutRows({{{col::kEan, "100"}, {col::kLineType, "1"}}});
    std::filesystem::remove(folder_ / "k.xml");
    ChooseFile(Path("k.xml"));
    // Saving shows that the catalogue is whole. The file must hold a Seller with ILN 4607000000002
    // and must be written without any box.
    c().btnZapisz_Click();
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_NE(ReadFile(Path("k.xml")).find("<Seller><ILN>4607000000002</ILN>"), std::string::npos);
  }
}

TEST_F(StartupTest, TheDictionaryRefreshByDirectionAndAnswer) {
  struct Case {
    const char* direction;
    const char* status;  // nullptr: an answer without status
    bool sender_receiver;
    const char* date_from;
    std::vector<std::string> messages;
    bool cache_written;
    bool exchanged;
  };
  // Each row holds five things: the DirectorySource bag, the answer's status, and whether the copy
  // carries its own Sender and Receiver. It also holds the expected date-from and boxes. Finally
  // it says whether the cache is rewritten and which ILN the stored Sender must hold.
  const Case cases[] = {
      {"", "CHANGED", true, "2024-02-02", {kCopyTaken}, true, true},
      {"IN", "CHANGED", true, "2024-02-02", {kCopyTaken}, true, true},
      {"out", "CHANGED", true, "2024-02-02", {kCopyTaken}, true, true},
      {"OUT", "CHANGED", true, "2024-02-01", {kCopyTaken}, true, false},
      {"IN", "CHANGED", false, "2024-02-02", {kCopyTaken}, true, false},
      {"IN", "ERROR", false, "2024-02-02", {"B системе KVAD нет словаря продуктов."}, false, false},
      {"IN", "UNCHANGED", false, "2024-02-02", {}, false, false},
      {"IN",
       nullptr,
       false,
       "2024-02-02",
       {"Неправильный формат XМЛ словаря продуктов."},
       false,
       false},
  };
  // The cache has send-date 2024-02-01 and receive-date 2024-02-02. Only OUT, matched exactly,
  // sends the send date. An empty direction, IN and lower-case out all send the receive date.
  const std::string cached = DictionaryAnswer(
      "CHANGED", "<send-date>2024-02-01</send-date><receive-date>2024-02-02</receive-date>",
      PortalCatalogue(false));
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.direction) + " " + (k.status ? k.status : "no status") +
                 (k.sender_receiver ? " with parties" : ""));
    // Parties and cache are written again for each case, because a CHANGED case replaces the cache
    // file.
    WriteParties();
    WriteFile(CacheName(), cached);
    portal_.ClearRequests();
    page_.ClearMessages();
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Новое имя»"));
    const std::string answer =
        k.status ? DictionaryAnswer(k.status, "", PortalCatalogue(k.sender_receiver))
                 : "<dictionary-response/>";
    portal_.Answer(kDictionaryPage, answer);
    Bag("DirectorySource", k.direction);
    Bag("OnLine", "On");
    Start();

    const std::vector<support::RecordedRequest> requests = portal_.Requests();
    // Exactly two requests are made, the partner request first and then the dictionary request.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/app/Partners.aspx?format=xml");
    EXPECT_EQ(requests[0].body,
              "<partners-request><partner-iln>4607000000001</partner-iln><info-name>INFO"
              "</info-name></partners-request>");
    EXPECT_EQ(requests[1].target, "/app/Dictionary.aspx");
    // The direction is sent exactly as the bag holds it, case included.
    const std::string direction = std::string("<direction>") + k.direction + "</direction>";
    EXPECT_EQ(requests[1].body,
              std::string("<dictionary-request><partner-iln>4607000000001</partner-iln><type>"
                          "PRODUCTCATALOG</type><version>KVADV3R1</version><date-from>") +
                  k.date_from + "</date-from>" + direction + "</dictionary-request>");
    EXPECT_EQ(requests[1].HeaderValues("Cookie"), std::vector<std::string>{kCookie});
    EXPECT_EQ(page_.MessageTexts(), k.messages);
    // UploadUrl is derived from the portal's address during start-up.
    EXPECT_EQ(c().UploadUrl, portal_.Url("/app/Partner1/Upload.aspx"));

    // The partner answer is the new partner file; its name is the buyer's.
    EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), "АО «Новое имя»");
    EXPECT_NE(ReadFile(Path(FileName("partner_INFO.xml"))).find("Новое имя"), std::string::npos);

    const std::string file = ReadFile(Path(CacheName()));
    // A rewritten cache holds the new answer, so the old receive date 2024-02-02 is gone from it.
    // Otherwise the file must equal the cached answer byte for byte.
    if (k.cache_written) {
      xml::Document stored;
      ASSERT_TRUE(stored.LoadXml(file));
      const std::string sender = stored.SelectSingleNode("//Sender/ILN").Text();
      if (k.sender_receiver) {
        EXPECT_EQ(sender, k.exchanged ? kOwnIln : kPartnerIln);
      }
      EXPECT_EQ(file.find("2024-02-02"), std::string::npos);  // the answer replaced the cache
    } else {
      EXPECT_EQ(file, cached);
    }

    // The starting catalogue: the portal's (or the cached) copy, for information only.
    CatalogueSurface& s = w();
    // The new copy and the kept one give the same grid. It has two lines, both shown with line
    // type 4 whatever their type in the copy, and an empty number. The validity and period fields
    // are null yet still display a value, with the start time showing hour 12, and the summary is
    // 2.
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(s.grdPozycje.TextMatrix(1, col::kLineType), "4");
    EXPECT_EQ(s.grdPozycje.TextMatrix(2, col::kLineType), "4");
    EXPECT_EQ(s.txtNrProd.Text(), "");
    EXPECT_EQ(s.txtDataProd.Value()->ToString(), "2024-03-15 00:00:00");
    EXPECT_TRUE(s.txtDataObowiazywaniaOd.IsNull());
    EXPECT_EQ(s.txtDataObowiazywaniaOd.Displayed().ToString(), "2024-03-15 00:00:00");
    EXPECT_TRUE(s.txtPeriodStartTime.IsNull());
    EXPECT_EQ(s.txtPeriodStartTime.Displayed().hour, 12);
    EXPECT_TRUE(s.txtDataObowiazywaniaDo.IsNull());
    EXPECT_EQ(s.grdSuma.TextMatrix(0, 1), "2");
    EXPECT_TRUE(s.Enabled());
  }
}

// A renewed copy the control cannot start from never replaces the kept one: the user is told
// and starts from the kept copy.
TEST_F(StartupTest, ARenewedCopyTheControlCannotStartFromLeavesTheKeptOne) {
  // Three unusable renewals are tried: no catalogue element, a date of 2024-02-30 that does not
  // exist, and a Seller without a Buyer.
  constexpr char kNotRenewed[] = "Словарь продуктов не актуализирован: ответ портала ошибочный.";
  constexpr char kReaderFailed[] =
      "Продолжанный каталог продуктов ошибочный или не заключает всех требованных позиций.";
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"without a catalogue", "<Other/>", {kNotRenewed}},
      {"a date that is none",
       CatalogueXml("<ProductCatalogueDate>2024-02-30</ProductCatalogueDate>",
                    LineXml("<LineType>1</LineType><EAN>300</EAN>")),
       {kReaderFailed, kNotRenewed}},
      {"without a buyer",
       "<Document-ProductCatalogue><ProductCatalogue-Parties><Seller><ILN>4607000000002</ILN>"
       "</Seller></ProductCatalogue-Parties><ProductCatalogue-Lines/></Document-ProductCatalogue>",
       {kNotRenewed}},
  };
  const std::string cached = DictionaryAnswer("CHANGED", "<receive-date>2024-02-02</receive-date>",
                                              PortalCatalogue(false));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteParties();
    WriteFile(CacheName(), cached);
    page_.ClearMessages();
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
    portal_.Answer(kDictionaryPage, DictionaryAnswer("CHANGED", "", k.content));
    Start();
    // When the reader fails on the copy, its box comes before kNotRenewed.
    EXPECT_EQ(page_.MessageTexts(), k.messages);
    // The cache file is untouched, and its two lines still start the catalogue.
    EXPECT_EQ(ReadFile(Path(CacheName())), cached);
    EXPECT_EQ(c().LineCount, 2);  // the kept copy is the starting catalogue
    EXPECT_TRUE(w().Enabled());
  }
}

// Without a cache the request carries empty date-from and direction elements. A CHANGED answer
// then writes both the cache and the partner file.
TEST_F(StartupTest, OnLineWithoutACacheTakesAChangedCatalogue) {
  WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
  portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
  portal_.Answer(kDictionaryPage, DictionaryAnswer("CHANGED", "", PortalCatalogue(true)));
  Start();
  EXPECT_NE(portal_.LastRequest().body.find("<date-from></date-from><direction></direction>"),
            std::string::npos);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kCopyTaken});
  EXPECT_TRUE(std::filesystem::exists(Path(CacheName())));
  EXPECT_TRUE(std::filesystem::exists(Path(FileName("partner_INFO.xml"))));
  EXPECT_EQ(c().LineCount, 2);
}

// The copy's seller is 4607000000099, which is neither party, so start-up asks a Yes/No question.
// No leaves zero lines, the header set from the parties, and a summary of 0.
TEST_F(StartupTest, APortalCopyWithAForeignSellerAsks) {
  WriteParties();
  portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
  portal_.Answer(
      kDictionaryPage,
      DictionaryAnswer("CHANGED", "",
                       CatalogueXml("", LineXml("<LineType>1</LineType>"), "4607000000099")));
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  Start();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().lblILNNadawcaWart.Caption(), "ООО «Продавец»");  // the header of SetHeader
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "0");
}

TEST_F(StartupTest, AnUnreachablePortalEndsInTheMissingPartnerBox) {
  WriteParties();
  // No server listens on the unused port, so the partner request fails.
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Products/Catalogue.aspx");
  Start();
  const std::vector<std::string> texts = page_.MessageTexts();
  // The request routine shows its own box, and start-up then shows kNoPartnerFile and disables the
  // control.
  ASSERT_EQ(texts.size(), 2u);  // the request routine's box, then the road's
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в SendXMLDOMRequest()!");
  EXPECT_EQ(texts[1], kNoPartnerFile);
  EXPECT_FALSE(w().Enabled());
  // The partner file stays as it was.
  EXPECT_NE(ReadFile(Path(FileName("partner_INFO.xml"))).find("АО «Покупатель»"),
            std::string::npos);
}

// With the page cookie unreadable no request is sent and UploadUrl stays empty. The cached copy
// still fills the grid, without kCopyTaken.
TEST_F(StartupTest, AnUnreadablePageCookieKeepsTheControlOffThePortal) {
  WriteParties();
  WriteFile(CacheName(), DictionaryAnswer("CHANGED", "", PortalCatalogue(false)));
  page_.SetCookieUnreadable(true);
  Start();
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(page_.Messages().empty());  // the cached copy without the copy-taken box
  EXPECT_EQ(c().UploadUrl, "");
  EXPECT_EQ(c().LineCount, 2);
}

// A second Show keeps the typed number, so start-up does not run again on the same control.
TEST_F(StartupTest, TheRoadRunsOncePerControl) {
  WriteParties();
  StartOffLine();
  w().txtNrProd.SetText("К-1");
  c().Show();
  EXPECT_EQ(w().txtNrProd.Text(), "К-1");
}

TEST_F(StartupTest, APartnerGlnThatMayNotNameAFileStoresNothingAndTheRoadGoesOn) {
  // The three ILNs are a parent-path string, one with a trailing newline, and one with an embedded
  // NUL; the explicit length of 5 keeps the NUL in the string.
  const std::string ilns[] = {"../..", "4607000000001\n", std::string("4607\0", 5)};
  for (const std::string& iln : ilns) {
    SCOPED_TRACE(iln);
    // The folder is recreated for each case, so the listing below sees only this case's files.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
    page_.ClearMessages();
    portal_.ClearRequests();
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
    portal_.Answer(kDictionaryPage, DictionaryAnswer("CHANGED", "", PortalCatalogue(false)));
    Bag("PartnerILN", iln);
    // With DebugLevel 2 the test expects the log file, which must record both skipped writes.
    Bag("DebugLevel", "2");
    page_.QueueAnswer(forms::MsgAnswer::kYes);  // the copy's buyer is not this partner
    Start();

    // No "Cannot write file" box: the buyer question and the copy taken, as on any start.
    ASSERT_EQ(page_.Messages().size(), 2u);
    EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
    EXPECT_EQ(page_.Messages()[1].text, kCopyTaken);
    EXPECT_EQ(portal_.RequestCount(), 2u);
    EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), "АО «Покупатель»");
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_TRUE(w().Enabled());
    // Nothing stored beside the user's file and the log, which says why.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    // Only the log and the user file exist, so neither the partner file nor the dictionary cache
    // was written.
    EXPECT_EQ(files, (std::vector<std::string>{"ACMEProdukty.log", "userinfo.xml"}));
    const std::string log = ReadFile(Path("ACMEProdukty.log"));
    EXPECT_NE(log.find("Nie zapisano pliku partnera"), std::string::npos) << log;
    EXPECT_NE(log.find("Nie zapisano pliku slownika produktow"), std::string::npos) << log;
    // The control is dropped so the next case starts a fresh one, because start-up runs only once
    // per control.
    control_.reset();
  }
}

}  // namespace
}  // namespace kvad::catalogue
