/*
 * Wraps POSIX calls and std::filesystem for the file work the controls do, turning each failure
 * into a std::runtime_error through Fail. A save goes through AtomicFileWriter: a mkostemp
 * temporary in the target's folder is written, fsynced, closed and renamed over the target, and
 * after that commit the day-old temporaries in that folder are swept. Attributes travel as
 * comma-separated words in an extended attribute. Where the file system refuses those, or tests
 * force it, they go to a hidden sidecar file instead; the listings skip that file and Delete
 * removes it along with its file.
 */
#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace kvad::files {
namespace {

namespace fs = std::filesystem;

// The "user." namespace is the one an unprivileged process may write extended attributes in.
constexpr char kAttributeName[] = "user.kvad.attributes";
constexpr std::string_view kSidecarSuffix = ".kvad-attributes";

// Set only through testing::ForceAttributeSidecar; being atomic, a flip on one thread is read by
// others without a data race.
std::atomic<bool> force_sidecar{false};

// A nonzero errno value adds its strerror text, e.g. "Cannot read file: /x (Permission denied)".
[[noreturn]] void Fail(const std::string& what, const std::string& path, int error = 0) {
  std::string message = what + ": " + path;
  if (error != 0) message += std::string(" (") + std::strerror(error) + ")";
  throw std::runtime_error(message);
}

// Closes a descriptor on scope exit unless released.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor out and leaves -1, so the destructor no longer closes it.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// A path of slashes only keeps one: "///" gives "/", and "a/b//" gives "a/b".
std::string WithoutTrailingSlashes(const std::string& path) {
  size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  return path.substr(0, end);
}

// Folder part and last component of a path ("." for a bare name).
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const std::string p = WithoutTrailingSlashes(path);
  const size_t slash = p.rfind('/');
  // "a/b/" gives {"a", "b"}, "/x" gives {"/", "x"} (slash at 0), and a bare "name" gives {".",
  // "name"}.
  if (slash == std::string::npos) return {".", p};
  return {slash == 0 ? "/" : p.substr(0, slash), p.substr(slash + 1)};
}

// Temporary files of saves: short, so that any name valid in the folder can be saved.
constexpr std::string_view kTempPrefix = ".kvad-tmp-";
// mkostemp requires exactly these six X's at the end and overwrites them in place with the chosen
// characters.
constexpr std::string_view kTempRandom = "XXXXXX";
// A temporary file this old is the leftover of a save that was killed; a running save's file is
// always younger.
constexpr std::time_t kStaleTemporaryAge = 24 * 60 * 60;

// Empty is not all digits, so a doubled or trailing dash makes a name fail.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Names of our own temporary files: the current ".kvad-tmp-XXXXXX", and the longer
// ".NAME.tmp-PID-N-RANDOM" of earlier versions, whose leftovers may still lie about.
bool IsOwnTemporaryName(std::string_view name) {
  // The current form is the prefix followed by exactly six characters.
  if (name.starts_with(kTempPrefix)) return name.size() == kTempPrefix.size() + kTempRandom.size();
  if (name.size() < 2 || name.front() != '.') return false;
  // The last ".tmp-" is taken. At 0 there would be no NAME before it. ".a.xml.tmp-12-3-456"
  // passes; ".a.tmp-12-x-3" and ".a.tmp-1-2-3-4" fail on a non-digit group.
  const size_t tmp = name.rfind(".tmp-");
  if (tmp == std::string_view::npos || tmp == 0) return false;
  std::string_view rest = name.substr(tmp + 5);
  for (int group = 0; group < 3; ++group) {
    const size_t dash = group < 2 ? rest.find('-') : rest.size();
    if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash))) return false;
    rest = group < 2 ? rest.substr(dash + 1) : std::string_view();
  }
  return true;
}

// Removes the leftovers of killed saves from a folder. Best effort: whatever cannot be read or
// removed stays.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsOwnTemporaryName(entry->d_name)) continue;
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a symbolic link with a matching name read as a link, which the
    // regular-file test then skips instead of following it.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Age is taken from the modification time; unlinkat failures are ignored.
    if (S_ISREG(st.st_mode) && now - st.st_mtime > kStaleTemporaryAge) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

