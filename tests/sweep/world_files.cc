/*
 * Reads a test script line by line for what it gives the world: absolute paths of files and
 * folders on "copy", "portal answer" and "portal enqueue" lines, and quoted texts of "answer-text"
 * and "enqueue-text" lines. WorldPathsOf finds each path by line and word. WorldFilesOf turns the
 * paths and texts into WorldFile entries, expanding a copied folder into its sorted .xml members,
 * and BytesOf gives an entry's bytes. ScriptWithWorldFile writes changed bytes to a new file and
 * points the script at it, while ScriptWithoutWorldFile removes a folder member. Lines are rebuilt
 * from words split on white space, so a rewritten line keeps only single spaces.
 */
#include "tests/sweep/world_files.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/files/files.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

// Splits on '\n' only, so a '\r' before it stays in the line; Joined ends every line in "\n", so a
// script without a final line break gains one.
std::vector<std::string> LinesOf(const std::string& script) {
  std::vector<std::string> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

// Splits on any white space, so a quoted text with blanks falls apart into several words.
std::vector<std::string> WordsOf(const std::string& line) {
  std::istringstream words(line);
  return {std::istream_iterator<std::string>(words), {}};
}

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// Only these lines are searched for paths; text answer lines are read apart by ReadTextAnswer.
bool GivesWorld(const std::string& line) {
  return StartsWith(line, "copy ") || StartsWith(line, "portal answer ") ||
         StartsWith(line, "portal enqueue ");
}

// The page and text of a `portal answer-text` or `enqueue-text` line: PAGE "TEXT" [STATUS].
bool ReadTextAnswer(const std::string& line, std::string& how, std::string& page,
                    std::string& text) {
  // For `portal answer-text PAGE "a\"b" 404`, how becomes "answer" and text becomes a"b. A
  // backslash takes the next character as it is, and the text stops at the first unescaped quote
  // or at the end of the line.
  if (!StartsWith(line, "portal answer-text ") && !StartsWith(line, "portal enqueue-text ")) {
    return false;
  }
  std::istringstream words(line);
  std::string portal;
  words >> portal >> how >> page;
  how = how.substr(0, how.find('-'));
  std::string rest;
  std::getline(words, rest);
  rest.erase(0, rest.find_first_not_of(' '));
  if (rest.empty() || rest.front() != '"') return false;
  for (std::size_t at = 1; at < rest.size() && rest[at] != '"'; ++at) {
    if (rest[at] == '\\' && at + 1 < rest.size()) ++at;
    text += rest[at];
  }
  return true;
}

}  // namespace

// A word counts only if it is absolute, exists when the script is read, and is a folder or ends in
// ".xml". Paths come in line order, then word order, which WorldFilesOf relies on.
std::vector<WorldPath> WorldPathsOf(const std::string& script) {
  std::vector<WorldPath> found;
  const std::vector<std::string> lines = LinesOf(script);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (!GivesWorld(lines[line])) continue;
    const std::vector<std::string> words = WordsOf(lines[line]);
    for (std::size_t word = 0; word < words.size(); ++word) {
      const fs::path path(words[word]);
      if (path.is_absolute() && fs::exists(path) &&
          (fs::is_directory(path) || path.extension() == ".xml")) {
        found.push_back({line, word, path});
      }
    }
  }
  return found;
}

// Each replacement overwrites one word found by WorldPathsOf on the same script. Only the lines
// touched are rebuilt, joined by single spaces; the other lines stay as they were.
std::string ScriptWithPaths(const std::string& script,
                            const std::vector<std::pair<WorldPath, std::string>>& replaced) {
  std::vector<std::string> lines = LinesOf(script);
  std::vector<std::vector<std::string>> words(lines.size());
  for (const auto& [path, word] : replaced) {
    if (words[path.line].empty()) words[path.line] = WordsOf(lines[path.line]);
    words[path.line][path.word] = word;
  }
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (words[line].empty()) continue;
    lines[line].clear();
    for (const std::string& word : words[line])
      lines[line] += (lines[line].empty() ? "" : " ") + word;
  }
  return Joined(lines);
}

