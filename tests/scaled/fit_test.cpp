// The real windows at 200 percent on a 1920 x 1080 screen, where some of them would be larger than
// the screen.

#include <QLayout>
#include <QScreen>
#include <sstream>

#include "../main/main_window_test.h"

namespace quorvane {
namespace {

std::string Text(QRect rect) {
  std::ostringstream text;
  text << rect.width() << " x " << rect.height() << " at " << rect.x() << ", " << rect.y();
  return text.str();
}

// The window, frame and all, lies on the screen, and its layout has the room it asks for: less
// would squeeze the controls until they overlap or are cut off.
void ExpectFits(QWidget& window) {
  SCOPED_TRACE(window.objectName().toStdString());
  const QRect available = window.screen()->availableGeometry();
  const auto onScreen = [&] { return available.contains(window.frameGeometry()); };
  EXPECT_TRUE(WaitFor(onScreen)) << Text(window.frameGeometry()) << " on " << Text(available);
  const QSize needed = window.layout()->totalMinimumSize();
  EXPECT_GE(window.width(), needed.width());
  EXPECT_GE(window.height(), needed.height());
}

class Fitting : public EditorTest {
 protected:
  Fitting() {
    EXPECT_TRUE(StartEditor());
    CreateMap();
  }

  void ExpectFitsWhenShown(const QString& name, const std::function<void()>& open) {
    WhileModal(name, open, [](QWidget& shown) {
      ExpectFits(shown);
      shown.close();
    });
  }
};

TEST_F(Fitting, TheScreenIsTheOneThatTheWindowsDoNotFit) {
  EXPECT_EQ(window->screen()->availableGeometry().size(), QSize(960, 540));
}

TEST_F(Fitting, TheMainWindowFitsWhenRestored) {
  // It starts maximised. One that has not started has the size that it would be restored to.
  const frmMap restored;
  const QRect available = restored.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(QRect(available.topLeft(), restored.size())))
      << Text(restored.geometry());
  ExpectFits(*window);
}

TEST_F(Fitting, TheTriggerAndBriefingWindowsFit) {
  const auto editorFits = [this](QWidget& list, const QString& editor) {
    ExpectFits(list);
    ExpectFitsWhenShown(editor, [&list] { Click(list, "cmdNew"); });
    list.close();
  };
  ChooseMenu(*window, "mnuS_3");
  QWidget* const triggers = ShownWindow("frmTriggerList");
  ASSERT_NE(triggers, nullptr);
  editorFits(*triggers, "frmTriggerEditor");
  WhileModal(
      "frmBriefingList", [this] { ChooseMenu(*window, "mnuS_4"); },
      [&](QWidget& briefings) { editorFits(briefings, "frmBriefingEditor"); });
}

// The window manager can make any window full screen, where it has no frame. Closed so and opened
// again, the trigger list comes back the size of the screen with a frame again, which only the
// window system knows: the widget's copy of the frame is renewed when the window moves.
TEST_F(Fitting, AWindowClosedAtFullScreenFitsWhenOpenedAgain) {
  const auto openTriggers = [this] {
    ChooseMenu(*window, "mnuS_3");
    return ShownWindow("frmTriggerList");
  };
  QWidget* const triggers = openTriggers();
  ASSERT_NE(triggers, nullptr);
  for (int round = 0; round < 2; ++round) {
    triggers->showFullScreen();
    ASSERT_TRUE(WaitFor([&] { return triggers->geometry() == triggers->screen()->geometry(); }));
    Click(*triggers, "cmdClose");
    ASSERT_TRUE(WaitFor([&] { return !triggers->isVisible(); }));
    ASSERT_EQ(openTriggers(), triggers);
    ExpectFits(*triggers);
  }
}

TEST_F(Fitting, EveryOtherWindowFits) {
  for (const auto& entry : {std::pair("mnuS_0", "frmPlayerSettings"),
                            {"mnuS_1", "frmForceSettings"},
                            {"mnuS_2", "frmFileImport"},
                            {"mnuS_6", "frmUnitSettings"},
                            {"mnuS_7", "frmUpgradeSettings"},
                            {"mnuS_8", "frmTechSettings"},
                            {"mnuS_10", "frmScenarioProperties"},
                            {"mnuS_11", "frmStringTable"},
                            {"mnuT_0", "frmMapRevealers"},
                            {"mnuT_1", "frmResize"},
                            {"mnuH_2", "frmAbout"}}) {
    ExpectFitsWhenShown(entry.second, [&] { ChooseMenu(*window, entry.first); });
  }
  ExpectFitsWhenShown("frmNewMap", [this] { Press(*window, Qt::Key_N, Qt::ControlModifier); });
  ChooseMenu(*window, "mnuT_3");
  QWidget* const options = ShownWindow("frmOptions");
  ASSERT_NE(options, nullptr);
  ExpectFits(*options);
}

}  // namespace
}  // namespace quorvane
