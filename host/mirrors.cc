#include "host/mirrors.h"

#include <langinfo.h>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "host/date_formats.h"
#include "host/date_text.h"
#include "host/date_typing.h"
#include "host/grid_view.h"
#include "platform/locale/locale.h"

namespace kvad::host {
namespace {

using forms::Change;
using forms::Kind;
using forms::Prop;

bool IsClipboardKey(const ModelKey& key) {
  if ((key.shift & forms::kAltMask) != 0) return false;
  if ((key.shift & forms::kCtrlMask) != 0) {
    switch (key.key_code) {
      case 'A':
      case 'C':
      case 'V':
      case 'X':
      case 'Y':
      case 'Z':
      case 45:  // Ctrl+Insert copies
        return true;
      default:
        return false;
    }
  }
  return key.key_code == 45 && (key.shift & forms::kShiftMask) != 0;  // Shift+Insert pastes
}

// Copies a model caption into a button: the "&" access key shows underlined, but Qt gets no
// shortcut for it, so Alt+letter goes through the form's key routing like every other key.
void SetButtonText(QAbstractButton* button, const std::string& caption) {
  QString text = ToQt(caption);
  if (button->text() != text) {
    button->setText(text);
    button->setShortcut(QKeySequence());
  }
}

QIcon IconOf(const std::string& picture) {
  QString path = ToQt(picture);
  if (!path.isEmpty() && QFileInfo::exists(path)) return QIcon(path);
  return {};
}

// The locale's spelling of the composite conversions (%x, %X, %r).
LocalePatterns PatternsOfLocale() {
  LocalePatterns patterns;
  patterns.date = locale::Current().short_date;
  patterns.time = locale::Current().time;
  const char* ampm = nl_langinfo(T_FMT_AMPM);
  if (ampm != nullptr && *ampm != '\0') patterns.time_ampm = ampm;
  return patterns;
}

QDateTime ToQDateTime(const forms::DateTime& value) {
  return QDateTime(QDate(value.year, value.month, value.day),
                   QTime(value.hour, value.minute, value.second));
}

forms::DateTime FromQDateTime(const QDateTime& value) {
  return {value.date().year(), value.date().month(),  value.date().day(),
          value.time().hour(), value.time().minute(), value.time().second()};
}

// ---------------------------------------------------------------------------------------------

// A label's text wraps at word boundaries inside its width. Text that fits the height stays
// centred in it, as does a single line; lines taller than the height start at the top, so that
// the first lines, which say what the text is about, are the ones that show.
class WrappingLabel : public QLabel {
 public:
  explicit WrappingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
  }
  void SetTextAlignment(Qt::Alignment horizontal) {
    horizontal_ = horizontal & Qt::AlignHorizontal_Mask;
    Align();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    Align();
  }

 private:
  void Align() {
    const bool fits = heightForWidth(width()) <= std::max(height(), fontMetrics().height());
    const Qt::Alignment wanted = horizontal_ | (fits ? Qt::AlignVCenter : Qt::AlignTop);
    if (alignment() != wanted) setAlignment(wanted);
  }
  Qt::Alignment horizontal_ = Qt::AlignLeft;
};

class LabelMirror : public Mirror {
 public:
  LabelMirror(MirrorHost& host, forms::Label& model, QWidget* parent)
      : Mirror(host, model), label_(new WrappingLabel(parent)), model_label_(model) {}
  QWidget* Outer() const override { return label_; }
  bool Mouse(QObject* watched, QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      if (event->type() == QEvent::MouseButtonRelease) {
        RunUser([this] { model_.UserClick(); });
      } else if (event->type() == QEvent::MouseButtonDblClick) {
        RunUser([this] { model_.UserDblClick(); });
      }
    }
    return Mirror::Mouse(watched, event);
  }

 protected:
  void SyncOwn() override {
    label_->setText(ToQtLines(model_label_.Caption()));
    label_->SetTextAlignment(ToQtAlignment(model_label_.Alignment()));
  }

 private:
  WrappingLabel* label_;
  forms::Label& model_label_;
};

// A group box whose preferred size covers the widgets placed in it at explicit positions.
class FrameBox : public QGroupBox {
 public:
  explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}
  QSize sizeHint() const override { return QGroupBox::sizeHint().expandedTo(PlacedExtent(this)); }
  QSize minimumSizeHint() const override {
    return QGroupBox::minimumSizeHint().expandedTo(PlacedExtent(this));
  }
};

class FrameMirror : public Mirror {
 public:
  FrameMirror(MirrorHost& host, forms::Frame& model, QWidget* parent)
      : Mirror(host, model), box_(new FrameBox(parent)), frame_(model) {}
  QWidget* Outer() const override { return box_; }
  QWidget* Area() const override { return box_; }
  bool OwnsDescendants() const override { return false; }

 protected:
  void SyncOwn() override { box_->setTitle(ToQt(frame_.Caption())); }

 private:
  QGroupBox* box_;
  forms::Frame& frame_;
};

