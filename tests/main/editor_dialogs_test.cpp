// The windows that concern no map: options, grid, splash, about and tip.

#include <QColorDialog>
#include <set>

#include "common/number_box.h"
#include "common/paths.h"
#include "main/dialogs/frm_splash.h"
#include "main/dialogs/frm_tip.h"
#include "main_window_test.h"
#include "platform/system.h"

namespace quorvane {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

class EditorDialogs : public MainWindowTest {
 protected:
  // The options window does not block, so it can be handed back to the test and used after the
  // menu call returns.
  QWidget& Options() {
    ChooseMenu(*window, "mnuT_3");
    return *window->findChild<QWidget*>("frmOptions");
  }
  // The grid dialog is modal: the menu call returns only once it closes, so the steps are passed
  // in, and each of them must end by closing the dialog.
  void EditGrid(const std::function<void(QWidget&)>& use) {
    WhileModal(
        "frmGridSettings", [this] { ChooseMenu(*window, "mnuE_6"); }, use);
  }
};

TEST_F(EditorDialogs, OptionsAreStoredByOkAlone) {
  Settings stored = LoadSettings();
  stored.MaxBriefings = 70'000;  // More than its box can show.
  SaveSettings(stored);
  Enter(Options(), "numMaxThg2", "7");
  // The 7 typed before this click turns up nowhere in the settings expected below: Command1 drops
  // what was entered.
  Click(*ShownWindow("frmOptions"), "Command1");

  QWidget& options = Options();
  Enter(options, "numMaxUnit", "3000");
  Enter(options, "numMaxTrig", "");
  Enter(options, "numGridX", "0");
  Enter(options, "numGridY", "");
  Enter(options, "txtPathBrush", "/brushes");
  Enter(options, "txtPathData", "");
  Click(options, "chkPathSave");
  Click(options, "chkGridSnap");
  Click(options, "cmdOk");

  EXPECT_FALSE(options.isVisible());
  // FieldsAre goes by the order and number of the members of Settings, so a new member needs a new
  // value here. The 0 typed for numGridX comes out as 1, the emptied numGridY as 32, and the
  // 70'000 survives an OK although its box cannot show it.
  EXPECT_THAT(LoadSettings(),
              FieldsAre(3000, 1024, 2048, 70'000, true, false, true, 1, 32, FieldsAre("", true),
                        FieldsAre("", false), FieldsAre("/brushes", true), ""));
}

TEST_F(EditorDialogs, EachFolderIsStoredAsTypedSoThatAnEmptiedOneIsCleared) {
  // Reads the settings from storage afresh at each call. The order of the folders must match that
  // of the cases below, because one index serves both.
  const auto folders = [] {
    const Settings settings = LoadSettings();
    return std::array{settings.PathOpen.Folder, settings.PathSave.Folder,
                      settings.PathBrushes.Folder, settings.PathData};
  };
  const struct {
    const char* Box;
    std::string Value;
  } cases[] = {{"txtPathOpen", "PathOpen"},
               {"txtPathSave", "PathSave"},
               {"txtPathBrush", "PathBrushes"},
               {"txtPathData", "PathData"}};
  Settings stored = LoadSettings();
  stored.PathOpen.Folder = "/maps/open";
  stored.PathSave.Folder = "/maps/save";
  stored.PathBrushes.Folder = "/brushes";
  SaveSettings(stored);
  // One entry is emptied per round and stays so: after the second round the first two must be
  // empty and the other two untouched, which shows that no box clears a neighbour's folder.
  auto expected = folders();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    QWidget& options = Options();
    Click(options, cases[i].Box);
    Press(options, Qt::Key_A, Qt::ControlModifier);
    Press(options, Qt::Key_Delete);
    Click(options, "cmdOk");
    expected[i].clear();
    EXPECT_EQ(folders(), expected) << cases[i].Box;
    // The line breaks on both sides make this match a whole line, such as "PathSave=", so the key
    // must still be there with nothing after it.
    EXPECT_THAT(Contents(ConfigFolder() / "registry.ini"),
                HasSubstr('\n' + cases[i].Value + "=\n"));
  }

  QWidget& options = Options();
  Enter(options, "txtPathSave", "/maps/My Maps ");
  Enter(options, "txtPathData", ToText(sandbox.Data()));
  Press(options, Qt::Key_Return);
  EXPECT_FALSE(options.isVisible());
  // The space at the end of "My Maps " is kept, and the two folders not typed again remain empty
  // from the loop.
  EXPECT_EQ(folders(), (std::array<Path, 4>{"", "/maps/My Maps ", "", sandbox.Data()}));
}

