#pragma once
// The safe-for-scripting and safe-for-initialisation answers every control gives its browser:
// always safe for the dispatch interface and the three persistence interfaces, nothing stored.

#include <cstdint>
#include <string_view>

namespace kvad::shell {

using HResult = std::uint32_t;
inline constexpr HResult kOk = 0;
inline constexpr HResult kFail = 0x80004005;         // E_FAIL
inline constexpr HResult kNoInterface = 0x80004002;  // E_NOINTERFACE

inline constexpr std::string_view kIidObjectSafety = "{CB5BDC81-93C1-11CF-8F20-00805F2CD064}";
inline constexpr std::string_view kIidDispatch = "{00020400-0000-0000-C000-000000000046}";
inline constexpr std::string_view kIidPersistStorage = "{0000010A-0000-0000-C000-000000000046}";
inline constexpr std::string_view kIidPersistStream = "{00000109-0000-0000-C000-000000000046}";
inline constexpr std::string_view kIidPersistPropertyBag = "{37D84F60-42CB-11CE-8135-00AA004BB851}";

inline constexpr std::uint32_t kSafeForUntrustedCaller = 1;
inline constexpr std::uint32_t kSafeForUntrustedData = 2;

// riid is the interface identifier in registry text form (any letter case, with braces); a null
// riid (nullptr) returns success with only the supported options set.
HResult GetInterfaceSafetyOptions(const char* riid, std::uint32_t* supported,
                                  std::uint32_t* enabled);
HResult SetInterfaceSafetyOptions(const char* riid, std::uint32_t option_mask,
                                  std::uint32_t enabled_options);

// The two IObjectSafety members every control class carries.
class SafeForScripting {
 public:
  HResult GetInterfaceSafetyOptions(const char* riid, std::uint32_t* supported,
                                    std::uint32_t* enabled) const {
    return ::kvad::shell::GetInterfaceSafetyOptions(riid, supported, enabled);
  }
  HResult SetInterfaceSafetyOptions(const char* riid, std::uint32_t option_mask,
                                    std::uint32_t enabled_options) {
    return ::kvad::shell::SetInterfaceSafetyOptions(riid, option_mask, enabled_options);
  }
};

}  // namespace kvad::shell
