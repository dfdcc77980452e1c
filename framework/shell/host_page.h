#pragma once
// Whether the control sits in a live page: its parent document's cookie can be read.

#include "platform/container/container.h"

namespace kvad::shell {

// True when the page's cookie can be read; the cookie itself is discarded.
bool IsHostPageReachable(container::Container& container);

}  // namespace kvad::shell
