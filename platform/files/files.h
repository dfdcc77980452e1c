#pragma once
// Folders, files, file attributes and environment variables as the controls use them.
//
// Paths are plain UTF-8 strings joined with "/". Every failure that throws throws
// std::runtime_error whose what() is a readable description naming the path, for example
// "File not found: /x/y.xml".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvad::files {

// True when path names an existing regular file (following symbolic links).
bool Exists(const std::string& path);
// True when path names an existing folder (following symbolic links).
bool FolderExists(const std::string& path);

// Creates exactly one folder level: the parent must exist and path must not. Throws otherwise.
// The folder is for the owner alone (0700), whatever the umask.
void MakeFolder(const std::string& path);

// Deletes a file. A missing file or one that cannot be deleted throws.
void Delete(const std::string& path);

// Names (not paths) of the regular files in folder whose names match pattern, sorted by name
// (byte order). The pattern takes "*" (any run of characters) and "?" (one character) and
// compares ASCII letters without regard to case, as Windows file names do ("*.xml"
// finds "A.XML"). Folders that cannot be listed give an empty list.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern);
// Names of the sub-folders of folder, sorted by name; "." and ".." are not listed.
std::vector<std::string> ListFolders(const std::string& folder);

// The whole content of a file as bytes. Missing or unreadable: throws.
std::string ReadAll(const std::string& path);

// A file read piece by piece, so a parser takes a large file without a copy of it whole. Opening
// throws as ReadAll does (missing, a folder, unreadable).
class FileReader {
 public:
  explicit FileReader(const std::string& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  // The next bytes, at most `size`, into `buffer`; 0 at the end of the file. Throws on a read
  // error.
  std::size_t Read(char* buffer, std::size_t size);
  // The file's size when it is a regular file, else 0 (a size to reserve, not a promise).
  std::size_t SizeHint() const { return size_hint_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_hint_ = 0;
};

// Replaces the file at path with bytes, all or nothing: the bytes go to a temporary file in the
// same folder, which is flushed to disk and then renamed over path. An existing file keeps its
// permission bits; a new one is for the owner alone (0600), whatever the umask. On any failure
// the previous file is left as it was, no temporary file stays behind, and the call throws.
// The temporary name is short (".kvad-tmp-" and six characters), so every name valid in the
// folder can be saved. After a successful save, temporary files of this pattern older than a
// day (left by saves that were killed) are removed from the folder.
void WriteAtomically(const std::string& path, std::string_view bytes);

// WriteAtomically for bytes made piece by piece, so a large document need not be held whole:
// the pieces go to the temporary file as they come, and Commit puts it in place of path. A
// writer destroyed without Commit (a failure while making the pieces) leaves the previous file
// as it was and no temporary file behind. Every failure throws as WriteAtomically does.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::string& path);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  void Write(std::string_view bytes);
  void Commit();

 private:
  [[noreturn]] void Abandon(int error);

  std::string path_;
  std::string folder_;
  std::string temp_;
  int fd_ = -1;
  bool temp_exists_ = false;  // removed by the destructor unless placed
};

// A character that may not stand in a file name built from outside values: a path separator of
// either kind, NUL or another control character (a line break in a name, or a NUL that cuts it
// short and makes it name another file).
bool IsForbiddenInName(char c);
// True when part can be (a piece of) a file name that stays in its folder: no forbidden
// character and no "..".
bool IsSafeNamePart(std::string_view part);

// folder + "/" + name; no second "/" when folder already ends in one. An empty folder gives
// "/" + name (the file-system root, where a Windows path named the drive root).
std::string JoinPath(std::string_view folder, std::string_view name);

// The Windows file attributes the controls set on their folder. Linux has no such attributes,
// so they are kept for reading back only and change nothing about access: they are stored in
// the extended attribute "user.kvad.attributes" of the file or folder (text such as
// "hidden,system"), or, when the file system refuses user extended attributes, in a sidecar
// file "." + name + ".kvad-attributes" next to it (left out of ListFiles and ListFolders).
// Setting all four to false removes the record. A path that does not exist throws.
struct Attributes {
  bool hidden = false;
  bool system = false;
  bool readonly = false;
  bool archive = false;

  bool operator==(const Attributes&) const = default;
};
void SetAttributes(const std::string& path, const Attributes& attributes);
Attributes GetAttributes(const std::string& path);

// Value of an environment variable; "" when unset.
std::string GetEnv(const std::string& name);
// The user's profile folder: USERPROFILE when set and not empty, else HOME ("" when neither).
std::string UserProfileFolder();

namespace testing {
// Keeps attributes in sidecar files even where extended attributes work, so that tests can
// exercise the fallback on any file system.
void ForceAttributeSidecar(bool on);
}  // namespace testing

}  // namespace kvad::files
