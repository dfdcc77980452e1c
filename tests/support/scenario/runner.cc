/*
 * Runs a scenario script against a registered control inside a headless container. The whole
 * script is parsed and checked first. Then a private temporary folder, working folder and
 * environment are prepared, each top-level line is run, and everything is restored at the end.
 * Each line is found in a command table and dispatched through a member pointer; user actions
 * report whether the control accepted them, which "refused" lines invert. The container subclass
 * reports messages, modal forms, page scripts and property changes back to the runner, which
 * prints them as events. "when" blocks run when their form is shown modally.
 */
#include "tests/support/scenario/runner.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/forms/forms.h"
#include "platform/locale/locale.h"
#include "platform/registry/control.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "tests/support/fake_portal.h"
#include "tests/support/headless_container.h"
#include "tests/support/scenario/names.h"
#include "tests/support/scenario/script.h"

namespace kvad::scenario {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// A line that cannot run. It stops the script.
struct Stop {
  // Thrown as an exception that is not a std::exception, so the generic handlers in Run and Act do
  // not take it for an error from the control; Act rethrows it unchanged.
  int line;
  std::string reason;
};

// The lines of a text: split at LF; a CR before it stays part of the line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// The search resumes after the text just inserted, so a replacement that contains the searched
// text is not replaced again: "$" to "$$" turns "a$b" into "a$$b". An empty from is returned
// unchanged, since it would match everywhere without end.
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  for (std::size_t pos = s.find(from); pos != std::string::npos;
       pos = s.find(from, pos + to.size())) {
    s.replace(pos, from.size(), to);
  }
  return s;
}

// Tabs written as such or as the escape \t are the same in an expected line, and so are
// trailing blanks written as such or as escapes.
std::string Canonical(std::string_view line) {
  return ReplaceAll(ProtectTrailingBlanks(std::string(line)), "\t", "\\t");
}

// ---------------------------------------------------------------------------------------------
// What a script can print and expect.

struct ValueKind {
  const char* name;
  // min_args and max_args count the words after the kind's name. For a single value under expect,
  // the trailing expected value is not counted.
  int min_args;
  int max_args;
  bool multi;  // a list of lines, expected with a "|" block
  const char* usage;
};

// Looked up by a linear scan of names. Multi kinds take their expected lines from an indented
// block; the others take a last word.
constexpr ValueKind kKinds[] = {
    {"text", 1, 1, false, "text WIDGET"},
    {"caption", 1, 1, false, "caption WIDGET|@FORM"},
    {"enabled", 1, 1, false, "enabled WIDGET|@FORM"},
    {"visible", 1, 1, false, "visible WIDGET|@FORM"},
    {"value", 1, 1, false, "value WIDGET"},
    {"index", 1, 1, false, "index WIDGET"},
    {"locked", 1, 1, false, "locked WIDGET"},
    {"holds", 1, 1, false, "holds WIDGET"},
    {"tooltip", 1, 1, false, "tooltip WIDGET"},
    {"interval", 1, 1, false, "interval TIMER"},
    {"back-color", 1, 1, false, "back-color WIDGET"},
    {"fore-color", 1, 1, false, "fore-color WIDGET"},
    {"cell", 3, 3, false, "cell GRID ROW COL"},
    {"cell-back-color", 3, 3, false, "cell-back-color GRID ROW COL"},
    {"cell-fore-color", 3, 3, false, "cell-fore-color GRID ROW COL"},
    {"cell-bold", 3, 3, false, "cell-bold GRID ROW COL"},
    {"current-cell", 1, 1, false, "current-cell GRID"},
    {"rows", 1, 1, false, "rows GRID"},
    {"cols", 1, 1, false, "cols GRID"},
    {"col-width", 2, 2, false, "col-width GRID COL"},
    {"focus", 1, 1, false, "focus @FORM"},
    {"setting", 3, 3, false, "setting APP SECTION NAME"},
    {"env", 1, 1, false, "env NAME"},
    {"exists", 1, 1, false, "exists PATH"},
    {"same-bytes", 2, 2, false, "same-bytes PATH FIXTURE"},
    {"wait-cursor", 0, 0, false, "wait-cursor"},
    {"grid", 1, 1, true, "grid GRID"},
    {"items", 1, 1, true, "items WIDGET"},
    {"widgets", 0, 1, true, "widgets [@FORM]"},
    {"messages", 0, 0, true, "messages"},
    {"scripts", 0, 0, true, "scripts"},
    {"forms", 0, 0, true, "forms"},
    {"changed", 0, 0, true, "changed"},
    {"requests", 0, 0, true, "requests"},
    {"request", 1, 2, true, "request N|last [ENCODING]"},
    {"file", 1, 2, true, "file PATH [ENCODING]"},
    {"files", 1, 2, true, "files FOLDER [PATTERN]"},
    {"bag", 0, 0, true, "bag"},
    {"written", 0, 0, true, "written"},
};

