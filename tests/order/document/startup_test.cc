// The order control's start-up road against the fake portal: the requests in their order, the
// own firm and the partner, the two dictionaries with their retry, the caches and the log.

#include <gmock/gmock.h>

#include <fstream>

#include "framework/store/offline_folder.h"
#include "tests/order/order_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::order {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One product line; wrapped as a CHANGED answer, it is what the product cache must hold
// afterwards, the whole answer followed by a newline.
constexpr char kProducts[] =
    "<Document-ProductCatalogue><ProductCatalogue-Lines>"
    "<Line><Line-Item><EAN>5901234123457</EAN><ItemDescription>Kawa</ItemDescription>"
    "</Line-Item></Line></ProductCatalogue-Lines></Document-ProductCatalogue>";
// Two delivery points. After loading, cboxDPILN lists both, and the combos start on the first one:
// "5900000000101", "Magazyn 1", "Polna 1".
constexpr char kLocations[] =
    "<Document-LocalizationsCatalog><localizations>"
    "<localization><iln>5900000000101</iln><number>Magazyn 1</number><address>Polna 1</address>"
    "</localization><localization><iln>5900000000102</iln><number>Sklep 2</number>"
    "<address>Leśna 2</address></localization></localizations></Document-LocalizationsCatalog>";

// The expected product dictionary request. The first form has no direction element, and a retry
// adds <direction>OUT</direction>, so the bodies run ProductRequest(false) and then
// ProductRequest(true).
std::string ProductRequest(bool with_direction) {
  return std::string(
             "<dictionary-request><partner-iln>5907777777777</partner-iln>"
             "<type>PRODUCTCATALOG</type><version>KVADV3R1</version>") +
         (with_direction ? "<direction>OUT</direction>" : "") + "</dictionary-request>";
}
// The location request goes the other way round: its first form carries the direction and its
// retry drops it. Its version, KVADV0R0, differs from the product version.
std::string LocationRequest(bool with_direction) {
  return std::string(
             "<dictionary-request><partner-iln>5907777777777</partner-iln>"
             "<type>PARTYINFORMATION</type><version>KVADV0R0</version>") +
         (with_direction ? "<direction>OUT</direction>" : "") + "</dictionary-request>";
}

// Adds cleanup and read-back helpers over the fixture's fake portal (portal_), page (page_) and
// control (control_).
class OrderStartUpTest : public OrderControlTest {
 protected:
  // Each case of a table starts over: no control, no folder, no requests and no boxes yet.
  void StartOver() {
    // The control is dropped first, so nothing from the last case stays in use. Removing the
    // folder then deletes any cached dictionaries and log, so each case starts with no cache.
    control_.reset();
    std::filesystem::remove_all(Folder());
    portal_.ClearRequests();
    page_.ClearMessages();
  }
  // The cache name joins two ILNs with the dictionary type and version of the request. Tests use
  // only its existence and content to see what the control kept.
  std::filesystem::path ProductCache() const {
    return Folder() / "5900000000001_5907777777777_PRODUCTCATALOG_KVADV3R1.xml";
  }
  std::filesystem::path LocationCache() const {
    return Folder() / "5900000000001_5907777777777_PARTYINFORMATION_KVADV0R0.xml";
  }
  // The bodies of the requests the portal got for one page.
  std::vector<std::string> Bodies(std::string_view path) const {
    std::vector<std::string> bodies;
    for (const support::RecordedRequest& r : portal_.Requests())
      if (r.Path() == path) bodies.push_back(r.body);
    return bodies;
  }
  // Every request path in the order the portal received it. Tests compare it whole, so order and
  // count are both checked.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const support::RecordedRequest& r : portal_.Requests()) paths.push_back(r.Path());
    return paths;
  }
};

