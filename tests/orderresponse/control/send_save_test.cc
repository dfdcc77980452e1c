// Sending the answer to the portal, saving it, and loading a saved answer back: this control's
// questions and texts, the send button's states, the round trip on and off line, and the files
// a load refuses before the form changes.

#include <gmock/gmock.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/numbers/picker_dates.h"
#include "tests/orderresponse/control/orderresponse_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::orderresponse {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kSendQuestion[] = "Выслать составленный документ подтверждения заказа?";
constexpr char kSameNumber[] =
    "Проба повторной пересылки подтверждения поручения с тем же номером.\rПродолжить?";
constexpr char kIncomplete[] =
    "Переписанный документ подтверждения заказа неправилен либо не содержит всех необходимых "
    "позиций.";
constexpr char kIncompleteLines[] = "Не все товарные позиции заполнены правильно.";

// An order of two lines with everything an answer carries.
std::string TwoLineOrder() {
  return OrderWith(
      "<OrderNumber>З-77</OrderNumber><OrderDate>2024-03-10</OrderDate>"
      "<ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>"
      "<ExpectedDeliveryTime>14:30</ExpectedDeliveryTime><Remarks>Позвонить заранее</Remarks>",
      UnitLine("1", "5",
               "<ItemDescription>Чай</ItemDescription><BuyerItemCode>B-1"
               "</BuyerItemCode><OrderedUnitNetPrice>12.345</OrderedUnitNetPrice>") +
          UnitLine("2", "2.5", "<OrderedUnitNetPrice>3</OrderedUnitNetPrice>"),
      "<ILN>4607000000019</ILN><Name>Склад 2</Name>");
}

class SendSaveTest : public OrderResponseTest {
 protected:
  void Accept(const std::string& status) {
    portal_.Answer(kUploadPage, "<send-document-response><submission-status>" + status +
                                    "</submission-status></send-document-response>");
  }
  // Saves through the file dialog into the test's folder; the name offered is kept.
  void SaveAs(const std::string& name) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [this, name](dialog::DlgWczytajZapisz& d) {
                                                offered_ = d.NameBox.Text();
                                                caption_ = d.Caption();
                                                d.NameBox.SetText(Path(name));
                                                d.OK();
                                              });
    ASSERT_TRUE(page_.Click(w().btnZapisz));
  }
  void Load(const std::string& path) {
    ChooseFile(path);
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
  }
  // What the user sees of the answer.
  std::vector<std::string> Form() const {
    OrderResponseSurface& s = control_->Widgets();
    std::vector<std::string> seen = {s.txtNrPotw.Caption(),
                                     s.lblNrZamWart.Caption(),
                                     s.lblDataZamWart.Caption(),
                                     s.lblILNMiejscaDostWart.Caption(),
                                     s.txtUwagi.Text(),
                                     s.cboxTyp.Text(),
                                     numbers::PickerXmlDate(*s.txtDataDost.Value()),
                                     s.grdSuma.TextMatrix(1, kSumLines),
                                     s.grdSuma.TextMatrix(1, kSumConfirmed)};
    for (int r = 1; r <= control_->LineCount; ++r) {
      for (int col = 0; col <= kColUnit; ++col) seen.push_back(Cell(r, col));
    }
    return seen;
  }
  // The saved answer of the two-line order with one element's text replaced.
  std::string SavedWith(const std::string& from, const std::string& to) {
    SaveAs("answer.xml");
    std::string file = ReadFile(Path("answer.xml"));
    const size_t at = file.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) file.replace(at, from.size(), to);
    return file;
  }
  // Send and save refused with the line named, nothing uploaded and no file written.
  void ExpectNeitherLeaves(const std::string& named) {
    const std::string refusal = std::string(kIncompleteLines) + "\r" + named;
    portal_.ClearRequests();
    page_.ClearMessages();
    const size_t forms_before = page_.ModalForms().size();
    ASSERT_TRUE(page_.Click(w().btnPrzeslij));
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(refusal, refusal));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_EQ(page_.ModalForms().size(), forms_before) << "no file asked for";
    EXPECT_EQ(portal_.RequestCount(), 0u);
    EXPECT_TRUE(c().Surface().Enabled());
  }
  std::string offered_;
  std::string caption_;
};