const ValueKind* FindKind(std::string_view name) {
  for (const ValueKind& kind : kKinds) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

// Passed to ParseScript to say which BlockType a line owns. A "when" line owns commands and an
// "expect" of a multi kind owns text lines. Any other line owns none, including a "print" of a
// multi kind.
BlockType BlockOf(const std::vector<std::string>& words) {
  if (words.empty()) return BlockType::kNone;
  if (words[0] == "when") return BlockType::kCommands;
  if (words[0] == "expect" && words.size() >= 2) {
    const ValueKind* kind = FindKind(words[1]);
    if (kind != nullptr && kind->multi) return BlockType::kText;
  }
  return BlockType::kNone;
}

// ---------------------------------------------------------------------------------------------
// The container: the headless one, telling the runner what the control does as it happens.

class Listener {
 public:
  // Implemented by Runner; ScenarioContainer calls each method as the control does the matching
  // thing.
  virtual ~Listener() = default;
  virtual void OnMessage(const headless::ShownMessage& message, bool took_queued) = 0;
  virtual void OnModalShown(const forms::Form& form) = 0;
  virtual void OnModalClosed(const forms::Form& form, bool by_when_block) = 0;
  virtual void OnModeless(const forms::Form& form) = 0;
  virtual void OnScript(std::string_view script) = 0;
  virtual void OnPropertyChanged(std::string_view name) = 0;
};

class ScenarioContainer : public headless::HeadlessContainer {
 public:
  explicit ScenarioContainer(Listener& listener) : listener_(listener) {}

  // The pending answer count is read before and after the base call. A drop means the message box
  // took a queued answer, which the runner then crosses off. The message just shown is taken as
  // the last one in Messages().
  forms::MsgAnswer ShowMessage(const forms::MessageBox& box) override {
    std::size_t before = PendingAnswers();
    forms::MsgAnswer answer = HeadlessContainer::ShowMessage(box);
    listener_.OnMessage(Messages().back(), PendingAnswers() < before);
    return answer;
  }
  // The form is announced before the base call runs it. A drop in pending modal handlers across
  // the call tells whether a "when" block took the form, which decides how its closing is
  // reported.
  void ShowModal(forms::Form& form, forms::Form* owner) override {
    listener_.OnModalShown(form);
    std::size_t before = PendingModalHandlers();
    HeadlessContainer::ShowModal(form, owner);
    listener_.OnModalClosed(form, PendingModalHandlers() < before);
  }
  void ShowModeless(forms::Form& form) override {
    listener_.OnModeless(form);
    HeadlessContainer::ShowModeless(form);
  }
  // Here and in PropertyChanged the base records the event first, and the listener hears of it
  // afterwards.
  void ExecScript(std::string_view script) override {
    HeadlessContainer::ExecScript(script);
    listener_.OnScript(script);
  }
  void PropertyChanged(std::string_view name) override {
    HeadlessContainer::PropertyChanged(name);
    listener_.OnPropertyChanged(name);
  }

 private:
  Listener& listener_;
};

// ---------------------------------------------------------------------------------------------

class Runner;

// One row of FindCommand's table. run is a member pointer, called on the runner as
// (this->*run)(args).
struct Command {
  const char* name;
  int min_args;
  int max_args;   // -1: any number
  // For actions, the command's bool result means the control accepted it. Every other command
  // returns true.
  bool action;    // a user's action: may be refused, may be written "refused ..."
  bool top_only;  // not inside a "when" block
  bool (Runner::*run)(const Args& args);
};

// A "when" block waiting for its form.
struct WhenRecord {
  // Held through unique_ptr in whens_, so the pointer the modal handler keeps stays valid while
  // the vector grows.
  int line;
  std::string form;
  // Set by the handler when the form shows. Finish reports every record still unset.
  bool ran = false;
};

class Runner : public Listener {
 public:
  Runner(std::string name, std::string script_dir, std::ostream& out, std::ostream& err,
         const Options& options)
      : name_(std::move(name)),
        script_dir_(std::move(script_dir)),
        out_(out),
        err_(err),
        options_(options) {}
  // Cleanup checks prepared_, so after Run's own cleanup this call does nothing.
  ~Runner() override { Cleanup(); }

  int Run(std::string_view text);

  // Listener
  void OnMessage(const headless::ShownMessage& message, bool took_queued) override;
  void OnModalShown(const forms::Form& form) override;
  void OnModalClosed(const forms::Form& form, bool by_when_block) override;
  void OnModeless(const forms::Form& form) override;
  void OnScript(std::string_view script) override;
  void OnPropertyChanged(std::string_view name) override;

 private:
  static const Command* FindCommand(std::string_view name);
  void Validate(const std::vector<Line>& lines, bool in_when);
  void ValidateCommand(const Line& line, std::size_t first, bool in_when);
  bool Prepare();
  void Cleanup();
  void Finish();
  void RunTop(const Line& line);
  void RunLine(const Line& line);
  void RunBlock(const Line& when, forms::Form& form);

  [[noreturn]] void Halt(const std::string& reason) const;
  void Fail(const std::string& what, const std::string& details);
  void Echo(const Line& line);
  void Event(const std::string& text);
  // Two spaces per running "when" block. Events sit one level deeper than the echoed line that
  // caused them.
  std::string Indent(int extra = 0) const { return std::string(2 * (depth_ + extra), ' '); }
  std::string Expand(std::string_view word);
  std::string Normalise(std::string_view text);
  void SetEnv(const std::string& name, const std::optional<std::string>& value);
  std::string FixturePath(const std::string& path) const;
  int ParseInt(const std::string& word, const char* what) const;
  support::FakePortal& Portal();

  // Addressing.
  registry::Control& Control() const;
  forms::Form& CurrentForm() const;
  forms::Form& FindForm(std::string_view name) const;
  forms::Form& ResolveForm(const std::string& ref) const;
  forms::Widget& Resolve(const std::string& ref) const;
  forms::Grid& ResolveGrid(const std::string& ref) const;
  void CheckCell(const forms::Grid& grid, int row, int col) const;
  std::string WhyRefused(const forms::Widget& widget) const;
  template <class F>
  bool Act(F&& action);
  bool Focused(forms::Widget& widget);

  // Printing.
  std::string Single(const ValueKind& kind, const Args& args);
  std::vector<std::string> Multi(const ValueKind& kind, const Args& args);
  std::string Label(std::size_t drop_last) const;

  // Commands.
  bool CmdEcho(const Args& args);
  bool CmdSetting(const Args& args);
  bool CmdEnv(const Args& args);
  bool CmdUnsetEnv(const Args& args);
  bool CmdLocale(const Args& args);
  bool CmdToday(const Args& args);
  bool CmdCopy(const Args& args);
  bool CmdMkdir(const Args& args);
  bool CmdWrite(const Args& args);
  bool CmdRemove(const Args& args);
  bool CmdBag(const Args& args);
  bool CmdUrl(const Args& args);
  bool CmdCookie(const Args& args);
  bool CmdCookieUnreadable(const Args& args);
  bool CmdPortal(const Args& args);
  bool CmdCreate(const Args& args);
  bool CmdShow(const Args& args);
  bool CmdPaint(const Args& args);
  bool CmdTerminate(const Args& args);
  bool CmdType(const Args& args);
  bool CmdReplace(const Args& args);
  bool CmdPaste(const Args& args);
  bool CmdClick(const Args& args);
  bool CmdDblClick(const Args& args);
  bool CmdFocus(const Args& args);
  bool CmdPress(const Args& args);
  bool CmdKey(const Args& args);
  bool CmdClickCell(const Args& args);
  bool CmdDblClickCell(const Args& args);
  bool CmdSelect(const Args& args);
  bool CmdSelectIndex(const Args& args);
  bool CmdListItem(const Args& args);
  bool CmdDblClickItem(const Args& args);
  bool CmdDate(const Args& args);
  bool CmdSpin(const Args& args);
  bool CmdScroll(const Args& args);
  bool CmdClose(const Args& args);
  bool CmdAnswer(const Args& args);
  bool CmdAdvance(const Args& args);
  bool CmdWhen(const Args& args);
  bool CmdPrint(const Args& args);
  bool CmdExpect(const Args& args);
  bool SelectItem(const std::string& ref, int index, bool double_click);
  int FindItem(const forms::Widget& widget, const std::string& ref, const std::string& text) const;

  std::string name_;
  std::string script_dir_;
  std::ostream& out_;
  std::ostream& err_;
  Options options_;

  // The resolved path of the run's temporary folder, which is also the working folder while the
  // script runs.
  std::string tmp_;
  // True from a successful Prepare until Cleanup starts, so Cleanup does its work once.
  bool prepared_ = false;
  std::optional<fs::path> saved_cwd_;
  // Each variable's value from before its first change in this run, or nullopt when it was unset.
  // Cleanup restores them in reverse order.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
  bool formats_overridden_ = false;
  bool now_overridden_ = false;

  // Declared before portal_ and control_, so those two are destroyed before the container the
  // control was created with.
  ScenarioContainer container_{*this};
  std::unique_ptr<support::FakePortal> portal_;
  std::unique_ptr<registry::Control> control_;
  // The name=value lines the control wrote at the last terminate.
  std::vector<std::string> written_;

  // Points into the line vector Run owns. It is saved and restored around nested lines, and left
  // set when a line throws so Run can report that line's number.
  const Line* line_ = nullptr;  // the line running now
  int depth_ = 0;               // "when" blocks running now
  // The forms of the "when" blocks running now, innermost last. An unqualified name resolves
  // against the top one.
  std::vector<forms::Form*> form_stack_;
  // A Stop caught inside a "when" block, thrown again by RunLine once the control's call has
  // returned.
  std::optional<Stop> stop_;
  bool refused_expected_ = false;
  // Why the last action was refused; cleared before each line runs.
  std::string refusal_;
  int failures_ = 0;
  // One line number per queued answer, oldest first, removed as message boxes take answers. Those
  // left at the end are failures.
  std::deque<int> answer_lines_;
  std::vector<std::unique_ptr<WhenRecord>> whens_;
  // problems_seen_ and the counts after it are cursors into the container's and the portal's
  // records. print and expect show only entries past a cursor and then move it on, so each entry
  // is shown once whichever of the two showed it.
  std::size_t problems_seen_ = 0;
  std::size_t messages_seen_ = 0;
  std::size_t scripts_seen_ = 0;
  std::size_t forms_seen_ = 0;
  std::size_t changed_seen_ = 0;
  std::size_t requests_seen_ = 0;
};

// A linear scan over a static table. Argument counts exclude the command word and a leading
// "refused". create, show and terminate are marked top_only, and only rows marked action may
// follow "refused".
const Command* Runner::FindCommand(std::string_view name) {
  static const Command kCommands[] = {
      {"echo", 0, -1, false, false, &Runner::CmdEcho},
      {"setting", 4, 4, false, false, &Runner::CmdSetting},
      {"env", 2, 2, false, false, &Runner::CmdEnv},
      {"unsetenv", 1, 1, false, false, &Runner::CmdUnsetEnv},
      {"locale", 2, 2, false, false, &Runner::CmdLocale},
      {"today", 1, 2, false, false, &Runner::CmdToday},
      {"copy", 2, 2, false, false, &Runner::CmdCopy},
      {"mkdir", 1, 1, false, false, &Runner::CmdMkdir},
      {"write", 2, 2, false, false, &Runner::CmdWrite},
      {"remove", 1, 1, false, false, &Runner::CmdRemove},
      {"bag", 2, 2, false, false, &Runner::CmdBag},
      {"url", 1, 1, false, false, &Runner::CmdUrl},
      {"cookie", 1, 1, false, false, &Runner::CmdCookie},
      {"cookie-unreadable", 0, 0, false, false, &Runner::CmdCookieUnreadable},
      {"portal", 3, 4, false, false, &Runner::CmdPortal},
      {"create", 1, 1, false, true, &Runner::CmdCreate},
      {"show", 0, 0, false, true, &Runner::CmdShow},
      {"paint", 0, 0, false, false, &Runner::CmdPaint},
      {"terminate", 0, 0, false, true, &Runner::CmdTerminate},
      {"type", 2, 2, true, false, &Runner::CmdType},
      {"replace", 2, 2, true, false, &Runner::CmdReplace},
      {"paste", 2, 2, true, false, &Runner::CmdPaste},
      {"click", 1, 1, true, false, &Runner::CmdClick},
      {"dblclick", 1, 1, true, false, &Runner::CmdDblClick},
      {"focus", 1, 1, true, false, &Runner::CmdFocus},
      {"press", 2, -1, true, false, &Runner::CmdPress},
      {"key", 1, -1, false, false, &Runner::CmdKey},
      {"click-cell", 3, 3, true, false, &Runner::CmdClickCell},
      {"dblclick-cell", 3, 3, true, false, &Runner::CmdDblClickCell},
      {"select", 2, 2, true, false, &Runner::CmdSelect},
      {"select-index", 2, 2, true, false, &Runner::CmdSelectIndex},
      {"list-item", 3, 3, false, false, &Runner::CmdListItem},
      {"dblclick-item", 2, 2, true, false, &Runner::CmdDblClickItem},
      {"date", 2, 3, true, false, &Runner::CmdDate},
      {"spin", 2, 2, true, false, &Runner::CmdSpin},
      {"scroll", 3, 3, true, false, &Runner::CmdScroll},
      {"close", 0, 1, true, false, &Runner::CmdClose},
      {"answer", 1, -1, false, false, &Runner::CmdAnswer},
      {"advance", 1, 1, false, false, &Runner::CmdAdvance},
      {"when", 1, 1, false, false, &Runner::CmdWhen},
      {"print", 1, -1, false, false, &Runner::CmdPrint},
      {"expect", 1, -1, false, false, &Runner::CmdExpect},
  };
  for (const Command& command : kCommands) {
    if (name == command.name) return &command;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Checking the script before anything runs.

void Runner::Validate(const std::vector<Line>& lines, bool in_when) {
  // Checks every line, recursing into "when" bodies, and throws ScriptError at the first wrong
  // one, so a script with any mistake runs nothing.
  for (const Line& line : lines) {
    std::size_t first = 0;
    // A leading "refused" is allowed only before a command marked action; first then shifts every
    // index by one.
    if (line.words[0] == "refused") {
      if (line.words.size() < 2)
        throw ScriptError(line.number, "\"refused\" needs an action after it");
      const Command* command = FindCommand(line.words[1]);
      if (command == nullptr || !command->action) {
        throw ScriptError(line.number, "\"refused\" goes only before a user's action, not \"" +
                                           line.words[1] + "\"");
      }
      first = 1;
    }
    ValidateCommand(line, first, in_when);
    if (line.words[first] == "when") Validate(line.body, true);
  }
}

void Runner::ValidateCommand(const Line& line, std::size_t first, bool in_when) {
  const std::string& name = line.words[first];
  const Command* command = FindCommand(name);
  if (command == nullptr) throw ScriptError(line.number, "unknown command \"" + name + "\"");
  // The arguments after the command word: "refused click OK" has 3 words with first 1, so count is
  // 1.
  int count = static_cast<int>(line.words.size() - first - 1);
  if (count < command->min_args || (command->max_args >= 0 && count > command->max_args)) {
    // Words the allowed count. "press" (2, -1) reads "at least 2", "today" (1, 2) reads "1 to 2",
    // and "url" (1, 1) reads "1".
    std::string wanted = command->min_args == command->max_args ? std::to_string(command->min_args)
                         : command->max_args < 0 ? "at least " + std::to_string(command->min_args)
                                                 : std::to_string(command->min_args) + " to " +
                                                       std::to_string(command->max_args);
    throw ScriptError(line.number, "\"" + name + "\" takes " + wanted + " argument(s), not " +
                                       std::to_string(count) + " (quote a text with blanks)");
  }
  if (command->top_only && in_when) {
    throw ScriptError(line.number, "\"" + name + "\" cannot run inside a \"when\" block");
  }
  auto arg = [&](std::size_t i) -> const std::string& { return line.words[first + 1 + i]; };
  if (name == "print" || name == "expect") {
    const ValueKind* kind = FindKind(arg(0));
    if (kind == nullptr)
      throw ScriptError(line.number, "nothing called \"" + arg(0) + "\" to " + name);
    // Traced for "expect cell G 1 2 foo": count 5, kind_args 4, then 3 once the expected value is
    // taken off, which fits cell's 3 to 3.
    int kind_args = count - 1;
    if (name == "expect" && !kind->multi) --kind_args;  // the expected value
    if (kind_args < kind->min_args || kind_args > kind->max_args) {
      throw ScriptError(line.number, std::string("write \"") + name + " " + kind->usage +
                                         (name == "expect" && !kind->multi ? " VALUE\"" : "\""));
    }
  } else if (name == "locale") {
    if (arg(0) != "decimal" && arg(0) != "date" && arg(0) != "time") {
      throw ScriptError(line.number, "write \"locale decimal|date|time VALUE\"");
    }
  } else if (name == "portal") {
    static const char* kSubs[] = {"answer", "answer-text", "enqueue", "enqueue-text"};
    if (std::find_if(std::begin(kSubs), std::end(kSubs),
                     [&](const char* s) { return arg(0) == s; }) == std::end(kSubs)) {
      throw ScriptError(
          line.number,
          "write \"portal answer|answer-text|enqueue|enqueue-text PAGE BODY [STATUS]\"");
    }
  } else if (name == "answer") {
    // Answers, keys and the spin direction are checked here, so the commands can dereference
    // ParseAnswer and ParseKey without testing them.
    for (int i = 0; i < count; ++i) {
      if (!ParseAnswer(arg(i))) {
        throw ScriptError(line.number, "\"" + arg(i) + "\" is no answer (OK, Cancel, Yes, No)");
      }
    }
  } else if (name == "press" || name == "key") {
    // For press the first argument is the widget, so keys start at the second; key takes keys
    // only.
    for (int i = name == "press" ? 1 : 0; i < count; ++i) {
      if (!ParseKey(arg(i))) throw ScriptError(line.number, "unknown key \"" + arg(i) + "\"");
    }
  } else if (name == "spin") {
    if (arg(1) != "up" && arg(1) != "down")
      throw ScriptError(line.number, "write \"spin UPDOWN up|down\"");
  }
}

// ---------------------------------------------------------------------------------------------
// The run.

int Runner::Run(std::string_view text) {
  // Parse and check errors are reported as NAME:LINE: reason before any temporary folder is made.
  std::vector<Line> lines;
  try {
    lines = ParseScript(text, BlockOf);
    Validate(lines, false);
  } catch (const ScriptError& e) {
    err_ << name_ << ":" << e.line() << ": " << e.what() << std::endl;
    return kFailed;
  }
  int result = kPassed;
  try {
    // A failed Prepare returns before Cleanup, which has nothing to undo because prepared_ is
    // still false.
    if (!Prepare()) return kFailed;
    for (const Line& line : lines) RunTop(line);
    // Reached only when every line ran, so after a stop, unused answers and unrun "when" blocks
    // are not reported.
    Finish();
  } catch (const Stop& stop) {
    // stdout is flushed first, so the echoed lines come out before the error when both streams go
    // to one terminal.
    out_.flush();
    err_ << name_ << ":" << stop.line << ": " << stop.reason << std::endl;
    result = kFailed;
  } catch (const std::exception& e) {
    // The runner's own trouble (a folder it cannot make, a portal that cannot listen).
    out_.flush();
    // line_ still names the line that threw, since RunLine restores it only on a normal return.
    // Outside any line the number is 0.
    err_ << name_ << ":" << (line_ != nullptr ? line_->number : 0) << ": " << e.what() << std::endl;
    result = kFailed;
  }
  // Runs on every path that got past parsing, after a stop as well.
  Cleanup();
  // Failed expectations make the run fail even when no line stopped it.
  if (failures_ > 0) {
    err_ << name_ << ": " << failures_ << (failures_ == 1 ? " expectation" : " expectations")
         << " did not hold" << std::endl;
    result = kFailed;
  }
  return result;
}

bool Runner::Prepare() {
  // mkdtemp needs a writable buffer ending in XXXXXX and replaces those characters in place.
  // TMPDIR is used when it is set and not empty.
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kvad-scenario-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    err_ << name_ << ": cannot make a temporary folder from " << pattern << std::endl;
    return false;
  }
  // Resolved through symlinks, so tmp_ spells the folder the way the working folder reports it
  // once the process has moved into it.
  tmp_ = fs::canonical(pattern).string();
  prepared_ = true;
  fs::create_directories(tmp_ + "/config");
  fs::create_directories(tmp_ + "/home");
  // The old working folder is kept so Cleanup can return to it. From here on, relative paths in
  // the script resolve inside the temporary folder.
  saved_cwd_ = fs::current_path();
  fs::current_path(tmp_);
  // Set through SetEnv so Cleanup restores them. Code that looks these variables up finds folders
  // inside the temporary one.
  SetEnv("XDG_CONFIG_HOME", tmp_ + "/config");
  SetEnv("USERPROFILE", tmp_ + "/home");
  return true;
}

void Runner::Cleanup() {
  // prepared_ is cleared first, so a second call, such as the destructor's after Run, does
  // nothing.
  if (!prepared_) return;
  prepared_ = false;
  // The control goes first, while the portal, environment and working folder it may still use are
  // in place.
  if (control_) {
    // Ended as a page that goes away: Terminate without saving the properties.
    try {
      control_->Terminate();
      control_.reset();
    } catch (...) {
      control_.reset();
    }
  }
  portal_.reset();
  // Each name was saved once, before its first change, so each returns to its value from before
  // the run. TZ also reruns tzset so later local-time conversions use the old zone.
  for (auto it = saved_env_.rbegin(); it != saved_env_.rend(); ++it) {
    if (it->second) {
      setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      unsetenv(it->first.c_str());
    }
    if (it->first == "TZ") tzset();
  }
  saved_env_.clear();
  std::error_code ec;
  // The error_code forms here and in remove_all keep a failure from throwing out of the cleanup.
  if (saved_cwd_) fs::current_path(*saved_cwd_, ec);
  if (formats_overridden_) locale::ClearOverride();
  if (now_overridden_) locale::ClearNowOverride();
  if (options_.keep_temp) {
    err_ << name_ << ": the temporary folder is kept: " << tmp_ << std::endl;
  } else {
    fs::remove_all(tmp_, ec);
  }
}

void Runner::Finish() {
  // Answers queued but never taken by a message box count as failures, one per answer, at the line
  // that queued it.
  for (int line : answer_lines_) {
    ++failures_;
    err_ << name_ << ":" << line << ": an answer queued here was never asked for" << std::endl;
  }
  answer_lines_.clear();
  // Every "when" whose form was never shown modally is a failure as well.
  for (const auto& when : whens_) {
    if (when->ran) continue;
    ++failures_;
    err_ << name_ << ":" << when->line << ": the form " << when->form << " was never shown modally"
         << std::endl;
  }
}

void Runner::RunTop(const Line& line) {
  // Anything the container logged as a problem while this line ran counts as a failed expectation
  // at this top-level line, including problems inside "when" blocks the line set off.
  // problems_seen_ keeps each problem from being counted twice.
  RunLine(line);
  const std::vector<std::string>& problems = container_.Problems();
  for (; problems_seen_ < problems.size(); ++problems_seen_) {
    ++failures_;
    err_ << name_ << ":" << line.number << ": " << problems[problems_seen_] << std::endl;
  }
}

void Runner::RunLine(const Line& line) {
  // A Stop kept from an earlier block ends the rest of the script here.
  if (stop_) throw *stop_;
  const Line* saved = line_;
  line_ = &line;
  Echo(line);
  std::size_t first = line.words[0] == "refused" ? 1 : 0;
  const Command* command = FindCommand(line.words[first]);
  Args args;
  // Only the argument words are expanded, and only when the line runs. ${PORTAL} therefore starts
  // the portal at that moment, not during checking.
  for (std::size_t i = first + 1; i < line.words.size(); ++i) args.push_back(Expand(line.words[i]));
  refusal_.clear();
  // Dispatches through the table's member pointer. Validate has already made sure the command
  // exists and its argument count fits.
  bool accepted = (this->*command->run)(args);
  // A "when" block run during the command may have kept a Stop; it is raised now that the
  // control's call has returned.
  if (stop_) throw *stop_;
  if (command->action) {
    // An action marked refused that was accepted is a failure, but the script goes on. An unmarked
    // action that was refused stops the script with the reason left in refusal_.
    if (first == 1 && accepted) {
      Fail(line.text, "  it was accepted");
    } else if (first == 0 && !accepted) {
      Halt("\"" + line.text + "\" was refused: " + refusal_);
    }
  }
  line_ = saved;
}

void Runner::RunBlock(const Line& when, forms::Form& form) {
  // Called from the container's modal handler, that is, from within the control's own call. Once a
  // stop is kept, later blocks are skipped.
  if (stop_) return;
  const Line* saved = line_;
  form_stack_.push_back(&form);
  ++depth_;
  try {
    for (const Line& line : when.body) RunLine(line);
  } catch (const Stop& stop) {
    // Never thrown through the control's code: kept, and raised again once the control is back.
    if (!stop_) stop_ = stop;
  }
  // Depth and form stack unwind on both the normal and the caught path, so the runner's state
  // matches its caller's again.
  --depth_;
  form_stack_.pop_back();
  line_ = saved;
}

// [[noreturn]] lets value-returning callers end a branch with it. The line is 0 when no line is
// running.
void Runner::Halt(const std::string& reason) const {
  throw Stop{line_ != nullptr ? line_->number : 0, reason};
}

// Counts and reports the failure but lets the script go on. line_ is set for every caller, since
// each runs inside a command.
void Runner::Fail(const std::string& what, const std::string& details) {
  ++failures_;
  out_.flush();
  err_ << name_ << ":" << line_->number << ": expectation failed: " << what << "\n"
       << details << std::endl;
  if (!options_.quiet) out_ << Indent(1) << "expectation failed\n";
}

void Runner::Echo(const Line& line) {
  if (!options_.quiet) out_ << Indent() << "> " << line.text << "\n";
}

// Events go through Normalise, so temporary and portal addresses appear as variables and the
// output is the same from run to run.
void Runner::Event(const std::string& text) {
  if (!options_.quiet) out_ << Indent(1) << Normalise(text) << "\n";
}

// Expands "$$" to "$" and "${NAME}" to its value; a "$" before anything else, or at the end, is
// kept. With tmp_ "/tmp/kvad-scenario-ab12", "${TMP}/a$b$$" gives "/tmp/kvad-scenario-ab12/a$b$".
// Naming PORTAL or PORTAL_HOST starts the fake portal if none is running.
std::string Runner::Expand(std::string_view word) {
  std::string out;
  for (std::size_t i = 0; i < word.size();) {
    if (word[i] != '$' || i + 1 == word.size() || (word[i + 1] != '$' && word[i + 1] != '{')) {
      out += word[i++];
      continue;
    }
    if (word[i + 1] == '$') {
      out += '$';
      i += 2;
      continue;
    }
    // The name ends at the first "}" after the "$"; without one, the script stops.
    std::size_t close = word.find('}', i);
    if (close == std::string_view::npos) Halt("\"${\" without its \"}\"");
    std::string name(word.substr(i + 2, close - i - 2));
    i = close + 1;
    if (name == "TMP") {
      out += tmp_;
    } else if (name == "SCRIPT_DIR") {
      out += script_dir_;
    } else if (name == "PORTAL") {
      out += Portal().BaseUrl();
    } else if (name == "PORTAL_HOST") {
      out += "127.0.0.1:" + std::to_string(Portal().Port());
    } else if (name.starts_with("env:")) {
      out += files::GetEnv(name.substr(4));
    } else {
      Halt("unknown variable ${" + name +
           "} (there are TMP, SCRIPT_DIR, PORTAL, PORTAL_HOST, env:NAME)");
    }
  }
  return out;
}

std::string Runner::Normalise(std::string_view text) {
  std::string out = ReplaceAll(std::string(text), "$", "$$");
  std::vector<std::pair<std::string, std::string>> names = {{tmp_, "${TMP}"},
                                                            {script_dir_, "${SCRIPT_DIR}"}};
  // Only a running portal is named; unlike Expand, printing never starts one.
  if (portal_) {
    names.push_back({portal_->BaseUrl(), "${PORTAL}"});
    names.push_back({"127.0.0.1:" + std::to_string(portal_->Port()), "${PORTAL_HOST}"});
  }
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  for (const auto& [value, name] : names) {
    if (!value.empty()) out = ReplaceAll(out, value, name);
  }
  return out;
}

void Runner::SetEnv(const std::string& name, const std::optional<std::string>& value) {
  // Only the first change of a name saves its old value, so Cleanup restores the value from before
  // the run however often the script changes it.
  bool known = std::any_of(saved_env_.begin(), saved_env_.end(),
                           [&](const auto& saved) { return saved.first == name; });
  if (!known) {
    const char* old = std::getenv(name.c_str());
    saved_env_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
  }
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
  // tzset makes the C time functions, including mktime in CmdToday, follow the new TZ at once.
  if (name == "TZ") tzset();
}

std::string Runner::FixturePath(const std::string& path) const {
  // Absolute paths are kept. Relative ones are taken from the script's folder, because the working
  // folder is the temporary one: "data/a.xml" next to /s/t.scn gives "/s/data/a.xml".
  if (!path.empty() && path[0] == '/') return path;
  return script_dir_ + "/" + path;
}

int Runner::ParseInt(const std::string& word, const char* what) const {
  // The whole word must be a number. "12" gives 12, while "12x" and "" stop the script. A value
  // beyond int makes stoi throw, which ends in the same stop.
  try {
    std::size_t used = 0;
    int value = std::stoi(word, &used);
    if (used == word.size()) return value;
  } catch (const std::exception&) {
  }
  Halt(std::string(what) + " must be a whole number, not \"" + word + "\"");
}

support::FakePortal& Runner::Portal() {
  // Created at first use: by a portal command, by a ${PORTAL} or ${PORTAL_HOST} variable, or by a
  // look at the requests. The event prints its address.
  if (!portal_) {
    portal_ = std::make_unique<support::FakePortal>();
    // A proxy from the environment must not take the requests meant for the fake portal.
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
      std::string old = files::GetEnv(name);
      SetEnv(name, old.empty() ? "127.0.0.1" : old + ",127.0.0.1");
    }
    Event("fake portal listening at " + portal_->BaseUrl());
  }
  return *portal_;
}

// ---------------------------------------------------------------------------------------------
// Events of the control, as they happen.

void Runner::OnMessage(const headless::ShownMessage& message, bool took_queued) {
  // Crosses off the oldest queued answer only when the container reports that this box took one,
  // keeping answer_lines_ in step with the container's queue.
  if (took_queued && !answer_lines_.empty()) answer_lines_.pop_front();
  Event(std::string("message box: ") + IconName(message.icon) + " " + ButtonsName(message.buttons) +
        " " + QuoteText(message.title) + " " + QuoteText(message.text) + " -> " +
        AnswerName(message.answer));
}

void Runner::OnModalShown(const forms::Form& form) {
  Event("form " + form.Name() + " shown modally");
}

void Runner::OnModalClosed(const forms::Form& form, bool by_when_block) {
  // The closing notes when no "when" block took the form, so its frame closed it without the
  // script.
  Event("form " + form.Name() + " closed" +
        (by_when_block ? "" : " by its frame (no \"when\" block for it)"));
}

void Runner::OnModeless(const forms::Form& form) { Event("form " + form.Name() + " shown"); }

void Runner::OnScript(std::string_view script) { Event("page script: " + QuoteText(script)); }

void Runner::OnPropertyChanged(std::string_view name) {
  Event("property changed: " + std::string(name));
}

// ---------------------------------------------------------------------------------------------
// Addressing widgets and forms.

registry::Control& Runner::Control() const {
  // Every command that needs a control comes through here, and stops with a hint when none has
  // been created.
  if (!control_) Halt("no control is running: \"create\" one first");
  return *control_;
}

forms::Form& Runner::CurrentForm() const {
  // Inside a "when" block this is the block's form; otherwise it is the control's surface.
  if (!form_stack_.empty()) return *form_stack_.back();
  return Control().Surface();
}

forms::Form& Runner::FindForm(std::string_view name) const {
  const std::vector<forms::Form*>& open = container_.OpenModalForms();
  // Searched newest first, so when two open modal forms share a name, the most recent one wins.
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if ((*it)->Name() == name) return **it;
  }
  // Both "control" and the surface's own name reach the surface.
  if (control_ && (name == "control" || name == control_->Surface().Name())) {
    return control_->Surface();
  }
  // The stop names what is open, as in "control (Main), DlgA, DlgB".
  std::string known = control_ ? "control (" + control_->Surface().Name() + ")" : "";
  for (forms::Form* form : open) known += (known.empty() ? "" : ", ") + form->Name();
  Halt("no open form called " + std::string(name) +
       (known.empty() ? " (no control is running)" : " (open: " + known + ")"));
}

