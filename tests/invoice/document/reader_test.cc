#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/portal/xml_helpers.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"
#include "tests/invoice/document/document_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::invoice {
namespace {

constexpr char kIncorrect[] =
    "Введенный документ заполнен некорректно или не содержит значения всех требуемых полей.";

// An invoice file of this control's buyer and seller; `header`, `lines` and `summary` replace
// the parts of a good one.
std::string InvoiceFile(const std::string& header, const std::string& lines,
                        const std::string& summary =
                            "<Invoice-Summary><TotalLines>1</TotalLines>"
                            "<Tax-Summary/></Invoice-Summary>",
                        const std::string& buyer_iln = kPartnerIln) {
  return "<Document-Invoice>" + header +
         "<Order><BuyerOrderNumber/></Order><Delivery><ReceivingAdviceNumber>R</"
         "ReceivingAdviceNumber>"
         "</Delivery><Invoice-Parties><Buyer><ILN>" +
         buyer_iln +
         "</ILN><Name>Другой покупатель</Name></Buyer><Seller><ILN>4607000000002</ILN></Seller>"
         "<DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint><Consignor><ILN>4607000000002"
         "</ILN></Consignor></Invoice-Parties>" +
         lines + summary + "</Document-Invoice>";
}

std::string Header(const std::string& currency = "RUB", const std::string& function = "O",
                   const std::string& date = "<InvoiceDate>2024-03-01</InvoiceDate>") {
  return "<Invoice-Header><InvoiceNumber>F-9</InvoiceNumber>" + date + "<InvoiceCurrency>" +
         currency + "</InvoiceCurrency><DocumentFunctionCode>" + function +
         "</DocumentFunctionCode></Invoice-Header>";
}

std::string OneLine(const std::string& items) {
  return "<Invoice-Lines><Line><Line-Item>" + items + "</Line-Item></Line></Invoice-Lines>";
}

// What the user sees of an invoice: the shown columns of the lines and the two sum grids.
struct Visible {
  std::vector<std::vector<std::string>> lines, rates, totals;
  bool operator==(const Visible&) const = default;
};

class ReaderTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
  }
  // Loads the text as a file through the load button.
  void Load(const std::string& text) {
    const std::string path = (root_ / "home" / "invoice.xml").string();
    std::ofstream(path, std::ios::binary) << text;
    ChooseFile(path);
    page_.Click(w().btnWczytaj);
  }
  // The invoice FillInvoice makes, as its save writes it.
  std::string SavedInvoice() {
    FillInvoice();
    const std::string path = (root_ / "home" / "base.xml").string();
    ChooseFile(path);
    page_.Click(w().btnZapisz);
    return ReadFile(path);
  }
  Visible Shown() {
    Visible v;
    for (int r = 1; r <= c().LineCount; ++r) {
      std::vector<std::string> cells;
      for (int col : {0, 1, 2, 3, 4, 5, 7, 8, 16, 17, 18, 20, 21, 22}) {
        cells.push_back(w().grdPozycje.TextMatrix(r, col));
      }
      v.lines.push_back(cells);
    }
    for (int r = 1; r < w().grdStawki.Rows(); ++r) v.rates.push_back(Row(w().grdStawki, r));
    v.totals.push_back(Row(w().grdSuma, 1));
    return v;
  }
};

TEST_F(ReaderTest, SavedInvoiceReloadsWithTheSameCellsAndTotals) {
  FillInvoice();
  const Visible before = Shown();
  const std::string path = (root_ / "home" / "saved.xml").string();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  ASSERT_TRUE(std::filesystem::exists(path));

  page_.Click(w().btnNowy);
  EXPECT_EQ(c().LineCount, 0);
  ChooseFile(path);
  page_.Click(w().btnWczytaj);

  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(w().txtNrFakt.Text(), "F-2024/17");
  EXPECT_EQ(w().txtDataFakt.Value()->ToString(), "2024-03-14 00:00:00");
  EXPECT_EQ(w().txtReceivingAdviceNumber.Text(), "ПР-5");
  EXPECT_EQ(c().Seller.CodeBySubject(), "K-77");
  EXPECT_EQ(w().txtNameBuyer.Text(), kPartnerIln);
  EXPECT_EQ(w().txtDeliveryPoint.Text(), "4607000000019");
  // The columns the file does not carry read as the file reader gives them.
  EXPECT_EQ(w().grdPozycje.TextMatrix(1, 14), "-1");
  EXPECT_EQ(w().grdPozycje.TextMatrix(1, 19), "-1");
  EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];
  EXPECT_TRUE(w().Enabled());
  EXPECT_TRUE(page_.Problems().empty());
}

// A file whose codes stand on lines of their own, as a pretty-printing writer leaves them, loads
// as the compact file does, a customs declaration number so written too, and is saved as it.
TEST_F(ReaderTest, CodesOnLinesOfTheirOwnLoadAndSaveAsTheCompactFile) {
  FillInvoice();
  w().grdPozycje.SetTextMatrix(1, kColCustomsNumber, "10130010/150324/0001234");
  const std::string path = (root_ / "home" / "saved.xml").string();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  const std::string compact = ReadFile(path);
  const Visible before = Shown();
  page_.Click(w().btnNowy);
  Load(support::LaidOut(compact, {"InvoiceNumber",
                                  "InvoiceCurrency",
                                  "DocumentFunctionCode",
                                  "BuyerOrderNumber",
                                  "DeliveryNoteNumber",
                                  "ReceivingAdviceNumber",
                                  "ILN",
                                  "TaxID",
                                  "UtilizationRegisterNumber",
                                  "CodeByBuyer",
                                  "PostalCode",
                                  "Country",
                                  "LineNumber",
                                  "EAN",
                                  "BuyerItemCode",
                                  "SupplierItemCode",
                                  "UnitOfMeasure",
                                  "CountryOfOriginCode",
                                  "CustomsDeclarationNumber",
                                  "TaxCategoryCode"}));
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(c().CompleteLineCount, 2);
  const std::string again = (root_ / "home" / "again.xml").string();
  ChooseFile(again);
  page_.Click(w().btnZapisz);
  EXPECT_EQ(ReadFile(again), compact);
}

// A free text a writer put on a line of its own, its CDATA section or its text, loads as the
// compact file's: a description of 57 characters stays within its 70, is shown and saved
// compact, and so are the parties' names and addresses.
TEST_F(ReaderTest, FreeTextsOnLinesOfTheirOwnLoadAndSaveAsTheCompactFile) {
  FillInvoice();
  const std::string description = "Молоко ультрапастеризованное 3,2 % жирности, пакет 1 литр";
  w().grdPozycje.SetTextMatrix(1, kColName, description);
  const std::string path = (root_ / "home" / "saved.xml").string();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  const std::string compact = ReadFile(path);
  ASSERT_NE(compact.find("<![CDATA[" + description + "]]>"), std::string::npos) << compact;
  const Visible before = Shown();
  struct Layout {
    const char* name;
    const char* open;  // what stands for "<![CDATA[" and "]]>" in the laid-out file
    const char* close;
  };
  const Layout layouts[] = {
      {"CDATA on a line of its own", "\n          <![CDATA[", "]]>\n        "},
      {"text on a line of its own", "\r\n\t\t  ", " \r\n\t"},
      {"CDATA between tabs and CR LF", "\r\n\t<![CDATA[", "]]>\r\n\t"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    std::string laid_out = compact;
    for (std::size_t at = laid_out.find("<![CDATA["); at != std::string::npos;
         at = laid_out.find("<![CDATA[", at)) {
      const std::size_t end = laid_out.find("]]>", at);
      const std::string text = laid_out.substr(at + 9, end - at - 9);
      const std::string placed = layout.open + text + layout.close;
      laid_out.replace(at, end + 3 - at, placed);
      at += placed.size();
    }
    page_.Click(w().btnNowy);
    page_.ClearMessages();
    Load(laid_out);
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColName), description);
    EXPECT_EQ(c().CompleteLineCount, 2);
    const std::string again = (root_ / "home" / "again.xml").string();
    ChooseFile(again);
    page_.Click(w().btnZapisz);
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(again), compact);
  }
}

