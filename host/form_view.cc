/*
 * Shows one model form as Qt widgets and keeps the two in step. Build makes one Mirror per control
 * in Controls() order, syncs each one, lays out the form's area and then every frame, installs the
 * event filters and applies the form's state and focus. OnChange takes the form's change notices:
 * a geometry change relays out the area it touches, the focus goes to ApplyFocus, and any other
 * widget property goes to that widget's mirror. Key presses and mouse buttons on watched widgets
 * are caught in eventFilter, where keys go to Form::PressKey through HandleKey and mouse buttons
 * go to the mirror. Every model call runs inside Guard, and QPointer checks afterwards notice a
 * view that the routine destroyed.
 */
#include "host/form_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <algorithm>
#include <iostream>

namespace kvad::host {
namespace {

using forms::Kind;
using forms::Prop;

// Pixel margin around each flow column, also kept below the placed widgets and added to the size
// hint.
constexpr int kMargin = 6;

// Kinds that share one horizontal row when they follow each other in the flow.
bool ButtonLike(Kind kind) {
  switch (kind) {
    case Kind::kCommandButton:
    case Kind::kImageButton:
    case Kind::kCompositeButton:
    case Kind::kCheckBox:
    case Kind::kOptionButton:
      return true;
    default:
      return false;
  }
}

// A field that a label before it names.
bool IsField(const forms::Widget& widget) {
  switch (widget.kind()) {
    case Kind::kTextBox:
      // A multi-line text box is left out: it stretches in the column instead (see Stretches).
      return !static_cast<const forms::TextBox&>(widget).MultiLine();
    case Kind::kComboBox:
    case Kind::kDatePicker:
    case Kind::kDriveList:
      return true;
    default:
      return false;
  }
}

// Widgets that get stretch factor 1 in the column; when one is present, the column adds no
// trailing stretch, so that widget takes the spare height.
bool Stretches(const forms::Widget& widget) {
  switch (widget.kind()) {
    case Kind::kGrid:
    case Kind::kListBox:
    case Kind::kFolderList:
    case Kind::kFileList:
      return true;
    case Kind::kTextBox:
      return static_cast<const forms::TextBox&>(widget).MultiLine();
    default:
      return false;
  }
}

// setFixedWidth/Height pin both the minimum and the maximum, so a widget that goes from flow to
// placed, or loses a width, would otherwise keep the size from the last pass.
void ClearSizeLimits(QWidget* widget) {
  widget->setMinimumSize(0, 0);
  widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

// A zero or negative Width or Height counts as not set, so such a widget flows.
bool IsPlaced(const forms::Widget& widget) { return widget.Width() > 0 && widget.Height() > 0; }

// Build runs before the view observes the form, so the first notice finds every mirror made. The
// view also filters its own events, so keys and clicks on its bare surface reach eventFilter with
// no mirror.
FormView::FormView(forms::Form& form, QWidget* parent) : QWidget(parent), form_(&form) {
  setFocusPolicy(Qt::NoFocus);
  Build();
  form.AddObserver(this);
  installEventFilter(this);
}

FormView::~FormView() {
  // Detaching first means the form sends no notices while the view is being torn down.
  Detach();
  // The Qt widgets go while the maps their signals touch are whole.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
}

void FormView::Detach() {
  // A second call does nothing; every entry point checks form_ for null afterwards.
  if (form_ == nullptr) return;
  form_->RemoveObserver(this);
  form_ = nullptr;
}

Mirror* FormView::MirrorOf(const forms::Widget* widget) const {
  if (widget == nullptr) return nullptr;
  auto it = by_widget_.find(widget);
  return it == by_widget_.end() ? nullptr : it->second;
}

QWidget* FormView::QtWidget(const forms::Widget& widget) const {
  Mirror* mirror = MirrorOf(&widget);
  return mirror != nullptr ? mirror->Outer() : nullptr;
}

// Linear search in creation order; the first mirror whose model's Name matches exactly wins.
QWidget* FormView::QtWidget(std::string_view name) const {
  for (const auto& mirror : mirrors_) {
    if (mirror->model().Name() == name) return mirror->Outer();
  }
  return nullptr;
}

QWidget* FormView::QtFocusTarget(const forms::Widget& widget) const {
  Mirror* mirror = MirrorOf(&widget);
  return mirror != nullptr ? mirror->FocusTarget() : nullptr;
}

QWidget* FormView::AreaOf(const forms::Frame* frame) const {
  // Falls back to the view itself when the frame is null, has no mirror, or its mirror has no
  // Area.
  if (frame == nullptr) return const_cast<FormView*>(this);
  Mirror* mirror = MirrorOf(frame);
  return mirror != nullptr && mirror->Area() != nullptr ? mirror->Area()
                                                        : const_cast<FormView*>(this);
}

void FormView::Build() {
  for (forms::Widget* widget : form_->Controls()) {
    // AreaOf looks up the container's mirror now, so a frame must come before its children in
    // Controls(); a child whose frame has no mirror yet is created in the view itself.
    std::unique_ptr<Mirror> mirror = MakeMirror(*this, *widget, AreaOf(widget->Container()));
    by_widget_[widget] = mirror.get();
    mirrors_.push_back(std::move(mirror));
  }
  for (const auto& mirror : mirrors_) mirror->SyncAll();
  // The form's area is laid out first, then each frame in Controls() order.
  LayoutArea(nullptr);
  for (forms::Widget* widget : form_->Controls()) {
    if (widget->kind() == Kind::kFrame) LayoutArea(static_cast<forms::Frame*>(widget));
  }
  for (const auto& mirror : mirrors_) Watch(*mirror);
  ApplyFormState();
  // Focus is applied last, once every Qt widget exists.
  ApplyFocus();
}

void FormView::AddMissingMirrors() {
  const std::vector<forms::Widget*>& controls = form_->Controls();
  // New controls are taken to be appended: if mirrors_ holds 5 and Controls() holds 7, controls[5]
  // and controls[6] get mirrors.
  if (controls.size() == mirrors_.size()) return;
  std::vector<const forms::Frame*> areas;
  for (std::size_t i = mirrors_.size(); i < controls.size(); ++i) {
    forms::Widget* widget = controls[i];
    std::unique_ptr<Mirror> mirror = MakeMirror(*this, *widget, AreaOf(widget->Container()));
    by_widget_[widget] = mirror.get();
    mirror->SyncAll();
    Watch(*mirror);
    mirrors_.push_back(std::move(mirror));
    // Each container is gathered once, so an area that gains several widgets is laid out only
    // once; a null container stands for the form's own area.
    if (std::find(areas.begin(), areas.end(), widget->Container()) == areas.end()) {
      areas.push_back(widget->Container());
    }
  }
  for (const forms::Frame* frame : areas) LayoutArea(frame);
}

void FormView::Watch(Mirror& mirror) {
  QWidget* outer = mirror.Outer();
  if (outer == nullptr) return;
  auto add = [this, &mirror](QWidget* widget) {
    // emplace fails for a widget already watched, so calling Watch again (Rewatch) only adds new
    // descendants and never installs a filter twice.
    if (!watched_.emplace(widget, &mirror).second) return;
    widget->installEventFilter(this);
    // Drops the entry when the Qt widget dies, so a reused address is never taken for the old
    // widget.
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { watched_.erase(gone); });
  };
  add(outer);
  if (!mirror.OwnsDescendants()) return;
  // Watching every descendant lets keys and clicks on the inner parts of a compound widget reach
  // eventFilter.
  for (QWidget* widget : outer->findChildren<QWidget*>()) add(widget);
}

void FormView::Rewatch(Mirror& mirror) { Watch(mirror); }

void FormView::LayoutArea(const forms::Frame* frame) {
  QWidget* area = AreaOf(frame);
  std::vector<forms::Widget*> children;
  if (frame != nullptr) {
    children = frame->Children();
  } else {
    for (forms::Widget* widget : form_->Controls()) {
      if (widget->Container() == nullptr) children.push_back(widget);
    }
  }
  // A QWidget holds one layout at a time, so the old one must go before the new QVBoxLayout
  // installs itself on the area.
  delete area->layout();
  auto* column = new QVBoxLayout(area);
  column->setSizeConstraint(QLayout::SetNoConstraint);
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

  std::vector<Mirror*> flow;
  for (forms::Widget* child : children) {
    Mirror* mirror = MirrorOf(child);
    if (mirror == nullptr || mirror->Outer() == nullptr) continue;
    QWidget* widget = mirror->Outer();
    bool placed = IsPlaced(*child);
    // Remembers how the widget was laid out; GeometryChanged compares against this to choose
    // between moving it and a full relayout.
    placed_[child] = placed;
    widget->setProperty("kvadPlaced", placed);
    // Placed widgets are never added to the layout: setGeometry positions them absolutely.
    if (placed) {
      PlaceWidget(*mirror);
      continue;
    }
    ClearSizeLimits(widget);
    if (child->Width() > 0) widget->setFixedWidth(Px(child->Width()));
    if (child->Height() > 0) widget->setFixedHeight(Px(child->Height()));
    flow.push_back(mirror);
  }

  bool stretches = false;
  const std::size_t count = flow.size();
  // Grouping example: a flow of Label, TextBox, UpDown, CommandButton, CommandButton, Grid gives a
  // row label + field (stretch 1) + up-down, a row of both buttons closed by a stretch, then the
  // grid with stretch 1 and no trailing stretch.
  for (std::size_t i = 0; i < count;) {
    forms::Widget& widget = flow[i]->model();
    if (ButtonLike(widget.kind())) {
      auto* row = new QHBoxLayout();
      while (i < count && ButtonLike(flow[i]->model().kind())) row->addWidget(flow[i++]->Outer());
      row->addStretch(1);
      column->addLayout(row);
      continue;
    }
    bool label_row =
        widget.kind() == Kind::kLabel && i + 1 < count && IsField(flow[i + 1]->model());
    bool buddy_row = widget.kind() == Kind::kTextBox && i + 1 < count &&
                     flow[i + 1]->model().kind() == Kind::kUpDown;
    if (label_row || buddy_row) {
      auto* row = new QHBoxLayout();
      row->addWidget(flow[i++]->Outer());
      if (label_row) row->addWidget(flow[i++]->Outer(), 1);
      // After a label and its field, an up-down that follows joins the same row as well.
      if (i < count && flow[i]->model().kind() == Kind::kUpDown) row->addWidget(flow[i++]->Outer());
      column->addLayout(row);
      continue;
    }
    bool stretch = Stretches(widget);
    stretches = stretches || stretch;
    column->addWidget(flow[i++]->Outer(), stretch ? 1 : 0);
  }
  if (!stretches) column->addStretch(1);
  // Runs after the layout is rebuilt, so the top margin clears the placed widgets.
  UpdateFlowMargin(frame);
  area->updateGeometry();
}

void FormView::PlaceWidget(Mirror& mirror) {
  forms::Widget& widget = mirror.model();
  QWidget* qt = mirror.Outer();
  int origin_left = 0;
  int origin_top = 0;
  // Positions are the form's; inside a placed frame they count from the frame's corner.
  if (const forms::Frame* frame = widget.Container(); frame != nullptr && IsPlaced(*frame)) {
    origin_left = frame->Left();
    origin_top = frame->Top();
  }
  ClearSizeLimits(qt);
  // Example: a widget at Left 1500 inside a placed frame at Left 300 is set at Px(1200) from the
  // frame's corner. Its width never drops below the mirror's MinimumWidth.
  qt->setGeometry(Px(widget.Left() - origin_left), Px(widget.Top() - origin_top),
                  std::max(Px(widget.Width()), mirror.MinimumWidth()), Px(widget.Height()));
  if (widget.kind() == Kind::kGrid) {
    // lower puts a grid beneath every sibling, and raise puts each other placed widget on top in
    // call order, so later widgets cover earlier ones.
    qt->lower();
  } else {
    qt->raise();
  }
}

void FormView::UpdateFlowMargin(const forms::Frame* frame) {
  QWidget* area = AreaOf(frame);
  auto* column = qobject_cast<QBoxLayout*>(area->layout());
  if (column == nullptr) return;
  // The height of the placed extent is taken as the bottom edge of the placed widgets in area
  // coordinates.
  int placed_bottom = PlacedExtent(area).height();
  // Example: placed widgets ending at 100 with the contents starting at 0 give a top margin of
  // 106; with nothing placed the margin stays kMargin.
  int top = placed_bottom > 0
                ? std::max(kMargin, placed_bottom - area->contentsRect().top() + kMargin)
                : kMargin;
  QMargins margins = column->contentsMargins();
  // Setting margins only when they differ avoids needless relayouts.
  if (margins.top() != top) {
    margins.setTop(top);
    column->setContentsMargins(margins);
  }
}

void FormView::GeometryChanged(forms::Widget& widget) {
  Mirror* mirror = MirrorOf(&widget);
  if (mirror == nullptr || mirror->Outer() == nullptr) return;
  bool placed = IsPlaced(widget);
  auto it = placed_.find(&widget);
  // A widget missing from placed_ counts as not placed.
  bool was_placed = it != placed_.end() && it->second;
  // Moving a placed widget only needs it re-placed; any switch between placed and flowing, or a
  // flowing size change, needs its whole area rebuilt.
  if (placed && was_placed) {
    PlaceWidget(*mirror);
    UpdateFlowMargin(widget.Container());
    AreaOf(widget.Container())->updateGeometry();
  } else {
    LayoutArea(widget.Container());
  }
  // A frame's own change also affects the origin and room of its children, so they are laid out
  // again.
  if (widget.kind() == Kind::kFrame) LayoutArea(static_cast<forms::Frame*>(&widget));
}

void FormView::ApplyFocus() {
  if (form_ == nullptr) return;
  forms::Widget* owner = form_->ActiveControl();
  QWidget* target = owner != nullptr ? QtFocusTarget(*owner) : nullptr;
  if (target == nullptr) target = this;
  // Skipping a widget that already has the focus avoids repeated focus events.
  if (target->hasFocus()) return;
  target->setFocus(Qt::OtherFocusReason);
}

void FormView::ApplyFormState() {
  if (form_ == nullptr) return;
  setEnabled(form_->Enabled());
  // Only a dialog's caption goes to the title of the window that holds the view.
  if (form_->kind() == forms::FormKind::kDialog) window()->setWindowTitle(ToQt(form_->Caption()));
  // kButtonFace restores the default palette with no fill; any other colour fills the view's
  // background.
  if (form_->BackColor() != forms::kButtonFace) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(form_->BackColor()));
    setPalette(colors);
    setAutoFillBackground(true);
  } else {
    setPalette(QPalette());
    setAutoFillBackground(false);
  }
  updateGeometry();
}