forms::Form& Runner::ResolveForm(const std::string& ref) const {
  // "@" alone is the current form; "@Name" drops the "@" and looks the name up.
  if (ref == "@") return CurrentForm();
  return FindForm(std::string_view(ref).substr(1));
}

forms::Widget& Runner::Resolve(const std::string& ref) const {
  if (!ref.empty() && ref[0] == '@') Halt("\"" + ref + "\" is a form; a widget is needed here");
  // "Form.Widget" splits at the first dot, while a bare name looks on the current form. "Dlg.a.b"
  // is widget "a.b" on Dlg.
  std::size_t dot = ref.find('.');
  forms::Form& form = dot == std::string::npos ? CurrentForm() : FindForm(ref.substr(0, dot));
  std::string name = dot == std::string::npos ? ref : ref.substr(dot + 1);
  forms::Widget* widget = form.FindControl(name);
  if (widget == nullptr) {
    std::string names;
    for (forms::Widget* w : form.Controls()) names += (names.empty() ? "" : ", ") + w->Name();
    // The stop lists every widget of the form, to help find the right name.
    Halt("no widget called " + name + " on " + form.Name() + " (it has: " + names + ")");
  }
  return *widget;
}

forms::Grid& Runner::ResolveGrid(const std::string& ref) const {
  forms::Widget& widget = Resolve(ref);
  auto* grid = dynamic_cast<forms::Grid*>(&widget);
  if (grid == nullptr) Halt(ref + " is a " + KindName(widget.kind()) + ", not a Grid");
  return *grid;
}

