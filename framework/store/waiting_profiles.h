#pragma once
// The profiles of the controls not built yet, waiting here for their controls. Each control,
// once built, declares its profile beside its registration (as the invoice, the order, the
// extended catalogue and the despatch advice do) and its line here goes.

#include <string_view>

#include "framework/store/control_profile.h"

namespace kvad::store::waiting {

inline constexpr std::string_view kNoLinkMessage = "Не определена ссылка для доступа к ресурсам.";

inline constexpr ControlProfile kQualityCert{
    .log_name = "LoadReport.log",
    .save_name_prefix = "Cертификат_качества.xml",
    .save_name_fixed = true,
    .fallback_encoding = "windows-1251",
    .empty_setting_message = kNoLinkMessage,
    .writes_setting_at_termination = true,
};

}  // namespace kvad::store::waiting