void FormView::OnChange(const forms::Change& change) {
  if (form_ == nullptr) return;
  // Runs for every notice, so a notice about a widget added just now finds its mirror.
  AddMissingMirrors();
  if (change.prop == Prop::kFocus) {
    ApplyFocus();
    return;
  }
  // A null widget means the notice is about the form itself.
  if (change.widget == nullptr) {
    switch (change.prop) {
      case Prop::kVisible:
        if (form_->Visible()) ApplyFocus();
        if (on_visible) on_visible(form_->Visible());
        return;
      case Prop::kRefresh:
        update();
        return;
      default:
        ApplyFormState();
        return;
    }
  }
  Mirror* mirror = MirrorOf(change.widget);
  if (mirror == nullptr) return;
  if (change.prop == Prop::kGeometry) {
    GeometryChanged(*change.widget);
    return;
  }
  mirror->Apply(change);
  // MultiLine changes what IsField and Stretches return, so the container's rows are rebuilt.
  if (change.prop == Prop::kMultiLine) LayoutArea(change.widget->Container());
  // Qt takes the focus away from a widget that becomes hidden or disabled, so it is given again to
  // whatever the model names.
  if ((change.prop == Prop::kVisible || change.prop == Prop::kEnabled) &&
      form_->ActiveControl() == change.widget) {
    ApplyFocus();
  }
}

