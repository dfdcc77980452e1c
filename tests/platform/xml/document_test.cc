/*
 * Tests for the XML Document: loading from files, strings and raw bytes in UTF-8 and legacy code
 * pages, refusing text that is not XML, DTDs and documents past the attribute and node limits,
 * writing text back through Xml(), and saving to files. Tests that touch the disk derive from
 * TempDirTest, which gives each test its own empty directory and removes it afterwards. Several
 * tests load a small document first, so that a failing load can be shown to drop what the document
 * held. Timing checks bound how long a refused document may take, so a slow refusal fails as
 * surely as a wrong one.
 */
#include "platform/xml/document.h"

#include "platform/xml/diagnostics.h"
#include "platform/xml/internal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kvad::xml {
namespace {

namespace fs = std::filesystem;

// Joins the name onto the data directory set by the build macro KVAD_XML_TEST_DATA; nothing checks
// that the file exists, so a missing file shows up as a failed Load.
std::string DataFile(const std::string& name) {
  return std::string(KVAD_XML_TEST_DATA) + "/" + name;
}

// Binary mode keeps the bytes as written, so encoded letters and line ends compare exactly; a file
// that cannot be opened gives an empty string rather than an exception.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fixture giving each test a private directory named after its suite and test, so tests never see
// one another's files.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) /
           (std::string("kvad_xml_") + info->test_suite_name() + "_" + info->name());
    // Clears anything a previous run left behind if it stopped before TearDown, so each test
    // starts from an empty directory.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  // The test's directory; tests build file paths in it with PathOf.
  fs::path dir_;
};

// One data file, the encoding its declaration names, an absolute path into it and the text
// expected there, in UTF-8 whatever the file's encoding.
struct FileCase {
  const char* file;
  const char* encoding;
  const char* path;
  const char* text;
};

class LoadFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(LoadFileTest, ReadsTheDeclaredEncodingAndDropsIndentation) {
  const FileCase& c = GetParam();
  Document doc;
  // ASSERT stops the test here, so later lines never query an empty document; the parse error is
  // printed to explain the failure.
  ASSERT_TRUE(doc.Load(DataFile(c.file))) << doc.ParseError();
  EXPECT_EQ(doc.ParseError(), "");
  EXPECT_TRUE(doc.HasDeclaration());
  EXPECT_EQ(doc.Encoding(), c.encoding);
  // The text comes back in UTF-8 for the legacy files too, which shows the bytes were converted on
  // load.
  EXPECT_EQ(doc.SelectSingleNode(c.path).Text(), c.text);
  // Indentation is gone: the first child of the root is an element.
  EXPECT_EQ(doc.Root().FirstChild().Type(), NodeType::kElement);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFileTest,
    ::testing::Values(
        FileCase{"invoice.xml", "UTF-8", "/Document-Invoice/Invoice-Header/InvoiceNumber",
                 "ФВ-17/2024"},
        FileCase{"partner-1250.xml", "windows-1250", "/partner-info/name", "Zażółć gęślą jaźń"},
        FileCase{"partner-1251.xml", "windows-1251", "/partner-info/name", "Счёт-фактура №17"}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
      // Builds the parameter name from the file name: the part before the first dot, with '-'
      // turned into '_', since gtest names allow only letters, digits and underscores;
      // "partner-1250.xml" becomes "partner_1250".
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      for (char& c : name) {
        if (c == '-') c = '_';
      }
      return name;
    });

TEST(DocumentLoadTest, TextThatIsNotXmlLeavesAnEmptyDocument) {
  const char* texts[] = {
      "<html><body><p>Error<br></body></html>",
      "Server Error in '/' Application.",
      "",
      "<a>&nbsp;</a>",  // HTML entity, not declared in XML
      "<a/><b/>",       // two roots
      "<a>",
  };
  for (const char* text : texts) {
    Document doc;
    // Loading a document first shows that a failed LoadXml discards it: no root, empty Xml(), and
    // "/previous" no longer found.
    ASSERT_TRUE(doc.LoadXml("<previous/>"));
    EXPECT_FALSE(doc.LoadXml(text)) << text;
    EXPECT_FALSE(doc.Root()) << text;
    EXPECT_TRUE(doc.Empty());
    EXPECT_EQ(doc.RootName(), "");
    EXPECT_EQ(doc.Xml(), "");
    EXPECT_NE(doc.ParseError(), "") << text;
    EXPECT_FALSE(doc.SelectSingleNode("/previous"));
  }
}

