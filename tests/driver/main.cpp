// The entry point of every window test: real windows, on a screen that needs no display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// The font library keeps its caches until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVANE_TEST_SCREEN);
  qputenv("PULSE_SERVER", "unix:/nowhere");  // Tests are not to be heard.
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QLocale::setDefault(QLocale::English);
  return RUN_ALL_TESTS();
}