// A single-line QLineEdit, or a QPlainTextEdit while the box is multi-line. The model edits
// the text (typed keys go to the form); Qt's own edits (paste, input methods) come back
// through UserEdit, and the user's mouse selection through SelStart/SelLength.
class TextBoxMirror : public Mirror {
 public:
  TextBoxMirror(MirrorHost& host, forms::TextBox& model, QWidget* parent)
      : Mirror(host, model),
        outer_(new QWidget(parent)),
        line_(new QLineEdit(outer_)),
        plain_(new QPlainTextEdit(outer_)),
        box_(model) {
    auto* layout = new QVBoxLayout(outer_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line_);
    layout->addWidget(plain_);
    for (QWidget* w : {static_cast<QWidget*>(line_), static_cast<QWidget*>(plain_)}) {
      w->setFocusPolicy(Qt::NoFocus);
    }
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    plain_->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(line_, &QLineEdit::textEdited, outer_, [this](const QString& text) {
      std::string value = FromQt(text);
      int caret = ModelPosition(value, line_->cursorPosition(), false);
      RunUser([this, value, caret] { box_.UserEdit(value, caret); });
    });
    QObject::connect(plain_, &QPlainTextEdit::textChanged, outer_, [this] {
      std::string value = FromQtLines(plain_->toPlainText());
      int caret = ModelPosition(value, plain_->textCursor().position(), true);
      RunUser([this, value, caret] { box_.UserEdit(value, caret); });
    });
    QObject::connect(line_, &QLineEdit::selectionChanged, outer_, [this] { SelectionFromQt(); });
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, outer_,
                     [this] { SelectionFromQt(); });
    QObject::connect(plain_, &QPlainTextEdit::cursorPositionChanged, outer_,
                     [this] { SelectionFromQt(); });
  }
  QWidget* Outer() const override { return outer_; }
  QWidget* FocusTarget() const override {
    return box_.MultiLine() ? static_cast<QWidget*>(plain_) : line_;
  }
  bool PassKeyToQt(const ModelKey& key) const override {
    if (IsClipboardKey(key)) return true;
    return box_.MultiLine() &&
           (key.key_code == forms::kKeyUp || key.key_code == forms::kKeyDown ||
            key.key_code == forms::kKeyPageUp || key.key_code == forms::kKeyPageDown);
  }
  bool Mouse(QObject* watched, QMouseEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = !Mirror::Mouse(watched, event);
      return !pressed_;
    }
    if (event->button() != Qt::LeftButton) return Mirror::Mouse(watched, event);
    if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      host_.Guard([this] { model_.UserClick(); });
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      if (Mirror::Mouse(watched, event)) return true;
      host_.Guard([this] { model_.UserDblClick(); });
    }
    return false;
  }

 protected:
  void SyncOwn() override {
    bool multi = box_.MultiLine();
    line_->setVisible(!multi);
    plain_->setVisible(multi);
    line_->setReadOnly(box_.Locked());
    plain_->setReadOnly(box_.Locked());
    line_->setAlignment(ToQtAlignment(box_.Alignment()));
    line_->setFrame(box_.BorderStyle() != 0);
    plain_->setFrameShape(box_.BorderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    line_->setToolTip(ToQt(model_.ToolTipText()));
    plain_->setToolTip(ToQt(model_.ToolTipText()));
    SyncText();
  }
  void ApplyOwn(const Change& change) override {
    switch (change.prop) {
      case Prop::kText:
      case Prop::kSelection:
        SyncText();
        return;
      default:
        SyncOwn();
    }
  }

 private:
  void SyncText() {
    if (from_qt_) return;
    const std::string& text = box_.Text();
    const int start = QtPosition(text, box_.SelStart(), box_.MultiLine());
    const int end = QtPosition(text, box_.SelStart() + box_.SelLength(), box_.MultiLine());
    if (box_.MultiLine()) {
      QSignalBlocker block(plain_);
      QString shown = ToQtLines(text);
      if (plain_->toPlainText() != shown) plain_->setPlainText(shown);
      QTextCursor cursor = plain_->textCursor();
      if (cursor.selectionStart() != start || cursor.selectionEnd() != end ||
          (start == end && cursor.position() != start)) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        plain_->setTextCursor(cursor);
      }
    } else {
      QSignalBlocker block(line_);
      QString shown = ToQt(text);
      if (line_->text() != shown) line_->setText(shown);
      if (start == end) {
        if (line_->hasSelectedText() || line_->cursorPosition() != start) {
          line_->setCursorPosition(start);
        }
      } else if (!line_->hasSelectedText() || line_->selectionStart() != start ||
                 line_->selectionEnd() != end) {
        line_->setSelection(start, end - start);
      }
    }
  }

  // The user moved the caret or selected with the mouse: the model follows, without events.
  void SelectionFromQt() {
    if (!host_.Attached()) return;
    const std::string& text = box_.Text();
    bool multi = box_.MultiLine();
    int start = 0;
    int end = 0;
    if (multi) {
      QTextCursor cursor = plain_->textCursor();
      start = cursor.selectionStart();
      end = cursor.selectionEnd();
    } else if (line_->hasSelectedText()) {
      start = line_->selectionStart();
      end = line_->selectionEnd();
    } else {
      start = end = line_->cursorPosition();
    }
    int model_start = ModelPosition(text, start, multi);
    int model_end = ModelPosition(text, end, multi);
    if (model_start == box_.SelStart() && model_end - model_start == box_.SelLength()) return;
    from_qt_ = true;
    host_.Guard([this, model_start, model_end] {
      box_.SetSelStart(model_start);
      box_.SetSelLength(model_end - model_start);
    });
    from_qt_ = false;
  }

  QWidget* outer_;
  QLineEdit* line_;
  QPlainTextEdit* plain_;
  forms::TextBox& box_;
  bool from_qt_ = false;
  bool pressed_ = false;  // the last press reached Qt, so its release is a click
};

