/*
 * Drives the trigger and briefing windows with clicks and keys, and compares the records that end
 * up in the map with expected ones. Records are put into the map directly, a window is opened on
 * them, and the edit is made while the modal editor runs. The results are read back from the open
 * map, or from a saved and reopened copy where the file matters. Besides the records, the tests
 * watch messages for what the user was told and host.Changed for the maps reported as changed.
 */
#include <QLabel>
#include <QRegularExpression>

#include "common/map_text_box.h"
#include "language_test.h"
#include "triggers/trigger_windows.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Use = std::function<void(QWidget&)>;

QListWidget& List(QWidget& window, const QString& name) { return Find<QListWidget>(window, name); }

std::string TextOf(QWidget& editor, const QString& box) {
  return Find<MapTextBox>(editor, box).Text();
}

// The row number in the editor's player list is the slot number. The click moves the focus to the
// list, so a test that goes on typing must first return to a text box.
void TogglePlayer(QWidget& editor, PlayerSlot slot) {
  ClickRow(List(editor, "lstPlayers"), slot);
  Press(editor, Qt::Key_Space);
}

void DoubleClickItem(QWidget& editor, const QString& listName, const QString& item) {
  QListWidget& list = List(editor, listName);
  DoubleClickRow(list, Rows(list).indexOf(item));
}

// Keeps the windows under test beside the inherited words, which supplies the expected text.
// windows is given just the host, so its definitions are loaded separately in the constructor,
// before a test opens an editor.
class Windows : public LanguageTest {
 protected:
  Windows() { windows.LoadDefinitions(); }

  // Writes to the map without going through the windows, so host.Changed stays empty and later
  // holds just what the windows reported.
  static int Add(MapHandle map, const TriggerRecord& record) {
    std::int32_t index = 0;
    TriggerAdd(map, &index);
    SetTrigger(map, index, &record);
    return index;
  }

  // Triggers and briefings are read by functions of the same type, so passing GetBriefing as get
  // reads the briefing list instead.
  static TriggerRecord Stored(MapHandle map, int index, decltype(&GetTrigger) get = GetTrigger) {
    TriggerRecord record{};
    get(map, index, &record);
    return record;
  }

  // EditTrigger does not return until the editor closes, so use and the final click run from
  // inside it. The button must close the editor: a refused save leaves it open, and a test that
  // expects one clicks cmdSave within use and corrects the text before returning.
  void Edit(MapHandle map, int index, const Use& use, const QString& button = "cmdSave") {
    WhileModal(
        "frmTriggerEditor", [&] { windows.EditTrigger(map, index); },
        [&](QWidget& editor) {
          use(editor);
          Click(editor, button);
        });
  }

  // This list is not modal, so a test can keep the reference and go on using the window while
  // editors open and close.
  QWidget& ShowList() {
    windows.ShowTriggerList(hMap);
    return *ShownWindow("frmTriggerList");
  }

  TriggerWindows windows{host};
};

TEST_F(Windows, ATriggerTypedWithCompletionReachesTheSavedMap) {
  QWidget& list = ShowList();
  WhileModal(
      "frmTriggerEditor", [&] { Click(list, "cmdNew"); },
      [&](QWidget& editor) {
        TogglePlayer(editor, 17);
        // A word is completed when the separator after it is typed. The unit is left unfinished
        // here, so the caret is still in the fourth argument when the description and the list of
        // units are checked.
        Enter(editor, "txtConditions", "brin(cur, atl, 3, mar");
        EXPECT_EQ(Find<QLabel>(editor, "lblFunctionDesc").text(),
                  "Bring(Player, Comparison, Amount, Unit, Location);");
        EXPECT_TRUE(List(editor, "lstItems_14").isVisible());
        Type(editor, "i  , any);");
        EXPECT_EQ(TextOf(editor, "txtConditions"),
                  "Bring(CurrentPlayer, AtLeast, 3, Marine, Anywhere);");
        Enter(editor, "txtActions", "comm(\"Won, at last\");\nvi()");

        Click(editor, "cmdSave");
        // The last statement lacks its semicolon, so the save is refused and the editor stays open
        // with its text for the correction below.
        EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("Action Parse Error", "Victory()")));
        Click(editor, "txtActions");
        Type(editor, ";");
        Click(editor, "cmdSave");
      });

  const MapHandle saved = SaveAndReopen(hMap);
  const TriggerRecord record = Stored(saved, 0);
  // AtLeast and Marine are both stored as 0, which is why no comparison or unit appears here. The
  // string number is taken from the record, since the map assigns it, and its text is checked
  // separately.
  TriggerRecord expected{
      .Conditions = {{{.Location = 64, .Group = 13, .Number = 3, .Type = 3}}},
      .Actions = {{{.String = record.Actions[0].String, .Type = 47}, {.Type = 1}}}};
  expected.Players[17] = 1;
  EXPECT_EQ(record, expected);
  EXPECT_EQ(StringOf(saved, record.Actions[0].String), "Won, at last");
  EXPECT_THAT(Rows(List(list, "lstPlayers")), ElementsAre("All Players"));
  // The map is there once: the refused save must not report a change.
  EXPECT_THAT(host.Changed, ElementsAre(hMap));
}