// A line's quantity and price are saved as the grid shows them, and a reloaded invoice
// recalculated (as every in-place edit recalculates it) keeps the line's figures: the amounts
// follow from the values as shown, the price with its 5 decimals.
TEST_F(ReaderTest, ALineSavedReloadedAndRecalculatedKeepsItsFigures) {
  struct Case {
    const char* quantity;
    const char* price;
    const char* rate;
    const char* net;
    const char* tax;
    const char* gross;
    // The line as the file holds it: quantity, price, net, tax, gross.
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"1,125",
       "85,50000",
       "18,00",
       "96,19",
       "17,31",
       "113,50",
       {"1.125", "85.50", "96.19", "17.31", "113.50"}},
      {"1000,000",
       "1,23456",
       "18,00",
       "1234,56",
       "222,22",
       "1456,78",
       {"1000.000", "1.23456", "1234.56", "222.22", "1456.78"}},
      {"120,000",
       "85,12345",
       "0,00",
       "10214,81",
       "0,00",
       "10214,81",
       {"120.000", "85.12345", "10214.81", "0.00", "10214.81"}},
      // A price with more decimals than five keeps them, and quantity x price its net.
      {"100000,000",
       "0,123456",
       "18,00",
       "12345,60",
       "2222,21",
       "14567,81",
       {"100000.000", "0.123456", "12345.60", "2222.21", "14567.81"}},
  };
  int n = 0;
  for (const Case& line : cases) {
    SCOPED_TRACE(std::string(line.quantity) + " x " + line.price);
    FillInvoice();
    forms::Grid& g = w().grdPozycje;
    const std::pair<int, const char*> cells[] = {
        {kColQuantity, line.quantity}, {kColPrice, line.price},   {kColRate, line.rate},
        {kColNetAmount, line.net},     {kColTaxAmount, line.tax}, {kColGrossAmount, line.gross}};
    for (const auto& [col, text] : cells) g.SetTextMatrix(1, col, text);
    c().RecalculateTotals();
    const std::string first = (root_ / "home" / ("first" + std::to_string(++n) + ".xml")).string();
    const std::string second = (root_ / "home" / ("again" + std::to_string(n) + ".xml")).string();
    ChooseFile(first);
    page_.Click(w().btnZapisz);
    ChooseFile(first);
    page_.Click(w().btnWczytaj);
    page_.Click(w().btnPrzelicz);
    for (const auto& [col, text] : cells) EXPECT_EQ(g.TextMatrix(1, col), text) << col;
    ChooseFile(second);
    page_.Click(w().btnZapisz);
    EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];
    for (const std::string& path : {first, second}) {
      xml::Document saved;
      ASSERT_TRUE(saved.Load(path));
      const std::string item = "/Document-Invoice/Invoice-Lines/Line[1]/Line-Item/";
      std::vector<std::string> written;
      for (const char* element :
           {"InvoiceQuantity", "InvoiceUnitNetPrice", "NetAmount", "TaxAmount", "GrossAmount"}) {
        written.push_back(portal::GetNodeValue(saved, item + element, false));
      }
      EXPECT_EQ(written, line.written) << path;
    }
  }
}

// A file that is refused leaves the invoice the user was working on as it was.
TEST_F(ReaderTest, RefusedFilesLeaveTheFormAsItWas) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"no XML", "this is no XML", "Некорректный XML формат файла"},
      {"empty file", "", "Некорректный XML формат файла"},
      {"an order", OrderXml("1", 1), "Несоответствие документа со спецификацией счета-фактуры."},
      {"an invoice in a namespace",
       "<Document-Invoice xmlns=\"urn:x\"><Invoice-Header><InvoiceNumber>N/1</InvoiceNumber>"
       "</Invoice-Header></Document-Invoice>",
       "Несоответствие документа со спецификацией счета-фактуры."},
  };
  FillInvoice();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    page_.ClearMessages();
    Load(test.text);
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, test.message);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_EQ(w().txtNrFakt.Text(), "F-2024/17");
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(w().grdPozycje.TextMatrix(2, 2), "Сахар");
    EXPECT_TRUE(w().Enabled());
  }
}

TEST_F(ReaderTest, CancellingTheDialogChangesNothing) {
  FillInvoice();
  ChooseFile("");
  page_.Click(w().btnWczytaj);
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(w().txtNrFakt.Text(), "F-2024/17");
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_EQ(page_.ModalForms(), std::vector<std::string>{"DlgWczytajZapisz"});
  EXPECT_EQ(c().FileDialog().Caption(), "Ввести счет-фактуру");
  EXPECT_EQ(c().FileDialog().btnWczytaj.Caption(), "&Wczytaj");
  EXPECT_FALSE(c().FileDialog().NameBox.Enabled());
}

// Files of another profile or partner are loaded as far as possible and reported.
TEST_F(ReaderTest, FilesOfAnotherProfileAreLoadedAndReported) {
  const std::string line = OneLine("<LineNumber>1</LineNumber><EAN>1</EAN>");
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"currency EUR", InvoiceFile(Header("EUR"), line)},
      {"function code D", InvoiceFile(Header("RUB", "D"), line)},
      {"another buyer",
       InvoiceFile(Header(), line, "<Invoice-Summary><Tax-Summary/></Invoice-Summary>",
                   "4607000000099")},
      {"no lines element", InvoiceFile(Header(), "")},
      {"no tax summary", InvoiceFile(Header(), line, "<Invoice-Summary/>")},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    page_.ClearMessages();
    w().cboxWaluta.SetText("RUB");
    Load(test.text);
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, kIncorrect);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_EQ(w().txtNrFakt.Text(), "F-9");
    EXPECT_EQ(w().cboxWaluta.Text(), "RUB");
    EXPECT_EQ(c().Buyer.ILN(), kPartnerIln);
    EXPECT_EQ(c().Buyer.NameStr(), "Другой покупатель");
    EXPECT_TRUE(w().Enabled());
  }
}

// A file of another buyer or seller is reported, and the control's own party keeps its whole
// record: nothing saved or sent afterwards carries one firm's GLN with another firm's details.
TEST_F(ReaderTest, AFileOfAnotherFirmLeavesTheOwnPartysRecord) {
  struct Case {
    const char* name;
    const char* own_party;  // the party element whose record the file must not touch
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"another buyer", "Buyer", "<ILN>4607000000001</ILN><Name>Другой покупатель</Name>",
       "<ILN>4607000000099</ILN><TaxID>5555555555</TaxID><UtilizationRegisterNumber>555501001"
       "</UtilizationRegisterNumber><Name>ООО «Другой»</Name><CityName>Тверь</CityName>"},
      {"another seller", "Seller", "<Seller><ILN>4607000000002</ILN></Seller>",
       "<Seller><ILN>4607000000088</ILN><TaxID>5555555555</TaxID><CodeByBuyer>X-1</CodeByBuyer>"
       "<Name>ООО «Другой»</Name></Seller>"},
  };
  FillInvoice();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Subject& own = std::string(test.own_party) == "Buyer" ? c().Buyer : c().Seller;
    std::vector<std::string> before;
    for (int f = 0; f <= static_cast<int>(SubjectField::kCountry); ++f) {
      before.push_back(own.Get(static_cast<SubjectField>(f)));
    }
    std::string file = InvoiceFile(Header(), OneLine("<EAN>1</EAN>"));
    file.replace(file.find(test.from), std::string(test.from).size(), test.to);
    page_.ClearMessages();
    Load(file);
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kIncorrect});
    std::vector<std::string> after;
    for (int f = 0; f <= static_cast<int>(SubjectField::kCountry); ++f) {
      after.push_back(own.Get(static_cast<SubjectField>(f)));
    }
    EXPECT_EQ(after, before);
  }
}