TEST_F(SendSaveTest, SendAsksUploadsTheAnswerAndDisablesTheButton) {
  PotwierdzenieZam& c = StartWithOrder(TwoLineOrder());
  Accept("OK");
  page_.ClearMessages();
  portal_.ClearRequests();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kSendQuestion, "Документ отправлен."));
  ASSERT_EQ(portal_.RequestCount(), 1u);
  EXPECT_EQ(portal_.LastRequest().target, kUploadPage);
  EXPECT_EQ(portal_.LastRequest().body, c.MakeOrderResponse()->Xml());
  EXPECT_EQ(c.LastSentNumber, "Пз_З-77");
  EXPECT_FALSE(w().btnPrzeslij.Enabled());
  EXPECT_TRUE(c.Surface().Enabled());

  // The load dialog closed without a file frees the button; the same number asks again.
  ChooseFile("");
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_TRUE(w().btnPrzeslij.Enabled());
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kSameNumber));
  EXPECT_EQ(portal_.RequestCount(), 1u);
}

TEST_F(SendSaveTest, ARefusedOrUnansweredSendKeepsTheButton) {
  PotwierdzenieZam& c = StartWithOrder(TwoLineOrder());
  Accept("DUPLICATE");
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kSendQuestion, "Произошла ошибка:DUPLICATE"));
  EXPECT_TRUE(w().btnPrzeslij.Enabled());

  c.UploadUrl = "http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) + "/Upload.aspx";
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 3u);
  EXPECT_EQ(page_.Messages()[1].title, "Bі№d w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[2].text, "Произошла ошибка:-1");
  EXPECT_TRUE(w().btnPrzeslij.Enabled());
  EXPECT_EQ(c.LastSentNumber, "");
}

TEST_F(SendSaveTest, NothingIsSentWithoutLines) {
  WriteParties();
  Start();
  w().txtNrPotw.SetCaption("1");
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("На подтверждении заказа нет товарных позиций ."));
  EXPECT_EQ(portal_.RequestCount(), 2u) << "the start-up's two";
}

TEST_F(SendSaveTest, SaveThenLoadGivesTheSameAnswerOnAndOffLine) {
  for (const bool off_line : {false, true}) {
    SCOPED_TRACE(off_line ? "off line" : "on line");
    Bag("OnLine", off_line ? "Off" : "On");
    PotwierdzenieZam& c = StartWithOrder(TwoLineOrder());
    if (off_line) {
      // Off line no order comes: the same answer put together by hand.
      ASSERT_EQ(c.LineCount, 0);
      PutLines({{"5,000", "5,000", "12,345"}, {"2,500", "2,500", "3,000"}});
      w().lblNrZamWart.SetCaption("З-77");
      w().lblDataZamWart.SetCaption("2024-03-10");
      w().txtDataDost.SetValue(forms::DateTime::Date(2024, 3, 20));
      w().txtUwagi.SetText("Раз\r\nдва");
      c.DocDeliveryPointILN = "4607000000019";
      w().lblILNMiejscaDostWart.SetCaption("4607000000019");
    }
    w().cboxTyp.SetListIndex(kTypeChange);
    w().grdPozycje.SetTextMatrix(2, kColConfirmed, "1,000");
    ASSERT_TRUE(page_.Click(w().btnPrzelicz));
    w().txtNrPotw.SetCaption("Пз/З-77");
    const std::vector<std::string> before = Form();
    page_.ClearMessages();
    SaveAs("answer.xml");
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(offered_, "Подтверждение_заказа_Пз_З-77.xml");
    EXPECT_EQ(caption_, "Записать подтверждение заказа");
    EXPECT_EQ(ReadFile(Path("answer.xml")), c.MakeOrderResponse()->Xml() + "\n");

    c.ClearDocument();
    Load(Path("answer.xml"));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Form(), before);
    EXPECT_FALSE(w().btnEdytuj.Visible());
  }
}

// A remark the user typed keeps its lines, also a line break it begins or ends with: saved,
// loaded and saved again, the box and the file stay as they were.
TEST_F(SendSaveTest, ARemarksLinesSurviveASaveAndALoad) {
  Bag("OnLine", "Off");
  PotwierdzenieZam& c = StartWithOrder(TwoLineOrder());
  PutLines({{"5,000", "5,000", "12,345"}});
  w().lblNrZamWart.SetCaption("З-77");
  w().lblDataZamWart.SetCaption("2024-03-10");
  w().txtDataDost.SetValue(forms::DateTime::Date(2024, 3, 20));
  c.DocDeliveryPointILN = "4607000000019";
  w().lblILNMiejscaDostWart.SetCaption("4607000000019");
  w().txtNrPotw.SetCaption("Пз/З-77");
  for (const char* remark :
       {"Раз\r\nдва", "\r\nРаз", "Раз\r\n", "\r\n\r\nРаз\r\n\r\n", " Раз\r\n "}) {
    SCOPED_TRACE(testing::PrintToString(remark));
    w().txtUwagi.SetText(remark);
    SaveAs("answer.xml");
    const std::string saved = ReadFile(Path("answer.xml"));
    c.ClearDocument();
    Load(Path("answer.xml"));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(w().txtUwagi.Text(), remark);
    SaveAs("again.xml");
    EXPECT_EQ(ReadFile(Path("again.xml")), saved);
  }
}