// A file that cannot be read fails with what went wrong, and the document it held is gone.
TEST(DocumentLoadTest, UnreadableFileFails) {
  // Each case pairs a path with the message prefix its failure must give: a missing file, a
  // directory, and a file that opens but fails on every read.
  const struct Case {
    std::string path;
    const char* error;
  } cases[] = {
      {DataFile("no-such-file.xml"), "File not found: "},
      {KVAD_XML_TEST_DATA, "Not a file: "},
      {"/proc/self/mem", "Cannot read file: "},  // opens, then every read fails
  };
  for (const Case& c : cases) {
    Document doc;
    ASSERT_TRUE(doc.LoadXml("<previous/>"));
    EXPECT_FALSE(doc.Load(c.path)) << c.path;
    EXPECT_FALSE(doc.Root()) << c.path;
    // rfind with position 0 is a starts-with check: the message must begin with the kind of error
    // followed by the path, for example "File not found: " plus the path; anything after it is not
    // checked.
    EXPECT_EQ(doc.ParseError().rfind(c.error + c.path, 0), 0u) << doc.ParseError();
  }
}

// LoadXml takes text that is already UTF-8, so a declared windows-1251 does not convert it again;
// Encoding() still reports the declared name, while Xml() writes the declaration without it.
TEST(DocumentLoadTest, DeclaredEncodingDoesNotRereadUtf8Text) {
  Document doc;
  ASSERT_TRUE(
      doc.LoadXml("<?xml version=\"1.0\" encoding=\"windows-1251\"?><name>Счёт-фактура</name>"));
  EXPECT_EQ(doc.Root().Text(), "Счёт-фактура");
  EXPECT_EQ(doc.Encoding(), "windows-1251");
  EXPECT_EQ(doc.Xml(), "<?xml version=\"1.0\"?>\n<name>Счёт-фактура</name>");
}

TEST(DocumentLoadTest, UndeclaredLegacyBytesLoadOnceADeclarationIsPutInFront) {
  const std::string bytes = ReadBytes(DataFile("partner-1250.xml"));
  // The body is everything after the first "?>", that is, the file without its declaration.
  const std::string body = bytes.substr(bytes.find("?>") + 2);
  Document doc;
  // Raw bytes with no declaration are taken as UTF-8, so these windows-1250 letters make the load
  // fail.
  EXPECT_FALSE(doc.LoadBytes(body));  // not UTF-8
  ASSERT_TRUE(doc.LoadBytes("<?xml version=\"1.0\" encoding=\"windows-1250\"?>" + body));
  EXPECT_EQ(doc.SelectSingleNode("/partner-info/name").Text(), "Zażółć gęślą jaźń");
  // A file that has its own declaration cannot take a second one.
  EXPECT_FALSE(doc.LoadBytes("<?xml version=\"1.0\" encoding=\"windows-1250\"?>" + bytes));
}

// A document far larger than what the parser takes at a time reads whole, in UTF-8 and in a
// legacy encoding alike, and a fault deep inside it is told by its own line.
TEST(DocumentLoadTest, LargeDocumentsReadWholeAcrossTheParsersChunks) {
  // 20,000 lines make a document much larger than one parser chunk, so the text has to be read
  // across many chunks.
  std::string body;
  for (int i = 0; i < 20000; ++i)
    body += "<v n=\"" + std::to_string(i) + "\">Счёт " + std::to_string(i) + "</v>\n";
  Document doc;
  ASSERT_TRUE(doc.LoadBytes("<r>\n" + body + "<last>конец</last></r>")) << doc.ParseError();
  // XPath positions start at 1, so v[20000] is the element written with i = 19999.
  EXPECT_EQ(doc.SelectSingleNode("/r/v[20000]").Text(), "Счёт 19999");
  EXPECT_EQ(doc.SelectSingleNode("/r/last").Text(), "конец");

  // The same text in windows-1251: "Счёт" is \xD1\xF7\xB8\xF2.
  std::string legacy;
  // No line breaks here; each name is the four windows-1251 bytes the comment above gives, so the
  // conversion must also run across chunk boundaries.
  for (int i = 0; i < 20000; ++i) legacy += "<v>\xD1\xF7\xB8\xF2 " + std::to_string(i) + "</v>";
  ASSERT_TRUE(
      doc.LoadBytes("<?xml version=\"1.0\" encoding=\"windows-1251\"?><r>" + legacy + "</r>"))
      << doc.ParseError();
  EXPECT_EQ(doc.SelectSingleNode("/r/v[20000]").Text(), "Счёт 19999");

  EXPECT_FALSE(doc.LoadBytes("<r>\n" + body + "<broken></r>"));
  EXPECT_EQ(doc.ParseError().rfind("Line 20002:", 0), 0u) << doc.ParseError();
}

