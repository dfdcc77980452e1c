/*
 * True when the container yields a page cookie; any exception gives false.
 */
#include "framework/shell/host_page.h"

namespace kvad::shell {

bool IsHostPageReachable(container::Container& container) {
  try {
    return container.PageCookie().has_value();
  } catch (...) {
    return false;
  }
}

}  // namespace kvad::shell