// An order and a saved answer whose codes stand on lines of their own, as a pretty-printing
// writer leaves them, give the answer of the compact ones: the EAN and the line number go out
// without the line breaks.
TEST_F(SendSaveTest, CodesOnLinesOfTheirOwnGiveTheAnswerOfTheCompactDocuments) {
  const std::initializer_list<std::string_view> codes = {"OrderNumber",
                                                         "OrderResponseNumber",
                                                         "ResponseType",
                                                         "ILN",
                                                         "LineNumber",
                                                         "EAN",
                                                         "BuyerItemCode",
                                                         "SupplierItemCode",
                                                         "UnitOfMeasure",
                                                         "ItemType",
                                                         "SubstituteEAN",
                                                         "BuyerSubstituteItemCode",
                                                         "SupplierSubstituteItemCode"};
  const std::string order =
      OrderWith("<OrderNumber>З-77</OrderNumber><OrderDate>2024-03-10</OrderDate>",
                UnitLine("1", "5",
                         "<BuyerItemCode>B-1</BuyerItemCode><SupplierItemCode>S-1"
                         "</SupplierItemCode><ItemType>CU</ItemType>") +
                    UnitLine("2", "2.5"),
                "<ILN>4607000000019</ILN>");
  auto answer = [&](const std::string& waiting) {
    PotwierdzenieZam& c = StartWithOrder(waiting);
    EXPECT_THAT(page_.Messages(), IsEmpty());
    const std::optional<xml::Document> made = c.MakeOrderResponse();
    return std::pair(Form(), made ? made->Xml() : "no answer");
  };
  const auto compact = answer(order);
  EXPECT_EQ(answer(support::LaidOut(order, codes)), compact);

  // The answer saved, laid out and loaded back is saved as it was.
  w().grdPozycje.SetTextMatrix(1, kColSubstituteEan, "4607000001009");
  SaveAs("answer.xml");
  const std::string saved = ReadFile(Path("answer.xml"));
  WriteFile("laid_out.xml", support::LaidOut(saved, codes));
  c().ClearDocument();
  Load(Path("laid_out.xml"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  SaveAs("again.xml");
  EXPECT_EQ(ReadFile(Path("again.xml")), saved);
}

TEST_F(SendSaveTest, AFolderThatCannotBeWrittenShowsTheSaveBoxAndWritesNothing) {
  StartWithOrder(TwoLineOrder());
  page_.ClearMessages();
  SaveAs("no-such-folder/answer.xml");
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в btnZapisz_Click()");
  EXPECT_FALSE(FileExists("no-such-folder"));
  EXPECT_TRUE(c().Surface().Enabled());
}

TEST_F(SendSaveTest, TheTypeOfALoadedFileIsAppliedAfterItsLines) {
  struct Case {
    const char* code;
    const char* second;  // the second line's confirmed quantity
    int type;
  };
  const Case cases[] = {{"27", "0", kTypeRefused},
                        {"29", "2,500", kTypeAccepted},
                        {"4", "1,000", kTypeChange},
                        {"99", "1,000", kTypeChange}};
  StartWithOrder(TwoLineOrder());
  w().cboxTyp.SetListIndex(kTypeChange);
  w().grdPozycje.SetTextMatrix(2, kColConfirmed, "1,000");
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  SaveAs("answer.xml");
  const std::string saved = ReadFile(Path("answer.xml"));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    std::string file = saved;
    const std::string type = "<ResponseType>4</ResponseType>";
    file.replace(file.find(type), type.size(),
                 std::string("<ResponseType>") + k.code + "</ResponseType>");
    WriteFile("typed.xml", file);
    Load(Path("typed.xml"));
    EXPECT_EQ(w().cboxTyp.ListIndex(), k.type);
    EXPECT_EQ(Cell(2, kColConfirmed), k.second);
  }
}

// A refusal delivers nothing and a full acceptance what was ordered: the line dialog leaves the
// quantity the type gave (the rest of the line is still the user's), so the answer leaves with
// the type its lines say, and its file loads back as it was saved.
TEST_F(SendSaveTest, OutsideAChangeTheLineDialogKeepsTheTypesQuantity) {
  struct Case {
    int type;
    const char* code;
    const char* first;  // the first line's confirmed quantity under the type
    const char* status;
  };
  const Case cases[] = {{kTypeRefused, "27", "0", "7"}, {kTypeAccepted, "29", "5,000", "5"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    PotwierdzenieZam& c = StartWithOrder(TwoLineOrder());
    w().cboxTyp.SetListIndex(k.type);
    w().grdPozycje.SetRow(1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &k](DlgDodaj& d) {
      EXPECT_TRUE(d.txtIloscPotw.Locked());
      EXPECT_EQ(d.txtIloscPotw.Text(), k.first);
      page_.ReplaceText(d.txtIloscPotw, "3");
      page_.ReplaceText(d.txtRabat, "2");
      d.btnDodaj.UserClick();
      EXPECT_FALSE(d.Visible());
    });
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, kColConfirmed), k.first);
    EXPECT_EQ(Cell(1, kColDiscount), "2,00");

    Accept("OK");
    portal_.ClearRequests();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ASSERT_TRUE(page_.Click(w().btnPrzeslij));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(kSendQuestion, "Документ отправлен."));
    ASSERT_EQ(portal_.RequestCount(), 1u);
    const std::string& body = portal_.LastRequest().body;
    EXPECT_NE(body.find(std::string("<ResponseType>") + k.code + "</ResponseType>"),
              std::string::npos);
    EXPECT_EQ(body.find("<LineItemStatus>3</LineItemStatus>"), std::string::npos) << body;
    EXPECT_NE(body.find(std::string("<LineItemStatus>") + k.status + "</LineItemStatus>"),
              std::string::npos);

    const std::vector<std::string> before = Form();
    page_.ClearMessages();
    SaveAs("answer.xml");
    c.ClearDocument();
    Load(Path("answer.xml"));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Form(), before);
  }
}