void Runner::CheckCell(const forms::Grid& grid, int row, int col) const {
  // Rows and columns count from 0, and fixed rows and columns fall inside the range.
  if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) {
    Halt("cell " + std::to_string(row) + "," + std::to_string(col) + " is outside " + grid.Name() +
         " (" + std::to_string(grid.Rows()) + " rows, " + std::to_string(grid.Cols()) +
         " columns)");
  }
}

std::string Runner::WhyRefused(const forms::Widget& widget) const {
  // Tests in order the form's visibility and state, then the widget's, then each enclosing frame
  // outward, then whether the widget takes focus. When all of these pass, it names the active
  // control whose Validate may have held the focus.
  const forms::Form& form = widget.form();
  if (!form.Visible()) return "its form " + form.Name() + " is not shown";
  if (!form.Enabled()) return "its form " + form.Name() + " is disabled";
  if (!widget.Visible()) return widget.Name() + " is hidden";
  if (!widget.Enabled()) return widget.Name() + " is disabled";
  for (const forms::Frame* frame = widget.Container(); frame != nullptr;
       frame = frame->Container()) {
    if (!frame->Visible()) return "its frame " + frame->Name() + " is hidden";
    if (!frame->Enabled()) return "its frame " + frame->Name() + " is disabled";
  }
  if (!widget.CanTakeFocus())
    return std::string("a ") + KindName(widget.kind()) + " takes no focus";
  const forms::Widget* owner = form.ActiveControl();
  return "the focus could not move" +
         (owner != nullptr ? " from " + owner->Name() + " (its Validate kept it)" : std::string());
}

