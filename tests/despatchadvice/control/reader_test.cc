// A saved despatch advice loaded back: header, packages, lines with their package references
// and totals; the files it refuses leave the form as it was.

#include <gmock/gmock.h>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "platform/text/text.h"
#include "tests/despatchadvice/control/despatch_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kIncomplete[] =
    "Переписанный документ подтверждения заказа неправилен либо не содержит всех необходимых "
    "позиций.";

class ReaderTest : public OffLineDespatchTest {
 protected:
  void ChooseFile(const std::string& path) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [path](dialog::DlgWczytajZapisz& d) {
                                                d.SelectedFilePath = path;
                                                d.Hide();
                                              });
  }
  void Load(const std::string& name) {
    ChooseFile(Path(name));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_TRUE(c().Surface().Enabled());
  }
  // An advice with two nested packages and two lines packed into them.
  void FillAdvice() {
    DespatchSurface& s = w();
    s.txtNrAwiza.SetText("WZ/7");
    s.txtNrZam.SetText("З-77");
    s.txtEstimatedDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 20));
    s.dpDataZam.SetValue(forms::DateTime::Date(2024, 3, 10));
    s.txtCodeByBuyer.SetText("12345");
    AddPackage({.description = "Паллета 1", .weight = "12.5"});
    AddPackage({.description = "Коробка 1", .parent = 0, .type = 1});
    PutLines(
        {{"4607000001001", "5,000", "5,000", "5,000", "2@Паллета 1@1@2,000$3@Коробка 1@2@3,000"},
         {"4607000001002", "2,500", "2,500", "2,500", "3@Коробка 1@2@2,500"}});
    w().grdPozycje.SetTextMatrix(1, kColOrderLine, "1");
    w().grdPozycje.SetTextMatrix(2, kColOrderLine, "2");
    w().grdPozycje.SetTextMatrix(1, kColPrice, "1,50");
    w().grdPozycje.SetTextMatrix(1, kColAmount, "7,50");
    w().grdPozycje.SetTextMatrix(1, kColCdn, "10130010/150324/0001234");
    w().grdPozycje.SetTextMatrix(1, kColProduction, "2024-03-15");
    w().grdPozycje.SetTextMatrix(2, kColProduction, "2024-03-15");
    c().DeliveryPointILN = kDeliveryIln;
    c().PoprawGrdSuma();
    page_.ClearMessages();
  }
  // The id, the parent id and the level of a package row.
  std::vector<std::string> PackageTree(int row) const {
    const forms::Grid& p = control_->Widgets().grdOpakowania;
    return {p.TextMatrix(row, kPackId), p.TextMatrix(row, kPackParentId),
            p.TextMatrix(row, kPackLevel)};
  }
  std::string Save() {
    const std::optional<xml::Document> advice = c().MakeDesAdv();
    EXPECT_TRUE(advice.has_value());
    advice->Save(Path("advice.xml"));
    return ReadFile(Path("advice.xml"));
  }
};

TEST_F(ReaderTest, ASavedAdviceComesBackWithItsPackagesAndReferences) {
  FillAdvice();
  const std::string saved = Save();
  // Another advice in the form, and no packages, before the load.
  w().grdOpakowania.SetRows(2);
  c().IloscPozycjiOpak = 0;
  c().LastPackageId = 1;
  c().DeliveryPointILN = "";
  PutLines({{"4607000009999", "1,000", "1,000"}});
  Load("advice.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  ASSERT_EQ(c().IloscPozycjiOpak, 2);
  EXPECT_EQ(c().LastPackageId, 3);
  const forms::Grid& p = w().grdOpakowania;
  EXPECT_EQ(p.TextMatrix(1, kPackId), "2");
  EXPECT_EQ(p.TextMatrix(2, kPackId), "3");
  EXPECT_EQ(p.TextMatrix(2, kPackParentId), "2");
  EXPECT_EQ(p.TextMatrix(1, kPackParentId), "1");
  EXPECT_EQ(p.TextMatrix(2, kPackLevel), "2");
  EXPECT_EQ(p.TextMatrix(1, kPackDescription), "Паллета 1");
  EXPECT_EQ(p.TextMatrix(2, kPackDescription), "Коробка 2");
  EXPECT_EQ(p.TextMatrix(1, kPackWeight), "12,500");
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColPackRefs), "2@Паллета 1@1@2,000$3@Коробка 2@2@3,000");
  EXPECT_EQ(Cell(1, kColPacked), "5,000");
  EXPECT_EQ(Cell(2, kColPacked), "2,500");
  EXPECT_EQ(Cell(1, kColOrderLine), "1");
  EXPECT_EQ(Cell(1, kColCdn), "10130010/150324/0001234");
  EXPECT_EQ(w().lblILNMiejscaDostValue.Caption(), kDeliveryIln);
  EXPECT_EQ(c().DeliveryPointILN, kDeliveryIln);
  EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
  EXPECT_EQ(w().txtCodeByBuyer.Text(), "12345");
  c().CheckAllPacked();
  EXPECT_TRUE(c().AllPacked);
  // Built again, the advice is the saved file.
  EXPECT_EQ(Save(), saved);
}