TEST_F(Windows, CompletionLeavesTheTextOfStringsAlone) {
  AddString("Go home");
  AddLocation("Marine spawn");
  Edit(
      hMap, Add(hMap, {}),
      [](QWidget& editor) {
        // The quoted parts hold separators and beginnings of known names, and one differs from a
        // string of the map just in case. Completion would alter them if it took a comma, bracket
        // or line break inside quotes for the end of an argument.
        for (QString text : {R"(Comment("Go, now");)", R"x(Comment("Go (now)");)x",
                             R"(Comment("GO HOME");)", "Comment(\"To do:\nKill, win\");",
                             R"(Transmission("Run, ghost, run", Marine, Anywhere,)",
                             R"(Transmission("Run, now", Marine,)"}) {
          Enter(editor, "txtActions", text);
          EXPECT_EQ(TextOf(editor, "txtActions"), text.replace("\n", "\r\n").toStdString());
        }
        // The comma in the quoted text must not count as a separator. The caret is then in the
        // third argument, a location, so mar becomes Marine spawn and not the unit Marine again.
        Type(editor, " mar,");
        EXPECT_THAT(TextOf(editor, "txtActions"), testing::EndsWith("Marine, Marine spawn,"));
      },
      "cmdCancel");
}

TEST_F(Windows, OnlyWhatTheUserTouchedChanges) {
  TriggerRecord record{.ExecutionFlags = 4, .Players = {1, 2, 2}};
  // The lone line feed and carriage return would show a string that was rewritten from the text
  // box, where line breaks read as a pair. The two empty slots in front would show a list that was
  // compacted without an edit.
  record.Actions[2] = {.String = AddString("\x04lone\nends\r\xA0\x81"), .Type = 47, .Flags = 2};
  const int index = Add(hMap, record);
  Edit(hMap, index, [](QWidget&) {});
  Edit(
      hMap, index, [](QWidget& editor) { Enter(editor, "txtActions", ""); }, "cmdCancel");
  EXPECT_EQ(Stored(hMap, index), record);
  EXPECT_THAT(host.Changed, IsEmpty());

  Edit(hMap, index, [](QWidget& editor) {
    TogglePlayer(editor, 0);
    TogglePlayer(editor, 1);
    Click(editor, "txtActions");
    Type(editor, "Draw();");
  });
  // Toggling turns 1 into 0 and 2 into 1, while the 2 of the third player was not touched and
  // stays.
  record.Players = {0, 1, 2};
  // Once the actions are edited they are stored without gaps: the one from slot 2 moves to slot 0
  // with its string number and flag, and Draw follows it.
  record.Actions = {{record.Actions[2], {.Type = 56}}};
  EXPECT_EQ(Stored(hMap, index), record);
  EXPECT_THAT(host.Changed, ElementsAre(hMap));
}

