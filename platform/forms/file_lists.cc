/*
 * Reads folders and files with std::filesystem for the drive, folder and file lists, and matches
 * file names against ";"-separated wildcard patterns. FolderListing keeps the normalized folder
 * path. SetPath checks and normalizes the text, then calls the subclass's Load, which rebuilds the
 * items through ReplaceItems; only after that does it notify and raise Change. FolderList also
 * records the chain of ancestors used by negative List indexes, and FileList filters regular files
 * by pattern_ and keeps its selection across Refresh. File-system errors come back as error codes,
 * so an unreadable folder gives a shorter or empty list instead of an exception.
 */
#include "platform/forms/file_lists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace kvad::forms {
namespace fs = std::filesystem;
namespace {

// The cast to unsigned char keeps bytes above 127 in the range std::tolower accepts.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

// Glob match of one pattern; "*" any run, "?" one character (one byte of ASCII; a UTF-8
// character counts as its bytes, which only matters for "?").
bool Glob(std::string_view name, std::string_view pattern) {
  // star and mark record the last '*' and the name position it started at, so a failed match can
  // backtrack by letting that star swallow one more character. Example: for "a*c" against "abbc"
  // the star first matches nothing, 'c' fails at 'b', and matching retries at marks 2 and 3 until
  // 'c' meets 'c'.
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// The absolute, normal form of a folder path, without a trailing "/" (except the root).
std::string NormalFolder(std::string_view path) {
  std::error_code error;
  fs::path absolute = fs::absolute(fs::path(path), error);
  // When no absolute path can be made, the text is kept as given.
  if (error) return std::string(path);
  std::string text = absolute.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string RequireFolder(std::string_view path) {
  if (path.empty()) throw Error("Path not found");
  std::string folder = NormalFolder(path);
  std::error_code error;
  // The error_code overload makes a failed check read as "not a folder" instead of throwing a
  // filesystem error.
  if (!fs::is_directory(folder, error)) throw Error("Path not found: " + std::string(path));
  return folder;
}

std::string CurrentFolder() {
  std::error_code error;
  fs::path current = fs::current_path(error);
  // Falls back to the root when the current folder can't be read.
  return error ? std::string("/") : NormalFolder(current.string());
}

bool IsHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
  std::size_t start = 0;
  // The <= makes the piece after the last ';' count as well. Empty pieces, such as the one in
  // "*.xml;;", are skipped after trimming.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view pattern = patterns.substr(start, end - start);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
    // "*.*" is taken as matching every name before Glob is tried, because Glob would demand a dot.
    if (!pattern.empty() && (pattern == "*.*" || Glob(name, pattern))) return true;
    start = end + 1;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// DriveList

DriveList::DriveList() : ListControl(Kind::kDriveList) {
  items_.push_back("/");
  list_index_ = 0;
}

void DriveList::SetDrive(std::string_view drive) {
  bool root = drive == "/";
  // Accepts a letter and a colon, optionally followed by one slash or one backslash.
  bool letter = drive.size() >= 2 && std::isalpha(static_cast<unsigned char>(drive[0])) &&
                drive[1] == ':' &&
                (drive.size() == 2 || drive.substr(2) == "\\" || drive.substr(2) == "/");
  // Accepted text changes nothing, because the only drive is the root.
  if (!root && !letter) throw Error("Device unavailable");
  // One drive: it is already the current one.
}

void DriveList::ListIndexChanged(int /*old_index*/) {}

// ---------------------------------------------------------------------------------------------
// FolderListing

FolderListing::FolderListing(Kind kind) : ListControl(kind), path_(CurrentFolder()) {}

void FolderListing::SetPath(std::string_view path) {
  // RequireFolder throws before any state changes. Normalizing first makes "/tmp/" equal to
  // "/tmp", so setting such a path does nothing.
  std::string folder = RequireFolder(path);
  if (folder == path_) return;
  path_ = std::move(folder);
  // The list is reloaded before the notification and Change, so handlers see the new entries.
  Load();
  Notify(Prop::kPath);
  on_change.Raise();
}

void FolderListing::ListIndexChanged(int /*old_index*/) {
  // A cleared selection (-1) raises no Click.
  if (list_index_ >= 0) on_click.Raise();
}

// ---------------------------------------------------------------------------------------------
// FolderList

FolderList::FolderList() : FolderListing(Kind::kFolderList) { Load(); }

void FolderList::Load() {
  std::vector<std::string> folders;
  std::error_code error;
  // An error opening the folder or advancing the iterator ends the loop, keeping what was read so
  // far.
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    std::string name = it->path().filename().string();
    // An entry whose kind can't be read counts as not a folder.
    if (IsHidden(name) || !it->is_directory(kind_error)) continue;
    folders.push_back(name);
  }
  std::sort(folders.begin(), folders.end(), LessNoCase);
  for (std::string& name : folders) {
    // Names are sorted bare and only then made into full paths; at the root no second "/" is
    // added.
    name = path_ == "/" ? "/" + name : path_ + "/" + name;
  }
  ancestors_.clear();
  // Example: "/a/b" gives "/a/b", "/a" and "/"; the loop stops when a path is its own parent.
  for (fs::path p(path_);; p = p.parent_path()) {
    ancestors_.push_back(p.string());
    if (p == p.parent_path() || p.string() == "/") break;
  }
  ReplaceItems(std::move(folders));
}

void FolderList::Refresh() {
  Load();
  Widget::Refresh();
}

const std::string& FolderList::List(int index) const {
  if (index < 0) {
    // Example: -1 gives up 0, which is Path itself, and -2 gives its parent.
    int up = -index - 1;
    if (up >= AncestorCount()) throw Error("Invalid property array index");
    return ancestors_[static_cast<std::size_t>(up)];
  }
  return ListControl::List(index);
}

bool FolderList::UserOpen(int index) {
  // The entry is copied because SetPath reloads the lists the returned reference points into. An
  // invalid index throws before focus is asked.
  std::string target = List(index);
  if (!UserFocus()) return false;
  SetPath(target);
  return true;
}

// ---------------------------------------------------------------------------------------------
// FileList

FileList::FileList() : FolderListing(Kind::kFileList) { Load(); }

void FileList::Load() {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    std::string name = it->path().filename().string();
    if (IsHidden(name) || !it->is_regular_file(kind_error)) continue;
    if (MatchesFilePattern(name, pattern_)) files.push_back(std::move(name));
  }
  std::sort(files.begin(), files.end(), LessNoCase);
  ReplaceItems(std::move(files));
}

void FileList::SetPattern(std::string pattern) {
  if (pattern == pattern_) return;
  pattern_ = std::move(pattern);
  Load();
  Notify(Prop::kPattern);
  on_change.Raise();
}

std::string FileList::FileName() const {
  return list_index_ >= 0 ? items_[static_cast<std::size_t>(list_index_)] : std::string();
}

void FileList::SetFileName(std::string_view name) {
  // The match is exact, so letter case counts here even though Pattern ignores it.
  auto it = std::find(items_.begin(), items_.end(), name);
  SetListIndex(it == items_.end() ? -1 : static_cast<int>(it - items_.begin()));
}

void FileList::Refresh() {
  // The name is kept because Load replaces the items.
  std::string selected = FileName();
  Load();
  if (!selected.empty()) {
    auto it = std::find(items_.begin(), items_.end(), selected);
    if (it != items_.end()) {
      // The index is written directly, so reselecting raises no Click, only the property
      // notification.
      list_index_ = static_cast<int>(it - items_.begin());
      Notify(Prop::kListIndex);
    }
  }
  Widget::Refresh();
}

bool FileList::UserDblClickItem(int index) { return PickItemTwice(index); }

}  // namespace kvad::forms