// With only the fixture's default answers, start-up makes five requests: translation, the own
// firm, the partner, then the two dictionaries.
TEST_F(OrderStartUpTest, OnLineStartAsksThePortalInOrderAndFillsTheHeader) {
  KVADZamowienieV& c = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c.Surface().Enabled());
  EXPECT_THAT(Paths(),
              ElementsAre("/app/Translation.aspx", "/app/Partners.aspx", "/app/Partners.aspx",
                          "/app/Dictionary.aspx", "/app/Dictionary.aspx"));
  const std::vector<support::RecordedRequest> sent = portal_.Requests();
  // Only the translation request goes without a cookie. The loop below requires every later
  // request to carry exactly one Cookie header, equal to kCookie.
  EXPECT_FALSE(sent[0].HasHeader("Cookie"));
  EXPECT_EQ(sent[1].target, "/app/Partners.aspx?format=xml");
  EXPECT_EQ(sent[1].body, "<partners-request><info-name>INFO</info-name></partners-request>");
  EXPECT_EQ(sent[2].body,
            "<partners-request><partner-iln>5907777777777</partner-iln><info-name>INFO</info-name>"
            "</partners-request>");
  EXPECT_EQ(sent[3].target, "/app/Dictionary.aspx");
  EXPECT_EQ(sent[3].body, ProductRequest(false));
  EXPECT_EQ(sent[4].body, LocationRequest(true));
  for (size_t i = 1; i < sent.size(); ++i) {
    EXPECT_THAT(sent[i].HeaderValues("Cookie"), ElementsAre(kCookie)) << sent[i].target;
  }

  // The resolved folder and the three page addresses are kept on the control. The partners address
  // keeps its format=xml query.
  EXPECT_EQ(c.OffLineFolder, Folder().string());
  EXPECT_TRUE(std::filesystem::is_directory(Folder()));
  EXPECT_EQ(c.OwnILN, kOwnIln);
  EXPECT_EQ(c.OwnName, kOwnName);
  EXPECT_EQ(c.PartnersUrl, portal_.Url("/app/Partners.aspx?format=xml"));
  EXPECT_EQ(c.DictionaryUrl, portal_.Url("/app/Dictionary.aspx"));
  EXPECT_EQ(c.UploadUrl, portal_.Url("/app/vorne/Upload.aspx"));
  const OrderSurface& f = c.Widgets();
  EXPECT_EQ(f.lblILNKupWart.Caption(), kOwnIln);
  EXPECT_EQ(f.lblNazwaKupWart.Caption(), kOwnName);
  EXPECT_EQ(f.lblILNSprzedWart.Caption(), kPartnerIln);
  EXPECT_EQ(f.txtILNPunktuWys.Text(), kPartnerIln);
  EXPECT_EQ(f.txtDataZam.Value(), forms::DateTime::Date(2024, 3, 15));
  // The default dictionary answers load nothing, so both flags stay false and the delivery-point
  // list is empty.
  EXPECT_FALSE(c.ProductCatalogLoaded);
  EXPECT_FALSE(c.LocalizationsLoaded);
  EXPECT_EQ(f.cboxDPILN.ListCount(), 0);
  // No log was asked for.
  EXPECT_THAT(store::ReadOffLineFolder(), Folder().string());
  EXPECT_FALSE(std::filesystem::exists(Folder() / "Zamowienie.log"));
}

// Each case queues the own-firm answer and, if given, a partner answer, then expects exactly one
// critical box. A bad own answer gives MsgBox20 and stops after one partners request; a bad
// partner answer gives MsgBox19 after two. Both leave the control disabled. A missing element
// gives the "Object required" box, and there the control stays enabled.
TEST_F(OrderStartUpTest, OwnFirmAndPartnerFailures) {
  struct Case {
    const char* name;
    std::string own;
    std::string partner;
    const char* title;  // of the last box
    const char* text;
    bool enabled;
    size_t partners_requests;
  };
  const Case cases[] = {
      {"own answer without info-name", PartnerAnswer(kOwnIln, kOwnName, false), "", "KVAD",
       "MsgBox20", false, 1},
      {"own answer of another kind",
       "<partner-info-response><info-name>LIST</info-name></partner-info-response>", "", "KVAD",
       "MsgBox20", false, 1},
      {"own answer no XML", "<html>Login</html", "", "KVAD", "MsgBox20", false, 1},
      {"partner answer without info", PartnerAnswer(kOwnIln, kOwnName),
       "<partner-info-response><info-name>INFO</info-name></partner-info-response>", "KVAD",
       "MsgBox19", false, 2},
      {"own info without account",
       "<partner-info-response><info-name>INFO</info-name><partner-info><info><iln>1</iln>"
       "<nip>2</nip><name>N</name></info></partner-info></partner-info-response>",
       "", "MsgBox1 UserControl_Show()", "Object required: account", true, 1},
      {"partner info without name", PartnerAnswer(kOwnIln, kOwnName),
       "<partner-info-response><partner-info><info><iln>1</iln><nip>2</nip><account>3</account>"
       "</info></partner-info></partner-info-response>",
       "MsgBox1 UserControl_Show()", "Object required: name", true, 2},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    // Here only the control, requests and boxes are reset; the folder stays between cases.
    control_.reset();
    portal_.ClearRequests();
    page_.ClearMessages();
    portal_.Enqueue(kPartnersPage, cs.own);
    // An empty partner string queues nothing, so the partner request gets the fixture's default
    // answer.
    if (!cs.partner.empty()) portal_.Enqueue(kPartnersPage, cs.partner);
    KVADZamowienieV& c = Start();
    // ASSERT rather than EXPECT, so indexing Messages()[0] below is valid.
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].title, cs.title);
    EXPECT_EQ(page_.Messages()[0].text, cs.text);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_EQ(c.Surface().Enabled(), cs.enabled);
    EXPECT_EQ(Bodies("/app/Partners.aspx").size(), cs.partners_requests);
    EXPECT_THAT(Bodies("/app/Dictionary.aspx"), IsEmpty()) << "no dictionary is asked for";
    // In every case, start-up stops before filling the header and before any dictionary request.
    EXPECT_EQ(c.Widgets().lblILNKupWart.Caption(), "") << "no header";
  }
}

