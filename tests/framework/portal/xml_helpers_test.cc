#include "framework/portal/xml_helpers.h"

#include <gtest/gtest.h>

namespace kvad::portal {
namespace {

TEST(XmlHelpersTest, GetNodeValueGivesTextOrTheMissingMarker) {
  xml::Document doc;
  ASSERT_TRUE(doc.LoadXml("<a><b>x</b><c/></a>"));
  EXPECT_EQ(GetNodeValue(doc, "/a/b", true), "x");
  EXPECT_EQ(GetNodeValue(doc, "/a/c", false), "");
  EXPECT_EQ(GetNodeValue(doc, "/a/d", true), "");
  EXPECT_EQ(GetNodeValue(doc, "/a/d", false), "-1");
  EXPECT_EQ(GetNodeValue(doc.Root(), "b", true), "x");
  EXPECT_EQ(GetNodeValue(xml::Node(), "b", false), "-1");

  xml::Document html;
  EXPECT_FALSE(html.LoadXml("<html><body><p>Error<br></body></html>"));
  EXPECT_EQ(GetNodeValue(html, "/send-document-response/submission-status", true), "");
  EXPECT_EQ(GetNodeValue(html, "/send-document-response/submission-status", false), "-1");
}

TEST(XmlHelpersTest, MakeXmlElementForms) {
  struct Case {
    const char* value;
    bool omit;
    bool cdata;
    const char* expected;
  };
  const Case cases[] = {
      {"x", false, false, "<n>x</n>"},
      {" x ", true, false, "<n> x </n>"},
      {"x", false, true, "<n><![CDATA[x]]></n>"},
      {"   ", false, false, "<n/>"},
      {"", false, true, "<n><![CDATA[&nbsp;]]></n>"},
      {" ", true, true, ""},
      {"A&B<C>", false, false, "<n>A&amp;B&lt;C&gt;</n>"},
      {"A&B", false, true, "<n><![CDATA[A&B]]></n>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MakeXmlElement("n", c.value, c.omit, c.cdata), c.expected) << c.value;
}

TEST(XmlHelpersTest, CdataHoldingItsEndMarkerStaysWellFormed) {
  const std::string text = "a]]>b]]>";
  xml::Document doc;
  ASSERT_TRUE(doc.LoadXml("<n>" + MakeCDATA(text) + "</n>"));
  EXPECT_EQ(doc.Root().Text(), text);
  EXPECT_EQ(MakeCDATA("plain"), "<![CDATA[plain]]>");
}

// A description typed over two lines keeps its CR LF through writing and reading, as CDATA or
// as text.
TEST(XmlHelpersTest, LineBreaksSurviveTheRoundTrip) {
  for (const std::string text : {"line 1\r\nline 2", "a]]>\r\n\r\nb\r", "\r\nc"}) {
    for (bool cdata : {true, false}) {
      xml::Document doc;
      ASSERT_TRUE(doc.LoadXml(MakeXmlElement("ItemDescription", text, false, cdata)));
      EXPECT_EQ(doc.Root().Text(), text) << cdata;
    }
  }
}

TEST(XmlHelpersTest, RootChecks) {
  xml::Document invoice, order, empty;
  ASSERT_TRUE(invoice.LoadXml("<Document-Invoice/>"));
  ASSERT_TRUE(order.LoadXml("<Document-Order/>"));
  EXPECT_TRUE(CheckDocumentRoot(invoice));
  EXPECT_FALSE(CheckOrderRoot(invoice));
  EXPECT_TRUE(CheckOrderRoot(order));
  EXPECT_FALSE(CheckDocumentRoot(order));
  EXPECT_FALSE(CheckDocumentRoot(empty));
  // The root is matched by its path: a root of the same name in a namespace, or with a prefix,
  // is another document.
  for (const char* text :
       {"<Document-Invoice xmlns=\"urn:x\"/>", "<i:Document-Invoice xmlns:i=\"urn:x\"/>"}) {
    xml::Document foreign;
    ASSERT_TRUE(foreign.LoadXml(text));
    EXPECT_FALSE(CheckDocumentRoot(foreign)) << text;
  }
  xml::Document foreign_order;
  ASSERT_TRUE(foreign_order.LoadXml("<Document-Order xmlns=\"urn:x\"/>"));
  EXPECT_FALSE(CheckOrderRoot(foreign_order));
}

}  // namespace
}  // namespace kvad::portal
