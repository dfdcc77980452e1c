/*
 * Edits the buyer, the seller, the delivery point and the consignor through their dialogs. Each
 * edit copies the party into the dialog and shows it modally, and copies back only when
 * DialogResult is 2. The completeness checks pass each party with MissingFieldName to the shared
 * checks of the same name.
 */
#include "framework/shell/document_control_base.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "invoice/dialogs/party_records.h"

namespace kvad::invoice {

void KVADFakturaRU::PreparePartyDialog(std::string_view party_key, std::string_view mode) {
  invoice::PreparePartyDialog(PartyDialog(), party_key, mode);
}

void KVADFakturaRU::btnKupujacyDetale_Click() {
  DlgSzczegoly& dlg = PartyDialog();
  {
    // The busy scope closes with these braces, so the copy back below runs after it has ended.
    shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
    PreparePartyDialog("Buyer", "edycja");
    CopyPartyToDialog(Buyer, dlg);
    dlg.Show(forms::ShowMode::kModal, &surface_);
  }
  // The buyer's officers and supplier code are not the buyer's to change here.
  if (dlg.DialogResult == 2) CopyDialogToParty(dlg, Buyer, /*with_officers=*/false);
}

void KVADFakturaRU::btnSprzedajacyDetale_Click() {
  DlgSzczegoly& dlg = PartyDialog();
  {
    shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
    PreparePartyDialog("Seller", "edycja");
    CopyPartyToDialog(Seller, dlg);
    dlg.Show(forms::ShowMode::kModal, &surface_);
  }
  // Unlike the buyer, the seller takes its officers back from the dialog.
  if (dlg.DialogResult == 2) CopyDialogToParty(dlg, Seller, /*with_officers=*/true);
}

// Shared by the delivery point and the consignor: the caption and heading are set on every call
// before the party is copied in.
void KVADFakturaRU::EditDeliveryParty(Subject& party, const char* caption, const char* title) {
  DlgSzczegolyDelivery& dlg = DeliveryDialog();
  {
    shell::BusyScope busy(surface_, Page(), /*wait_cursor=*/false);
    dlg.SetCaption(caption);
    dlg.lblNaglowek.SetCaption(title);
    CopyPartyToDialog(party, dlg);
    dlg.Show(forms::ShowMode::kModal, &surface_);
  }
  // Any result other than 2 leaves the party exactly as it was.
  if (dlg.DialogResult == 2) CopyDialogToParty(dlg, party);
}

void KVADFakturaRU::btnDeliveryPointDetale_Click() {
  EditDeliveryParty(DeliveryPoint, "Грузополучателе", "Подробная информация о грузополучателе");
}

void KVADFakturaRU::btnConsignorNameDetale_Click() {
  EditDeliveryParty(Consignor, "Грузоотправитель", "Подробная информация о грузоотправителе");
}

// The party and MissingFieldName both go to the shared check, which decides the result.
bool KVADFakturaRU::CheckBuyerComplete() {
  return invoice::CheckBuyerComplete(Buyer, MissingFieldName);
}

bool KVADFakturaRU::CheckSellerComplete() {
  return invoice::CheckSellerComplete(Seller, MissingFieldName);
}

bool KVADFakturaRU::CheckDeliveryPointComplete() {
  return invoice::CheckDeliveryPointComplete(DeliveryPoint, MissingFieldName);
}

bool KVADFakturaRU::CheckConsignorComplete() {
  return invoice::CheckConsignorComplete(Consignor, MissingFieldName);
}

}  // namespace kvad::invoice
