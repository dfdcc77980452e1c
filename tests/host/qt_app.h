#pragma once
// The one QApplication of a test binary, made on first use on the offscreen platform.

#include <QApplication>

namespace kvad::host::testing {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "kvad_host_test";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace kvad::host::testing
