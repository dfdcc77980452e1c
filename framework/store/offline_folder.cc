/*
 * Keeps the off-line folder's path in a per-user setting and builds file paths inside that folder.
 * PrepareOffLineFolder reads the setting. When the setting is empty, it builds a path from the
 * user profile folder (or windir) plus kFolderName and stores it. It then calls MakeFolder unless
 * the folder exists and ends in kFolderName, and sets the folder's attributes. Every file-name
 * helper goes through FileInFolder, which gives "" for an empty folder or a name that is not safe.
 */
#include "framework/store/offline_folder.h"

#include "platform/files/files.h"
#include "platform/settings/settings.h"

namespace kvad::store {
namespace {

// Trailing slashes are dropped first, keeping a lone "/". So "/home/u/KVAD/" gives "KVAD", and a
// path without any slash is returned whole.
std::string LastComponent(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

std::string ReadOffLineFolder() {
  return settings::Get(kSettingApp, kSettingSection, kSettingName, "");
}

void WriteOffLineFolder(const std::string& path) {
  settings::Set(kSettingApp, kSettingSection, kSettingName, path);
}

void WriteOffLineFolderBack(const std::string& path) {
  // An empty path is not written, so a control that read no folder leaves the stored setting as it
  // is.
  if (path.empty()) return;
  try {
    WriteOffLineFolder(path);
  } catch (const std::exception&) {
    // Termination has nobody to tell; the stored setting simply stays as it was.
  }
}

PrepareResult PrepareOffLineFolder(std::string& folder) {
  folder = ReadOffLineFolder();
  if (folder.empty()) {
    std::string base = files::UserProfileFolder();
    // Falls back to the windir environment variable when the profile folder is empty. With neither
    // set, nothing is written and folder stays "".
    if (base.empty()) base = files::GetEnv("windir");
    if (base.empty()) return PrepareResult::kNoSystemFolder;
    // Adds kFolderName without doubling the separator: both "/home/u/" and "/home/u" give
    // "/home/u/KVAD".
    if (base.back() == '/')
      base += kFolderName;
    else
      base = base + "/" + std::string(kFolderName);
    folder = base;
    // The built path is stored before the folder is made, so the setting names it even if a later
    // step throws.
    WriteOffLineFolder(folder);
  }
  // An existing folder under another name than "KVAD" is not taken as found: the creation then
  // fails and the caller reports it, as users expect only folders the system made.
  if (!(files::FolderExists(folder) && LastComponent(folder) == kFolderName)) {
    files::MakeFolder(folder);
  }
  // The attributes are set on every call, also on a folder that already existed.
  files::SetAttributes(folder,
                       {.hidden = true, .system = true, .readonly = false, .archive = false});
  return PrepareResult::kReady;
}

std::string FileInFolder(const std::string& folder, std::string_view name) {
  if (folder.empty() || name.empty() || !files::IsSafeNamePart(name)) return "";
  return files::JoinPath(folder, name);
}

std::string UserInfoFile(const std::string& folder) { return FileInFolder(folder, "userinfo.xml"); }
std::string RelationsFile(const std::string& folder) {
  return FileInFolder(folder, "relations.xml");
}

std::string PartnerInfoFile(const std::string& folder, std::string_view own_iln,
                            std::string_view partner_iln) {
  if (!files::IsSafeNamePart(own_iln) || !files::IsSafeNamePart(partner_iln)) return "";
  return FileInFolder(folder,
                      std::string(own_iln) + "_" + std::string(partner_iln) + "_partner_INFO.xml");
}

std::string DictionaryFile(const std::string& folder, std::string_view own_iln,
                           std::string_view partner_iln, std::string_view type,
                           std::string_view version) {
  // All four parts are checked before joining. For example, own "4601234500005", partner
  // "4607654300003", type "PRODUCTCATALOG" and version "KVADV3R1" give
  // "4601234500005_4607654300003_PRODUCTCATALOG_KVADV3R1.xml".
  for (std::string_view part : {own_iln, partner_iln, type, version})
    if (!files::IsSafeNamePart(part)) return "";
  return FileInFolder(folder, std::string(own_iln) + "_" + std::string(partner_iln) + "_" +
                                  std::string(type) + "_" + std::string(version) + ".xml");
}

}  // namespace kvad::store
