/*
 * Parses the kvad host's arguments into Options, supplies its help, list and window-title texts,
 * and reads and rewrites property bag files. ParseCommandLine walks the arguments once and returns
 * the first error as text, or "" on success. The cookie comes from --cookie or --cookie-file,
 * falling back to KVAD_COOKIE. ReadBagFile collects NAME=VALUE pairs in file order. UpdateBagFile
 * writes values back into the same file through a temporary file, keeping every line it does not
 * change.
 */
#include "host/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kvad::host {
namespace {

// "--name value" or "--name=value". Returns false when arg is not the option.
bool TakeValue(const std::vector<std::string>& args, std::size_t* i, const std::string& name,
               std::optional<std::string>* value, std::string* error) {
  const std::string& arg = args[*i];
  if (arg == name) {
    // A bare option given as the last argument has no value: error is set and true is still
    // returned, so the caller reports that error rather than calling the option unknown.
    if (*i + 1 >= args.size()) {
      *error = name + " needs a value";
      return true;
    }
    *value = args[++*i];
    return true;
  }
  // rfind at position 0 is a prefix test: "--page-url=x" matches and gives "x", while
  // "--page-urlx" does not match.
  if (arg.rfind(name + "=", 0) == 0) {
    *value = arg.substr(name.size() + 1);
    return true;
  }
  return false;
}

// Splits "NAME=VALUE"; false for a missing "=" or an empty name.
bool SplitAssignment(const std::string& text, std::pair<std::string, std::string>* out) {
  std::size_t eq = text.find('=');
  // eq == 0 rejects "=x". "A=" is accepted with an empty value, and "A=b=c" gives A and "b=c".
  if (eq == std::string::npos || eq == 0) return false;
  *out = {text.substr(0, eq), text.substr(eq + 1)};
  return true;
}

std::string NameOfLine(const std::string& line) {
  std::size_t eq = line.find('=');
  // A line without "=" gives "", so UpdateBagFile leaves it as it is unless some value has an
  // empty name.
  return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

bool IsComment(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t");
  // Blank and whitespace-only lines count as comments too, so they are skipped when read and kept
  // as they are when rewritten.
  return first == std::string::npos || line[first] == '#';
}

// The cookie is the file's first line, without its line end.
std::string ReadCookieFile(const std::string& path, std::string* cookie) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the cookie file \"" + path + "\"";
  // An empty file gives an empty cookie without an error, since only a bad stream is reported.
  std::getline(in, *cookie);
  if (in.bad()) return "cannot read the cookie file \"" + path + "\"";
  // Dropping a trailing CR makes a file saved with CRLF line ends give the same cookie.
  if (!cookie->empty() && cookie->back() == '\r') cookie->pop_back();
  return {};
}

}  // namespace

std::string ParseCommandLine(const std::vector<std::string>& args, Options* options) {
  *options = Options();
  bool help = false;
  bool list = false;
  std::optional<std::string> cookie_file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string error;
    std::optional<std::string> value;
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--list") {
      list = true;
    } else if (TakeValue(args, &i, "--param", &value, &error)) {
      if (!error.empty()) return error;
      std::pair<std::string, std::string> param;
      if (!SplitAssignment(*value, &param)) {
        return "--param needs NAME=VALUE, got \"" + *value + "\"";
      }
      options->params.push_back(std::move(param));
    } else if (TakeValue(args, &i, "--page-url", &value, &error)) {
      if (!error.empty()) return error;
      options->page_url = *value;
    } else if (TakeValue(args, &i, "--cookie", &value, &error)) {
      if (!error.empty()) return error;
      options->cookie = *value;
    } else if (TakeValue(args, &i, "--cookie-file", &value, &error)) {
      if (!error.empty()) return error;
      if (value->empty()) return "--cookie-file needs a file name";
      cookie_file = *value;
    } else if (TakeValue(args, &i, "--bag", &value, &error)) {
      if (!error.empty()) return error;
      if (value->empty()) return "--bag needs a file name";
      options->bag_file = *value;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return "unknown option \"" + arg + "\"";
    } else if (options->control.empty()) {
      options->control = arg;
    } else {
      return "one control at a time: \"" + options->control + "\" and \"" + arg + "\"";
    }
  }
  // Both sources given together are refused, even when --cookie has an empty value.
  if (options->cookie && cookie_file) return "--cookie and --cookie-file: give only one";
  if (cookie_file) {
    // The file's first line is read straight into a freshly emplaced options->cookie.
    std::string error = ReadCookieFile(*cookie_file, &options->cookie.emplace());
    if (!error.empty()) return error;
  } else if (!options->cookie) {
    // The environment is not on show to other users the way arguments are.
    if (const char* cookie = std::getenv("KVAD_COOKIE")) options->cookie = cookie;
  }
  // The action is chosen only after every argument has been checked, so a bad option still fails
  // even with --help. When both --help and --list are given, help wins.
  if (help) {
    options->action = Options::Action::kHelp;
  } else if (list) {
    options->action = Options::Action::kList;
  } else if (options->control.empty()) {
    return "no control named (kvad --list shows them)";
  }
  return {};
}