using DocumentFileTest = TempDirTest;

// A file is parsed as it is read, in the parser's chunks: a large one reads whole and a fault
// deep inside it is told by its own line.
TEST_F(DocumentFileTest, LargeFilesReadWhole) {
  std::string body;
  for (int i = 0; i < 20000; ++i) body += "<v>Счёт " + std::to_string(i) + "</v>\n";
  const std::string good = PathOf("good.xml");
  const std::string broken = PathOf("broken.xml");
  // Each ofstream is a temporary that flushes and closes at the end of its statement, so both
  // files are complete before Load reads them.
  std::ofstream(good, std::ios::binary) << "<r>\n" << body << "<last>конец</last></r>";
  std::ofstream(broken, std::ios::binary) << "<r>\n" << body << "<broken></r>";
  Document doc;
  ASSERT_TRUE(doc.Load(good)) << doc.ParseError();
  EXPECT_EQ(doc.SelectSingleNode("/r/v[20000]").Text(), "Счёт 19999");
  EXPECT_EQ(doc.SelectSingleNode("/r/last").Text(), "конец");
  EXPECT_FALSE(doc.Load(broken));
  EXPECT_EQ(doc.ParseError().rfind("Line 20002:", 0), 0u) << doc.ParseError();
}

// A DTD with declarations, or one named outside the document, is refused at once, before any
// entity can be expanded or fetched; only a bare DOCTYPE passes.
TEST(DocumentLoadTest, DocumentsWithADtdAreRefusedQuickly) {
  // Quadratic case: one entity of 20,000 characters used 20,000 times would expand to 400 million
  // characters.
  std::string uses;
  for (int i = 0; i < 20000; ++i) uses += "&e;";
  const std::string quadratic =
      "<!DOCTYPE a [<!ENTITY e \"" + std::string(20000, 'x') + "\">]><a>" + uses + "</a>";
  // Billion laughs: l0 is "lol" and each next level refers ten times to the one before, so l9
  // would expand to 10^9 copies of "lol".
  std::string laughs = "<!DOCTYPE a [<!ENTITY l0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><a>&l9;</a>";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"quadratic entity", quadratic},
      {"billion laughs", laughs},
      {"external entity", "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>[&x;]</a>"},
      {"external DTD", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/a.dtd\"><a/>"},
      {"public DTD", "<!DOCTYPE a PUBLIC \"-//X//DTD A//EN\" \"a.dtd\"><a/>"},
      {"internal subset without entities", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>"},
      {"empty internal subset", "<?xml version=\"1.0\"?>\n<!DOCTYPE a []><a/>"},
  };
  for (const Case& c : cases) {
    // Every case goes through both LoadXml and LoadBytes; each must fail, leave the document
    // empty, mention "DTD" in its error and finish within 500 ms, which shows the refusal comes
    // before any expansion.
    for (bool as_bytes : {false, true}) {
      Document doc;
      const auto start = std::chrono::steady_clock::now();
      const bool loaded = as_bytes ? doc.LoadBytes(c.text) : doc.LoadXml(c.text);
      const auto took = std::chrono::steady_clock::now() - start;
      EXPECT_FALSE(loaded) << c.name;
      EXPECT_TRUE(doc.Empty()) << c.name;
      EXPECT_NE(doc.ParseError().find("DTD"), std::string::npos) << c.name << doc.ParseError();
      EXPECT_LT(took, std::chrono::milliseconds(500)) << c.name;
    }
  }
  // A DOCTYPE with neither an internal subset nor an external identifier loads normally.
  Document bare;
  ASSERT_TRUE(bare.LoadXml("<!DOCTYPE a><a>x</a>")) << bare.ParseError();
  EXPECT_EQ(bare.Root().Text(), "x");
}

// Builds one empty root element with count empty attributes named a0 to a(count-1);
// ManyAttributes(2) gives <Document-DespatchAdvice a0="" a1=""/>.
std::string ManyAttributes(int count) {
  std::string text = "<Document-DespatchAdvice";
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"\"";
  return text + "/>";
}