// However a line came to say other than the type, the answer does not leave as a contradiction.
TEST_F(SendSaveTest, ALineThatContradictsTheTypeDoesNotLeave) {
  struct Case {
    int type;
    const char* confirmed;
  };
  const Case cases[] = {{kTypeRefused, "3,000"}, {kTypeAccepted, "2,000"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.confirmed);
    StartWithOrder(TwoLineOrder());
    Accept("OK");
    w().cboxTyp.SetListIndex(k.type);
    w().grdPozycje.SetTextMatrix(2, kColConfirmed, k.confirmed);
    ExpectNeitherLeaves("Позиция номер 2, поле 'Подтверждённое количество'.");
  }
}

TEST_F(SendSaveTest, AFileOfOtherPartiesOrNoAnswerLeavesTheForm) {
  StartWithOrder(TwoLineOrder());
  SaveAs("answer.xml");
  const std::string saved = ReadFile(Path("answer.xml"));
  auto replaced = [&saved](const std::string& from, const std::string& to) {
    std::string file = saved;
    file.replace(file.find(from), from.size(), to);
    return file;
  };
  struct Case {
    const char* name;
    std::string file;
    const char* text;
  };
  const Case cases[] = {
      {"another seller", replaced(kOwnIln, "4607000000099"), "Неправильный ILN номер продавца"},
      {"another buyer", replaced(std::string("<Buyer><ILN>") + kPartnerIln, "<Buyer><ILN>1"),
       "Неправильный ILN номер покупателя."},
      {"no XML", "Подтверждение", "Неправильный формат файла XML."},
      {"another document", "<Document-Order/>",
       "Документ не соответствует спецификации подтверждения закза."},
  };
  const std::vector<std::string> before = Form();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteFile("refused.xml", k.file);
    page_.ClearMessages();
    Load(Path("refused.xml"));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.text));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_EQ(Form(), before);
    EXPECT_TRUE(c().Surface().Enabled());
  }
}

