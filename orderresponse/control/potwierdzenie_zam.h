#pragma once
// The order-response control PotwierdzenieZam: the supplier's answer to a buyer's order. It
// takes the order waiting on the portal, shows its lines (grdPozycje, with the totals in
// grdSuma), lets the supplier confirm, change or refuse them as a whole (the response type) and
// line by line, and saves or sends a Document-OrderResponse. Registered as
// "PotwierdzenieZamRUCtl.PotwierdzenieZam".
//
// Grid cells hold numbers as text in the user's format (quantities and prices 3 decimals, the
// discount 2).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/dialog/unread_dates.h"
#include "framework/grid/cell_editor.h"
#include "framework/grid/column_layout.h"
#include "framework/grid/row_dates.h"
#include "framework/shell/document_control_base.h"
#include "framework/store/control_profile.h"
#include "orderresponse/control/orderresponse_surface.h"
#include "orderresponse/dialogs/dlg_dodaj.h"
#include "platform/xml/document.h"

namespace kvad::portal {
class LineValues;
}  // namespace kvad::portal

namespace kvad::orderresponse {

inline constexpr char kRegisteredName[] = "PotwierdzenieZamRUCtl.PotwierdzenieZam";
inline constexpr char kClassId[] = "{594E209B-5605-47E6-B94D-F10EB82AB4A8}";
inline constexpr char kLibrary[] = "kvad.orderresponse.ru";
// How the control uses the off-line folder.
inline constexpr store::ControlProfile kProfile{
    .log_name = "Potwierdzenie.log",
    .save_name_prefix = "Подтверждение_заказа_",
    .empty_setting_message = "Нет определённого пути доступа к запасам.",
    .writes_setting_at_termination = true,
};

// The partners whose orders carry gross prices; the first of them also sees the price column.
inline constexpr char kSolmarIln[] = "2951740836139";
inline constexpr char kGrossPriceIln[] = "2973528691402";
// The partner whose expected delivery date and time stay the order's.
inline constexpr char kFixedDeliveryIln[] = "2964805219532";
// The partner who takes more than it ordered.
inline constexpr char kUnlimitedQuantityIln[] = "2986130574261";

// The response types, by their position in cboxTyp.
enum ResponseType : int { kTypeChange = 0, kTypeRefused = 1, kTypeAccepted = 2 };

class PotwierdzenieZam : public shell::DocumentControlBase {
 public:
  explicit PotwierdzenieZam(container::Container& container);
  ~PotwierdzenieZam() override;

  // --- registry::Control ---
  forms::Form& Surface() override { return surface_; }
  void Show() override;

  OrderResponseSurface& Widgets() { return surface_; }
  grid::GridCellEditor& LinesEditor() { return lines_editor_; }
  // The line dialog and the file dialog, made on first use.
  DlgDodaj& LineDialog() { return line_dialog_.Get(); }
  dialog::DlgWczytajZapisz& FileDialog() { return file_dialog_.Get(); }

  // --- Public members of the control's interface ---
  std::int16_t IndexGrdSuma(int r, int c) const;
  std::int16_t IndexGrdPozycje(int r, int c) const;
  std::string JednostkiMiaryNazwaToSymbol(const std::string& nazwa) const;

  // --- State ---
  // CurrentPartnerILN is the page's PartnerILN.
  const std::string& CurrentPartnerILN() const { return PartnerILN; }
  std::string OwnILN;
  std::string OwnName;
  std::string PartnerInfoName;
  xml::Document UserInfoDoc;
  xml::Document PartnerInfoDoc;
  std::string PartnersUrl;
  std::string UploadUrl;
  std::string OrderDataUrl;
  std::string DecimalSeparator;
  // Lines are rows 1 to LineCount of grdPozycje; CompleteLineCount of them passed the line
  // check at the last count.
  int LineCount = 0;
  int CompleteLineCount = 0;
  int DefaultRowHeight = 0;
  // The parties the answer names.
  std::string DocBuyerName;
  std::string DocSellerName;
  std::string DocBuyerILN;
  std::string DocSellerILN;
  std::string DocDeliveryPointName;
  std::string DocDeliveryPointAddress;
  std::string DocDeliveryPointILN;
  // The order's expected delivery date ("yyyy-mm-dd") and time ("hh:mm"), put back into the
  // pickers whenever a type that keeps them is chosen.
  std::string OrderDeliveryDate;
  std::string OrderDeliveryTime;

  // --- Header ---
  void SetHeader();
  void UstawNaglowki();

  // --- Order intake ---
  // Fills the header and the lines from an order whose root is Document-Order.
  void Wczytaj_Zamowienie(const xml::Document& order);

