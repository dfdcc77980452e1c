#pragma once
// The kvad program's arguments and its property bag file. No Qt here: all of it is checked
// before any window opens.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry/control.h"

namespace kvad::host {

struct Options {
  enum class Action { kRun, kHelp, kList };
  Action action = Action::kRun;
  std::string control;  // registered name
  std::vector<std::pair<std::string, std::string>> params;
  std::string page_url;
  // From --cookie, --cookie-file or KVAD_COOKIE; nothing: the page's cookie cannot be read.
  std::optional<std::string> cookie;
  std::optional<std::string> bag_file;
};

// Reads the arguments after the program name, and the cookie from its file or the environment.
// Returns the error, or the empty text when the arguments are good.
std::string ParseCommandLine(const std::vector<std::string>& args, Options* options);

std::string HelpText();
// One line per control: registered name, short title, class identifier, library.
std::string ListText(const std::vector<const registry::ControlInfo*>& controls);
// The title of the control's window: "KVAD — " and the control's short title (its registered
// name when it has none).
std::string WindowTitle(const registry::ControlInfo& control);

// What the program says, in one line, when it finds no display to open its window on.
inline constexpr char kNoDisplayMessage[] =
    "no display found: set DISPLAY or WAYLAND_DISPLAY to a running display, or "
    "QT_QPA_PLATFORM=offscreen to run without one";

using BagValues = std::vector<std::pair<std::string, std::string>>;

// A bag file: "NAME=VALUE" lines (UTF-8); the value is everything after the first "=", a
// trailing CR is dropped; blank lines and lines starting with "#" are skipped. Returns the
// error (naming the line), or the empty text.
std::string ReadBagFile(const std::string& path, BagValues* values);

// Writes values into the bag file: the lines of names it has get the new value, other lines
// stay as they are, new names are appended. The file is replaced in one step. A value with a
// line break cannot be written as a line: it is left out and named in the returned error.
std::string UpdateBagFile(const std::string& path, const BagValues& values);

}  // namespace kvad::host
