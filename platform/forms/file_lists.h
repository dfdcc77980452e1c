#pragma once
// The three lists of a file dialog: drives, folders, files. They read the file system directly
// (std::filesystem). Paths use "/"; on Linux the only drive is the file-system root "/".

#include <string>
#include <string_view>

#include "platform/forms/widgets.h"

namespace kvad::forms {

// One entry, "/". Setting Drive accepts "/" and a Windows drive designation ("c:", "c:\"),
// both meaning "/"; any other text is refused (Error). Change when the drive changes (never,
// with one drive).
class DriveList : public ListControl {
 public:
  DriveList();
  const std::string& Drive() const { return drive_; }
  void SetDrive(std::string_view drive);

 protected:
  bool Focusable() const override { return true; }
  void ListIndexChanged(int old_index) override;

 private:
  std::string drive_ = "/";
};

// A list of the entries of one folder, Path: the folder and file lists. Setting Path to another
// existing folder re-reads the list and raises Change; a path that is no folder is refused
// (Error "Path not found"). Setting ListIndex to an entry raises Click.
class FolderListing : public ListControl {
 public:
  const std::string& Path() const { return path_; }
  void SetPath(std::string_view path);
  // A click on entry index: focus, ListIndex, Click (also when it was selected already).
  bool UserSelect(int index) { return PickItem(index); }

 protected:
  explicit FolderListing(Kind kind);  // starts in the process's current folder
  bool Focusable() const override { return true; }
  void ListIndexChanged(int old_index) override;
  // Re-reads the entries of Path.
  virtual void Load() = 0;

  std::string path_;
};

// The subfolders of Path, sorted by name without regard to case, hidden (dot) folders left
// out. List(i) for i >= 0 is the full path of subfolder i; List(-1) is Path itself, List(-2)
// its parent and so on up to "/". ListIndex -1 is the current folder.
class FolderList : public FolderListing {
 public:
  FolderList();
  void Refresh();
  const std::string& List(int index) const override;
  // Number of entries above the subfolders: Path and its ancestors.
  int AncestorCount() const { return static_cast<int>(ancestors_.size()); }

  // A double click on entry index (negative: Path or an ancestor): Path changes to it.
  bool UserOpen(int index);

 private:
  void Load() override;

  std::vector<std::string> ancestors_;  // ancestors_[0] = path_, [1] its parent, ...
};

// The files of Path matching Pattern ("*.xml"; several patterns separated by ";"; "*" and "?"
// match without regard to letter case), sorted by name without regard to case, hidden (dot)
// files left out. FileName is the selected file's name (empty when none). Changing Path or
// Pattern re-reads the list, clears the selection and raises Change; Refresh re-reads it and
// keeps the selected name when it is still there. Setting ListIndex raises Click.
class FileList : public FolderListing {
 public:
  FileList();  // with the pattern "*.*"
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(std::string pattern);
  std::string FileName() const;
  // Selects the file of that name (Click), or nothing when the list has none.
  void SetFileName(std::string_view name);
  void Refresh();

  // A double click on file index: as UserSelect, then DblClick.
  bool UserDblClickItem(int index);

 private:
  void Load() override;

  std::string pattern_ = "*.*";
};

// Whether name matches one of the ";"-separated patterns ("*", "?"; letter case ignored).
// "*.*" matches every name, also one without a dot.
bool MatchesFilePattern(std::string_view name, std::string_view patterns);

}  // namespace kvad::forms
