/*
 * Implements a modal form that lets the user pick a file to load, a name to save under, or the
 * off-line folder. The constructor builds the widgets, lays them out and wires each handler
 * through Guard, which shows an error box titled after the handler. On load, the folder list
 * starts in the home folder, and DirListChange keeps the file list and the path box in step with
 * it. OK acts on CurrentMode, which comes from btnWczytaj's caption in the picture style and from
 * set_mode_ in the button style. AskForFile prepares one use, empties the results, shows the form
 * modally and returns what OK stored.
 */
#include "framework/dialog/dlg_wczytaj_zapisz.h"

#include <exception>

#include "framework/store/offline_folder.h"
#include "platform/files/files.h"
#include "platform/forms/error_box.h"

namespace kvad::dialog {
namespace {

constexpr char kRoot[] = "/";

// The folder the dialog starts in: the user's home folder, or the root when there is none.
std::string StartFolder() {
  std::string home = files::UserProfileFolder();
  // An empty or missing home folder falls back to the root.
  return !home.empty() && files::FolderExists(home) ? home : kRoot;
}

}  // namespace

// Any other caption, the empty one included, gives kNone, so OK then only hides the dialog.
Mode ModeOfCaption(std::string_view caption) {
  if (caption == kLoadCaption) return Mode::kLoad;
  if (caption == kSaveCaption) return Mode::kSave;
  if (caption == kSetFolderCaption) return Mode::kSetFolder;
  return Mode::kNone;
}

// The widget initializers read the parameter `options`, not options_, because options_ is declared
// after the widgets and so is initialized last.
DlgWczytajZapisz::DlgWczytajZapisz(forms::FormHost* host, DialogOptions options)
    : Form("DlgWczytajZapisz", host),
      Frame1(Add<forms::Frame>("Frame1")),
      Drive(Add<forms::DriveList>("Drive", &Frame1)),
      lblDirList(Add<forms::Label>("lblDirList", &Frame1)),
      DirList(Add<forms::FolderList>("DirList", &Frame1)),
      lblFileList(Add<forms::Label>("lblFileList", &Frame1)),
      FileList(Add<forms::FileList>("FileList", &Frame1)),
      NameBox(Add<forms::TextBox>(options.name_box)),
      lblOffLinePath(Add<forms::TextBox>("lblOffLinePath")),
      btnWczytaj(Add<forms::CommandButton>("btnWczytaj")),
      ImageWczytaj(Add<forms::ImageButton>("ImageWczytaj")),
      ImageZapisz(Add<forms::ImageButton>("ImageZapisz")),
      ImageZamknij(Add<forms::ImageButton>("ImageZamknij")),
      btmZamknij(options.style == Style::kButtons ? &Add<forms::CommandButton>("btmZamknij")
                                                  : nullptr),
      options_(std::move(options)) {
  FileList.SetPattern("*.xml");
  lblDirList.SetCaption(options_.folders_label);
  lblFileList.SetCaption(options_.files_label);
  NameBox.SetText(options_.name_box_text);
  // The OK and close pictures; the language-neutral marks stand in for the original images.
  ImageWczytaj.SetPicture("✔");
  ImageZapisz.SetPicture("✔");
  ImageZamknij.SetPicture("✖");
  Layout();
  // In the picture style the hidden button's caption starts as the load caption, so CurrentMode is
  // kLoad until SetMode changes it.
  if (options_.style == Style::kImages) {
    btnWczytaj.SetCaption(std::string(kLoadCaption));
    btnWczytaj.SetVisible(false);
    // Escape acts as a click on ImageZamknij, which hides the form.
    SetEscapeButton(&ImageZamknij);
  } else {
    ImageWczytaj.SetVisible(false);
    ImageZapisz.SetVisible(false);
    ImageZamknij.SetVisible(false);
    btnWczytaj.on_click.Connect([this] { Guard("btnWczytaj_Click", [this] { OK(); }); });
    btmZamknij->SetCancel(true);
    btmZamknij->on_click.Connect([this] { Hide(); });
  }

  on_load.Connect([this] { Guard("Form_Load", [this] { FormLoad(); }); });
  // Files saved since the last use appear.
  on_paint.Connect([this] { Guard("Form_Paint", [this] { FileList.Refresh(); }); });
  Drive.on_change.Connect(
      [this] { Guard("Drive_Change", [this] { DirList.SetPath(Drive.Drive()); }); });
  DirList.on_change.Connect([this] { Guard("DirList_Change", [this] { DirListChange(); }); });
  // Only Enter (13) is handled; setting key_ascii to 0 swallows the key so the box gets no further
  // keystroke.
  lblOffLinePath.on_key_press.Connect([this](int& key_ascii) {
    if (key_ascii != 13) return;
    key_ascii = 0;
    Guard("lblOffLinePath_KeyPress", [this] { GoToTypedFolder(); });
  });
  FileList.on_click.Connect(
      [this] { Guard("FileList_Click", [this] { NameBox.SetText(FileList.FileName()); }); });
  // The file list is read again after OK so that a file written during this use shows next time.
  FileList.on_dbl_click.Connect([this] {
    Guard("FileList_DblClick", [this] {
      OK();
      FileList.Refresh();
    });
  });
  ImageWczytaj.on_click.Connect([this] { Guard("ImageWczytaj_Click", [this] { OK(); }); });
  ImageZapisz.on_click.Connect([this] { Guard("ImageZapisz_Click", [this] { OK(); }); });
  // Closing leaves SelectedFilePath as the caller set it.
  ImageZamknij.on_click.Connect([this] { Hide(); });
}

// Both OK pictures share one place; AskForFile makes only one of them visible.
void DlgWczytajZapisz::Layout() {
  // Twips, in form coordinates: the lists in their frame, the name and folder boxes below, the
  // OK and close pictures (or buttons) at the bottom right. Only one OK picture shows at a time.
  SetSize(7080, 5400);
  Frame1.Move(120, 120, 6840, 3480);
  Drive.Move(240, 360, 3120, 315);
  lblDirList.Move(240, 750, 3120, 240);
  DirList.Move(240, 1020, 3120, 2460);
  lblFileList.Move(3480, 360, 3360, 240);
  FileList.Move(3480, 630, 3360, 2850);
  NameBox.Move(120, 3720, 6840, 315);
  lblOffLinePath.Move(120, 4140, 6840, 315);
  // A file's or a folder's name may begin or end with a blank.
  forms::HoldFreeText({&NameBox, &lblOffLinePath});
  ImageWczytaj.Move(5160, 4620, 840, 480);
  ImageZapisz.Move(5160, 4620, 840, 480);
  ImageZamknij.Move(6120, 4620, 840, 480);
  btnWczytaj.Move(4440, 4620, 1200, 420);
  if (btmZamknij != nullptr) btmZamknij->Move(5760, 4620, 1200, 420);
}

void DlgWczytajZapisz::FormLoad() {
  if (btmZamknij != nullptr) btmZamknij->SetCaption(options_.close_caption);
  Drive.SetDrive(kRoot);
  std::string start = StartFolder();
  // A start folder the list refuses raises forms::Error, and the list falls back to the root.
  try {
    DirList.SetPath(start);
  } catch (const forms::Error&) {
    DirList.SetPath(kRoot);
  }
  // Setting the folder it already showed raises no Change; the file list and the label must
  // follow it all the same.
  DirListChange();
  // Emptied on load so that a close without OK hands back nothing.
  SelectedFilePath.clear();
}

void DlgWczytajZapisz::DirListChange() {
  const std::string& path = DirList.Path();
  FileList.SetPath(path);
  lblOffLinePath.SetText(path);
}

// Trailing "/" are dropped except a lone root, and a relative name is joined to the current
// folder: "docs/" in "/home/u" becomes "/home/u/docs". An empty or nonexistent path only restores
// the box to the current folder.
void DlgWczytajZapisz::GoToTypedFolder() {
  std::string typed = lblOffLinePath.Text();
  while (typed.size() > 1 && typed.back() == '/') typed.pop_back();
  if (!typed.empty() && typed.front() != '/') typed = files::JoinPath(DirList.Path(), typed);
  if (typed.empty() || !files::FolderExists(typed)) {
    lblOffLinePath.SetText(DirList.Path());
    return;
  }
  const std::string before = DirList.Path();
  DirList.SetPath(typed);
  // The same folder typed anew raises no Change: the box shows it as the list has it.
  if (DirList.Path() == before) DirListChange();
}

Mode DlgWczytajZapisz::CurrentMode() const {
  return options_.style == Style::kImages ? ModeOfCaption(btnWczytaj.Caption()) : set_mode_;
}

// In the button style the caption is left to the caller, and only set_mode_ changes.
void DlgWczytajZapisz::SetMode(Mode mode) {
  if (options_.style == Style::kButtons) {
    set_mode_ = mode;
    return;
  }
  switch (mode) {
    case Mode::kLoad:
      btnWczytaj.SetCaption(std::string(kLoadCaption));
      break;
    case Mode::kSave:
      btnWczytaj.SetCaption(std::string(kSaveCaption));
      break;
    case Mode::kSetFolder:
      btnWczytaj.SetCaption(std::string(kSetFolderCaption));
      break;
    case Mode::kNone:
      btnWczytaj.SetCaption("");
      break;
  }
}

void DlgWczytajZapisz::OK() {
  switch (CurrentMode()) {
    case Mode::kLoad:
      // ListIndex below 0 means no file is selected, and SelectedFilePath is left as it was.
      if (FileList.ListIndex() >= 0) {
        SelectedFilePath = files::JoinPath(DirList.Path(), FileList.FileName());
      }
      break;
    case Mode::kSave: {
      const std::string& name = NameBox.Text();
      if (name.empty()) break;
      std::string path =
          name.find('/') != std::string::npos ? name : files::JoinPath(DirList.Path(), name);
      if (!options_.overwrite_question.empty() && files::Exists(path)) {
        forms::MsgAnswer answer = host()->ShowMessage(
            forms::MessageBox{options_.overwrite_question, "KVAD", forms::MsgIcon::kQuestion,
                              forms::MsgButtons::kYesNo});
        // A declined file is not chosen: the dialog stays open for another choice and closing
        // it then hands over nothing.
        if (answer != forms::MsgAnswer::kYes) return;
      }
      SelectedFilePath = std::move(path);
      break;
    }
    case Mode::kSetFolder: {
      // The folder is taken from the path box's text, not from the folder list, so a typed but
      // unconfirmed path is used.
      std::string folder = files::JoinPath(lblOffLinePath.Text(), store::kFolderName);
      if (!files::FolderExists(folder)) files::MakeFolder(folder);
      store::WriteOffLineFolder(folder);
      SelectedFolder = folder;
      if (options_.folder_set) options_.folder_set(folder);
      break;
    }
    case Mode::kNone:
      break;
  }
  // Every mode ends here except a declined overwrite, which returns before this line.
  Hide();
}

// The title is built by the lambda and not in advance.
void DlgWczytajZapisz::Guard(const char* routine, const std::function<void()>& body) {
  forms::RunWithErrorBox(
      host(), [&] { return options_.error_title_prefix + routine + "()"; }, body);
}

std::string AskForFile(DlgWczytajZapisz& dialog, forms::Form* owner, const FileRequest& request) {
  bool saving = request.mode == Mode::kSave;
  if (dialog.options().style == Style::kImages) {
    dialog.ImageWczytaj.SetVisible(request.mode == Mode::kLoad);
    dialog.ImageZapisz.SetVisible(request.mode != Mode::kLoad);
  } else {
    // In the picture style, SetMode below overwrites this caption with the mode's own.
    dialog.btnWczytaj.SetCaption(request.ok_caption);
  }
  dialog.DirList.Refresh();
  dialog.SetCaption(request.caption);
  dialog.SetMode(request.mode);
  if (saving) {
    dialog.NameBox.SetVisible(true);
    dialog.NameBox.SetEnabled(true);
    dialog.NameBox.SetText(request.file_name);
  } else if (dialog.options().hide_name_box_for_load) {
    dialog.NameBox.SetVisible(false);
  } else {
    dialog.NameBox.SetVisible(true);
    dialog.NameBox.SetEnabled(false);
  }
  // Both results are emptied before showing, so a close without OK returns "".
  dialog.SelectedFilePath.clear();
  dialog.SelectedFolder.clear();
  // Modal: this returns only after OK or close has hidden the form, so the line below reads the
  // final result.
  dialog.Show(forms::ShowMode::kModal, owner);
  return request.mode == Mode::kSetFolder ? dialog.SelectedFolder : dialog.SelectedFilePath;
}

}  // namespace kvad::dialog
