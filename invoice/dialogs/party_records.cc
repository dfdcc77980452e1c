/*
 * Copies party records between Subject objects and the two detail dialogs. Filling a dialog sets
 * each box to its field's text through SetText. Reading a dialog back goes through
 * Subject::Replace, one field at a time, so an emptied box empties its field. ReplaceAddress is a
 * template, so the delivery dialog and the buyer/seller dialog share the GLN and address part
 * through boxes of the same names. The two party-to-party rules go through CopyAddress and the
 * setters, never through a dialog.
 */
#include "invoice/dialogs/party_records.h"

#include <initializer_list>
#include <string>
#include <utility>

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

// An accepted dialog's boxes, each the whole of its field: an emptied box empties it.
void ReplaceFields(Subject& party,
                   std::initializer_list<std::pair<SubjectField, std::string>> values) {
  // Pairs are applied in list order, so a field named twice would end with the later value.
  for (const auto& [field, value] : values) party.Replace(field, value);
}

// The GLN and the address, in the boxes of the same names in both dialogs.
template <class Dialog>
void ReplaceAddress(const Dialog& dlg, Subject& party) {
  using F = SubjectField;
  // The country comes from the combo's text, so a country typed beside its list is written as
  // typed.
  ReplaceFields(party, {{F::kILN, dlg.ILN.Text()},
                        {F::kNameStr, dlg.Nazwa.Text()},
                        {F::kStreetAndNumber, dlg.Ulica.Text()},
                        {F::kCityName, dlg.Miasto.Text()},
                        {F::kPostalCode, dlg.Kod.Text()},
                        {F::kCountry, dlg.comboCountry.Text()}});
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
  using F = SubjectField;
  ReplaceAddress(dlg, party);
  ReplaceFields(
      party, {{F::kTaxID, dlg.TaxID.Text()}, {F::kUtilizationRegisterNumber, dlg.txtURN.Text()}});
  // Without with_officers the accountant, supplier code and head keep what the party held, and the
  // dialog's boxes for them are ignored.
  if (!with_officers) return;
  ReplaceFields(party, {{F::kAccountingContact, dlg.txtAccountingContact.Text()},
                        {F::kCodeBySubject, dlg.txtCodeByBuyer.Text()},
                        {F::kManagingPerson, dlg.txtManagingPerson.Text()}});
}

// The delivery dialog has no tax, register or officer boxes, so only the six address fields go in.
void CopyPartyToDialog(const Subject& party, DlgSzczegolyDelivery& dlg) {
  dlg.ILN.SetText(party.ILN());
  dlg.Nazwa.SetText(party.NameStr());
  dlg.Ulica.SetText(party.StreetAndNumber());
  dlg.Miasto.SetText(party.CityName());
  dlg.Kod.SetText(party.PostalCode());
  dlg.comboCountry.SetText(party.Country());
}

void CopyDialogToParty(const DlgSzczegolyDelivery& dlg, Subject& party) {
  ReplaceAddress(dlg, party);
}

void CopySellerToConsignor(const Subject& seller, Subject& consignor) {
  CopyAddress(seller, consignor);
}

bool DeliverToBuyerUnlessElsewhere(const Subject& buyer, Subject& delivery_point) {
  // Both GLNs are compared trimmed: a delivery GLN of " 123 " matches a buyer's "123" and takes
  // the buyer's address. A blank GLN counts as none. A GLN of "456" returns false and leaves the
  // point untouched.
  const std::string gln = text::Trim(delivery_point.ILN());
  if (!gln.empty() && gln != text::Trim(buyer.ILN())) return false;
  CopyAddress(buyer, delivery_point);
  return true;
}

}  // namespace kvad::invoice
