#pragma once
// The party records and their dialogs: what the party buttons copy into a dialog and back, and
// the rules that tie the invoice's parties to each other.

#include "invoice/common/subject.h"
#include "invoice/dialogs/dlg_szczegoly.h"

namespace kvad::invoice {

// Every field of the party into the buyer and seller dialog, as text; the hidden officer and
// code boxes of the buyer's dialog included.
void CopyPartyToDialog(const Subject& party, DlgSzczegoly& dlg);
// The boxes back into the party, each replacing its field under the record's rules (an emptied
// box empties the field): GLN, name, street, city, postal code, country, INN, KPP; with_officers
// also the chief accountant, the supplier code and the head (the seller only).
void CopyDialogToParty(const DlgSzczegoly& dlg, Subject& party, bool with_officers);

// GLN, name, street, city, postal code and country, into the delivery dialog and back (each
// replacing its field).
void CopyPartyToDialog(const Subject& party, DlgSzczegolyDelivery& dlg);
void CopyDialogToParty(const DlgSzczegolyDelivery& dlg, Subject& party);

// The consignor starts as the seller: its GLN, name, street, city, postal code and country.
// Later changes of the seller do not follow.
void CopySellerToConsignor(const Subject& seller, Subject& consignor);
// A delivery point without a GLN of its own, or with the buyer's, is the buyer: it takes the
// buyer's GLN, name, street, city, postal code and country. Returns whether it did.
bool DeliverToBuyerUnlessElsewhere(const Subject& buyer, Subject& delivery_point);

}  // namespace kvad::invoice
