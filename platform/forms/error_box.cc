/*
 * Runs an event routine and turns any std::exception it throws into a critical OK box on the host,
 * or into nothing when there is no host.
 */
#include "platform/forms/error_box.h"

#include <exception>

namespace kvad::forms {

void RunWithErrorBox(FormHost* host, const std::function<std::string()>& title,
                     const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    if (host == nullptr) return;
    host->ShowMessage(MessageBox{error.what(), title(), MsgIcon::kCritical, MsgButtons::kOk});
  }
}

}  // namespace kvad::forms
