#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/invoice/control/invoice_fixture.h"

namespace kvad::invoice {
namespace {

class HeaderCheckTest : public InvoiceTest {
 protected:
  // A header and four parties that pass every check.
  void MakeValid() {
    for (Subject* party : {&c().Buyer, &c().Seller, &c().Consignor, &c().DeliveryPoint}) {
      for (SubjectField field :
           {SubjectField::kILN, SubjectField::kTaxID, SubjectField::kUtilizationRegisterNumber,
            SubjectField::kCodeBySubject, SubjectField::kNameStr, SubjectField::kManagingPerson,
            SubjectField::kAccountingContact, SubjectField::kStreetAndNumber,
            SubjectField::kCityName, SubjectField::kPostalCode, SubjectField::kCountry}) {
        party->Set(field, "1");
      }
    }
    c().DeliveryPoint.SetILN("4607000000004");
    w().txtNrFakt.SetText("F-1");
    w().txtReceivingAdviceNumber.SetText("R-1");
  }
  std::string FocusName() {
    const forms::Widget* focus = w().ActiveControl();
    return focus ? focus->Name() : "";
  }
};

TEST_F(HeaderCheckTest, TheFirstFailingFieldWinsAndGetsTheFocus) {
  struct Case {
    const char* name;
    std::function<void(KVADFakturaRU&)> spoil;
    const char* message;  // nullptr: passes
    const char* focus;    // the focus afterwards ("btnNowy": left where it was)
  };
  auto party_blank = [](Subject KVADFakturaRU::*party) {
    return [party](KVADFakturaRU& c) {
      Subject fresh;
      fresh.SetILN((c.*party).ILN());
      c.*party = fresh;
    };
  };
  const Case cases[] = {
      {"valid", [](KVADFakturaRU&) {}, nullptr, "btnNowy"},
      {"typed invoice without order number", [](KVADFakturaRU&) {}, nullptr, "btnNowy"},
      {"order number lost from an order's invoice",
       [](KVADFakturaRU& c) {
         c.OrderNumberEditable = false;
         c.Widgets().txtBuyerOrderNumber.SetText("  ");
         c.Widgets().txtNrFakt.SetText("");
       },
       "Не задано поле 'Номер заказа'", "txtBuyerOrderNumber"},
      {"invoice number blank before a bad delivery GLN",
       [](KVADFakturaRU& c) {
         c.Widgets().txtNrFakt.SetText(" ");
         c.DeliveryPoint.SetILN("123");
       },
       "Не задано поле 'Номер счета-фактуры'", "txtNrFakt"},
      {"invoice number of a tab", [](KVADFakturaRU& c) { c.Widgets().txtNrFakt.SetText("\t"); },
       "Не задано поле 'Номер счета-фактуры'", "txtNrFakt"},
      {"invoice number of a line break",
       [](KVADFakturaRU& c) { c.Widgets().txtNrFakt.SetText("\r\n"); },
       "Не задано поле 'Номер счета-фактуры'", "txtNrFakt"},
      {"receiving advice number of a line break",
       [](KVADFakturaRU& c) { c.Widgets().txtReceivingAdviceNumber.SetText("\r\n"); },
       "Не задано поле 'Номер приемки:'", "txtReceivingAdviceNumber"},
      {"seller's code of a tab",
       [](KVADFakturaRU& c) { c.Seller.Replace(SubjectField::kCodeBySubject, "\t"); },
       "Не задано значение Код поставщика субъекта Поставщика", "btnNowy"},
      {"delivery GLN of 12 digits",
       [](KVADFakturaRU& c) { c.DeliveryPoint.SetILN("460700000000"); },
       "Некорректное значение поля  'ILN адреса доставки'", "txtDeliveryPoint"},
      {"delivery GLN with a letter",
       [](KVADFakturaRU& c) { c.DeliveryPoint.SetILN("460700000000A"); },
       "Некорректное значение поля  'ILN адреса доставки'", "txtDeliveryPoint"},
      {"receiving advice number missing",
       [](KVADFakturaRU& c) { c.Widgets().txtReceivingAdviceNumber.SetText(""); },
       "Не задано поле 'Номер приемки:'", "txtReceivingAdviceNumber"},
      {"receiving advice number of 70",
       [](KVADFakturaRU& c) { c.Widgets().txtReceivingAdviceNumber.SetText(std::string(70, 'x')); },
       nullptr, "btnNowy"},
      {"receiving advice number of 71",
       [](KVADFakturaRU& c) { c.Widgets().txtReceivingAdviceNumber.SetText(std::string(71, 'x')); },
       "Некорректное значение поля  'Номер приемки:'", "txtReceivingAdviceNumber"},
      {"buyer without KPP", party_blank(&KVADFakturaRU::Buyer),
       "Не задано значение ИНН субъекта Покупателя", "btnNowy"},
      {"seller incomplete", party_blank(&KVADFakturaRU::Seller),
       "Не задано значение ИНН субъекта Поставщика", "btnNowy"},
      {"delivery point incomplete", party_blank(&KVADFakturaRU::DeliveryPoint),
       "Не задано значение Название субъекта Грузополучателя", "btnNowy"},
      {"consignor incomplete", party_blank(&KVADFakturaRU::Consignor),
       "Не задано значение Название субъекта Грузоотправителя", "btnNowy"},
  };
  for (const Case& hc : cases) {
    SCOPED_TRACE(hc.name);
    MakeControl();
    page_.ClearMessages();
    MakeValid();
    hc.spoil(c());
    page_.ClearMessages();  // a GLN with a letter warns as it is stored
    w().btnNowy.SetFocus();
    EXPECT_EQ(c().SprawdzNaglowek(), hc.message == nullptr);
    if (hc.message == nullptr) {
      EXPECT_TRUE(page_.Messages().empty());
    } else {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, hc.message);
      EXPECT_EQ(page_.Messages()[0].title, "KVAD");
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    }
    EXPECT_EQ(FocusName(), hc.focus);
  }
}

class LineCheckTest : public InvoiceTest {};

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(LineCheckTest, EachFieldOfALineIsChecked) {
  struct Case {
    int col;
    std::string value;
    const char* missing;  // nullptr: the line stays complete
  };
  const Case cases[] = {
      {1, "", "EAN produktu"},  // the line dialog asks for one, as an order taken in may lack it
      {1, "46070012345678", nullptr},
      {1, "460700123456789", "EAN produktu"},
      {1, "4607A", "EAN produktu"},
      {2, "   ", "ItemDescription"},
      {2, std::string(70, 'x'), nullptr},
      {2, std::string(71, 'x'), "ItemDescription"},
      {2, Repeat("Ж", 70), nullptr},
      {3, "", "InvoiceQuantity"},
      {3, "10.000", "InvoiceQuantity"},  // not a number with "," as separator
      {3, "-5,000", "InvoiceQuantity"},  // below 0, as the line dialog and the cell refuse it
      {3, "0,000", nullptr},
      {4, "x", "InvoiceUnitNetPrice"},
      {4, "-5,00000", "InvoiceUnitNetPrice"},
      {4, "0,00000", nullptr},
      {5, "Неоподаткований", nullptr},
      {5, "неоподаткований", "TaxRate"},
      {5, "", "TaxRate"},
      {5, "-10,00", "TaxRate"},  // a negative rate would make the tax negative
      {5, "0,00", nullptr},
      {7, "", "TaxAmount"},
      {8, "abc", "NetAmount"},
      {16, "x", "GrossAmount [x]"},
      {17, std::string(18, '1'), nullptr},
      {17, std::string(19, '1'), "BuyerItemCode"},
      {18, " ", "SupplierItemCode"},
      // A pasted empty spreadsheet cell brings a tab or a line break: no code either.
      {18, "\t", "SupplierItemCode"},
      {18, "\r\n", "SupplierItemCode"},
      {22, "\t", "Jednostka miary"},
      {18, std::string(19, '1'), "SupplierItemCode"},
      {20, "RU", nullptr},
      {20, "", nullptr},
      // A code with a blank beside it, as a file may carry it, is the code.
      {20, "RU ", nullptr},
      {20, " RU", nullptr},
      {20, "RUSS", "CountryOfOriginCode"},
      // A code the line dialog refuses: not in the ISO list.
      {20, "XK", "CountryOfOriginCode"},
      {20, "SU", "CountryOfOriginCode"},
      {20, "EU", "CountryOfOriginCode"},
      // Numbers the line dialog's boxes cannot hold, and a net (quantity x 12,55) or a gross
      // beyond its box, which the dialog refuses as it computes them.
      {3, "1" + std::string(38, '0') + ",000", "InvoiceQuantity"},
      {3, std::string(38, '9') + ",000", "NetAmount"},
      {4, "1" + std::string(38, '0') + ",00000", "InvoiceUnitNetPrice"},
      {4, "0," + std::string(37, '0') + "1", nullptr},
      {4, "0," + std::string(38, '0') + "1", "InvoiceUnitNetPrice"},
      {3, "1" + std::string(37, '0') + ",000", "NetAmount"},
      {3, "79681274900" + std::string(26, '0') + ",000", "GrossAmount [148,68]"},
      {3, "79681274" + std::string(26, '0') + ",000", nullptr},
      {8, "1" + std::string(38, '0') + ",00", "NetAmount"},
      {16, "1" + std::string(38, '0') + ",00",
       "GrossAmount [100000000000000000000000000000000000000,00]"},
      // A rate is a percentage: from 0 to 100, and no further however it is written.
      {5, "100,00", nullptr},
      {5, "100,01", "TaxRate"},
      {5, "99999999999999999999", "TaxRate"},
      // Past the 15 digits of a binary double, well within the boxes.
      {3, "1234567890123456,789", nullptr},
      {8, "12345678901234567,89", nullptr},
      {21, std::string(71, '1'), "CustomsDeclarationNumber"},
      {22, "", "Jednostka miary"},
      {22, "PCES", "Jednostka miary"},
      {21, "12345678/150308/1234567", nullptr},
      {21, "П1234567/150308/1234567/12", nullptr},
      {21, "123456789/150308/1234567", "CustomsDeclarationNumber_1"},
      {21, "A2345678/150308/1234567", "CustomsDeclarationNumber_1"},
      {21, "12345678/1503/1234567", "CustomsDeclarationNumber_2"},
      {21, "10702030/311324/0012345", "CustomsDeclarationNumber_2"},
      {21, "10702030/300224/0012345", "CustomsDeclarationNumber_2"},
      {21, "10702030/290224/0012345", nullptr},
      {21, "12345678/150308/123456", "CustomsDeclarationNumber_3"},
      {21, "12345678/150308/1234567/1234", "CustomsDeclarationNumber_4"},
      // A number that cannot be split into its parts is not whole.
      {21, "12345678/150308/1234567/1/2", "CustomsDeclarationNumber_4"},
      {21, "12345678/150308", "CustomsDeclarationNumber_3"},
  };
  for (const Case& lc : cases) {
    std::vector<std::string> line = CompleteLine(1);
    line[static_cast<std::size_t>(lc.col)] = lc.value;
    PutLines({line});
    c().MissingFieldName = "previous";
    EXPECT_EQ(c().FirstEmptyLineField(1), lc.missing == nullptr) << lc.col << " " << lc.value;
    EXPECT_EQ(c().MissingFieldName, lc.missing ? lc.missing : "previous")
        << lc.col << " " << lc.value;
  }
}

// A line whose amounts are empty because quantity x price passes the reach of a number (an
// order's line taken in with quantity and price of 20 digits each) is named by its net amount,
// the cause, as a line edited in place is.
TEST_F(LineCheckTest, AmountsLeftEmptyByAProductPastReachNameTheNetAmount) {
  const std::string digits20 = "12345678901234567890";
  struct Case {
    std::string quantity;
    std::string price;
    std::string tax, net, gross;
    const char* missing;
  };
  const Case cases[] = {
      {digits20 + ",000", digits20 + ",00000", "", "", "", "NetAmount"},
      {"1" + std::string(19, '0') + ",000", "1" + std::string(19, '0') + ",00000", "", "", "",
       "NetAmount"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.quantity + " x " + k.price);
    std::vector<std::string> line = CompleteLine(1);
    line[kColQuantity] = k.quantity;
    line[kColPrice] = k.price;
    line[kColTaxAmount] = k.tax;
    line[kColNetAmount] = k.net;
    line[kColGrossAmount] = k.gross;
    PutLines({line});
    EXPECT_FALSE(c().FirstEmptyLineField(1));
    EXPECT_EQ(c().MissingFieldName, k.missing);
  }
}

// The line dialog and the line check of a save judge a line alike: a line the dialog refuses,
// shown (its message, the focus on the field) or quietly (a recalculation leaves the line as it
// was), is a line the save refuses, and a line the dialog takes is one the save takes, so that no
// accepted line is shaded afterwards and refused by the save.
TEST_F(LineCheckTest, TheLineDialogRefusesWhatTheLineCheckRefuses) {
  struct Case {
    const char* name;
    int col;
    std::string value;
    const char* missing;  // the line check's field; nullptr: both take the line
    const char* message;  // the dialog's
    const char* focus;
  };
  const Case cases[] = {
      {"complete", 2, "Труба стальная", nullptr, nullptr, ""},
      {"name of 70 characters", 2, Repeat("Ж", 70), nullptr, nullptr, ""},
      {"no EAN", 1, "", "EAN produktu", "Не задано поле 'EAN продукта'", "txtEANProd"},
      {"EAN of 15 digits", 1, "460700123456789", "EAN produktu",
       "Некорректное значение поля 'EAN продукта'", "txtEANProd"},
      {"blank name", 2, "   ", "ItemDescription", "Не задано поле 'Название продукта'",
       "txtNazwaProd"},
      // A dictionary's product without a name lists it as "-1": saved, it would read back as
      // no name, and the control would refuse its own file.
      {"name -1", 2, "-1", "ItemDescription", "Не задано поле 'Название продукта'", "txtNazwaProd"},
      {"name of 71 characters", 2, Repeat("Ж", 71), "ItemDescription",
       "Некорректное значение поля 'Название продукта'", "txtNazwaProd"},
      {"negative quantity", 3, "-5,000", "InvoiceQuantity",
       "Отсутствует или некорректное значение поля 'Количество по счету-фактуре'", "txtIloscWart"},
      {"no rate", 5, "", "TaxRate", "Отсутствует или некорректное значение поля 'Ставка НДС'",
       "cboxStawkaVAT"},
      {"rate past a whole", 5, "100,01", "TaxRate",
       "Отсутствует или некорректное значение поля 'Ставка НДС'", "cboxStawkaVAT"},
      {"net beyond its box", 3, "1" + std::string(37, '0') + ",000", "NetAmount",
       "Некорректное значение поля 'Сума без НДС'", "txtIloscWart"},
      {"buyer code of 19 characters", 17, std::string(19, '1'), "BuyerItemCode",
       "Некорректное значение поля 'Внутренний код покупателя'", "txtKodKup"},
      {"no supplier code", 18, "", "SupplierItemCode", "Не задано поле 'Внутренний код продавца'",
       "txtKodSprzed"},
      {"supplier code -1", 18, "-1", "SupplierItemCode", "Не задано поле 'Внутренний код продавца'",
       "txtKodSprzed"},
      {"supplier code of 19 characters", 18, std::string(19, '1'), "SupplierItemCode",
       "Некорректное значение поля 'Внутренний код продавца'", "txtKodSprzed"},
      {"country the ISO list lacks", 20, "XK", "CountryOfOriginCode", "Код ISO неправильный",
       "comboCountry"},
      {"country with a blank after it", 20, "RU ", nullptr, nullptr, ""},
      {"country with a blank before it", 20, " RU", nullptr, nullptr, ""},
      {"no unit", 22, "", "Jednostka miary", "Не задано поле 'Единица измерения'",
       "cboxJednostkaMiary"},
      {"unit -1", 22, " -1 ", "Jednostka miary", "Не задано поле 'Единица измерения'",
       "cboxJednostkaMiary"},
      {"unit code of 4 characters", 22, "PCES", "Jednostka miary",
       "Некорректное значение поля 'Единица измерения'", "cboxJednostkaMiary"},
  };
  for (const Case& lc : cases) {
    SCOPED_TRACE(lc.name);
    MakeControl();
    // Amounts the dialog recomputes (10 x 12,55 is 125,50): a line written back shows it.
    std::vector<std::string> line = CompleteLine(1);
    line[static_cast<std::size_t>(lc.col)] = lc.value;
    PutLines({line});
    const bool refused = lc.missing != nullptr;

    c().MissingFieldName = "previous";
    EXPECT_EQ(c().FirstEmptyLineField(1), !refused);
    EXPECT_EQ(c().MissingFieldName, refused ? lc.missing : "previous");

    // Shown: accepting the line as it was opened.
    page_.ClearMessages();
    lines().SetRow(1);
    std::string focus;
    std::vector<std::string> messages;
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &focus, &messages](DlgDodaj& d) {
      page_.Click(d.ImageModyfikuj);
      messages = page_.MessageTexts();
      if (!d.Visible()) return;
      focus = d.ActiveControl() != nullptr ? d.ActiveControl()->Name() : "";
      page_.Click(d.ImageZamknij);
    });
    page_.Click(w().btnEdytuj);
    if (refused) {
      EXPECT_EQ(messages, std::vector<std::string>{lc.message});
      EXPECT_EQ(focus, lc.focus);
      EXPECT_EQ(Row(lines(), 1), line);
    } else {
      EXPECT_TRUE(page_.Messages().empty());
      EXPECT_EQ(lines().TextMatrix(1, 8), "125,50");
      EXPECT_EQ(lines().FormatAt(1, 1).back_color, forms::kWhite);
    }

