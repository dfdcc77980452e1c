/*
 * Exercises Node against Documents loaded from strings or from the test data directory, comparing
 * what selections, reads and edits give with the written XML. XPath selections are checked from
 * several context nodes, and the batched SelectFirstOfEach is held to the same answer as a lone
 * SelectNodes for every path. Edits (SetText, attributes, insert, append, remove, import) are
 * checked through Document::Xml, and refused edits must throw Error and leave the document's
 * written form unchanged. A default-constructed Node is the null node, and each read on it gives
 * an empty value.
 */
#include "platform/xml/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/document.h"

namespace kvad::xml {
namespace {

// Joins the nodes' texts with "|" so a whole selection compares as one string; no nodes and one
// node with empty text both give "", which is why the loop below also checks presence on its own.
std::string Texts(const std::vector<Node>& nodes) {
  std::string out;
  for (const Node& n : nodes) {
    if (!out.empty()) out += "|";
    out += n.Text();
  }
  return out;
}

// Before each test, loads invoice.xml from the directory that KVAD_XML_TEST_DATA names, streaming
// the parse error so a failed load shows its cause.
class XPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(doc_.Load(std::string(KVAD_XML_TEST_DATA) + "/invoice.xml")) << doc_.ParseError();
  }
  Document doc_;
};

// An expression giving a number or failing to parse is expected to select nothing rather than
// throw, since the loop has no EXPECT_THROW.
TEST_F(XPathTest, Selections) {
  struct Case {
    const char* context;  // "" for the document
    const char* xpath;
    const char* texts;  // texts of the selected nodes, "|" between them
  } cases[] = {
      {"", "/Document-Invoice/Invoice-Header/InvoiceNumber", "ФВ-17/2024"},
      {"", "//LineNumber", "1|2|3"},
      {"", "//Buyer/Name", "ООО «Ромашка» & Co"},
      {"/Document-Invoice/Invoice-Lines", "Line/Line-Item/LineNumber", "1|2|3"},
      {"/Document-Invoice/Invoice-Lines",
       "Line[Line-Item/InvoiceQuantityFull > 0]/Line-Item/LineNumber", "1|3"},
      {"", "//Line[2]/Line-Item/ItemDescription", "Доставка"},
      {"", "//Line[last()]//LineNumber", "3"},
      {"", "//Line[@type='goods']//LineNumber", "1|3"},
      {"", "//Line/@type", "goods|service|goods"},
      {"/Document-Invoice/Invoice-Lines/Line[2]", "../Line[1]/Line-Item/LineNumber", "1"},
      {"/Document-Invoice/Invoice-Lines/Line[2]", "/Document-Invoice/Invoice-Header/InvoiceDate",
       "2024-03-05"},
      {"/Document-Invoice/Invoice-Lines/Line[2]", "Line-Item/*[3]", "0"},
      {"", "/Document-Invoice/Invoice-Header/Missing", ""},
      {"", "/Document-Order", ""},
      {"", "count(//Line)", ""},  // a number, not nodes
      {"", "///[", ""},           // not an expression
      {"", "//Line[", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // Testing the first character picks the document node for an empty context; relative paths
    // then start there.
    Node context = *c.context ? doc_.SelectSingleNode(c.context) : doc_.DocumentNode();
    ASSERT_TRUE(context) << c.context;
    std::vector<Node> nodes = context.SelectNodes(c.xpath);
    EXPECT_EQ(Texts(nodes), c.texts) << c.xpath;
    Node first = context.SelectSingleNode(c.xpath);
    // Checks SelectSingleNode against SelectNodes: null exactly when the list is empty, and
    // otherwise the same node as its front.
    EXPECT_EQ(static_cast<bool>(first), !nodes.empty()) << c.xpath;
    if (first) {
      EXPECT_EQ(first, nodes.front()) << c.xpath;
    }
  }
}

TEST(NodeTest, PlainChildPathsSelectTheFirstNodeXPathSelects) {
  Document doc;
  ASSERT_TRUE(
      doc.LoadXml("<r xmlns:p='urn:p'><a><c>1</c></a><a><b>2</b><b>3</b></a><p:a><b>4</b></p:a>"
                  "<d xmlns='urn:d'><e>5</e></d><f.g-h_1>6</f.g-h_1><!--a--><a><b>7</b></a></r>"));
  // From the document node, "r/a/b" and "/r/a/b" reach the same element; the null Node() must give
  // null for every path.
  const Node contexts[] = {doc.DocumentNode(), doc.Root(), doc.Root().FirstChild(), Node()};
  const std::vector<std::string_view> paths = {
      "a/b", "a/c",  "a",  "r/a/b",  "p:a/b", "d/e", "d",      "f.g-h_1", "a/b/x",
      "x",   "a//b", "a/", "/r/a/b", "a /b",  "*/b", "a/b[2]", "a/b"};
  for (const Node& context : contexts) {
    // All the paths at once, in one walk, give what each gives alone.
    std::vector<Node> at_once(paths.size());
    context.SelectFirstOfEach(PathList(paths), at_once);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // A null context's Name() is "", so its trace shows only the path.
      SCOPED_TRACE(context.Name() + " " + std::string(paths[i]));
      const std::vector<Node> nodes = context.SelectNodes(paths[i]);
      const Node first = nodes.empty() ? Node() : nodes.front();
      EXPECT_EQ(context.SelectSingleNode(paths[i]), first);
      EXPECT_EQ(at_once[i], first);
    }
  }
  // A result vector shorter than the path list is refused with Error rather than written past its
  // end.
  std::vector<Node> too_few(1);
  EXPECT_THROW(doc.Root().SelectFirstOfEach(PathList(paths), too_few), Error);
}