TEST_F(SendSaveTest, AnIncompleteFileKeepsWhatWasRead) {
  StartWithOrder(TwoLineOrder());
  page_.ClearMessages();
  WriteFile("incomplete.xml",
            std::string("<Document-OrderResponse><OrderResponse-Header><OrderNumber>З-9"
                        "</OrderNumber><OrderDate>2024-03-01</OrderDate></OrderResponse-Header>"
                        "<OrderResponse-Parties><Buyer><ILN>") +
                kPartnerIln + "</ILN></Buyer><Seller><ILN>" + kOwnIln +
                "</ILN></Seller></OrderResponse-Parties><OrderResponse-Lines><Line><Line-Item>"
                "<EAN>4607000001009</EAN><OrderedQuantity>3</OrderedQuantity>"
                "</Line-Item></Line></OrderResponse-Lines></Document-OrderResponse>");
  Load(Path("incomplete.xml"));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(w().txtNrPotw.Caption(), "");
  EXPECT_EQ(w().lblNrZamWart.Caption(), "З-9");
  EXPECT_EQ(c().LineCount, 1);
  EXPECT_EQ(Cell(1, kColLineNumber), "-1");
  EXPECT_EQ(Cell(1, kColConfirmed), "") << "no quantity is an empty one";
  EXPECT_EQ(Cell(1, kColUnit), "PCE") << "a line without a unit";
  EXPECT_EQ(w().lblILNMiejscaDostWart.Caption(), kPartnerIln) << "no delivery point";
  EXPECT_TRUE(c().Surface().Enabled());
}