std::vector<WorldFile> WorldFilesOf(const std::string& script) {
  std::vector<WorldFile> files;
  const std::vector<std::string> lines = LinesOf(script);
  std::vector<WorldPath> paths = WorldPathsOf(script);
  // next moves through the paths in step with the lines, which works only because the paths are
  // ordered by line; one line may give a text answer and paths both.
  std::size_t next = 0;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    std::string how, page, text;
    if (ReadTextAnswer(lines[line], how, page, text)) {
      files.push_back(
          {WorldFile::Kind::kAnswerText, how + " " + page + " (text)", line, {}, text, {}});
    }
    for (; next < paths.size() && paths[next].line == line; ++next) {
      const WorldPath& path = paths[next];
      const std::vector<std::string> words = WordsOf(lines[line]);
      // For "copy /w/dict dict2", place is "dict2", so a member is named "dict2/a.xml"; without a
      // third word the folder's own name is used. Members are sorted so that their order does not
      // depend on the listing.
      if (words[0] == "copy" && fs::is_directory(path.path)) {
        const std::string place = words.size() > 2 ? words[2] : path.path.filename().string();
        std::vector<std::string> names = files::ListFiles(path.path.string(), "*.xml");
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
          files.push_back({WorldFile::Kind::kFolderMember,
                           place + "/" + name,
                           line,
                           path.path / name,
                           {},
                           place + "/" + name});
        }
      } else if (words[0] == "portal" && path.word == 3) {
        files.push_back({WorldFile::Kind::kAnswerFile,
                         words[1] + " " + words[2] + " " + path.path.filename().string(),
                         line,
                         path.path,
                         {},
                         {}});
      }
    }
  }
  return files;
}

// A text answer gives the text read from its line; a file is read from disk at each call.
std::string BytesOf(const WorldFile& file) {
  return file.kind == WorldFile::Kind::kAnswerText ? file.text
                                                   : files::ReadAll(file.source.string());
}

std::string ScriptWithWorldFile(const std::string& script, const WorldFile& file,
                                const std::string& bytes, const fs::path& folder,
                                const std::string& file_name) {
  // The changed bytes are written to folder/file_name first, and the script is then made to name
  // that copy.
  const fs::path copy = folder / file_name;
  files::WriteAtomically(copy.string(), bytes);
  std::vector<std::string> lines = LinesOf(script);
  std::string& line = lines[file.line];
  switch (file.kind) {
    // A copy line is added after the folder's own line, so the changed file is copied to the
    // member's place after the folder is.
    case WorldFile::Kind::kFolderMember:
      line += "\ncopy " + copy.string() + " " + file.place;
      break;
    case WorldFile::Kind::kAnswerFile: {
      std::vector<std::string> words = WordsOf(line);
      words[3] = copy.string();
      line.clear();
      for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
      break;
    }
    // A text line turns into a file line: `portal answer-text PAGE "x" 404` becomes "portal answer
    // PAGE <copy>", and any word after the text is dropped.
    case WorldFile::Kind::kAnswerText: {
      const std::vector<std::string> words = WordsOf(line);
      line =
          "portal " + words[1].substr(0, words[1].find('-')) + " " + words[2] + " " + copy.string();
      break;
    }
  }
  return Joined(lines);
}

std::string ScriptWithoutWorldFile(const std::string& script, const WorldFile& file) {
  std::vector<std::string> lines = LinesOf(script);
  // Only a folder member gets a "remove" line; for an answer file or text the script comes back
  // unchanged.
  if (file.kind == WorldFile::Kind::kFolderMember) lines[file.line] += "\nremove " + file.place;
  return Joined(lines);
}

}  // namespace kvad::sweep
