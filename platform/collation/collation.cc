#include "platform/collation/collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace kvad::collation {

struct Collator::Impl {
  // Null only when ICU has no data at all; the texts then order by their bytes.
  std::unique_ptr<icu::Collator> icu;
};

namespace {

// Only a plain language code reaches ICU, since the code may come from a portal answer: the
// letters before a region ("pl" of "pl_PL" or "pl-PL"); anything else gives the common order.
std::string CleanLanguage(std::string_view language) {
  std::string code;
  for (char c : language) {
    if (c == '_' || c == '-') break;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return "";
    code.push_back(c);
  }
  return code.size() >= 2 && code.size() <= 3 ? code : "";
}

std::unique_ptr<icu::Collator> MakeIcuCollator(const std::string& language) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale =
      language.empty() ? icu::Locale::getRoot() : icu::Locale(language.c_str());
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status)) return nullptr;
  // Secondary strength: base letters and accents count, letter case does not.
  collator->setStrength(icu::Collator::SECONDARY);
  return collator;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

}  // namespace

const Collator& Collator::ForLanguage(std::string_view language) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Collator>, std::less<>> made;
  const std::string code = CleanLanguage(language);
  std::lock_guard<std::mutex> lock(mutex);
  auto it = made.find(code);
  if (it == made.end()) {
    std::unique_ptr<Collator> collator(
        new Collator(std::make_unique<Impl>(Impl{MakeIcuCollator(code)})));
    it = made.emplace(code, std::move(collator)).first;
  }
  return *it->second;
}

Collator::Collator(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Collator::~Collator() = default;

int Collator::Compare(std::string_view a, std::string_view b) const {
  if (!impl_->icu) return (a > b) - (a < b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = impl_->icu->compareUTF8(
      icu::StringPiece(a.data(), static_cast<std::int32_t>(a.size())),
      icu::StringPiece(b.data(), static_cast<std::int32_t>(b.size())), status);
  if (U_FAILURE(status)) return (a > b) - (a < b);
  return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

std::string Collator::SortKey(std::string_view text) const {
  std::string key;
  AppendSortKey(text, key);
  return key;
}

void Collator::AppendSortKey(std::string_view text, std::string& out) const {
  if (!impl_->icu) {
    out.append(text);
    return;
  }
  const icu::UnicodeString unicode = FromUtf8(text);
  const std::size_t start = out.size();
  // Written straight into `out`: a first guess of the room, then the room ICU asks for.
  std::int32_t room = unicode.length() * 4 + 16;
  out.resize(start + static_cast<std::size_t>(room));
  std::int32_t length =
      impl_->icu->getSortKey(unicode, reinterpret_cast<std::uint8_t*>(out.data() + start), room);
  if (length > room) {
    room = length;
    out.resize(start + static_cast<std::size_t>(room));
    length =
        impl_->icu->getSortKey(unicode, reinterpret_cast<std::uint8_t*>(out.data() + start), room);
  }
  // The key ends in a zero byte, which byte comparison does not need.
  if (length > 0 && out[start + static_cast<std::size_t>(length) - 1] == 0) --length;
  out.resize(start + static_cast<std::size_t>(std::max<std::int32_t>(length, 0)));
}

}  // namespace kvad::collation