// A load sets each party wholly from the file: what the file lacks is empty, not left over from
// the invoice before, and the checks before a save name it.
TEST_F(ReaderTest, ALoadSetsEachPartyWhollyFromTheFile) {
  FillInvoice();
  std::string file = InvoiceFile(Header(), OneLine("<EAN>1</EAN>"));
  auto replace = [&file](const std::string& from, const std::string& to) {
    file.replace(file.find(from), from.size(), to);
  };
  replace("<DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint>",
          "<DeliveryPoint><Name><![CDATA[Склад №2]]></Name><CityName>Колпино</CityName>"
          "</DeliveryPoint>");
  replace("<Name>Другой покупатель</Name>",
          "<TaxID>7801234567</TaxID><Name>Другой покупатель</Name>");
  Load(file);
  // A delivery point without its GLN is no complete document.
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kIncorrect});
  EXPECT_EQ(c().DeliveryPoint.ILN(), "");
  EXPECT_EQ(c().DeliveryPoint.NameStr(), "Склад №2");
  EXPECT_EQ(c().DeliveryPoint.StreetAndNumber(), "");
  EXPECT_EQ(c().Buyer.ILN(), kPartnerIln);
  EXPECT_EQ(c().Buyer.TaxID(), "7801234567");
  EXPECT_EQ(c().Buyer.UtilizationRegisterNumber(), "");
  EXPECT_EQ(c().Seller.ILN(), kOwnIln);
  EXPECT_EQ(c().Seller.CodeBySubject(), "");
  EXPECT_EQ(c().Seller.UtilizationRegisterNumber(), "");

  const std::string path = (root_ / "home" / "mixed.xml").string();
  page_.ClearMessages();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"Не задано поле 'ILN адреса доставки'"});
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A party's value left out ("-1" or blank, however laid out) reads as the file without its
// element: the record, the load's word and the save (refused with the same message, or the same
// file) are those of the file without it.
TEST_F(ReaderTest, APartysValueLeftOutReadsAsTheFileWithoutItsElement) {
  const std::string base = SavedInvoice();
  struct Case {
    const char* party;
    std::vector<const char*> elements;
  };
  const Case cases[] = {
      {"Buyer",
       {"TaxID", "UtilizationRegisterNumber", "Name", "StreetAndNumber", "CityName", "PostalCode",
        "Country"}},
      {"Seller",
       {"TaxID", "UtilizationRegisterNumber", "CodeByBuyer", "Name", "ManagingPerson",
        "AccountingContact", "StreetAndNumber", "CityName", "PostalCode", "Country"}},
      {"DeliveryPoint", {"ILN", "Name", "StreetAndNumber", "CityName", "PostalCode", "Country"}},
      {"Consignor", {"ILN", "Name", "StreetAndNumber", "CityName", "PostalCode", "Country"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.party);
    const std::size_t party = base.find(std::string("<") + test.party + ">");
    ASSERT_NE(party, std::string::npos);
    // Each element as the saved file holds it within the party.
    std::vector<std::string> texts;
    for (const char* name : test.elements) {
      const std::size_t open = base.find(std::string("<") + name + ">", party);
      const std::string close = std::string("</") + name + ">";
      const std::size_t end = base.find(close, open);
      ASSERT_NE(end, std::string::npos) << name;
      texts.push_back(base.substr(open, end + close.size() - open));
    }
    std::vector<support::HeldElement> held;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      held.push_back({texts[i].c_str(), test.elements[i]});
    }
    auto read = [&](const std::string& element, const std::string& in_place) {
      std::string file = base;
      file.replace(file.find(element, party), element.size(), in_place);
      Load(base);  // the form as the whole file leaves it, whatever the case before did
      page_.ClearMessages();
      Load(file);
      std::vector<std::string> seen = page_.MessageTexts();
      for (const Subject* record : {&c().Buyer, &c().Seller, &c().DeliveryPoint, &c().Consignor}) {
        for (int f = 0; f <= static_cast<int>(SubjectField::kCountry); ++f) {
          seen.push_back(record->Get(static_cast<SubjectField>(f)));
        }
      }
      // The save's header check, and the document the save writes once it passes.
      page_.ClearMessages();
      const bool taken = c().SprawdzNaglowek();
      for (const std::string& text : page_.MessageTexts()) seen.push_back(text);
      const std::optional<xml::Document> made = taken ? c().MakeInvoice() : std::nullopt;
      seen.push_back(made ? made->Xml() : "not saved");
      return seen;
    };
    support::ExpectLeftOutReadsAsWithout(held, read);
  }
}

// A party's name with a line break is saved so that it reads back as it was, and a second save
// gives the same file.
TEST_F(ReaderTest, ALineBreakInAPartysNameReadsBackAfterASave) {
  FillInvoice();
  c().Seller.SetNameStr("ООО\r\n«Северный Луч»");
  const std::string first = (root_ / "home" / "first.xml").string();
  const std::string second = (root_ / "home" / "second.xml").string();
  ChooseFile(first);
  page_.Click(w().btnZapisz);
  ChooseFile(first);
  page_.Click(w().btnWczytaj);
  EXPECT_EQ(c().Seller.NameStr(), "ООО\r\n«Северный Луч»");
  ChooseFile(second);
  page_.Click(w().btnZapisz);
  EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];
  EXPECT_EQ(ReadFile(second), ReadFile(first));
}

// The delivery number is written and read back; the header boxes that no element holds take no
// typing.
TEST_F(ReaderTest, TheDeliveryNumberIsWrittenAndReadBack) {
  FillInvoice();
  page_.Type(w().txtDefNrDost, "ПОСТ-1");
  const std::string path = (root_ / "home" / "delivery.xml").string();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  xml::Document saved;
  ASSERT_TRUE(saved.Load(path));
  EXPECT_EQ(portal::GetNodeValue(saved, "/Document-Invoice/Delivery/DeliveryNoteNumber", false),
            "ПОСТ-1");

  page_.Click(w().btnNowy);
  EXPECT_EQ(w().txtDefNrDost.Text(), "");
  ChooseFile(path);
  page_.Click(w().btnWczytaj);
  EXPECT_EQ(w().txtDefNrDost.Text(), "ПОСТ-1");
  EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];

  EXPECT_TRUE(w().txtDefNrDost.Enabled());
  for (const forms::Widget* unwritten : std::initializer_list<const forms::Widget*>{
           &w().txtDefDataDost, &w().txtNrPaymentOrder, &w().txtDataPaymentOrder, &w().txtNrWayBill,
           &w().txtDataWayBill}) {
    EXPECT_FALSE(unwritten->Enabled()) << unwritten->Name();
  }
}

// The invoice saves only the currency its reader takes: the rouble's former code is written as
// "RUB", another currency is refused before anything is written. A file's header codes that the
// boxes take load as typed into them, and save the same file.
TEST_F(ReaderTest, OnlyTheCurrencyTheReaderTakesIsSaved) {
  struct Case {
    const char* typed;
    const char* message;         // nullptr: saved
    const char* function = "O";  // typed into the function code box
  };
  const Case cases[] = {
      {"RUB", nullptr},
      {" RUR", nullptr},
      {"rub", nullptr},
      {"RUR", nullptr},
      {"\r\nRUB\r\n", nullptr},
      {"\tRUB\n", nullptr},
      {"RUB", nullptr, "o"},
      {"rur", nullptr, "\n o\n"},
      {"EUR", "Некорректное значение поля 'Валюта'"},
      {"", "Некорректное значение поля 'Валюта'"},
  };
  int n = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string("[") + test.typed + "][" + test.function + "]");
    FillInvoice();
    w().cboxWaluta.SetText(test.typed);
    w().cboxDocumentFunctionCode.SetText(test.function);
    const std::string path =
        (root_ / "home" / ("currency" + std::to_string(++n) + ".xml")).string();
    page_.ClearMessages();
    ChooseFile(path);
    page_.Click(w().btnZapisz);
    if (test.message != nullptr) {
      EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{test.message});
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_EQ(w().cboxWaluta.Text(), test.typed);
      continue;
    }
    EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];
    EXPECT_EQ(w().cboxWaluta.Text(), "RUB");
    const std::string saved = ReadFile(path);
    ChooseFile(path);
    page_.Click(w().btnWczytaj);
    EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];
    EXPECT_EQ(w().cboxWaluta.Text(), "RUB");

    // The same codes in the file, as a writer left them: loaded as the boxes took them.
    std::string file = saved;
    const std::string kept_function = portal::TypedCode(test.function);
    for (const auto& [element, given, kept] :
         {std::tuple<std::string, std::string, std::string>{"InvoiceCurrency", test.typed, "RUB"},
          {"DocumentFunctionCode", test.function, kept_function}}) {
      const std::string from = "<" + element + ">" + kept + "<";
      ASSERT_NE(file.find(from), std::string::npos) << from;
      file.replace(file.find(from), from.size(), "<" + element + ">" + given + "<");
    }
    page_.ClearMessages();
    Load(file);
    EXPECT_TRUE(page_.MessageTexts().empty()) << page_.MessageTexts()[0];
    EXPECT_EQ(w().cboxWaluta.Text(), "RUB");
    EXPECT_EQ(w().cboxDocumentFunctionCode.Text(), kept_function);
    const std::string again = (root_ / "home" / ("again" + std::to_string(n) + ".xml")).string();
    ChooseFile(again);
    page_.Click(w().btnZapisz);
    EXPECT_EQ(ReadFile(again), saved);
  }
}