// At least one character must lie between the leading dot and the suffix, so ".kvad-attributes"
// alone is an ordinary name.
bool IsSidecarName(std::string_view name) {
  return name.size() > kSidecarSuffix.size() + 1 && name.front() == '.' &&
         name.ends_with(kSidecarSuffix);
}

// "/d/a.xml" gives "/d/.a.xml.kvad-attributes"; a bare "a.xml" gives "./.a.xml.kvad-attributes".
std::string SidecarPath(const std::string& path) {
  const auto [folder, name] = SplitPath(path);
  return JoinPath(folder, "." + name + std::string(kSidecarSuffix));
}

// Characters of a file name or pattern, each byte of a malformed sequence counted on its own,
// ASCII letters folded to lower case.
std::vector<char32_t> FoldedChars(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length. A truncated sequence, or one with a byte that is
    // not a continuation, falls back to a single byte.
    size_t size = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (i + size > s.size()) size = 1;
    for (size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) size = 1;
    }
    char32_t c = 0;
    // Each element packs the raw bytes of the sequence, not its code point, so equal sequences
    // compare equal. "é" (C3 A9) becomes 0xC3A9 and is matched by one "?".
    for (size_t k = 0; k < size; ++k) c = (c << 8) | static_cast<unsigned char>(s[i + k]);
    if (c >= 'A' && c <= 'Z') c += 0x20;
    out.push_back(c);
    i += size;
  }
  return out;
}

bool Matches(std::string_view name, std::string_view pattern) {
  // "*.*" matches every name, including names without a dot; the loop below would require a dot.
  if (pattern == "*" || pattern == "*.*") return true;
  const std::vector<char32_t> n = FoldedChars(name);
  const std::vector<char32_t> p = FoldedChars(pattern);
  // star and resume record the last "*" and the name position it currently swallows up to, for
  // backtracking.
  size_t ni = 0, pi = 0, star = std::string::npos, resume = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++ni, ++pi;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      resume = ni;
    } else if (star != std::string::npos) {
      pi = star + 1;
      ni = ++resume;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  // Only trailing stars may remain once the name is used up.
  return pi == p.size();
}

template <typename Keep>
std::vector<std::string> List(const std::string& folder, Keep keep) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  // A folder that cannot be opened yields nothing, and an error partway through stops the listing
  // with the names found so far. The iterator itself leaves out "." and "..".
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsSidecarName(name) && keep(*it, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Fixed word order, so equal attributes always encode alike. All false gives "", which
// SetAttributes takes as a removal.
std::string Encode(const Attributes& a) {
  std::string text;
  const auto add = [&](bool on, const char* name) {
    if (!on) return;
    if (!text.empty()) text += ',';
    text += name;
  };
  add(a.hidden, "hidden");
  add(a.system, "system");
  add(a.readonly, "readonly");
  add(a.archive, "archive");
  return text;
}

// Unknown or empty words are skipped, and repeats change nothing.
Attributes Decode(std::string_view text) {
  Attributes a;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view word = text.substr(0, comma);
    if (word == "hidden") a.hidden = true;
    if (word == "system") a.system = true;
    if (word == "readonly") a.readonly = true;
    if (word == "archive") a.archive = true;
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return a;
}

// Either code sends the caller to the sidecar instead of failing.
bool XattrUnsupported(int error) { return error == ENOTSUP || error == EPERM; }

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ec;
  // The error_code form makes a stat failure read as false instead of throwing.
  return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void MakeFolder(const std::string& path) {
  if (path.empty()) Fail("Cannot create folder", "(empty path)");
  // For the owner alone, whatever the umask: the controls keep tax and bank numbers and whole
  // portal answers in their folders.
  if (::mkdir(path.c_str(), 0700) == 0) {
    ::chmod(path.c_str(), 0700);
    return;
  }
  const int error = errno;
  // EEXIST is reported for any existing entry at path, file or folder.
  if (error == EEXIST) {
    throw std::runtime_error("Cannot create folder: " + path + " (it already exists)");
  }
  if (error == ENOENT) {
    throw std::runtime_error("Cannot create folder: " + path +
                             " (the parent folder does not exist)");
  }
  Fail("Cannot create folder", path, error);
}

void Delete(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT) Fail("File not found", path);
    Fail("Cannot delete file", path, error);
  }
  ::unlink(SidecarPath(path).c_str());  // its attribute record, when there is one
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern) {
  return List(folder, [&](const fs::directory_entry& entry, const std::string& name) {
    std::error_code ec;
    return entry.is_regular_file(ec) && Matches(name, pattern);
  });
}