class ComboMirror : public Mirror {
 public:
  ComboMirror(MirrorHost& host, forms::ComboBox& model, QWidget* parent)
      : Mirror(host, model), combo_(new QComboBox(parent)), box_(model) {
    combo_->setFocusPolicy(Qt::NoFocus);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(8);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
      RunUser([this, index] {
        if (index >= 0 && index < box_.ListCount()) box_.UserSelect(index);
      });
    });
  }
  QWidget* Outer() const override { return combo_; }
  QWidget* FocusTarget() const override {
    return combo_->lineEdit() != nullptr ? static_cast<QWidget*>(combo_->lineEdit()) : combo_;
  }
  bool PassKeyToQt(const ModelKey& key) const override {
    return box_.Style() == forms::ComboStyle::kDropDownCombo && IsClipboardKey(key);
  }
  void AfterKey(const ModelKey& key) override {
    bool alt = (key.shift & forms::kAltMask) != 0;
    if (key.key_code == 115 || (alt && key.key_code == forms::kKeyDown)) combo_->showPopup();
  }

 protected:
  void SyncOwn() override {
    SyncStyle();
    SyncItems();
    SyncText();
  }
  void ApplyOwn(const Change& change) override {
    switch (change.prop) {
      case Prop::kItems:
        SyncItems();
        SyncText();
        return;
      case Prop::kText:
      case Prop::kListIndex:
      case Prop::kSelection:
        SyncText();
        return;
      default:
        SyncOwn();
    }
  }

 private:
  void SyncStyle() {
    bool editable = box_.Style() == forms::ComboStyle::kDropDownCombo;
    if (combo_->isEditable() != editable) {
      QSignalBlocker block(combo_);
      combo_->setEditable(editable);
      if (QLineEdit* line = combo_->lineEdit()) {
        line->setFocusPolicy(Qt::NoFocus);
        line->setContextMenuPolicy(Qt::NoContextMenu);
        combo_->setCompleter(nullptr);  // type-ahead is the controls' own business
        QObject::connect(line, &QLineEdit::textEdited, combo_, [this, line](const QString& text) {
          std::string value = FromQt(text);
          int caret = ModelPosition(value, line->cursorPosition(), false);
          RunUser([this, value, caret] { box_.UserEdit(value, caret); });
        });
      }
      host_.Rewatch(*this);
    }
    if (QLineEdit* line = combo_->lineEdit()) line->setReadOnly(box_.Locked());
  }

  void SyncItems() {
    QStringList items;
    for (int i = 0; i < box_.ListCount(); ++i) items << ToQt(box_.List(i));
    bool same = combo_->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = combo_->itemText(i) == items[i];
    if (same) return;
    QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(items);
  }

  void SyncText() {
    QSignalBlocker block(combo_);
    if (combo_->currentIndex() != box_.ListIndex()) combo_->setCurrentIndex(box_.ListIndex());
    if (QLineEdit* line = combo_->lineEdit()) {
      QSignalBlocker block_line(line);
      const std::string& text = box_.Text();
      QString shown = ToQt(text);
      if (line->text() != shown) line->setText(shown);
      int start = QtPosition(text, box_.SelStart(), false);
      int end = QtPosition(text, box_.SelStart() + box_.SelLength(), false);
      if (start == end) {
        if (line->hasSelectedText() || line->cursorPosition() != start) {
          line->setCursorPosition(start);
        }
      } else {
        line->setSelection(start, end - start);
      }
    }
  }

  QComboBox* combo_;
  forms::ComboBox& box_;
};

class CheckBoxMirror : public Mirror {
 public:
  CheckBoxMirror(MirrorHost& host, forms::CheckBox& model, QWidget* parent)
      : Mirror(host, model), check_(new QCheckBox(parent)), box_(model) {
    check_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(check_, &QCheckBox::clicked, check_,
                     [this] { RunUser([this] { model_.UserClick(); }); });
  }
  QWidget* Outer() const override { return check_; }

 protected:
  void SyncOwn() override {
    QSignalBlocker block(check_);
    SetButtonText(check_, box_.Caption());
    check_->setTristate(box_.Value() == 2);
    check_->setCheckState(box_.Value() == 1   ? Qt::Checked
                          : box_.Value() == 2 ? Qt::PartiallyChecked
                                              : Qt::Unchecked);
  }

 private:
  QCheckBox* check_;
  forms::CheckBox& box_;
};

class OptionMirror : public Mirror {
 public:
  OptionMirror(MirrorHost& host, forms::OptionButton& model, QWidget* parent)
      : Mirror(host, model), radio_(new QRadioButton(parent)), option_(model) {
    radio_->setFocusPolicy(Qt::NoFocus);
    radio_->setAutoExclusive(false);  // the model keeps the group
    QObject::connect(radio_, &QRadioButton::clicked, radio_,
                     [this] { RunUser([this] { model_.UserClick(); }); });
  }
  QWidget* Outer() const override { return radio_; }

 protected:
  void SyncOwn() override {
    QSignalBlocker block(radio_);
    SetButtonText(radio_, option_.Caption());
    radio_->setChecked(option_.Value());
  }

 private:
  QRadioButton* radio_;
  forms::OptionButton& option_;
};

class CommandMirror : public Mirror {
 public:
  CommandMirror(MirrorHost& host, forms::CommandButton& model, QWidget* parent)
      : Mirror(host, model), button_(new QPushButton(parent)), command_(model) {
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { RunUser([this] { model_.UserClick(); }); });
  }
  QWidget* Outer() const override { return button_; }

 protected:
  void SyncOwn() override {
    SetButtonText(button_, command_.Caption());
    button_->setDefault(command_.Default());
  }

 private:
  QPushButton* button_;
  forms::CommandButton& command_;
};

// Image buttons and composite (picture and caption) buttons.
class ToolMirror : public Mirror {
 public:
  ToolMirror(MirrorHost& host, forms::Widget& model, QWidget* parent)
      : Mirror(host, model), button_(new QToolButton(parent)) {
    // Drawn as a button at rest (frame, pressed state), not only under the mouse.
    button_->setAutoRaise(false);
    button_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button_, &QToolButton::clicked, button_,
                     [this] { RunUser([this] { model_.UserClick(); }); });
  }
  QWidget* Outer() const override { return button_; }

 protected:
  void SyncOwn() override {
    if (model_.kind() == Kind::kCompositeButton) {
      auto& composite = static_cast<forms::CompositeButton&>(model_);
      button_->setIcon(IconOf(composite.Picture()));
      SetButtonText(button_, composite.Caption());
      button_->setToolButtonStyle(button_->icon().isNull() ? Qt::ToolButtonTextOnly
                                                           : Qt::ToolButtonTextBesideIcon);
    } else {
      auto& image = static_cast<forms::ImageButton&>(model_);
      QIcon icon = IconOf(image.Picture());
      button_->setIcon(icon);
      // Without the picture file the button shows the picture's name, so it can be found.
      QString name = QFileInfo(ToQt(image.Picture())).completeBaseName();
      button_->setText(icon.isNull() ? (name.isEmpty() ? QStringLiteral("...") : name) : QString());
      button_->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    }
  }

 private:
  QToolButton* button_;
};