TEST_F(ReaderTest, ADateThatIsNoDateStopsTheReadingThere) {
  for (const char* date :
       {"<InvoiceDate>2024-02-30</InvoiceDate>", "<InvoiceDate>0</InvoiceDate>"}) {
    SCOPED_TRACE(date);
    page_.ClearMessages();
    Load(InvoiceFile(Header("RUB", "O", date), OneLine("<EAN>1</EAN>")));
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kIncorrect});
    EXPECT_EQ(w().txtNrFakt.Text(), "F-9");
    EXPECT_EQ(c().LineCount, 0);
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, 1), "");
    EXPECT_TRUE(w().Enabled());
  }
}

// A date left out ("-1" or blank, however the file lays out its element) is a missing one: the
// rest of the file comes in, and the file is one filled in wrongly.
TEST_F(ReaderTest, ADateLeftOutIsMissingWhateverItsWhiteSpace) {
  for (const char* date :
       {"", "<InvoiceDate>-1</InvoiceDate>", "<InvoiceDate>\n  -1\n</InvoiceDate>",
        "<InvoiceDate/>", "<InvoiceDate>\n\t</InvoiceDate>"}) {
    SCOPED_TRACE(date);
    page_.ClearMessages();
    Load(InvoiceFile(Header("RUB", "O", date), OneLine("<EAN>1</EAN>")));
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kIncorrect});
    EXPECT_EQ(w().txtNrFakt.Text(), "F-9");
    EXPECT_EQ(c().LineCount, 1);
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColEan), "1");
  }
}

TEST_F(ReaderTest, LineCellsFollowTheFileReadersRules) {
  const std::string lines =
      "<Invoice-Lines>"
      "<Line><Line-Item><LineNumber>1</LineNumber><EAN>4607000001001</EAN><ItemDescription>"
      "<![CDATA[Чай]]></ItemDescription><InvoiceQuantity>2</InvoiceQuantity>"
      "<InvoiceUnitNetPrice>12.34567</InvoiceUnitNetPrice>"
      "<TaxRate>18</TaxRate><TaxCategoryCode>E</TaxCategoryCode><TaxAmount>1</TaxAmount>"
      "<NetAmount>2</NetAmount><GrossAmount>3</GrossAmount><SupplierItemCode>S</SupplierItemCode>"
      "<UnitOfMeasure>PCE</UnitOfMeasure></Line-Item></Line>"
      "<Line><Line-Item><TaxRate>Неоподаткований</TaxRate></Line-Item></Line>"
      "<Line><Line-Item><InvoiceQuantity>7</InvoiceQuantity></Line-Item></Line>"
      "</Invoice-Lines>";
  const std::string summary =
      "<Invoice-Summary><TotalLines>3</TotalLines><TotalNetAmount>2</TotalNetAmount>"
      "<Tax-Summary><Tax-Summary-Line><TaxRate>18</TaxRate><TaxAmount>1</TaxAmount>"
      "</Tax-Summary-Line><Tax-Summary-Line><TaxRate>10</TaxRate></Tax-Summary-Line>"
      "</Tax-Summary></Invoice-Summary>";
  Load(InvoiceFile(Header(), lines, summary));
  EXPECT_TRUE(page_.MessageTexts().empty());
  const forms::Grid& g = w().grdPozycje;
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"1",        "4607000001001",
                                                 "Чай",      "2,000",
                                                 "12,34567", std::string(kNotTaxed),
                                                 "",         "1,00",
                                                 "2,00",     "",
                                                 "",         "",
                                                 "",         "",
                                                 "-1",       "",
                                                 "3,00",     "",
                                                 "S",        "-1",
                                                 "",         "",
                                                 "PCE",      ""}));
  EXPECT_EQ(g.TextMatrix(2, 5), kNotTaxed);
  EXPECT_EQ(g.TextMatrix(3, 3), "7,000");
  EXPECT_EQ(g.TextMatrix(3, 0), "-1");
  // The first line is complete; the others are shaded.
  EXPECT_EQ(c().CompleteLineCount, 1);
  EXPECT_NE(g.FormatAt(1, 1).back_color, kIncompleteLine);
  EXPECT_EQ(g.FormatAt(2, 1).back_color, kIncompleteLine);
  EXPECT_EQ(g.FormatAt(3, 22).back_color, kIncompleteLine);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_TRUE(g.Redraw());
  // The totals and rate rows are the sums of the complete lines, not the file's summary.
  EXPECT_EQ(Row(w().grdSuma, 1), (std::vector<std::string>{"1", "2,00", "2,00", "1,00", "3,00"}));
  EXPECT_EQ(w().grdStawki.Rows(), 2);
  EXPECT_EQ(Row(w().grdStawki, 1),
            (std::vector<std::string>{std::string(kNotTaxed), "1,00", "2,00", "2,00", "3,00"}));
}

// A file whose summary disagrees with its lines (a line changed by hand) is loaded with the
// sums of its lines, so that it is saved and sent with them; a missing quantity reads "-1",
// which is no quantity, and leaves its line out of them.
TEST_F(ReaderTest, TotalsAndRateRowsAreTheSumsOfTheLines) {
  auto line = [](const std::string& number, const std::string& quantity,
                 const std::string& amounts) {
    return "<Line><Line-Item><LineNumber>" + number +
           "</LineNumber><EAN>4607000001001</EAN><ItemDescription>Чай</ItemDescription>" +
           quantity + "<InvoiceUnitNetPrice>10</InvoiceUnitNetPrice><TaxRate>18</TaxRate>" +
           amounts + "<SupplierItemCode>S</SupplierItemCode><UnitOfMeasure>PCE</UnitOfMeasure>" +
           "</Line-Item></Line>";
  };
  const std::string lines =
      "<Invoice-Lines>" +
      line(
          "1", "<InvoiceQuantity>1</InvoiceQuantity>",
          "<TaxAmount>0.00</TaxAmount><NetAmount>0.01</NetAmount><GrossAmount>0.01</GrossAmount>") +
      line("2", "<InvoiceQuantity>2</InvoiceQuantity>",
           "<TaxAmount>3.60</TaxAmount><NetAmount>20.00</NetAmount><GrossAmount>23.60</"
           "GrossAmount>") +
      "<!-- a comment between two lines is no line -->" +
      line("3", "",
           "<TaxAmount>1.80</TaxAmount><NetAmount>10.00</NetAmount><GrossAmount>11.80</"
           "GrossAmount>") +
      "</Invoice-Lines>";
  const std::string summary =
      "<Invoice-Summary><TotalLines>3</TotalLines><TotalNetAmount>10260.00</TotalNetAmount>"
      "<TotalTaxableBasis>10260.00</TotalTaxableBasis><TotalTaxAmount>1846.80</TotalTaxAmount>"
      "<TotalGrossAmount>12106.80</TotalGrossAmount><Tax-Summary><Tax-Summary-Line><TaxRate>18"
      "</TaxRate><TaxAmount>1846.80</TaxAmount><TaxableBasis>10260.00</TaxableBasis>"
      "<TaxableAmount>10260.00</TaxableAmount><GrossAmount>12106.80</GrossAmount>"
      "</Tax-Summary-Line></Tax-Summary></Invoice-Summary>";
  Load(InvoiceFile(Header(), lines, summary));
  EXPECT_TRUE(page_.MessageTexts().empty());
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_EQ(w().grdPozycje.TextMatrix(3, kColQuantity), "-1,000");
  EXPECT_EQ(w().grdPozycje.FormatAt(3, kColEan).back_color, kIncompleteLine);
  EXPECT_EQ(Row(w().grdSuma, 1),
            (std::vector<std::string>{"2", "20,01", "20,01", "3,60", "23,61"}));
  EXPECT_EQ(w().grdStawki.Rows(), 2);
  EXPECT_EQ(Row(w().grdStawki, 1),
            (std::vector<std::string>{"18,00", "3,60", "20,01", "20,01", "23,61"}));
}

