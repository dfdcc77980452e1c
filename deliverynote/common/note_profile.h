#pragma once
// How both editions of the delivery note use the off-line folder.

#include "framework/store/control_profile.h"

namespace kvad::deliverynote {

inline constexpr store::ControlProfile kNoteProfile{
    .log_name = "Faktura.log",
    .save_name_prefix = "Накладная_",
    .empty_setting_message = "Не определена ссылка для доступа к ресурсам.",
};

}  // namespace kvad::deliverynote