// More plain paths than one walk takes are resolved in several.
TEST(NodeTest, ManyPathsAtOnce) {
  Document doc;
  std::string xml = "<r>";
  std::vector<std::string> names;
  // Names f0 to f69 are all looked up, but only those with i % 3 != 0 get an element; f0, f3, f6
  // and so on stay null, and their Text() is "".
  for (int i = 0; i < 70; ++i) {
    names.push_back("f" + std::to_string(i));
    if (i % 3 != 0) xml += "<" + names.back() + ">" + std::to_string(i) + "</" + names.back() + ">";
  }
  ASSERT_TRUE(doc.LoadXml(xml + "</r>"));
  const std::vector<std::string_view> paths(names.begin(), names.end());
  std::vector<Node> found(paths.size());
  doc.Root().SelectFirstOfEach(PathList(paths), found);
  for (int i = 0; i < 70; ++i) EXPECT_EQ(found[i].Text(), i % 3 != 0 ? std::to_string(i) : "");
}

// Reads on a null node give empty or false results, while any edit throws Error, whether the null
// node receives the call or is passed as the argument.
TEST_F(XPathTest, NullNodeSelectsNothing) {
  Node missing = doc_.SelectSingleNode("/Document-Invoice/Nothing");
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.SelectSingleNode("/Document-Invoice"));
  EXPECT_TRUE(missing.SelectNodes("//*").empty());
  EXPECT_EQ(missing.Text(), "");
  EXPECT_EQ(missing.Xml(), "");
  EXPECT_EQ(missing.Name(), "");
  EXPECT_EQ(missing.Type(), NodeType::kNone);
  EXPECT_FALSE(missing.FirstChild());
  EXPECT_FALSE(missing.ParentNode());
  EXPECT_TRUE(missing.ChildNodes().empty());
  EXPECT_EQ(missing.Attribute("type"), "");
  EXPECT_THROW(missing.SetText("x"), Error);
  EXPECT_THROW(missing.AppendChild(doc_.Root()), Error);
  EXPECT_THROW(doc_.Root().AppendChild(missing), Error);
  EXPECT_THROW(missing.AppendCDATASection("x"), Error);
}

// An element's text is that of all its descendants, whatever it holds.
TEST(NodeTest, ElementTextGathersEveryDescendantsText) {
  const struct {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<a/>", ""},
      {"<a>x</a>", "x"},
      {"<a><![CDATA[<x>]]></a>", "<x>"},
      {"<a><!--c--></a>", ""},
      {"<a><b>y</b></a>", "y"},
      {"<a>x<b>y</b><![CDATA[z]]><!--c--></a>", "xyz"},
      {"<a>x&amp;y</a>", "x&y"},
  };
  // Each case loads a fresh Document so no content carries over between cases.
  for (const auto& c : cases) {
    Document doc;
    ASSERT_TRUE(doc.LoadXml(c.xml)) << c.xml;
    EXPECT_EQ(doc.Root().Text(), c.text) << c.xml;
  }
}