    // Quiet: the recalculation writes back only a line the dialog's check takes.
    PutLines({line});
    page_.ClearMessages();
    c().btnPrzelicz_Click();
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(lines().TextMatrix(1, 8), refused ? "126,00" : "125,50");
    EXPECT_EQ(c().FirstEmptyLineField(1), !refused);
    EXPECT_EQ(lines().FormatAt(1, 1).back_color, refused ? kIncompleteLine : forms::kWhite);
    EXPECT_TRUE(page_.Problems().empty());
  }
}

// The line dialog cannot show such a number in its parts: accepted unchanged, the line keeps it,
// for the line check to refuse, instead of losing it.
TEST_F(LineCheckTest, AnUnchangedEditKeepsACustomsNumberThatCannotBeSplit) {
  const std::string odd = "12345678/150308/1234567/1/2";
  std::vector<std::string> line = CompleteLine(1);
  line[21] = odd;
  PutLines({line});
  lines().SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) { page_.Click(d.ImageModyfikuj); });
  page_.Click(w().btnEdytuj);
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_EQ(lines().TextMatrix(1, 21), odd);
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().MissingFieldName, "CustomsDeclarationNumber_4");
}

// A number that cannot be split shows what it holds in the line dialog: accepted unchanged the
// line keeps it and is shaded as its check judges it; the user completes it or empties it there.
TEST_F(LineCheckTest, ACustomsNumberThatCannotBeSplitCanBeSeenCorrectedAndRemoved) {
  const std::string odd = "10130010/010124";
  struct Case {
    const char* third;  // typed into the empty third box; nullptr: part 1 emptied instead
    const char* kept;
  } cases[] = {{"4711", "10130010/010124/0004711"}, {nullptr, ""}};
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.kept);
    std::vector<std::string> line = CompleteLine(1);
    line[21] = odd;
    PutLines({line});
    lines().SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
      EXPECT_EQ(d.txtCDN1.Text(), "10130010");
      EXPECT_EQ(d.dpCDN2.Value(), forms::DateTime::Date(2024, 1, 1));
      EXPECT_EQ(d.txtCDN3.Text(), "");
      page_.Click(d.ImageModyfikuj);
    });
    page_.Click(w().btnEdytuj);
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(lines().TextMatrix(1, 21), odd);
    EXPECT_EQ(lines().FormatAt(1, 1).back_color, kIncompleteLine);

    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &cs](DlgDodaj& d) {
      if (cs.third != nullptr) {
        d.txtCDN3.SetText(cs.third);
      } else {
        d.txtCDN1.SetText("");
      }
      page_.Click(d.ImageModyfikuj);
    });
    page_.Click(w().btnEdytuj);
    EXPECT_TRUE(page_.Messages().empty());
    EXPECT_EQ(lines().TextMatrix(1, 21), cs.kept);
    EXPECT_TRUE(c().FirstEmptyLineField(1));
    EXPECT_EQ(lines().FormatAt(1, 1).back_color, forms::kWhite);
  }
}

