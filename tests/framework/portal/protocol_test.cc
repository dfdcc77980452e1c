/*
 * Pins the text-building functions of the portal protocol: how a page address yields its base and
 * folder URLs, how each page address is joined onto a base, and the exact XML of every request
 * body. Each test compares whole strings, so any change of spacing, element order or escaping in
 * those functions fails here. The functions take plain strings and hold no shared state, so the
 * tests need no setup or call order.
 */
#include "framework/portal/protocol.h"

#include <gtest/gtest.h>

namespace kvad::portal {
namespace {

TEST(ProtocolTest, BaseUrlIsTheFolderAboveThePage) {
  struct Case {
    const char* page;
    const char* base;
    const char* folder;
  };
  const Case cases[] = {
      {"https://host/app/invoice/page.aspx", "https://host/app/", "https://host/app/invoice/"},
      {"https://host/a/b/page.aspx", "https://host/a/", "https://host/a/b/"},
      {"page.aspx", "", ""},
      {"/page.aspx", "", "/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetBaseUrl(c.page), c.base) << c.page;
    EXPECT_EQ(PageFolder(c.page), c.folder) << c.page;
  }
}

// The partner folder and the base are joined as given, with no slashes added or removed. So "abc/"
// yields a double slash, and GetDocumentAddress, which puts its own slash after the base, yields
// "app//".
TEST(ProtocolTest, AddressesJoinPartnerUrlUnchanged) {
  const std::string base = "https://host/app/";
  EXPECT_EQ(UploadAddress(base, "abc"), "https://host/app/abc/Upload.aspx");
  EXPECT_EQ(UploadAddress(base, "abc/"), "https://host/app/abc//Upload.aspx");
  EXPECT_EQ(OrderDataAddress(base, "abc"), "https://host/app/abc/OrderData.aspx");
  EXPECT_EQ(GetDocumentAddress(base), "https://host/app//GetDocument.aspx");
  EXPECT_EQ(PartnersAddress(base), "https://host/app/Partners.aspx?format=xml");
  EXPECT_EQ(DictionaryAddress(base), "https://host/app/Dictionary.aspx");
  EXPECT_EQ(TranslationAddress(base), "https://host/app/Translation.aspx?format=xml");
  // Relations and InitPartners take the page folder rather than the base, so the test passes a
  // folder here.
  EXPECT_EQ(RelationsAddress("https://host/app/x/"),
            "https://host/app/x/Relations.aspx?format=xml");
  EXPECT_EQ(InitPartnersAddress("https://host/app/x/"),
            "https://host/app/x/Partners.aspx?format=xml");
  EXPECT_EQ(PingAddress("https://host/app/x/", "Ping.aspx"), "https://host/app/x/Ping.aspx");
}

// An empty date-from is still written as an open and close pair, never as a self-closing element.
// The order of the elements within each request is fixed.
TEST(ProtocolTest, RequestTextsAreExact) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {PartnersRequest("4607000000001"),
       "<partners-request><partner-iln>4607000000001</partner-iln><info-name>INFO</info-name>"
       "</partners-request>"},
      {OwnPartnersRequest(), "<partners-request><info-name>INFO</info-name></partners-request>"},
      {DictionaryRequestA("1", "PRODUCTCATALOG", "KVADV2R1", "", "OUT"),
       "<dictionary-request><partner-iln>1</partner-iln><type>PRODUCTCATALOG</type><version>"
       "KVADV2R1</version><date-from></date-from><direction>OUT</direction>"
       "</dictionary-request>"},
      {DictionaryRequestB("1", "PARTYINFORMATION", "KVADV0R0", "2026-01-02"),
       "<dictionary-request><partner-iln>1</partner-iln><type>PARTYINFORMATION</type><version>"
       "KVADV0R0</version><date-from>2026-01-02</date-from></dictionary-request>"},
      {DictionaryRequestC("1", "PRODUCTCATALOG", "KVADV3R1"),
       "<dictionary-request><partner-iln>1</partner-iln><type>PRODUCTCATALOG</type><version>"
       "KVADV3R1</version></dictionary-request>"},
      {DictionaryRequestD("1", "PRODUCTCATALOG", "KVADV3R1"),
       "<dictionary-request><partner-iln>1</partner-iln><type>PRODUCTCATALOG</type><version>"
       "KVADV3R1</version><direction>OUT</direction></dictionary-request>"},
      {DocumentRequestByDirection("1", "PRODUCTCATALOG", "KVADV3R1", "OUT"),
       "<document-request><partner-iln>1</partner-iln><type>PRODUCTCATALOG</type><version>"
       "KVADV3R1</version><date-from></date-from><direction>OUT</direction></document-request>"},
      {DocumentRequestByNumber("1", "ORDER", "RU1", "Z/7"),
       "<document-request><partner-iln>1</partner-iln><type>ORDER</type><version>RU1</version>"
       "<document-number>Z/7</document-number></document-request>"},
      {OrderRequest(), "<order-request><deleteafter>true</deleteafter></order-request>"},
      {CoacsuRequest(), "<coacsu-request><deleteafter>true</deleteafter></coacsu-request>"},
      {TranslationRequest("KVADOrder"),
       "<translation-request><document-name>KVADOrder</document-name></translation-request>"},
      {RelationsRequest(), "<relations-request/>"},
      {PingRequest(), "<ping-request/>"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A value holding &, < or > is escaped into entities before it is placed inside its element.
TEST(ProtocolTest, ValuesAreEscapedSoTheRequestStaysWellFormed) {
  EXPECT_EQ(PartnersRequest("A&B<1>"),
            "<partners-request><partner-iln>A&amp;B&lt;1&gt;</partner-iln><info-name>INFO"
            "</info-name></partners-request>");
}

}  // namespace
}  // namespace kvad::portal