// An INFO answer with no partner-info is not an error: the buyer stays empty and both dictionaries
// are still asked for.
TEST_F(OrderStartUpTest, OwnAnswerWithoutInfoLeavesTheBuyerEmptyAndGoesOn) {
  portal_.Enqueue(kPartnersPage,
                  "<partner-info-response><info-name>INFO</info-name></partner-info-response>");
  KVADZamowienieV& c = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c.OwnILN, "");
  EXPECT_TRUE(c.Surface().Enabled());
  EXPECT_EQ(Bodies("/app/Dictionary.aspx").size(), 2u);
}

// A dictionary is asked at most twice. ERROR or an answer with no status brings the retry in the
// other form, while CHANGED or UNCHANGED ends it. Two answers with no status show MsgBox18 for
// products and MsgBox25 for locations; two ERRORs show nothing.
TEST_F(OrderStartUpTest, DictionariesAreAskedAgainInTheOtherFormAndChangedOnesCached) {
  struct Case {
    const char* name;
    std::vector<std::string> product_answers;
    std::vector<std::string> location_answers;
    std::vector<std::string> requests;  // bodies sent to the dictionary page, in order
    std::vector<std::string> messages;  // texts of the boxes
    bool products_cached;
    bool locations_cached;
  };
  const std::string changed_products = DictionaryAnswer("CHANGED", kProducts);
  const std::string changed_locations = DictionaryAnswer("CHANGED", kLocations);
  const std::string error = DictionaryAnswer("ERROR");
  const std::string unchanged = DictionaryAnswer("UNCHANGED");
  // Not XML at all, so the answer has no status to read.
  const std::string no_status = "<html><body>Server error</body></html>";
  const Case cases[] = {
      {"changed at once",
       {changed_products},
       {changed_locations},
       {ProductRequest(false), LocationRequest(true)},
       {},
       true,
       true},
      {"error, then changed",
       {error, changed_products},
       {error, changed_locations},
       {ProductRequest(false), ProductRequest(true), LocationRequest(true), LocationRequest(false)},
       {},
       true,
       true},
      {"no status twice",
       {no_status, no_status},
       {no_status, no_status},
       {ProductRequest(false), ProductRequest(true), LocationRequest(true), LocationRequest(false)},
       {"MsgBox18", "MsgBox25"},
       false,
       false},
      {"error twice, unchanged",
       {error, error},
       {unchanged},
       {ProductRequest(false), ProductRequest(true), LocationRequest(true)},
       {},
       false,
       false},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    StartOver();
    // Both dictionaries share one queue for the page, so the product answers must be queued before
    // the location answers. Example for "error, then changed": error and changed_products serve
    // the two product requests, then error and changed_locations serve the two location requests.
    for (const std::string& a : cs.product_answers) portal_.Enqueue(kDictionaryPage, a);
    for (const std::string& a : cs.location_answers) portal_.Enqueue(kDictionaryPage, a);
    KVADZamowienieV& c = Start();
    EXPECT_EQ(Bodies("/app/Dictionary.aspx"), cs.requests);
    EXPECT_EQ(page_.MessageTexts(), cs.messages);
    // Dictionary boxes are warnings only, and the control stays enabled whatever the dictionaries
    // answered.
    for (const headless::ShownMessage& m : page_.Messages())
      EXPECT_EQ(m.icon, forms::MsgIcon::kExclamation);
    EXPECT_TRUE(c.Surface().Enabled());
    // Only a CHANGED answer with content writes a cache file, and a written cache also sets the
    // matching loaded flag.
    EXPECT_EQ(std::filesystem::exists(ProductCache()), cs.products_cached);
    EXPECT_EQ(std::filesystem::exists(LocationCache()), cs.locations_cached);
    EXPECT_EQ(c.ProductCatalogLoaded, cs.products_cached);
    EXPECT_EQ(c.LocalizationsLoaded, cs.locations_cached);
    if (cs.products_cached) {
      EXPECT_EQ(ReadFile(ProductCache()), changed_products + "\n");
    }
    if (cs.locations_cached) {
      // Loaded locations fill the combos and select the first point, keeping ILN and address in
      // step.
      EXPECT_THAT(c.Widgets().cboxDPILN.ListCount(), 2);
      EXPECT_EQ(c.Widgets().cboxDPILN.Text(), "5900000000101");
      EXPECT_EQ(c.Widgets().cboxDPAddress.Text(), "Polna 1");
    }
  }
}

