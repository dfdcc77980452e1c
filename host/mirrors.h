#pragma once
// Mirrors: each model widget's counterpart in Qt. A mirror makes the Qt widgets for one model
// widget, copies the model's state into them (with their signals blocked, so copying never
// looks like the user), and turns the Qt signals that only the user causes (clicked, activated,
// textEdited...) into the model's User* calls. The form view owns the mirrors, lays them out
// and routes keys and focus.

#include <QWidget>
#include <functional>
#include <memory>

#include "host/qt_convert.h"
#include "platform/forms/forms.h"

class QMouseEvent;

namespace kvad::host {

class Mirror;

// What a mirror needs from the form view around it.
class MirrorHost {
 public:
  virtual ~MirrorHost() = default;
  // Runs a user action on the model: exceptions are reported, never passed to Qt; afterwards
  // the mirror copies the model's state again (the model may have refused the action).
  virtual void Run(Mirror& mirror, const std::function<void()>& action) = 0;
  // Runs model code that raises no events (selection sync); exceptions are reported.
  virtual void Guard(const std::function<void()>& action) = 0;
  // The mirror's Qt widgets were replaced or added (a combo became editable): watch them.
  virtual void Rewatch(Mirror& mirror) = 0;
  // False once the view let go of its form: the model may be gone.
  virtual bool Attached() const = 0;
};

class Mirror {
 public:
  Mirror(MirrorHost& host, forms::Widget& model) : host_(host), model_(model) {}
  virtual ~Mirror() = default;
  Mirror(const Mirror&) = delete;
  Mirror& operator=(const Mirror&) = delete;

  forms::Widget& model() const { return model_; }
  // The outermost Qt widget, laid out in the form; null for widgets that show nothing (timer).
  virtual QWidget* Outer() const = 0;
  // The Qt widget that takes the keyboard focus when the model gives this widget the focus.
  virtual QWidget* FocusTarget() const { return Outer(); }
  // Frames: where the widgets inside go.
  virtual QWidget* Area() const { return nullptr; }
  // Whether the mirror's widgets below Outer are its own (to be watched for keys and mouse);
  // a frame's children belong to other mirrors.
  virtual bool OwnsDescendants() const { return true; }
  // The narrowest the widget is drawn, whatever width its model gives it (0: no limit): what it
  // shows must fit whole in the user's font and format.
  virtual int MinimumWidth() const { return 0; }

  // Copies the whole model state into Qt.
  void SyncAll();
  // Applies one change of the model widget (geometry is the form view's business).
  void Apply(const forms::Change& change);
  // After a user action on this widget: copies the state again.
  virtual void AfterUser() { SyncAll(); }
  // Whether Qt handles a key itself after the model saw it (date editing, clipboard keys).
  virtual bool PassKeyToQt(const ModelKey& /*key*/) const { return false; }
  // After the form took a key while this widget had the focus: what the Qt widget adds to
  // the model's own key handling (opening a drop-down, moving in a file list).
  virtual void AfterKey(const ModelKey& /*key*/) {}
  // The user turns from the widget (a key the form routes, such as Tab or Enter, or a press on
  // another widget) before the form sees it: what the user was typing in the Qt widget and the
  // model has not taken as it is shows the model's state again.
  virtual void Settle() {}
  // A mouse event on one of the mirror's widgets, before Qt sees it; true eats it. By default a
  // press on a widget that takes the focus moves the model's focus there first, and is eaten
  // when the model refuses (Validate of the widget left cancelled: the click is dropped).
  virtual bool Mouse(QObject* watched, QMouseEvent* event);

 protected:
  // The kind's own state, all of it.
  virtual void SyncOwn() = 0;
  // One change of the kind's own state; by default all of it is copied again.
  virtual void ApplyOwn(const forms::Change& /*change*/) { SyncOwn(); }
  void ApplyColors();
  void RunUser(const std::function<void()>& action) { host_.Run(*this, action); }

  MirrorHost& host_;
  forms::Widget& model_;
};

// Whether a widget of this kind takes the focus in the model.
bool TakesFocus(forms::Kind kind);

// Makes the mirror of a model widget, its Qt widgets children of parent.
std::unique_ptr<Mirror> MakeMirror(MirrorHost& host, forms::Widget& model, QWidget* parent);

// The bounding size of the children of area placed at explicit positions (the widgets that the
// form view marked with the "kvadPlaced" property).
QSize PlacedExtent(const QWidget* area);

}  // namespace kvad::host