// An element with more attributes than any document carries is refused as the start tag is
// read: the parser checks each attribute against all before it, and 100,000 of them took
// minutes. A document of more nodes than the largest dictionaries is refused as the nodes are
// made, before the memory grows past a gigabyte. Both fail as text that is not XML does.
TEST(DocumentLoadTest, DocumentsThatCostTooMuchAreRefusedQuickly) {
  // The node limit is lowered for the test; the flood at the real one is in bench/.
  constexpr std::size_t kLimit = 1000;
  // The lower limit holds while this object is in scope, so every case below runs against 1000
  // nodes.
  const internal::ScopedNodeLimit limit(kLimit);
  const auto repeated = [](const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
  };
  std::string namespaces = "<a";
  // The loop runs through kMaxAttributes inclusive, giving one namespace declaration too many;
  // these must count against the attribute limit like ordinary attributes.
  for (int i = 0; i <= kMaxAttributes; ++i) {
    namespaces += " xmlns:p" + std::to_string(i) + "=\"u" + std::to_string(i) + "\"";
  }
  namespaces += "/>";
  std::string same_name = "<a";
  // 100,000 attributes with one name: the expected error is kTooManyAttributes, not a
  // duplicate-attribute error.
  for (int i = 0; i < 100000; ++i) same_name += " b=\"\"";
  same_name += "/>";
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"one attribute too many", ManyAttributes(kMaxAttributes + 1), kTooManyAttributes},
      {"200,000 attributes", ManyAttributes(200000), kTooManyAttributes},
      {"100,000 repeated attributes", same_name, kTooManyAttributes},
      {"namespace declarations", namespaces, kTooManyAttributes},
      {"flood of empty elements", "<r>" + repeated("<a/>", kLimit) + "</r>", kTooManyNodes},
      {"flood of texts", "<r>" + repeated("<a/>x", kLimit / 2) + "</r>", kTooManyNodes},
      {"flood of comments", "<r>" + repeated("<!---->", kLimit) + "</r>", kTooManyNodes},
      {"flood of instructions", "<r>" + repeated("<?p?>", kLimit) + "</r>", kTooManyNodes},
      {"flood of CDATA", "<r>" + repeated("<![CDATA[]]>", kLimit) + "</r>", kTooManyNodes},
      {"flood of attributes", "<r>" + repeated(ManyAttributes(100), 5) + "</r>", kTooManyNodes},
  };
  for (const Case& c : cases) {
    for (bool as_bytes : {false, true}) {
      Document doc;
      // Loading "<kept/>" first shows that a refused document leaves the Document empty instead of
      // keeping the old one.
      ASSERT_TRUE(doc.LoadXml("<kept/>"));
      const auto start = std::chrono::steady_clock::now();
      const bool loaded = as_bytes ? doc.LoadBytes(c.text) : doc.LoadXml(c.text);
      const auto took = std::chrono::steady_clock::now() - start;
      EXPECT_FALSE(loaded) << c.name;
      EXPECT_TRUE(doc.Empty()) << c.name;
      // The error must equal the constant exactly, so callers can compare against
      // kTooManyAttributes or kTooManyNodes.
      EXPECT_EQ(doc.ParseError(), c.error) << c.name;
      EXPECT_LT(took, std::chrono::seconds(5)) << c.name;
    }
  }
}

// The same refusal when the oversized element is read from a file through Load.
TEST_F(DocumentFileTest, FilesThatCostTooMuchAreRefused) {
  const std::string path = PathOf("many.xml");
  std::ofstream(path, std::ios::binary) << ManyAttributes(200000);
  Document doc;
  EXPECT_FALSE(doc.Load(path));
  EXPECT_EQ(doc.ParseError(), kTooManyAttributes);
}

// What the limits let through: as many attributes as accepted; text read in many pieces is one
// node, and the indentation dropped as each element ends no longer counts.
TEST(DocumentLoadTest, DocumentsWithinTheLimitsLoad) {
  Document doc;
  // Exactly kMaxAttributes attributes still load, and the attribute a255 must be present.
  ASSERT_TRUE(doc.LoadXml(ManyAttributes(kMaxAttributes))) << doc.ParseError();
  EXPECT_EQ(doc.SelectSingleNode("/*/@a255").Name(), "a255");

  const internal::ScopedNodeLimit limit(1000);
  std::string pieces;
  // 600 copies of "x&amp;" are 1200 characters that the parser may deliver in pieces around each
  // entity; they must end up as one text node, or the pieces alone would pass the limit of 1000.
  for (int i = 0; i < 600; ++i) pieces += "x&amp;";
  // Each item makes 7 nodes, 5 of which stay.
  std::string indented;
  // 150 items at 7 nodes each would be 1050 nodes, over the limit; at the 5 that stay it is 750,
  // so the load passes only if the dropped indentation stops counting.
  for (int i = 0; i < 150; ++i) indented += "\n  <item>\n    <ean>1</ean><!--c-->\n  </item>";
  ASSERT_TRUE(doc.LoadXml("<r><t>" + pieces + "</t>" + indented + "</r>")) << doc.ParseError();
  EXPECT_EQ(doc.SelectSingleNode("/r/t").Text().size(), 1200u);
  EXPECT_EQ(doc.SelectNodes("/r/item").size(), 150u);
}