// Wraps the calls into the control. A Stop passes through unchanged, and any other exception, even
// one not derived from std::exception, becomes a stop that names it.
template <class F>
bool Runner::Act(F&& action) {
  try {
    return action();
  } catch (const Stop&) {
    throw;
  } catch (const std::exception& e) {
    Halt(std::string("an error came out of the control: ") + e.what());
  } catch (...) {
    Halt("an error of unknown type came out of the control");
  }
}

// Gives the widget the focus as the user would; records why not.
bool Runner::Focused(forms::Widget& widget) {
  // A widget that already has the focus counts as focused without asking the container.
  if (widget.HasFocus() || container_.Focus(widget)) return true;
  refusal_ = WhyRefused(widget);
  return false;
}

// ---------------------------------------------------------------------------------------------
// Printing and expecting.

std::string Runner::Single(const ValueKind& kind, const Args& args) {
  // Kinds that take no widget come first, since their first argument is a setting, a variable or a
  // path. Next, a reference starting with "@" is a form. Anything else is a widget, whose type
  // decides which values it has.
  std::string name = kind.name;
  if (name == "setting") return settings::Get(args[0], args[1], args[2], "");
  if (name == "env") return files::GetEnv(args[0]);
  // A relative path is checked in the working folder, which is the temporary one.
  if (name == "exists") return BoolText(fs::exists(args[0]));
  if (name == "same-bytes") {
    const std::string fixture = FixturePath(args[1]);
    if (!fs::is_regular_file(args[0])) Halt("no file " + args[0]);
    if (!fs::is_regular_file(fixture)) Halt("no fixture " + fixture);
    // Both files are read whole and compared byte for byte.
    return BoolText(files::ReadAll(args[0]) == files::ReadAll(fixture));
  }
  if (name == "wait-cursor") return std::to_string(container_.WaitCursorDepth());
  if (!args[0].empty() && args[0][0] == '@') {
    forms::Form& form = ResolveForm(args[0]);
    if (name == "caption") return form.Caption();
    if (name == "enabled") return BoolText(form.Enabled());
    if (name == "visible") return BoolText(form.Visible());
    if (name == "focus") return form.ActiveControl() != nullptr ? form.ActiveControl()->Name() : "";
    Halt("a form has no " + name);
  }
  // "focus" gets here only with a widget reference, and a widget has no focus value of its own.
  if (name == "focus") Halt("write \"focus @FORM\": the name of the widget that has the focus");
  forms::Widget& widget = Resolve(args[0]);
  // Declared to return a string but always stops, so each branch can end with "return no_such();".
  auto no_such = [&]() -> std::string {
    Halt(args[0] + " is a " + KindName(widget.kind()) + ", which has no " + name);
  };
  if (name == "enabled") return BoolText(widget.Enabled());
  if (name == "visible") return BoolText(widget.Visible());
  if (name == "tooltip") return widget.ToolTipText();
  if (name == "back-color") return ColorText(widget.BackColor());
  if (name == "fore-color") return ColorText(widget.ForeColor());
  // text and value share the text-bearing widgets. value goes on to widgets whose state is a
  // number, a flag, a date or a path.
  if (name == "text" || name == "value") {
    if (auto* w = dynamic_cast<forms::TextBox*>(&widget)) return w->Text();
    if (auto* w = dynamic_cast<forms::ComboBox*>(&widget)) return w->Text();
    if (auto* w = dynamic_cast<forms::ListBox*>(&widget)) return w->Text();
    if (auto* w = dynamic_cast<forms::Grid*>(&widget)) return w->Text();
    if (name == "value") {
      if (auto* w = dynamic_cast<forms::CheckBox*>(&widget)) return std::to_string(w->Value());
      if (auto* w = dynamic_cast<forms::OptionButton*>(&widget)) return BoolText(w->Value());
      if (auto* w = dynamic_cast<forms::UpDown*>(&widget)) return std::to_string(w->Value());
      if (auto* w = dynamic_cast<forms::DatePicker*>(&widget)) {
        // An empty picker reads "null", the same word the date command takes to clear one.
        return w->Value() ? w->Value()->ToString() : "null";
      }
      if (auto* w = dynamic_cast<forms::FileList*>(&widget)) return w->FileName();
      if (auto* w = dynamic_cast<forms::FolderList*>(&widget)) return w->Path();
      if (auto* w = dynamic_cast<forms::DriveList*>(&widget)) return w->Drive();
    }
    return no_such();
  }
  if (name == "caption") {
    if (auto* w = dynamic_cast<forms::Label*>(&widget)) return w->Caption();
    if (auto* w = dynamic_cast<forms::Frame*>(&widget)) return w->Caption();
    if (auto* w = dynamic_cast<forms::CheckBox*>(&widget)) return w->Caption();
    if (auto* w = dynamic_cast<forms::OptionButton*>(&widget)) return w->Caption();
    if (auto* w = dynamic_cast<forms::CommandButton*>(&widget)) return w->Caption();
    if (auto* w = dynamic_cast<forms::CompositeButton*>(&widget)) return w->Caption();
    return no_such();
  }
  if (name == "index") {
    if (auto* w = dynamic_cast<forms::ListControl*>(&widget)) return std::to_string(w->ListIndex());
    return no_such();
  }
  if (name == "holds") {
    std::optional<forms::Holds> holds;
    if (auto* w = dynamic_cast<forms::TextBox*>(&widget)) holds = w->HoldsWhat();
    if (auto* w = dynamic_cast<forms::ComboBox*>(&widget)) holds = w->HoldsWhat();
    if (!holds) return no_such();
    return *holds == forms::Holds::kFreeText ? "free text" : "value";
  }
  if (name == "locked") {
    if (auto* w = dynamic_cast<forms::TextBox*>(&widget)) return BoolText(w->Locked());
    if (auto* w = dynamic_cast<forms::ComboBox*>(&widget)) return BoolText(w->Locked());
    return no_such();
  }
  if (name == "interval") {
    if (auto* w = dynamic_cast<forms::Timer*>(&widget)) return std::to_string(w->Interval());
    return no_such();
  }
  // Every value left belongs to a grid, so any other widget stops here.
  auto* grid = dynamic_cast<forms::Grid*>(&widget);
  if (grid == nullptr) return no_such();
  if (name == "current-cell")
    return std::to_string(grid->Row()) + "," + std::to_string(grid->Col());
  if (name == "rows") return std::to_string(grid->Rows());
  if (name == "cols") return std::to_string(grid->Cols());
  if (name == "col-width") {
    int col = ParseInt(args[1], "a column");
    // Row 0 serves only to check the column against the grid's size.
    CheckCell(*grid, 0, col);
    return std::to_string(grid->ColWidth(col));
  }
  int row = ParseInt(args[1], "a row");
  int col = ParseInt(args[2], "a column");
  CheckCell(*grid, row, col);
  const forms::CellFormat& format = grid->FormatAt(row, col);
  // A cell in a fixed row or column falls back to the grid's fixed colours when it has none of its
  // own; other cells fall back to the normal colours.
  bool fixed = row < grid->FixedRows() || col < grid->FixedCols();
  if (name == "cell") return grid->TextMatrix(row, col);
  if (name == "cell-back-color") {
    return ColorText(
        format.back_color.value_or(fixed ? grid->BackColorFixed() : grid->BackColor()));
  }
  if (name == "cell-fore-color") {
    return ColorText(
        format.fore_color.value_or(fixed ? grid->ForeColorFixed() : grid->ForeColor()));
  }
  // A cell without its own bold setting takes the grid font's.
  if (name == "cell-bold") return BoolText(format.font_bold.value_or(grid->TextFont().bold));
  return no_such();
}