// The file's dates and times are read as every document's are: a two-digit year keeps the
// documents' order, and a time of day, a zone, a fraction or the white space of a
// pretty-printed file say nothing more; the advice is written back with the days alone, as it
// was saved.
TEST_F(ReaderTest, TheFilesDatesAndTimesAreReadAsEveryDocumentsAre) {
  FillAdvice();
  const std::string saved = Save();
  std::string file = text::Replace(saved, "<DespatchAdviceDate>2024-03-15",
                                   "<DespatchAdviceDate>\r\n\t2024-03-15T00:00:00Z\r\n");
  file = text::Replace(file, "<EstimatedDeliveryDate>2024-03-20",
                       "<EstimatedDeliveryDate>\n  2024-03-20+03:00\n");
  file = text::Replace(file, "<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>\n\t2024-03-10\n");
  ASSERT_NE(file, saved);
  WriteFile("laid_out.xml", file);
  Load("laid_out.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(w().txtDataAwiza.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(w().txtEstimatedDeliveryDate.Value(), forms::DateTime::Date(2024, 3, 20));
  EXPECT_EQ(w().dpDataZam.Value(), forms::DateTime::Date(2024, 3, 10));
  EXPECT_EQ(Save(), saved);

  const forms::DateTime ten{1899, 12, 30, 10, 0, 0};
  for (const char* time :
       {"10:00+03:00", "10:00:00Z", "10:00:00.000", "\n\t10:00\n", "\r\n  10:00:00-0500\r\n",
        // The whole moment, or a zone after a blank, as partners' systems write a time too.
        "2024-03-20T10:00:00", "2024-03-20 10:00", "\n  2024-03-20T10:00:00+03:00\n",
        "10:00:00 +03:00", "10:00 +03", "2024-03-20 10:00:00.0000000 +03:00"}) {
    SCOPED_TRACE(time);
    const std::string with_times = text::Replace(
        saved, "</EstimatedDeliveryDate>",
        std::string("</EstimatedDeliveryDate><EstimatedDeliveryTime>") + time +
            "</EstimatedDeliveryTime><DespatchAdviceTime>" + time + "</DespatchAdviceTime>");
    WriteFile("times.xml", with_times);
    page_.ClearMessages();
    Load("times.xml");
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(w().txtEstimatedDeliveryTime.Value(), ten);
    EXPECT_EQ(w().txtDespatchAdviceTime.Value(), ten);
  }

  // Year first, the only reading that names a day.
  WriteFile("short.xml",
            text::Replace(saved, "<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>30-02-24"));
  page_.ClearMessages();
  Load("short.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(w().dpDataZam.Value(), forms::DateTime::Date(2030, 2, 24));
}

TEST_F(ReaderTest, AnAdviceWithoutDeliveryPointShowsNoneAndIsWrittenWithout) {
  FillAdvice();
  c().DeliveryPointILN = "";
  const std::string saved = Save();
  ASSERT_EQ(saved.find("<DeliveryPoint>"), std::string::npos);
  // Another advice's delivery point in the form before the load.
  c().DeliveryPointILN = kDeliveryIln;
  w().lblILNMiejscaDostValue.SetCaption(kDeliveryIln);
  Load("advice.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(w().lblILNMiejscaDostValue.Caption(), "") << "what the header shows is written";
  EXPECT_EQ(w().lblNazwaMiejscaDostawy.Caption(), "");
  EXPECT_EQ(Save(), saved);
}

TEST_F(ReaderTest, ARefusedFileLeavesTheFormAsItWas) {
  FillAdvice();
  const std::string saved = Save();
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"broken.xml", "<Document-DespatchAdvice>", "Неправильный формат файла XML."},
      {"order.xml", "<Document-Order/>",
       "Документ не соответствует спецификации подтверждения закза."},
      {"seller.xml", text::Replace(saved, std::string("<Seller><ILN>") + kOwnIln, "<Seller><ILN>1"),
       "Неправильный ILN номер продавца"},
      {"buyer.xml",
       text::Replace(saved, std::string("<Buyer><ILN>") + kPartnerIln, "<Buyer><ILN>1"),
       "Неправильный ILN номер покупателя."},
  };
  for (const auto& cs : cases) {
    WriteFile(cs.name, cs.text);
    page_.ClearMessages();
    Load(cs.name);
    ASSERT_EQ(page_.Messages().size(), 1u) << cs.name;
    EXPECT_EQ(page_.Messages()[0].text, cs.message);
    EXPECT_EQ(c().LineCount, 2) << cs.name;
    EXPECT_EQ(c().IloscPozycjiOpak, 2) << cs.name;
    EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7") << cs.name;
  }
}

TEST_F(ReaderTest, AFileTheControlCannotTakeIsRefusedAfterItsGlnChecksWithTheFormUnchanged) {
  FillAdvice();
  const std::string saved = Save();
  auto replaced = [&saved](const std::string& from, const std::string& to) {
    return text::Replace(saved, from, to);
  };
  // With the two lines of the advice, one more than the line counter counts; each holds a
  // value, as an empty line element is no line.
  std::string many_lines = "<DespatchAdvice-Lines>";
  for (int i = 0; i < kMaxLines - 1; ++i) {
    many_lines += "<Line><Line-Item><EAN>4601234567893</EAN></Line-Item></Line>";
  }
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"an id below the long range", replaced("<PackageId>3<", "<PackageId>-9223372036854775808<")},
      {"the largest int as id", replaced("<PackageId>3<", "<PackageId>2147483647<")},
      {"an id past the numbered range", replaced("<PackageId>3<", "<PackageId>32768<")},
      {"an id that is no number", replaced("<PackageId>3<", "<PackageId>A3<")},
      {"an id with @", replaced("<PackageId>3<", "<PackageId>3@1<")},
      {"a reference id with $",
       replaced("<Package-Reference><PackageId>2<", "<Package-Reference><PackageId>2$9@x@1@5<")},
      {"a month 13", replaced("<DespatchAdviceDate>2024-03-15", "<DespatchAdviceDate>2024-13-45")},
      {"a delivery date that is none",
       replaced("<EstimatedDeliveryDate>2024-03-20", "<EstimatedDeliveryDate>20.03.2024x")},
      {"an order date of 30 February",
       replaced("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>2024-02-30")},
      {"a delivery date with dashes and a short year, its day first",
       replaced("<EstimatedDeliveryDate>2024-03-20", "<EstimatedDeliveryDate>5-3-24")},
      {"an advice date that names a day read either way",
       replaced("<DespatchAdviceDate>2024-03-15", "<DespatchAdviceDate>24-03-15")},
      {"an order date that names a day read either way",
       replaced("<BuyerOrderDate>2024-03-10", "<BuyerOrderDate>10-03-24")},
      {"a delivery time without its colon",
       replaced("</EstimatedDeliveryDate>",
                "</EstimatedDeliveryDate><EstimatedDeliveryTime>1430</EstimatedDeliveryTime>")},
      {"a time 25:61",
       replaced("</DespatchAdviceDate>",
                "</DespatchAdviceDate><DespatchAdviceTime>25:61</DespatchAdviceTime>")},
      {"32,768 lines", replaced("<DespatchAdvice-Lines>", many_lines)},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    ASSERT_NE(cs.text, saved);
    WriteFile("refused.xml", cs.text);
    page_.ClearMessages();
    Load("refused.xml");
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(Cell(1, kColPackRefs), "2@Паллета 1@1@2,000$3@Коробка 1@2@3,000");
    EXPECT_EQ(c().IloscPozycjiOpak, 2);
    EXPECT_EQ(c().LastPackageId, 3);
    EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
    EXPECT_EQ(w().txtDataAwiza.Value(), forms::DateTime::Date(2024, 3, 15));
    EXPECT_TRUE(w().txtDespatchAdviceTime.IsNull());
    EXPECT_EQ(Save(), saved) << "the form is as it was";
  }
}