// The list box and the file-dialog lists.
class ListMirror : public Mirror {
 public:
  ListMirror(MirrorHost& host, forms::ListControl& model, QWidget* parent)
      : Mirror(host, model), list_(new QListWidget(parent)), control_(model) {
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem* item) {
      int index = IndexOfRow(list_->row(item));
      RunUser([this, index] { Select(index); });
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, list_, [this](QListWidgetItem* item) {
      int index = IndexOfRow(list_->row(item));
      RunUser([this, index] { Open(index); });
    });
  }
  QWidget* Outer() const override { return list_; }
  // The lists without keys of their own in the model move with Up and Down.
  void AfterKey(const ModelKey& key) override {
    if (model_.kind() != Kind::kFileList && model_.kind() != Kind::kFolderList) return;
    if (key.key_code != forms::kKeyUp && key.key_code != forms::kKeyDown) return;
    int index = control_.ListIndex() + (key.key_code == forms::kKeyUp ? -1 : 1);
    if (index >= 0 && index < control_.ListCount()) RunUser([this, index] { Select(index); });
  }

 protected:
  void SyncOwn() override {
    QSignalBlocker block(list_);
    QStringList items;
    int first = FirstItemRow();
    if (model_.kind() == Kind::kFolderList) {
      auto& folders = static_cast<forms::FolderList&>(model_);
      // Root first, down to the current folder, then its subfolders, indented by depth.
      for (int k = folders.AncestorCount(); k >= 1; --k) {
        int depth = folders.AncestorCount() - k;
        items << QString(depth * 2, QLatin1Char(' ')) + LastPart(folders.List(-k));
      }
      for (int i = 0; i < folders.ListCount(); ++i) {
        items << QString(folders.AncestorCount() * 2, QLatin1Char(' ')) + LastPart(folders.List(i));
      }
    } else {
      for (int i = 0; i < control_.ListCount(); ++i) items << ToQt(control_.List(i));
    }
    bool same = list_->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = list_->item(i)->text() == items[i];
    if (!same) {
      list_->clear();
      list_->addItems(items);
    }
    int row = control_.ListIndex() + first;
    if (row < 0 || row >= list_->count()) {
      list_->setCurrentRow(-1);
      list_->clearSelection();
    } else if (list_->currentRow() != row) {
      list_->setCurrentRow(row);
    }
  }

 private:
  static QString LastPart(const std::string& path) {
    if (path == "/") return QStringLiteral("/");
    QString name = QFileInfo(ToQt(path)).fileName();
    return name.isEmpty() ? ToQt(path) : name;
  }
  // The folder list shows the current folder and its ancestors above its items.
  int FirstItemRow() const {
    if (model_.kind() != Kind::kFolderList) return 0;
    return static_cast<const forms::FolderList&>(model_).AncestorCount();
  }
  int IndexOfRow(int row) const { return row - FirstItemRow(); }

  void Select(int index) {
    switch (model_.kind()) {
      case Kind::kListBox:
        if (index >= 0) static_cast<forms::ListBox&>(model_).UserSelect(index);
        return;
      case Kind::kFileList:
        if (index >= 0) static_cast<forms::FileList&>(model_).UserSelect(index);
        return;
      case Kind::kFolderList:
        if (index >= 0) {
          static_cast<forms::FolderList&>(model_).UserSelect(index);
        } else {
          model_.UserFocus();
        }
        return;
      default:
        if (model_.UserFocus() && index >= 0) control_.SetListIndex(index);
        return;
    }
  }
  void Open(int index) {
    if (model_.kind() == Kind::kFolderList) {
      static_cast<forms::FolderList&>(model_).UserOpen(index);
    } else {
      model_.UserDblClick();
    }
  }

  QListWidget* list_;
  forms::ListControl& control_;
};

class DriveMirror : public Mirror {
 public:
  DriveMirror(MirrorHost& host, forms::DriveList& model, QWidget* parent)
      : Mirror(host, model), combo_(new QComboBox(parent)), drives_(model) {
    combo_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
      RunUser([this, index] {
        if (drives_.UserFocus() && index >= 0 && index < drives_.ListCount()) {
          drives_.SetListIndex(index);
        }
      });
    });
  }
  QWidget* Outer() const override { return combo_; }

 protected:
  void SyncOwn() override {
    QSignalBlocker block(combo_);
    combo_->clear();
    for (int i = 0; i < drives_.ListCount(); ++i) combo_->addItem(ToQt(drives_.List(i)));
    int index = drives_.ListIndex();
    if (index < 0) index = combo_->findText(ToQt(drives_.Drive()));
    combo_->setCurrentIndex(index);
  }

 private:
  QComboBox* combo_;
  forms::DriveList& drives_;
};

// A date-time edit that keeps what the user types. Qt reads the text at every key: it reads a
// typed two-digit year in the century of the date the box held, pads a year begun with 0 to
// "0000" and takes no more digits, moves the day to one the month has before the year is typed
// ("29" then "02" over 2023 is 28 February), cannot tell the fields of a partly typed date
// without separators apart ("1" in "ddMMyy" is the 10th), reads a separator typed after a field
// it moved on from as a move to the field after, and takes a pasted text only in the exact form
// it shows. So where the fields are all numbers, the box makes every edit itself (DateTyping):
// keys, Backspace and Delete, paste and cut by key or from the box's menu, and Qt reads nothing
// until the typing is over; where they are not (names, AM/PM), Qt types and the box reads the
// text each key makes before Qt's reading redraws it. Either way Qt's own value changes while
// the user types are not the user's.
class TypedDateEdit : public QDateTimeEdit {
 public:
  explicit TypedDateEdit(QWidget* parent) : QDateTimeEdit(parent) {
    lineEdit()->installEventFilter(this);
  }
  // The format the box types in and reads: the picker's own, also where the box shows a
  // two-digit year in full for a date those two digits would not read back as.
  void SetTypingFormat(const QString& format) { typing_format_ = format; }
  // Qt is reading a typed text its own way: its value changes are not the user's.
  bool QtReading() const { return qt_typing_ || leaving_; }
  // The text is the user's typing since the box was last drawn from its value or left.
  bool Edited() const { return edited_; }
  // The date and time the text typed stands for, what the format does not show taken from
  // `otherwise`.
  std::optional<QDateTime> Means(const QDateTime& otherwise) const {
    if (typing_) return typing_->Means(otherwise);
    std::optional<QDateTime> read = ReadDateText(typed_, displayFormat(), otherwise);
    return read ? read : ReadDateText(text(), displayFormat(), otherwise);
  }
  // The typing is over: the next drawing of the value shows it whatever was typed.
  void StopTyping() {
    edited_ = false;
    typing_.reset();
  }
  bool InText(const QObject* object) const { return object == lineEdit(); }
  // The field the box's own typing is in, where the cursor is; -1 when it types nothing.
  int TypingField() const {
    if (!typing_) return -1;
    const QLineEdit* line = lineEdit();
    return typing_->FieldAt(line->hasSelectedText() ? line->selectionStart()
                                                    : line->cursorPosition());
  }
  // Qt takes that field as the user's, as the box shows it selected, so that a key Qt handles
  // next (Up, Down, Right) acts on it.
  void SelectField(int field) {
    if (field >= 0 && hasFocus()) setSelectedSection(sectionAt(field));
  }
  // Shows the value, the user's typing given up, in the field the user was typing in.
  void SetFromValue(const QDateTime& value) {
    const int field = TypingField();
    StopTyping();
    if (dateTime() != value || text() != textFromDateTime(value)) setDateTime(value);
    SelectField(field);
  }

