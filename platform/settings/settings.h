#pragma once
// The per-user settings store, addressed by application, section and value name.
//
// All values live in one text file, $XDG_CONFIG_HOME/kvad/settings.ini ($HOME/.config when
// XDG_CONFIG_HOME is unset, empty or not an absolute path). The file is read afresh on every
// Get, so a value written by one control is seen by every other, and the last writer wins.
// Set rewrites the file atomically under an advisory lock on its folder, so two writers never
// lose each other's values. Names compare without regard to letter case (Latin and Cyrillic),
// as the registry did; a value keeps the spelling of the name it was first stored under.
//
// File format, one [application/section] header per section and name=value lines under it:
//
//   [KVAD/KvadActiveX]
//   OffLinePath=/home/user/KVAD
//
// Blanks around names and values and lines starting with ";" or "#" are ignored when reading.
// Every value round-trips exactly: a backslash is written "\\", a line feed "\n", a carriage
// return "\r", a tab "\t", a NUL "\0", and a blank at either end of a value "\s". Names also
// escape "=", "[", "]", "/", ";" and "#" with a backslash. A missing, unreadable or malformed
// file, or a malformed line, reads as if it did not hold the value.

#include <string>
#include <string_view>

namespace kvad::settings {

// The stored value, or default_value when there is none. Never throws.
std::string Get(std::string_view app, std::string_view section, std::string_view name,
                std::string_view default_value);

// Stores value. Throws std::runtime_error when the file or its folder cannot be written.
void Set(std::string_view app, std::string_view section, std::string_view name,
         std::string_view value);

// Full path of the settings file in use.
std::string StorePath();

}  // namespace kvad::settings