// A file's line amounts of more decimals than the invoice writes take its kopecks, and the
// gross is the net plus the VAT so kept: each line, its rate row and the totals keep
// gross = net + VAT, as loaded and as saved (each rounded on its own, 11.80589 would be 11.81).
TEST_F(ReaderTest, AmountsOfMoreDecimalsKeepGrossTheSumOfNetAndVat) {
  // A whole invoice of this control, its lines replaced by three of more decimals.
  FillInvoice();
  const std::string base = (root_ / "home" / "base.xml").string();
  ChooseFile(base);
  page_.Click(w().btnZapisz);
  std::ifstream in(base, std::ios::binary);
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string lines;
  for (const char* number : {"1", "2", "3"}) {
    lines += std::string("<Line><Line-Item><LineNumber>") + number +
             "</LineNumber><EAN>4607000001001</EAN><ItemDescription>Чай</ItemDescription>"
             "<InvoiceQuantity>1.000</InvoiceQuantity><InvoiceUnitNetPrice>10.00499"
             "</InvoiceUnitNetPrice><TaxRate>18</TaxRate><TaxAmount>1.80090</TaxAmount>"
             "<NetAmount>10.00499</NetAmount><GrossAmount>11.80589</GrossAmount>"
             "<SupplierItemCode>S</SupplierItemCode><UnitOfMeasure>PCE</UnitOfMeasure>"
             "</Line-Item></Line>";
  }
  const size_t from = file.find("<Invoice-Lines>") + std::string("<Invoice-Lines>").size();
  file.replace(from, file.find("</Invoice-Lines>") - from, lines);
  page_.ClearMessages();
  Load(file);
  EXPECT_TRUE(page_.MessageTexts().empty());
  const forms::Grid& g = w().grdPozycje;
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(g.TextMatrix(row, kColNetAmount), "10,00");
    EXPECT_EQ(g.TextMatrix(row, kColTaxAmount), "1,80");
    EXPECT_EQ(g.TextMatrix(row, kColGrossAmount), "11,80");
  }
  EXPECT_EQ(Row(w().grdStawki, 1),
            (std::vector<std::string>{"18,00", "5,40", "30,00", "30,00", "35,40"}));
  EXPECT_EQ(Row(w().grdSuma, 1),
            (std::vector<std::string>{"3", "30,00", "30,00", "5,40", "35,40"}));
  const std::string path = (root_ / "home" / "saved.xml").string();
  ChooseFile(path);
  page_.Click(w().btnZapisz);
  EXPECT_TRUE(page_.MessageTexts().empty());
  xml::Document saved;
  ASSERT_TRUE(saved.Load(path));
  const std::string item = "/Document-Invoice/Invoice-Lines/Line[3]/Line-Item/";
  EXPECT_EQ(portal::GetNodeValue(saved, item + "NetAmount", false), "10.00");
  EXPECT_EQ(portal::GetNodeValue(saved, item + "TaxAmount", false), "1.80");
  EXPECT_EQ(portal::GetNodeValue(saved, item + "GrossAmount", false), "11.80");
  const std::string summary = "/Document-Invoice/Invoice-Summary/";
  EXPECT_EQ(portal::GetNodeValue(saved, summary + "TotalGrossAmount", false), "35.40");
  EXPECT_EQ(
      portal::GetNodeValue(saved, summary + "Tax-Summary/Tax-Summary-Line/GrossAmount", false),
      "35.40");
}

// A line without one of its amounts has it mended from the other two (gross = net + VAT), so
// that the invoice saved, loaded and saved again is the same file; a line without two of them is
// shaded and keeps the invoice in, named. No amount reads, shows or is written as -1.
TEST_F(ReaderTest, AMissingAmountIsMendedFromTheOthersOrKeepsTheLineIn) {
  const std::string base = SavedInvoice();
  const std::string net = "<NetAmount>25.25</NetAmount>";
  const std::string tax = "<TaxAmount>4.55</TaxAmount>";
  const std::string gross = "<GrossAmount>29.80</GrossAmount>";
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> replaced;  // in line 1, the first of each
    const char* refused_field;  // nullptr: mended, the line complete
  };
  const Case cases[] = {
      {"no gross", {{gross, ""}}, nullptr},
      {"gross -1", {{gross, "<GrossAmount>-1</GrossAmount>"}}, nullptr},
      {"empty gross", {{gross, "<GrossAmount/>"}}, nullptr},
      {"no net", {{net, ""}}, nullptr},
      {"no VAT", {{tax, ""}}, nullptr},
      {"neither net nor gross", {{net, ""}, {gross, ""}}, "NetAmount"},
      {"no amount", {{net, ""}, {tax, ""}, {gross, ""}}, "TaxAmount"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string file = base;
    for (const auto& [from, to] : k.replaced) {
      ASSERT_NE(file.find(from), std::string::npos);
      file.replace(file.find(from), from.size(), to);
    }
    page_.ClearMessages();
    Load(file);
    EXPECT_TRUE(page_.MessageTexts().empty());
    const forms::Grid& g = w().grdPozycje;
    if (k.refused_field == nullptr) {
      EXPECT_EQ(g.TextMatrix(1, kColTaxAmount), "4,55");
      EXPECT_EQ(g.TextMatrix(1, kColNetAmount), "25,25");
      EXPECT_EQ(g.TextMatrix(1, kColGrossAmount), "29,80");
      EXPECT_EQ(c().CompleteLineCount, 2);
      const std::string path = (root_ / "home" / "again.xml").string();
      ChooseFile(path);
      page_.Click(w().btnZapisz);
      EXPECT_TRUE(page_.MessageTexts().empty());
      EXPECT_EQ(ReadFile(path), base);
      continue;
    }
    const std::size_t dialogs = page_.ModalForms().size();
    page_.Click(w().btnZapisz);
    for (int col : {kColTaxAmount, kColNetAmount, kColGrossAmount}) {
      EXPECT_NE(g.TextMatrix(1, col), "-1,00") << col;
    }
    EXPECT_EQ(g.FormatAt(1, kColEan).back_color, kIncompleteLine);
    EXPECT_EQ(Row(w().grdSuma, 1),
              (std::vector<std::string>{"1", "50,00", "50,00", "5,00", "55,00"}));
    EXPECT_EQ(page_.MessageTexts(),
              (std::vector<std::string>{std::string("Не все товарные позиции отгружены целиком."
                                                    "\rПозиция номер 1, поле '") +
                                        k.refused_field + "'."}));
    EXPECT_EQ(page_.ModalForms().size(), dialogs) << "no file asked for";
  }
}

// A net or a VAT the file lacks is mended from the amounts as the file gives them, rounded once,
// never from the other two already rounded to kopecks (12106.81 - 1846.80 would be 10260.01);
// a missing gross is the net plus the VAT as the line keeps them.
TEST_F(ReaderTest, AMissingAmountIsMendedFromTheAmountsAsGivenRoundedOnce) {
  struct Case {
    std::string amounts;
    int mended_col;
    std::string mended;
    std::string gross;  // the line's gross: its net plus its VAT as it keeps them
  };
  const Case cases[] = {
      {"<TaxAmount>1846.80090</TaxAmount><GrossAmount>12106.80589</GrossAmount>", kColNetAmount,
       "10260,00", "12106,80"},
      {"<NetAmount>10260.00499</NetAmount><GrossAmount>12106.80589</GrossAmount>", kColTaxAmount,
       "1846,80", "12106,80"},
      {"<NetAmount>10260.00499</NetAmount><TaxAmount>1846.80090</TaxAmount>", kColGrossAmount,
       "12106,80", "12106,80"},
      {"<TaxAmount>-1846.80090</TaxAmount><GrossAmount>-12106.80589</GrossAmount>", kColNetAmount,
       "-10260,00", "-12106,80"},
      // Two amounts whose exact difference passes 128 bits: still exact, rounded once.
      {"<TaxAmount>0.00001</TaxAmount><GrossAmount>1" + std::string(35, '0') + ".00</GrossAmount>",
       kColNetAmount, "1" + std::string(35, '0') + ",00", "1" + std::string(35, '0') + ",00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.amounts);
    page_.ClearMessages();
    Load(InvoiceFile(Header(), OneLine(std::string("<LineNumber>1</LineNumber><EAN>4607000001001"
                                                   "</EAN><ItemDescription>Чай</ItemDescription>"
                                                   "<InvoiceQuantity>120.000</InvoiceQuantity>"
                                                   "<InvoiceUnitNetPrice>85.50004"
                                                   "</InvoiceUnitNetPrice><TaxRate>18</TaxRate>") +
                                       k.amounts +
                                       "<SupplierItemCode>S</SupplierItemCode>"
                                       "<UnitOfMeasure>PCE</UnitOfMeasure>")));
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, k.mended_col), k.mended);
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColGrossAmount), k.gross);
  }
}

