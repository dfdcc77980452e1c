#pragma once
// The gross-price edition of the delivery note: its registration, its profile and the edition
// the core is built from.

#include "deliverynote/common/edition.h"
#include "deliverynote/common/note_profile.h"

namespace kvad::deliverynote_b {

inline constexpr char kRegisteredName[] = "KVADDeliveryNoteRUvB.KVADFakturaRU";
inline constexpr char kClassId[] = "{C5E27A93-1F4D-4B8A-96E0-2D7B3A81F6C4}";
inline constexpr char kLibrary[] = "kvad.deliverynote.ru.B";
inline constexpr const store::ControlProfile& kProfile = deliverynote::kNoteProfile;

const deliverynote::Edition& GrossEdition();

}  // namespace kvad::deliverynote_b
