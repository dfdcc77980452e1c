#include "tests/typed_sweep/typed_boxes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace kvad::typed_sweep {
namespace {

namespace fs = std::filesystem;
using sweep::Kind;
using sweep::Leaf;
using sweep::Trimmed;

constexpr const char* kMarker = "4711";  // typed into a box that shows nothing to find its element
// Put into a box that shows nothing and that no element takes: short enough for any box.
constexpr const char* kShortMarker = "47";

// A box a user types into: a text box, or a combo box, whose text may be typed too.
struct Widget {
  std::string name;
  std::string frame;  // "" when it lies on the form itself
  bool combo;
};

// What a run printed: the boxes of each form, each box's printed values, each grid's rows.
struct Printed {
  // By the form the run named before printing them: "control", a dialog's button.
  std::map<std::string, std::vector<Widget>> boxes;
  // By that form, what and widget: "btnEdytuj|visible DlgDodaj.txtEANProd".
  std::map<std::string, std::string> values;
  std::map<std::string, std::vector<std::string>> grids;  // "control.grdPozycje": rows
  // By that form and combo: "btnEdytuj|DlgDodaj.cboxStawkaVAT": its list.
  std::map<std::string, std::vector<std::string>> items;

  // "" when it was not printed.
  std::string Value(const std::string& form, const std::string& what,
                    const std::string& widget) const {
    const auto found = values.find(form + "|" + what + " " + widget);
    return found == values.end() ? std::string() : found->second;
  }
  std::vector<std::string> Items(const std::string& form, const std::string& widget) const {
    const auto found = items.find(form + "|" + widget);
    return found == items.end() ? std::vector<std::string>() : found->second;
  }
};

std::string Unescaped(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    if (next == 'n') {
      plain += '\n';
    } else if (next == 'r') {
      plain += '\r';
    } else if (next == 't') {
      plain += '\t';
    } else if (next == 'x' && i + 2 < text.size()) {
      plain += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      plain += next;
    }
  }
  return plain;
}

std::string Unindented(const std::string& line) {
  const std::size_t begin = line.find_first_not_of(' ');
  return begin == std::string::npos ? "" : line.substr(begin);
}

Printed ReadPrinted(const std::string& transcript) {
  static const std::regex kValue(R"re(^(text|visible|enabled|locked|holds) (\S+) = "(.*)"$)re");
  static const std::regex kBox(R"(^\|(TextBox|ComboBox) (\S+)(?: in (\S+))?$)");
  Printed printed;
  std::istringstream lines(transcript);
  std::string line;
  std::string form;
  std::string block;
  while (std::getline(lines, line)) {
    line = Unindented(line);
    std::smatch match;
    if (line.rfind("form ", 0) == 0) {
      form = line.substr(5);
    } else if (line.empty() || line[0] != '|') {
      block = line;
      if (std::regex_match(line, match, kValue)) {
        printed.values[form + "|" + match[1].str() + " " + match[2].str()] =
            Unescaped(match[3].str());
      }
    } else if (block == "widgets @:" && std::regex_match(line, match, kBox)) {
      printed.boxes[form].push_back({match[2].str(), match[3].str(), match[1].str() == "ComboBox"});
    } else if (block.rfind("grid ", 0) == 0) {
      printed.grids[block.substr(5, block.size() - 6)].push_back(Unescaped(line.substr(1)));
    } else if (block.rfind("items ", 0) == 0) {
      printed.items[form + "|" + block.substr(6, block.size() - 7)].push_back(
          Unescaped(line.substr(1)));
    }
  }
  return printed;
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : row) {
    if (c == '\t') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells.push_back(cell);
  return cells;
}

// A leaf that lies in a document's line or package rather than its header.
bool InLine(const Leaf& leaf) {
  return leaf.path.find("/Line") != std::string::npos ||
         leaf.path.find("Package") != std::string::npos;
}