// A file's country of origin is the ISO code however the file lays it out.
TEST_F(ReaderTest, ACountryOfOriginIsReadAsItsCode) {
  const struct {
    const char* given;
    const char* cell;
  } cases[] = {{"RU", "RU"}, {" RU ", "RU"}, {"\tRU\n", "RU"}, {"\n        ru\n      ", "RU"},
               {"Ru", "RU"}, {"", ""},       {"XK", "XK"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.given);
    page_.ClearMessages();
    Load(InvoiceFile(Header(),
                     OneLine(std::string("<LineNumber>1</LineNumber><EAN>4607000001001</EAN>"
                                         "<ItemDescription>Чай</ItemDescription>"
                                         "<InvoiceQuantity>2.000</InvoiceQuantity>"
                                         "<InvoiceUnitNetPrice>10.00</InvoiceUnitNetPrice>"
                                         "<TaxRate>18</TaxRate><TaxAmount>3.60</TaxAmount>"
                                         "<NetAmount>20.00</NetAmount>"
                                         "<GrossAmount>23.60</GrossAmount>"
                                         "<SupplierItemCode>S</SupplierItemCode>"
                                         "<UnitOfMeasure>PCE</UnitOfMeasure>"
                                         "<CountryOfOriginCode>") +
                             k.given + "</CountryOfOriginCode>")));
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColCountry), k.cell);
  }
}

// A header value a file leaves out ("-1" or blank, however laid out) loads, is refused and is
// saved as the file without the element: an invoice number left out is named once the file is
// in, a receiving advice number is asked for before the save, a delivery note number is written
// empty.
TEST_F(ReaderTest, AHeaderValueLeftOutLoadsAndSavesAsTheFileWithoutIt) {
  w().txtDefNrDost.SetText("ПН-3");
  const std::string file = SavedInvoice();
  const support::HeldElement cases[] = {
      {"<InvoiceNumber>F-2024/17</InvoiceNumber>", "InvoiceNumber"},
      {"<ReceivingAdviceNumber>ПР-5</ReceivingAdviceNumber>", "ReceivingAdviceNumber"},
      {"<DeliveryNoteNumber>ПН-3</DeliveryNoteNumber>", "DeliveryNoteNumber"},
  };
  const std::string load_path = (root_ / "home" / "invoice.xml").string();
  const std::string path = (root_ / "home" / "again.xml").string();
  // The file dialog picks `chosen`; a save refused before it opens leaves its pick for the next.
  std::string chosen;
  auto click_for = [&](const std::string& file_path, forms::CommandButton& button) {
    chosen = file_path;
    if (page_.PendingModalHandlers() == 0) {
      page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                                [&chosen](dialog::DlgWczytajZapisz& d) {
                                                  d.SelectedFilePath = chosen;
                                                  d.Hide();
                                                });
    }
    page_.Click(button);
  };
  // The words of the load and of the save, then the saved file ("" for none).
  auto load_and_save = [&](const std::string& element, const std::string& in_place) {
    std::string changed = file;
    changed.replace(changed.find(element), element.size(), in_place);
    std::ofstream(load_path, std::ios::binary) << changed;
    std::filesystem::remove(path);
    page_.ClearMessages();
    click_for(load_path, w().btnWczytaj);
    std::vector<std::string> outcome = page_.MessageTexts();
    page_.ClearMessages();
    click_for(path, w().btnZapisz);
    for (const std::string& text : page_.MessageTexts()) outcome.push_back(text);
    outcome.push_back(std::filesystem::exists(path) ? ReadFile(path) : "");
    return outcome;
  };
  support::ExpectLeftOutReadsAsWithout(cases, load_and_save);
}

// A line's value left out ("-1" or blank, however laid out) reads as the line without its
// element: a "-1" country is none, an empty EAN the missing one.
TEST_F(ReaderTest, ALineValueLeftOutReadsAsTheLineWithoutItsElement) {
  const std::string line =
      "<LineNumber>1</LineNumber><EAN>4607000001001</EAN><ItemDescription>Чай</ItemDescription>"
      "<InvoiceQuantity>2.000</InvoiceQuantity><InvoiceUnitNetPrice>10.00</InvoiceUnitNetPrice>"
      "<TaxRate>18</TaxRate><TaxAmount>3.60</TaxAmount><NetAmount>20.00</NetAmount>"
      "<GrossAmount>23.60</GrossAmount><SupplierItemCode>S</SupplierItemCode>"
      "<UnitOfMeasure>PCE</UnitOfMeasure><CountryOfOriginCode>RU</CountryOfOriginCode>";
  const support::HeldElement cases[] = {
      {"<EAN>4607000001001</EAN>", "EAN"},
      {"<CountryOfOriginCode>RU</CountryOfOriginCode>", "CountryOfOriginCode"}};
  auto load = [&](const std::string& element, const std::string& in_place) {
    std::string items = line;
    items.replace(items.find(element), element.size(), in_place);
    page_.ClearMessages();
    Load(InvoiceFile(Header(), OneLine(items)));
    return std::make_pair(Shown().lines, c().CompleteLineCount);
  };
  support::ExpectLeftOutReadsAsWithout(cases, load);
}

// A line whose values are all left out, or an empty line (or one written "-1"), is still a line
// of the file: it comes in as an incomplete line, which the save refuses, never dropped without
// a word.
TEST_F(ReaderTest, ALineWithEveryValueLeftOutComesInIncomplete) {
  const std::string good =
      "<Line><Line-Item><LineNumber>2</LineNumber><EAN>4607000001001</EAN>"
      "<ItemDescription>Чай</ItemDescription><InvoiceQuantity>2.000</InvoiceQuantity>"
      "<InvoiceUnitNetPrice>10.00</InvoiceUnitNetPrice><TaxRate>18</TaxRate>"
      "<TaxAmount>3.60</TaxAmount><NetAmount>20.00</NetAmount><GrossAmount>23.60</GrossAmount>"
      "<SupplierItemCode>S</SupplierItemCode><UnitOfMeasure>PCE</UnitOfMeasure></Line-Item>"
      "</Line>";
  for (const std::string& left_out :
       {std::string("<Line/>"), std::string("<Line><Line-Item/></Line>"),
        std::string("<Line>-1</Line>"), std::string("<Line><Line-Item>\n  -1\n</Line-Item></Line>"),
        std::string("<Line><Line-Item><LineNumber>-1</LineNumber><EAN>-1</EAN>"
                    "<ItemDescription> </ItemDescription><InvoiceQuantity>-1</InvoiceQuantity>"
                    "</Line-Item></Line>")}) {
    SCOPED_TRACE(left_out);
    page_.ClearMessages();
    Load(InvoiceFile(Header(), "<Invoice-Lines>" + left_out + good + "</Invoice-Lines>"));
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(c().CompleteLineCount, 1);
  }
}

