#pragma once
// The start-up boxes the Russian-language controls word alike: the box of a failed set-up and
// those of a missing or malformed user or partner file.

#include "framework/shell/startup_steps.h"

namespace kvad::shell {

// The title of a failed set-up's box and the hint beneath its error.
inline constexpr char kSetUpErrorTitle[] = "Bі№d w UserControl_Initialize()";
inline constexpr char kSetUpErrorHint[] =
    "Уверьтесь, что все необходимые компоненты заинсталированы.";

inline const StartupTexts kRussianStartupTexts{
    .no_user_file = "Нет или неправильный формат файла XML о пользователе.",
    .no_partner_file = "Нет или неправильный формат файла XML о партнёре.",
    .no_partner_answer = "Неправильный формат XML партнёр инфо."};

}  // namespace kvad::shell
