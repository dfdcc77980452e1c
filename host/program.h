#pragma once
// The kvad program: plays the page for one control in a Qt window.
//
//   create the control by its registered name -> fill the property bag (bag file, then
//   --param values) -> ReadProperties -> show the surface in the main window -> Show -> Paint on
//   repaints ... the user closes the window -> WriteProperties into the bag file (only with
//   --bag) -> Terminate.
//
// Bad arguments, an unknown control and an unreadable bag file are reported on stderr before
// any window opens.

#include <functional>

class QMainWindow;

namespace kvad::host {

class QtContainer;

struct ProgramHooks {
  // Called once the main window is shown and the control's Show ran, before the event loop;
  // tests act as the user here and close the window.
  std::function<void(QMainWindow& window, QtContainer& container)> after_show;
};

// Runs the program with argv as given to main (a QApplication is made unless one exists).
// Returns the exit status.
int RunProgram(int argc, char** argv, const ProgramHooks& hooks = {});

}  // namespace kvad::host