TEST(DocumentLoadTest, LibraryMessagesGoToTheSinkNeverToStderr) {
  // The declared code page fails to convert these bytes, which makes the parser report the "input
  // conversion failed" message checked below.
  const std::string undecodable =
      "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\x81\x98</a>";
  // Runs once without a sink and once with one; stderr must stay empty both times, so parser
  // messages never reach stderr even when nobody listens.
  for (bool with_sink : {false, true}) {
    std::vector<std::string> lines;
    int owner = 0;
    if (with_sink) {
      // &owner identifies the registration, and ClearDiagnosticsSink with the same pointer removes
      // it before lines, which the lambda captures by reference, goes out of scope.
      SetDiagnosticsSink(&owner, [&](std::string_view line) { lines.emplace_back(line); });
    }
    ::testing::internal::CaptureStderr();
    Document doc;
    EXPECT_FALSE(doc.LoadBytes(undecodable));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ClearDiagnosticsSink(&owner);
    if (with_sink) {
      ASSERT_FALSE(lines.empty());
      EXPECT_NE(lines[0].find("input conversion failed"), std::string::npos) << lines[0];
    }
  }
}

// Xml() drops the declared encoding and trailing line breaks, keeps standalone, writes attributes
// in double quotes with &quot;, and drops whitespace-only text between elements, except under
// xml:space="preserve", which xml:space="default" turns off again; a space inside CDATA, or after
// CDATA beside an element, stays.
TEST(DocumentSerialiseTest, XmlText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"<a></a>", "<a/>"},
      {"<?xml version=\"1.0\" encoding=\"windows-1251\"?><a/>", "<?xml version=\"1.0\"?>\n<a/>"},
      {"<?xml version=\"1.0\" standalone=\"yes\"?>\n<a/>\n",
       "<?xml version=\"1.0\" standalone=\"yes\"?>\n<a/>"},
      {"<!--c-->\n<a/>", "<!--c-->\n<a/>"},
      {"<a x='1 \"q\" &amp; &lt;'>&lt;&amp;&gt;\"'</a>",
       "<a x=\"1 &quot;q&quot; &amp; &lt;\">&lt;&amp;&gt;\"'</a>"},
      {"<a t=\"Счёт\">Счёт №1 €</a>", "<a t=\"Счёт\">Счёт №1 €</a>"},
      {"<a>x<!-- n --><?pi d?></a>", "<a>x<!-- n --><?pi d?></a>"},
      {"<a>\n  <b> x </b>\n  <c>  </c>\n</a>", "<a><b> x </b><c/></a>"},
      {"<a xml:space=\"preserve\"> <b/> </a>", "<a xml:space=\"preserve\"> <b/> </a>"},
      {"<a><![CDATA[ ]]></a>", "<a><![CDATA[ ]]></a>"},
      {"<a>\n <b>\n  <c>\n   <d/>\n  </c>\n </b>\n</a>", "<a><b><c><d/></c></b></a>"},
      {"<a xml:space=\"preserve\"><b> <c/> </b></a>",
       "<a xml:space=\"preserve\"><b> <c/> </b></a>"},
      {"<a xml:space=\"preserve\"><b xml:space=\"default\"> <c/> </b> </a>",
       "<a xml:space=\"preserve\"><b xml:space=\"default\"><c/></b> </a>"},
      {"<a><![CDATA[x]]> <b/> </a>", "<a><![CDATA[x]]> <b/></a>"},
  };
  for (const Case& c : cases) {
    Document doc;
    ASSERT_TRUE(doc.LoadXml(c.in)) << c.in << ": " << doc.ParseError();
    EXPECT_EQ(doc.Xml(), c.out) << c.in;
  }
}