  std::function<void()> on_typed;
  // The user turns to something else while typing: a step or another key Qt handles, the box
  // left.
  std::function<void()> on_done;
  std::function<void()> on_left;

 protected:
  QValidator::State validate(QString& input, int& pos) const override {
    if (typing_) return QValidator::Intermediate;  // the box reads it once the typing is over
    return QDateTimeEdit::validate(input, pos);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (EditItself(*event) || MoveInTyping(*event)) return;
    // A modifier pressed by itself (Shift before a ":" or a Shift+arrow) changes nothing yet.
    const bool modifier = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control ||
                          event->key() == Qt::Key_Alt || event->key() == Qt::Key_AltGr ||
                          event->key() == Qt::Key_Meta;
    if (typing_ && !modifier && on_done) on_done();
    if (event->text().isEmpty()) {  // a step or a move: Qt's value is the user's
      QDateTimeEdit::keyPressEvent(event);
      return;
    }
    const QString before = text();
    const QString typed = Typed(*event);
    qt_typing_ = true;
    QDateTimeEdit::keyPressEvent(event);
    qt_typing_ = false;
    if (text() == before) return;  // refused, or a separator that moved to the next field
    edited_ = true;
    typed_ = typed.isEmpty() ? text() : typed;
    if (on_typed) on_typed();
  }
  // The line edit's own menu pastes, cuts and deletes in the text itself; the box reads what it
  // made as any other edit.
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (!Typing()) {
      QDateTimeEdit::contextMenuEvent(event);
      return;
    }
    const QString before = typing_->Text();
    const QDateTime value = dateTime();
    QLineEdit* line = lineEdit();
    const bool selected = line->hasSelectedText();
    const qsizetype start = selected ? line->selectionStart() : line->cursorPosition();
    const qsizetype length = selected ? line->selectedText().size() : 0;
    {
      // Qt hears nothing of the line edit's edits: it would read the text at once, and redraw it
      // from its value.
      const QSignalBlocker quiet(line);
      in_menu_ = true;
      QDateTimeEdit::contextMenuEvent(event);
      in_menu_ = false;
    }
    if (dateTime() != value || !typing_) {  // stepped from the menu: Qt's value is the user's
      StopTyping();
      return;
    }
    TakeLineEdit(before, start, length);
  }
  // A click or a drag in the text while the user types places the cursor or selects in what is
  // typed. Qt, told the cursor moved, would place it by the text it drew last, and redraw it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (mouse && watched == lineEdit() && typing_ && edited_ && !placing_) {
      placing_ = true;
      {
        const QSignalBlocker quiet(lineEdit());
        QCoreApplication::sendEvent(watched, event);
      }
      placing_ = false;
      return true;
    }
    return QDateTimeEdit::eventFilter(watched, event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    // The box's own menu takes the focus while it is open: the user is still in the box, and Qt
    // would redraw the text from its value.
    if (in_menu_) return;
    if (edited_ && on_done) on_done();
    leaving_ = true;
    QDateTimeEdit::focusOutEvent(event);
    leaving_ = false;
    edited_ = false;
    if (on_left) on_left();
  }

 private:
  // The box's own typing, begun on the text shown; false where the fields are not all numbers.
  bool Typing() {
    if (!typing_)
      typing_ = DateTyping::Begin(TypingFormat(), text(), minimumDateTime(), maximumDateTime());
    return typing_.has_value();
  }
  // A key that moves the cursor while the user types: it moves in the text typed, which Qt
  // would redraw from its value, losing what is typed so far.
  bool MoveInTyping(const QKeyEvent& event) {
    if (!typing_ || !edited_) return false;
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    const bool mark = (event.modifiers() & Qt::ShiftModifier) != 0;
    QLineEdit* line = lineEdit();
    const QSignalBlocker quiet(line);
    switch (event.key()) {
      case Qt::Key_Left:
        line->cursorBackward(mark);
        return true;
      case Qt::Key_Right:
        line->cursorForward(mark);
        return true;
      case Qt::Key_Home:
        line->home(mark);
        return true;
      case Qt::Key_End:
        line->end(mark);
        return true;
      default:
        return false;
    }
  }
  // A key that edits the text of a box whose fields are all numbers: made by the box. A
  // printable key, Backspace, Delete, paste and cut; copy while typing copies the text shown.
  bool EditItself(const QKeyEvent& event) {
    QLineEdit* line = lineEdit();
    const bool selected = line->hasSelectedText();
    const qsizetype start = selected ? line->selectionStart() : line->cursorPosition();
    const qsizetype length = selected ? line->selectedText().size() : 0;
    const qsizetype cursor = line->cursorPosition();
    std::function<bool(DateTyping&)> edit;
    if (event.matches(QKeySequence::Copy)) {
      if (!typing_) return false;
      if (selected) QGuiApplication::clipboard()->setText(line->selectedText());
      return true;
    }
    if (event.matches(QKeySequence::Paste)) {
      const QString pasted = QGuiApplication::clipboard()->text();
      edit = [=](DateTyping& typing) { return typing.Insert(pasted, start, length, cursor); };
    } else if (event.matches(QKeySequence::Cut)) {
      if (!selected)
        return typing_ ||
               DateTyping::Begin(TypingFormat(), text(), minimumDateTime(), maximumDateTime());
      QGuiApplication::clipboard()->setText(line->selectedText());
      edit = [=](DateTyping& typing) {
        return typing.Key(DateTyping::kDelete, start, length, cursor);
      };
    } else {
      const bool plain = !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
      const QString key = event.text();
      QChar typed;
      if (plain && event.key() == Qt::Key_Backspace) {
        typed = DateTyping::kBackspace;
      } else if (plain && event.key() == Qt::Key_Delete) {
        typed = DateTyping::kDelete;
      } else if (plain && !key.isEmpty() && key.at(0).isPrint()) {
        typed = key.at(0);
      } else {
        return false;
      }
      edit = [=](DateTyping& typing) { return typing.Key(typed, start, length, cursor); };
    }
    if (!Typing()) return false;
    if (!edit(*typing_)) {
      if (!edited_) typing_.reset();
      return true;
    }
    Show();
    return true;
  }
  // The line edit changed its text itself (from its menu): the edit is what took the place of
  // the selection (or went in at the cursor) it had before, else the part that differs, read as
  // if pasted there; the text before when it cannot be read.
  void TakeLineEdit(const QString& before, qsizetype start, qsizetype length) {
    const QString after = lineEdit()->text();
    const qsizetype selection_start = start;
    const qsizetype selection_length = length;
    if (after == before) {
      if (!edited_) typing_.reset();
      return;
    }
    const qsizetype kept = before.size() - length;
    if (after.size() < kept || !after.startsWith(before.left(start)) ||
        !after.endsWith(before.mid(start + length))) {
      start = 0;
      while (start < before.size() && start < after.size() && before[start] == after[start]) {
        ++start;
      }
      qsizetype same_end = 0;
      while (same_end < before.size() - start && same_end < after.size() - start &&
             before[before.size() - 1 - same_end] == after[after.size() - 1 - same_end]) {
        ++same_end;
      }
      length = before.size() - start - same_end;
    }
    const QString inserted = after.mid(start, after.size() - (before.size() - length));
    if (!typing_->Insert(inserted, start, length, start + length)) {
      const QSignalBlocker quiet(lineEdit());
      lineEdit()->setText(before);
      lineEdit()->setSelection(selection_start, selection_length);
      if (!edited_) typing_.reset();
      return;
    }
    Show();
  }
  // The box's typing as text, with its selection; Qt hears nothing of it: its reading would
  // redraw the text.
  void Show() {
    {
      QLineEdit* line = lineEdit();
      const QSignalBlocker quiet(line);
      line->setText(typing_->Text());
      line->setSelection(typing_->SelectionStart(), typing_->SelectionLength());
    }
    edited_ = true;
    if (on_typed) on_typed();
  }
  // The text a printable key makes, where it goes in: over the selection or at the cursor
  // (empty for other keys, whose result only Qt knows).
  QString Typed(const QKeyEvent& event) const {
    const QString key = event.text();
    if (!key.at(0).isPrint() || (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
      return {};
    }
    const QLineEdit* line = lineEdit();
    const qsizetype at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    return QString(line->text()).replace(at, line->selectedText().size(), key);
  }

  QString TypingFormat() const {
    return typing_format_.isEmpty() ? displayFormat() : typing_format_;
  }

  std::optional<DateTyping> typing_;  // the box's own typing
  QString typing_format_;
  bool placing_ = false;  // a click in the text handed to the line edit alone
  QString typed_;         // Qt's typing: the text as the last key made it
  bool qt_typing_ = false;
  bool leaving_ = false;
  bool in_menu_ = false;
  bool edited_ = false;
};