TEST_F(ReaderTest, PackageIdsUpToTheNumberedRangeLoadAndTheNextOneFollows) {
  FillAdvice();
  WriteFile("high.xml", text::Replace(Save(), "<PackageId>3<", "<PackageId>32767<"));
  Load("high.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(c().LastPackageId, 32767);
  AddPackage({.description = "Паллета 9"});
  EXPECT_EQ(c().LastPackageId, 32768);
  EXPECT_EQ(w().grdOpakowania.TextMatrix(3, kPackId), "32768");
}

TEST_F(ReaderTest, WhatTheFileHoldsIsSavedAgainAsItCame) {
  FillAdvice();
  w().grdPozycje.SetTextMatrix(1, kColName, "line1\r\nline2\rline3");
  std::string file = Save();
  // The currency of the file; a reference without a quantity; the inner package before its
  // parent.
  file = text::Replace(file, "<Currency>RUR</Currency>", "<Currency>RUB</Currency>");
  file = text::Replace(file, "<Quantity>2.500</Quantity>", "");
  const size_t first = file.find("<Packing-Sequence><PackageId>2<");
  const size_t second = file.find("<Packing-Sequence><PackageId>3<");
  const size_t end = file.find("</DespatchAdvice-Consignment>");
  ASSERT_NE(end, std::string::npos);
  file = file.substr(0, first) + file.substr(second, end - second) +
         file.substr(first, second - first) + file.substr(end);
  WriteFile("as_it_came.xml", file);
  ASSERT_EQ(w().lblCurrencyWart.Caption(), "RUR");
  Load("as_it_came.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(w().lblCurrencyWart.Caption(), "RUB");
  EXPECT_EQ(Cell(1, kColName), "line1\r\nline2\rline3");
  EXPECT_EQ(Cell(2, kColPackRefs), "3@Коробка 2@2");
  EXPECT_EQ(Cell(2, kColPacked), "0,000");
  EXPECT_THAT(PackageTree(1), ElementsAre("3", "2", "2"));
  EXPECT_THAT(PackageTree(2), ElementsAre("2", "1", "1"));
  EXPECT_EQ(w().grdOpakowania.TextMatrix(1, kPackParentDescription), "Паллета 1");
  EXPECT_EQ(Save(), file);
  // Through the line dialog and back, the reference still has no quantity.
  w().grdPozycje.SetRow(2);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& dlg) { dlg.btnDodaj.UserClick(); });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Отгруженный товар упакован не полностью"));
  EXPECT_EQ(Cell(2, kColPacked), "0,000");
  EXPECT_EQ(Save(), file);
}