TEST_F(Windows, AnEditedStatementKeepsWhatItsTextDoesNotShow) {
  constexpr std::uint8_t Disabled = 2;
  TriggerRecord record{.Players = {1}};
  record.Conditions[0] = {.Group = 5, .Number = 10, .Type = 12, .Flags = Disabled};
  record.Actions = {{
      {.Time = 1000, .Group = 7, .Type = 4, .Flags = Disabled, .Padding = {1, 2, 3}},
      {.Type = 5, .Flags = Disabled},
      {.String = AddString("Hi"), .Type = 9, .Flags = 6},
      {.Type = 1, .Flags = Disabled},
  }};
  const int index = Add(hMap, record);
  Edit(hMap, index, [](QWidget& editor) {
    Enter(editor, "txtConditions", "ElapsedTime(AtLeast, 20);");
    // Another function, a flag that the text shows, an unchanged line and a new one.
    Enter(editor, "txtActions",
          "Wait(2000);\nUnpauseGame();\nDisplayTextMessage(\"Hi\", 4);\nVictory();\nWait(3000);");
  });
  // The first condition and the first Wait change just in their number, so the group, the disabled
  // flag and the padding must survive.
  TriggerRecord expected = record;
  expected.Conditions[0].Number = 20;
  expected.Actions[0].Time = 2000;
  // The entry had type 5. Since the line now calls another function, it inherits nothing, not even
  // the disabled flag.
  expected.Actions[1] = {.Type = 6};
  // Flags is an argument of this function, so the typed 4 replaces the whole 6 and the disabled
  // bit 2 goes with it.
  expected.Actions[2].Flags = 4;
  expected.Actions[4] = {.Time = 3000, .Type = 4};
  EXPECT_EQ(Stored(SaveAndReopen(hMap), index), expected);
}

TEST_F(Windows, WhatATextDoesNotShowStaysWithTheLineThatHadIt) {
  using Keys = std::function<void(QWidget&, const QString&)>;
  const auto atLine = [](QWidget& editor, const QString& box, int line) {
    Click(editor, box);
    Press(editor, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < line; ++i) Press(editor, Qt::Key_Down);
  };
  // A line's number is its last argument.
  const auto renumber = [&](int line, const QString& number) -> Keys {
    return [=](QWidget& editor, const QString& box) {
      atLine(editor, box, line);
      Press(editor, Qt::Key_End);
      // Two steps left from the end pass the bracket and the semicolon, and the Backspace then
      // removes one character, so the old number must have a single digit: Wait(2); becomes
      // Wait(1);.
      for (int i = 0; i < 2; ++i) Press(editor, Qt::Key_Left);
      Press(editor, Qt::Key_Backspace);
      Type(editor, number);
    };
  };
  // Selects the first line without its line break and pastes it on a new line below. The pasted
  // line is new, so it must get no hidden part even though its text equals the original.
  const Keys copyFirst = [&](QWidget& editor, const QString& box) {
    atLine(editor, box, 0);
    Press(editor, Qt::Key_End, Qt::ShiftModifier);
    Press(editor, Qt::Key_C, Qt::ControlModifier);
    Press(editor, Qt::Key_End);
    Press(editor, Qt::Key_Return);
    Press(editor, Qt::Key_V, Qt::ControlModifier);
  };
  // Selects the first line with its line break, so the cut leaves no empty line. The following
  // Down can pass the second line because the printed text ends in a line break.
  const Keys moveFirstDown = [&](QWidget& editor, const QString& box) {
    atLine(editor, box, 0);
    Press(editor, Qt::Key_Down, Qt::ShiftModifier);
    Press(editor, Qt::Key_X, Qt::ControlModifier);
    Press(editor, Qt::Key_Down);
    Press(editor, Qt::Key_V, Qt::ControlModifier);
  };
  const Keys deleteSecond = [&](QWidget& editor, const QString& box) {
    atLine(editor, box, 1);
    Press(editor, Qt::Key_Down, Qt::ShiftModifier);
    Press(editor, Qt::Key_Delete);
  };
  constexpr auto Condition = StatementKind::Condition;
  constexpr auto Action = StatementKind::Action;
  constexpr auto Briefing = StatementKind::BriefingAction;
  // In the first case Wait(1) is disabled and Wait(2) is not. Editing the 2 to 1 makes both lines
  // read alike, so comparing texts cannot tell them apart, yet the first must keep mark 100 and
  // its flag and the second mark 101 without one.
  const std::pair<HiddenCase, Keys> cases[] = {
      {{"edited to read as the disabled line above", Action, {{1, true}, {2}}, {1, 1}, {0, 1}},
       renumber(1, "1")},
      {{"edited to read as the line above", Action, {{1}, {2, true}}, {1, 1}, {0, 1}},
       renumber(1, "1")},
      {{"a disabled line copied", Action, {{1, true}, {0}}, {1, 1, 0}, {0, -1, 1}}, copyFirst},
      {{"swapped with another", Action, {{1, true}, {0}}, {0, 1}, {1, 0}}, moveFirstDown},
      {{"its number edited", Action, {{1, true}, {0}}, {7, 0}, {0, 1}}, renumber(0, "7")},
      {{"the second of two equals edited", Action, {{1, true}, {1}}, {1, 2}, {0, 1}},
       renumber(1, "2")},
      {{"one of two equals deleted", Action, {{1, true}, {1}}, {1}, {0}}, deleteSecond},
      {{"edited to read as the line above", Condition, {{1}, {2, true}}, {1, 1}, {0, 1}},
       renumber(1, "1")},
      {{"a disabled line copied", Condition, {{1, true}, {0}}, {1, 1, 0}, {0, -1, 1}}, copyFirst},
      {{"edited to read as the line above", Briefing, {{1}, {2, true}}, {1, 1}, {0, 1}},
       renumber(1, "1")},
  };
  std::vector<int> indexes;
  for (const auto& [edit, keys] : cases) {
    const bool briefing = edit.Kind == Briefing;
    TriggerRecord record = Before(edit);
    record.Players[0] = 1;
    std::int32_t index = 0;
    (briefing ? BriefingAdd : TriggerAdd)(hMap, &index);
    (briefing ? SetBriefing : SetTrigger)(hMap, index, &record);
    // The records go into one map, which is saved once after the loop. Triggers and briefings are
    // numbered separately, so the kind of the case is needed again to read an index back.
    indexes.push_back(index);
    const QString box = edit.Kind == Condition ? "txtConditions" : "txtActions";
    WhileModal(
        briefing ? "frmBriefingEditor" : "frmTriggerEditor",
        [&] { (briefing ? windows.EditBriefing(hMap, index) : windows.EditTrigger(hMap, index)); },
        [&](QWidget& editor) {
          keys(editor, box);
          // This separates a key sequence that made the wrong text from a save that matched the
          // lines wrongly.
          EXPECT_EQ(TextOf(editor, box), AfterText(edit)) << edit.What;
          Click(editor, "cmdSave");
        });
  }

  const MapHandle saved = SaveAndReopen(hMap);
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    const HiddenCase& edit = cases[i].first;
    TriggerRecord expected = After(edit);
    expected.Players[0] = 1;
    const TriggerRecord stored =
        Stored(saved, indexes[i], edit.Kind == Briefing ? GetBriefing : GetTrigger);
    // Compares a readable form first, so that a failure names the lines with their marks; the full
    // comparison after it covers the remaining fields.
    EXPECT_EQ(Hidden(stored, edit.Kind), Hidden(expected, edit.Kind)) << edit.What;
    EXPECT_EQ(stored, expected) << edit.What;
  }
}