// A date-time edit, with the "no value" check box in front of it when the picker has one. A
// null value shows the last date greyed out. A format with a two-digit year shows a date whose
// two digits would read as another century with its year in full. What the user types is read
// as the box shows it, a year of one or two digits as the year of its century nearest today,
// and the picker holds the date the text means from the key that made it on; while the text
// means no date, the date it held before the typing. The text stays as typed until the user
// turns from the box (leaves it, or presses a key the form routes, such as Enter for the
// default button) or the date is changed by other means: then it shows the picker's date.
class DateMirror : public Mirror {
 public:
  DateMirror(MirrorHost& host, forms::DatePicker& model, QWidget* parent)
      : Mirror(host, model),
        outer_(new QWidget(parent)),
        check_(new QCheckBox(outer_)),
        edit_(new TypedDateEdit(outer_)),
        picker_(model) {
    auto* layout = new QHBoxLayout(outer_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(check_);
    layout->addWidget(edit_, 1);
    check_->setFocusPolicy(Qt::NoFocus);
    edit_->setFocusPolicy(Qt::NoFocus);
    SetRange();
    QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, edit_, [this](const QDateTime& value) {
      if (edit_->QtReading()) return;
      const forms::DateTime date = FromQDateTime(value);
      RunUser([this, date] { picker_.UserSetValue(date); });
    });
    edit_->on_typed = [this] {
      typed_over_ = TextMeans().value_or(before_typing_);
      RunUser([this] { picker_.UserSetValue(typed_over_); });
    };
    edit_->on_done = [this] { Settle(); };
    edit_->on_left = [this] {
      if (host_.Attached()) SyncAll();
    };
    QObject::connect(check_, &QCheckBox::clicked, check_, [this](bool checked) {
      RunUser([this, checked] { picker_.UserSetChecked(checked); });
    });
  }
  QWidget* Outer() const override { return outer_; }
  QWidget* FocusTarget() const override { return edit_; }
  bool PassKeyToQt(const ModelKey& /*key*/) const override { return true; }
  // The whole date in the format shown, with the check box when there is one: the widths the
  // controls give were made for a narrower face, and a cut date reads as another date.
  int MinimumWidth() const override { return outer_->sizeHint().width(); }
  void Settle() override {
    if (!edit_->Edited()) return;
    const int field = edit_->TypingField();
    edit_->StopTyping();
    if (host_.Attached()) SyncAll();
    edit_->SelectField(field);
  }
  // A press in the text places the cursor in what is being typed; elsewhere on the box (its
  // arrows, its calendar button) it steps or picks Qt's way, and ends the typing.
  bool Mouse(QObject* watched, QMouseEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && !edit_->InText(watched)) Settle();
    return Mirror::Mouse(watched, event);
  }

 protected:
  void SyncOwn() override {
    QSignalBlocker block_edit(edit_);
    QSignalBlocker block_check(check_);
    if (!KeepsTyping()) {
      SetFormat();
      edit_->setCalendarPopup(picker_.Format() != forms::DateFormat::kTime &&
                              (edit_->displayedSections() & QDateTimeEdit::DateSections_Mask));
      before_typing_ = picker_.Displayed();
      edit_->SetFromValue(ToQDateTime(before_typing_));
    }
    check_->setVisible(picker_.CheckBox());
    check_->setChecked(!picker_.IsNull());
    edit_->setEnabled(!picker_.IsNull());
    edit_->setToolTip(ToQt(model_.ToolTipText()));
    // A new format or check box may need more room than the picker was placed with.
    if (outer_->width() < MinimumWidth()) outer_->resize(MinimumWidth(), outer_->height());
  }

 private:
  // The date the typed text stands for, when it is one a picker can hold.
  std::optional<forms::DateTime> TextMeans() const {
    const std::optional<QDateTime> read = edit_->Means(ToQDateTime(before_typing_));
    if (!read) return std::nullopt;
    const forms::DateTime date = FromQDateTime(*read);
    if (!date.IsValid()) return std::nullopt;
    return date;
  }
  // Whether the text the user is typing stays as it is: the picker holds the date the last key
  // gave it. Redrawn from the date, a partly typed field would lose its digits and the field its
  // place.
  bool KeepsTyping() const {
    return edit_->Edited() && !picker_.IsNull() && picker_.Displayed() == typed_over_;
  }

  // The picker's format, or when Qt cannot show it, a plain one of the same kind: a time
  // picker never shows a date, nor a date picker a time.
  void SetFormat() {
    const bool time = picker_.Format() == forms::DateFormat::kTime;
    QString format;
    switch (picker_.Format()) {
      case forms::DateFormat::kLongDate:
        format = QLocale().dateFormat(QLocale::LongFormat);
        break;
      case forms::DateFormat::kShortDate:
        format = QtFormatOfStrftime(locale::Current().short_date, PatternsOfLocale());
        break;
      case forms::DateFormat::kTime:
        format = QtFormatOfStrftime(locale::Current().time, PatternsOfLocale());
        break;
      case forms::DateFormat::kCustom:
        format = QtFormatOfCustom(picker_.CustomFormat());
        break;
    }
    const QString own = format;
    if (ShowsTwoDigitYear(format) && !locale::ReadsBackFromTwoDigits(picker_.Displayed().year)) {
      format = WithYearInFull(format);
    }
    const QDateTimeEdit::Sections wanted =
        time ? QDateTimeEdit::TimeSections_Mask
        : picker_.Format() == forms::DateFormat::kCustom
            ? QDateTimeEdit::TimeSections_Mask | QDateTimeEdit::DateSections_Mask
            : QDateTimeEdit::DateSections_Mask;
    const QString before = edit_->displayFormat();
    if (edit_->displayFormat() != format && !format.isEmpty()) edit_->setDisplayFormat(format);
    if (edit_->displayFormat() != format || (edit_->displayedSections() & wanted) == 0) {
      const QString plain = time ? QStringLiteral("HH:mm:ss") : QStringLiteral("yyyy-MM-dd");
      if (edit_->displayFormat() != plain) edit_->setDisplayFormat(plain);
    }
    edit_->SetTypingFormat(edit_->displayFormat() == format ? own : QString());
    // Qt holds a box showing only a time to the day it showed then, and keeps that range when
    // the box shows a date again.
    if (edit_->displayFormat() != before &&
        (edit_->displayedSections() & QDateTimeEdit::DateSections_Mask)) {
      SetRange();
    }
  }
  void SetRange() {
    edit_->setDateTimeRange(QDateTime(QDate(1601, 1, 1), QTime(0, 0)),
                            QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
  }

  QWidget* outer_;
  QCheckBox* check_;
  TypedDateEdit* edit_;
  forms::DatePicker& picker_;
  forms::DateTime before_typing_;  // the picker's date when the box was last drawn from it
  forms::DateTime typed_over_;     // the date the last key gave the picker
};