// A file's currency is shown and saved again; one left out (no element, a blank one, or the
// writers' "-1", however laid out) keeps the form's, as the advice without the element does.
TEST_F(ReaderTest, ACurrencyLeftOutKeepsTheFormsOne) {
  FillAdvice();
  const std::string saved = Save();
  const std::string form_currency = "<Currency>RUR</Currency>";
  ASSERT_NE(saved.find(form_currency), std::string::npos);
  const struct {
    const char* element;
    const char* shown;
  } cases[] = {{"<Currency>RUB</Currency>", "RUB"}, {"<Currency>\n  RUB\n</Currency>", "RUB"},
               {"<Currency>-1</Currency>", "RUR"},  {"<Currency>\r\n\t-1\r\n</Currency>", "RUR"},
               {"<Currency></Currency>", "RUR"},    {"", "RUR"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.element);
    w().lblCurrencyWart.SetCaption("RUR");
    WriteFile("currency.xml", text::Replace(saved, form_currency, k.element));
    page_.ClearMessages();
    Load("currency.xml");
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(w().lblCurrencyWart.Caption(), k.shown);
    EXPECT_THAT(Save(), ::testing::HasSubstr(std::string("<Currency>") + k.shown + "</Currency>"));
  }
}

// An advice whose codes stand on lines of their own, as a pretty-printing writer leaves them,
// loads as the compact one and is saved as it: a package id so written names its package, both
// in the consignment and in a line's reference.
TEST_F(ReaderTest, CodesOnLinesOfTheirOwnLoadAndSaveAsTheCompactAdvice) {
  FillAdvice();
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColBuyerCode, "B-1");
  g.SetTextMatrix(1, kColSupplierCode, "S-1");
  g.SetTextMatrix(1, kColUnit, "PCE");
  g.SetTextMatrix(1, kColCountry, "RU");
  g.SetTextMatrix(1, kColTaxRate, "10");
  w().grdOpakowania.SetTextMatrix(1, kPackSerial, "SN-1");
  w().grdOpakowania.SetTextMatrix(1, kPackDeliveryPlace, kDeliveryIln);
  const std::string compact = Save();
  WriteFile("laid_out.xml", support::LaidOut(compact, {"DespatchAdviceNumber",
                                                       "BuyerOrderNumber",
                                                       "Currency",
                                                       "ILN",
                                                       "CodeByBuyer",
                                                       "PackageDescription",
                                                       "PackageId",
                                                       "ParentId",
                                                       "PackageType",
                                                       "SerialNumber",
                                                       "DeliveryPlace",
                                                       "LineNumber",
                                                       "OrderLineNumber",
                                                       "EAN",
                                                       "BuyerItemCode",
                                                       "SupplierItemCode",
                                                       "UnitOfMeasure",
                                                       "TaxRate",
                                                       "CountryOfOriginCode",
                                                       "CustomsDeclarationNumber"}));
  PutLines({{"4607000009999", "1,000", "1,000"}});
  Load("laid_out.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColPackRefs), "2@Паллета 1@1@2,000$3@Коробка 2@2@3,000");
  EXPECT_THAT(PackageTree(2), ElementsAre("3", "2", "2"));
  EXPECT_EQ(c().DeliveryPointILN, kDeliveryIln);
  EXPECT_EQ(w().txtNrZam.Text(), "З-77");
  EXPECT_EQ(Save(), compact);
}