std::vector<std::string> Runner::Multi(const ValueKind& kind, const Args& args) {
  // Builds the lines a multi value prints or is compared with. Each line is escaped, and its
  // trailing blanks are protected at the end.
  std::string name = kind.name;
  std::vector<std::string> lines;
  // Splits a text at LF, so a file or body shows as one escaped line per text line.
  auto add_text = [&](std::string_view text) {
    for (const std::string& line : SplitLines(text)) lines.push_back(EscapeText(line));
  };
  if (name == "grid") {
    forms::Grid& grid = ResolveGrid(args[0]);
    for (int r = 0; r < grid.Rows(); ++r) {
      std::string row;
      for (int c = 0; c < grid.Cols(); ++c) {
        // Cells are joined by a tab, each escaped on its own.
        if (c > 0) row += '\t';
        row += EscapeText(grid.TextMatrix(r, c));
      }
      lines.push_back(row);
    }
  } else if (name == "items") {
    forms::Widget& widget = Resolve(args[0]);
    auto* list = dynamic_cast<forms::ListControl*>(&widget);
    if (list == nullptr)
      Halt(args[0] + " is a " + KindName(widget.kind()) + ", which has no items");
    for (int i = 0; i < list->ListCount(); ++i) lines.push_back(EscapeText(list->List(i)));
  } else if (name == "widgets") {
    forms::Form& form = args.empty() ? CurrentForm() : ResolveForm(args[0]);
    for (forms::Widget* widget : form.Controls()) {
      std::string line = std::string(KindName(widget->kind())) + " " + widget->Name();
      // A widget inside a frame shows it, as in "TextBox Name in Frame1".
      if (widget->Container() != nullptr) line += " in " + widget->Container()->Name();
      lines.push_back(line);
    }
  } else if (name == "messages") {
    const std::vector<headless::ShownMessage>& messages = container_.Messages();
    // Shows only messages since the last print or expect of messages, then moves the cursor on.
    // The same holds for scripts, forms, changed and requests below.
    for (; messages_seen_ < messages.size(); ++messages_seen_) {
      const headless::ShownMessage& m = messages[messages_seen_];
      lines.push_back(std::string(IconName(m.icon)) + " " + ButtonsName(m.buttons) + " " +
                      QuoteText(m.title) + " " + QuoteText(m.text) + " -> " + AnswerName(m.answer));
    }
  } else if (name == "scripts") {
    const std::vector<std::string>& scripts = container_.Scripts();
    for (; scripts_seen_ < scripts.size(); ++scripts_seen_)
      lines.push_back(EscapeText(scripts[scripts_seen_]));
  } else if (name == "forms") {
    const std::vector<std::string>& forms = container_.ModalForms();
    for (; forms_seen_ < forms.size(); ++forms_seen_) lines.push_back(forms[forms_seen_]);
  } else if (name == "changed") {
    const std::vector<std::string>& changed = container_.ChangedProperties();
    for (; changed_seen_ < changed.size(); ++changed_seen_) lines.push_back(changed[changed_seen_]);
  } else if (name == "requests") {
    // Asking for requests starts the portal if none is running, and then shows none.
    std::vector<support::RecordedRequest> requests = Portal().Requests();
    for (; requests_seen_ < requests.size(); ++requests_seen_) {
      const support::RecordedRequest& r = requests[requests_seen_];
      lines.push_back(EscapeText(r.method + " " + r.target));
    }
  } else if (name == "request") {
    std::vector<support::RecordedRequest> requests = Portal().Requests();
    int count = static_cast<int>(requests.size());
    // Request numbers count from 1 and "last" is the count. With no requests, every number stops
    // the script.
    int n = args[0] == "last" ? count : ParseInt(args[0], "a request number");
    if (n < 1 || n > count) {
      Halt("there is no request " + args[0] + " (the portal got " + std::to_string(count) + ")");
    }
    const support::RecordedRequest& r = requests[static_cast<std::size_t>(n - 1)];
    lines.push_back(EscapeText(r.method + " " + r.target));
    for (const auto& [header, value] : r.headers)
      lines.push_back(EscapeText(header + ": " + value));
    // An empty line separates headers and body, as in HTTP.
    lines.push_back("");
    std::string body = r.body;
    if (args.size() > 1) {
      try {
        // With an encoding, the raw body is converted to UTF-8 first, and a failed conversion
        // stops the script.
        body = text::ToUtf8(body, args[1]);
      } catch (const std::exception& e) {
        Halt(e.what());
      }
    }
    add_text(body);
  } else if (name == "file") {
    std::string content;
    try {
      content = files::ReadAll(args[0]);
      if (args.size() > 1) content = text::ToUtf8(content, args[1]);
    } catch (const std::exception& e) {
      Halt(e.what());
    }
    add_text(content);
  } else if (name == "files") {
    if (!files::FolderExists(args[0])) Halt("no folder " + args[0]);
    // Folders come first, each with a trailing "/", then the files matching PATTERN, or every file
    // when none is given.
    for (const std::string& folder : files::ListFolders(args[0]))
      lines.push_back(EscapeText(folder + "/"));
    for (const std::string& file : files::ListFiles(args[0], args.size() > 1 ? args[1] : "*")) {
      lines.push_back(EscapeText(file));
    }
  } else if (name == "bag") {
    for (const auto& [key, value] : container_.Properties().Values()) {
      lines.push_back(EscapeText(key + "=" + value));
    }
  } else if (name == "written") {
    for (const std::string& line : written_) lines.push_back(EscapeText(line));
  }
  for (std::string& line : lines) line = ProtectTrailingBlanks(std::move(line));
  return lines;
}

// The running line without its command word (and without its last drop_last words).
std::string Runner::Label(std::size_t drop_last) const {
  // Skips words[0], the command word, and the last drop_last words: "expect cell G 1 2 foo" with
  // drop_last 1 gives "cell G 1 2". The words are the unexpanded ones, as written in the script.
  std::string label;
  for (std::size_t i = 1; i + drop_last < line_->words.size(); ++i) {
    if (i > 1) label += ' ';
    label += line_->words[i];
  }
  return label;
}

bool Runner::CmdPrint(const Args& args) {
  // Validate has checked the kind name, so this lookup finds it.
  const ValueKind& kind = *FindKind(args[0]);
  Args rest(args.begin() + 1, args.end());
  std::string label = Label(0);
  if (kind.multi) {
    std::vector<std::string> lines = Multi(kind, rest);
    // Multi values print as "LABEL:" followed by one "|line" per line; single ones print as LABEL
    // = "value".
    out_ << Indent() << label << ":\n";
    for (const std::string& line : lines) out_ << Indent() << "|" << Normalise(line) << "\n";
  } else {
    out_ << Indent() << label << " = " << Normalise(QuoteText(Single(kind, rest))) << "\n";
  }
  return true;
}

bool Runner::CmdExpect(const Args& args) {
  const ValueKind& kind = *FindKind(args[0]);
  if (!kind.multi) {
    // The expected value is the last word and is compared exactly; the words between are the
    // kind's arguments.
    Args rest(args.begin() + 1, args.end() - 1);
    std::string actual = Single(kind, rest);
    if (actual != args.back()) {
      Fail(Label(1), "  expected: " + Normalise(QuoteText(args.back())) +
                         "\n  actual:   " + Normalise(QuoteText(actual)));
    }
    return true;
  }
  Args rest(args.begin() + 1, args.end());
  std::vector<std::string> actual = Multi(kind, rest);
  std::vector<std::string> expected;
  // The block's lines are expanded like arguments, so they may use ${TMP} and the other variables.
  for (const std::string& line : line_->expected) expected.push_back(Expand(line));
  std::size_t differ = 0;
  while (differ < actual.size() && differ < expected.size() &&
         Canonical(actual[differ]) == Canonical(expected[differ])) {
    ++differ;
  }
  if (differ == actual.size() && differ == expected.size()) return true;
  auto count = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); };
  std::string details = "  expected (" + count(expected.size()) + "):\n";
  for (const std::string& line : expected) details += "  |" + Normalise(line) + "\n";
  details += "  actual (" + count(actual.size()) + "):\n";
  for (const std::string& line : actual) details += "  |" + Normalise(line) + "\n";
  details += "  first difference at line " + std::to_string(differ + 1) + " of the block";
  Fail(Label(0), details);
  // A failed expectation never counts as a refusal: it is counted, and the script goes on.
  return true;
}

// ---------------------------------------------------------------------------------------------
// Commands: the world around the control.

bool Runner::CmdEcho(const Args& args) {
  std::string text;
  // Arguments are joined by single spaces, so only a quoted text keeps spacing of its own.
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  out_ << Indent() << Normalise(text) << "\n";
  return true;
}

bool Runner::CmdSetting(const Args& args) {
  // A failure to store the setting stops the script with its reason.
  try {
    settings::Set(args[0], args[1], args[2], args[3]);
  } catch (const std::exception& e) {
    Halt(std::string("the setting cannot be stored: ") + e.what());
  }
  return true;
}

bool Runner::CmdEnv(const Args& args) {
  SetEnv(args[0], args[1]);
  return true;
}

bool Runner::CmdUnsetEnv(const Args& args) {
  SetEnv(args[0], std::nullopt);
  return true;
}

bool Runner::CmdLocale(const Args& args) {
  // Starts from the current formats, so one call changes one field and earlier overrides stay.
  // "locale decimal ," leaves the date and time formats alone.
  locale::Formats formats = locale::Current();
  if (args[0] == "decimal") formats.decimal_separator = args[1];
  if (args[0] == "date") formats.short_date = args[1];
  if (args[0] == "time") formats.time = args[1];
  locale::Override(formats);
  formats_overridden_ = true;
  return true;
}

