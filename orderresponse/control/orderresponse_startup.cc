// The start-up road, run when the control is first shown: the off-line folder and the log, the
// user's own firm and the partner from the local store; on line also the partner from the portal
// and the waiting order taken in and checked; then the price column, the header and the
// response type the lines call for.

#include <optional>
#include <string>
#include <utility>

#include "framework/grid/line_steps.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/russian_texts.h"
#include "framework/store/offline_folder.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"

namespace kvad::orderresponse {

std::string PotwierdzenieZam::PartnerFile() const {
  return store::PartnerInfoFile(OffLineFolder, OwnILN, PartnerILN);
}

void PotwierdzenieZam::UserControl_Show() {
  RunGuarded("UserControl_Show", [&] {
    OrderResponseSurface& s = surface_;
    s.btnPrzeslij.SetEnabled(true);
    if (!ReadOffLineFolderOrDisable()) return;
    StartLogIfWanted();
    if (!LoadUserInfo()) return;
    if (!LoadPartnerInfo()) return;
    // Known in either mode, so that an answer saved off line names its parties and loads again.
    SetPartyIlns();

    if (CanGoOnLine()) {
      const shell::PortalAddresses pages = TakePortalAddresses();
      PartnersUrl = pages.partners;
      UploadUrl = pages.upload;
      OrderDataUrl = pages.order_data;
      if (!RefreshPartnerInfo()) return;
      TakeWaitingOrder();
    }
    if (CurrentPartnerILN() == kSolmarIln) s.grdPozycje.SetColWidth(kColPrice, kShownPriceWidth);
    SetHeader();
    const int type = LineCount == CompleteLineCount ? kTypeAccepted : kTypeChange;
    s.cboxTyp.SetListIndex(type);
    ApplyResponseType(type);
    Log().WriteLogLine(
        std::string("Czy PARTNER_ILN = ") + CurrentPartnerILN() + " = SOLMAR_ILN = " + kSolmarIln,
        debuglog::kLevelTrace);
  });
}

bool PotwierdzenieZam::LoadUserInfo() {
  std::optional<xml::Document> user = LoadUserFile(shell::kRussianStartupTexts);
  if (!user) return false;
  UserInfoDoc = std::move(*user);
  const shell::OwnParty own = shell::NamedFirm(UserInfoDoc);
  OwnILN = own.iln;
  OwnName = own.name;
  return true;
}

bool PotwierdzenieZam::LoadPartnerInfo() {
  return KeepPartnerFile(
      PartnerFile(), shell::kRussianStartupTexts, PartnerInfoDoc,
      [this](const xml::Document& doc) { PartnerInfoName = shell::NamedFirm(doc).name; });
}

void PotwierdzenieZam::SetPartyIlns() {
  DocBuyerILN = CurrentPartnerILN();
  DocSellerILN = OwnILN;
}

bool PotwierdzenieZam::RefreshPartnerInfo() {
  if (!RefreshKeptPartnerFile(
          PartnersUrl, PartnerILN, PartnerFile(), shell::kRussianStartupTexts, PartnerInfoDoc,
          [this](const xml::Document& doc) { PartnerInfoName = shell::NamedFirm(doc).name; })) {
    return false;
  }
  SetPartyIlns();
  DocBuyerName = PartnerInfoName;
  DocSellerName = OwnName;
  surface_.lblILNKupWart.SetCaption(DocBuyerName);
  surface_.lblILNSprzedWart.SetCaption(DocSellerName);
  return true;
}

void PotwierdzenieZam::TakeWaitingOrder() {
  shell::WaitingDocument waiting = PickUpWaitingDocument(OrderDataUrl);
  if (!waiting.order) return;
  Wczytaj_Zamowienie(*waiting.order);
  // The first line check: the count decides the response type, whose colours follow.
  container::WaitCursor wait(Page());
  forms::Grid& lines = surface_.grdPozycje;
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &lines](int r) {
    lines.SetRow(r);
    return PozycjaKompletna(r);
  });
  lines.SetRow(1);
  lines.SetCol(1);
}

}  // namespace kvad::orderresponse
