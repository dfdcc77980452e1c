#pragma once
// The world a road reads besides its document, found in its script: each XML file or folder it
// copies into the off-line folder or gives as a portal answer, and each answer it gives as a text.
// A sweep can then put one of them in place changed, and leave the rest as they are.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kvad::sweep {

// A word of the script that names a file or folder of the world: an absolute path on a `copy` or
// `portal answer` line. Names relative to the run's own folder (the document swept, the waiting
// document) are the road's document, not its world.
struct WorldPath {
  std::size_t line;  // the script's line, from 0
  std::size_t word;  // the word on that line, from 0
  std::filesystem::path path;
};

std::vector<WorldPath> WorldPathsOf(const std::string& script);

// The script with each world path's word replaced by what `replace` makes of it.
std::string ScriptWithPaths(const std::string& script,
                            const std::vector<std::pair<WorldPath, std::string>>& replaced);

// One file of the world, as the road reads it.
struct WorldFile {
  enum class Kind {
    kFolderMember,  // a file of a folder copied into the run's folder
    kAnswerFile,    // a portal answer given by a file
    kAnswerText,    // a portal answer given as a text
  };
  Kind kind;
  std::string name;              // what names it in a case, the same on every machine
  std::size_t line;              // the script's line that gives it
  std::filesystem::path source;  // its file (none for a text answer)
  std::string text;              // a text answer's bytes
  std::string place;             // a folder member: its place in the run's folder
};

// Every world file of the script, in its order. A folder gives its XML files at its top: the
// sample off-line folder's subfolders hold the documents and answers its README shows, which a
// road that reads them names on a line of its own.
std::vector<WorldFile> WorldFilesOf(const std::string& script);

// The file's bytes as the road reads them.
std::string BytesOf(const WorldFile& file);

// The script with the world file given as `bytes`, written in `folder` under `file_name`.
std::string ScriptWithWorldFile(const std::string& script, const WorldFile& file,
                                const std::string& bytes, const std::filesystem::path& folder,
                                const std::string& file_name);

// The script with a folder member taken away after its folder is copied.
std::string ScriptWithoutWorldFile(const std::string& script, const WorldFile& file);

}  // namespace kvad::sweep
