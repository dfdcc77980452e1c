// The order control in its page: start-up, translated texts, character sets, button layout,
// properties, termination and registration.

#include <gmock/gmock.h>

#include "framework/store/offline_folder.h"
#include "order/translation/captions.h"
#include "platform/registry/control.h"
#include "platform/text/text.h"
#include "tests/order/order_fixture.h"

namespace kvad::order {
namespace {

using ::testing::IsEmpty;

// Off-line, the control shows one critical box and disables its surface without sending any
// request. The status reads Off-Line, the send button is hidden, and the version label shows
// KVADZamowienie and the version.
TEST_F(OrderControlTest, OffLineRefusesToStartWithoutAnyRequest) {
  page_.Properties().Write("OnLine", "Off");
  KVADZamowienieV& c = Start();
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Online required");
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_FALSE(c.Surface().Enabled());
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_EQ(c.Widgets().lblOnLineStatus.Caption(), "Off-Line");
  EXPECT_FALSE(c.Widgets().btnPrzeslij.Face().Visible());
  EXPECT_EQ(c.Widgets().lblVersion.Caption(), "KVADZamowienie 1.0.0.0");
  EXPECT_EQ(c.Widgets().labSumma.Caption(), "Podsumowanie") << "design-time texts stay";
}

// Off-line no request is sent, so every frame and label is expected with the caption it has at
// design time.
TEST_F(OrderControlTest, OffLineFramesAndLabelsShowTheirDesignTimeCaptions) {
  page_.Properties().Write("OnLine", "Off");
  const OrderSurface& f = Start().Widgets();
  struct Case {
    const std::string& shown;
    const char* caption;
  };
  const Case cases[] = {
      {f.labSumma.Caption(), "Podsumowanie"},
      {f.labUwagi.Caption(), "Uwagi"},
      {f.labPozycje.Caption(), "Pozycje"},
      {f.labDaneNaglowka.Caption(), "Dane nagіуwka"},
      {f.lblNrZam.Caption(), "Numer zamówienia :"},
      {f.lblDataZam.Caption(), "Data zamówienia :"},
      {f.lblILNKup.Caption(), "ILN Kupującego:"},
      {f.lblILNSprzed.Caption(), "ILN Sprzedawcy:"},
      {f.lblDataDost.Caption(), "Data dostawy (rrrr-mm-dd):"},
      {f.lblCzasDost.Caption(), "Czas dostawy (gg:mm:ss)"},
      {f.lblILNMiejscaDost.Caption(), "ILN Miejsca Dostawy"},
      {f.lblILNPunktuWys.Caption(), "ILN Punktu Wysyłki"},
      {f.Label4.Caption(), "Nazwa Kupującego:"},
      {f.Label5.Caption(), "Nazwa Miejsca Dostawy"},
      {f.Label1.Caption(), "Adres Miejsca Dostawy"},
      {f.btnDodaj.Caption(), ""},  // the buttons have no caption of their own
      {f.btnPrzeslij.Caption(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.caption);
}

// On-line, the first request goes to the translation page, names the document KVADOrder and
// carries no cookie. The start-up then ends with no message box and an enabled surface.
TEST_F(OrderControlTest, EveryKeyedCaptionShowsTheTextOfItsKey) {
  KVADZamowienieV& c = Start();
  const OrderSurface& f = c.Widgets();
  ASSERT_GE(portal_.RequestCount(), 1u);
  const support::RecordedRequest sent = portal_.Requests()[0];
  EXPECT_EQ(sent.target, "/app/Translation.aspx?format=xml");
  EXPECT_EQ(sent.body,
            "<translation-request><document-name>KVADOrder</document-name>"
            "</translation-request>");
  EXPECT_FALSE(sent.HasHeader("Cookie")) << "the translation page is asked without the cookie";
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c.Surface().Enabled());

  const std::pair<const forms::Widget*, const char*> captions[] = {
      {&f.labSumma, "labSumma"},
      {&f.labUwagi, "labUwagi"},
      {&f.labPozycje, "labPozycje"},
      {&f.labDaneNaglowka, "labDaneNaglowka"},
      {&f.btnDodaj.Face(), "btnDodaj"},
      {&f.btnNoweZam.Face(), "btnNowy"},
      {&f.btnWczytaj.Face(), "btnWczytaj"},
      {&f.btnZapisz.Face(), "btnZapisz"},
      {&f.btnPrzeslij.Face(), "btnPrzeslij"},
      {&f.btnUsun.Face(), "btnUsun"},
      {&f.btnEdytuj.Face(), "btnEdytuj"},
      {&f.lblNrZam, "lblNrZam"},
      {&f.lblDataZam, "lblDataZam"},
      {&f.lblILNKup, "lblILNKup"},
      {&f.lblILNSprzed, "lblILNSprzed"},
      {&f.lblDataDost, "lblDataDost"},
      {&f.lblCzasDost, "lblCzasDost"},
      {&f.lblILNMiejscaDost, "lblILNMiejscaDost"},
      {&f.lblILNPunktuWys, "lblILNPunktuWys"},
      {&f.Label4, "lblNazKup"},
      {&f.Label5, "deliverydestname"},
      {&f.Label1, "deliverydestaddress"},
  };
  // Each widget is expected to show exactly its key, which pins the key it reads. Label4, Label5
  // and Label1 read keys unlike their names, and the new-order button reads btnNowy.
  for (const auto& [widget, key] : captions)
    EXPECT_EQ(translation::CaptionOf(*widget), key) << widget->Name();
  // The version label joins its key's text, a space and the version.
  EXPECT_EQ(f.lblVersion.Caption(), "lblVersion 1.0.0.0");

  // Grid headers: columns 0 to 10 centred and wrapped, column 11 without; the totals' values
  // right-aligned, the current cell at the first value.
  const forms::Grid& lines = f.grdPozycje;
  for (int col = 0; col <= 10; ++col)
    EXPECT_EQ(lines.TextMatrix(0, col), "grdPozycje" + std::to_string(col));
  EXPECT_EQ(lines.TextMatrix(0, 11), "");
  EXPECT_EQ(lines.FormatAt(0, 4).alignment, forms::CellAlign::kCenterCenter);
  EXPECT_TRUE(lines.WordWrap());
  const forms::Grid& totals = f.grdSuma;
  for (int col = 0; col <= 2; ++col) {
    EXPECT_EQ(totals.TextMatrix(0, col), "grdSuma" + std::to_string(col));
    EXPECT_EQ(totals.FormatAt(0, col).alignment, forms::CellAlign::kCenterCenter);
    EXPECT_EQ(totals.FormatAt(1, col).alignment, forms::CellAlign::kRightCenter);
  }
  EXPECT_EQ(totals.Row(), 1);
  EXPECT_EQ(totals.Col(), 0);

  // The dialogs were loaded on the way, with their own texts.
  DlgDodaj& d = c.LineDialog();
  const std::pair<const forms::Widget*, const char*> line_captions[] = {
      {&d.lblNazwaProd, "DlgDodaj.lblNazwaProd"},
      {&d.lblEANProd, "DlgDodaj.lblEANProd"},
      {&d.lblIlosc, "DlgDodaj.lblIlosc"},
      {&d.lblJendostkaMiary, "DlgDodaj.lblJendostkaMiary"},
      {&d.lblIloscWOpak, "DlgDodaj.lblIloscWOpak"},
      {&d.lblKodAPP, "DlgDodaj.lblKodAPP"},
      {&d.lblKodKup, "DlgDodaj.lblKodKup"},
      {&d.lblCenaNetto, "DlgDodaj.lblCenaNetto"},
      {&d.lblOpakZwrotne, "DlgDodaj.lblOpakZwrotne"},
      {&d.btnZamknij, "DlgDodaj.btnZamknij"},
      {&d.lblDostIlosc, "DlgDodaj.lblDostIlosc"},
  };
  for (const auto& [widget, key] : line_captions)
    EXPECT_EQ(translation::CaptionOf(*widget), key) << widget->Name();
  // The unit combo lists the nine entries of kUnitCodes in order. symbolJednostkiMiary maps an
  // index to its code, and indexJednostkiMiary also finds a code given in lower case.
  ASSERT_EQ(d.cboxJednostkaMiary.ListCount(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(d.cboxJednostkaMiary.List(i), kUnitCodes[i]);
    EXPECT_EQ(d.symbolJednostkiMiary(i), kUnitCodes[i]);
    EXPECT_EQ(d.indexJednostkiMiary(text::LCase(kUnitCodes[i])), i);
  }
  // Index 9 lies past the list and gives an empty symbol, and an unknown code gives -1. Index -1
  // gives whatever text the combo holds, here BOX.
  EXPECT_EQ(d.symbolJednostkiMiary(9), "");
  EXPECT_EQ(d.indexJednostkiMiary("XYZ"), -1);
  d.cboxJednostkaMiary.SetText("BOX");
  EXPECT_EQ(d.symbolJednostkiMiary(-1), "BOX");

  DlgLokalizacja& loc = c.LocationDialog();
  EXPECT_EQ(loc.Caption(), "DlgLokalizacja.title");
  EXPECT_EQ(loc.lblILNMiejscaDost.Caption(), "DlgLokalizacja.lblILNMiejscaDost");
  EXPECT_EQ(loc.lblNazwaMiejscaDost.Caption(), "DlgLokalizacja.lblNazwaMiejscaDost");
  EXPECT_EQ(loc.btnOK.Caption(), "DlgLokalizacja.btnOK");
  EXPECT_EQ(loc.btnCancel.Caption(), "DlgLokalizacja.btnCancel");

  dialog::DlgWczytajZapisz& file = c.FileDialog();
  ASSERT_NE(file.btmZamknij, nullptr);
  EXPECT_EQ(file.btmZamknij->Caption(), "DlgWczytajZapisz.btmZamknij");
  EXPECT_EQ(file.NameBox.Name(), "txtZamowieniePlik");
  EXPECT_EQ(file.options().overwrite_question, "DlgwWczytajZapisz.MsgBox1");

  // The page may put the texts on again at any time.
  c.Translations().Replace(xml::Document());
  c.SetControlsText();
  EXPECT_EQ(f.labSumma.Caption(), "");
  EXPECT_EQ(f.lblVersion.Caption(), " 1.0.0.0");
}

TEST_F(OrderControlTest, CharacterSetFollowsTheLanguage) {
  struct Case {
    const char* lang;
    int charset;
  };
  // The language comes from the identity answer and is matched case-sensitively: et gives 186, ru
  // 204, lt, lv and pl 238, while upper-case ET, an unknown language or none give 0.
  const Case cases[] = {{"et", 186}, {"ru", 204}, {"lt", 238}, {"lv", 238},
                        {"pl", 238}, {"ET", 0},   {"de", 0},   {"", 0}};
  for (const Case& cs : cases) {
    // The fixture holds one control, so each case drops it and starts a new one with its own
    // identity answer.
    control_.reset();
    KVADZamowienieV& c = Start(IdentityAnswer(cs.lang));
    const OrderSurface& f = c.Widgets();
    const std::vector<const forms::Widget*> translated = {&f.btnEdytuj.Face(),
                                                          &f.btnPrzeslij.Face(),
                                                          &f.labSumma,
                                                          &f.lblVersion,
                                                          &f.Label1,
                                                          &f.txtNrZam,
                                                          &f.txtCzasDost,
                                                          &f.grdPozycje,
                                                          &f.grdSuma,
                                                          &f.txtEdycjaSuma,
                                                          &c.LineDialog().txtDostIlosc,
                                                          &c.LineDialog().cboxJednostkaMiary,
                                                          &c.LocationDialog().cboxILNLokalizacje,
                                                          &c.FileDialog().NameBox,
                                                          &c.FileDialog().FileList};
    for (const forms::Widget* w : translated)
      EXPECT_EQ(w->TextFont().charset, cs.charset) << cs.lang << " " << w->Name();
    // Widgets not listed keep the set they were designed in.
    const std::vector<const forms::Widget*> kept = {&f.lblOnLineStatus, &f.cboxDPILN, &f.txtUwagi,
                                                    &c.LineDialog().cboxKodSprzed,
                                                    &c.LineDialog().ckbOpakZwrotne};
    for (const forms::Widget* w : kept)
      EXPECT_EQ(w->TextFont().charset, 238) << cs.lang << " " << w->Name();
  }
}

TEST_F(OrderControlTest, ButtonsAreSizedByTheirCaptions) {
  // "Usuń" counts four characters, not five bytes.
  KVADZamowienieV& c = Start(TranslationAnswer("pl", {{"btnEdytuj", "Edytuj"},
                                                      {"btnUsun", "Usuń"},
                                                      {"btnDodaj", "Dodaj"},
                                                      {"btnNowy", "Nowe"},
                                                      {"btnWczytaj", "Wczytaj"},
                                                      {"btnZapisz", "Zapisz"},
                                                      {"btnPrzeslij", "Prześlij"}}));
  const OrderSurface& f = c.Widgets();
  struct Case {
    const UserControl1* button;
    int left, width;
  };
  // The document group runs right from the new-order button's place; the line group left from
  // the edit button's right edge (11880).
  const Case cases[] = {{&f.btnNoweZam, 120, 900},
                        {&f.btnWczytaj, 1020, 1200},
                        {&f.btnZapisz, 2220, 1100},
                        {&f.btnPrzeslij, 3320, 1300},
                        {&f.btnEdytuj, 11880 - 950, 950},
                        {&f.btnUsun, 11880 - 950 - 900, 900},
                        {&f.btnDodaj, 11880 - 950 - 900 - 1000, 1000}};
  for (const Case& cs : cases) {
    EXPECT_EQ(cs.button->Face().Left(), cs.left) << cs.button->Face().Name();
    EXPECT_EQ(cs.button->Face().Width(), cs.width) << cs.button->Face().Name();
  }
}

TEST_F(OrderControlTest, MissingCaptionsGiveBareButtons) {
  KVADZamowienieV& c = Start(TranslationAnswer("pl", {{"btnEdytuj", "Edytuj"}}));
  const OrderSurface& f = c.Widgets();
  // With only Edytuj translated, the other buttons fall to the bare width of 500. The line group
  // therefore runs 11880 - 950 - 500 - 500, and the send button, fourth in the document group,
  // sits at 120 + 3 * 500.
  EXPECT_EQ(f.btnUsun.Caption(), "");
  EXPECT_EQ(f.btnUsun.Face().Width(), 500);
  EXPECT_EQ(f.btnUsun.Face().Left(), 11880 - 950 - 500);
  EXPECT_EQ(f.btnDodaj.Face().Left(), 11880 - 950 - 500 - 500);
  EXPECT_EQ(f.btnPrzeslij.Face().Left(), 120 + 3 * 500);
}

TEST_F(OrderControlTest, UnreachablePortalLeavesEveryTextEmpty) {
  // A local port that nothing listens on makes every portal request fail.
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/Orders/Order.aspx");
  KVADZamowienieV& c = Start();
  // The translation request fails with its own box and the start-up goes on, up to the own
  // firm, whose failed request leaves the control without a buyer.
  ASSERT_EQ(page_.Messages().size(), 3u);
  EXPECT_EQ(page_.Messages()[0].title, "Viga tekkis SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(page_.Messages()[1].title, "Bі№d w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[2].text, "") << "MsgBox20 has no text either";
  EXPECT_EQ(page_.Messages()[2].title, "KVAD");
  EXPECT_FALSE(c.Surface().Enabled());
  const OrderSurface& f = c.Widgets();
  EXPECT_EQ(f.btnDodaj.Caption(), "");
  // With no texts at all, the edit button keeps its bare 350 and the others 500. Grid headers and
  // labels stay empty, and the version label keeps only the space and the version.
  EXPECT_EQ(f.btnEdytuj.Face().Width(), 350);
  EXPECT_EQ(f.btnNoweZam.Face().Width(), 500);
  EXPECT_EQ(f.lblVersion.Caption(), " 1.0.0.0");
  EXPECT_EQ(f.grdPozycje.TextMatrix(0, 1), "");
  EXPECT_EQ(f.labDaneNaglowka.Caption(), "");
}

TEST_F(OrderControlTest, ACaptionTooLongForTheLayoutEndsTheStartUpWithItsBox) {
  // By the width rule above, a 323-character caption gives 500 + 32300 = 32800. The start-up stops
  // with one Overflow box, titled with MsgBox1 and UserControl_Show(), before the grid headers are
  // set. The surface stays enabled and the long caption is kept.
  KVADZamowienieV& c = Start(TranslationAnswer(
      "pl", {{"MsgBox1", "Błąd w"}, {"btnZapisz", std::string(323, 'x')}, {"grdSuma0", "Ilość"}}));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Błąd w UserControl_Show()");
  EXPECT_EQ(page_.Messages()[0].text, "Overflow");
  EXPECT_EQ(c.Widgets().grdSuma.TextMatrix(0, 0), "") << "the headers come after the layout";
  EXPECT_TRUE(c.Surface().Enabled());
  EXPECT_EQ(c.Widgets().btnZapisz.Caption(), std::string(323, 'x'));
}

TEST_F(OrderControlTest, ShowRunsTheStartUpOnce) {
  KVADZamowienieV& c = Start();
  const size_t requests = portal_.RequestCount();
  // A second Show sends no further request, so the start-up runs only the first time.
  c.Show();
  EXPECT_EQ(portal_.RequestCount(), requests);
}

TEST_F(OrderControlTest, PageParametersAreReadAndTheCommonOnesWrittenBack) {
  container::PropertyBag& bag = page_.Properties();
  bag.Write("DebugLevel", "0");
  bag.Write("PartnerName", "ABC");
  bag.Write("PartnerILN", "5907777777777");
  bag.Write("PartnerURL", "vorne");
  bag.Write("BuyerName", "Kupiec");
  bag.Write("BuyerILN", "5900000000001");
  // The partner and buyer values are read from the page's properties, and with no OnLine value set
  // the status shows On-Line.
  KVADZamowienieV& c = Start();
  EXPECT_EQ(c.PartnerILN, "5907777777777");
  EXPECT_EQ(c.PartnerURL, "vorne");
  EXPECT_EQ(c.BuyerName, "Kupiec");
  EXPECT_EQ(c.BuyerILN, "5900000000001");
  EXPECT_EQ(c.Widgets().lblOnLineStatus.Caption(), "On-Line");
  container::PropertyBag saved;
  c.WriteProperties(saved);
  // Only OnLine and DebugLevel are written back, in that order; none of the partner or buyer
  // values are.
  EXPECT_EQ(saved.Written(), (std::vector<std::string>{"OnLine", "DebugLevel"}));
}

TEST_F(OrderControlTest, TerminationWritesTheFolderBackUnlessItIsEmpty) {
  // The stored folder is set first, so a control that never read a folder can be seen to leave it
  // alone.
  store::WriteOffLineFolder("/home/user/KVAD");
  {
    KVADZamowienieV c(page_);
    c.Terminate();  // never read a folder: the setting stays
  }
  EXPECT_EQ(store::ReadOffLineFolder(), "/home/user/KVAD");
  KVADZamowienieV c(page_);
  c.OffLineFolder = "/data/KVAD";
  // A non-empty OffLineFolder replaces the stored setting on Terminate.
  c.Terminate();
  EXPECT_EQ(store::ReadOffLineFolder(), "/data/KVAD");
}

TEST_F(OrderControlTest, RegisteredByItsNameWithItsButtonControl) {
  // The order control and its button are each found under their registered names. Each entry's
  // create builds its own type, and the two entries carry different class ids.
  const registry::ControlInfo* order = registry::Find("kvadordervorneml.kvadzamowieniev");
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->library, "kvad.order.vorne.ml");
  std::unique_ptr<registry::Control> made = order->create(page_);
  EXPECT_NE(dynamic_cast<KVADZamowienieV*>(made.get()), nullptr);
  const registry::ControlInfo* button = registry::Find("KVADOrderVorneML.UserControl1");
  ASSERT_NE(button, nullptr);
  EXPECT_NE(button->class_id, order->class_id);
  std::unique_ptr<registry::Control> face = button->create(page_);
  EXPECT_NE(dynamic_cast<StandaloneUserControl1*>(face.get()), nullptr);
}

}  // namespace
}  // namespace kvad::order