// A value of the advice left out ("-1" or blank, however laid out) loads as the advice without
// its element: a line without its EAN is incomplete and named; a package without its serial
// number is refused by the save for the missing number, not for a wrong one; a code is none. The
// form, the boxes, the save's checks and the advice it writes are those of the advice without it.
TEST_F(ReaderTest, AValueLeftOutLoadsAsTheAdviceWithoutIt) {
  FillAdvice();
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColBuyerCode, "B-1");
  g.SetTextMatrix(1, kColSupplierCode, "S-1");
  g.SetTextMatrix(1, kColUnit, "PCE");
  w().grdOpakowania.SetTextMatrix(1, kPackSerial, "346012340000000018");
  w().grdOpakowania.SetTextMatrix(1, kPackDeliveryPlace, kDeliveryIln);
  const std::string saved = Save();
  const struct {
    const char* after;  // the element is the first one after this text
    const char* element;
    const char* name;
  } cases[] = {
      {"", "<EAN>4607000001001</EAN>", "EAN"},
      {"", "<OrderLineNumber>1</OrderLineNumber>", "OrderLineNumber"},
      {"", "<BuyerItemCode>B-1</BuyerItemCode>", "BuyerItemCode"},
      {"", "<SupplierItemCode>S-1</SupplierItemCode>", "SupplierItemCode"},
      {"", "<UnitOfMeasure>PCE</UnitOfMeasure>", "UnitOfMeasure"},
      {"", "<CodeByBuyer>12345</CodeByBuyer>", "CodeByBuyer"},
      {"<Packing-Sequence><PackageId>2<", "<PackageType>", "PackageType"},
      {"", "<SerialNumber>346012340000000018</SerialNumber>", "SerialNumber"},
      {"<Packing-Sequence><PackageId>2<", "<DeliveryPlace>", "DeliveryPlace"},
      {"<Package-Reference>", "<PackageId>", "PackageId"},
  };
  auto read = [&](const std::string& file) {
    WriteFile("changed.xml", file);
    PutLines({{"4607000009999", "1,000", "1,000"}});
    page_.ClearMessages();
    Load("changed.xml");
    std::vector<std::string> seen = page_.MessageTexts();
    seen.push_back(w().txtCodeByBuyer.Text());
    for (const forms::Grid* grid : {&w().grdPozycje, &w().grdOpakowania}) {
      for (int r = 1; r < grid->Rows(); ++r) {
        for (int col = 0; col < grid->Cols(); ++col) seen.push_back(grid->TextMatrix(r, col));
      }
    }
    for (const std::string& said : SaveOutcome()) seen.push_back(said);
    return seen;
  };
  for (const auto& k : cases) {
    const std::size_t from = saved.find(k.element, saved.find(k.after));
    ASSERT_NE(from, std::string::npos) << k.element;
    const std::string close = std::string("</") + k.name + ">";
    const std::size_t to = saved.find(close, from) + close.size();
    const std::vector<std::string> without = read(saved.substr(0, from) + saved.substr(to));
    for (const std::string& text : support::MissingTexts()) {
      const std::string left_out = std::string("<") + k.name + ">" + text + close;
      SCOPED_TRACE(left_out + " after " + k.after);
      EXPECT_EQ(read(saved.substr(0, from) + left_out + saved.substr(to)), without);
    }
  }
}