// One root holds one node of each kind; element text joins the text and CDATA ("x" + "<y>" + "z")
// but leaves out the comment and the processing instruction, whose own Text() is their content.
TEST(NodeTest, KindsNamesAndText) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r a=\"1\">x<![CDATA[<y>]]><!--c--><?pi d?><e>z</e></r>"));
  struct Case {
    const char* xpath;
    NodeType type;
    const char* name;
    const char* text;
    const char* xml;
  } cases[] = {
      {"/r", NodeType::kElement, "r", "x<y>z",
       "<r a=\"1\">x<![CDATA[<y>]]><!--c--><?pi d?><e>z</e></r>"},
      {"/r/@a", NodeType::kAttribute, "a", "1", "a=\"1\""},
      {"/r/text()", NodeType::kText, "#text", "x", "x"},
      {"/r/node()[2]", NodeType::kCData, "#cdata-section", "<y>", "<![CDATA[<y>]]>"},
      {"/r/comment()", NodeType::kComment, "#comment", "c", "<!--c-->"},
      {"/r/processing-instruction()", NodeType::kProcessingInstruction, "pi", "d", "<?pi d?>"},
  };
  for (const Case& c : cases) {
    Node n = doc.SelectSingleNode(c.xpath);
    ASSERT_TRUE(n) << c.xpath;
    EXPECT_EQ(n.Type(), c.type) << c.xpath;
    EXPECT_EQ(n.Name(), c.name) << c.xpath;
    EXPECT_EQ(n.Text(), c.text) << c.xpath;
    EXPECT_EQ(n.Xml(), c.xml) << c.xpath;
  }
  Node top = doc.DocumentNode();
  EXPECT_EQ(top.Type(), NodeType::kDocument);
  EXPECT_EQ(top.Name(), "#document");
  EXPECT_EQ(top.FirstChild(), doc.Root());
  EXPECT_EQ(doc.Root().ParentNode(), top);
  EXPECT_EQ(doc.SelectSingleNode("//e").OwnerDocument(), top);
  // Counts the text, CDATA, comment, processing instruction and e; the attribute is not a child.
  EXPECT_EQ(doc.Root().ChildNodes().size(), 5u);
  EXPECT_EQ(doc.Root().LastChild().Name(), "e");
  EXPECT_EQ(doc.Root().FirstChild().NextSibling().NextSibling().Name(), "#comment");
  EXPECT_EQ(doc.Root().LastChild().PreviousSibling().Name(), "pi");
  EXPECT_FALSE(doc.SelectSingleNode("//e/text()").HasChildNodes());
}

// SetText keeps each kind: a text node is escaped on writing, a CDATA section stays CDATA, an
// element's children are all replaced by one text node, and an attribute value has its quotes and
// ampersand escaped.
TEST(NodeTest, SetTextKeepsTheNodeKind) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r a=\"1\"><t>old</t><c><![CDATA[&nbsp;]]></c><e><x/>y</e></r>"));
  doc.SelectSingleNode("/r/t").FirstChild().SetText("новый & <b>");
  doc.SelectSingleNode("/r/c").FirstChild().SetText("ООО «Ромашка»");
  Node e = doc.SelectSingleNode("/r/e");
  Node old_child = e.FirstChild();
  e.SetText("a&b");
  doc.SelectSingleNode("/r/@a").SetText("\"2\" & 3");
  EXPECT_EQ(doc.Xml(),
            "<r a=\"&quot;2&quot; &amp; 3\"><t>новый &amp; &lt;b&gt;</t>"
            "<c><![CDATA[ООО «Ромашка»]]></c><e>a&amp;b</e></r>");
  EXPECT_EQ(old_child.Name(), "x");  // replaced, still readable
  EXPECT_FALSE(old_child.ParentNode());
  // Setting empty text leaves no child at all, so the element is written self-closing.
  e.SetText("");
  EXPECT_FALSE(e.HasChildNodes());
  EXPECT_EQ(e.Xml(), "<e/>");
  EXPECT_THROW(doc.DocumentNode().SetText("x"), Error);
}

