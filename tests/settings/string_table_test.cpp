/*
 * Runs the string table window on a map whose strings have known uses, and checks its filter,
 * usage list, preview and edits. The fixture gives string 100 to a briefing and two triggers and
 * string 102 to a location, while string 101 stays without a use. A test works on the open window
 * inside Edit, which closes it at the end, so what the close stores is read after Edit returns.
 */
#include <QCheckBox>

#include "common/map_text_box.h"
#include "common/picture_box.h"
#include "common/text_colors.h"
#include "driver/window_test.h"
#include "settings/frm_string_table.h"
#include "settings/settings_windows.h"
#include "triggers/trigger_windows.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int BriefingText = 3;
constexpr int Wait = 4;
constexpr int DisplayText = 9;

// The strings of the test's map. Those of a new map are emptied, but for the title.
enum Strings : StringId { Title = 1, Shared = 100, Unused, Place };

class StringTable : public WindowTest {
 protected:
  StringTable() {
    for (StringId id = Title + 1; id < Shared; ++id) StringDelete(hMap, id);
    StringSetString(hMap, Shared, "Two\nlines");
    StringSetString(hMap, Unused, "Unused");
    StringSetString(hMap, Place, "Place");
    LocationAdd(hMap, 0, 0, 32, 32, Place, 0, &location);

    TriggerRecord record{};
    record.Actions[0] = {.String = Shared, .Type = BriefingText};
    std::int32_t index = 0;
    BriefingAdd(hMap, &index);
    SetBriefing(hMap, index, &record);
    record.Actions[0].Type = DisplayText;
    for (int i = 0; i < 2; ++i) {
      TriggerAdd(hMap, &index);
      SetTrigger(hMap, index, &record);
      // Added after the first trigger is stored, so just the second trigger has the wait and its
      // sound name, and the 1234 tells the two apart in the trigger editor.
      record.Actions[1] = {.WavString = Shared, .Time = 1234, .Type = Wait};
    }
  }

  void Edit(const std::function<void()>& use) {
    WhileModal(
        "frmStringTable", [this] { window.Load(hMap); },
        [&](QWidget&) {
          use();
          window.close();
        });
  }

  void OpenOwner(int row, const QString& owner, const std::function<void(QWidget&)>& use) {
    WhileModal(
        owner, [&] { DoubleClickRow(usage, row); }, use);
  }

  // What the engine draws for a text, on a picture like the preview.
  QImage Drawn(const char* text, StringUsageKind kind) {
    // The images are compared whole, so this one needs the size and the black ground of the
    // preview.
    ImageContext context;
    context.Resize(preview.size());
    context.Fill(Qt::black);
    StringPreview(text, kind, &context);
    return context.Image();
  }

  std::int32_t location = 0;
  // Declared in order of need: the settings windows take the triggers, the string table takes
  // both, and the references below look up controls in the finished window.
  TriggerWindows triggers{host};
  SettingsWindows settings{host, triggers};
  frmStringTable window{host, settings, triggers};
  QListWidget& strings = Find<QListWidget>(window, "lstStrings");
  QListWidget& usage = Find<QListWidget>(window, "lstUsage");
  MapTextBox& text = Find<MapTextBox>(window, "txtString");
  PictureBox& preview = Find<PictureBox>(window, "picPreview");
};

TEST_F(StringTable, TheFilterListsStringsByTheirUses) {
  const auto& all = Find<QCheckBox>(window, "chkFilterAll");
  Edit([&] {
    const QStringList used{"1:  Title", "100:  Two lines", "102:  Place"};
    EXPECT_EQ(Rows(strings), used);
    Click(window, "chkFilter_11");
    Click(window, "chkFilter_6");
    EXPECT_EQ(all.checkState(), Qt::PartiallyChecked);
    // The location was the one use of string 102, so it drops out, while 100 stays through uses
    // that are still ticked.
    EXPECT_THAT(Rows(strings), ElementsAre("1:  Title", "100:  Two lines"));
    Click(window, "chkFilter_11");
    Click(window, "chkFilter_6");
    EXPECT_EQ(all.checkState(), Qt::Checked);
    Click(window, "chkFilterAll");
    EXPECT_THAT(Rows(strings), IsEmpty());
    Click(window, "chkFilterAll");
    EXPECT_EQ(Rows(strings), used);
  });
}

TEST_F(StringTable, TheChosenUseDecidesThePreviewAndTheColours) {
  const auto& colors = Find<SCTextColors>(window, "txcColors");
  Edit([&] {
    ClickRow(strings, 1);
    EXPECT_THAT(Rows(usage),
                ElementsAre("Briefing \t0", "Display Text \t0", "Display Text \t1", "Wav Name"));
    EXPECT_EQ(colors.TextMode(), SCTextColors::BriefingSet);
    EXPECT_EQ(preview.Context().Image(), Drawn("Two\nlines", UsageBriefing));

    ClickRow(usage, 1);
    EXPECT_NE(colors.TextMode(), SCTextColors::BriefingSet);
    Click(window, "picColor_15");
    Type(window, "!");
    // The resize changes the size of the preview, so the expected image is drawn anew inside the
    // wait, at the size of that moment.
    window.resize(window.size() + QSize(40, 0));
    EXPECT_TRUE(WaitFor(
        [&] { return preview.Context().Image() == Drawn("\x06!Two\r\nlines", UsageDisplayText); }));
    // The preview follows the text box, while the map still has the old text with its single
    // newline.
    EXPECT_EQ(StringOf(hMap, Shared), "Two\nlines");

    Click(window, "chkFilter_0");
    EXPECT_EQ(preview.Context().Image(), Drawn("", UsageDisplayText));
  });
  EXPECT_EQ(StringOf(hMap, Shared), "\x06!Two\r\nlines");
}