TEST_F(ReaderTest, ParentsThatLoopAreCutAtTheFirstPackageOfTheLoop) {
  FillAdvice();
  // Package 2 inside 3, and 3 inside 2.
  WriteFile("loop.xml", text::Replace(Save(), "<PackageId>2</PackageId><ParentId>1<",
                                      "<PackageId>2</PackageId><ParentId>3<"));
  Load("loop.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_THAT(PackageTree(1), ElementsAre("2", "1", "1"));
  EXPECT_THAT(PackageTree(2), ElementsAre("3", "2", "2"));
}

// A country of origin from a file meets the line dialog's rule: none (also the writers' "-1",
// however laid out), or a code of the ISO list, shown and saved as the dialog writes it (in
// capitals); any other is shaded and named, and the save does not take the advice. A customs
// number's "-1" is none as well, as the line without the element is saved.
TEST_F(ReaderTest, ACountryOrCustomsNumberTheLineDialogRefusesLeavesItsLineIncomplete) {
  const struct {
    int column;
    const char* element;
    const char* value;
    const char* field;
    const char* shown;  // the cell after the load
  } cases[] = {{kColCountry, "CountryOfOriginCode", "RU", "", "RU"},
               {kColCountry, "CountryOfOriginCode", "ru", "", "RU"},
               {kColCountry, "CountryOfOriginCode", "Cn", "", "CN"},
               {kColCountry, "CountryOfOriginCode", "", "", ""},
               {kColCountry, "CountryOfOriginCode", "-1", "", ""},
               {kColCountry, "CountryOfOriginCode", "\n      -1\n    ", "", ""},
               {kColCountry, "CountryOfOriginCode", "XX", "CountryOfOriginCode", "XX"},
               {kColCountry, "CountryOfOriginCode", "RUS", "CountryOfOriginCode", "RUS"},
               {kColCountry, "CountryOfOriginCode", "Россия", "CountryOfOriginCode", "Россия"},
               {kColCdn, "CustomsDeclarationNumber", "-1", "", ""},
               {kColCdn, "CustomsDeclarationNumber", "\n      -1\n    ", "", ""},
               {kColCdn, "CustomsDeclarationNumber", "10130010/150324/0001234", "",
                "10130010/150324/0001234"},
               {kColCdn, "CustomsDeclarationNumber", "-2", "CustomsDeclarationNumber", "-2"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.value);
    FillAdvice();
    w().grdPozycje.SetTextMatrix(1, kColCountry, "");
    w().grdPozycje.SetTextMatrix(1, k.column, k.value);
    WriteFile("line_code.xml", Save());
    page_.ClearMessages();
    Load("line_code.xml");
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(c().IncompleteLineField(1), k.field);
    EXPECT_EQ(Cell(1, k.column), k.shown);
    if (std::string(k.field).empty()) {
      const std::string saved = Save();
      const std::string open = std::string("<") + k.element + ">";
      if (*k.shown != '\0') {
        EXPECT_THAT(saved, ::testing::HasSubstr(open + k.shown + "<"));
      } else {
        EXPECT_THAT(saved, ::testing::Not(::testing::HasSubstr(open)));
      }
      continue;
    }
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
              kIncompleteLine);
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre(std::string("Не все товарные позиции заполнены правильно.\rПозиция "
                                        "номер 1, поле '") +
                            k.field + "'."));
  }
}

TEST_F(ReaderTest, AQuantityThatIsNoFiniteNumberLeavesItsLineIncompleteWithoutABox) {
  FillAdvice();
  const std::string saved = Save();
  for (const char* value : {"NaN", "INF", "1e309", "1e-400"}) {
    SCOPED_TRACE(value);
    std::string file = text::Replace(saved, "<DespatchedQuantity>5.000<",
                                     std::string("<DespatchedQuantity>") + value + "<");
    file = text::Replace(file, "<Quantity>2.500<", std::string("<Quantity>") + value + "<");
    file =
        text::Replace(file, "<TotalQuantity>7.500<", std::string("<TotalQuantity>") + value + "<");
    WriteFile("non_finite.xml", file);
    page_.ClearMessages();
    Load("non_finite.xml");
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_FALSE(c().PozycjaKompletna(1));
    EXPECT_EQ(c().IncompleteLineField(1), "DespatchedQuantity");
    EXPECT_EQ(c().CompleteLineCount, 1);
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
              kIncompleteLine);
    EXPECT_EQ(Cell(2, kColPacked), "0,000");
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "2,500");
  }
}

