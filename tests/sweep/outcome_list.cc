#include "tests/sweep/outcome_list.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace kvad::sweep {
namespace {

// Whole letters only: a Cyrillic letter is two bytes.
std::string Excerpt(const std::string& text, std::size_t from, std::size_t to) {
  while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) --from;
  while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) ++to;
  return OneLine(text.substr(from, to - from));
}

// What a file or request holds against the document as it is: "none", "as it is", or where it
// first differs (what it holds there, about the swept element's value) with a digest of it all.
std::string Held(bool there, const std::string& bytes, bool base_there,
                 const std::string& base_bytes) {
  if (!there) return "none";
  if (base_there && bytes == base_bytes) return "as it is";
  std::size_t at = 0;
  while (at < bytes.size() && at < base_bytes.size() && bytes[at] == base_bytes[at]) ++at;
  // Where the two come back together from their ends, so that the excerpt holds the whole change.
  std::size_t tail = 0;
  while (tail < bytes.size() - at && tail < base_bytes.size() - at &&
         bytes[bytes.size() - 1 - tail] == base_bytes[base_bytes.size() - 1 - tail]) {
    ++tail;
  }
  const std::size_t from = at > 30 ? at - 30 : 0;
  const std::size_t to = std::min(bytes.size(), std::max(bytes.size() - tail, at) + 30);
  const std::size_t shown = std::min<std::size_t>(to - from, 200);
  return "\"" + Excerpt(bytes, from, from + shown) + "\" #" + Digest(bytes);
}

std::string Words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " | ") + OneLine(word);
  return "[" + text + "]";
}

}  // namespace

std::string Digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string OneLine(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    escaped += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
  }
  return escaped;
}

std::string OutcomeLine(const CaseLabel& name, const Outcome& base, const Outcome& changed,
                        const std::string& fault) {
  return name.control + " ; " + name.document + " ; " + name.road + " ; " + name.element + " ; " +
         name.kind + " ; " + name.change + " ; \"" + OneLine(name.value) +
         "\" ; saved: " + Held(changed.saved, changed.saved_bytes, base.saved, base.saved_bytes) +
         " ; sent: " + Held(changed.sent, changed.sent_body, base.sent, base.sent_body) +
         " ; load words " + Words(changed.load_words) + " ; save words " +
         Words(changed.save_words) + " ; send words " + Words(changed.send_words) + " ; " +
         (fault.empty() ? "holds" : "fails") + "\n";
}

void WriteOutcome(const std::string& line) {
  const char* list = std::getenv("KVAD_SWEEP_OUTCOMES");
  if (list == nullptr || *list == '\0') return;
  const int fd = ::open(list, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // One write: the kernel appends it whole, after whatever another test appended.
  const ssize_t written = ::write(fd, line.data(), line.size());
  (void)written;
  ::close(fd);
}

}  // namespace kvad::sweep
