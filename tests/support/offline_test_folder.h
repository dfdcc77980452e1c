#pragma once

// A control test's private world: a root folder of its own per test, the off-line folder "KVAD"
// inside it with the setting that points at it, and the settings and profile folders pointed
// inside it too, so no test touches the user's own files. Everything goes when it is destroyed.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/settings/settings.h"
#include "tests/support/scoped_env.h"

namespace kvad::support {

class OfflineTestFolder {
 public:
  explicit OfflineTestFolder(const std::string& prefix)
      : root_(std::filesystem::temp_directory_path() /
              (prefix + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        folder_(root_ / "KVAD"),
        config_env_("XDG_CONFIG_HOME", (root_ / "config").string()),
        profile_env_("USERPROFILE", (root_ / "home").string()) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(root_ / "home");
    settings::Set("KVAD", "KvadActiveX", "OffLinePath", folder_.string());
  }
  ~OfflineTestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  OfflineTestFolder(const OfflineTestFolder&) = delete;
  OfflineTestFolder& operator=(const OfflineTestFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path folder_;
  ScopedEnv config_env_;
  ScopedEnv profile_env_;
};

}  // namespace kvad::support