// Whether the box's text is the leaf's value: the same code, or the same number in another form.
bool Shows(const std::string& shown, const Leaf& leaf) {
  const std::string value = Trimmed(leaf.value);
  if (value.empty() || leaf.attribute) return false;
  if (shown == value) return true;
  const std::string key = NumberKey(shown);
  return !key.empty() && key == NumberKey(value);
}

std::string LastStep(std::string_view element) {
  const std::size_t slash = element.rfind('/');
  return std::string(slash == std::string_view::npos ? element : element.substr(slash + 1));
}

// The element the box writes, by the value it shows: one of a line for a dialog's box, one of
// the header for a header box, where both hold it.
std::optional<Leaf> LeafShown(const std::vector<Leaf>& leaves, const std::string& shown,
                              bool in_line) {
  if (Trimmed(shown).empty()) return std::nullopt;
  std::optional<Leaf> any;
  for (const Leaf& leaf : leaves) {
    if (!Shows(Trimmed(shown), leaf)) continue;
    if (InLine(leaf) == in_line) return leaf;
    if (!any) any = leaf;
  }
  return any;
}

// The element a typed marker landed in: one that holds it in the saved file and did not before.
std::optional<std::pair<Leaf, int>> LeafTyped(const sweep::Outcome& typed,
                                              const sweep::Outcome& untouched) {
  if (!typed.saved) return std::nullopt;
  const std::vector<Leaf> before = sweep::FindLeaves(untouched.saved_bytes);
  std::map<std::string, int> seen;
  for (const Leaf& leaf : sweep::FindLeaves(typed.saved_bytes)) {
    const int occurrence = seen[leaf.path]++;
    if (NumberKey(Trimmed(leaf.value)) != kMarker) continue;
    int index = 0;
    bool held = false;
    for (const Leaf& old : before) {
      if (old.path == leaf.path && index++ == occurrence)
        held = NumberKey(Trimmed(old.value)) == kMarker;
    }
    if (!held) return std::make_pair(leaf, occurrence);
  }
  return std::nullopt;
}

// A column's flags say what its element holds: a code, a number, or else a text, whatever the
// value looks like (a colour typed as "4711" is still a text). An element no table names is
// judged as the document sweep judges it.
sweep::ElementKind KindOfBox(const std::string& control_id, const Leaf& leaf) {
  for (const sweep::Table& table : sweep::TablesOf(control_id)) {
    for (const grid::ColumnSpec& spec : table.columns) {
      if (spec.element.empty() || LastStep(spec.element) != leaf.name) continue;
      const std::string source = std::string("table ") + table.name;
      if (spec.decimals != grid::kText) return {Kind::kNumber, source};
      return {spec.code ? Kind::kCode : Kind::kFreeText, source};
    }
  }
  return sweep::KindOf(control_id, leaf);
}

// Whether the white space around what a box holds is part of it is the box's own word; its
// element tells a number from the rest, which the sweep puts in as a code. A box that says it
// holds a free text keeps its element's kind, so that one whose element holds a code or a number
// is caught.
void Judge(const TypedRoad& road, TypedBox& box, const Leaf& leaf, const std::string& how) {
  const sweep::ElementKind kind = KindOfBox(road.control->id, leaf);
  box.element = leaf.path;
  box.source = kind.source + ", " + how;
  if (!box.free_text) {
    box.kind = kind.kind == Kind::kNumber ? Kind::kNumber : Kind::kCode;
    return;
  }
  box.kind = kind.kind;
  if (kind.kind != Kind::kCode && kind.kind != Kind::kNumber) {
    box.skipped = std::string("holds a free text, its element a ") + sweep::KindName(kind.kind) +
                  " (" + leaf.name + ")";
  }
}

const sweep::Table* FindTable(const TypedRoad& road, const std::string& name) {
  for (const sweep::Table& table : sweep::TablesOf(road.control->id)) {
    if (name == table.name) return &table;
  }
  return nullptr;
}