std::vector<std::string> ListFolders(const std::string& folder) {
  return List(folder, [](const fs::directory_entry& entry, const std::string&) {
    std::error_code ec;
    return entry.is_directory(ec);
  });
}

FileReader::FileReader(const std::string& path) : path_(path) {
  // The checks below use fstat on this same descriptor, so they describe the file that was opened.
  // A folder opens read-only without error, hence the S_ISDIR test.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    // ENOTDIR (a component of the path is a file) is reported as a missing file.
    if (error == ENOENT || error == ENOTDIR) Fail("File not found", path);
    Fail("Cannot read file", path, error);
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) Fail("Cannot read file", path, errno);
  if (S_ISDIR(st.st_mode)) Fail("Not a file", path);
  // A pipe or device keeps a hint of 0.
  if (S_ISREG(st.st_mode)) size_hint_ = static_cast<std::size_t>(st.st_size);
  // Released only after every check, so each throw above closes the descriptor.
  fd_ = fd.Release();
}

FileReader::~FileReader() { ::close(fd_); }

std::size_t FileReader::Read(char* buffer, std::size_t size) {
  for (;;) {
    // EINTR is retried. A short read is returned as it is, and 0 comes only at the end of the file
    // or for size 0.
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) Fail("Cannot read file", path_, errno);
  }
}

std::string ReadAll(const std::string& path) {
  FileReader reader(path);
  std::string bytes;
  bytes.reserve(reader.SizeHint());
  char buffer[65536];
  while (const std::size_t n = reader.Read(buffer, sizeof buffer)) bytes.append(buffer, n);
  return bytes;
}

AtomicFileWriter::AtomicFileWriter(const std::string& path) : path_(path) {
  if (path.empty()) Fail("Cannot write file", "(empty path)");
  struct stat target {};
  // stat follows symbolic links, so a link to a folder is refused too.
  const bool target_exists = ::stat(path.c_str(), &target) == 0;
  if (target_exists && S_ISDIR(target.st_mode)) Fail("Cannot write file", path, EISDIR);

  folder_ = SplitPath(path).first;
  // Created for the owner alone (0600), whatever the umask: the folder's files hold tax and
  // bank numbers. A file that is replaced keeps its mode (below).
  temp_ = JoinPath(folder_, std::string(kTempPrefix) + std::string(kTempRandom));
  // mkostemp creates the file with mode 0600 and writes the chosen name into temp_.
  fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) Fail("Cannot write file", path, errno);
  temp_exists_ = true;
  // All mode bits of the old file, setuid and sticky included, are copied to the temporary. A
  // failure here removes the temporary through Abandon.
  if (target_exists && ::fchmod(fd_, target.st_mode & 07777) != 0) Abandon(errno);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  // Runs for a writer never committed; the previous file stays as it was.
  if (temp_exists_) ::unlink(temp_.c_str());
}

void AtomicFileWriter::Abandon(int error) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  ::unlink(temp_.c_str());
  // Cleared so the destructor does not unlink the name a second time.
  temp_exists_ = false;
  Fail("Cannot write file", path_, error);
}

void AtomicFileWriter::Write(std::string_view bytes) {
  // A writer already committed or abandoned has fd_ at -1 and throws without an errno text.
  if (fd_ < 0) Fail("Cannot write file", path_);
  // write may take fewer bytes than asked, so the loop resumes at done until every byte is out.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Abandon(errno);
    }
    done += static_cast<size_t>(n);
  }
}

