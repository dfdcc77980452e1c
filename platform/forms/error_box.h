#pragma once
// The one guard of an event routine: whatever run-time error the routine throws ends in a
// critical box, so that no error reaches the page's event loop.

#include <functional>
#include <string>

#include "platform/forms/form.h"

namespace kvad::forms {

// Runs `body`; an error it throws shows its text in a critical box on `host`, titled `title()`
// (asked only then, so a title that changes meanwhile is taken as it stands). Without a host
// the error ends quietly.
void RunWithErrorBox(FormHost* host, const std::function<std::string()>& title,
                     const std::function<void()>& body);

}  // namespace kvad::forms