TEST(DocumentSerialiseTest, CDataRoundTripsExactly) {
  // Texts that would be markup outside CDATA, and "]]>", which ends a CDATA section, must come
  // back unchanged after writing and parsing again, with the first child still CDATA.
  const char* texts[] = {"Счёт №17 &nbsp; <b>", "&nbsp;", " ", "a]]>b"};
  for (const char* text : texts) {
    Document doc;
    ASSERT_TRUE(doc.LoadXml("<r><v/></r>"));
    Node cdata = doc.SelectSingleNode("/r/v").AppendCDATASection(text);
    EXPECT_EQ(cdata.Type(), NodeType::kCData);
    EXPECT_EQ(cdata.Text(), text);
    Document back;
    ASSERT_TRUE(back.LoadXml(doc.Xml())) << doc.Xml();
    EXPECT_EQ(back.SelectSingleNode("/r/v").Text(), text) << doc.Xml();
    EXPECT_EQ(back.SelectSingleNode("/r/v").FirstChild().Type(), NodeType::kCData);
  }
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r/>"));
  doc.Root().AppendCDATASection("Счёт №17 &nbsp; <b>");
  EXPECT_EQ(doc.Xml(), "<r><![CDATA[Счёт №17 &nbsp; <b>]]></r>");
}

// The invoice writer's way: parse a skeleton, fill it by absolute paths, add lines parsed on
// their own.
TEST(DocumentSerialiseTest, SkeletonFilledByPaths) {
  Document doc;
  ASSERT_TRUE(
      doc.LoadXml("<Document-Invoice><Invoice-Header><InvoiceNumber/><InvoiceDate/>"
                  "<InvoiceCurrency>RUB</InvoiceCurrency></Invoice-Header>"
                  "<Invoice-Parties><Buyer><ILN/><Name><![CDATA[&nbsp;]]></Name>"
                  "<CityName><![CDATA[&nbsp;]]></CityName><PostalCode/></Buyer></Invoice-Parties>"
                  "<Invoice-Lines/></Document-Invoice>"));
  // SetText escapes markup characters: the expected output has &lt;A&amp;B&gt;, and the text reads
  // back as given.
  doc.SelectSingleNode("/Document-Invoice/Invoice-Header/InvoiceNumber").SetText("ФВ-17 <A&B>");
  doc.SelectSingleNode("/Document-Invoice/Invoice-Header/InvoiceDate").SetText("2024-03-05");
  Node buyer = doc.SelectSingleNode("/Document-Invoice/Invoice-Parties/Buyer");
  buyer.SelectSingleNode("ILN").SetText("4820000000017");
  // The Name element's first child is a CDATA section; setting its text keeps the CDATA form in
  // the output.
  buyer.SelectSingleNode("Name").FirstChild().SetText("ООО «Ромашка»");
  Node city = buyer.SelectSingleNode("CityName");
  // Removing the only child leaves an empty element, which is written <CityName/>; SetText("") on
  // PostalCode gives the same form.
  city.RemoveChild(city.FirstChild());
  buyer.SelectSingleNode("PostalCode").SetText("");

  Document line;
  ASSERT_TRUE(line.LoadXml(
      "<Line><Line-Item><LineNumber>1</LineNumber>"
      "<ItemDescription><![CDATA[Труба & отвод]]></ItemDescription></Line-Item></Line>"));
  doc.SelectSingleNode("/Document-Invoice/Invoice-Lines")
      .AppendChild(line.SelectSingleNode("/Line"));

  const std::string expected =
      "<Document-Invoice><Invoice-Header><InvoiceNumber>ФВ-17 &lt;A&amp;B&gt;</InvoiceNumber>"
      "<InvoiceDate>2024-03-05</InvoiceDate><InvoiceCurrency>RUB</InvoiceCurrency>"
      "</Invoice-Header><Invoice-Parties><Buyer><ILN>4820000000017</ILN>"
      "<Name><![CDATA[ООО «Ромашка»]]></Name><CityName/><PostalCode/></Buyer>"
      "</Invoice-Parties><Invoice-Lines><Line><Line-Item><LineNumber>1</LineNumber>"
      "<ItemDescription><![CDATA[Труба & отвод]]></ItemDescription></Line-Item></Line>"
      "</Invoice-Lines></Document-Invoice>";
  EXPECT_EQ(doc.Xml(), expected);
  // With no declaration, comment or instruction before the root, the root's Xml() equals the
  // document's.
  EXPECT_EQ(doc.Root().Xml(), expected);
  EXPECT_TRUE(line.SelectSingleNode("/Line/Line-Item"));  // the line document is untouched

  Document back;
  ASSERT_TRUE(back.LoadXml(doc.Xml()));
  EXPECT_EQ(back.SelectSingleNode("/Document-Invoice/Invoice-Header/InvoiceNumber").Text(),
            "ФВ-17 <A&B>");
}