// Two arrow buttons; the value shows in the buddy text box.
class UpDownMirror : public Mirror {
 public:
  UpDownMirror(MirrorHost& host, forms::UpDown& model, QWidget* parent)
      : Mirror(host, model),
        outer_(new QWidget(parent)),
        up_(new QToolButton(outer_)),
        down_(new QToolButton(outer_)),
        updown_(model) {
    auto* layout = new QVBoxLayout(outer_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoRepeat(true);
      button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    QObject::connect(up_, &QToolButton::clicked, up_,
                     [this] { RunUser([this] { updown_.UserUp(); }); });
    QObject::connect(down_, &QToolButton::clicked, down_,
                     [this] { RunUser([this] { updown_.UserDown(); }); });
  }
  QWidget* Outer() const override { return outer_; }

 protected:
  void SyncOwn() override {}

 private:
  QWidget* outer_;
  QToolButton* up_;
  QToolButton* down_;
  forms::UpDown& updown_;
};

class GridMirror : public Mirror {
 public:
  GridMirror(MirrorHost& host, forms::Grid& model, QWidget* parent)
      : Mirror(host, model),
        view_(new GridView(
            model, [this](const std::function<void()>& action) { RunUser(action); }, parent)) {}
  QWidget* Outer() const override { return view_; }
  QWidget* FocusTarget() const override { return view_->Table(); }
  void AfterUser() override { view_->SyncState(); }
  void AfterKey(const ModelKey& /*key*/) override { view_->EnsureCurrentVisible(); }
  // The grid view handles its own mouse.
  bool Mouse(QObject* /*watched*/, QMouseEvent* /*event*/) override { return false; }

 protected:
  void SyncOwn() override { view_->SyncAll(); }
  void ApplyOwn(const Change& change) override { view_->Apply(change); }

 private:
  GridView* view_;
};

// A timer shows nothing; the container's clock drives it.
class TimerMirror : public Mirror {
 public:
  TimerMirror(MirrorHost& host, forms::Timer& model) : Mirror(host, model) {}
  QWidget* Outer() const override { return nullptr; }