// The first start caches both CHANGED answers. The second start gets ERROR for the dictionaries,
// yet loads from the cache without any box.
TEST_F(OrderStartUpTest, TheCacheServesTheNextStartWhenThePortalRefuses) {
  portal_.Enqueue(kDictionaryPage, DictionaryAnswer("CHANGED", kProducts));
  portal_.Enqueue(kDictionaryPage, DictionaryAnswer("CHANGED", kLocations));
  Start();
  control_.reset();

  portal_.Answer(kDictionaryPage, DictionaryAnswer("ERROR"));
  KVADZamowienieV& c = Start();
  EXPECT_TRUE(c.ProductCatalogLoaded);
  EXPECT_TRUE(c.LocalizationsLoaded);
  EXPECT_EQ(c.Widgets().cboxDPName.Text(), "Magazyn 1");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// The user's own catalogue for the partner, which the product catalogue control keeps under the
// order's file name: the own firm sells.
std::string OwnCatalogue() {
  // The seller here is 5900000000001 and the buyer is 5907777777777, the partner-iln sent in the
  // dictionary requests.
  return DictionaryAnswer(
      "CHANGED",
      "<Document-ProductCatalogue><ProductCatalogue-Parties><Seller><ILN>5900000000001</ILN>"
      "</Seller><Buyer><ILN>5907777777777</ILN></Buyer></ProductCatalogue-Parties>"
      "<ProductCatalogue-Lines><Line><Line-Item><EAN>5900000000200</EAN>"
      "<ItemDescription>Nasz towar</ItemDescription></Line-Item></Line>"
      "</ProductCatalogue-Lines></Document-ProductCatalogue>");
}

// Cache files are written before start. A CHANGED answer replaces a kept file only when it holds a
// catalogue the order can use; otherwise the kept file stays and a warning is shown. A kept
// catalogue that is the user's own is not loaded.
TEST_F(OrderStartUpTest, OnlyADictionaryTheOrderCanStartFromIsKeptOrUsed) {
  const std::string suppliers = DictionaryAnswer("CHANGED", kProducts);
  const std::string locations = DictionaryAnswer("CHANGED", kLocations);
  const std::string unchanged = DictionaryAnswer("UNCHANGED");
  struct Case {
    const char* name;
    std::string kept_products;
    std::string product_answer;
    std::string location_answer;
    std::vector<std::string> messages;
    std::string products_after;  // the kept file afterwards
    bool products_loaded;
  };
  const Case cases[] = {
      {"changed without a catalogue",
       suppliers,
       DictionaryAnswer("CHANGED"),
       unchanged,
       {"MsgBox18"},
       suppliers,
       true},
      {"changed to the user's own catalogue",
       suppliers,
       OwnCatalogue(),
       unchanged,
       {"MsgBox18"},
       suppliers,
       true},
      {"changed locations without their list",
       suppliers,
       unchanged,
       DictionaryAnswer("CHANGED", "<Document-LocalizationsCatalog/>"),
       {"MsgBox25"},
       suppliers,
       true},
      // The same file name holds the user's own catalogue: it counts as none.
      {"the user's own catalogue kept, nothing newer",
       OwnCatalogue(),
       unchanged,
       unchanged,
       {"MsgBox18"},
       OwnCatalogue(),
       false},
      {"the user's own catalogue kept, the supplier's sent",
       OwnCatalogue(),
       suppliers,
       unchanged,
       {},
       suppliers,
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartOver();
    // The folder is created and stored beforehand, so the control uses it and finds the files
    // written below.
    std::filesystem::create_directories(Folder());
    store::WriteOffLineFolder(Folder().string());
    {
      // The inner block closes both streams, so the files are complete on disk before Start().
      std::ofstream out(ProductCache());
      out << k.kept_products;
      std::ofstream out_locations(LocationCache());
      out_locations << locations;
    }
    portal_.Enqueue(kDictionaryPage, k.product_answer);
    portal_.Enqueue(kDictionaryPage, k.location_answer);
    KVADZamowienieV& c = Start();
    EXPECT_EQ(page_.MessageTexts(), k.messages);
    for (const headless::ShownMessage& m : page_.Messages()) {
      EXPECT_EQ(m.icon, forms::MsgIcon::kExclamation);
    }
    // Test-written files have no trailing newline, but the control adds one when it writes.
    // Example: kept OwnCatalogue replaced by suppliers must read suppliers + "\n", while an
    // unchanged file reads exactly as kept.
    EXPECT_EQ(ReadFile(ProductCache()),
              k.products_after + (k.products_after == k.kept_products ? "" : "\n"));
    // The kept locations stay in place whether the answer was UNCHANGED or a CHANGED one without a
    // list.
    EXPECT_EQ(ReadFile(LocationCache()), locations);
    EXPECT_EQ(c.ProductCatalogLoaded, k.products_loaded);
    EXPECT_TRUE(c.LocalizationsLoaded);
    EXPECT_EQ(c.Widgets().cboxDPName.Text(), "Magazyn 1");
  }
}

// A partner with no delivery point left: the portal's empty list is a list, and takes the
// place of the kept one, so that no point the portal no longer lists is offered or sent to.
TEST_F(OrderStartUpTest, AnEmptyListOfDeliveryPointsReplacesTheKeptOne) {
  // Two spellings of an empty list: self-closing, and open and close tags with only whitespace
  // between.
  const std::string kept = DictionaryAnswer("CHANGED", kLocations);
  for (const char* list : {"<localizations/>", "<localizations>\n  </localizations>"}) {
    SCOPED_TRACE(list);
    StartOver();
    std::filesystem::create_directories(Folder());
    store::WriteOffLineFolder(Folder().string());
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the control starts.
    std::ofstream(LocationCache()) << kept;
    // Products answer UNCHANGED, so only the empty location list is under test.
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    portal_.Enqueue(kDictionaryPage,
                    DictionaryAnswer("CHANGED", std::string("<Document-LocalizationsCatalog>") +
                                                    list + "</Document-LocalizationsCatalog>"));
    KVADZamowienieV& c = Start();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_TRUE(c.LocalizationsLoaded);
    const std::string cached = ReadFile(LocationCache());
    // The cache now holds the new empty list, and the kept point 5900000000101 is gone.
    EXPECT_NE(cached.find("localizations"), std::string::npos) << cached;
    EXPECT_EQ(cached.find("5900000000101"), std::string::npos) << cached;
    const OrderSurface& f = c.Widgets();
    for (const forms::ComboBox* combo : {&f.cboxDPILN, &f.cboxDPName, &f.cboxDPAddress}) {
      EXPECT_EQ(combo->ListCount(), 0) << combo->Name();
    }

    // With an order number and one line the order looks sendable, but with no delivery point the
    // send shows MsgBox29 and makes no request. Boxes and requests are cleared first, so only the
    // send's own are counted.
    c.Widgets().txtNrZam.SetText("ZAM/7");
    AddLine({});
    page_.ClearMessages();
    portal_.ClearRequests();
    page_.Click(f.btnPrzeslij.Face());
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox29"));
    EXPECT_THAT(portal_.Requests(), IsEmpty());
  }
}

// A firm without a tax number or a bank account is given them empty; they are there, as the
// start-up asks of both the own firm's answer and the partner's (one answer serves both here).
TEST_F(OrderStartUpTest, AnEmptyTaxNumberOrAccountStartsTheOrder) {
  // WithElement sets one element's text, here to empty or to whitespace only. Answer serves every
  // partners request, so the own firm and the partner both get this answer, and start-up still
  // makes two partner and two dictionary requests.
  const std::string firm = PartnerAnswer(kOwnIln, kOwnName);
  for (const std::string& answer :
       {support::WithElement(firm, "nip", ""), support::WithElement(firm, "account", ""),
        support::WithElement(firm, "account", "\n  ")}) {
    SCOPED_TRACE(answer);
    StartOver();
    portal_.Answer(kPartnersPage, answer);
    KVADZamowienieV& c = Start();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_TRUE(c.Surface().Enabled());
    EXPECT_EQ(c.Widgets().lblILNKupWart.Caption(), kOwnIln);
    EXPECT_EQ(Bodies("/app/Partners.aspx").size(), 2u);
    EXPECT_EQ(Bodies("/app/Dictionary.aspx").size(), 2u);
  }
}

// With the cookie unreadable, start-up still asks for the translation and both firms. It skips the
// dictionaries, leaves UploadUrl empty, and still loads the cached locations.
TEST_F(OrderStartUpTest, OutsideALivePageNoDictionaryIsAskedForAndNothingCanBeSent) {
  std::filesystem::create_directories(Folder());
  store::WriteOffLineFolder(Folder().string());
  {
    std::ofstream out(LocationCache());
    out << DictionaryAnswer("CHANGED", kLocations);
  }
  page_.SetCookieUnreadable(true);
  KVADZamowienieV& c = Start();
  EXPECT_THAT(Paths(),
              ElementsAre("/app/Translation.aspx", "/app/Partners.aspx", "/app/Partners.aspx"));
  EXPECT_TRUE(c.LocalizationsLoaded) << "the cache is read all the same";
  EXPECT_EQ(c.Widgets().cboxDPILN.ListCount(), 2);
  EXPECT_EQ(c.UploadUrl, "");
  EXPECT_TRUE(c.Surface().Enabled());
}

TEST_F(OrderStartUpTest, WithoutAnyFolderTheControlStopsWithItsBox) {
  // With all three variables unset, no folder can be chosen. The control shows critical MsgBox14
  // after the translation request and before any partners request.
  support::ScopedEnv no_profile("USERPROFILE", std::nullopt);
  support::ScopedEnv no_home("HOME", std::nullopt);
  support::ScopedEnv no_windir("windir", std::nullopt);
  KVADZamowienieV& c = Start();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "MsgBox14");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(c.Surface().Enabled());
  EXPECT_THAT(Paths(), ElementsAre("/app/Translation.aspx"));
}

TEST_F(OrderStartUpTest, TheLogIsWrittenOnlyWhenADebugLevelAsksForIt) {
  // The log file is named PartnerName followed by "Zamowienie.log" in the folder. DebugLevel 4
  // writes request paths into it, but not the cookie.
  page_.Properties().Write("PartnerName", "ABC");
  page_.Properties().Write("DebugLevel", "4");
  Start();
  const std::filesystem::path log = Folder() / "ABCZamowienie.log";
  ASSERT_TRUE(std::filesystem::exists(log));
  EXPECT_THAT(ReadFile(log), ::testing::HasSubstr("Partners.aspx"));
  EXPECT_THAT(ReadFile(log), ::testing::Not(::testing::HasSubstr(".KVADAUTH")))
      << "the cookie never goes into the log";

  control_.reset();
  // The log is deleted before the second start, so its absence shows that DebugLevel 0 wrote
  // nothing.
  std::filesystem::remove(log);
  page_.Properties().Write("DebugLevel", "0");
  Start();
  EXPECT_FALSE(std::filesystem::exists(log));
}

}  // namespace
}  // namespace kvad::order