TEST(DocumentSerialiseTest, BuiltFromNothing) {
  Document doc;
  EXPECT_TRUE(doc.Empty());
  // DocumentNode() is the parent of the root element; its first appended element becomes the root.
  Node root = doc.DocumentNode().AppendChild(doc.CreateElement("request"));
  root.SetAttribute("lang", "ру & \"en\"");
  root.AppendChild(doc.CreateElement("iln")).SetText("4820000000017");
  EXPECT_EQ(doc.RootName(), "request");
  EXPECT_FALSE(doc.HasDeclaration());
  EXPECT_EQ(doc.Xml(),
            "<request lang=\"ру &amp; &quot;en&quot;\"><iln>4820000000017</iln></request>");
  // A second root element, or text at document level, throws Error; so do names that are not valid
  // XML names.
  EXPECT_THROW(doc.DocumentNode().AppendChild(doc.CreateElement("second")), Error);
  EXPECT_THROW(doc.DocumentNode().AppendChild(doc.CreateTextNode("x")), Error);
  EXPECT_THROW(doc.CreateElement("two words"), Error);
  EXPECT_THROW(doc.CreateElement("<a>"), Error);
}

TEST(DocumentSerialiseTest, MovedDocumentKeepsItsNodes) {
  Document a;
  ASSERT_TRUE(a.LoadXml("<r><v>1</v></r>"));
  // The Node was taken before the move and must still read its text afterwards, so moving the
  // Document keeps its nodes.
  Node v = a.SelectSingleNode("/r/v");
  Document b = std::move(a);
  EXPECT_EQ(v.Text(), "1");
  EXPECT_EQ(b.Xml(), "<r><v>1</v></r>");
  // A moved-from Document is empty, and a later move assignment back into it works.
  EXPECT_FALSE(a.Root());  // NOLINT(bugprone-use-after-move): moved-from is empty
  EXPECT_EQ(a.Xml(), "");  // NOLINT(bugprone-use-after-move)
  a = std::move(b);
  EXPECT_EQ(a.RootName(), "r");
}

using DocumentSaveTest = TempDirTest;

TEST_F(DocumentSaveTest, Utf8FileKeepsCyrillicAsCharacters) {
  Document declared;
  ASSERT_TRUE(declared.LoadXml(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a t=\"Счёт\">Счёт <b>№1</b></a>"));
  // Save keeps a declared UTF-8 declaration, writes the letters as UTF-8 bytes and ends the file
  // with a line break.
  declared.Save(PathOf("declared.xml"));
  EXPECT_EQ(ReadBytes(PathOf("declared.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a t=\"Счёт\">Счёт <b>№1</b></a>\n");

  Document bare;
  Node root = bare.DocumentNode().AppendChild(bare.CreateElement("a"));
  root.SetAttribute("t", "Счёт");
  root.SetText("Счёт");
  EXPECT_EQ(bare.Xml(), "<a t=\"Счёт\">Счёт</a>");
  // A document without a declaration is saved without one; only the final line break is added.
  bare.Save(PathOf("bare.xml"));
  EXPECT_EQ(ReadBytes(PathOf("bare.xml")), "<a t=\"Счёт\">Счёт</a>\n");
}

TEST_F(DocumentSaveTest, LegacyEncodingsRoundTrip) {
  struct Case {
    const char* encoding;
    const char* text;
    const char* encoded;  // `text` in the encoding
  } cases[] = {
      {"windows-1251", "Счёт-фактура №17",
       "\xD1\xF7\xB8\xF2-\xF4\xE0\xEA\xF2\xF3\xF0\xE0 \xB9"
       "17"},
      {"windows-1250", "Zażółć", "Za\xBF\xF3\xB3\xE6"},
  };
  for (const Case& c : cases) {
    const std::string decl = std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?>";
    Document doc;
    // 中 exists in neither encoding and is written as a character reference.
    ASSERT_TRUE(doc.LoadXml(decl + "<a t=\"" + c.text + "\"><b>" + c.text + "</b><c><![CDATA[" +
                            c.text + "]]></c><d>中</d></a>"));
    // Xml() is always UTF-8 text, whatever encoding the document declares.
    EXPECT_NE(doc.Xml().find(std::string("<a t=\"") + c.text + "\">"), std::string::npos);
    const std::string path = PathOf(std::string(c.encoding) + ".xml");
    doc.Save(path);
    const std::string bytes = ReadBytes(path);
    // The file starts with the same declaration, and its text is in the declared encoding.
    EXPECT_EQ(bytes.rfind(decl + "\n", 0), 0u) << bytes;
    EXPECT_NE(bytes.find(std::string("<b>") + c.encoded + "</b>"), std::string::npos) << bytes;
    // A character the encoding cannot hold is written as a decimal character reference.
    EXPECT_NE(bytes.find("<d>&#20013;</d>"), std::string::npos) << bytes;

    Document back;
    ASSERT_TRUE(back.Load(path)) << back.ParseError();
    EXPECT_EQ(back.Encoding(), c.encoding);
    EXPECT_EQ(back.SelectSingleNode("/a/@t").Text(), c.text);
    EXPECT_EQ(back.SelectSingleNode("/a/b").Text(), c.text);
    EXPECT_EQ(back.SelectSingleNode("/a/c").Text(), c.text);
    EXPECT_EQ(back.SelectSingleNode("/a/d").Text(), "中");
    // Loading the saved file back gives the same Encoding() and the same Xml() as before saving.
    EXPECT_EQ(back.Xml(), doc.Xml());
  }
}

TEST_F(DocumentSaveTest, AnswerSavedAsReceivedLoadsBackTheSame) {
  Document answer;
  // A file loaded from disk is saved again in its own encoding, with its indentation gone.
  ASSERT_TRUE(answer.Load(DataFile("partner-1251.xml")));
  answer.Save(PathOf("copy.xml"));
  EXPECT_EQ(ReadBytes(PathOf("copy.xml")),
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
            "<partner-info><name>\xD1\xF7\xB8\xF2-\xF4\xE0\xEA\xF2\xF3\xF0\xE0 \xB9"
            "17</name>"
            "</partner-info>\n");
}

TEST_F(DocumentSaveTest, FailuresThrowWithADescription) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<a/>"));
  try {
    // The error message must name the missing directory, so the failure can be traced to its path.
    doc.Save(PathOf("missing-folder/a.xml"));
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("missing-folder"), std::string::npos) << e.what();
  }
}