 protected:
  void SyncOwn() override {}
};

bool DefaultBack(Kind kind, forms::Color color) {
  switch (kind) {
    case Kind::kLabel:
    case Kind::kFrame:
    case Kind::kCheckBox:
    case Kind::kOptionButton:
    case Kind::kCommandButton:
    case Kind::kCompositeButton:
      return color == forms::kButtonFace;
    default:
      return color == forms::kWhite;
  }
}

bool EditsText(Kind kind) {
  switch (kind) {
    case Kind::kTextBox:
    case Kind::kComboBox:
    case Kind::kListBox:
    case Kind::kDriveList:
    case Kind::kFolderList:
    case Kind::kFileList:
    case Kind::kDatePicker:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TakesFocus(Kind kind) {
  switch (kind) {
    case Kind::kLabel:
    case Kind::kFrame:
    case Kind::kImageButton:
    case Kind::kUpDown:
    case Kind::kTimer:
      return false;
    default:
      return true;
  }
}

void Mirror::SyncAll() {
  QWidget* outer = Outer();
  if (outer != nullptr) {
    outer->setEnabled(model_.Enabled());
    outer->setToolTip(ToQt(model_.ToolTipText()));
    outer->setFont(ToQFont(model_.TextFont(), QApplication::font()));
    ApplyColors();
  }
  SyncOwn();
  if (outer != nullptr) outer->setVisible(model_.Visible());
}

void Mirror::Apply(const Change& change) {
  QWidget* outer = Outer();
  switch (change.prop) {
    case Prop::kEnabled:
      if (outer != nullptr) outer->setEnabled(model_.Enabled());
      return;
    case Prop::kVisible:
      if (outer != nullptr) outer->setVisible(model_.Visible());
      return;
    case Prop::kToolTipText:
      if (outer != nullptr) outer->setToolTip(ToQt(model_.ToolTipText()));
      SyncOwn();
      return;
    case Prop::kFont:
      if (outer != nullptr) outer->setFont(ToQFont(model_.TextFont(), QApplication::font()));
      ApplyOwn(change);
      return;
    case Prop::kColors:
      ApplyColors();
      ApplyOwn(change);
      return;
    case Prop::kRefresh:
      if (outer != nullptr) outer->update();
      ApplyOwn(change);
      return;
    case Prop::kGeometry:
    case Prop::kTabOrder:
    case Prop::kFocus:
    case Prop::kInterval:
      return;
    default:
      ApplyOwn(change);
      return;
  }
}

void Mirror::ApplyColors() {
  QWidget* outer = Outer();
  if (outer == nullptr) return;
  // Every widget shows its own colours, whatever the frame or form around it has.
  QPalette palette = OwnPalette(outer);
  if (model_.kind() == Kind::kGrid) {
    outer->setPalette(palette);  // the grid view colours its table itself
    return;
  }
  const bool default_back = DefaultBack(model_.kind(), model_.BackColor());
  const bool input = EditsText(model_.kind());
  if (!default_back) {
    QColor back = ToQColor(model_.BackColor());
    palette.setColor(input ? QPalette::Base : QPalette::Window, back);
    if (!input) palette.setColor(QPalette::Button, back);
  }
  if (model_.ForeColor() != forms::kBlack) {
    QColor fore = ToQColor(model_.ForeColor());
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::ButtonText, fore);
  }
  outer->setPalette(palette);
  // A label, button or frame of the default back colour paints no background of its own: the
  // frame or form behind it shows.
  outer->setAutoFillBackground(!default_back && !input);
}

bool Mirror::Mouse(QObject* /*watched*/, QMouseEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) {
    return false;
  }
  if (!TakesFocus(model_.kind()) || model_.HasFocus()) return false;
  bool moved = false;
  host_.Guard([this, &moved] { moved = model_.UserFocus(); });
  return !moved;
}

std::unique_ptr<Mirror> MakeMirror(MirrorHost& host, forms::Widget& model, QWidget* parent) {
  switch (model.kind()) {
    case Kind::kLabel:
      return std::make_unique<LabelMirror>(host, static_cast<forms::Label&>(model), parent);
    case Kind::kTextBox:
      return std::make_unique<TextBoxMirror>(host, static_cast<forms::TextBox&>(model), parent);
    case Kind::kComboBox:
      return std::make_unique<ComboMirror>(host, static_cast<forms::ComboBox&>(model), parent);
    case Kind::kCheckBox:
      return std::make_unique<CheckBoxMirror>(host, static_cast<forms::CheckBox&>(model), parent);
    case Kind::kOptionButton:
      return std::make_unique<OptionMirror>(host, static_cast<forms::OptionButton&>(model), parent);
    case Kind::kFrame:
      return std::make_unique<FrameMirror>(host, static_cast<forms::Frame&>(model), parent);
    case Kind::kCommandButton:
      return std::make_unique<CommandMirror>(host, static_cast<forms::CommandButton&>(model),
                                             parent);
    case Kind::kImageButton:
    case Kind::kCompositeButton:
      return std::make_unique<ToolMirror>(host, model, parent);
    case Kind::kListBox:
    case Kind::kFolderList:
    case Kind::kFileList:
      return std::make_unique<ListMirror>(host, static_cast<forms::ListControl&>(model), parent);
    case Kind::kDriveList:
      return std::make_unique<DriveMirror>(host, static_cast<forms::DriveList&>(model), parent);
    case Kind::kDatePicker:
      return std::make_unique<DateMirror>(host, static_cast<forms::DatePicker&>(model), parent);
    case Kind::kUpDown:
      return std::make_unique<UpDownMirror>(host, static_cast<forms::UpDown&>(model), parent);
    case Kind::kTimer:
      return std::make_unique<TimerMirror>(host, static_cast<forms::Timer&>(model));
    case Kind::kGrid:
      return std::make_unique<GridMirror>(host, static_cast<forms::Grid&>(model), parent);
  }
  return nullptr;
}

QSize PlacedExtent(const QWidget* area) {
  QRect bounds;
  for (QObject* child : area->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    if (!widget->property("kvadPlaced").toBool()) continue;
    bounds = bounds.united(widget->geometry());
  }
  if (bounds.isNull()) return {0, 0};
  return {bounds.right() + 1, bounds.bottom() + 1};
}

}  // namespace kvad::host