// A package's quantity that its decimals carry past the reach of a number is kept as the file gave
// it: the line shows it as its packed quantity, is shaded and named, and the save does not take the
// advice (nor does the send, which makes the same check); the reference is never dropped.
TEST_F(ReaderTest, APackedQuantityPastReachIsKeptShadedAndNamed) {
  FillAdvice();
  const std::string saved = Save();
  for (const std::string& given : {std::string(38, '9') + ".9996", std::string("1e38")}) {
    SCOPED_TRACE(given);
    WriteFile("past_reach.xml",
              text::Replace(saved, "<Quantity>2.500<", "<Quantity>" + given + "<"));
    page_.ClearMessages();
    Load("past_reach.xml");
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(Cell(2, kColPackRefs), "3@Коробка 2@2@" + given);
    EXPECT_EQ(Cell(2, kColPacked), given);
    EXPECT_EQ(c().IncompleteLineField(2), "Package-Reference/Quantity");
    EXPECT_EQ(c().CompleteLineCount, 1);
    EXPECT_EQ(w().grdPozycje.FormatAt(2, kColEan).back_color.value_or(forms::kWhite),
              kIncompleteLine);
    EXPECT_THAT(Save(), ::testing::HasSubstr("<Quantity>" + given + "</Quantity>"));
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre("Не все товарные позиции заполнены правильно.\rПозиция номер 2, "
                            "поле 'Package-Reference/Quantity'."));
  }
}

// A package's measure past the reach of a number (or no number at all, as a file may write it
// with both separators) is kept as the file gave it: the package is shaded, and the save refuses
// the advice by the package dialog's words for that box, never writing a number the file did not
// hold.
TEST_F(ReaderTest, APackageMeasurePastReachIsKeptShadedAndRefused) {
  FillAdvice();
  const std::string saved = Save();
  const std::string b = std::string(38, '9') + ".9996";
  const struct {
    const char* element;
    int column;
    const char* message;
  } measures[] = {{"PackageWeight", kPackWeight, kBadWeight},
                  {"PackageWidth", kPackWidth, kBadWidth},
                  {"PackageHeight", kPackHeight, kBadHeight},
                  {"PackageLength", kPackLength, kBadLength}};
  for (const auto& measure : measures) {
    for (const std::string& given : {b, std::string("1e40"), std::string("12,500.5")}) {
      SCOPED_TRACE(std::string(measure.element) + " " + given);
      const std::string element = measure.element;
      std::string file = text::Replace(saved, "<PackageWeight>12.500</PackageWeight>", "");
      file = text::Replace(file, "<SerialNumber>",
                           "<" + element + ">" + given + "</" + element + "><SerialNumber>");
      WriteFile("measure.xml", file);
      page_.ClearMessages();
      Load("measure.xml");
      EXPECT_THAT(page_.MessageTexts(), IsEmpty());
      ASSERT_GE(c().IloscPozycjiOpak, 1);
      const forms::Grid& p = w().grdOpakowania;
      EXPECT_EQ(p.TextMatrix(1, measure.column), given);
      EXPECT_EQ(c().PackageMeasureFault(1), measure.message);
      EXPECT_EQ(p.FormatAt(1, kPackDescription).back_color.value_or(forms::kWhite),
                kIncompleteLine);
      page_.ClearMessages();
      ASSERT_TRUE(page_.Click(w().btnZapisz));
      EXPECT_THAT(
          page_.MessageTexts(),
          ElementsAre("Упаковка '" + p.TextMatrix(1, kPackDescription) + "':\r" + measure.message));
    }
  }
}

TEST_F(ReaderTest, AnIncompleteAdviceIsShownWithTheMessage) {
  FillAdvice();
  std::string saved = Save();
  saved = text::Replace(saved, "<BuyerOrderNumber>З-77</BuyerOrderNumber>", "");
  const size_t from = saved.find("<TotalQuantity>");
  const size_t to = saved.find("</TotalQuantity>");
  ASSERT_NE(to, std::string::npos);
  saved.replace(from, to - from, "<TotalQuantity>12.50");
  WriteFile("incomplete.xml", saved);
  Load("incomplete.xml");
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
  EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
  EXPECT_EQ(w().txtNrZam.Text(), "");
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "7,500") << "the lines' sum";
}

