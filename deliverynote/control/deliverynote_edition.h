#pragma once
// The first edition of the delivery note, net prices: its registration, its profile and the
// edition the core is built from.

#include "deliverynote/common/edition.h"
#include "framework/store/control_profile.h"

namespace kvad::deliverynote::first {

inline constexpr char kRegisteredName[] = "KVADDeliveryNoteRU.KVADFakturaRU";
inline constexpr char kClassId[] = "{8D41A7C2-5E93-4B06-A1F8-3C72E9B5D014}";
inline constexpr char kLibrary[] = "kvad.deliverynote.ru";
// How the control uses the off-line folder.
inline constexpr store::ControlProfile kProfile{
    .log_name = "Faktura.log",
    .save_name_prefix = "Накладная_",
    .fallback_encoding = "windows-1250",
    .empty_setting_message = "Не определена ссылка для доступа к ресурсам.",
};

const Edition& FirstEdition();

}  // namespace kvad::deliverynote::first
