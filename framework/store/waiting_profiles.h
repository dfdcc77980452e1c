#pragma once
// The profiles of the controls not built yet, waiting here for their controls. Each control,
// once built, declares its profile beside its registration (as the invoice, the order, the
// extended catalogue and the despatch advice do) and its line here goes.

#include <string_view>

#include "framework/store/control_profile.h"

namespace kvad::store::waiting {

inline constexpr std::string_view kNoLinkMessage = "Не определена ссылка для доступа к ресурсам.";

// The second edition of the delivery note; its first edition declares the same profile.
inline constexpr ControlProfile kDeliveryNoteB{
    .log_name = "Faktura.log",
    .save_name_prefix = "Накладная_",
    .fallback_encoding = "windows-1250",
    .empty_setting_message = kNoLinkMessage,
};

}  // namespace kvad::store::waiting
