/*
 * Answers both safety queries from a fixed table. SafeOptionsOf upper-cases the interface id, maps
 * dispatch to untrusted-caller safety and the three persistence ids to untrusted-data safety, and
 * maps anything else to 0, which both calls turn into kNoInterface. Get fills `supported` with
 * both options before any check, even for an unknown or null id.
 */
#include "framework/shell/object_safety.h"

#include <cctype>
#include <string>

namespace kvad::shell {
namespace {

// The options a known interface is safe for; 0 for any other interface.
std::uint32_t SafeOptionsOf(const char* riid) {
  std::string upper(riid);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == kIidDispatch) return kSafeForUntrustedCaller;
  if (upper == kIidPersistStorage || upper == kIidPersistStream || upper == kIidPersistPropertyBag)
    return kSafeForUntrustedData;
  return 0;
}

}  // namespace

HResult GetInterfaceSafetyOptions(const char* riid, std::uint32_t* supported,
                                  std::uint32_t* enabled) {
  if (supported != nullptr) *supported = kSafeForUntrustedCaller | kSafeForUntrustedData;
  if (riid == nullptr) return kOk;
  std::uint32_t options = SafeOptionsOf(riid);
  if (options == 0) return kNoInterface;
  if (enabled != nullptr) *enabled = options;
  return kOk;
}

HResult SetInterfaceSafetyOptions(const char* riid, std::uint32_t option_mask,
                                  std::uint32_t enabled_options) {
  if (riid == nullptr) return kOk;
  std::uint32_t options = SafeOptionsOf(riid);
  if (options == 0) return kNoInterface;
  // Only an exact match passes: for dispatch, mask 1 with enabled 1 gives kOk, but 3 with 3 gives
  // kFail.
  return (option_mask & enabled_options) == options ? kOk : kFail;
}

}  // namespace kvad::shell
