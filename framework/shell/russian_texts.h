#pragma once
// The start-up boxes the Russian-language controls word alike: the box of a failed set-up, those
// of a missing or malformed user or partner file, and that of a waiting document the portal gave
// but the pick-up could not read (only the Russian-language controls pick one up).

#include "framework/shell/startup_steps.h"

namespace kvad::shell {

// The title of a failed set-up's box and the hint beneath its error.
inline constexpr char kSetUpErrorTitle[] = "Bі№d w UserControl_Initialize()";
inline constexpr char kSetUpErrorHint[] =
    "Уверьтесь, что все необходимые компоненты заинсталированы.";

// The box of a waiting document the pick-up could not read (the portal let it go when it
// answered): of an order its bytes name, "Не удалось прочитать заказ № " + number + the request
// to ask for it again; of any other, the document's own text.
inline constexpr char kUnreadableWaitingOrder[] = "Не удалось прочитать заказ № ";
inline constexpr char kAskForItAgain[] = ", полученный с портала. Запросите его повторно.";
inline constexpr char kUnreadableWaitingDocument[] =
    "Не удалось прочитать документ, полученный с портала. Запросите его повторно.";

inline const StartupTexts kRussianStartupTexts{
    .no_user_file = "Нет или неправильный формат файла XML о пользователе.",
    .no_partner_file = "Нет или неправильный формат файла XML о партнёре.",
    .no_partner_answer = "Неправильный формат XML партнёр инфо."};

}  // namespace kvad::shell