// A quantity or price that its column's decimals carry past the reach of a number is shown as
// the file gave it, never as a number made from it, and its line is shaded and named.
TEST_F(ReaderTest, ANumberPastReachIsShownAsTheFileGaveIt) {
  const std::string nines = std::string(38, '9');
  const struct {
    const char* element;
    std::string given;
    const char* missing;
  } cases[] = {
      {"InvoiceQuantity", nines + ".9996", "InvoiceQuantity"},
      {"InvoiceQuantity", "1e38", "InvoiceQuantity"},
      {"InvoiceQuantity", "1E38", "InvoiceQuantity"},
      {"InvoiceUnitNetPrice", "1e38", "InvoiceUnitNetPrice"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.element) + " " + k.given);
    page_.ClearMessages();
    std::string quantity = "2.000";
    std::string price = "10.00";
    (std::string(k.element) == "InvoiceQuantity" ? quantity : price) = k.given;
    Load(
        InvoiceFile(Header(), OneLine("<LineNumber>1</LineNumber><EAN>4607000001001</EAN>"
                                      "<ItemDescription>Чай</ItemDescription>"
                                      "<InvoiceQuantity>" +
                                      quantity +
                                      "</InvoiceQuantity>"
                                      "<InvoiceUnitNetPrice>" +
                                      price +
                                      "</InvoiceUnitNetPrice>"
                                      "<TaxRate>18</TaxRate><TaxAmount>3.60</TaxAmount>"
                                      "<NetAmount>20.00</NetAmount><GrossAmount>23.60</GrossAmount>"
                                      "<SupplierItemCode>S</SupplierItemCode>"
                                      "<UnitOfMeasure>PCE</UnitOfMeasure>")));
    const forms::Grid& g = w().grdPozycje;
    const int col = std::string(k.element) == "InvoiceQuantity" ? kColQuantity : kColPrice;
    EXPECT_EQ(g.TextMatrix(1, col), k.given);
    EXPECT_EQ(g.FormatAt(1, col).back_color, kIncompleteLine);
    EXPECT_FALSE(c().FirstEmptyLineField(1));
    EXPECT_EQ(c().MissingFieldName, k.missing);
  }
}

// A complete line of the file, each value as given.
std::string CompleteLine(const std::string& quantity = "2.000", const std::string& rate = "18",
                         const std::string& net = "20.00", const std::string& vat = "3.60",
                         const std::string& price = "10.00") {
  return OneLine(
      "<LineNumber>1</LineNumber><EAN>4607000001001</EAN>"
      "<ItemDescription>Чай</ItemDescription><InvoiceQuantity>" +
      quantity + "</InvoiceQuantity><InvoiceUnitNetPrice>" + price +
      "</InvoiceUnitNetPrice><TaxRate>" + rate + "</TaxRate><TaxAmount>" + vat +
      "</TaxAmount><NetAmount>" + net +
      "</NetAmount><GrossAmount>23.60</GrossAmount>"
      "<SupplierItemCode>S</SupplierItemCode><UnitOfMeasure>PCE</UnitOfMeasure>");
}

// XML writers put a value on a line of its own: a number with tabs and line breaks around it is
// that number, as one with blanks around it is, wherever the line's numbers are read.
TEST_F(ReaderTest, ANumberOnALineOfItsOwnIsThatNumber) {
  Load(InvoiceFile(Header(), CompleteLine()));
  ASSERT_TRUE(page_.MessageTexts().empty());
  const Visible plain = Shown();
  const struct {
    const char* name;
    std::string line;
  } cases[] = {
      {"a rate between a tab and a line break", CompleteLine("2.000", "\t18\n")},
      {"a rate before a line break", CompleteLine("2.000", "18\n")},
      {"a net amount between a tab and a line break", CompleteLine("2.000", "18", "\t20.00\n")},
      {"a quantity between a tab and a line break", CompleteLine("\t2.000\n")},
      {"every number on a line of its own, CRLF",
       CompleteLine("\r\n      2.000\r\n    ", "\r\n18\r\n", "\r\n20.00\r\n", "\n\t\t3.60\n\t",
                    "\n10.00 \r\n")},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    page_.ClearMessages();
    Load(InvoiceFile(Header(), k.line));
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_EQ(c().CompleteLineCount, 1);
    EXPECT_EQ(Shown(), plain);
  }
}

// A date of the file is read as every document's date is: by its day, a two-digit year in the
// documents' order; a dash date that also names a day read day first ("24-03-14": 14 March 2024
// or 24 March 2014), or one in another order, names no day and stops the reading.
TEST_F(ReaderTest, DatesAreReadInTheDocumentsOrder) {
  const struct {
    const char* invoice_date;
    const char* order_date;
    const char* invoice_day;  // nullptr: the reading stops at the invoice's date
    const char* order_day;
  } cases[] = {
      {"32-03-14", "30-02-24", "2032-03-14 00:00:00", "2030-02-24 00:00:00"},
      {"24-3-4T09:00:00Z", "\n99-12-31\n", "2024-03-04 00:00:00", "1999-12-31 00:00:00"},
      {"24-03-14", "2024-03-10", nullptr, nullptr},
      {"15-03-24", "2024-03-10", nullptr, nullptr},
      {"4-3-24", "2024-03-10", nullptr, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.invoice_date);
    page_.ClearMessages();
    std::string file = InvoiceFile(
        Header("RUB", "O", std::string("<InvoiceDate>") + k.invoice_date + "</InvoiceDate>"),
        CompleteLine());
    file.replace(file.find("<Order><BuyerOrderNumber/></Order>"),
                 std::string("<Order><BuyerOrderNumber/></Order>").size(),
                 std::string("<Order><BuyerOrderNumber>Z-3</BuyerOrderNumber><BuyerOrderDate>") +
                     k.order_date + "</BuyerOrderDate></Order>");
    Load(file);
    if (k.invoice_day == nullptr) {
      EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kIncorrect});
      EXPECT_EQ(c().LineCount, 0);
      continue;
    }
    EXPECT_TRUE(page_.MessageTexts().empty());
    EXPECT_EQ(w().txtDataFakt.Value()->ToString(), k.invoice_day);
    EXPECT_EQ(w().dtpBuyerOrderDate.Value()->ToString(), k.order_day);
  }
}

// The invoice writes a line's amounts in kopecks: a file's amount that fits the box's 3 decimals
// but rounds past the reach of a number in 2 ("99...9.995" under a "." desktop) is no amount of
// the invoice; its line is refused by it, and no VAT made from it leaves the control.
TEST_F(ReaderTest, AnAmountPastTheReachInKopecksRefusesItsLine) {
  support::UseSeparator(".");
  const std::string net = std::string(38, '9') + ".995";
  Load(InvoiceFile(Header(),
                   OneLine("<LineNumber>1</LineNumber><EAN>4607000001001</EAN>"
                           "<ItemDescription>Чай</ItemDescription>"
                           "<InvoiceQuantity>2.000</InvoiceQuantity>"
                           "<InvoiceUnitNetPrice>10.00</InvoiceUnitNetPrice><TaxRate>18</TaxRate>"
                           "<NetAmount>" +
                           net +
                           "</NetAmount><GrossAmount>23.60</GrossAmount>"
                           "<SupplierItemCode>S</SupplierItemCode>"
                           "<UnitOfMeasure>PCE</UnitOfMeasure>")));
  const forms::Grid& g = w().grdPozycje;
  EXPECT_EQ(g.TextMatrix(1, kColNetAmount), net);
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().MissingFieldName, "NetAmount");
}

