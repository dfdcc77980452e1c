#pragma once
// A delivery note of either edition in a headless page with an off-line folder of its own
// and a fake portal: the user's own firm, the partner, answers for every page of the start-up,
// and helpers that put lines into the grid.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/portal/xml_helpers.h"
#include "tests/support/control_test.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/portal_answers.h"

namespace kvad::deliverynote {

inline constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=dn1";

// A catalogue of products, as the dictionary answer holds it: (EAN, name, extra children).
inline std::string Catalogue(const std::vector<std::string>& line_items) {
  std::string s = "<Document-ProductCatalogue><ProductCatalogue-Lines>";
  for (const std::string& item : line_items)
    s += "<Line><Line-Item>" + item + "</Line-Item></Line>";
  return s + "</ProductCatalogue-Lines></Document-ProductCatalogue>";
}

// Products by EAN: one at 18, one at 10, one untaxed, one without rate or name.
inline const std::vector<std::string> kCatalogueProducts = {
    "<EAN>4600000000031</EAN><ItemDescription>Чай</ItemDescription><SupplierItemCode>S-3"
    "</SupplierItemCode><UnitNetPrice>12.3456</UnitNetPrice><TaxRate>18</TaxRate>",
    "<EAN>4600000000017</EAN><ItemDescription>Соль</ItemDescription><SupplierItemCode>S-1"
    "</SupplierItemCode><TaxRate>10</TaxRate>",
    "<EAN>4600000000024</EAN><ItemDescription>Хлеб</ItemDescription><TaxCategoryCode>E"
    "</TaxCategoryCode>",
    "<EAN>4600000000048</EAN>",
};

// A line added through the line dialog: its quantity, net price, rate and EAN as typed.
struct TypedLine {
  std::string quantity;
  std::string price;
  std::string rate;
  std::string ean = "4600000000017";
};

template <class Note>
class NoteTestOf : public support::ControlTest<Note> {
 protected:
  using Base = support::ControlTest<Note>;
  using Base::control_;
  using Base::OpenPage;
  using Base::page_;
  using Base::portal_;
  using Base::w;
  using Base::WriteFile;

  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
  static constexpr char kOrderDataPage[] = "/app/Partner1/OrderData.aspx";

  NoteTestOf()
      : Base(std::chrono::sys_days{std::chrono::year{2024} / 3 / 15} + std::chrono::hours{10}) {}

  void SetUp() override { Open(kPartnerIln); }

  // The page for that partner, the portal answering every start-up page with nothing new.
  void Open(const std::string& partner_iln) {
    OpenPage("kvad_deliverynote_", "/app/Delivery/Note.aspx", kCookie, partner_iln);
    partner_iln_ = partner_iln;
    portal_.Answer(kPartnersPage, PartnerAnswer(partner_iln, "7701000001"));
    portal_.Answer(kDictionaryPage, support::DictionaryAnswer("UNCHANGED", "", std::nullopt));
    portal_.Answer(kOrderDataPage, "<receive-document-response/>");
  }

