/*
 * Reads and writes the per-user settings file by parsing it into lines that keep their raw text,
 * so any line left untouched is written back byte for byte. Get parses the file afresh and returns
 * the first matching entry, turning any error into the default. Set creates the folder, takes the
 * folder lock, then re-reads and re-parses under that lock, edits or inserts one line, and
 * replaces the file through files::WriteAtomically. Find serves both: it locates the section's
 * first header, the end of its first block and the first entry of the name across all of its
 * blocks.
 */
#include "platform/settings/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/files/files.h"
#include "platform/text/text.h"

namespace kvad::settings {
namespace {

// "=" splits an entry, "[", "]" and "/" form a header, and ";" and "#" start a comment; Escape
// escapes these only in names, and Unescape decodes them anywhere.
constexpr std::string_view kNameSpecials = "=[]/;#";

std::string ConfigHome() {
  const std::string xdg = files::GetEnv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored in favour of the home folder.
  if (!xdg.empty() && xdg.front() == '/') return xdg;
  std::string home = files::GetEnv("HOME");
  if (home.empty()) {
    passwd pw{};
    passwd* found = nullptr;
    char buffer[4096];
    // The password database is consulted only when HOME is unset or empty; when the lookup fails,
    // home stays empty.
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
      home = found->pw_dir;
    }
  }
  return files::JoinPath(home, ".config");
}

std::string StoreFolder() { return files::JoinPath(ConfigHome(), "kvad"); }

std::string Escape(std::string_view s, bool name) {
  std::string out;
  // Only blanks before the first or after the last non-blank are written as "\s", because reading
  // strips raw blanks at the ends: "  a b " becomes "\s\sa b\s". In an all-blank value, every
  // blank is escaped.
  const size_t first = s.find_first_not_of(' ');
  const size_t last = s.find_last_not_of(' ');
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\0':
        out += "\\0";
        break;
      case ' ':
        out += (first == std::string_view::npos || i < first || i > last) ? "\\s" : " ";
        break;
      default:
        // Values leave "=" and the header characters raw, because ParseLine splits at the first
        // unescaped "=" and keeps the rest: "a=b" as a value is written and read as it stands.
        if (name && kNameSpecials.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A lone backslash at the end is kept as a plain character.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 's':
        out += ' ';
        break;
      case '0':
        out += '\0';
        break;
      default:
        if (c == '\\' || kNameSpecials.find(c) != std::string_view::npos) {
          out += c;
        } else {  // not an escape this file writes: keep it as it stands
          out += '\\';
          out += c;
        }
    }
  }
  return out;
}