// Lines each within the reach of a number whose amounts add up past it: the line that carries
// the invoice's net, VAT or gross total, or a rate's row, past the reach is refused by that amount
// and named by the save, which writes nothing, so no total past the reach is saved or sent. Only
// the totals written count: a file's negative amounts may bring a sum back within the reach.
TEST_F(ReaderTest, ALineTakingATotalPastTheReachIsRefusedByItsAmount) {
  const std::string file = SavedInvoice();
  // A line of quantity 1 at that net price (the net's size: a file's amounts may be negative)
  // and rate, with its amounts.
  auto line = [](int number, const std::string& net, const char* rate, const std::string& tax,
                 const std::string& gross) {
    return "<Line><Line-Item><LineNumber>" + std::to_string(number) +
           "</LineNumber><EAN>4607000001001</EAN><ItemDescription>Чай</ItemDescription>"
           "<InvoiceQuantity>1.000</InvoiceQuantity><InvoiceUnitNetPrice>" +
           net.substr(net.starts_with('-') ? 1 : 0) + "</InvoiceUnitNetPrice><TaxRate>" + rate +
           "</TaxRate><TaxAmount>" + tax + "</TaxAmount><NetAmount>" + net +
           "</NetAmount><GrossAmount>" + gross +
           "</GrossAmount><SupplierItemCode>S</SupplierItemCode>"
           "<UnitOfMeasure>PCE</UnitOfMeasure></Line-Item></Line>";
  };
  const std::string e37 = std::string(37, '0') + ".00";
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* refused;  // the save's naming of the refused line; nothing: none is
  };
  const Case cases[] = {
      {"net",
       {line(1, "6" + e37, "0", "0.00", "6" + e37), line(2, "6" + e37, "0", "0.00", "6" + e37)},
       "Позиция номер 2, поле 'NetAmount'."},
      {"net of the third line",
       {line(1, "4" + e37, "0", "0.00", "4" + e37), line(2, "4" + e37, "0", "0.00", "4" + e37),
        line(3, "4" + e37, "0", "0.00", "4" + e37)},
       "Позиция номер 3, поле 'NetAmount'."},
      {"gross",
       {line(1, "45" + e37.substr(1), "20", "9" + e37.substr(1), "54" + e37.substr(1)),
        line(2, "45" + e37.substr(1), "20", "9" + e37.substr(1), "54" + e37.substr(1))},
       "Позиция номер 2, поле 'GrossAmount [54000000000000000000000000000000000000,00]'."},
      {"past partway, within at the end",
       {line(1, "6" + e37, "0", "0.00", "6" + e37), line(2, "6" + e37, "0", "0.00", "6" + e37),
        line(3, "-6" + e37, "0", "0.00", "-6" + e37)},
       nullptr},
      {"a rate's row past, the totals within",
       {line(1, "-5" + e37, "18", "-9" + e37.substr(1), "-59" + e37.substr(1)),
        line(2, "99" + e37.substr(1), "0", "0.00", "99" + e37.substr(1)),
        line(3, "5" + e37, "0", "0.00", "5" + e37)},
       "Позиция номер 3, поле 'NetAmount'."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string lines;
    for (const std::string& l : k.lines) lines += l;
    std::string changed = file;
    const size_t from = changed.find("<Invoice-Lines>") + std::string("<Invoice-Lines>").size();
    changed.replace(from, changed.find("</Invoice-Lines>") - from, lines);
    page_.ClearMessages();
    Load(changed);
    EXPECT_TRUE(page_.MessageTexts().empty());
    if (k.refused == nullptr) {
      EXPECT_EQ(c().CompleteLineCount, c().LineCount);
      continue;
    }
    EXPECT_EQ(c().CompleteLineCount, c().LineCount - 1);
    const std::size_t dialogs = page_.ModalForms().size();
    page_.Click(w().btnZapisz);
    EXPECT_EQ(page_.MessageTexts(),
              (std::vector<std::string>{
                  std::string("Не все товарные позиции отгружены целиком.\r") + k.refused}));
    EXPECT_EQ(page_.ModalForms().size(), dialogs) << "no file asked for";
  }
}

// Files written in the old code page carry no declaration; they still load.
TEST_F(ReaderTest, FileOfTheOldCodePageLoads) {
  // A file without declaration is read in the code page of the user's language where it names
  // one of the documents' code pages; else in the invoice's own, windows-1251.
  struct Case {
    const char* language;
    const char* encoding;
    const char* number;
  };
  const Case cases[] = {
      {"", "windows-1251", "СФ-12/3"},
      {"ru", "windows-1251", "СФ-12/3"},
      {"uk", "windows-1251", "СФ-12/3"},
      {"pl", "windows-1250", "F-Łódź"},
      {"lt", "windows-1257", "S-Šiaulių"},
      {"en", "windows-1251", "СФ-12/3"},
      {"de", "windows-1251", "СФ-12/3"},
      // The file's only letters beyond ASCII happen to be well-formed UTF-8 ("ÓŁ" is U+04E3).
      {"pl", "windows-1250", "F-PÓŁKA"},
      {"pl", "windows-1250", "F-MĘŻCZYZNA"},
      {"lt", "windows-1257", "S-GATVĖ»"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.language) + " " + test.number);
    locale::OverrideLanguage(test.language);
    std::string file = InvoiceFile(Header(), OneLine("<EAN>1</EAN>"));
    if (std::string(test.encoding) != "windows-1251") {
      file.replace(file.find("Другой покупатель"), std::string("Другой покупатель").size(),
                   "Kupiec");
    }
    file.replace(file.find("F-9"), 3, test.number);
    Load(text::FromUtf8(file, test.encoding));
    EXPECT_EQ(w().txtNrFakt.Text(), test.number);
    EXPECT_EQ(c().LineCount, 1);
    EXPECT_TRUE(page_.MessageTexts().empty());
  }
  locale::ClearLanguageOverride();
}

TEST_F(ReaderTest, OrderReferenceOfTheFile) {
  // Without an order number element the box shows -1 and the date picker is enabled.
  std::string without_order = InvoiceFile(Header(), OneLine(""));
  without_order.replace(without_order.find("<Order><BuyerOrderNumber/></Order>"),
                        std::string("<Order><BuyerOrderNumber/></Order>").size(), "<Order/>");
  Load(without_order);
  EXPECT_EQ(w().txtBuyerOrderNumber.Text(), "-1");
  EXPECT_TRUE(w().dtpBuyerOrderDate.Enabled());
  EXPECT_TRUE(c().OrderNumberEditable);

  std::string with_order = InvoiceFile(Header(), OneLine(""));
  with_order.replace(with_order.find("<Order><BuyerOrderNumber/></Order>"),
                     std::string("<Order><BuyerOrderNumber/></Order>").size(),
                     "<Order><BuyerOrderNumber>Z-3</BuyerOrderNumber><BuyerOrderDate>2024-02-20"
                     "</BuyerOrderDate></Order>");
  page_.ClearMessages();
  Load(with_order);
  EXPECT_EQ(w().txtBuyerOrderNumber.Text(), "Z-3");
  EXPECT_EQ(w().dtpBuyerOrderDate.Value()->ToString(), "2024-02-20 00:00:00");
  EXPECT_TRUE(w().dtpBuyerOrderDate.Enabled());
}

// An order named without its date, however the file leaves the date out, never goes out with
// the day the picker shows unseen: the user is told to give it once the file is in, as for an
// order taken in without one. An order the file does not name asks for no date.
TEST_F(ReaderTest, AnOrdersDateLeftOutIsNamedOnceTheFileIsIn) {
  const std::string ask =
      "Не задано поле 'Дата заказа'; укажите дату заказа.\rПроверьте эти поля перед "
      "сохранением и отправкой документа.";
  const struct {
    const char* order;
    std::vector<std::string> messages;
  } cases[] = {
      {"<BuyerOrderNumber>Z-3</BuyerOrderNumber><BuyerOrderDate/>", {ask}},
      {"<BuyerOrderNumber>Z-3</BuyerOrderNumber><BuyerOrderDate>\n\t\t</BuyerOrderDate>", {ask}},
      {"<BuyerOrderNumber>Z-3</BuyerOrderNumber><BuyerOrderDate>\n  -1\n</BuyerOrderDate>", {ask}},
      {"<BuyerOrderNumber>Z-3</BuyerOrderNumber><BuyerOrderDate>-1</BuyerOrderDate>", {ask}},
      {"<BuyerOrderNumber>\n  Z-3\n</BuyerOrderNumber>", {ask}},
      // An order number left out shows as "-1" with the picker on: its date is asked for too.
      {"<BuyerOrderNumber>-1</BuyerOrderNumber><BuyerOrderDate>-1</BuyerOrderDate>", {ask}},
      {"", {ask}},
      {"<BuyerOrderNumber/><BuyerOrderDate/>", {}},
      {"<BuyerOrderNumber> </BuyerOrderNumber><BuyerOrderDate> </BuyerOrderDate>", {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.order);
    std::string file = InvoiceFile(Header(), CompleteLine());
    file.replace(file.find("<Order><BuyerOrderNumber/></Order>"),
                 std::string("<Order><BuyerOrderNumber/></Order>").size(),
                 std::string("<Order>") + k.order + "</Order>");
    page_.ClearMessages();
    Load(file);
    EXPECT_EQ(page_.MessageTexts(), k.messages);
    EXPECT_EQ(c().LineCount, 1);
  }
}

}  // namespace
}  // namespace kvad::invoice
