/*
 * Keeps the process-wide list of controls in a map keyed by the lowercased registered name, so
 * both registration and lookup ignore ASCII letter case and iteration runs in the order of the
 * folded keys. The pointers handed out point into the map's entries; a later registration of the
 * same name overwrites the entry they point to.
 */
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/registry/control.h"

namespace kvad::registry {
namespace {

std::string Folded(std::string_view name) {
  std::string out(name);
  // The cast to unsigned char keeps bytes above 127 valid arguments to tolower.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::map<std::string, ControlInfo>& Table() {
  static std::map<std::string, ControlInfo> table;
  return table;
}

}  // namespace

void Register(ControlInfo info) {
  std::string key = Folded(info.registered_name);
  // Assigning through operator[] makes a second registration under any spelling of the name
  // replace the first, its stored registered_name included.
  Table()[key] = std::move(info);
}

std::vector<const ControlInfo*> Registered() {
  std::vector<const ControlInfo*> out;
  for (const auto& [key, info] : Table()) out.push_back(&info);
  return out;
}

const ControlInfo* Find(std::string_view registered_name) {
  auto it = Table().find(Folded(registered_name));
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace kvad::registry