TEST_F(Windows, BriefingConditionsMakeEveryActionABriefingAction) {
  const TriggerRecord record{.Conditions = {{{.Type = 22}}},
                             .Actions = {{{.Time = 5, .Type = 4}, {.Type = 1}}},
                             .Players = {1}};
  const int index = Add(hMap, record);
  Edit(hMap, index, [&](QWidget& editor) {
    // The condition decides which table the actions are looked up in, so this edit alone gives the
    // untouched action text another meaning.
    Enter(editor, "txtConditions", "Briefing();");
    EXPECT_EQ(TextOf(editor, "txtConditions"), "Briefing();");
    Click(editor, "cmdSave");
    // Victory is no briefing action.
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage("Action Parse Error", "Function not defined:\r\nVictory")));
    EXPECT_EQ(Stored(hMap, index), record);
    Click(editor, "txtActions");
    Press(editor, Qt::Key_End, Qt::ControlModifier);
    // A line break takes one Backspace although the text holds two characters for it, so the
    // length of this string is the number of key presses.
    const std::string victory = "\nVictory();\n";
    for (std::size_t i = 0; i < victory.size(); ++i) Press(editor, Qt::Key_Backspace);
    EXPECT_EQ(TextOf(editor, "txtActions"), "Wait(5);");
  });
  // The text Wait(5); is the same as before, but Wait is type 4 among trigger actions and type 1
  // among briefing actions.
  const TriggerRecord expected{
      .Conditions = {{{.Type = 13}}}, .Actions = {{{.Time = 5, .Type = 1}}}, .Players = {1}};
  EXPECT_EQ(Stored(hMap, index), expected);
}

