#pragma once
// The Qt view of one model form: a mirror per widget, laid out from the form's order and
// grouping, kept up to date from the form's change notices, feeding the user's input back as
// model events.
//
// Layout. A widget whose Width and Height are both set (twips) sits at Left/Top (twips / 15 =
// pixels): positions are the form's, so inside a placed frame they count from the frame's
// corner; inside a frame that flows they count from that frame's corner. The other widgets
// flow in declaration order, top to bottom, below the placed ones: runs of buttons share a row,
// a label shares a row with the field after it, a text box with the up-down after it. A width or
// height set alone fixes that size in the flow. Placed widgets are stacked above the flow, and
// above placed grids, so an editor moved over a grid cell covers that cell.
//
// Input. The model is the truth for the focus: Qt widgets never take the focus themselves; the
// view gives the Qt focus to the widget the model names. Every key goes to Form::PressKey (the
// model edits text boxes, moves grid cells, routes Enter, Esc, Tab and access keys); only what
// the model leaves to the toolkit (date editing, clipboard keys) also reaches Qt. Before a key
// the form routes and before a press on another widget, the widget with the focus settles what
// the user typed into it (Mirror::Settle). A mouse press moves the model's focus first, and is
// dropped when Validate refuses. Clicks, picks and edits go to the widgets' User* methods.
//
// Widgets added to the form after the view was made get their Qt widgets with the form's next
// change notice.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "host/mirrors.h"
#include "platform/forms/forms.h"

namespace kvad::host {

class FormView : public QWidget, public MirrorHost, private forms::FormObserver {
 public:
  explicit FormView(forms::Form& form, QWidget* parent = nullptr);
  ~FormView() override;

  // The form, or null once detached.
  forms::Form* form() const { return form_; }
  // Stops observing the form and never touches it again (the form may be destroyed after).
  void Detach();

  // The Qt widget that shows a model widget (null for a timer or an unknown widget).
  QWidget* QtWidget(const forms::Widget& widget) const;
  QWidget* QtWidget(std::string_view name) const;
  // The Qt widget that takes the keyboard focus for a model widget.
  QWidget* QtFocusTarget(const forms::Widget& widget) const;

  // Called, outside Qt's paint handling, after Qt painted the view: the form's Paint.
  std::function<void()> on_paint;
  // The form was shown (true) or hidden (false).
  std::function<void(bool)> on_visible;
  // A model routine let an exception through (the text of the error); stderr by default.
  std::function<void(const std::string&)> on_error;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // MirrorHost
  void Run(Mirror& mirror, const std::function<void()>& action) override;
  void Guard(const std::function<void()>& action) override;
  void Rewatch(Mirror& mirror) override;
  bool Attached() const override { return form_ != nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnChange(const forms::Change& change) override;
  void Build();
  // Makes the mirrors of widgets added to the form since the view was built.
  void AddMissingMirrors();
  void Watch(Mirror& mirror);
  Mirror* MirrorOf(const forms::Widget* widget) const;
  // The Qt widget the children of the frame (null: of the form) are laid out in.
  QWidget* AreaOf(const forms::Frame* frame) const;
  void LayoutArea(const forms::Frame* frame);
  void PlaceWidget(Mirror& mirror);
  void UpdateFlowMargin(const forms::Frame* frame);
  void GeometryChanged(forms::Widget& widget);
  void ApplyFocus();
  void ApplyFormState();
  bool HandleKey(QObject* watched, QKeyEvent* event);
  void ReportError(const std::string& text);

  forms::Form* form_;
  std::vector<std::unique_ptr<Mirror>> mirrors_;
  std::unordered_map<const forms::Widget*, Mirror*> by_widget_;
  std::unordered_map<QObject*, Mirror*> watched_;  // Qt widget -> its mirror
  std::unordered_map<const forms::Widget*, bool> placed_;
  bool paint_pending_ = false;
  bool passing_ = false;  // a key the form took is being handed to Qt as well
};

// Whether the model widget has explicit geometry (Width and Height both set).
bool IsPlaced(const forms::Widget& widget);

}  // namespace kvad::host
