#pragma once
// libxml2's own messages (an encoding error while reading or writing, an I/O error) are never
// printed to stderr: they go, one line at a time, to the sink in place, or nowhere.

#include <functional>
#include <string_view>

namespace kvad::xml {

using DiagnosticsSink = std::function<void(std::string_view line)>;

// Puts `sink` in place for the whole process; `owner` names who set it.
void SetDiagnosticsSink(const void* owner, DiagnosticsSink sink);
// Takes the sink away, when `owner` set the one in place.
void ClearDiagnosticsSink(const void* owner);

namespace internal {
// Routes libxml2's messages of the calling thread to the sink; cheap, called before each use.
void RouteLibraryMessages();
}  // namespace internal

}  // namespace kvad::xml