TEST_F(StringTable, EditsAreCommittedOnLeavingAStringAndOnClosing) {
  Edit([&] {
    ClickRow(strings, 2);
    Enter(window, "txtString", "");
    ClickRow(strings, 1);
    // A used string that is emptied is stored as one space, so the two spaces of the row format
    // and the one of the text follow the colon.
    EXPECT_EQ(Rows(strings)[2], "102:   ");
    Press(window, Qt::Key_Up);
    Enter(window, "txtString", "Last");
  });
  const MapHandle saved = SaveAndReopen(hMap);
  EXPECT_EQ(StringOf(saved, Title), "Last");
  // String 100 was chosen but not edited, so its newline must not have become a carriage return
  // and newline.
  EXPECT_EQ(StringOf(saved, Shared), "Two\nlines");
  EXPECT_EQ(StringOf(saved, Place), " ");
}

TEST_F(StringTable, AnOwnerSeesTheEditAndItsOwnChangeStays) {
  Edit([&] {
    ClickRow(strings, 0);
    Enter(window, "txtString", "Typed");
    // The typed text has to be stored before the owner opens and read again after it closes, or
    // closing the table would put Typed back over Changed.
    OpenOwner(0, "frmScenarioProperties", [](QWidget& owner) {
      EXPECT_EQ(Find<MapTextBox>(owner, "txtName").Text(), "Typed");
      Enter(owner, "txtName", "Changed");
      Click(owner, "cmdOK");
    });
    EXPECT_EQ(Rows(strings)[0], "1:  Changed");
    EXPECT_EQ(text.Text(), "Changed");
  });
  EXPECT_EQ(StringOf(hMap, Title), "Changed");
}

TEST_F(StringTable, EachUseOpensItsOwner) {
  const std::array<std::uint8_t, PlayableCount> none{};
  const std::array<std::uint16_t, ForceCount> forceNames{Shared, Shared, Shared, Shared};
  SetForceSettings(hMap, none.data(), forceNames.data(), none.data());
  UnitSettingsRecord unit{.NameString = Shared};
  SetUnitSettings(hMap, 7, &unit);
  triggers.LoadDefinitions();
  Edit([&] {
    ClickRow(strings, 1);
    const auto visit = [&](const char* row, const char* owner,
                           const std::function<void(QWidget&)>& check = {}) {
      OpenOwner(Rows(usage).indexOf(row), owner, [&](QWidget& shown) {
        if (check) check(shown);
        shown.close();
      });
      // The visited row must still be the current one. For a missing row, value gives an empty
      // string, so this fails rather than reads out of range.
      EXPECT_EQ(Rows(usage).value(usage.currentRow()), row);
    };
    visit("Force Name \t2", "frmForceSettings");
    visit("Briefing \t0", "frmBriefingEditor");
    visit("Wav Name", "frmFileImport");
    visit("Unit Name \t7", "frmUnitSettings", [](QWidget& shown) {
      EXPECT_EQ(TreeView::NumberOf(shown.findChild<TreeView*>()->Selected()), 7);
    });
    visit("Display Text \t1", "frmTriggerEditor", [](QWidget& shown) {
      EXPECT_THAT(Find<MapTextBox>(shown, "txtActions").Text(), testing::HasSubstr("1234"));
    });

    ClickRow(strings, 2);
    DoubleClickRow(usage, 0);
    // The use of a location opens no window here; the host is asked to edit that location instead.
    EXPECT_THAT(host.EditedLocations, ElementsAre(location));
  });
}

TEST_F(StringTable, ASwitchNameOpensNothing) {
  // Only a file can name a switch.
  const Path map = sandbox / "switch.scx";
  const Path scenario = sandbox / "scenario.chk";
  MapSave(hMap, map.c_str(), FormatBroodWar);
  MapExtractFile(map.c_str(), ScenarioMember, scenario.c_str());
  std::string names(SwitchCount * sizeof(StringId), '\0');
  // Puts the number in the low byte of the second entry, which is switch 1; 102 fits in one byte.
  names[sizeof(StringId)] = Place;
  // The length of 8 keeps the zero bytes of the section's head, whose size field 0, 4, 0, 0 is
  // 1024 with the low byte first.
  Put(scenario, Contents(scenario) + std::string("SWNM\0\4\0\0", 8) + names);
  MapAddFile(map.c_str(), scenario.c_str(), ScenarioMember);
  hMap = OpenMap(map);
  Edit([&] {
    ClickRow(strings, 2);
    ASSERT_THAT(Rows(usage), ElementsAre("Location Name \t0", "Switch Name \t1"));
    DoubleClickRow(usage, 1);  // Nobody would close a window that opened.
    EXPECT_THAT(host.EditedLocations, IsEmpty());
  });
}

}  // namespace
}  // namespace quorvane
