#pragma once
// The delivery-note fixtures built as the gross-price edition.

#include "deliverynote-b/control/deliverynote_b_edition.h"
#include "deliverynote-b/control/deliverynote_b_layout.h"
#include "tests/deliverynote/note_test.h"

namespace kvad::deliverynote_b {

// The core built as the gross-price edition, as its registration makes it.
class GrossNote : public deliverynote::KVADFakturaRU {
 public:
  explicit GrossNote(container::Container& container) : KVADFakturaRU(container, GrossEdition()) {}
};

using GrossTest = deliverynote::NoteTestOf<GrossNote>;
using OffLineGrossTest = deliverynote::OffLineNoteTestOf<GrossNote>;

using deliverynote::DlgDodaj;
using deliverynote::kPartnerIln;
using deliverynote::kSolmarIln;
using deliverynote::kTorvaneIln;
using deliverynote::kUntaxed;

}  // namespace kvad::deliverynote_b