void AtomicFileWriter::Commit() {
  if (fd_ < 0) Fail("Cannot write file", path_);
  // Flushed before the rename, so the target name never points at data that is not yet on disk;
  // close is checked too, since it can report a failed write.
  if (::fsync(fd_) != 0) Abandon(errno);
  if (::close(std::exchange(fd_, -1)) != 0) Abandon(errno);
  if (::rename(temp_.c_str(), path_.c_str()) != 0) Abandon(errno);
  // The temporary name no longer exists after the rename, so the destructor must not unlink it.
  temp_exists_ = false;
  // Make the rename itself durable; the new file is in place either way.
  Fd dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Failure to open or sync the folder is ignored.
  if (dir.get() >= 0) ::fsync(dir.get());
  RemoveStaleTemporaries(folder_);
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
  AtomicFileWriter file(path);
  file.Write(bytes);
  file.Commit();
}

bool IsForbiddenInName(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes 0x80 and above are allowed, so UTF-8 names pass.
  return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
}

bool IsSafeNamePart(std::string_view part) {
  // Any "..", even inside "a..b", is refused.
  return std::none_of(part.begin(), part.end(), IsForbiddenInName) &&
         part.find("..") == std::string_view::npos;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // JoinPath("", "x") gives "/x", and JoinPath("/d/", "x") gives "/d/x".
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

void SetAttributes(const std::string& path, const Attributes& attributes) {
  struct stat st {};
  // A missing path throws before any record is touched.
  if (::stat(path.c_str(), &st) != 0) Fail("File not found", path);
  const std::string text = Encode(attributes);
  const std::string sidecar = SidecarPath(path);
  if (!force_sidecar) {
    const int r = text.empty()
                      ? ::removexattr(path.c_str(), kAttributeName)
                      : ::setxattr(path.c_str(), kAttributeName, text.data(), text.size(), 0);
    const int error = r == 0 ? 0 : errno;
    // When "" asks to remove an attribute that is not there, ENODATA counts as success. A success
    // also deletes any sidecar from an earlier fallback.
    if (error == 0 || error == ENODATA) {
      ::unlink(sidecar.c_str());  // a record left by an earlier fallback
      return;
    }
    // Only ENOTSUP and EPERM fall through to the sidecar.
    if (!XattrUnsupported(error)) Fail("Cannot set attributes", path, error);
  }
  if (text.empty()) {
    // A sidecar that is already absent is no error.
    if (::unlink(sidecar.c_str()) != 0 && errno != ENOENT) {
      Fail("Cannot set attributes", path, errno);
    }
    return;
  }
  try {
    WriteAtomically(sidecar, text);
  } catch (const std::runtime_error& e) {
    // The sidecar's own error is wrapped so that the message names the file whose attributes were
    // set.
    throw std::runtime_error("Cannot set attributes: " + path + " (" + e.what() + ")");
  }
}

Attributes GetAttributes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) Fail("File not found", path);
  if (!force_sidecar) {
    // The longest encoding, "hidden,system,readonly,archive", is 30 bytes.
    char buffer[256];
    const ssize_t n = ::getxattr(path.c_str(), kAttributeName, buffer, sizeof buffer);
    if (n >= 0) return Decode(std::string_view(buffer, static_cast<size_t>(n)));
    // ENODATA or an unsupported file system goes on to the sidecar; any other error gives
    // all-false attributes without looking at it.
    if (errno != ENODATA && !XattrUnsupported(errno)) return {};
  }
  const std::string sidecar = SidecarPath(path);
  if (!Exists(sidecar)) return {};
  try {
    return Decode(ReadAll(sidecar));
  } catch (const std::runtime_error&) {
    return {};
  }
}

std::string GetEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value == nullptr ? std::string() : std::string(value);
}

std::string UserProfileFolder() {
  const std::string profile = GetEnv("USERPROFILE");
  // An empty USERPROFILE counts as unset.
  return profile.empty() ? GetEnv("HOME") : profile;
}

namespace testing {
// The flag is read by each later SetAttributes and GetAttributes call, in any thread.
void ForceAttributeSidecar(bool on) { force_sidecar = on; }
}  // namespace testing

}  // namespace kvad::files