std::string HelpText() {
  return R"(Usage: kvad CONTROL [--param NAME=VALUE]... [--page-url URL]
            [--cookie-file FILE | --cookie TEXT] [--bag FILE]
       kvad --list
       kvad --help

Runs a KVAD control in a window; the program plays the web page that holds the control.

  CONTROL             the control's registered name (kvad --list shows them; letter case
                      does not matter)
  --param NAME=VALUE  a page parameter put in the control's property bag; may be repeated;
                      applied after the bag file
  --page-url URL      the address of the page around the control
  --cookie-file FILE  the page's cookie, read from the first line of FILE; without a cookie
                      the cookie cannot be read, as for a control outside a live page
  --cookie TEXT       the page's cookie given on the command line, where every local user
                      can read it (ps); prefer --cookie-file or KVAD_COOKIE
  --bag FILE          a property bag file: one NAME=VALUE per line (UTF-8); the value is
                      everything after the first "="; blank lines and lines starting with "#"
                      are skipped. When the window closes, the properties the control saves
                      are written back into the file (its other lines stay as they were).
  --list              lists every registered control: registered name, class identifier,
                      library
  --help              shows this text

Environment: KVAD_COOKIE is the page's cookie when neither --cookie-file nor --cookie is given.

Scripts the control runs in the page (such as going to another page) are not run: they are
shown in the window's status line and printed to standard error.

A control that shows nothing of its own (the log-in initialiser, the keep-alive) runs in a
small status window; the program ends when the control's work is done and its boxes are closed.

Exit status: 0 when the control ran and ended, 1 when no display was found, the control failed
to start (could not be made, or, for a control that shows nothing, its start-up failed) or its
properties could not be saved, 2 for bad arguments, an unknown control or an unreadable bag
file.
)";
}

std::string ListText(const std::vector<const registry::ControlInfo*>& controls) {
  if (controls.empty()) return "No control is registered in this build.\n";
  // Titles are UTF-8: their columns are counted in characters, not bytes.
  auto width = [](const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
      // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "Счёт" is
      // 8 bytes but has width 4.
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
  };
  auto pad = [&width](const std::string& text, std::size_t to) {
    // Pads to the column's widest entry plus two spaces. to is never below width(text), because
    // the widths below are the column maxima.
    return text + std::string(to - width(text) + 2, ' ');
  };
  std::size_t name_width = 0;
  std::size_t title_width = 0;
  std::size_t id_width = 0;
  for (const registry::ControlInfo* info : controls) {
    name_width = std::max(name_width, width(info->registered_name));
    title_width = std::max(title_width, width(info->short_title));
    id_width = std::max(id_width, width(info->class_id));
  }
  std::ostringstream out;
  for (const registry::ControlInfo* info : controls) {
    out << pad(info->registered_name, name_width) << pad(info->short_title, title_width)
        << pad(info->class_id, id_width) << info->library << '\n';
  }
  return out.str();
}

std::string WindowTitle(const registry::ControlInfo& control) {
  return "KVAD — " + (control.short_title.empty() ? control.registered_name : control.short_title);
}

std::string ReadBagFile(const std::string& path, BagValues* values) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the bag file \"" + path + "\"";
  std::string line;
  int number = 0;
  // number counts every line, comments included, so an error names the file's own line.
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsComment(line)) continue;
    std::pair<std::string, std::string> value;
    if (!SplitAssignment(line, &value)) {
      return "bag file \"" + path + "\", line " + std::to_string(number) +
             ": expected NAME=VALUE, got \"" + line + "\"";
    }
    values->push_back(std::move(value));
  }
  // End of file ends the loop with only failbit set; only a bad stream counts as an error here.
  if (in.bad()) return "cannot read the bag file \"" + path + "\"";
  return {};
}

std::string UpdateBagFile(const std::string& path, const BagValues& values) {
  // Each name once, in the order first written, with its last value.
  BagValues latest;
  for (const auto& [name, value] : values) {
    auto it = std::find_if(latest.begin(), latest.end(),
                           [&name](const auto& entry) { return entry.first == name; });
    if (it == latest.end()) {
      latest.emplace_back(name, value);
    } else {
      it->second = value;
    }
  }
  std::string refused;
  // Values holding CR or LF are dropped and their names gathered in refused, since such a value
  // would split into several lines. The remaining values are still written.
  std::erase_if(latest, [&refused](const auto& entry) {
    if (entry.second.find_first_of("\r\n") == std::string::npos) return false;
    refused += (refused.empty() ? "" : ", ") + entry.first;
    return true;
  });

  std::vector<std::string> lines;
  {
    // A missing or unreadable file gives no lines, so every value is appended as a new line.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  std::vector<bool> written(latest.size(), false);
  for (std::string& line : lines) {
    // Each line keeps its place and gets its name's latest value; for example, "A=old" with A=3
    // becomes "A=3".
    if (IsComment(line)) continue;
    std::string name = NameOfLine(line);
    // Every line with a matching name is replaced, so a name repeated in the file gets the value
    // on each of its lines.
    for (std::size_t v = 0; v < latest.size(); ++v) {
      if (latest[v].first != name) continue;
      line = name + "=" + latest[v].second;
      written[v] = true;
    }
  }
  // Names not yet in the file go at the end, in first-written order.
  for (std::size_t v = 0; v < latest.size(); ++v) {
    if (!written[v]) lines.push_back(latest[v].first + "=" + latest[v].second);
  }
  // Writing to path.tmp and then renaming it over path means a failed write leaves the old bag
  // file untouched.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    // The flush comes before the check, so a failure writing the buffered tail shows in the stream
    // state.
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return "cannot write the bag file \"" + path + "\"";
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) {
    std::remove(temp.c_str());
    return "cannot write the bag file \"" + path + "\": " + error.message();
  }
  // Refused values are reported only after the rest has been saved, so the caller gets an error
  // text although the file was written.
  if (!refused.empty()) {
    return "not saved in the bag file (a value with a line break cannot be a line): " + refused;
  }
  return {};
}

}  // namespace kvad::host