std::vector<std::string> OpenDialog(const BoxDialog& dialog, const std::vector<std::string>& body) {
  std::vector<std::string> steps;
  if (!dialog.grid.empty()) steps.push_back("click-cell " + dialog.grid + " 1 1");
  steps.push_back("when " + dialog.form);
  for (const std::string& line : body) steps.push_back("  " + line);
  steps.push_back("end");
  steps.push_back("click " + dialog.edit);
  return steps;
}

// The form's text box can be typed into: shown, enabled, not locked.
bool Typable(const Printed& printed, const std::string& key, const std::string& form,
             const Widget& widget) {
  const auto value = [&](const std::string& what, const std::string& name) {
    return printed.Value(key, what, form + "." + name);
  };
  return value("visible", widget.name) == "true" && value("enabled", widget.name) == "true" &&
         value("locked", widget.name) != "true" &&
         (widget.frame.empty() || value("visible", widget.frame) == "true");
}

std::vector<std::string> PrintBoxes(const std::string& form, const std::vector<Widget>& boxes) {
  std::vector<std::string> steps;
  for (const Widget& box : boxes) {
    for (const char* what : {"text", "visible", "enabled", "locked", "holds"}) {
      steps.push_back(std::string("print ") + what + " " + form + "." + box.name);
    }
    if (!box.frame.empty()) steps.push_back("print visible " + form + "." + box.frame);
    if (box.combo) steps.push_back("print items " + form + "." + box.name);
  }
  return steps;
}

// A number of the combo's list other than the value it holds, where its list holds numbers with
// decimals (two at least: a list of rates, not of codes made of digits).
std::string ListedNumber(const std::vector<std::string>& items, const std::string& value) {
  std::vector<std::string> numbers;
  for (const std::string& item : items) {
    const std::string key = NumberKey(Trimmed(item));
    if (!key.empty() && item.find_first_of(".,") != std::string::npos) numbers.push_back(item);
  }
  if (numbers.size() < 2) return "";
  // The last: a list of rates ends with the lowest, the one least like the rate the lines hold.
  for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
    if (NumberKey(Trimmed(*number)) != NumberKey(Trimmed(value))) return *number;
  }
  return "";
}

// The element the column's table names, in a line for a table of lines, in the header else.
std::optional<Leaf> ColumnLeaf(const std::vector<Leaf>& leaves, const grid::ColumnSpec& spec,
                               bool line_table) {
  if (spec.element.empty()) return std::nullopt;
  const std::string name = LastStep(spec.element);
  std::optional<Leaf> leaf;
  for (const Leaf& candidate : leaves) {
    if (candidate.name != name || candidate.attribute) continue;
    if (!leaf || (InLine(candidate) == line_table && InLine(*leaf) != line_table)) {
      leaf = candidate;
    }
  }
  return leaf;
}

// The box of the grid's editor that a double click on the cell opens; "" when none opens.
std::string CellEditor(const TypedRoad& road, const std::string& separator,
                       const std::string& document, const TypedBox& cell,
                       const std::vector<Widget>& editors) {
  const std::string at =
      cell.grid + " " + std::to_string(cell.row) + " " + std::to_string(cell.col);
  std::vector<std::string> probe = cell.table_grid->prepare;
  probe.insert(probe.end(), cell.table_grid->setup.begin(), cell.table_grid->setup.end());
  probe.insert(probe.end(), {"click-cell " + at, "dblclick-cell " + at});
  for (const Widget& editor : editors) probe.push_back("print visible control." + editor.name);
  const Printed opened = ReadPrinted(RunTyped(road, separator, document, probe).transcript);
  for (const Widget& editor : editors) {
    if (opened.Value("", "visible", "control." + editor.name) == "true") return editor.name;
  }
  return "";
}

// The box as a script names it where the sweep types into it.
std::string TypedName(const TypedBox& box) {
  return box.place == Place::kDialog ? box.widget : "control." + box.widget;
}

}  // namespace

