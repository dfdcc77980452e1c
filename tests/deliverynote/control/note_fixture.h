#pragma once
// The delivery-note fixtures built as the first edition.

#include "deliverynote/control/deliverynote_edition.h"
#include "deliverynote/control/deliverynote_layout.h"
#include "tests/deliverynote/note_test.h"

namespace kvad::deliverynote {

// The core built as the first edition, as its registration makes it.
class FirstNote : public KVADFakturaRU {
 public:
  explicit FirstNote(container::Container& container)
      : KVADFakturaRU(container, first::FirstEdition()) {}
};

using NoteTest = NoteTestOf<FirstNote>;
using OffLineNoteTest = OffLineNoteTestOf<FirstNote>;

}  // namespace kvad::deliverynote
