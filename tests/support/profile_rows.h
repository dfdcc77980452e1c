#pragma once
// A control's profile written out field by field, as a row of a test's table, and the check of
// each row against the profile the code declares.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "framework/store/control_profile.h"

namespace kvad::support {

struct ProfileRow {
  const store::ControlProfile* profile;
  std::string_view log_name;
  std::string_view offered_name;  // for the number "7/1", a key answered as "<key>:"
  std::string_view empty_setting_message;
  bool message_is_key;
  bool writes_setting_at_termination;
};

inline void ExpectProfileRows(std::span<const ProfileRow> rows) {
  auto translate = [](std::string_view key) { return std::string(key) + ":"; };
  for (const ProfileRow& row : rows) {
    const store::ControlProfile& profile = *row.profile;
    SCOPED_TRACE(row.offered_name);
    EXPECT_EQ(profile.log_name, row.log_name);
    EXPECT_EQ(store::OfferedSaveName(profile, "7/1", translate), row.offered_name);
    EXPECT_EQ(profile.empty_setting_message, row.empty_setting_message);
    EXPECT_EQ(profile.empty_setting_message_is_key, row.message_is_key);
    EXPECT_EQ(profile.writes_setting_at_termination, row.writes_setting_at_termination);
  }
}

}  // namespace kvad::support