// The "-1" the writer puts for an empty price reads back as an empty cell, so the answer saved
// again is the same file; a missing element likewise, and a quantity marked so.
TEST_F(SendSaveTest, TheMarkOfAnEmptyNumberReadsBackEmpty) {
  StartWithOrder(TwoLineOrder());
  w().cboxTyp.SetListIndex(kTypeChange);
  w().grdPozycje.SetTextMatrix(2, kColPrice, "");
  SaveAs("first.xml");
  const std::string first = ReadFile(Path("first.xml"));
  ASSERT_NE(first.find("<OrderedUnitNetPrice>-1</OrderedUnitNetPrice>"), std::string::npos);
  page_.ClearMessages();
  Load(Path("first.xml"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(2, kColPrice), "");
  SaveAs("second.xml");
  EXPECT_EQ(ReadFile(Path("second.xml")), first);

  struct Case {
    const char* name;
    std::string from;
    std::string to;
    int col;
  };
  const Case cases[] = {
      {"confirmed -1", "<QuantityToBeDelivered>2.500</QuantityToBeDelivered>",
       "<QuantityToBeDelivered>-1</QuantityToBeDelivered>", kColConfirmed},
      {"no confirmed", "<QuantityToBeDelivered>2.500</QuantityToBeDelivered>", "", kColConfirmed},
      {"no price", "<OrderedUnitNetPrice>-1</OrderedUnitNetPrice>", "", kColPrice},
      {"ordered -1", "<OrderedQuantity>2.500</OrderedQuantity>",
       "<OrderedQuantity>-1</OrderedQuantity>", kColOrdered},
      // As a partner's system lays the mark out, on a line of its own.
      {"price -1 laid out", "<OrderedUnitNetPrice>-1</OrderedUnitNetPrice>",
       "<OrderedUnitNetPrice>\n  -1\n</OrderedUnitNetPrice>", kColPrice},
      {"price blank", "<OrderedUnitNetPrice>-1</OrderedUnitNetPrice>",
       "<OrderedUnitNetPrice>\r\n\t </OrderedUnitNetPrice>", kColPrice},
      {"confirmed -1 laid out", "<QuantityToBeDelivered>2.500</QuantityToBeDelivered>",
       "<QuantityToBeDelivered>\t-1 </QuantityToBeDelivered>", kColConfirmed},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string file = first;
    file.replace(file.find(k.from), k.from.size(), k.to);
    WriteFile("marked.xml", file);
    Load(Path("marked.xml"));
    EXPECT_EQ(Cell(2, k.col), "");
  }
}

// A value the waiting order or an answer file leaves out ("-1" or blank, however laid out, or a
// code in a CDATA section) is the document without its element, on each road: the same words,
// the same answer saved, the same request sent. A line's unit left out of a file is "PCE"; a
// code, an EAN or a delivery point left out of the order is none, never a "-1" sent on.
TEST_F(SendSaveTest, AValueLeftOutIsTheDocumentWithoutItOnEveryRoad) {
  // The answer saved, or the words of a refused save, and the send's request.
  auto saved_and_sent = [&](std::vector<std::string>& outcome) {
    std::filesystem::remove(Path("left_out.xml"));
    if (page_.PendingModalHandlers() == 0) {
      page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                                [this](dialog::DlgWczytajZapisz& d) {
                                                  d.NameBox.SetText(Path("left_out.xml"));
                                                  d.OK();
                                                });
    }
    page_.ClearMessages();
    EXPECT_TRUE(page_.Click(w().btnZapisz));
    outcome.push_back(FileExists("left_out.xml") ? ReadFile(Path("left_out.xml")) : "");
    Accept("OK");
    portal_.ClearRequests();
    if (page_.PendingAnswers() == 0) page_.QueueAnswer(forms::MsgAnswer::kYes);
    EXPECT_TRUE(page_.Click(w().btnPrzeslij));
    for (const std::string& text : page_.MessageTexts()) outcome.push_back(text);
    for (const support::RecordedRequest& request : portal_.Requests()) {
      outcome.push_back(request.body);
    }
  };
  // Each text of a left-out value, a CDATA section of "-1" or of nothing too.
  auto expect_as_without = [](std::span<const support::HeldElement> elements, auto&& read) {
    support::ExpectLeftOutReadsAsWithout(elements, read);
    for (const support::HeldElement& held : elements) {
      const auto without = read(held.element, "");
      for (const char* text : {"<![CDATA[-1]]>", "<![CDATA[]]>", "<![CDATA[\n  -1\n]]>"}) {
        const std::string left_out =
            std::string("<") + held.name + ">" + text + "</" + held.name + ">";
        SCOPED_TRACE(left_out);
        EXPECT_EQ(read(held.element, left_out), without);
      }
    }
  };

  // The waiting order's road.
  const std::string order =
      OrderWith("<OrderNumber>З-77</OrderNumber><OrderDate>2024-03-10</OrderDate>",
                UnitLine("1", "5",
                         "<BuyerItemCode>B-1</BuyerItemCode><SupplierItemCode>S-1"
                         "</SupplierItemCode>") +
                    UnitLine("2", "2.5"),
                "<ILN>4607000000019</ILN>");
  const support::HeldElement order_elements[] = {
      {"<EAN>4607000001001</EAN>", "EAN"},
      {"<BuyerItemCode>B-1</BuyerItemCode>", "BuyerItemCode"},
      {"<SupplierItemCode>S-1</SupplierItemCode>", "SupplierItemCode"},
      {"<UnitOfMeasure>PCE</UnitOfMeasure>", "UnitOfMeasure"},
      {"<ILN>4607000000019</ILN>", "ILN"},
  };
  auto take = [&](const std::string& element, const std::string& in_place) {
    std::string waiting = order;
    waiting.replace(waiting.find(element), element.size(), in_place);
    page_.ClearMessages();
    StartWithOrder(waiting);
    std::vector<std::string> outcome = page_.MessageTexts();
    for (const std::string& seen : Form()) outcome.push_back(seen);
    saved_and_sent(outcome);
    return outcome;
  };
  expect_as_without(order_elements, take);

  // The answer file's road.
  StartWithOrder(order);
  SaveAs("answer.xml");
  const std::string answer = ReadFile(Path("answer.xml"));
  const support::HeldElement file_elements[] = {
      {"<UnitOfMeasure>PCE</UnitOfMeasure>", "UnitOfMeasure"},
      {"<BuyerItemCode><![CDATA[B-1]]></BuyerItemCode>", "BuyerItemCode"},
      {"<SupplierItemCode><![CDATA[S-1]]></SupplierItemCode>", "SupplierItemCode"},
  };
  auto load = [&](const std::string& element, const std::string& in_place) {
    std::string file = answer;
    file.replace(file.find(element), element.size(), in_place);
    WriteFile("marked.xml", file);
    // A control of its own: the answer sent before is no answer sent again.
    StartWithOrder(order);
    c().ClearDocument();
    page_.ClearMessages();
    Load(Path("marked.xml"));
    std::vector<std::string> outcome = page_.MessageTexts();
    for (const std::string& seen : Form()) outcome.push_back(seen);
    saved_and_sent(outcome);
    return outcome;
  };
  expect_as_without(file_elements, load);
}