// A document of megabytes goes to its file in pieces: the file holds exactly the bytes
// FileBytes gives, and a save that fails half way leaves the previous file and nothing else.
TEST_F(DocumentSaveTest, LargeDocumentsAreWrittenWholeOrNotAtAll) {
  std::string body;
  for (int i = 0; i < 60000; ++i)
    body += "<v n=\"" + std::to_string(i) + "\">Счёт &amp; " + std::to_string(i) + "</v>";
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--c--><r>" + body + "</r>"));
  const std::string path = PathOf("large.xml");
  doc.Save(path);
  const std::string bytes = doc.FileBytes();
  // 2u << 20 is 2 MiB; the document must be larger than that, so Save writes it in more than one
  // piece.
  ASSERT_GT(bytes.size(), 2u << 20);  // more than one piece
  EXPECT_EQ(ReadBytes(path), bytes);

  Document small;
  ASSERT_TRUE(small.LoadXml("<old/>"));
  // A small file is saved first, so that later there is a previous content that must survive.
  small.Save(path);
  // A file-size limit stops the write half way, for root too.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit limit = saved;
  // 3u << 19 is 1.5 MiB, below the document's size, so the write stops part way; the file-size
  // limit applies to root as well, unlike file permissions.
  limit.rlim_cur = 3u << 19;
  // Ignoring SIGXFSZ keeps the process alive when it passes the limit, so the write returns an
  // error and Save can throw.
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  EXPECT_THROW(doc.Save(path), Error);
  // The limit and the signal handler are restored right after the save, before any check can stop
  // the test, so later tests are not affected.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(ReadBytes(path), "<old/>\n");
  // The old content is intact, and the directory holds exactly one entry, so the failed save left
  // no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(DocumentSaveTest, AnEncodingThatCannotBeWrittenIsSavedAsUtf8) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<?xml version=\"1.0\" encoding=\"x-unknown\"?><a>Счёт</a>"));
  doc.Save(PathOf("a.xml"));
  // An encoding that cannot be written is replaced by UTF-8 in the saved declaration and bytes.
  EXPECT_EQ(ReadBytes(PathOf("a.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>Счёт</a>\n");
  // The in-memory document still reports the encoding it declared; only the file differs.
  EXPECT_EQ(doc.Encoding(), "x-unknown");
  Document back;
  ASSERT_TRUE(back.Load(PathOf("a.xml")));
  EXPECT_EQ(back.Root().Text(), "Счёт");
}

}  // namespace
}  // namespace kvad::xml
