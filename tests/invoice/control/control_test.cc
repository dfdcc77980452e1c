/*
 * Tests for building the invoice control, its header and the New button, each run against the
 * InvoiceTest fixture's control c(), its surface w() and the headless page page_, which collects
 * the control's messages. One test builds its own page and control through the registry, the way a
 * hosting page does, and reads an off-line folder prepared under the temp directory. The others
 * change fields, parties or the separator (after which MakeControl rebuilds the control), call the
 * header or click a button, and then check widgets, grids and party objects. Files written to the
 * temp directory carry the process id and are removed by the test that made them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/shell/document_control_base.h"
#include "platform/registry/control.h"
#include "platform/settings/settings.h"
#include "tests/invoice/control/invoice_fixture.h"
#include "tests/support/scoped_env.h"

namespace kvad::invoice {
namespace {

// Only the year, month and day of the local clock are kept, so the result compares equal to the
// date-only values that SetHeader and the New button put in the date boxes.
forms::DateTime TodayInTest() {
  const locale::LocalTime now = locale::LocalNow();
  return forms::DateTime::Date(now.year, now.month, now.day);
}

// A freshly built control shows no message, keeps the order number typed by hand, has no lines and
// uses "," as its decimal separator.
TEST_F(InvoiceTest, InitialisationBuildsTheEmptyInvoice) {
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(c().OrderNumberEditable);
  EXPECT_FALSE(c().LineDialog().dic_sorted);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(c().DecimalSeparator, ",");
  EXPECT_EQ(w().lblVersion.Caption(), "KVAD  1.0.0.0");
  EXPECT_EQ(w().txtEdycja.Text(), "");
  EXPECT_FALSE(w().txtEdycja.Visible());

  // Two rows in the lines grid are the header row and one empty data row; later tests read and
  // write row 1.
  EXPECT_EQ(lines().Rows(), 2);
  EXPECT_EQ(lines().Cols(), 24);
  EXPECT_EQ(rates().Cols(), 5);
  EXPECT_EQ(totals().Cols(), 5);
  // BaseRowHeight is taken from the height of data row 1 as it is built.
  EXPECT_EQ(c().BaseRowHeight, lines().RowHeight(1));
  struct Header {
    forms::Grid* grid;
    int col;
    const char* text;
    int width;
  };
  // A width of 0 keeps a column out of sight while it still holds its header text and cell values.
  const Header headers[] = {
      {&lines(), 0, "№", 500},
      {&lines(), 2, "Название продукта", 2900},
      {&lines(), 5, "НДС", 850},
      {&lines(), 6, "PKWiU", 0},
      {&lines(), 9, "Numer zamуwienia", 0},
      {&lines(), 16, "Kod Stawki VAT", 0},
      {&lines(), 17, "Kod produktu kupuj№cego", 0},
      {&lines(), 19, "", 0},
      {&lines(), 8, "Сумма без НДС", 1600},
      {&rates(), 0, "Ставка НДС", 1500},
      {&rates(), 2, "Сумма налогооблажения", 3000},
      {&totals(), 0, "Количество строк", 2200},
      {&totals(), 3, "Сума НДС", 2000},
      {&totals(), 4, "Сума с НДС", 2000},
  };
  // Each header cell is checked for its text, its width and centred alignment; streaming h.text
  // names the header that fails.
  for (const Header& h : headers) {
    EXPECT_EQ(h.grid->TextMatrix(0, h.col), h.text);
    EXPECT_EQ(h.grid->ColWidth(h.col), h.width) << h.text;
    EXPECT_EQ(h.grid->FormatAt(0, h.col).alignment, forms::CellAlign::kCenterCenter) << h.text;
  }
  EXPECT_EQ(lines().ColAlignment(2), forms::CellAlign::kLeftCenter);
  EXPECT_EQ(rates().ColAlignment(0), forms::CellAlign::kRightCenter);
  EXPECT_EQ(totals().ColAlignment(0), forms::CellAlign::kCenterCenter);
  // Both small grids start with their cursor on the first data cell.
  EXPECT_EQ(rates().Row(), 1);
  EXPECT_EQ(rates().Col(), 0);
  EXPECT_EQ(totals().Row(), 1);
  EXPECT_EQ(totals().Col(), 0);
}

TEST_F(InvoiceTest, VatRatesFollowTheUsersSeparator) {
  // The combo is read only after MakeControl, so the rates it lists were formatted by a control
  // built after the separator was set.
  for (const char* sep : {",", "."}) {
    UseSeparator(sep);
    MakeControl();
    const forms::ComboBox& combo = w().cboxStawkaVAT;
    // Three rates in falling order, with the first shown as the selection: with "." the list reads
    // 18.00, 10.00, 0.00.
    ASSERT_EQ(combo.ListCount(), 3);
    const std::string s = sep;
    EXPECT_EQ(combo.List(0), "18" + s + "00");
    EXPECT_EQ(combo.List(1), "10" + s + "00");
    EXPECT_EQ(combo.List(2), "0" + s + "00");
    EXPECT_EQ(combo.Text(), "18" + s + "00");
  }
}

// The line dialog's product names in Russian order: Cyrillic first, Ё beside Е.
TEST_F(InvoiceTest, TheLineDialogListsTheProductNamesInRussianOrder) {
  // Every item shares EAN 1 and differs only by name, so the name alone decides the order.
  std::string items;
  for (const char* name : {"apple", "Яблоко", "Ель", "Ёж", "Zebra"})
    items += "<item><ean>1</ean><name>" + std::string(name) + "</name></item>";
  // ProductCatalogLoaded records whether LoadXml accepted the text; dic_sorted is set before
  // SortAndLoadDictionaries fills the combo.
  c().ProductCatalogLoaded = c().ProductCatalogDoc.LoadXml(
      "<dictionary-response><document-content><Document-ProductCatalog><items>" + items +
      "</items></Document-ProductCatalog></document-content></dictionary-response>");
  c().LineDialog().dic_sorted = true;
  c().LineDialog().SortAndLoadDictionaries();
  std::vector<std::string> names;
  const forms::ComboBox& combo = c().LineDialog().cboxNazwaProd;
  for (int i = 0; i < combo.ListCount(); ++i) names.push_back(combo.List(i));
  // Ёж comes before Ель because Ё sorts with Е and ж comes before л; Cyrillic comes before Latin,
  // and "apple" before "Zebra" shows that case does not decide the Latin order.
  EXPECT_EQ(names, (std::vector<std::string>{"Ёж", "Ель", "Яблоко", "apple", "Zebra"}));
}

TEST_F(InvoiceTest, RegisteredForThePageAndShowsTheEmptyInvoice) {
  const registry::ControlInfo* info = registry::Find("KVADFakturaCtl.KVADFakturaRU");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->library, "kvad.invoice.ru");
  // An off-line folder with the user's own firm and the partner, as the start-up reads them.
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("kvad_invoice_registered_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "KVAD");
  const support::ScopedEnv config("XDG_CONFIG_HOME", (root / "config").string());
  settings::Set("KVAD", "KvadActiveX", "OffLinePath", (root / "KVAD").string());
  std::ofstream(root / "KVAD" / "userinfo.xml")
      << "<partner-info-response><partner-info><info><iln>4607000000002</iln></info>"
         "</partner-info></partner-info-response>";
  // The file name joins the own GLN from userinfo.xml and the partner GLN the page passes; the
  // buyer name expected below can come only from this file.
  std::ofstream(root / "KVAD" / "4607000000002_4607000000001_partner_INFO.xml")
      << "<partner-info-response><partner-info><info><name>Покупатель</name></info>"
         "</partner-info></partner-info-response>";

  // A page separate from page_, so nothing already written to the fixture's page takes part in
  // this test.
  headless::HeadlessContainer page;
  page.Properties().Write("OnLine", "Off");
  page.Properties().Write("PartnerILN", "4607000000001");
  // The control is created, reads its properties, is shown and is painted in that order, as a
  // hosting page would call it.
  std::unique_ptr<registry::Control> control = info->create(page);
  control->ReadProperties(page.Properties());
  control->Show();
  control->Paint();
  auto& invoice = dynamic_cast<KVADFakturaRU&>(*control);
  EXPECT_EQ(invoice.Buyer.ILN(), "4607000000001");
  EXPECT_EQ(invoice.Widgets().lblOnLineStatus.Caption(), "Off-Line");
  EXPECT_FALSE(invoice.Widgets().btnPrzeslij.Visible());
  EXPECT_EQ(invoice.Widgets().txtNameBuyer.Text(), "Покупатель");
  EXPECT_TRUE(invoice.Surface().Enabled());
  EXPECT_TRUE(page.MessageTexts().empty());
  // A depth of 0 means every wait cursor raised during start-up was put back.
  EXPECT_EQ(page.WaitCursorDepth(), 0);
  control.reset();
  std::filesystem::remove_all(root);
}

TEST_F(InvoiceTest, NumberWarningsAppearOnTheirOwnControlsPage) {
  // The warning quotes the text that failed to convert, here "abc" from the PartnerILN property.
  const std::string warning = "Ошибка в MyDouble [abc] String->Double.";
  page_.Properties().Write("PartnerILN", "abc");  // a buyer GLN that is no number warns
  {
    headless::HeadlessContainer second_page;
    // The second control is built before the first one reads its properties, so a control made
    // later must not take over the page the first one warns on.
    KVADFakturaRU second(second_page);
    c().ReadProperties(page_.Properties());
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, warning);
    EXPECT_TRUE(second_page.Messages().empty());

    second_page.Properties().Write("PartnerILN", "abc");
    second.ReadProperties(second_page.Properties());
    // Each control warns only on its own page: the second page gains its message, and page_ still
    // holds one.
    EXPECT_EQ(second_page.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages().size(), 1u);
  }
  // With the second control gone the first still warns on its own page.
  c().Buyer.SetTaxID("abc");
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[1].text, warning);
}

TEST_F(InvoiceTest, NumberTracesGoToTheControlsOwnLog) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kvad_invoice_trace_" + std::to_string(::getpid()));
  c().Log().StartLog(path.string(), debuglog::kLevelTrace);
  {
    headless::HeadlessContainer second_page;
    // This control is built after the first one started its trace log, and it must not take that
    // log over.
    KVADFakturaRU second(second_page);  // made later, without a log of its own
    PutLines({CompleteLine(1)});
    c().RecalculateTotals();  // the line check splits the customs declaration number
  }
  c().Log().StartLog("", 0);
  std::ifstream in(path, std::ios::binary);
  // The whole file is read as bytes so the trace text can be searched for as it was written.
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  EXPECT_NE(log.find("SplitCDN: cdn="), std::string::npos) << log;
}

TEST_F(InvoiceTest, HeaderPartiesCarryTheirCaptions) {
  // The shown field binds to the string the widget returns from Caption(), so the comparison reads
  // the caption the widget holds.
  struct Case {
    const std::string& shown;
    const char* caption;
  };
  InvoiceSurface& s = w();
  const Case cases[] = {
      {s.fraBuyer.Caption(), "Покупатель:"},
      {s.lblNameBuyer.Caption(), "Покупатель"},
      {s.lblILNBuyer.Caption(), "GLN:"},
      {s.fraSeller.Caption(), "Поставщик"},
      {s.lblNameSeller.Caption(), "Поставщик:"},
      {s.lblILNSeller.Caption(), "GLN:"},
      {s.fraDelivery.Caption(), "Доставка"},
      {s.lblDeliveryPoint.Caption(), "Грузополучатель:"},
      {s.lblConsignorName.Caption(), "Грузоотправитель:"},
  };
  // Inside this loop c is the Case, not the fixture's c().
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.caption);
}

TEST_F(InvoiceTest, EveryNamedWidgetIsOnTheSurface) {
  for (const char* name : {"txtNrFakt",
                           "txtDataFakt",
                           "cboxWaluta",
                           "cboxDocumentFunctionCode",
                           "txtBuyerOrderNumber",
                           "dtpBuyerOrderDate",
                           "txtBuyerOrderDate",
                           "txtReceivingAdviceNumber",
                           "txtDefNrDost",
                           "txtDefDataDost",
                           "txtDataZamow",
                           "txtNrPaymentOrder",
                           "txtDataPaymentOrder",
                           "txtNrWayBill",
                           "txtDataWayBill",
                           "txtILNInvoicee",
                           "txtNameBuyer",
                           "txtILNBuyer",
                           "txtNameSeller",
                           "txtILNSeller",
                           "txtDeliveryPoint",
                           "txtConsignorName",
                           "btnKupujacyDetale",
                           "btnSprzedajacyDetale",
                           "btnDeliveryPointDetale",
                           "btnConsignorNameDetale",
                           "grdPozycje",
                           "grdStawki",
                           "grdSuma",
                           "txtEdycja",
                           "txtEdycjaStawki",
                           "txtEdycjaSuma",
                           "btnDodaj",
                           "btnEdytuj",
                           "btnUsun",
                           "btnPrzelicz",
                           "cboxStawkaVAT",
                           "btnNadpisz",
                           "btnUzupelnij",
                           "btnNowy",
                           "btnLoadOrder",
                           "btnWczytaj",
                           "btnZapisz",
                           "btnPrzeslij",
                           "lblOnLineStatus",
                           "lblVersion"}) {
    // A name FindControl does not know stops this widget's checks, and the stream names it.
    const forms::Widget* widget = w().FindControl(name);
    ASSERT_NE(widget, nullptr) << name;
    // Every widget is placed inside the surface.
    EXPECT_GT(widget->Width(), 0) << name;
    // Right and bottom edges are compared with the surface size, so every widget lies wholly
    // inside the surface.
    EXPECT_LE(widget->Left() + widget->Width(), w().Width()) << name;
    EXPECT_LE(widget->Top() + widget->Height(), w().Height()) << name;
  }
  EXPECT_EQ(w().cboxWaluta.Text(), "RUB");
  EXPECT_EQ(w().cboxDocumentFunctionCode.Text(), "O");
}

// Every value set here is one SetHeader is expected to reset or show: the numbers, the disabled
// Add button, correctflag and a date in 2001.
TEST_F(InvoiceTest, SetHeaderShowsThePartiesAndResetsTheHeader) {
  c().Buyer.SetNameStr("Покупатель");
  c().Buyer.SetILN("4607000000001");
  c().Seller.SetNameStr("Поставщик");
  c().Seller.SetILN("4607000000002");
  c().Consignor.SetNameStr("  ");
  c().Consignor.SetILN("4607000000003");
  c().DeliveryPoint.SetNameStr("Склад");
  c().DeliveryPoint.SetILN("4607000000004");
  w().txtNrFakt.SetText("F-1");
  w().txtNrWayBill.SetText("W-1");
  w().btnDodaj.SetEnabled(false);
  c().LineDialog().correctflag = 1;
  w().txtDataFakt.SetValue(forms::DateTime::Date(2001, 1, 1));

  c().SetHeader();
  EXPECT_EQ(w().txtNrFakt.Text(), "");
  EXPECT_EQ(w().txtNrWayBill.Text(), "");
  EXPECT_EQ(c().LineDialog().correctflag, 0);
  EXPECT_EQ(w().txtNameBuyer.Text(), "Покупатель");
  EXPECT_EQ(w().txtILNBuyer.Text(), "4607000000001");
  EXPECT_EQ(w().txtNameSeller.Text(), "Поставщик");
  EXPECT_EQ(w().txtILNSeller.Text(), "4607000000002");
  // The consignor's name holds only blanks, so its box shows the consignor's GLN instead.
  EXPECT_EQ(w().txtConsignorName.Text(), "4607000000003");  // a blank name shows the GLN
  EXPECT_EQ(w().txtDeliveryPoint.Text(), "Склад");
  EXPECT_EQ(*w().txtDataFakt.Value(), TodayInTest());
  EXPECT_EQ(*w().txtDataWayBill.Value(), TodayInTest());
  // The order date picker is set to 10 o'clock.
  EXPECT_EQ(w().dtpBuyerOrderDate.Value()->hour, 10);
  EXPECT_TRUE(w().btnDodaj.Enabled());
}

TEST_F(InvoiceTest, TheOrderNumberIsTypedOrShownByWhereTheInvoiceCameFrom) {
  // An order number that cannot be edited is shown locked, white on the colour 37,145,170 and
  // without a border, with a text date in place of the date picker.
  c().OrderNumberEditable = false;
  c().SetHeader();
  forms::TextBox& number = w().txtBuyerOrderNumber;
  EXPECT_TRUE(number.Locked());
  EXPECT_EQ(number.BackColor(), forms::Rgb(37, 145, 170));
  EXPECT_EQ(number.ForeColor(), forms::kWhite);
  EXPECT_EQ(number.BorderStyle(), 0);
  EXPECT_FALSE(w().dtpBuyerOrderDate.Visible());
  EXPECT_TRUE(w().txtBuyerOrderDate.Visible());

  // Setting the flag back and calling SetHeader again must undo every one of those changes, not
  // just unlock the box.
  c().OrderNumberEditable = true;
  c().SetHeader();
  EXPECT_FALSE(number.Locked());
  EXPECT_EQ(number.BackColor(), forms::kWhite);
  EXPECT_EQ(number.ForeColor(), forms::kBlack);
  EXPECT_EQ(number.BorderStyle(), 1);
  EXPECT_TRUE(w().dtpBuyerOrderDate.Visible());
  EXPECT_FALSE(w().txtBuyerOrderDate.Visible());
}

// The date picker follows the order number's text: "Z-7" enables it, and two blanks count as no
// number and disable it again.
TEST_F(InvoiceTest, TheOrderDateIsOfferedOnlyWithAnOrderNumber) {
  EXPECT_FALSE(w().dtpBuyerOrderDate.Enabled());
  page_.Type(w().txtBuyerOrderNumber, "Z-7");
  EXPECT_TRUE(w().dtpBuyerOrderDate.Enabled());
  page_.ReplaceText(w().txtBuyerOrderNumber, "  ");
  EXPECT_FALSE(w().dtpBuyerOrderDate.Enabled());
}

TEST_F(InvoiceTest, NewInvoiceClearsTheFormAndItsDeliveryPointButNotTheOtherParties) {
  // Two complete lines and their totals, an order number that cannot be edited, a delivery point
  // and a consignor give the New button something to clear and something to keep.
  PutLines({CompleteLine(1), CompleteLine(2)});
  c().RecalculateTotals();
  c().OrderNumberEditable = false;
  c().DeliveryPoint.SetILN("4607000000004");
  c().DeliveryPoint.SetNameStr("Склад");
  c().Consignor.SetNameStr("Отправитель");
  w().txtBuyerOrderNumber.SetText("Z-7");
  w().txtILNInvoicee.SetText("4607000000009");
  w().txtDataZamow.SetValue(forms::DateTime::Date(2001, 1, 1));

  page_.Click(w().btnNowy);
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(c().OrderNumberEditable);
  EXPECT_EQ(w().txtDeliveryPoint.Text(), "");  // emptied after the header filled it
  EXPECT_EQ(w().txtBuyerOrderNumber.Text(), "");
  // The emptied order number also disables the order date picker, as typing blanks does.
  EXPECT_FALSE(w().dtpBuyerOrderDate.Enabled());
  EXPECT_EQ(*w().txtDataZamow.Value(), TodayInTest());
  EXPECT_EQ(w().txtILNInvoicee.Text(), "");
  // The delivery point the box no longer shows is not written either.
  EXPECT_EQ(c().DeliveryPoint.ILN(), "");
  EXPECT_EQ(c().DeliveryPoint.NameStr(), "");
  EXPECT_EQ(c().Consignor.NameStr(), "Отправитель");
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(c().CompleteLineCount, 0);
  // Each grid goes back to its header row plus one empty data row: 24 blank cells in the lines
  // grid and 5 in the rates and totals grids.
  EXPECT_EQ(lines().Rows(), 2);
  EXPECT_EQ(Row(lines(), 1), std::vector<std::string>(24));
  EXPECT_EQ(rates().Rows(), 2);
  EXPECT_EQ(Row(rates(), 1), std::vector<std::string>(5));
  EXPECT_EQ(Row(totals(), 1), std::vector<std::string>(5));
}

}  // namespace
}  // namespace kvad::invoice