bool Runner::CmdToday(const Args& args) {
  // A date and a time given as two words are joined, as in "today 2024-03-01 09:30".
  std::string text = args.size() > 1 ? args[0] + " " + args[1] : args[0];
  std::optional<forms::DateTime> when = forms::ParseDateTime(text);
  // Text ParseDateTime rejects stops the script. So does a year before 1970, or text shorter than
  // 10 characters.
  if (!when || when->year < 1970 || text.size() < 10) {
    Halt("write \"today YYYY-MM-DD [HH:MM[:SS]]\", not \"" + text + "\"");
  }
  std::tm tm{};
  tm.tm_year = when->year - 1900;
  tm.tm_mon = when->month - 1;
  tm.tm_mday = when->day;
  tm.tm_hour = when->hour;
  tm.tm_min = when->minute;
  tm.tm_sec = when->second;
  // tm_isdst -1 lets mktime work out daylight saving for the local zone, which the TZ variable
  // decides.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  // mktime returns -1 for a time it cannot represent.
  if (t == static_cast<std::time_t>(-1)) Halt("\"" + text + "\" is no local time");
  // Stays in force until Cleanup clears it.
  locale::OverrideNow(std::chrono::system_clock::from_time_t(t));
  now_overridden_ = true;
  return true;
}

bool Runner::CmdCopy(const Args& args) {
  fs::path from = FixturePath(args[0]);
  fs::path to = args[1];
  std::error_code ec;
  if (!fs::exists(from)) Halt("no fixture " + from.string());
  // A target ending in "/", or one that is an existing folder, gets the source under its own name:
  // "copy data/a.xml in/" writes in/a.xml. Missing parent folders are made, folders are copied
  // with their contents, and existing files are overwritten.
  if (args[1].ends_with('/') || fs::is_directory(to)) to /= from.filename();
  if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) Halt("cannot copy " + from.string() + " to " + to.string() + ": " + ec.message());
  return true;
}

bool Runner::CmdMkdir(const Args& args) {
  std::error_code ec;
  fs::create_directories(args[0], ec);
  if (ec) Halt("cannot make the folder " + args[0] + ": " + ec.message());
  return true;
}

bool Runner::CmdWrite(const Args& args) {
  fs::path path = args[0];
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // The text goes in as given, in binary with no newline added, and an existing file is emptied
  // first.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << args[1];
  file.close();
  // close sets failbit when the final flush fails, so a write error is still seen after it.
  if (!file) Halt("cannot write " + args[0]);
  return true;
}

bool Runner::CmdRemove(const Args& args) {
  std::error_code ec;
  // remove_all reports no error for a missing path, so removing what is not there succeeds.
  fs::remove_all(args[0], ec);
  if (ec) Halt("cannot remove " + args[0] + ": " + ec.message());
  return true;
}

bool Runner::CmdBag(const Args& args) {
  // The bag is what create reads into a new control.
  container_.Properties().Write(args[0], args[1]);
  return true;
}

bool Runner::CmdUrl(const Args& args) {
  container_.SetPageUrl(args[0]);
  return true;
}

bool Runner::CmdCookie(const Args& args) {
  container_.SetCookie(args[0]);
  // Setting a cookie also makes it readable again after cookie-unreadable.
  container_.SetCookieUnreadable(false);
  return true;
}

bool Runner::CmdCookieUnreadable(const Args&) {
  container_.SetCookieUnreadable(true);
  return true;
}