TEST_F(EditorDialogs, TheGridSpacingLimitsTheOffsetAndABlankBoxKeepsItsValue) {
  EditGrid([](QWidget& dialog) {
    Enter(dialog, "numSpacingX", "16");
    Enter(dialog, "numOffsetX", "20");
    // A spacing of 16 allows offsets up to 15, so the 20 is cut to 15. The vertical offset of 20
    // stands, being below its spacing of 32.
    EXPECT_EQ(Find<NumberBox>(dialog, "numOffsetX").Value(), 15);
    Enter(dialog, "numOffsetY", "20");
    Press(dialog, Qt::Key_Return);
  });
  EditGrid([](QWidget& dialog) {
    Enter(dialog, "numOffsetX", "");
    Enter(dialog, "numSpacingY", "3");
    // Takes away the 3 just typed, so the box is blank when Return confirms and the vertical
    // spacing stays 32, not 3.
    Press(dialog, Qt::Key_Backspace);
    Press(dialog, Qt::Key_Return);
  });
  EditGrid([](QWidget& dialog) {
    Enter(dialog, "numSpacingX", "64");
    Press(dialog, Qt::Key_Escape);
  });
  // The 15 outlived a blank box, and the spacing is still 16 because Escape threw the 64 away.
  EXPECT_THAT(window->Grid(), FieldsAre(false, false, 16, 32, 15, 20, QColor(Qt::black)));
}

TEST_F(EditorDialogs, TheGridIsDrawnInTheChosenColour) {
  ChooseMenu(*window, "mnuE_8");
  EditGrid([](QWidget& dialog) {
    // Red is confirmed and blue is then cancelled, so the grid must stay red.
    for (const auto& choice : {std::pair(Qt::red, Qt::Key_Return), {Qt::blue, Qt::Key_Escape}}) {
      WhileModal(
          "cdlMain", [&] { Click(dialog, "picColor"); },
          [&](QWidget& chooser) {
            // The cast is unchecked and relies on picColor opening a colour dialog.
            static_cast<QColorDialog&>(chooser).setCurrentColor(choice.first);
            Press(chooser, choice.second);
          });
    }
    Click(dialog, "cmdOK");
  });
  // With a spacing of 32 and no offset, x = 32 lies on a vertical line, while y = 10 keeps clear
  // of the horizontal ones.
  EXPECT_EQ(View().grab().toImage().pixelColor(32, 10), Qt::red);
}

TEST_F(EditorDialogs, AboutNamesTheVersion) {
  WhileModal(
      "frmAbout", [this] { ChooseMenu(*window, "mnuH_2"); },
      [](QWidget& about) {
        EXPECT_EQ(Find<QLabel>(about, "lblVersion").text(), "Version " + ProgramVersion());
        Press(about, Qt::Key_Escape);
      });
}

using SmallWindows = EditorTest;

TEST_F(SmallWindows, TheSplashEndsAtAClickOrByItself) {
  frmSplash splash(nullptr);
  auto& timer = Find<QTimer>(splash, "Timer1");
  // With its signals blocked the timer cannot end the splash, so only the click can.
  timer.blockSignals(true);
  WhileModal(
      "frmSplash", [&] { splash.Load(); }, [](QWidget& shown) { Click(shown); });
  EXPECT_EQ(splash.size(), QSize(450, 298));

  timer.blockSignals(false);
  std::filesystem::remove(DataFile("startup.wav"));
  // Nobody clicks this time: the test gets past this call only if the timer closes the splash, and
  // here without its sound file.
  splash.Load();
}

TEST_F(SmallWindows, TipsComeFromTheirFileUntilTheyAreTurnedOff) {
  frmTip tip(nullptr);
  const auto& text = Find<QLabel>(tip, "lblTipText");
  tip.Load();
  Click(tip, "cmdNextTip");
  EXPECT_TRUE(text.text().startsWith("That the TIPOFDAY.TXT file was not found?"));
  EXPECT_FALSE(tip.LoadTips({}));

  // Both kinds of line ending occur, and the last one must not yield a fourth, empty tip.
  Put("tips.txt", "one\r\n<b>two\nthree\n");
  ASSERT_TRUE(tip.LoadTips("tips.txt"));
  std::set<QString> seen;
  // A tip may come up more than once; the set ignores repeats, and the clicking goes on until
  // three different ones were seen.
  EXPECT_TRUE(WaitFor([&] {
    Click(tip, "cmdNextTip");
    seen.insert(text.text());
    return seen.size() == 3;
  }));
  // The set is sorted, and "<" comes before the letters. The tag must appear as typed, not as
  // formatting.
  EXPECT_THAT(seen, testing::ElementsAre("<b>two", "one", "three"));

  Click(tip, "chkLoadTipsAtStartup");
  Click(tip, "cmdOK");
  // With the box unticked and confirmed, loading must leave the window hidden.
  tip.Load();
  EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace quorvane