// A number that is no finite number, from a file or from the order on the portal, leaves its
// line incomplete without a box; the answer is neither sent nor saved until it is mended.
TEST_F(SendSaveTest, ANumberThatIsNoFiniteNumberKeepsTheAnswerIn) {
  for (const char* value : {"NaN", "1e309", "Infinity", "0x1A", "1e-400", "."}) {
    SCOPED_TRACE(value);
    StartWithOrder(TwoLineOrder());
    w().cboxTyp.SetListIndex(kTypeChange);
    WriteFile("odd.xml", SavedWith("<QuantityToBeDelivered>5.000</QuantityToBeDelivered>",
                                   std::string("<QuantityToBeDelivered>") + value +
                                       "</QuantityToBeDelivered>"));
    page_.ClearMessages();
    Load(Path("odd.xml"));
    EXPECT_THAT(page_.Messages(), IsEmpty()) << "from a file";
    EXPECT_FALSE(c().PozycjaKompletna(1));
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "2,500");
    ExpectNeitherLeaves("Позиция номер 1, поле 'Подтверждённое количество'.");

    page_.ClearMessages();
    StartWithOrder(support::Order(UnitLine("1", "2") + UnitLine("2", value)));
    EXPECT_THAT(page_.Messages(), IsEmpty()) << "from the portal";
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(w().cboxTyp.ListIndex(), kTypeChange);
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumConfirmed), "2,000");
    // The confirmed quantity only copies the ordered one: the line is named by the field at
    // fault, changed or refused.
    ExpectNeitherLeaves("Позиция номер 2, поле 'Количество заказа'.");
    w().cboxTyp.SetListIndex(kTypeRefused);
    ExpectNeitherLeaves("Позиция номер 2, поле 'Количество заказа'.");
  }
  // The -1 a missing value reads as is no ordered quantity either.
  StartWithOrder(support::Order(UnitLine("1", "2") + UnitLine("2", "-1")));
  w().cboxTyp.SetListIndex(kTypeChange);
  ExpectNeitherLeaves("Позиция номер 2, поле 'Количество заказа'.");
}

