#pragma once
// DlgWczytajZapisz: the modal dialog with which a document control asks the user for a file,
// the one to load or the name to save under. It only chooses a path and hands it back in
// SelectedFilePath; the caller reads or writes the file itself. A third mode sets the user's
// off-line folder instead.
//
// One form serves every control; what differs is told in DialogOptions:
// - the name of the file-name box (txtFakturaPlik, txtZamowieniePlik, txtProduktyPlik, ...);
// - how the user confirms and where the mode comes from (Style): the picture buttons with the
//   mode in the hidden btnWczytaj's caption, or the translated edition's OK button btnWczytaj
//   and close button btmZamknij with the mode set by Wczytaj()/Zapisz();
// - whether the name box is hidden or only disabled for loading;
// - the question asked before an existing file is chosen for saving (none by default).
//
// The control keeps the dialog in a forms::LazyForm, so that it is made and loaded on first
// use and keeps its folder, selection and name box between uses; AskForFile runs one use.
//
// Paths are joined with "/". The only drive is the file-system root. The dialog starts in the
// user's home folder (files::UserProfileFolder()), where users keep their files.

#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/widgets.h"

namespace kvad::dialog {

enum class Mode { kNone, kLoad, kSave, kSetFolder };

// The captions of btnWczytaj that select the mode in the picture-button style (compared
// exactly, the "&" included); any other caption selects no mode.
inline constexpr std::string_view kLoadCaption = "&Wczytaj";
inline constexpr std::string_view kSaveCaption = "&Zapisz";
inline constexpr std::string_view kSetFolderCaption = "&Ustaw";

// The mode a btnWczytaj caption selects.
Mode ModeOfCaption(std::string_view caption);

enum class Style {
  // OK by the pictures ImageWczytaj (load) and ImageZapisz (save, set folder) or a double
  // click in the file list; ImageZamknij closes. btnWczytaj is hidden: its caption is the mode.
  kImages,
  // The translated edition: btnWczytaj is the visible OK button with the caller's caption and
  // btmZamknij the close button; the mode is set by Wczytaj() or Zapisz(), never by a caption.
  kButtons,
};

struct DialogOptions {
  std::string name_box = "txtFakturaPlik";
  std::string name_box_text = "faktura.xml";  // the name box's text when the dialog is made
  Style style = Style::kImages;
  // AskForFile hides the name box for loading (and setting the folder) instead of disabling it.
  bool hide_name_box_for_load = false;
  // When not empty, saving to a file that exists asks this question (Yes/No, question icon,
  // title "KVAD"): Yes chooses the file, No keeps the dialog open with nothing chosen.
  std::string overwrite_question;
  // kButtons: the caption of btmZamknij, put on it when the form loads.
  std::string close_caption;
  // The labels over the folder list and the file list.
  std::string folders_label = "Папки:";
  std::string files_label = "Файлы:";
  // Title of the box of an error in the dialog's handlers: this, the handler's name and "()".
  std::string error_title_prefix = "Ошибка в ";
  // "&Ustaw": told the folder that became the off-line folder (the control keeps it as its
  // OffLineFolder), after the folder was made and the per-user setting written.
  std::function<void(const std::string&)> folder_set;
};

class DlgWczytajZapisz : public forms::Form {
 public:
  explicit DlgWczytajZapisz(forms::FormHost* host, DialogOptions options = {});

  const DialogOptions& options() const { return options_; }

  // The widgets, in the form's order.
  forms::Frame& Frame1;  // groups the lists; no behaviour
  forms::DriveList& Drive;
  forms::Label& lblDirList;  // options().folders_label
  forms::FolderList& DirList;
  forms::Label& lblFileList;  // options().files_label
  forms::FileList& FileList;  // "*.xml"
  forms::TextBox& NameBox;    // named options().name_box
  // The current folder. A path typed into it (absolute, or relative to the current folder)
  // and confirmed with Enter becomes the current folder when it is one; otherwise the box shows
  // the current folder again.
  forms::TextBox& lblOffLinePath;
  forms::CommandButton& btnWczytaj;
  forms::ImageButton& ImageWczytaj;
  forms::ImageButton& ImageZapisz;
  forms::ImageButton& ImageZamknij;
  forms::CommandButton* const btmZamknij;  // kButtons only; null otherwise

  // The chosen full path; "" when nothing was chosen. Callers empty it before each use.
  std::string SelectedFilePath;
  // The folder the last "&Ustaw" made the off-line folder; "" when none.
  std::string SelectedFolder;

  // The mode the next OK works in: from btnWczytaj's caption (kImages) or as last set
  // (kButtons).
  Mode CurrentMode() const;
  // kButtons: sets the mode (Wczytaj: load, Zapisz: save). kImages: puts the mode's caption
  // on btnWczytaj.
  void SetMode(Mode mode);
  void Wczytaj() { SetMode(Mode::kLoad); }
  void Zapisz() { SetMode(Mode::kSave); }

  // What the OK picture or button and a double click in the file list do:
  // - load: with a file selected, SelectedFilePath = folder "/" file name (no "/" added after
  //   a folder that ends in one); with none, nothing is set;
  // - save: with a name typed, SelectedFilePath = the name as typed when it holds a "/"
  //   (a relative path included), else folder "/" name; an empty name sets nothing; no
  //   extension is added; see overwrite_question;
  // - set folder: the folder "KVAD" in the folder of lblOffLinePath is made (one level) when
  //   missing, written as the per-user setting and handed to folder_set;
  // then the dialog hides (not after a No to the overwrite question). Errors (a folder that
  // cannot be made, a setting that cannot be written) throw; the handlers show them.
  void OK();

 private:
  void Layout();
  void FormLoad();
  void DirListChange();
  void GoToTypedFolder();
  // Runs a handler; an error shows its description in a critical box titled after routine.
  void Guard(const char* routine, const std::function<void()>& body);

  DialogOptions options_;
  Mode set_mode_ = Mode::kNone;
};

// One use of the dialog, as a caller makes it.
struct FileRequest {
  Mode mode = Mode::kLoad;
  std::string caption;    // the dialog's title
  std::string file_name;  // save: the name offered in the name box
  // kButtons: the OK button's caption (the caller's translated text). kImages: unused, the
  // caption is the mode's.
  std::string ok_caption;
};

// Reads the folder list again (folders made since the last use appear, as the off-line folder
// made after a control loaded its dialog at start-up), shows the OK picture of the mode and
// hides the other, sets the caption and the mode, hides
// or disables the name box for loading or fills and enables it for saving, empties the
// result, shows the dialog modally (owned by owner) and returns what was chosen: the path,
// for kSetFolder the folder, or "" when the user closed the dialog or chose nothing.
std::string AskForFile(DlgWczytajZapisz& dialog, forms::Form* owner, const FileRequest& request);

}  // namespace kvad::dialog
