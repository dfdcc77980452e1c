#pragma once
// The off-line folder: the per-user setting that names it, its preparation at log-in, and the
// names of the files kept in it. Every control keeps its local data there.

#include <string>
#include <string_view>

namespace kvad::store {

// The setting that holds the folder path.
inline constexpr std::string_view kSettingApp = "KVAD";
inline constexpr std::string_view kSettingSection = "KvadActiveX";
inline constexpr std::string_view kSettingName = "OffLinePath";
// Every folder the system makes itself ends in this name.
inline constexpr std::string_view kFolderName = "KVAD";

// The stored folder path; "" when the setting is missing.
std::string ReadOffLineFolder();
void WriteOffLineFolder(const std::string& path);
// What a control that owns the setting does when it ends: the folder it read goes back, unless
// it is empty (writing "" would wipe the user's setting).
void WriteOffLineFolderBack(const std::string& path);

enum class PrepareResult {
  kReady,           // the folder exists and carries the hidden and system attributes
  kNoSystemFolder,  // setting empty and neither USERPROFILE nor windir set: nothing written
};

// Makes sure the setting names a folder and that the folder exists (one level is created when
// missing) with exactly the hidden and system attributes. `folder` receives the path ("" for
// kNoSystemFolder). Creating the folder or setting its attributes throws std::runtime_error with
// a description, for the caller's error road.
PrepareResult PrepareOffLineFolder(std::string& folder);

// File names in the folder. A name part that is not safe (a path separator, "..", NUL or another
// control character) gives "" and callers treat it as a file that cannot be read or written.
std::string UserInfoFile(const std::string& folder);
std::string RelationsFile(const std::string& folder);
std::string PartnerInfoFile(const std::string& folder, std::string_view own_iln,
                            std::string_view partner_iln);
std::string DictionaryFile(const std::string& folder, std::string_view own_iln,
                           std::string_view partner_iln, std::string_view type,
                           std::string_view version);

// The folder joined with a file name that must stay inside it; "" when it would not.
std::string FileInFolder(const std::string& folder, std::string_view name);

}  // namespace kvad::store
