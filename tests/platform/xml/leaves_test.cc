#include "platform/xml/leaves.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kvad::xml {
namespace {

// The document after the walk, its "-1" and blank values dropped below a part named "r", and a
// "line" left empty.
std::string Tidied(std::string_view text) {
  Document doc;
  EXPECT_TRUE(doc.LoadXml(text)) << text;
  const JudgedPart judged = [](std::string_view name) { return name == "r"; };
  TidyValueElements(doc.Root(), judged, [](const Node& element, std::string_view value) {
    const std::size_t first = value.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && value.substr(first, 2) != "-1") return LeafFate::kStays;
    // A line stays, emptied of its "-1".
    return element.Name() == "line" ? LeafFate::kEmptied : LeafFate::kGoes;
  });
  return doc.Xml();
}

// A value dropped leaves the document written without it, also where it was its parent's only
// element: the parent written without it holds no element either.
TEST(TidyValueElementsTest, AValueDroppedLeavesTheDocumentWithoutIt) {
  const struct {
    const char* name;
    const char* with;
    const char* without;
  } cases[] = {
      {"a value beside others", "<r><p><a>-1</a><b>2</b></p></r>", "<r><p><b>2</b></p></r>"},
      {"a parent's only value", "<r><p><a>-1</a></p><q>1</q></r>", "<r><p/><q>1</q></r>"},
      {"two levels emptied", "<r><p><s><a>-1</a></s></p><q>1</q></r>",
       "<r><p><s/></p><q>1</q></r>"},
      {"laid out", "<r>\n  <p>\n    <a> -1 </a>\n  </p>\n  <q>1</q>\n</r>",
       "<r>\n  <p>\n  </p>\n  <q>1</q>\n</r>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tidied(c.with), Tidied(c.without));
  }
}

// Outside the parts judged, an element stays whatever its text; only its layout goes.
TEST(TidyValueElementsTest, OnlyThePartsJudgedLoseValues) {
  EXPECT_EQ(Tidied("<x><a>-1</a><p>\n  </p><r><b>-1</b><c>1</c></r><e>\n  -1\n</e></x>"),
            Tidied("<x><a>-1</a><p/><r><c>1</c></r><e>-1</e></x>"));
  EXPECT_EQ(Tidied("<x><a>-1</a></x>"), "<x><a>-1</a></x>");
  // A part judged by its name is judged, though it holds no element.
  EXPECT_EQ(Tidied("<x><r>-1</r><r>\n  </r></x>"), "<x/>");
  EXPECT_EQ(Tidied("<x><r><line>-1</line><line>\n -1 \n</line></r></x>"),
            "<x><r><line/><line/></r></x>");
}

}  // namespace
}  // namespace kvad::xml