TEST_F(Windows, AStringChosenFromTheListIsNotStoredTwice) {
  const StringId chosen = AddString("first\nsecond");
  const auto strings = AllStrings();
  const int index = Add(hMap, {});
  Edit(hMap, index, [](QWidget& editor) {
    Click(editor, "txtActions");
    Type(editor, "Comment(");
    QListWidget& list = List(editor, "lstItems_15");
    const QStringList rows = Rows(list);
    // The row is found by its beginning, so the test does not depend on how the list shows the
    // line break.
    DoubleClickRow(list, rows.indexOf(QRegularExpression("\"first.*")));
    // This text differs from the chosen string just by the line break, so it must be stored as a
    // string of its own.
    Type(editor, ");\nComment(\"firstsecond\");");
  });
  const TriggerRecord record = Stored(hMap, index);
  EXPECT_EQ(record.Actions[0].String, chosen);
  // Stops the test here if both actions share a string, since the expected list below would then
  // replace the chosen text.
  ASSERT_NE(record.Actions[1].String, chosen);
  auto expected = strings;
  // String numbers start at 1 and the list at 0. Apart from this entry the strings must be as they
  // were, which shows that the chosen one was not added again.
  expected[record.Actions[1].String - 1] = "firstsecond";
  EXPECT_EQ(AllStrings(), expected);
}

TEST_F(Windows, ItemsAndColoursGoWhereTheCaretWas) {
  Edit(hMap, Add(hMap, {}), [](QWidget& editor) {
    Enter(editor, "txtConditions", "x\nAlways();");
    Press(editor, Qt::Key_Home, Qt::ControlModifier);
    // The click takes the focus away from the text, yet the item must replace the x at the caret
    // instead of going to the end.
    DoubleClickItem(editor, "lstItems_20", "Never");
    Type(editor, "();");
    EXPECT_EQ(TextOf(editor, "txtConditions"), "Never();\r\nAlways();");

    Enter(editor, "txtActions", "KillUnit(P1, Men);");
    // Three steps left from the end pass the semicolon, the bracket and the n, which leaves the
    // caret inside Men. The chosen item replaces the whole argument with the space in front of it.
    for (int i = 0; i < 3; ++i) Press(editor, Qt::Key_Left);
    DoubleClickItem(editor, "lstItems_14", "Ghost");
    Press(editor, Qt::Key_End);
    Type(editor, "\nComment(\"");
    TogglePlayer(editor, 0);
    // The focus is on the player list at this point. The click must put the colour inside the open
    // quote and return the focus, because the next text is typed without clicking the box.
    Click(editor, "picColor_15");
    Type(editor, "a\");");
    // The dots stand for brackets, which have a meaning of their own in a pattern. The colour may
    // be any one control character in the given range.
    EXPECT_THAT(TextOf(editor, "txtActions"),
                testing::MatchesRegex("KillUnit.P1,Ghost.;\r\nComment.\"[\x01-\x1F]a\".;"));
  });
}

TEST_F(Windows, TheTriggerListCopiesDeletesAndFollowsSaves) {
  Add(hMap, {.Players = {1, 0, 1}});
  Add(hMap, {.Actions = {{{.String = AddString("Second"), .Type = 47}}}, .Players = {0, 0, 1}});
  QWidget& list = ShowList();
  QListWidget& players = List(list, "lstPlayers");
  QListWidget& triggers = List(list, "lstTriggers");
  EXPECT_THAT(Rows(players), ElementsAre("Player 1", "Player 3"));
  ClickRow(players, 1);
  // A player is chosen but no trigger, so the three buttons must do nothing.
  for (const char* button : {"cmdCopy", "cmdDelete", "cmdModify"}) Click(list, button);
  EXPECT_THAT(host.Changed, IsEmpty());

  ClickRow(triggers, 1);
  Click(list, "cmdCopy");
  EXPECT_THAT(Rows(triggers), ElementsAre("No Comment", "Second", "Second"));
  // Takes the report and empties the list, so that the deletion below is checked by itself.
  EXPECT_THAT(std::exchange(host.Changed, {}), ElementsAre(hMap));
  ClickRow(triggers, 0);
  Click(list, "cmdDelete");
  // The deleted trigger was the last one of Player 1, so that player leaves the list.
  EXPECT_THAT(Rows(players), ElementsAre("Player 3"));
  EXPECT_THAT(host.Changed, ElementsAre(hMap));

  WhileModal(
      "frmTriggerEditor", [&] { DoubleClickRow(triggers, 1); },
      [](QWidget& editor) {
        Enter(editor, "txtActions", "Comment(\"Third\");");
        Click(editor, "cmdSave");
      });
  // The edited trigger was the copy, so the original must still show its own comment.
  EXPECT_THAT(Rows(triggers), ElementsAre("Second", "Third"));
}