// A document written here is always one its reader takes: text that XML cannot hold is refused
// wherever it would go, and the document stays as it was.
TEST(NodeTest, TextXmlDoesNotAllowIsRefused) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r a=\"1\"><t>old</t><c><![CDATA[x]]></c></r>"));
  const std::string before = doc.Xml();
  // Each string holds a character or byte sequence that XML text may not contain; every way of
  // putting text into the document must refuse it.
  for (const std::string bad : {"a\uFFFEb", "\uFFFF", "a\x01", "a\xED\xA0\x80", "\xFF"}) {
    EXPECT_THROW(doc.SelectSingleNode("/r/t").SetText(bad), Error) << bad;
    EXPECT_THROW(doc.SelectSingleNode("/r/t").FirstChild().SetText(bad), Error) << bad;
    EXPECT_THROW(doc.SelectSingleNode("/r/c").FirstChild().SetText(bad), Error) << bad;
    EXPECT_THROW(doc.SelectSingleNode("/r/@a").SetText(bad), Error) << bad;
    EXPECT_THROW(doc.Root().SetAttribute("b", bad), Error) << bad;
    EXPECT_THROW(doc.Root().AppendCDATASection(bad), Error) << bad;
    EXPECT_THROW(doc.CreateTextNode(bad), Error) << bad;
    EXPECT_THROW(doc.CreateCDATASection(bad), Error) << bad;
  }
  // All the refusals together leave the written document unchanged.
  EXPECT_EQ(doc.Xml(), before);
  // Tab, CR, LF and a character outside the basic plane are allowed, and the written result must
  // parse again.
  doc.SelectSingleNode("/r/t").SetText("tab\tCR\rLF\n\U0001F600");
  Document reread;
  EXPECT_TRUE(reread.LoadXml(doc.Xml())) << reread.ParseError();
}

// Attribute gives "" both for a missing name and for an empty value, so HasAttribute is the test
// of presence; SetAttribute overwrites an existing value and adds new ones after it.
TEST(NodeTest, AttributesOfElements) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r a=\"1\"/>"));
  Node r = doc.Root();
  EXPECT_EQ(r.Attribute("a"), "1");
  EXPECT_TRUE(r.HasAttribute("a"));
  EXPECT_EQ(r.Attribute("b"), "");
  EXPECT_FALSE(r.HasAttribute("b"));
  r.SetAttribute("a", "2");
  r.SetAttribute("b", "Счёт <&>");
  EXPECT_EQ(r.Xml(), "<r a=\"2\" b=\"Счёт &lt;&amp;&gt;\"/>");
  EXPECT_THROW(r.SetAttribute("not a name", "x"), Error);
  EXPECT_THROW(doc.DocumentNode().SetAttribute("a", "x"), Error);
}

// RemoveChild returns the node it removed, and that node keeps its subtree, so it can still be
// read, queried and appended again.
TEST(NodeTest, RemovedNodeStaysUsableAndCanBePlacedAgain) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r><a><x>1</x></a><b/></r>"));
  Node a = doc.SelectSingleNode("/r/a");
  Node x = a.FirstChild();
  Node removed = doc.Root().RemoveChild(a);
  EXPECT_EQ(removed, a);
  EXPECT_FALSE(a.ParentNode());
  EXPECT_EQ(doc.Xml(), "<r><b/></r>");
  EXPECT_EQ(x.Text(), "1");
  EXPECT_EQ(a.SelectSingleNode("x").Text(), "1");  // XPath from a detached node
  doc.SelectSingleNode("/r/b").AppendChild(a);
  EXPECT_EQ(doc.Xml(), "<r><b><a><x>1</x></a></b></r>");
  // Removing b also takes out a, which sits inside b; a is then moved from the detached b back
  // under the root.
  doc.Root().RemoveChild(doc.SelectSingleNode("/r/b"));  // taken out twice: freed once
  doc.Root().AppendChild(a);
  EXPECT_EQ(doc.Xml(), "<r><a><x>1</x></a></r>");
  // x is a grandchild of the root, and RemoveChild only accepts a direct child.
  EXPECT_THROW(doc.Root().RemoveChild(x), Error);  // not a child of the root
  EXPECT_THROW(doc.Root().RemoveChild(Node()), Error);
}

// Appends that would put a node inside itself or its own subtree throw, and so does appending the
// document node; the document must stay as it was.
TEST(NodeTest, PlacingInsideItselfIsRefused) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r><a><b/></a></r>"));
  Node a = doc.SelectSingleNode("/r/a");
  EXPECT_THROW(a.AppendChild(a), Error);
  EXPECT_THROW(doc.SelectSingleNode("//b").AppendChild(doc.Root()), Error);
  EXPECT_THROW(doc.SelectSingleNode("//b").AppendChild(doc.DocumentNode()), Error);
  // The root has no attribute x, so this selection is null and the refusal is that of a null
  // argument.
  EXPECT_THROW(doc.Root().AppendChild(doc.SelectSingleNode("//a/@x")), Error);
  EXPECT_THROW(doc.SelectSingleNode("//b").AppendChild(doc.Root().FirstChild()), Error);
  EXPECT_EQ(doc.Xml(), "<r><a><b/></a></r>");
}