QSize FormView::sizeHint() const {
  // The largest of the layout's hint, the placed extent plus a margin, and the form's own size
  // when both Width and Height are set.
  QSize hint = layout() != nullptr ? layout()->totalSizeHint() : QSize(0, 0);
  hint = hint.expandedTo(PlacedExtent(this) + QSize(kMargin, kMargin));
  if (form_ != nullptr && form_->Width() > 0 && form_->Height() > 0) {
    hint = hint.expandedTo(QSize(Px(form_->Width()), Px(form_->Height())));
  }
  return hint;
}

QSize FormView::minimumSizeHint() const {
  // Leaves out the form's own size, so the view may shrink below it.
  QSize hint = layout() != nullptr ? layout()->totalMinimumSize() : QSize(0, 0);
  return hint.expandedTo(PlacedExtent(this));
}

void FormView::ReportError(const std::string& text) {
  if (on_error) {
    on_error(text);
  } else {
    std::cerr << "kvad: " << text << std::endl;
  }
}

// Once detached, the action is dropped. Every exception is caught so none unwinds through Qt's
// event loop.
void FormView::Guard(const std::function<void()>& action) {
  if (form_ == nullptr) return;
  try {
    action();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("unknown error in a control's routine");
  }
}

void FormView::Run(Mirror& mirror, const std::function<void()>& action) {
  if (form_ == nullptr) return;
  // The action may destroy the view, for example by closing the form; AfterUser runs only if the
  // view survived and is still attached.
  QPointer<FormView> self(this);
  Guard(action);
  if (self != nullptr && form_ != nullptr) mirror.AfterUser();
}

