// A line's pack size and life time typed into the line dialog or read from a file: a number that
// means the same value is taken alike on both roads, held in one form and saved and sent in it.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/productcatalogue/products_fixture.h"

namespace kvad::products {
namespace {

constexpr char kSendAccepted[] =
    "<send-document-response><submission-status>OK</submission-status>"
    "<submission-handle>H-1</submission-handle></send-document-response>";

enum class Road { kTyped, kFile };

class NumberRoadsTest : public ProductsTest {
 protected:
  // A line with the number in its box, through the dialog as the user types it. The messages of
  // a refused line; the dialog is then closed and no line added.
  std::vector<std::string> Type(bool pack, const std::string& typed) {
    std::vector<std::string> refused;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&](DlgDodaj& d) {
      d.txtNazwaProd.SetText("Milk");
      d.txtEANProd.SetText("4600000000017");
      d.txtCenaNetto.SetText("12,5");
      d.cboxStawkaVAT.SetListIndex(0);
      page_.ReplaceText(pack ? d.txtIloscWOpak : d.txtCzasZyc, typed);
      page_.ClearMessages();
      d.btnDodaj.UserClick();
      refused = page_.MessageTexts();
      if (d.Visible()) d.btnZamknij.UserClick();
    });
    w().btnDodaj.Face().UserClick();
    return refused;
  }
  void Load(const std::string& element, const std::string& given) {
    const std::string value = "<" + element + ">" + given + "</" + element + ">";
    const std::string held =
        element == "Period"
            ? "<ProductLifespan><PeriodFormat>D</PeriodFormat>" + value + "</ProductLifespan>"
            : "<PackDetails>" + value + "</PackDetails>";
    WriteFile("in.xml", CatalogueXml(NumberedHeader("K-1"),
                                     LineXml("<EAN>4600000000017</EAN><ItemDescription>Milk"
                                             "</ItemDescription><UnitNetPrice>12.5"
                                             "</UnitNetPrice><TaxRate>20</TaxRate>" +
                                             held)));
    ChooseFile(Path("in.xml"));
    w().btnWczytaj.Face().UserClick();
  }
  // The element's text in the catalogue sent; nothing when nothing was sent.
  std::optional<std::string> Sent(const std::string& element) {
    portal_.Answer(kUploadPage, kSendAccepted);
    portal_.ClearRequests();
    page_.ClearMessages();
    w().btnPrzeslij.Face().UserClick();
    if (portal_.RequestCount() == 0) return std::nullopt;
    xml::Document sent;
    EXPECT_TRUE(sent.LoadXml(portal_.LastRequest().body));
    const xml::Node node = sent.SelectSingleNode("//" + element);
    return node ? node.Text() : "(none)";
  }
};

TEST_F(NumberRoadsTest, APackSizeAndALifeTimeAreTakenAlikeOnBothRoadsAndSentInOneForm) {
  StartWithTexts();
  struct Case {
    bool pack;                   // the pack size; else the life time
    const char* given;           // typed or in the file
    const char* shown;           // the cell, "," the user's separator; nullptr: refused, not sent
    const char* written;         // as sent
    bool typed_refused = false;  // a count typed in exponent form is refused; a file's is read
  };
  const Case cases[] = {
      {true, "13,00", "13,00", "13.00"},
      {true, "+13,00", "13,00", "13.00"},
      {true, "013,00", "13,00", "13.00"},
      {true, "13,000", "13,00", "13.00"},
      {true, "+12.00", "12,00", "12.00"},
      {true, "12.5", "12,50", "12.50"},
      {true, "0,3125", "0,3125", "0.3125"},
      {true, " 13 ", "13,00", "13.00"},
      {true, "1E3", "1000,00", "1000.00", true},
      {true, "x", nullptr, nullptr},
      {true, "-2", nullptr, nullptr},
      {false, "365", "365", "365"},
      {false, "+365", "365", "365"},
      {false, "0365", "365", "365"},
      {false, "365.0", "365", "365"},
      {false, "365,", "365", "365"},
      {false, "2,50", "2,5", "2.5"},
      {false, "x", nullptr, nullptr},
      {false, "-2", nullptr, nullptr},
  };
  for (const char* separator : {",", "."}) {
    support::UseSeparator(separator);
    for (const Road road : {Road::kTyped, Road::kFile}) {
      for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.pack ? "pack size " : "life time ") + k.given +
                     (road == Road::kTyped ? " typed" : " from a file") + " in " + separator);
        const std::string element = k.pack ? "UnitPacksize" : "Period";
        const int column = k.pack ? kColPackSize : kColLifespan;
        w().btnNowy.Face().UserClick();
        std::vector<std::string> refused;
        if (road == Road::kTyped) {
          w().txtNrProd.SetText("K-1");
          refused = Type(k.pack, k.given);
        } else {
          Load(element, k.given);
        }
        if (k.shown == nullptr || (road == Road::kTyped && k.typed_refused)) {
          // A typed one keeps the dialog open with its message and adds no line; a file's line
          // is incomplete, so nothing is sent.
          if (road == Road::kTyped) {
            EXPECT_EQ(refused, std::vector<std::string>{
                                   T(k.pack ? "DlgDodaj_MsgBox6" : "DlgDodaj_MsgBox8")});
            EXPECT_EQ(c().LineCount, 0);
          } else {
            EXPECT_EQ(c().CompleteLineCount, 0);
            EXPECT_EQ(Sent(element), std::nullopt);
          }
          continue;
        }
        std::string shown = k.shown;
        if (const std::size_t comma = shown.find(','); comma != std::string::npos) {
          shown.replace(comma, 1, separator);
        }
        EXPECT_TRUE(refused.empty());
        EXPECT_EQ(c().LineCount, 1);
        if (c().LineCount != 1) continue;
        EXPECT_EQ(Cell(1, column), shown);
        EXPECT_EQ(c().CompleteLineCount, 1);
        EXPECT_EQ(Sent(element), std::optional<std::string>(k.written));
      }
    }
  }
}

// A negative life time a file gives is refused as it stands; saved and read back it is still that
// number, never the "-1" that marks one left out, so it never leaves as none.
TEST_F(NumberRoadsTest, ANegativeLifeTimeFromAFileStaysRefusedWhenSavedAndReadBack) {
  StartWithTexts();
  for (const char* given : {"-1.0", "-01", "-1E0", " -1.00 ", "-1,000"}) {
    SCOPED_TRACE(given);
    w().btnNowy.Face().UserClick();
    Load("Period", given);
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_EQ(c().CompleteLineCount, 0);
    ChooseFile(Path("again.xml"));
    w().btnZapisz.Face().UserClick();
    w().btnNowy.Face().UserClick();
    ChooseFile(Path("again.xml"));
    w().btnWczytaj.Face().UserClick();
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_NE(Cell(1, kColLifespan), "");
    EXPECT_EQ(c().CompleteLineCount, 0);
    EXPECT_EQ(Sent("Period"), std::nullopt);
  }
}

}  // namespace
}  // namespace kvad::products
