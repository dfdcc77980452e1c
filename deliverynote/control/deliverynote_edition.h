#pragma once
// The first edition of the delivery note, net prices: its registration, its profile and the
// edition the core is built from.

#include "deliverynote/common/edition.h"
#include "deliverynote/common/note_profile.h"
#include "framework/store/control_profile.h"

namespace kvad::deliverynote::first {

inline constexpr char kRegisteredName[] = "KVADDeliveryNoteRU.KVADFakturaRU";
inline constexpr char kClassId[] = "{8D41A7C2-5E93-4B06-A1F8-3C72E9B5D014}";
inline constexpr char kLibrary[] = "kvad.deliverynote.ru";
// How the control uses the off-line folder: as both editions do.
inline constexpr const store::ControlProfile& kProfile = kNoteProfile;

const Edition& FirstEdition();

}  // namespace kvad::deliverynote::first