bool FormView::HandleKey(QObject* watched, QKeyEvent* event) {
  const ModelKey key = TranslateKey(*event);
  // Keys that TranslateKey maps to nothing stay with Qt.
  if (key.key_code == 0 && key.ch == 0) return false;
  forms::Widget* target = form_->ActiveControl();
  Mirror* mirror = MirrorOf(target);
  const bool plain = (key.shift & (forms::kCtrlMask | forms::kAltMask)) == 0;
  // Tab, every Alt combination and unmodified Return or Escape are routed: the form handles them
  // and they never reach Qt. Example: Ctrl+C on a date field is not routed and can be passed if
  // the mirror asks for it.
  const bool routed =
      key.key_code == forms::kKeyTab || (key.shift & forms::kAltMask) != 0 ||
      (plain && (key.key_code == forms::kKeyReturn || key.key_code == forms::kKeyEscape));
  auto it = watched_.find(watched);
  // A key is passed only when it came from a Qt widget of the active control's own mirror.
  const bool pass = mirror != nullptr && !routed && it != watched_.end() && it->second == mirror &&
                    mirror->PassKeyToQt(key);
  if (routed && mirror != nullptr) mirror->Settle();
  QPointer<FormView> self(this);
  Guard([this, &key] { form_->PressKey(key.key_code, key.shift, key.ch); });
  // Returning true without touching members: the form's handler may have destroyed the view.
  if (self == nullptr || form_ == nullptr) return true;
  // AfterUser and AfterKey run only when the focus stayed on the same control; a routed key may
  // have moved it.
  if (mirror != nullptr && form_->ActiveControl() == target) {
    mirror->AfterUser();
    Guard([mirror, &key] { mirror->AfterKey(key); });
  }
  if (pass && self != nullptr && form_ != nullptr) {
    // Qt edits too (a date field, the clipboard); delivered here so that, should the widget
    // ignore it, its parents do not hand the same key to the form again.
    passing_ = true;
    QCoreApplication::sendEvent(watched, event);
    passing_ = false;
  }
  return true;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  // Besides the four types below, every event keeps Qt's normal handling.
  if (form_ == nullptr || passing_) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress &&
      type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
    return false;
  }
  Mirror* mirror = nullptr;
  // On the view itself mirror stays null: a key still goes to the form, but a mouse button is left
  // to Qt after settling.
  if (watched != this) {
    auto it = watched_.find(watched);
    if (it == watched_.end()) return false;
    mirror = it->second;
  }
  // Pop-ups (a combo's list, a calendar) are windows of their own and keep Qt's handling.
  if (auto* widget = qobject_cast<QWidget*>(watched);
      widget != nullptr && widget->window() != window()) {
    return false;
  }
  if (type == QEvent::KeyPress) return HandleKey(watched, static_cast<QKeyEvent*>(event));
  if (Mirror* active = MirrorOf(form_->ActiveControl());
      type == QEvent::MouseButtonPress && active != nullptr && active != mirror) {
    active->Settle();
  }
  // The mirror decides whether the mouse event is consumed.
  if (mirror == nullptr) return false;
  return mirror->Mouse(watched, static_cast<QMouseEvent*>(event));
}

void FormView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Made before it had a window, the view gives the Qt focus once it shows.
  ApplyFocus();
}

void FormView::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Several paints before the queued call runs lead to a single Paint.
  if (paint_pending_ || !on_paint) return;
  // The form's widgets are windows of their own in the original, so their repainting never
  // makes the form paint. Qt paints the view beneath a child that is not opaque whenever the
  // child repaints (a caret blinks, a grid is refreshed); such a paint covers only children
  // and is not the form's. Raising Paint for it would loop: the controls refresh their grids
  // from Paint.
  QRegion own = event->region();
  // Subtracting every visible child leaves only the view's own uncovered area; for example, a
  // repaint under a blinking caret covers only its text box and leaves nothing.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && !child->isWindow()) own -= child->geometry();
  }
  if (own.isEmpty()) return;
  // The form's Paint runs after Qt's painting: a handler may open a box or change widgets,
  // neither of which may happen inside a paint event.
  paint_pending_ = true;
  // The timer is bound to this view, so it never fires after the view is destroyed.
  QTimer::singleShot(0, this, [this] {
    paint_pending_ = false;
    if (form_ != nullptr && on_paint) Guard(on_paint);
  });
}

}  // namespace kvad::host
