#pragma once
// What the roads' processes set up alike: the user's settings and profile folder in the road's
// folder, the locale its files are written for, and the page around the control.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/bench_support.h"
#include "bench/roads/road.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"

namespace kvad::bench::roads {

// The user's settings under folder/config, where a road's process finds them.
inline void UseSettingsIn(const std::filesystem::path& folder) {
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
}

// Points the user's off-line folder setting at `offline`.
inline void SetOffLineFolder(const std::filesystem::path& folder,
                             const std::filesystem::path& offline) {
  UseSettingsIn(folder);
  settings::Set("KVAD", "KvadActiveX", "OffLinePath", offline.string());
}

// The process of a road: settings and the user's profile folder in `folder`, the decimal comma
// and dates of the files.
inline void UseFolder(const std::filesystem::path& folder) {
  UseSettingsIn(folder);
  ::setenv("USERPROFILE", (folder / "home").c_str(), 1);
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
}

// The page at `page_path` of the portal, on or off line, with the partner the control works with.
inline void OpenPage(BenchPage& page, const std::string& page_path, bool on_line,
                     const std::string& partner_iln) {
  page.page_url = "http://portal.invalid" + page_path;
  page.cookie = "ASP.NET_SessionId=bench";
  page.Properties().Write("OnLine", on_line ? "On" : "Off");
  page.Properties().Write("PartnerILN", partner_iln);
  page.Properties().Write("PartnerName", "ACME");
}

// Fails the road when the control showed a box: every road here runs without one.
inline void RequireNoBox(const BenchPage& page) {
  Require(page.messages == 0, "a box was shown: " + page.last_message);
}

}  // namespace kvad::bench::roads
