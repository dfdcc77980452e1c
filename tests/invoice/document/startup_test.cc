/*
 * Starts the invoice control against a fake portal and a temporary local folder. Each test checks
 * what the start asks the portal, which saved files it keeps, replaces or removes, which boxes it
 * shows and what the form and control hold afterwards. Tests follow one order: rebuild the folder,
 * write the local party files, fix or queue the portal's answers per page, clear the recorded
 * requests and messages, then call Start or StartOffLine. ProductRequest and LocationRequest
 * rebuild the exact request bodies the control must send, and Bodies collects one page's bodies in
 * order so the tests can compare them whole.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/portal/xml_helpers.h"
#include "tests/invoice/document/document_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/list_items.h"

namespace kvad::invoice {
namespace {

// The date element as the request document writes it.
std::string DateFrom(const std::string& date) { return "<date-from>" + date + "</date-from>"; }

// Builds the product dictionary request; an empty date_from still writes an empty date-from
// element, as the first start with nothing saved expects.
std::string ProductRequest(const std::string& version, const std::string& date_from,
                           const std::string& direction) {
  return "<dictionary-request><partner-iln>4607000000001</partner-iln><type>PRODUCTCATALOG</type>"
         "<version>" +
         version + "</version>" + DateFrom(date_from) + "<direction>" + direction +
         "</direction></dictionary-request>";
}

// Builds the delivery locations request: always version KVADV0R0 and no direction element, unlike
// ProductRequest.
std::string LocationRequest(const std::string& date_from) {
  return "<dictionary-request><partner-iln>4607000000001</partner-iln><type>PARTYINFORMATION"
         "</type><version>KVADV0R0</version>" +
         DateFrom(date_from) + "</dictionary-request>";
}

// Names under which the tests expect the control to keep each saved portal answer in the folder,
// one file per dictionary version.
const char kV2File[] = "4607000000002_4607000000001_PRODUCTCATALOG_KVADV2R1.xml";
const char kV0File[] = "4607000000002_4607000000001_PRODUCTCATALOG_KVADV0R1.xml";
const char kLocationFile[] = "4607000000002_4607000000001_PARTYINFORMATION_KVADV0R0.xml";
const char kPartnerFile[] = "4607000000002_4607000000001_partner_INFO.xml";

class StartupTest : public DocumentTest {
 protected:
  // The partner answer every on-line start needs first.
  void AnswerPartner() {
    // Answer serves every partners request in the test, so a second Start in one test gets the
    // same partner.
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель с портала»"));
  }
  // Bodies of the requests to a page, in order.
  std::vector<std::string> Bodies(const std::string& page) const {
    // Bodies of the requests to one page, in the order they were sent; other pages are skipped.
    std::vector<std::string> bodies;
    for (const support::RecordedRequest& r : portal_.Requests()) {
      if (r.Path() == page) bodies.push_back(r.body);
    }
    return bodies;
  }
};

// An empty OffLinePath stops the start at once: one critical box, a disabled control and no
// request.
TEST_F(StartupTest, EmptyFolderSettingStopsAtOnce) {
  settings::Set("KVAD", "KvadActiveX", "OffLinePath", "");
  Bag("DebugLevel", "4");
  Start();
  EXPECT_EQ(page_.MessageTexts(),
            std::vector<std::string>{"Не определена ссылка для доступа к ресурсам."});
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(w().Enabled());
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(std::filesystem::is_empty(folder_));  // no log either
}

TEST_F(StartupTest, MissingOrBrokenLocalFilesStopTheRoad) {
  struct Case {
    const char* name;
    bool user_file, partner_file, on_line;
    const char* message;  // "" when the road goes on
  };
  const Case cases[] = {
      {"no user file", false, true, false,
       "Отсутствует или некорректный XML формат файла пользователя."},
      {"off line without partner file", true, false, false,
       "Отсутствует или некорректный XML формат файла о партнере."},
      {"on line without partner file", true, false, true, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case starts from an empty folder, so no file from the case before it leaks in.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (test.user_file) WriteUserInfo();
    if (test.partner_file) WritePartnerInfo();
    page_.ClearMessages();
    AnswerPartner();
    // OnLine decides whether a missing partner file stops the start or is fetched from the portal
    // instead.
    Bag("OnLine", test.on_line ? "On" : "Off");
    Start();
    if (*test.message != '\0') {
      EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{test.message});
      EXPECT_FALSE(w().Enabled());
    } else {
      // On line the partner comes from the portal and is kept in the folder.
      EXPECT_TRUE(w().Enabled());
      EXPECT_EQ(c().Buyer.NameStr(), "АО «Покупатель с портала»");
      EXPECT_TRUE(FileExists(kPartnerFile));
    }
  }
}

// A partner record the portal gives with every field empty is a record: the road goes on with
// the fields empty.
TEST_F(StartupTest, APartnerRecordOfEmptyFieldsStartsTheInvoice) {
  // Two spellings of an empty record: every field present but empty, and fields holding only
  // whitespace.
  for (const char* fields : {"<iln/><nip/><name/><street-and-number/><city-name/><postal-code/>"
                             "<country/>",
                             "<iln>\n  </iln><nip></nip><name>\n  </name>"}) {
    SCOPED_TRACE(fields);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    portal_.Answer(kPartnersPage, std::string("<partner-info-response><partner-info><info>") +
                                      fields + "</info></partner-info></partner-info-response>");
    portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    portal_.Answer(kOrderDataPage, "<receive-document-response/>");
    page_.ClearMessages();
    Start();
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_TRUE(w().Enabled());
    // The record's empty iln does not replace the buyer's ILN, which stays the page's.
    EXPECT_EQ(c().Buyer.ILN(), kPartnerIln);
    EXPECT_EQ(c().Buyer.NameStr(), "");
  }
}

// Off line every value comes from files written here: the portal sees no request and UploadUrl
// stays empty.
TEST_F(StartupTest, OffLineStartReadsTheLocalStoreOnly) {
  WriteParties();
  // The products are written out of EAN order, 2 then 1, so an entry of 1 at the top of the list
  // proves it was sorted.
  WriteFile(kV2File, DictionaryAnswer("CHANGED", "<receive-date>2024-03-01</receive-date>",
                                      "<Document-ProductCatalog><items><item><ean>2</ean><name>Б"
                                      "</name></item><item><ean>1</ean><name>А</name></item>"
                                      "</items></Document-ProductCatalog>"));
  WriteFile(kLocationFile, DictionaryAnswer("CHANGED"));
  Bag("DebugLevel", "4");
  StartOffLine();
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(w().Enabled());
  EXPECT_TRUE(c().UserInfoLoaded);
  EXPECT_TRUE(c().PartnerInfoLoaded);
  EXPECT_TRUE(c().ProductCatalogLoaded);
  EXPECT_TRUE(c().LocalizationsLoaded);
  // The line dialog has its products before it is first shown.
  EXPECT_TRUE(c().LineDialog().dic_sorted);
  EXPECT_EQ(c().LineDialog().cboxEANProd.ListCount(), 2);
  EXPECT_EQ(c().LineDialog().cboxEANProd.List(0), "1");
  EXPECT_EQ(c().UploadUrl, "");

  // The seller is the user's own firm; the consignor its copy without the tax number.
  EXPECT_EQ(c().Seller.ILN(), kOwnIln);
  EXPECT_EQ(c().Seller.TaxID(), "7700000001");
  EXPECT_EQ(c().Consignor.NameStr(), "ООО «Продавец»");
  EXPECT_EQ(c().Consignor.ILN(), kOwnIln);
  EXPECT_EQ(c().Consignor.TaxID(), "");
  // The buyer keeps the page's GLN and takes the rest from the partner file.
  EXPECT_EQ(c().Buyer.ILN(), kPartnerIln);
  EXPECT_EQ(c().Buyer.TaxID(), "7701234567");
  EXPECT_EQ(w().txtNameBuyer.Text(), "АО «Покупатель»");
  EXPECT_EQ(w().txtILNSeller.Text(), kOwnIln);
  EXPECT_EQ(w().txtConsignorName.Text(), "ООО «Продавец»");
  // The order date is shown as a date-time at midnight.
  EXPECT_EQ(w().txtDataZamow.Value()->ToString(), "2024-03-15 00:00:00");
  EXPECT_TRUE(FileExists("ACMEFaktura.log"));

  // Showing the control again does not run the road again.
  c().Show();
  EXPECT_TRUE(page_.MessageTexts().empty());
}

// A product the dictionary gives without its EAN or name is listed with "-1" for each, and
// its rate, given neither, as "-1,00".
TEST_F(StartupTest, AProductWithoutEanOrNameIsListedWithMinusOne) {
  // Three spellings of a product with neither EAN nor name: an empty item, whitespace only, and an
  // explicit -1 in each field.
  for (const char* item :
       {"<item/>", "<item>\n  </item>", "<item><ean>-1</ean><name>-1</name></item>"}) {
    SCOPED_TRACE(item);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    WriteFile(kV2File, DictionaryAnswer("CHANGED", "<receive-date>2024-03-01</receive-date>",
                                        std::string("<Document-ProductCatalog><items><item><ean>2"
                                                    "</ean><name>Б</name><vat-rate>10</vat-rate>"
                                                    "</item>") +
                                            item + "</items></Document-ProductCatalog>"));
    page_.ClearMessages();
    StartOffLine();
    EXPECT_TRUE(page_.MessageTexts().empty());
    const DlgDodaj& d = c().LineDialog();
    // Each list is sorted, so the -1 entry comes before 2.
    EXPECT_EQ(support::Items(d.cboxEANProd), (std::vector<std::string>{"-1", "2"}));
    EXPECT_EQ(support::Items(d.cboxNazwaProd), (std::vector<std::string>{"-1", "Б"}));
    // The rate list holds 18,00, 10,00 and 0,00, then -1,00 for the product without a vat-rate.
    // The first product's rate 10 appears only once.
    EXPECT_EQ(support::Items(d.cboxStawkaVAT),
              (std::vector<std::string>{"18,00", "10,00", "0,00", "-1,00"}));
  }
}

// A partner named exactly QOR sends no location request, so LocalizationsLoaded stays false even
// with a saved location file.
TEST_F(StartupTest, PartnerQorHasNoDeliveryLocations) {
  WriteParties();
  WriteFile(kLocationFile, DictionaryAnswer("CHANGED"));
  AnswerPartner();
  Bag("PartnerName", "QOR");
  Start();
  EXPECT_FALSE(c().LocalizationsLoaded);
  for (const std::string& body : Bodies(kDictionaryPage)) {
    EXPECT_EQ(body.find("PARTYINFORMATION"), std::string::npos);
  }
  // Another letter case is another partner.
  page_.ClearMessages();
  Bag("PartnerName", "qor");
  portal_.ClearRequests();
  Start();
  EXPECT_TRUE(c().LocalizationsLoaded);
  // The saved location answer has no receive-date, so the request goes out with an empty date.
  EXPECT_EQ(Bodies(kDictionaryPage).back(), LocationRequest(""));
}

TEST_F(StartupTest, OnLineRequestsCarryTheCookieToTheFormedAddresses) {
  WriteParties();
  AnswerPartner();
  Start();
  const std::vector<support::RecordedRequest> requests = portal_.Requests();
  // At least the partner request, a dictionary request and the order request.
  ASSERT_GE(requests.size(), 3u);
  // The partner request goes to the partners page with format=xml in its query.
  EXPECT_EQ(requests[0].target, "/app/Partners.aspx?format=xml");
  EXPECT_EQ(requests[0].body,
            "<partners-request><partner-iln>4607000000001</partner-iln><info-name>INFO</info-name>"
            "</partners-request>");
  EXPECT_EQ(requests.back().target, kOrderDataPage);
  // The order request asks the portal to delete what it hands over.
  EXPECT_EQ(requests.back().body, "<order-request><deleteafter>true</deleteafter></order-request>");
  for (const support::RecordedRequest& r : requests) {
    // Every request carries the one page cookie, whatever its page.
    EXPECT_EQ(r.HeaderValues("Cookie"), std::vector<std::string>{kCookie}) << r.target;
  }
  // The upload and dictionary addresses are formed from the portal's page addresses.
  EXPECT_EQ(c().UploadUrl, portal_.Url(kUploadPage));
  EXPECT_EQ(c().DictionaryUrl, portal_.Url(kDictionaryPage));
  // The partner answer is kept whole in the folder.
  EXPECT_EQ(ReadFile(Path(kPartnerFile)),
            PartnerAnswer(kPartnerIln, "АО «Покупатель с портала»") + "\n");

  // Showing the control again sends nothing more.
  const std::size_t count = portal_.RequestCount();
  c().Show();
  EXPECT_EQ(portal_.RequestCount(), count);
}

// An empty item list still counts as a dictionary: the nothing-saved case renews from it. An
// answer with no Document-ProductCatalog at all is refused.
constexpr char kEmptyProductDictionary[] =
    "<Document-ProductCatalog><items/></Document-ProductCatalog>";
constexpr char kProductsNotRenewed[] =
    "Справочник товаров не актуализирован: ответ портала не содержит справочника.";
constexpr char kLocationsRenewed[] = "Актуализирован справочник локализации.";
constexpr char kLocationsNotRenewed[] =
    "Справочник локализации не актуализирован: ответ портала не содержит справочника.";

// The product dictionary's version and direction follow the saved answer and the portal's
// refusals; a changed answer replaces the file.
TEST_F(StartupTest, ProductDictionaryRefresh) {
  // Each case fixes the saved files and the portal's answers, then names the requests, files,
  // messages and DictionaryError expected after Start.
  struct Case {
    const char* name;
    std::string v2_file, v0_file;      // saved answers ("" for none)
    std::vector<std::string> answers;  // the portal's answers, in order
    std::vector<std::string> requests;
    bool v2_after, v0_after;  // files present afterwards
    bool refreshed;     // "Актуализирован справочник товаров." shown
    std::string error;  // DictionaryError afterwards
    bool refused = false;  // a changed answer the control cannot start from: not kept, said
  };
  // The answer a refreshing case must accept, store and load as ProductCatalogDoc.
  const std::string changed = DictionaryAnswer("CHANGED", "<receive-date>2024-03-14</receive-date>",
                                               kEmptyProductDictionary);
  const std::string kept_v2 = DictionaryAnswer("CHANGED", "<receive-date>2024-02-02</receive-date>",
                                               kEmptyProductDictionary);
  const std::string refused = ErrorAnswer("No catalogue");
  // A saved V2 answer with a send-date, even an empty one, gives one OUT request with that date;
  // otherwise the saved receive-date is used. The order is V0 IN if no V2 file is saved, then V2
  // IN, then V2 OUT. Asking stops at the first UNCHANGED or CHANGED answer and goes on after
  // errors or answers with no status. DictionaryError holds the last error description. A change
  // accepted from a V2 request removes the V0 file.
  const Case cases[] = {
      {"saved with send-date: one OUT request",
       DictionaryAnswer("CHANGED", "<send-date>2024-02-01</send-date>"),
       "",
       {DictionaryAnswer("UNCHANGED")},
       {ProductRequest("KVADV2R1", "2024-02-01", "OUT")},
       true,
       false,
       false,
       ""},
      // The answer has a send-date, given empty: the request is sent with it, outward.
      {"saved with an empty send-date before its receive-date: one OUT request",
       DictionaryAnswer("CHANGED", "<send-date/><receive-date>2024-02-01</receive-date>"),
       "",
       {DictionaryAnswer("UNCHANGED")},
       {ProductRequest("KVADV2R1", "", "OUT")},
       true,
       false,
       false,
       ""},
      {"old version refused, new one changed: the old file goes",
       "",
       DictionaryAnswer("CHANGED", "<receive-date>2024-01-05</receive-date>"),
       {refused, changed},
       {ProductRequest("KVADV0R1", "2024-01-05", "IN"),
        ProductRequest("KVADV2R1", "2024-01-05", "IN")},
       true,
       false,
       true,
       "No catalogue"},
      {"nothing saved: the old version first",
       "",
       "",
       {changed},
       {ProductRequest("KVADV0R1", "", "IN")},
       false,
       true,
       true,
       ""},
      {"new version saved, every request refused",
       DictionaryAnswer("CHANGED", "<receive-date>2024-02-02</receive-date>"),
       "",
       {refused, ErrorAnswer("Still none")},
       {ProductRequest("KVADV2R1", "2024-02-02", "IN"),
        ProductRequest("KVADV2R1", "2024-02-02", "OUT")},
       true,
       false,
       false,
       "Still none"},
      {"no status at all",
       "",
       "",
       {"<html>busy</html>", "<x/>", "<y/>"},
       {ProductRequest("KVADV0R1", "", "IN"), ProductRequest("KVADV2R1", "", "IN"),
        ProductRequest("KVADV2R1", "", "OUT")},
       false,
       false,
       false,
       ""},
      {"changed without a dictionary: the kept one stays and the asking ends",
       kept_v2,
       "",
       {DictionaryAnswer("CHANGED", "<receive-date>2024-03-14</receive-date>")},
       {ProductRequest("KVADV2R1", "2024-02-02", "IN")},
       true,
       false,
       false,
       "",
       true},
      {"the older layout changed without a dictionary: its file stays",
       "",
       DictionaryAnswer("CHANGED", "<receive-date>2024-01-05</receive-date>",
                        kEmptyProductDictionary),
       {DictionaryAnswer("CHANGED", "<receive-date>2024-03-14</receive-date>",
                         "<Document-Invoice/>")},
       {ProductRequest("KVADV0R1", "2024-01-05", "IN")},
       false,
       true,
       false,
       "",
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    if (!test.v2_file.empty()) WriteFile(kV2File, test.v2_file);
    if (!test.v0_file.empty()) WriteFile(kV0File, test.v0_file);
    AnswerPartner();
    for (const std::string& answer : test.answers) portal_.Enqueue(kDictionaryPage, answer);
    // One more answer is queued for the delivery locations request that follows the product
    // requests.
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));  // the delivery locations
    portal_.ClearRequests();
    page_.ClearMessages();
    Start();
    std::vector<std::string> product_requests;
    // Only product dictionary bodies are kept, so the location request does not count.
    for (const std::string& body : Bodies(kDictionaryPage)) {
      if (body.find("PRODUCTCATALOG") != std::string::npos) product_requests.push_back(body);
    }
    EXPECT_EQ(product_requests, test.requests);
    EXPECT_EQ(FileExists(kV2File), test.v2_after);
    EXPECT_EQ(FileExists(kV0File), test.v0_after);
    std::vector<std::string> expected_messages;
    if (test.refreshed) expected_messages.push_back("Актуализирован справочник товаров.");
    if (test.refused) expected_messages.push_back(kProductsNotRenewed);
    EXPECT_EQ(page_.MessageTexts(), expected_messages);
    if (test.refused) {
      // A refused change leaves the saved file exactly as written, with no newline added, and that
      // file is what ProductCatalogDoc holds.
      const std::string& kept = test.v2_after ? test.v2_file : test.v0_file;
      EXPECT_EQ(ReadFile(Path(test.v2_after ? kV2File : kV0File)), kept);
      EXPECT_EQ(c().ProductCatalogDoc.Xml(), kept);
    }
    EXPECT_EQ(c().DictionaryError, test.error);
    if (test.refreshed) {
      EXPECT_TRUE(c().ProductCatalogLoaded);
      EXPECT_EQ(c().ProductCatalogDoc.Xml(), changed);
      // An accepted answer is written with a trailing newline, into the V2 or V0 file as the case
      // says.
      EXPECT_EQ(ReadFile(Path(test.v2_after ? kV2File : kV0File)), changed + "\n");
    }
  }
}

TEST_F(StartupTest, DeliveryLocationOutcomes) {
  // Its receive-date, 2024-01-31, must become the date of every location request.
  const std::string kept_locations =
      DictionaryAnswer("CHANGED", "<receive-date>2024-01-31</receive-date>", support::Locations());
  struct Case {
    const char* name;
    std::string answer;
    std::string message;
    forms::MsgIcon icon;
    std::string stored = "";  // the file afterwards, when renewed
  };
  const std::string changed =
      DictionaryAnswer("CHANGED", "<receive-date>2024-03-15</receive-date>", support::Locations());
  // A partner with no delivery point left: an empty list is the dictionary, renewed.
  const std::string no_points =
      DictionaryAnswer("CHANGED", "<receive-date>2024-03-15</receive-date>",
                       "<Document-LocalizationsCatalog><localizations/>"
                       "</Document-LocalizationsCatalog>");
  const std::string no_points_laid_out =
      DictionaryAnswer("CHANGED", "<receive-date>2024-03-15</receive-date>",
                       "<Document-LocalizationsCatalog><localizations>\n  </localizations>"
                       "</Document-LocalizationsCatalog>");
  // Only a CHANGED answer carrying Document-LocalizationsCatalog with a localizations element
  // renews the file. An empty list, even laid out with whitespace, renews and is stored in its
  // compact form. Errors naming the PB or MB list request give an information box; other errors,
  // with or without a description, give an exclamation. UNCHANGED shows nothing.
  const Case cases[] = {
      {"no status", "<html/>", "Неправильный XML формат справочника локализации",
       forms::MsgIcon::kExclamation},
      {"changed", changed, kLocationsRenewed, forms::MsgIcon::kInformation, changed},
      {"changed to an empty list", no_points, kLocationsRenewed, forms::MsgIcon::kInformation,
       no_points},
      {"changed to an empty list laid out", no_points_laid_out, kLocationsRenewed,
       forms::MsgIcon::kInformation, no_points},
      {"changed without a dictionary",
       DictionaryAnswer("CHANGED", "<receive-date>2024-03-15</receive-date>"), kLocationsNotRenewed,
       forms::MsgIcon::kExclamation},
      {"changed without its list",
       DictionaryAnswer("CHANGED", "<receive-date>2024-03-15</receive-date>",
                        "<Document-LocalizationsCatalog/>"),
       kLocationsNotRenewed, forms::MsgIcon::kExclamation},
      {"another partner", ErrorAnswer("Security violation - different partner ILN"),
       "Произошла ошибка при получении справочника локализации.", forms::MsgIcon::kExclamation},
      {"no PB list", ErrorAnswer("Request PBLIST_REQ_URL failed or document not found"),
       "Нет определенного справочника локализации.", forms::MsgIcon::kInformation},
      {"no MB list", ErrorAnswer("Request MBLIST_REQ_URL failed or document not found"),
       "Нет определенного справочника локализации.", forms::MsgIcon::kInformation},
      {"another error", ErrorAnswer("Timeout"),
       "Произошла ошибка при получении справочника локализации", forms::MsgIcon::kExclamation},
      {"error without description",
       "<dictionary-response><status>ERROR</status></dictionary-response>",
       "Произошла ошибка при получении справочника локализации", forms::MsgIcon::kExclamation},
      {"unchanged", DictionaryAnswer("UNCHANGED"), "", forms::MsgIcon::kNone},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    // Each case starts with this saved locations file, which any answer that does not renew must
    // leave as it is.
    WriteFile(kLocationFile, kept_locations);
    AnswerPartner();
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));  // the product dictionary
    portal_.Enqueue(kDictionaryPage, test.answer);
    portal_.ClearRequests();
    page_.ClearMessages();
    Start();
    // The locations request is the last one to the dictionary page and carries the saved file's
    // receive-date.
    EXPECT_EQ(Bodies(kDictionaryPage).back(), LocationRequest("2024-01-31"));
    if (test.message.empty()) {
      EXPECT_TRUE(page_.MessageTexts().empty());
    } else {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, test.message);
      EXPECT_EQ(page_.Messages()[0].icon, test.icon);
      EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    }
    // Renewal is read from the message alone: only kLocationsRenewed means the file was replaced.
    const bool renewed = test.message == kLocationsRenewed;
    EXPECT_EQ(ReadFile(Path(kLocationFile)), renewed ? test.stored + "\n" : kept_locations);
    EXPECT_EQ(c().LocalizationsDoc.Xml(), renewed ? test.stored : kept_locations);
    // Locations are loaded in every case, so the saved file still serves when the answer renews
    // nothing.
    EXPECT_TRUE(c().LocalizationsLoaded);
  }
}

// A waiting order found at start-up is taken in: two lines, none complete, row 2 shaded as
// incomplete, the order number locked and the order date box shown.
TEST_F(StartupTest, WaitingOrderIsTakenIntoTheInvoice) {
  WriteParties();
  AnswerPartner();
  portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
  portal_.Answer(kOrderDataPage, "<receive-document-response><document-content>" +
                                     OrderXml("Z-77", 2) +
                                     "</document-content></receive-document-response>");
  Start();
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"Введены позиции заказа : Z-77"});
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(c().CompleteLineCount, 0);
  EXPECT_EQ(w().grdPozycje.FormatAt(2, 1).back_color, kIncompleteLine);
  EXPECT_FALSE(c().OrderNumberEditable);
  EXPECT_EQ(w().txtBuyerOrderNumber.Text(), "Z-77");
  EXPECT_TRUE(w().txtBuyerOrderDate.Visible());
  EXPECT_TRUE(w().Enabled());
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
}

// A waiting order's number or receiving advice number left out ("-1" or blank, however laid
// out) is the order without its element: never taken in as a number, never written in the
// invoice made of it.
TEST_F(StartupTest, AWaitingOrdersNumberLeftOutIsTheOrderWithoutIt) {
  // Each case pairs an order element with its name, for the helper to replace with its left-out
  // forms.
  const support::HeldElement cases[] = {
      {"<OrderNumber>Z-77</OrderNumber>", "OrderNumber"},
      {"<ReceivingAdviceNumber>ПР-1</ReceivingAdviceNumber>", "ReceivingAdviceNumber"},
  };
  const std::string path = (root_ / "home" / "taken.xml").string();
  // The words of the start and of a save, the boxes, and the invoice as it would go out.
  auto start = [&](const std::string& element, const std::string& in_place) {
    std::string order = OrderXml("Z-77", 2);
    // Puts the case's left-out form in place of the element in the order.
    order.replace(order.find(element), element.size(), in_place);
    WriteParties();
    AnswerPartner();
    portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    portal_.Answer(kOrderDataPage, "<receive-document-response><document-content>" + order +
                                       "</document-content></receive-document-response>");
    page_.ClearMessages();
    Start();
    ChooseFile(path);
    page_.Click(w().btnZapisz);
    std::vector<std::string> outcome = page_.MessageTexts();
    outcome.push_back(w().txtBuyerOrderNumber.Text());
    outcome.push_back(w().txtReceivingAdviceNumber.Text());
    const std::optional<xml::Document> invoice = c().MakeInvoice();
    outcome.push_back(invoice ? invoice->Xml() : "");
    return outcome;
  };
  // Runs the start for each left-out form and compares the outcome with that of the order without
  // the element.
  support::ExpectLeftOutReadsAsWithout(cases, start);
}

// A waiting order is gone from the portal once fetched: whatever its date says, and whatever
// lies between its lines, its lines come in without an error box; a date that names no day is
// named first, for the user to give in the order date picker.
TEST_F(StartupTest, AWaitingOrdersLinesAlwaysComeIn) {
  struct Case {
    const char* date;
    const char* shown;
    const char* word;  // empty: none
  };
  // A date with a zone offset shows only its day. A day that does not exist and an empty date show
  // nothing and ask the user for the date before the order message.
  const Case cases[] = {
      {"2024-03-15+03:00", "2024-03-15", ""},
      {"2024-02-30", "",
       "Не удалось прочитать поле 'Дата заказа': \"2024-02-30\"; укажите дату заказа.\r"
       "Проверьте эти поля перед сохранением и отправкой документа."},
      {"", "",
       "Не задано поле 'Дата заказа'; укажите дату заказа.\r"
       "Проверьте эти поля перед сохранением и отправкой документа."}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.date);
    WriteParties();
    AnswerPartner();
    portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    std::string order = OrderXml("4712", 2);
    // Replaces the order's 10-character date 2024-03-10 with the case's date.
    order.replace(order.find("2024-03-10"), 10, test.date);
    // An XML comment before the last line checks that lines still come in with something between
    // them.
    order.insert(order.rfind("<Line>"), "<!-- 2 -->");
    portal_.Answer(kOrderDataPage, "<receive-document-response><document-content>" + order +
                                       "</document-content></receive-document-response>");
    Start();
    std::vector<std::string> messages;
    if (*test.word != '\0') messages.push_back(test.word);
    messages.push_back("Введены позиции заказа : 4712");
    EXPECT_EQ(page_.MessageTexts(), messages);
    EXPECT_EQ(w().txtBuyerOrderDate.Text(), test.shown);
    // The date picker is visible exactly when the text box shows no date.
    EXPECT_EQ(w().dtpBuyerOrderDate.Visible(), *test.shown == '\0');
    EXPECT_EQ(c().LineCount, 2);
    // Row 2 carries the second line's EAN, so the comment did not push it aside.
    EXPECT_EQ(w().grdPozycje.TextMatrix(2, kColEan), "4607000001002");
    page_.ClearMessages();
  }
}

// An order response is only reported: no line comes in and the order number stays editable.
TEST_F(StartupTest, WaitingOrderResponseIsOnlyReported) {
  WriteParties();
  AnswerPartner();
  portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
  portal_.Answer(kOrderDataPage,
                 "<show-document-response><document-content><Document-OrderResponse>"
                 "<OrderResponse-Header><OrderResponseNumber>OR-5</OrderResponseNumber>"
                 "</OrderResponse-Header></Document-OrderResponse></document-content>"
                 "</show-document-response>");
  Start();
  EXPECT_EQ(page_.MessageTexts(),
            std::vector<std::string>{"Wczytano pozycje potwierdzenia zamуwienia : OR-5"});
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_TRUE(c().OrderNumberEditable);
}

// The partners page is placed on a local port nothing listens on. The request's error box comes
// first, then the partner outcome, and the start stops with the control disabled.
TEST_F(StartupTest, PortalThatIsDownGivesTheRequestBoxThenThePartnerOutcome) {
  WriteParties();
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Invoices/Invoice.aspx");
  Start();
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].title, "Ошибка в SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[1].text, "Неправильный XML формат файла партнера.");
  EXPECT_FALSE(w().Enabled());
  // The partner file of the local store is left as it was.
  EXPECT_EQ(ReadFile(Path(kPartnerFile)), PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
}

// An unreadable cookie means no request and no box, while the status label still reads On-Line.
TEST_F(StartupTest, PageWithoutCookieStaysOffLine) {
  WriteParties();
  page_.SetCookieUnreadable(true);
  Start();
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "On-Line");
}

// The portal's answers in its old code page without a declaration (these tests' own answers so
// re-encoded) start the invoice as their UTF-8 twins do, whatever the user's language: the
// partner, the product dictionary the line dialog offers and the delivery locations.
TEST_F(StartupTest, AnswersInTheOldCodePageStartTheInvoiceAsTheirUtf8Twins) {
  // A product name with non-ASCII letters, so any misread of the code page would show in the
  // compared outcome.
  const std::string products =
      "<Document-ProductCatalog><items><item><ean>4600000000017</ean><name>Чай зелёный</name>"
      "<unitnetprice>120.50</unitnetprice><vat-rate>18</vat-rate><unitofmeasure>KGM"
      "</unitofmeasure></item></items></Document-ProductCatalog>";
  // The boxes shown, then the buyer's name, the dictionary's product and the first location.
  using Outcome = std::vector<std::string>;
  // The code page applies to the answers of one start only and is reset afterwards, so later
  // starts answer in UTF-8.
  auto start = [&](const std::optional<std::string>& code_page) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    portal_.AnswerInCodePage(code_page);
    AnswerPartner();
    portal_.Enqueue(
        kDictionaryPage,
        DictionaryAnswer("CHANGED", "<receive-date>2024-03-14</receive-date>", products));
    // The locations answer has no receive-date; its first location number is what the outcome
    // compares.
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("CHANGED", "", support::Locations()));
    page_.ClearMessages();
    Start();
    portal_.AnswerInCodePage(std::nullopt);
    Outcome outcome = page_.MessageTexts();
    outcome.push_back(c().Buyer.NameStr());
    outcome.push_back(portal::GetNodeValue(c().ProductCatalogDoc, "//item/name", true));
    outcome.push_back(portal::GetNodeValue(c().LocalizationsDoc, "//localization/number", true));
    return outcome;
  };
  // Each language, including none, runs the UTF-8 start and the re-encoded start and compares them
  // whole.
  for (const char* language : {"", "ru", "pl"}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    const support::ScopedLanguage user_language(language);
    const Outcome utf8 = start(std::nullopt);
    EXPECT_EQ(utf8, (Outcome{"Актуализирован справочник товаров.",
                             "Актуализирован справочник локализации.", "АО «Покупатель с портала»",
                             "Чай зелёный", "Склад 2"}));
    // The re-encoded answers must give the same messages, buyer name, product name and location
    // number as the UTF-8 ones.
    EXPECT_EQ(start("windows-1251"), utf8);
  }
}

}  // namespace
}  // namespace kvad::invoice