std::string TextInBox(const sweep::Outcome& outcome, const TypedBox& box) {
  const Printed printed = ReadPrinted(outcome.transcript);
  const auto text = printed.values.find("|text " + TypedName(box));
  return text == printed.values.end() ? "(not printed)" : text->second;
}

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(KVAD_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ScriptWord(const std::string& value) {
  std::string word = "\"";
  for (char c : value) {
    word += c == '\n'   ? "\\n"
            : c == '\r' ? "\\r"
            : c == '\t' ? "\\t"
            : c == '"'  ? "\\\""
            : c == '\\' ? "\\\\"
                        : std::string(1, c);
  }
  return word + "\"";
}

std::string NumberKey(const std::string& text) {
  static const std::regex kNumber(R"((-?)0*(\d*)(?:[.,](\d*?)0*)?)");
  std::smatch match;
  if (text.empty() || !std::regex_match(text, match, kNumber)) return "";
  if (match[2].str().empty() && match[3].str().empty() &&
      text.find_first_of("0123456789") == std::string::npos) {
    return "";
  }
  const std::string whole = match[2].str().empty() ? "0" : match[2].str();
  const std::string decimals = match[3].str();
  const bool zero = whole == "0" && decimals.empty();
  return (zero ? "" : match[1].str()) + whole + (decimals.empty() ? "" : "." + decimals);
}

sweep::Outcome RunTyped(const TypedRoad& road, const std::string& separator,
                        const std::string& document, std::vector<std::string> steps) {
  return sweep::RunRoad(*road.control, *road.sample, document,
                        fs::path(road.sample->path).filename().string(), KVAD_SOURCE_DIR,
                        {separator, std::move(steps)});
}

std::vector<std::string> TypingSteps(const TypedRoad& road, const TypedBox& box,
                                     const std::string& value, bool paste, bool refused,
                                     const std::vector<std::string>& world) {
  const std::string name = TypedName(box);
  std::vector<std::string> steps = world;
  steps.push_back((paste ? "paste " : "replace ") + name + " " + ScriptWord(value));
  steps.push_back("print text " + name);
  // The step that leaves the box, which its check may refuse.
  std::vector<std::string> leave;
  switch (box.place) {
    case Place::kHeader:
      leave = box.commit != nullptr ? *box.commit : road.header_commit;
      if (leave.empty()) leave = {"press " + name + " Tab"};
      break;
    case Place::kDialog:
      leave = {"click " + box.dialog->ok};
      break;
    case Place::kCell: {
      const std::string cell =
          box.grid + " " + std::to_string(box.row) + " " + std::to_string(box.col);
      steps.insert(steps.begin(), {"click-cell " + cell, "dblclick-cell " + cell});
      const std::vector<std::string>& setup = box.table_grid->setup;
      steps.insert(steps.begin(), setup.begin(), setup.end());
      const std::vector<std::string>& prepare = box.table_grid->prepare;
      steps.insert(steps.begin(), prepare.begin(), prepare.end());
      leave = {"press " + name + " Enter"};
      break;
    }
  }
  if (refused) {
    // The first action is the one refused: an answer queued for a question after it goes too.
    const auto action = std::find_if(leave.begin(), leave.end(), [](const std::string& step) {
      return step.rfind("answer ", 0) != 0;
    });
    leave = {"refused " + *action};
    // The dialog stays open; its boxes are printed once it is closed, where the road reads them.
    if (box.place == Place::kDialog) leave.push_back("close");
  }
  steps.insert(steps.end(), leave.begin(), leave.end());
  if (box.place == Place::kDialog) steps = OpenDialog(*box.dialog, steps);
  if (refused) steps.push_back("print messages");
  return steps;
}

std::vector<std::string> RenamedItems(const TypedBox& combo,
                                      const std::vector<std::pair<int, std::string>>& renamed) {
  std::vector<std::string> steps;
  for (const auto& [index, text] : renamed) {
    steps.push_back("list-item " + TypedName(combo) + " " + std::to_string(index) + " " +
                    ScriptWord(text));
  }
  return steps;
}

sweep::Outcome RunTypedValue(const TypedRoad& road, const std::string& separator,
                             const std::string& document, const TypedBox& box,
                             const std::string& value, bool paste,
                             const std::vector<std::string>& world) {
  sweep::Outcome outcome =
      RunTyped(road, separator, document, TypingSteps(road, box, value, paste, false, world));
  if (outcome.transcript.find("was refused: the focus could not move from " + box.widget) ==
      std::string::npos) {
    return outcome;
  }
  return RunTyped(road, separator, document, TypingSteps(road, box, value, paste, true, world));
}

Discovery FindTypedBoxes(const TypedRoad& road, const std::string& separator,
                         const std::string& document) {
  Discovery found;
  found.untouched = RunTyped(road, separator, document, {});
  // The boxes write the document the control saves, which on an intake is not the one taken in.
  std::vector<Leaf> leaves;
  for (const Leaf& leaf : sweep::FindLeaves(found.untouched.saved ? found.untouched.saved_bytes
                                                                  : found.untouched.sent_body)) {
    if (leaf.occurrence == 1) leaves.push_back(leaf);
  }

  // The forms' text boxes.
  std::vector<std::string> list = {"echo form control", "print widgets @"};
  for (const BoxDialog& dialog : road.dialogs) {
    for (const std::string& step :
         OpenDialog(dialog, {"echo form " + dialog.edit, "print widgets @", "close"})) {
      list.push_back(step);
    }
  }
  Printed forms = ReadPrinted(RunTyped(road, separator, document, list).transcript);

  // What each shows once the document is in, and the grids' first rows.
  std::vector<std::string> show = {"echo form control"};
  for (const std::string& step : PrintBoxes("control", forms.boxes["control"])) {
    show.push_back(step);
  }
  for (const TableGrid& grid : road.grids) show.push_back("print grid control." + grid.grid);
  for (const BoxDialog& dialog : road.dialogs) {
    std::vector<std::string> body = {"echo form " + dialog.edit};
    for (const std::string& step : PrintBoxes(dialog.form, forms.boxes[dialog.edit])) {
      body.push_back(step);
    }
    body.push_back("close");
    for (const std::string& step : OpenDialog(dialog, body)) show.push_back(step);
  }
  const Printed shown = ReadPrinted(RunTyped(road, separator, document, show).transcript);

  // Boxes by the value they show, or by where a marker typed into them lands.
  const auto by_marker = [&](TypedBox& box, bool keep_value) {
    const sweep::Outcome typed =
        RunTyped(road, separator, document, TypingSteps(road, box, kMarker, false));
    const auto landed = LeafTyped(typed, found.untouched);
    if (!landed) return false;
    Judge(road, box, landed->first, std::string("typed ") + kMarker);
    box.occurrence = landed->second;
    if (!keep_value) box.value = kMarker;
    return true;
  };
  // A box no element takes is judged by the whole of what is saved and sent.
  const auto judge_whole = [](TypedBox& box) {
    if (box.free_text) {
      box.skipped = "holds a free text; no element takes it";
      return;
    }
    box.kind = Kind::kCode;
    box.source = "no element takes it: the whole document";
    if (Trimmed(box.value).empty()) box.value = kShortMarker;
  };
  const auto place_box = [&](TypedBox box, bool in_line) {
    if (const std::optional<Leaf> leaf = LeafShown(leaves, box.value, in_line)) {
      Judge(road, box, *leaf, "shown value");
    } else if (!by_marker(box, false)) {
      judge_whole(box);
    }
    found.boxes.push_back(std::move(box));
  };
  // A box the road shows hidden, disabled or locked takes nothing typed.
  const auto untypable = [&found](TypedBox box) {
    box.skipped = "hidden, disabled or locked on this road";
    found.boxes.push_back(std::move(box));
  };
  std::vector<Widget> editors;
  for (const Widget& widget : forms.boxes["control"]) {
    TypedBox box{
        .place = Place::kHeader,
        .name = widget.name,
        .widget = widget.name,
        .free_text = shown.Value("control", "holds", "control." + widget.name) == "free text",
        .value = shown.Value("control", "text", "control." + widget.name)};
    box.items = shown.Items("control", "control." + widget.name);
    box.listed = ListedNumber(box.items, box.value);
    if (Typable(shown, "control", "control", widget)) {
      place_box(std::move(box), false);
    } else if (!widget.combo &&
               shown.Value("control", "visible", "control." + widget.name) == "false") {
      // A grid's editor hides until a cell is edited.
      editors.push_back(widget);
    } else {
      untypable(std::move(box));
    }
  }
  for (const BoxDialog& dialog : road.dialogs) {
    for (const Widget& widget : forms.boxes[dialog.edit]) {
      const std::string printed = dialog.form + "." + widget.name;
      TypedBox box{.place = Place::kDialog,
                   .name = (dialog.grid.empty() ? dialog.edit + " " : "") + printed,
                   .widget = widget.name,
                   .dialog = &dialog,
                   .free_text = shown.Value(dialog.edit, "holds", printed) == "free text",
                   .value = shown.Value(dialog.edit, "text", printed)};
      box.items = shown.Items(dialog.edit, printed);
      box.listed = ListedNumber(box.items, box.value);
      if (Typable(shown, dialog.edit, dialog.form, widget)) {
        place_box(std::move(box), true);
      } else {
        untypable(std::move(box));
      }
    }
  }

  // Cells: each column of a grid's table where the grid's editor opens, by the element the
  // table names for it or, where it names none or the cell is empty, where a marker lands.
  for (const TableGrid& grid : road.grids) {
    const sweep::Table* table = FindTable(road, grid.table);
    Printed added;
    const bool own_steps = !grid.prepare.empty() || !grid.setup.empty();
    if (own_steps) {
      std::vector<std::string> steps = grid.prepare;
      steps.insert(steps.end(), grid.setup.begin(), grid.setup.end());
      steps.push_back("print grid control." + grid.grid);
      added = ReadPrinted(RunTyped(road, separator, document, steps).transcript);
    }
    const Printed& printed = own_steps ? added : shown;
    const auto rows = printed.grids.find("control." + grid.grid);
    if (table == nullptr || rows == printed.grids.end() || rows->second.size() < 2) continue;
    const int row_number = grid.setup.empty() ? 1 : static_cast<int>(rows->second.size()) - 1;
    const std::vector<std::string> row = Cells(rows->second[row_number]);
    const std::string_view table_name = table->name;
    const bool line_table =
        table_name.rfind("kLine", 0) == 0 || table_name.rfind("kPackage", 0) == 0;
    std::set<int> seen;
    for (const grid::ColumnSpec& spec : table->columns) {
      if (!seen.insert(spec.column).second) continue;
      TypedBox box{.place = Place::kCell,
                   .name = grid.grid + (grid.label.empty() ? "" : "[" + grid.label + "]") + "." +
                           std::to_string(spec.column),
                   .grid = grid.grid,
                   .table_grid = &grid,
                   .row = row_number,
                   .col = spec.column,
                   .value = spec.column < static_cast<int>(row.size()) ? row[spec.column] : ""};
      box.widget = CellEditor(road, separator, document, box, editors);
      if (box.widget.empty()) {
        box.skipped = "not edited in place";
      } else if (const std::optional<Leaf> leaf = ColumnLeaf(leaves, spec, line_table);
                 leaf && !Trimmed(box.value).empty() && grid.setup.empty()) {
        Judge(road, box, *leaf, "column " + leaf->name);
      } else if (!by_marker(box, !Trimmed(box.value).empty())) {
        judge_whole(box);
      }
      found.boxes.push_back(std::move(box));
    }
  }
  return found;
}

}  // namespace kvad::typed_sweep
