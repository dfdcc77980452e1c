#include "invoice/dialogs/party_records.h"

#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// The address fields the delivery parties share with the others.
void CopyAddress(const Subject& from, Subject& to) {
  to.SetILN(from.ILN());
  to.SetNameStr(from.NameStr());
  to.SetStreetAndNumber(from.StreetAndNumber());
  to.SetCityName(from.CityName());
  to.SetPostalCode(from.PostalCode());
  to.SetCountry(from.Country());
}

}  // namespace

void CopyPartyToDialog(const Subject& party, DlgSzczegoly& dlg) {
  dlg.ILN.SetText(party.ILN());
  dlg.TaxID.SetText(party.TaxID());
  dlg.txtURN.SetText(party.UtilizationRegisterNumber());
  dlg.Nazwa.SetText(party.NameStr());
  dlg.Ulica.SetText(party.StreetAndNumber());
  dlg.Miasto.SetText(party.CityName());
  dlg.Kod.SetText(party.PostalCode());
  dlg.comboCountry.SetText(party.Country());
  dlg.txtAccountingContact.SetText(party.AccountingContact());
  dlg.txtCodeByBuyer.SetText(party.CodeBySubject());
  dlg.txtManagingPerson.SetText(party.ManagingPerson());
}

void CopyDialogToParty(const DlgSzczegoly& dlg, Subject& party, bool with_officers) {
  party.SetILN(dlg.ILN.Text());
  party.SetTaxID(dlg.TaxID.Text());
  party.SetUtilizationRegisterNumber(dlg.txtURN.Text());
  party.SetNameStr(dlg.Nazwa.Text());
  party.SetStreetAndNumber(dlg.Ulica.Text());
  party.SetCityName(dlg.Miasto.Text());
  party.SetPostalCode(dlg.Kod.Text());
  party.SetCountry(dlg.comboCountry.Text());
  if (!with_officers) return;
  party.SetAccountingContact(dlg.txtAccountingContact.Text());
  party.SetCodeBySubject(dlg.txtCodeByBuyer.Text());
  party.SetManagingPerson(dlg.txtManagingPerson.Text());
}

void CopyPartyToDialog(const Subject& party, DlgSzczegolyDelivery& dlg) {
  dlg.ILN.SetText(party.ILN());
  dlg.Nazwa.SetText(party.NameStr());
  dlg.Ulica.SetText(party.StreetAndNumber());
  dlg.Miasto.SetText(party.CityName());
  dlg.Kod.SetText(party.PostalCode());
  dlg.comboCountry.SetText(party.Country());
}

void CopyDialogToParty(const DlgSzczegolyDelivery& dlg, Subject& party) {
  party.SetILN(dlg.ILN.Text());
  party.SetNameStr(dlg.Nazwa.Text());
  party.SetStreetAndNumber(dlg.Ulica.Text());
  party.SetCityName(dlg.Miasto.Text());
  party.SetPostalCode(dlg.Kod.Text());
  party.SetCountry(dlg.comboCountry.Text());
}

void CopySellerToConsignor(const Subject& seller, Subject& consignor) {
  CopyAddress(seller, consignor);
}

bool DeliverToBuyerUnlessElsewhere(const Subject& buyer, Subject& delivery_point) {
  const std::string gln = text::Trim(delivery_point.ILN());
  if (!gln.empty() && gln != text::Trim(buyer.ILN())) return false;
  CopyAddress(buyer, delivery_point);
  return true;
}

}  // namespace kvad::invoice