TEST_F(LineCheckTest, TheReportNamesEachIncompleteLine) {
  namespace fs = std::filesystem;
  const fs::path path =
      fs::temp_directory_path() / ("kvad_invoice_report_" + std::to_string(::getpid()) + ".log");
  c().Log().StartLog(path.string(), 4);
  std::vector<std::string> second = CompleteLine(2);
  second[22] = "";
  PutLines({CompleteLine(1), second, CompleteLine(3)});
  c().RecalculateTotals();
  c().LogLinesReport();

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> found;
  std::string line;
  while (std::getline(text, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (const char* expected :
         {"Raport pozycji faktury typu: oryginal", "  Liczba pozycji: 3",
          "  Liczba pozycji w pelni wypelnionych: 2",
          "  Pozycje nie wypelnione:", "Pozycja nr 2: Nie wypelnione pole Jednostka miary"}) {
      const std::string tail = expected;
      if (line.size() >= tail.size() &&
          line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
        found.push_back(tail);
      }
    }
  }
  fs::remove(path);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "Raport pozycji faktury typu: oryginal", "  Liczba pozycji: 3",
                       "  Liczba pozycji w pelni wypelnionych: 2", "  Pozycje nie wypelnione:",
                       "Pozycja nr 2: Nie wypelnione pole Jednostka miary"}));
}

}  // namespace
}  // namespace kvad::invoice