// An order line without its number or its quantity comes in without it, never as a "-1" the
// answer would carry: the line is named, and the answer neither sent nor saved until the line
// goes, a confirmed quantity typed in place or not. A file's line without its number is named
// too.
TEST_F(SendSaveTest, AnOrderLineWithoutItsNumberOrQuantityKeepsTheAnswerIn) {
  const std::string no_number =
      "<Line><Line-Item><EAN>4607000001002</EAN><OrderedQuantity>2</OrderedQuantity>"
      "<UnitOfMeasure>PCE</UnitOfMeasure></Line-Item></Line>";
  const std::string no_quantity =
      "<Line><Line-Item><LineNumber>2</LineNumber><EAN>4607000001002</EAN>"
      "<UnitOfMeasure>PCE</UnitOfMeasure></Line-Item></Line>";
  struct Case {
    std::string second;
    int empty_col;
    const char* named;
    const char* named_once_confirmed;
  };
  const Case cases[] = {
      {no_number, kColLineNumber, "Позиция в строке 2, поле '№ п.п'.",
       "Позиция в строке 2, поле '№ п.п'."},
      // Its confirmed quantity is empty only as a copy of the ordered one the order lacks.
      {no_quantity, kColOrdered, "Позиция номер 2, поле 'Количество заказа'.",
       "Позиция номер 2, поле 'Количество заказа'."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.named);
    StartWithOrder(support::Order(UnitLine("1", "5") + k.second));
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(Cell(2, k.empty_col), "");
    EXPECT_EQ(Cell(2, kColConfirmed), Cell(2, kColOrdered));
    EXPECT_EQ(w().cboxTyp.ListIndex(), kTypeChange) << "one line is incomplete";
    ExpectNeitherLeaves(k.named);
    ASSERT_TRUE(page_.DblClickCell(w().grdPozycje, 2, kColConfirmed));
    ASSERT_TRUE(page_.ReplaceText(w().txtEdycja, "1"));
    page_.PressKey(w().txtEdycja, forms::kKeyReturn);
    EXPECT_EQ(Cell(2, kColConfirmed), "1,000");
    ExpectNeitherLeaves(k.named_once_confirmed);
    // Without the line the rest of the answer goes out.
    w().grdPozycje.SetRow(2);
    ASSERT_TRUE(page_.Click(w().btnUsun));
    EXPECT_TRUE(c().PozycjaKompletna(1));
  }

  StartWithOrder(TwoLineOrder());
  w().cboxTyp.SetListIndex(kTypeChange);
  WriteFile("no-number.xml", SavedWith("<LineNumber>1</LineNumber>", ""));
  page_.ClearMessages();
  Load(Path("no-number.xml"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  ExpectNeitherLeaves("Позиция в строке 1, поле '№ п.п'.");
}

// A price keeps the decimals it has beyond the answer's three, fetched, read or typed, and goes
// out so; one of fewer takes the three. A negative price, from the order or typed, keeps the
// answer in, as its line dialog refuses it.
TEST_F(SendSaveTest, APriceKeepsItsOwnDecimalsAndANegativeOneDoesNotLeave) {
  for (const char* partner : {kPartnerIln, kGrossPriceIln}) {
    SCOPED_TRACE(partner);
    OpenAs(partner);
    const std::string element =
        partner == std::string(kGrossPriceIln) ? "OrderedUnitGrossPrice" : "OrderedUnitNetPrice";
    auto priced = [&element](const std::string& price) {
      return "<" + element + ">" + price + "</" + element + ">";
    };
    StartWithOrder(support::Order(UnitLine("1", "5", priced("12.34567")) +
                                  UnitLine("2", "2", priced("12.5")) +
                                  UnitLine("3", "2", priced("1"))));
    EXPECT_EQ(Cell(1, kColPrice), "12,34567");
    EXPECT_EQ(Cell(2, kColPrice), "12,500");
    // Typed in the line dialog: line 1 accepted unchanged, line 3 given a price of its own.
    for (const auto& [row, typed] : {std::pair{1, "12,34567"}, std::pair{3, "0.123456"}}) {
      w().grdPozycje.SetRow(row);
      page_.OnModalAs<DlgDodaj>("DlgDodaj", [typed](DlgDodaj& d) {
        d.txtCenaNetto.SetText(typed);
        d.btnDodaj.UserClick();
      });
      ASSERT_TRUE(page_.Click(w().btnEdytuj));
    }
    EXPECT_EQ(Cell(1, kColPrice), "12,34567");
    EXPECT_EQ(Cell(3, kColPrice), "0,123456");
    SaveAs("answer.xml");
    const std::string saved = ReadFile(Path("answer.xml"));
    for (const char* written : {"12.34567", "12.500", "0.123456"}) {
      EXPECT_NE(saved.find(priced(written)), std::string::npos) << written;
    }
    c().ClearDocument();
    Load(Path("answer.xml"));
    EXPECT_EQ(Cell(1, kColPrice), "12,34567") << "read back";
    EXPECT_EQ(Cell(3, kColPrice), "0,123456");

    page_.ClearMessages();
    StartWithOrder(support::Order(UnitLine("1", "5", priced("-5"))));
    EXPECT_THAT(page_.Messages(), IsEmpty()) << "taken in, shaded";
    ExpectNeitherLeaves("Позиция номер 1, поле 'Цена з НДС'.");
  }
}

// A header date or time that is there but names no day refuses the file before the form
// changes; one given with a time or a zone is read by its day.
TEST_F(SendSaveTest, HeaderDatesOfAFile) {
  struct Case {
    const char* element;
    const char* value;
  };
  const Case refused[] = {
      {"OrderResponseDate", "2027-02-30"}, {"OrderDate", "0000-00-00"},
      {"OrderDate", "2027-02-30"},         {"ExpectedDeliveryDate", "2024-13-01"},
      {"ExpectedDeliveryTime", "25:61"},   {"OrderResponseDate", "когда-нибудь"},
  };
  StartWithOrder(TwoLineOrder());
  SaveAs("answer.xml");
  const std::string saved = ReadFile(Path("answer.xml"));
  auto with = [](std::string file, const std::string& element, const std::string& value) {
    const std::string open = "<" + element + ">";
    const size_t from = file.find(open) + open.size();
    file.replace(from, file.find("</" + element + ">") - from, value);
    return file;
  };
  const std::vector<std::string> before = Form();
  for (const Case& k : refused) {
    SCOPED_TRACE(std::string(k.element) + " " + k.value);
    WriteFile("dated.xml", with(saved, k.element, k.value));
    page_.ClearMessages();
    Load(Path("dated.xml"));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
    EXPECT_EQ(Form(), before);
    EXPECT_TRUE(w().btnEdytuj.Visible()) << "the form as it was";
  }

  WriteFile("zoned.xml", with(with(saved, "ExpectedDeliveryDate", "2024-03-21+03:00"), "OrderDate",
                              "2024-03-10T09:00:00Z"));
  page_.ClearMessages();
  Load(Path("zoned.xml"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(w().lblDataZamWart.Caption(), "2024-03-10");
  EXPECT_EQ(w().txtDataDost.Value(), forms::DateTime::Date(2024, 3, 21));
  const std::optional<xml::Document> answer = c().MakeOrderResponse();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->SelectSingleNode("//OrderDate").Text(), "2024-03-10");
}

}  // namespace
}  // namespace kvad::orderresponse
