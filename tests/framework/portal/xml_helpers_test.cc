#include "framework/portal/xml_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Records read in slices side by side come out in document order, each with its own fields,
// whether the list is short (one pass) or long (several slices); text and comments between the
// records are no records.
TEST(XmlHelpersTest, RecordsReadInDocumentOrder) {
  static const std::array<std::string_view, 2> kTexts = {"a", "b/c"};
  static const xml::PathList kPaths(kTexts);
  struct Record {
    std::string a;
    std::string c;
  };
  for (int count : {3, 10000}) {
    std::string text = "<r>";
    for (int i = 0; i < count; ++i) {
      text +=
          "<x><a>" + std::to_string(i) + "</a>" + (i % 7 ? "<b><c>c</c></b>" : "") + "</x><!--n-->";
    }
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(text + "</r>"));
    const std::vector<Record> records =
        ReadRecords<Record>(doc.Root().ChildNodes(), [](const xml::Node& node, Record& record) {
          const RecordFields<2> fields(node, kPaths);
          record.a = fields.Value(0, false);
          record.c = fields.Value(1, false);
        });
    ASSERT_EQ(records.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(records[i].a, std::to_string(i));
      EXPECT_EQ(records[i].c, i % 7 ? "c" : "-1");
    }
  }
}

// Of several slices that fail, the failure of the first in order is the one thrown.
TEST(XmlHelpersTest, TheFirstFailureInOrderIsThrown) {
  for (std::size_t count : {std::size_t{100}, std::size_t{20000}}) {
    try {
      ForSlices(count, [count](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          if (i == count / 2 || i + 1 == count) throw std::runtime_error(std::to_string(i));
        }
      });
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), std::to_string(count / 2));
    }
  }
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

// The node at the path takes the text (escaped by the document); a path that selects nothing
// throws the caller's error text, or one naming the path, and leaves the document as it was.
TEST(XmlHelpersTest, SetRequiredTextSetsOrThrowsTheCallersError) {
  struct Case {
    std::string path;
    std::string error_text;
    std::string thrown;  // "" when the text is set
  };
  const Case cases[] = {
      {"/a/b", "", ""},
      {"/a/b", "No object", ""},
      {"/a/missing", "No object", "No object"},
      {"/a/missing", "", "Object required: /a/missing"},
      {"/other/b", "", "Object required: /other/b"},
  };
  for (const Case& c : cases) {
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml("<a><b>old</b></a>"));
    try {
      SetRequiredText(doc, c.path, "x & <y>", c.error_text);
      EXPECT_EQ(c.thrown, "") << c.path;
      EXPECT_EQ(GetNodeValue(doc, "/a/b", false), "x & <y>");
    } catch (const xml::Error& e) {
      EXPECT_EQ(e.what(), c.thrown) << c.path;
      EXPECT_EQ(GetNodeValue(doc, "/a/b", false), "old");
    }
  }
}

// A value left out is left out however an XML writer lays it out; a value given keeps its text.
TEST(XmlHelpersTest, PresentValueLeavesOutAbsentEmptyAndMinusOne) {
  xml::Document doc;
  ASSERT_TRUE(
      doc.LoadXml("<a><b>x</b><c/><d>-1</d><e>\n  -1\n</e><f>\r\n\t-1 </f><g> \n\t</g><h> x </h>"
                  "<i>-1.0</i><j>- 1</j><k>--1</k></a>"));
  const xml::Node root = doc.DocumentNode();
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"/a/b", "x"},
      {"/a/c", std::nullopt},
      {"/a/d", std::nullopt},
      {"/a/e", std::nullopt},
      {"/a/f", std::nullopt},
      {"/a/g", std::nullopt},
      {"/a/h", " x "},
      {"/a/i", "-1.0"},
      {"/a/j", "- 1"},
      {"/a/k", "--1"},
      {"/a/missing", std::nullopt},
  };
  for (const auto& [path, present] : cases) {
    EXPECT_EQ(PresentValue(root, path), present) << path;
    EXPECT_EQ(PresentValue(GetNodeValue(root, path, true)), present) << path;
    EXPECT_EQ(PresentCode(root, path).has_value(), present.has_value()) << path;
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