  static std::string PartnerAnswer(const std::string& iln, const std::string& nip) {
    return support::PartnerAnswer({.iln = iln, .nip = nip, .name = "Фирма"});
  }
  std::string PartnerFileName() const {
    return std::string(kOwnIln) + "_" + partner_iln_ + "_partner_INFO.xml";
  }
  std::string DictionaryFileName(const std::string& version) const {
    return std::string(kOwnIln) + "_" + partner_iln_ + "_PRODUCTCATALOG_" + version + ".xml";
  }
  void WriteParties() const {
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "7702000002"));
    WriteFile(PartnerFileName(), PartnerAnswer(partner_iln_, "7701000001"));
  }

  // Started off line with a catalogue of these products, for that partner.
  void StartWithProducts(const std::vector<std::string>& products, const std::string& partner_iln) {
    if (partner_iln != kPartnerIln) Open(partner_iln);
    WriteParties();
    WriteFile(DictionaryFileName("KVADV3R1"),
              support::DictionaryAnswer("CHANGED", "", Catalogue(products)));
    this->StartOffLine();
  }

  std::string Cell(int row, int col) const {
    return control_->Widgets().grdPozycje.TextMatrix(row, col);
  }

  // What a save comes to: the forms it opens, its boxes (its file dialog left unanswered) and the
  // note it would write.
  std::vector<std::string> SaveOutcome() {
    page_.ClearMessages();
    const std::size_t shown = page_.ModalForms().size();
    EXPECT_TRUE(page_.Click(control_->Widgets().btnZapisz));
    std::vector<std::string> seen(page_.ModalForms().begin() + static_cast<std::ptrdiff_t>(shown),
                                  page_.ModalForms().end());
    for (const std::string& said : page_.MessageTexts()) seen.push_back(said);
    const std::optional<xml::Document> made = control_->MakeInvoice();
    seen.push_back(made ? made->Xml() : "no note");
    return seen;
  }

  // Cells of one row of a grid, by column; the grid grows to hold the row.
  static void PutRow(forms::Grid& grid, int row,
                     std::initializer_list<std::pair<int, std::string>> cells) {
    if (grid.Rows() <= row) grid.SetRows(row + 1);
    for (const auto& [col, text] : cells) grid.SetTextMatrix(row, col, text);
  }

  // Adds the line through the add command, run from code: only the TORVANE partner's note
  // offers its button, the dialog of every other partner taking no EAN typed by the user.
  void AddLine(const TypedLine& line) {
    page_.template OnModalAs<DlgDodaj>("DlgDodaj", [line](DlgDodaj& d) {
      d.txtEANProd.SetText(line.ean);
      d.txtIloscWart.SetText(line.quantity);
      d.txtCenaNetto.SetText(line.price);
      d.cboxStawkaVAT.SetText(line.rate);
      d.ImageDodaj.UserClick();
    });
    control_->btnDodaj_Click();
  }

  // Answers the next `count` confirmation forms by their one "ДА" (or by "ДА" of the
  // question, or its "НЕТ"), noting each form's text in `texts`.
  enum class Press { kOk2, kYes, kNo };
  void AnswerForms(std::vector<std::string>& texts, int count, Press press = Press::kOk2) {
    for (int i = 0; i < count; ++i) {
      page_.template OnModalAs<DlgKomunikat>("DlgKomunikat", [&texts, press](DlgKomunikat& d) {
        texts.push_back(d.lbltext1.Caption());
        forms::CommandButton& button = press == Press::kOk2   ? d.OKButton2
                                       : press == Press::kYes ? d.OKButton
                                                              : d.CancelButton;
        EXPECT_TRUE(button.Visible());
        button.UserClick();
      });
    }
  }

  // The back colour of a cell of the lines grid (the cell becomes the current one).
  forms::Color BackColor(int row, int col) {
    forms::Grid& g = w().grdPozycje;
    g.SetRow(row);
    g.SetCol(col);
    return g.CellBackColor();
  }

  // Starts on line from an empty folder but the user's own firm, the portal answering the
  // partner, a changed catalogue of kCatalogueProducts and an order waiting for its first
  // product, as given or (`code_page`) as the portal writes them in its old code page without a
  // declaration. Gives the boxes shown, then the partner's tax number, the kept catalogue's first
  // name and the name and net amount of the order's line.
  std::vector<std::string> StartOnLineAnsweredIn(const std::optional<std::string>& code_page) {
    std::filesystem::remove_all(this->folder_);
    std::filesystem::create_directories(this->folder_);
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "7702000002"));
    portal_.AnswerInCodePage(code_page);
    portal_.Answer(kPartnersPage,
                   support::PartnerAnswer(
                       {.iln = partner_iln_, .nip = "7701000001", .name = "ООО «Фирма Восход»"}));
    portal_.Enqueue(kDictionaryPage,
                    support::DictionaryAnswer("CHANGED", "<send-date>2024-03-01</send-date>",
                                              Catalogue(kCatalogueProducts)));
    portal_.Answer(kOrderDataPage,
                   support::WaitingOrder(support::Order(support::OrderLine(
                       "1", "4600000000031", "2",
                       "<ItemDescription>Чай зелёный</ItemDescription><OrderedUnitNetPrice>120.5"
                       "</OrderedUnitNetPrice><OrderedUnitGrossPrice>142.19</OrderedUnitGrossPrice>"
                       "<TaxRate>18</TaxRate>"))));
    page_.ClearMessages();
    Note& note = this->Start();
    portal_.AnswerInCodePage(std::nullopt);
    std::vector<std::string> outcome = page_.MessageTexts();
    outcome.push_back(note.PartnerNIP);
    outcome.push_back(portal::GetNodeValue(note.ProductCatalogDoc, "//ItemDescription", true));
    outcome.push_back(Cell(1, kColName));
    outcome.push_back(Cell(1, kColNetAmount));
    return outcome;
  }

  // The pages the control asked, in order.
  std::vector<std::string> Targets() const {
    std::vector<std::string> targets;
    for (const support::RecordedRequest& r : portal_.Requests()) targets.push_back(r.Path());
    return targets;
  }

  std::string partner_iln_;
};

// A note started off line with the user's firm and the partner, its boxes so far forgotten.
template <class Note>
class OffLineNoteTestOf : public NoteTestOf<Note> {
 protected:
  void SetUp() override {
    NoteTestOf<Note>::SetUp();
    this->WriteParties();
    this->StartOffLine();
    this->page_.ClearMessages();
  }
};

}  // namespace kvad::deliverynote
