#pragma once
// The profiles of the controls not built yet, waiting here for their controls. Each control,
// once built, declares its profile beside its registration (as the invoice, the order, the
// extended catalogue and the despatch advice do) and its line here goes.

#include <string_view>

#include "framework/store/control_profile.h"

namespace kvad::store::waiting {

inline constexpr std::string_view kNoLinkMessage = "Не определена ссылка для доступа к ресурсам.";
inline constexpr std::string_view kNoPathMessage = "Нет определённого пути доступа к запасам.";

inline constexpr ControlProfile kDeliveryNote{
    .log_name = "Faktura.log",
    .save_name_prefix = "Накладная_",
    .fallback_encoding = "windows-1250",
    .empty_setting_message = kNoLinkMessage,
};
// The second edition of the delivery note differs in nothing here.
inline constexpr ControlProfile kDeliveryNoteB = kDeliveryNote;

}  // namespace kvad::store::waiting