bool Runner::CmdPortal(const Args& args) {
  const std::string& sub = args[0];
  // The status is parsed before any file is read, and defaults to 200.
  int status = args.size() > 3 ? ParseInt(args[3], "a status") : 200;
  std::string body = args[2];
  // "answer" and "enqueue" read BODY from a fixture file; the "-text" forms take the word itself
  // as the body.
  if (sub == "answer" || sub == "enqueue") {
    try {
      body = files::ReadAll(FixturePath(args[2]));
    } catch (const std::exception& e) {
      Halt(e.what());
    }
  }
  // answer and answer-text go to Answer; the two enqueue forms go to Enqueue.
  if (sub.starts_with("answer")) {
    Portal().Answer(args[1], body, status);
  } else {
    Portal().Enqueue(args[1], body, status);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Commands: the control's life.

bool Runner::CmdCreate(const Args& args) {
  // One control at a time: a second create needs a terminate in between.
  if (control_) Halt("a control is running already: \"terminate\" it first");
  const registry::ControlInfo* info = registry::Find(args[0]);
  // An entry without a create function counts as unknown, and the stop lists every registered
  // name.
  if (info == nullptr || !info->create) {
    std::string names;
    for (const registry::ControlInfo* known : registry::Registered()) {
      names += (names.empty() ? "" : ", ") + known->registered_name;
    }
    Halt("no control is registered as " + args[0] +
         (names.empty() ? " (none is)" : " (there are: " + names + ")"));
  }
  // Creation, reading the property bag and the first Show run inside Act, so an exception from the
  // control stops the script. If the exception comes after create, control_ is already set and
  // Cleanup terminates the control.
  return Act([&] {
    control_ = info->create(container_);
    Event("created " + info->registered_name);
    control_->ReadProperties(container_.Properties());
    control_->Show();
    return true;
  });
}

bool Runner::CmdShow(const Args&) {
  registry::Control& control = Control();
  return Act([&] {
    control.Show();
    return true;
  });
}

bool Runner::CmdPaint(const Args&) {
  registry::Control& control = Control();
  return Act([&] {
    control.Paint();
    return true;
  });
}

bool Runner::CmdTerminate(const Args&) {
  registry::Control& control = Control();
  container::PropertyBag& bag = container_.Properties();
  return Act([&] {
    // ForgetWrites comes first, so Written lists only what this WriteProperties wrote.
    bag.ForgetWrites();
    control.WriteProperties(bag);
    written_.clear();
    for (const std::string& name : bag.Written()) {
      std::string line = name + "=" + bag.Read(name);
      // A name written twice with the same value is listed and announced once.
      if (std::find(written_.begin(), written_.end(), line) == written_.end()) {
        written_.push_back(line);
        Event("wrote " + name + " = " + QuoteText(bag.Read(name)));
      }
    }
    // The control is released after Terminate, so a new create may follow.
    control.Terminate();
    control_.reset();
    return true;
  });
}

// ---------------------------------------------------------------------------------------------
// Commands: the user.

bool Runner::CmdType(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  // Focus comes first, as it does for a user. When focus is refused, && skips the typing and the
  // reason is the one Focused recorded.
  return Act([&] { return Focused(widget) && container_.Type(widget, args[1]); });
}

bool Runner::CmdReplace(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  return Act([&] {
    if (!Focused(widget)) return false;
    container_.ReplaceText(widget, args[1]);
    return true;
  });
}

bool Runner::CmdPaste(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  return Act([&] {
    if (!Focused(widget)) return false;
    // A widget that takes no paste stops the script instead of counting as refused.
    if (container_.PasteText(widget, args[1])) return true;
    Halt(args[0] + " is a " + KindName(widget.kind()) + ", which takes no paste");
  });
}

bool Runner::CmdClick(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  // A refused click records its reason from WhyRefused, for RunLine to report or for a "refused"
  // line to expect.
  return Act([&] {
    if (container_.Click(widget)) return true;
    refusal_ = WhyRefused(widget);
    return false;
  });
}

bool Runner::CmdDblClick(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  return Act([&] {
    if (container_.DblClick(widget)) return true;
    refusal_ = WhyRefused(widget);
    return false;
  });
}

bool Runner::CmdFocus(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  return Act([&] { return Focused(widget); });
}

bool Runner::CmdPress(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  return Act([&] {
    // press focuses the widget and sends each key to its form. key sends to the current form
    // without moving the focus, and cannot be refused.
    if (!Focused(widget)) return false;
    for (std::size_t i = 1; i < args.size(); ++i) {
      KeyStroke key = *ParseKey(args[i]);
      container_.PressKey(widget.form(), key.code, key.shift);
    }
    return true;
  });
}

bool Runner::CmdKey(const Args& args) {
  forms::Form& form = CurrentForm();
  return Act([&] {
    for (const std::string& arg : args) {
      KeyStroke key = *ParseKey(arg);
      container_.PressKey(form, key.code, key.shift);
    }
    return true;
  });
}

bool Runner::CmdClickCell(const Args& args) {
  forms::Grid& grid = ResolveGrid(args[0]);
  int row = ParseInt(args[1], "a row");
  int col = ParseInt(args[2], "a column");
  // The cell is checked before Act, so a bad row or column stops the script rather than counting
  // as a refusal.
  CheckCell(grid, row, col);
  return Act([&] {
    if (container_.ClickCell(grid, row, col)) return true;
    refusal_ = WhyRefused(grid);
    return false;
  });
}

bool Runner::CmdDblClickCell(const Args& args) {
  forms::Grid& grid = ResolveGrid(args[0]);
  int row = ParseInt(args[1], "a row");
  int col = ParseInt(args[2], "a column");
  CheckCell(grid, row, col);
  return Act([&] {
    if (container_.DblClickCell(grid, row, col)) return true;
    refusal_ = WhyRefused(grid);
    return false;
  });
}

int Runner::FindItem(const forms::Widget& widget, const std::string& ref,
                     const std::string& text) const {
  // For a FolderList the search starts at -AncestorCount, since its ancestor folders sit at
  // negative indexes; other lists start at 0. The first item with exactly this text wins.
  const auto* list = dynamic_cast<const forms::ListControl*>(&widget);
  if (list == nullptr) Halt(ref + " is a " + KindName(widget.kind()) + ", which has no items");
  int first = 0;
  if (const auto* folders = dynamic_cast<const forms::FolderList*>(&widget)) {
    first = -folders->AncestorCount();
  }
  for (int i = first; i < list->ListCount(); ++i) {
    if (list->List(i) == text) return i;
  }
  std::string items;
  // The stop shows at most the first 20 items, counted from index 0.
  for (int i = 0; i < list->ListCount() && i < 20; ++i) {
    items += (items.empty() ? "" : ", ") + QuoteText(list->List(i));
  }
  Halt("no item " + QuoteText(text) + " in " + ref + " (it has: " + items + ")");
}

bool Runner::SelectItem(const std::string& ref, int index, bool double_click) {
  forms::Widget& widget = Resolve(ref);
  auto* list = dynamic_cast<forms::ListControl*>(&widget);
  if (list == nullptr) Halt(ref + " is a " + KindName(widget.kind()) + ", which has no items");
  auto* folders = dynamic_cast<forms::FolderList*>(&widget);
  // The same range as FindItem: from the FolderList's lowest ancestor index, or from 0, up to
  // ListCount - 1.
  int first = folders != nullptr ? -folders->AncestorCount() : 0;
  if (index < first || index >= list->ListCount()) {
    Halt("no item " + std::to_string(index) + " in " + ref + " (it has " +
         std::to_string(list->ListCount()) + ")");
  }
  return Act([&] {
    bool done = false;
    if (auto* w = dynamic_cast<forms::ComboBox*>(&widget)) {
      // A Halt inside Act is a Stop, which Act passes on unchanged.
      if (double_click) Halt("a ComboBox item cannot be double-clicked");
      done = w->UserSelect(index);
    } else if (auto* w = dynamic_cast<forms::ListBox*>(&widget)) {
      done = double_click ? w->UserDblClickItem(index) : w->UserSelect(index);
    } else if (auto* w = dynamic_cast<forms::FileList*>(&widget)) {
      done = double_click ? w->UserDblClickItem(index) : w->UserSelect(index);
    } else if (folders != nullptr) {
      done = double_click ? folders->UserOpen(index) : folders->UserSelect(index);
    } else {
      Halt(ref + " is a " + KindName(widget.kind()) + ", whose items cannot be picked");
    }
    if (!done) refusal_ = WhyRefused(widget);
    return done;
  });
}

bool Runner::CmdSelect(const Args& args) {
  return SelectItem(args[0], FindItem(Resolve(args[0]), args[0], args[1]), false);
}

bool Runner::CmdSelectIndex(const Args& args) {
  return SelectItem(args[0], ParseInt(args[1], "an item number"), false);
}

bool Runner::CmdListItem(const Args& args) {
  // Not a user action: it sets an item's text directly and cannot be refused. Only indexes 0 to
  // ListCount - 1 are accepted.
  auto* combo = dynamic_cast<forms::ComboBox*>(&Resolve(args[0]));
  if (combo == nullptr) Halt(args[0] + " is no combo box");
  const int index = ParseInt(args[1], "an item number");
  if (index < 0 || index >= combo->ListCount()) {
    Halt("no item " + std::to_string(index) + " in " + args[0] + " (it has " +
         std::to_string(combo->ListCount()) + ")");
  }
  combo->SetList(index, args[2]);
  return true;
}

bool Runner::CmdDblClickItem(const Args& args) {
  return SelectItem(args[0], FindItem(Resolve(args[0]), args[0], args[1]), true);
}

bool Runner::CmdDate(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  auto* picker = dynamic_cast<forms::DatePicker*>(&widget);
  if (picker == nullptr) Halt(args[0] + " is a " + KindName(widget.kind()) + ", not a DatePicker");
  // Date and time may come as two words. "null" clears the picker through UserSetChecked(false)
  // instead of setting a value.
  std::string text = args.size() > 2 ? args[1] + " " + args[2] : args[1];
  std::optional<forms::DateTime> value;
  if (text != "null") {
    value = forms::ParseDateTime(text);
    if (!value) Halt("\"" + text + "\" is no date (write YYYY-MM-DD [HH:MM[:SS]] or null)");
  }
  return Act([&] {
    bool done = value ? picker->UserSetValue(*value) : picker->UserSetChecked(false);
    if (!done) refusal_ = WhyRefused(widget);
    return done;
  });
}

bool Runner::CmdSpin(const Args& args) {
  forms::Widget& widget = Resolve(args[0]);
  auto* updown = dynamic_cast<forms::UpDown*>(&widget);
  if (updown == nullptr) Halt(args[0] + " is a " + KindName(widget.kind()) + ", not an UpDown");
  return Act([&] {
    // Validate has limited the direction to up or down.
    bool done = args[1] == "up" ? updown->UserUp() : updown->UserDown();
    if (!done) refusal_ = WhyRefused(widget);
    return done;
  });
}

bool Runner::CmdScroll(const Args& args) {
  // Unlike the cell commands, this one does not check row and column against the grid;
  // UserScroll's result decides.
  forms::Grid& grid = ResolveGrid(args[0]);
  int row = ParseInt(args[1], "a row");
  int col = ParseInt(args[2], "a column");
  return Act([&] {
    if (grid.UserScroll(row, col)) return true;
    refusal_ = WhyRefused(grid);
    return false;
  });
}

bool Runner::CmdClose(const Args& args) {
  forms::Form& form = args.empty() ? CurrentForm() : ResolveForm(args[0]);
  // The surface is not a dialog, so closing it by its frame stops the script.
  if (form.kind() == forms::FormKind::kSurface) {
    Halt("the control's surface is no dialog: the page ends the control with \"terminate\"");
  }
  return Act([&] {
    // A false from CloseByFrame is reported as the form's QueryUnload cancelling.
    if (container_.CloseByFrame(form)) return true;
    refusal_ = "the form " + form.Name() + " would not close (its QueryUnload cancelled)";
    return false;
  });
}

bool Runner::CmdAnswer(const Args& args) {
  // Answers are queued in order, each with this line's number, for the next message boxes to take.
  // Validate has already checked every word.
  for (const std::string& arg : args) {
    container_.QueueAnswer(*ParseAnswer(arg));
    answer_lines_.push_back(line_->number);
  }
  return true;
}

bool Runner::CmdAdvance(const Args& args) {
  std::string text = args[0];
  std::int64_t factor = 1;
  // "ms" is tried before "s", since "500ms" ends in "s" too. "2s" gives 2 × 1000 = 2000, and a
  // bare number is in the same unit as "ms". The size test keeps a lone suffix such as "s" from
  // becoming an empty number.
  for (auto [suffix, f] : {std::pair{"ms", 1}, std::pair{"min", 60000}, std::pair{"s", 1000}}) {
    if (text.size() > std::string_view(suffix).size() && text.ends_with(suffix)) {
      text.resize(text.size() - std::string_view(suffix).size());
      factor = f;
      break;
    }
  }
  int amount = ParseInt(text, "a time (500, 500ms, 2s, 1min)");
  if (amount < 0) Halt("the clock only goes forward");
  return Act([&] {
    // factor is 64-bit, so the product is computed in 64 bits and a large count of minutes does
    // not overflow int.
    container_.Advance(amount * factor);
    return true;
  });
}

bool Runner::CmdWhen(const Args& args) {
  // The record and the handler keep pointers into whens_ and into the script's lines, both of
  // which live for the whole run.
  whens_.push_back(std::make_unique<WhenRecord>(WhenRecord{line_->number, args[0]}));
  WhenRecord* record = whens_.back().get();
  const Line* when = line_;
  // The container calls this when a form of that name is shown modally. The block then runs with
  // that form on top of the form stack.
  container_.OnModal(args[0], [this, record, when](forms::Form& form) {
    record->ran = true;
    RunBlock(*when, form);
  });
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int Run(std::string_view text, const std::string& name, const std::string& script_dir,
        std::ostream& out, std::ostream& err, const Options& options) {
  std::error_code ec;
  // An empty script folder means the working folder. The path is made absolute and resolved as far
  // as it exists.
  fs::path dir = fs::weakly_canonical(fs::absolute(script_dir.empty() ? "." : script_dir), ec);
  Runner runner(name, dir.string(), out, err, options);
  return runner.Run(text);
}

int RunFile(const std::string& path, std::ostream& out, std::ostream& err, const Options& options) {
  // An unreadable file gives kUsage rather than kFailed. The run is named by the file name alone,
  // and its fixtures come from the file's folder.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    err << "cannot read the scenario " << path << std::endl;
    return kUsage;
  }
  std::stringstream text;
  text << file.rdbuf();
  fs::path absolute = fs::absolute(path);
  return Run(text.str(), fs::path(path).filename().string(), absolute.parent_path().string(), out,
             err, options);
}

int Main(int argc, char** argv) {
  Options options;
  std::string script;
  const char* usage =
      "usage: kvad-scenario [-q|--quiet] [--keep-temp] SCRIPT\n"
      "       kvad-scenario --list      (the controls it can create)\n";
  // Options may come before or after the script. --list and --help print and return at once. A
  // second script or an unknown option prints the usage.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-q" || arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--keep-temp") {
      options.keep_temp = true;
    } else if (arg == "--list") {
      for (const registry::ControlInfo* info : registry::Registered()) {
        std::cout << info->registered_name << "\t" << info->class_id << "\t" << info->library
                  << "\n";
      }
      return kPassed;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << usage;
      return kPassed;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "unknown option " << arg << "\n" << usage;
      return kUsage;
    } else if (script.empty()) {
      script = arg;
    } else {
      std::cerr << usage;
      return kUsage;
    }
  }
  if (script.empty()) {
    std::cerr << usage;
    return kUsage;
  }
  return RunFile(script, std::cout, std::cerr, options);
}

}  // namespace kvad::scenario