TEST_F(ReaderTest, TheTotalsAreTheSumsOfTheLinesNotTheFilesSummary) {
  FillAdvice();
  const std::string saved = Save();
  std::string file = text::Replace(saved, "<TotalAmount>7.50<", "<TotalAmount>99999.99<");
  file = text::Replace(file, "<TotalQuantity>7.500<", "<TotalQuantity>1.00<");
  ASSERT_NE(file, saved);
  WriteFile("wrong_totals.xml", file);
  Load("wrong_totals.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "7,500");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumAmount), "7,50");
  EXPECT_EQ(Save(), saved);
}

// A price "-1" (however laid out) is the writers' mark of none: the line reads as the same line
// without its price, never as a price below zero.
TEST_F(ReaderTest, APriceOfMinusOneIsNone) {
  FillAdvice();
  w().grdPozycje.SetTextMatrix(1, kColPrice, "12,345");
  const std::string saved = Save();
  const std::string price = "<UnitNetPrice>12.345</UnitNetPrice>";
  const std::size_t at = saved.find(price);
  ASSERT_NE(at, std::string::npos);
  for (const char* none : {"-1", "\n      -1\n    "}) {
    SCOPED_TRACE(none);
    std::string text = saved;
    text.replace(at, price.size(), std::string("<UnitNetPrice>") + none + "</UnitNetPrice>");
    WriteFile("price.xml", text);
    page_.ClearMessages();
    Load("price.xml");
    EXPECT_EQ(Cell(1, kColPrice), "");
    EXPECT_THAT(Save(), ::testing::Not(::testing::HasSubstr("<UnitNetPrice>-1")));
  }
}

TEST_F(ReaderTest, RatesLineNumbersAndPricesReadBackAsTheyWereWritten) {
  FillAdvice();
  forms::Grid& g = w().grdPozycje;
  // As the order intake takes them: the order's own texts (the rate with the user's
  // separator), the price with its decimals.
  g.SetTextMatrix(1, kColTaxRate, "10,5");
  g.SetTextMatrix(1, kColOrderLine, "001");
  g.SetTextMatrix(1, kColPrice, "12,345");
  g.SetTextMatrix(1, kColAmount, "61,73");
  g.SetTextMatrix(2, kColTaxRate, "18");
  g.SetTextMatrix(2, kColPrice, "54,2049");
  g.SetTextMatrix(2, kColAmount, "135,51");
  c().PoprawGrdSuma();
  const std::string saved = Save();
  ASSERT_NE(saved.find("<UnitNetPrice>12.345</UnitNetPrice>"), std::string::npos);
  ASSERT_NE(saved.find("<TaxRate>10.5</TaxRate>"), std::string::npos);
  Load("advice.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(Cell(1, kColTaxRate), "10,5") << "shown as the other numbers of the grid";
  EXPECT_EQ(Cell(1, kColOrderLine), "001");
  EXPECT_EQ(Cell(1, kColPrice), "12,345");
  EXPECT_EQ(Cell(2, kColTaxRate), "18");
  EXPECT_EQ(Cell(2, kColOrderLine), "2");
  EXPECT_EQ(Cell(2, kColPrice), "54,2049");
  EXPECT_EQ(Save(), saved);
  // A rate written with trailing zeros keeps them, under either separator.
  for (const char* sep : {",", "."}) {
    SCOPED_TRACE(sep);
    UseSeparator(sep);
    WriteFile("zeros.xml", text::Replace(saved, "<TaxRate>10.5<", "<TaxRate>10.50<"));
    Load("zeros.xml");
    EXPECT_EQ(Cell(1, kColTaxRate), std::string("10") + sep + "50");
    EXPECT_NE(Save().find("<TaxRate>10.50</TaxRate>"), std::string::npos);
  }
}

TEST_F(ReaderTest, AnAdviceWithoutLinesEmptiesTheLines) {
  FillAdvice();
  std::string saved = Save();
  const size_t from = saved.find("<DespatchAdvice-Lines>");
  const std::string end_tag = "</DespatchAdvice-Lines>";
  const size_t to = saved.find(end_tag);
  ASSERT_NE(to, std::string::npos);
  saved.erase(from, to + end_tag.size() - from);
  WriteFile("lineless.xml", saved);
  Load("lineless.xml");
  // Its summary still counts the lines that were cut out.
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Cell(1, kColEan), "");
  EXPECT_EQ(c().IloscPozycjiOpak, 2);
}

// A control that writes its debug log.
class LoggedReaderTest : public ReaderTest {
 protected:
  void SetUp() override {
    DespatchTest::SetUp();
    Bag("DebugLevel", "4");
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
  }
};

TEST_F(LoggedReaderTest, ALoadedLineThatFailsTheLineCheckIsShadedAndItsFieldNamed) {
  FillAdvice();
  WriteFile("no_date.xml", text::Replace(Save(), "/150324/", "/320124/"));
  Load("no_date.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ(c().CompleteLineCount, 1);
  EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color.value_or(forms::kWhite),
            kIncompleteLine);
  EXPECT_EQ(w().grdPozycje.FormatAt(2, kColEan).back_color.value_or(forms::kWhite), forms::kWhite);
  EXPECT_THAT(ReadFile(Path("ACMEAwizo.log")),
              ::testing::HasSubstr("Pozycja nr 1: Niepoprawne pole CustomsDeclarationNumber"));
}

}  // namespace
}  // namespace kvad::despatch