TEST_F(Windows, TheTriggerListNeverActsOnAMapThatItDoesNotShow) {
  Add(hMap, {.Players = {1}});
  const MapHandle other = NewMap();
  Add(other, {.Players = {1, 1}});
  QWidget& list = ShowList();
  ClickRow(List(list, "lstPlayers"), 0);
  // Opening an editor on another map switches the list to that map, even though nothing is changed
  // there. The deletion below must therefore hit the other map.
  Edit(other, 0, [](QWidget&) {});
  EXPECT_THAT(Rows(List(list, "lstPlayers")), ElementsAre("Player 1", "Player 2"));
  ClickRow(List(list, "lstTriggers"), 0);
  Click(list, "cmdDelete");
  EXPECT_THAT(host.Changed, ElementsAre(other));

  // The list no longer shows this map, so closing it must leave the window open.
  windows.MapClosed(hMap);
  EXPECT_TRUE(list.isVisible());
  windows.MapClosed(other);
  EXPECT_FALSE(list.isVisible());
}

TEST_F(Windows, AFullListSaysSo) {
  Add(hMap, {.Players = {1}});
  // The loop after this adds triggers until TriggerAdd answers zero, which leaves no room for the
  // two buttons.
  std::int32_t index = 0;
  while (TriggerAdd(hMap, &index)) continue;
  QWidget& list = ShowList();
  ClickRow(List(list, "lstPlayers"), 0);
  ClickRow(List(list, "lstTriggers"), 0);
  // Clicked without WhileModal, because the message must come instead of an editor.
  Click(list, "cmdNew");
  Click(list, "cmdCopy");
  const auto full = IsMessage(ErrorTitle, "trigger list is full");
  EXPECT_THAT(messages.Take(), ElementsAre(full, full));
  EXPECT_THAT(host.Changed, IsEmpty());
}

TEST_F(Windows, ABriefingIsWrittenFromItsList) {
  const auto write = [](QWidget& editor) {
    // Never is a condition, and a briefing has no text box for conditions, so the double click
    // must leave the actions empty.
    DoubleClickItem(editor, "lstItems_20", "Never");
    EXPECT_EQ(TextOf(editor, "txtActions"), "");
    TogglePlayer(editor, 1);
    Click(editor, "txtActions");
    Type(editor, "show(2, gho);");
    Click(editor, "cmdSave");
  };
  // Unlike the trigger list this one is modal, so the editor opens as a second modal window inside
  // it, and the list must be closed with Escape for the call to return.
  WhileModal(
      "frmBriefingList", [&] { windows.ShowBriefingList(hMap); },
      [&](QWidget& list) {
        QListWidget& briefings = List(list, "lstBriefings");
        WhileModal(
            "frmBriefingEditor", [&] { Click(list, "cmdNew"); }, write);
        ClickRow(List(list, "lstPlayers"), 0);
        ClickRow(briefings, 0);
        Click(list, "cmdCopy");
        EXPECT_THAT(Rows(briefings), ElementsAre("Briefing 0", "Briefing 1"));

        ClickRow(briefings, 1);
        WhileModal(
            "frmBriefingEditor", [&] { Click(list, "cmdModify"); },
            [](QWidget& editor) { Click(editor, "cmdSave"); });
        // After the editor closes the list of briefings is empty until a player is chosen again.
        EXPECT_THAT(Rows(briefings), IsEmpty());
        Press(list, Qt::Key_Escape);
      });
  // The condition of type 13 is there although the test typed none. The record read below is the
  // copy at index 1, so it also shows that copying took over the actions and players.
  const TriggerRecord expected{.Conditions = {{{.Type = 13}}},
                               .Actions = {{{.Group = 2, .UnitType = 1, .Type = 5}}},
                               .Players = {0, 1}};
  EXPECT_EQ(Stored(SaveAndReopen(hMap), 1, GetBriefing), expected);
}

}  // namespace
}  // namespace quorvane