// A node from another document is copied into the target rather than moved: the placed node
// differs, belongs to the target, and the source is left as it was.
TEST(NodeTest, NodeOfAnotherDocumentIsCopiedIn) {
  Document source;
  ASSERT_TRUE(source.LoadXml("<Line><Item k=\"v\">1</Item></Line>"));
  Document target;
  ASSERT_TRUE(target.LoadXml("<Lines/>"));
  Node original = source.Root();
  Node placed = target.Root().AppendChild(original);
  EXPECT_NE(placed, original);
  EXPECT_EQ(placed.OwnerDocument(), target.DocumentNode());
  EXPECT_EQ(target.Xml(), "<Lines><Line><Item k=\"v\">1</Item></Line></Lines>");
  EXPECT_EQ(source.Xml(), "<Line><Item k=\"v\">1</Item></Line>");
  {
    Document short_lived;
    ASSERT_TRUE(short_lived.LoadXml("<Line>2</Line>"));
    // The copy must outlive short_lived, whose document is gone when the block ends.
    target.Root().InsertBefore(short_lived.Root(), placed);
  }
  EXPECT_EQ(target.Xml(), "<Lines><Line>2</Line><Line><Item k=\"v\">1</Item></Line></Lines>");

  // A shallow import keeps the attributes but drops the children, a deep one keeps both, and
  // neither result has a parent until it is placed.
  Node shallow = target.ImportNode(source.SelectSingleNode("//Item"), false);
  Node deep = target.ImportNode(source.SelectSingleNode("//Item"), true);
  EXPECT_EQ(shallow.Xml(), "<Item k=\"v\"/>");
  EXPECT_EQ(deep.Xml(), "<Item k=\"v\">1</Item>");
  EXPECT_FALSE(deep.ParentNode());
  EXPECT_FALSE(target.ImportNode(Node(), true));
  EXPECT_THROW(target.ImportNode(source.DocumentNode(), true), Error);
}

// InsertBefore with a null reference appends at the end; a reference that is not a child of the
// receiver throws.
TEST(NodeTest, InsertBeforeAndUnmergedTextNodes) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r><c/></r>"));
  Node r = doc.Root();
  Node c = r.FirstChild();
  Node a = r.InsertBefore(doc.CreateElement("a"), c);
  r.InsertBefore(doc.CreateElement("b"), c);
  r.InsertBefore(doc.CreateElement("d"), Node());
  EXPECT_EQ(doc.Xml(), "<r><a/><b/><c/><d/></r>");
  EXPECT_THROW(r.InsertBefore(doc.CreateElement("x"), r), Error);
  EXPECT_THROW(a.InsertBefore(doc.CreateElement("x"), c), Error);  // c is not a child of a

  // Adjacent text nodes are not merged, so each keeps its own text and the element has two
  // children.
  Node t1 = a.AppendChild(doc.CreateTextNode("x"));
  Node t2 = a.AppendChild(doc.CreateTextNode("y"));
  t2.SetText("z");  // the second text node is still its own node
  EXPECT_EQ(a.ChildNodes().size(), 2u);
  EXPECT_EQ(t1.Text() + t2.Text(), "xz");
  EXPECT_EQ(a.Xml(), "<a>xz</a>");
  // Text returns CDATA content as it is, so "]]>" shows up as raw text in the result.
  a.AppendChild(doc.CreateCDATASection("]]>"));
  EXPECT_EQ(a.Text(), "xz]]>");
}

// Nodes made by Create calls or ImportNode belong to the document even when never placed; loading
// new content replaces them, and the written document shows only the new root.
TEST(NodeTest, UnplacedNodesAreFreedWithTheirDocument) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml("<r/>"));
  Node loose = doc.CreateElement("loose");
  loose.AppendChild(doc.CreateTextNode("t"));
  doc.CreateCDATASection("never placed");
  doc.ImportNode(doc.Root(), true);
  EXPECT_EQ(loose.Xml(), "<loose>t</loose>");
  EXPECT_TRUE(doc.LoadXml("<other/>"));  // the old content goes, with the loose nodes
  EXPECT_EQ(doc.Xml(), "<other/>");
}

}  // namespace
}  // namespace kvad::xml