// Position of the first c that is not escaped, or npos.
size_t FindUnescaped(std::string_view s, char c, size_t from = 0) {
  // The character after a backslash is skipped, so "\]" or "\=" never counts as a delimiter.
  for (size_t i = from; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == c) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Blanks and tabs at both ends; escaped ones are never raw, so they stay.
std::string_view Strip(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  // The exact comparison settles the common case without the two UCase calls.
  return a == b || text::UCase(a) == text::UCase(b);
}

struct Line {
  // A bad header ends the section above it and matches none, so its entries are ignored. kOther
  // covers blank lines, comments and lines without "=".
  enum Kind { kOther, kHeader, kBadHeader, kEntry } kind = kOther;
  // raw is the line without its "\n" and is exactly what Set writes back.
  std::string raw;
  std::string app, section;  // kHeader
  std::string name, value;   // kEntry
};

Line ParseLine(std::string_view raw) {
  Line line;
  line.raw = std::string(raw);
  std::string_view s = raw;
  // A CRLF line is read as if it ended in LF, though raw keeps the "\r".
  if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  s = Strip(s);
  if (s.empty() || s.front() == ';' || s.front() == '#') return line;
  if (s.front() == '[') {
    // The search starts just past "["; any text after the "]" is ignored.
    const size_t close = FindUnescaped(s, ']', 1);
    if (close == std::string_view::npos) {
      line.kind = Line::kBadHeader;
      return line;
    }
    const std::string_view inside = s.substr(1, close - 1);
    const size_t slash = FindUnescaped(inside, '/');
    // Exactly one unescaped "/" is required: "[A]" and "[A/B/C]" are both bad headers.
    if (slash == std::string_view::npos ||
        FindUnescaped(inside, '/', slash + 1) != std::string_view::npos) {
      line.kind = Line::kBadHeader;  // ends the section before it, matches nothing
      return line;
    }
    line.kind = Line::kHeader;
    line.app = Unescape(Strip(inside.substr(0, slash)));
    line.section = Unescape(Strip(inside.substr(slash + 1)));
    return line;
  }
  const size_t equals = FindUnescaped(s, '=');
  if (equals == std::string_view::npos) return line;
  line.kind = Line::kEntry;
  line.name = Unescape(Strip(s.substr(0, equals)));
  line.value = Unescape(Strip(s.substr(equals + 1)));
  return line;
}

std::vector<Line> Parse(const std::string& content) {
  std::vector<Line> lines;
  size_t start = 0;
  // A last line without "\n" is still parsed, and a trailing "\n" adds no empty line: "a\nb" and
  // "a\nb\n" each give two lines.
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(ParseLine(std::string_view(content).substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

struct Found {
  std::optional<size_t> header;  // first header of the section
  std::optional<size_t> entry;   // first entry of the name in that section's blocks
  size_t block_end = 0;          // one past the last entry of the first block (or its header)
};

// A section may appear in several blocks; a read finds the name's first entry across all of them,
// while Set inserts only into the first block.
Found Find(const std::vector<Line>& lines, std::string_view app, std::string_view section,
           std::string_view name) {
  Found found;
  bool in_section = false;
  bool in_first_block = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.kind == Line::kHeader || line.kind == Line::kBadHeader) {
      // Every header closes the section before it; in_section stays true only under a matching
      // good header.
      in_section =
          line.kind == Line::kHeader && SameName(line.app, app) && SameName(line.section, section);
      // A repeated header of the section continues its entries but never restarts the first block.
      in_first_block = in_section && !found.header;
      if (in_first_block) {
        found.header = i;
        found.block_end = i + 1;
      }
    } else if (line.kind == Line::kEntry && in_section) {
      // block_end follows the last entry rather than any blank or comment line after it, so an
      // inserted entry lands right after that entry.
      if (in_first_block) found.block_end = i + 1;
      if (!found.entry && SameName(line.name, name)) found.entry = i;
    }
  }
  return found;
}

std::string ReadStore() {
  try {
    // Any exception while reading makes the content empty, so a missing or unreadable file holds
    // no values.
    return files::ReadAll(StorePath());
  } catch (const std::exception&) {
    return {};
  }
}

// Holds an exclusive advisory lock on a folder while alive.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) {
      // flock is retried only when a signal interrupts the wait.
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  // Copying is deleted so the descriptor is closed exactly once.
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

// The configuration home is made as any folder; the store's own folder for the owner alone, as
// the off-line folder is: the settings name the user's folders and portal.
void MakeStoreFolder(const std::string& folder) {
  // An existing folder is taken as it is, whatever its permissions.
  if (files::FolderExists(folder)) return;
  std::error_code ec;
  // The parents are made with default permissions; only the last folder goes through
  // files::MakeFolder.
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
  if (ec) {
    throw std::runtime_error("Cannot create folder: " + folder + " (" + ec.message() + ")");
  }
  try {
    files::MakeFolder(folder);
  } catch (const std::exception&) {
    // Another process may have made it in the meantime.
    if (!files::FolderExists(folder)) throw;
  }
}

}  // namespace

std::string StorePath() { return files::JoinPath(StoreFolder(), "settings.ini"); }

std::string Get(std::string_view app, std::string_view section, std::string_view name,
                std::string_view default_value) {
  try {
    const std::vector<Line> lines = Parse(ReadStore());
    const Found found = Find(lines, app, section, name);
    // When the name is stored more than once, the first entry wins.
    if (found.entry) return lines[*found.entry].value;
  } catch (const std::exception&) {
    // Whatever the file holds, a read gives the default rather than failing the caller.
  }
  return std::string(default_value);
}

void Set(std::string_view app, std::string_view section, std::string_view name,
         std::string_view value) {
  const std::string folder = StoreFolder();
  MakeStoreFolder(folder);
  // The file is read only after the lock is taken, so a concurrent Set's read, edit and write
  // cannot interleave with this one, and this read sees that writer's value.
  FolderLock lock(folder);

  std::vector<Line> lines = Parse(ReadStore());
  const Found found = Find(lines, app, section, name);
  if (found.entry) {
    Line& line = lines[*found.entry];
    // An unchanged value leaves the file unwritten.
    if (line.value == value) return;
    // The stored spelling of the name is kept, but the old line's own blanks and any "\r" are
    // replaced.
    line.raw = Escape(line.name, true) + "=" + Escape(value, false);
  } else {
    Line entry;
    entry.raw = Escape(name, true) + "=" + Escape(value, false);
    if (found.header) {
      // A section with a header but no entries gets the new entry right after the header, since
      // block_end starts at header + 1.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(found.block_end), entry);
    } else {
      // A blank line separates a new section unless the file is empty or already ends in a blank
      // line.
      if (!lines.empty() && !Strip(lines.back().raw).empty()) lines.push_back(Line{});
      Line header;
      header.raw = "[" + Escape(app, true) + "/" + Escape(section, true) + "]";
      lines.push_back(header);
      lines.push_back(entry);
    }
  }
  std::string content;
  // Every line is given a "\n", so the written file always ends in one.
  for (const Line& line : lines) content += line.raw + "\n";
  files::WriteAtomically(StorePath(), content);
}

}  // namespace kvad::settings