  // --- Lines, checks and totals ---
  // True when the row passes the line check; never shows a message.
  bool PozycjaKompletna(int row) const;
  // The title of the first field of the row that fails the line check; "" when it passes.
  std::string IncompleteLineField(int row) const;
  // False when the confirmed quantity is above the ordered one (for every partner but the one
  // who takes more); unless quiet, that shows its message. Texts that are no numbers pass.
  bool CheckConfirmedQuantity(const std::string& ordered, const std::string& confirmed, bool quiet);
  void ShadeCompleteLines();
  void CountCompleteLines();
  void PoprawGrdSuma();
  void ClearGrdSuma();
  // Empties the answer: header, parties' names, remarks and both grids; the delivery point's
  // name and address stay.
  void ClearDocument();
  void grdPozycje_DblClick();
  void txtDataPotw_Change();
  // The day a line's date cell names, read by where its text came from; nothing for none.
  std::optional<forms::DateTime> LineDate(int row) const;
  void btnUsun_Click();

  // --- Response type ---
  // The confirmed quantities are the user's only in a change; a refusal or a full acceptance
  // dictates them, in the grid and in the line dialog alike.
  bool ConfirmedQuantityEditable() const;
  void ApplyResponseType(int type);
  void btnPrzelicz_Click();
  void cboxTyp_Click();

  // --- The line dialog ---
  void btnEdytuj_Click();
  // The line dialog's values into row `row` of the lines grid, then the recount.
  void ZatwierdzPozycje(int row);

  // --- The document ---
  // True when the header may be sent or saved; else one message and the focus moved.
  bool SprawdzNaglowek();
  // The answer built from the form; nothing after an error (shown in its box).
  std::optional<xml::Document> MakeOrderResponse();
  static xml::Document NewOrderResponseXml();
  static bool CheckDocumentRoot(const xml::Document& doc);

  // --- Commands ---
  void btnPrzeslij_Click();
  void btnZapisz_Click();
  void btnWczytaj_Click();
  // Reads an answer file into the form, its parties checked before the form is cleared; false
  // when the file was refused, so the load's last step does not run.
  bool LoadOrderResponseFile(const std::string& path);

 protected:
  forms::Label* OnLineStatusLabel() override { return &surface_.lblOnLineStatus; }
  forms::Widget* SendButton() override { return &surface_.btnPrzeslij; }
  std::vector<forms::Grid*> PaintedGrids() override {
    return {&surface_.grdPozycje, &surface_.grdSuma};
  }

 private:
  void UserControl_Initialize();
  void UserControl_Show();
  void ConnectHandlers();
  // Commits an open in-place edit of the lines and the totals grids.
  void CommitCellEdits();
  // The lines counted again; false, after its box, when the answer may not leave the control:
  // without lines (unless no_lines is nothing) or with a line that fails the line check.
  bool LinesMayLeave(const std::optional<std::string>& no_lines);
  // The start-up road's steps; false when the road ends.
  bool LoadUserInfo();
  bool LoadPartnerInfo();
  bool RefreshPartnerInfo();
  void TakeWaitingOrder();
  std::string PartnerFile() const;
  // The parties' GLNs the answer names: the partner buys, the own firm sells.
  void SetPartyIlns();
  // The order's header into the form; gives the delivery date and time the order holds and the
  // form could not show.
  std::vector<dialog::UnreadDate> TakeOrderHeader(const xml::Document& order);
  // The price column as the partner's documents carry it.
  const grid::ColumnSpec& PriceColumn() const;
  // The price of an order's or an answer's line as the grid shows it: with its own decimals, the
  // column's at least, so that nothing the order gave is cut; empty when the line has none
  // (missing, empty, or the "-1" with which the answer's writer marks a line without a price).
  std::string PriceCell(const portal::LineValues& values) const;
  // CheckConfirmedQuantity without its message.
  bool ConfirmedWithinOrdered(const std::string& ordered, const std::string& confirmed) const;
  // False when the row's confirmed quantity says other than the response type: anything but 0
  // in a refusal, anything but the ordered quantity in a full acceptance.
  bool ConfirmedAsTypeSays(int row) const;
  // The delivery pickers locked to the order's date and time, or free, by the type and partner.
  void ApplyDeliveryPickers();

  // The answer's line element, as the writer and the reader see it: the price by partner.
  std::string LineItemXml(int row) const;
  // The response type selected, as the document codes it.
  std::string ResponseTypeCode() const;

  OrderResponseSurface surface_;
  // After the surface: the editors handle events of its grids and boxes.
  grid::GridCellEditor lines_editor_;
  // The lines whose date the response date wrote in the user's form.
  grid::TypedDateRows typed_dates_;
  grid::GridCellEditor totals_editor_;
  forms::LazyForm<DlgDodaj> line_dialog_;
  forms::LazyForm<dialog::DlgWczytajZapisz> file_dialog_;
};

}  // namespace kvad::orderresponse
