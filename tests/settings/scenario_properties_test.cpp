/*
 * Drives the scenario properties window by simulated input and checks which strings of the map its
 * title and description use afterwards. A test sets up the map, runs the window once for each
 * edit, and reads the texts back through their string numbers. One string may serve both fields,
 * so sharing, freeing and a full table matter here.
 */
#include "driver/window_test.h"
#include "settings/frm_scenario_properties.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using Texts = std::pair<std::string, std::string>;

class ScenarioProperties : public WindowTest {
 protected:
  void Edit(const std::function<void(QWidget&)>& use, const QString& button = "cmdOK") {
    WhileModal(
        "frmScenarioProperties", [this] { window.Load(hMap); },
        [&](QWidget& shown) {
          use(shown);
          Click(shown, button);
        });
  }

  static Texts TextsOf(MapHandle map) {
    StringId name = 0;
    StringId description = 0;
    GetScenarioProperties(map, &name, &description);
    return {StringOf(map, name), StringOf(map, description)};
  }

  frmScenarioProperties window{host};
};

TEST_F(ScenarioProperties, TypedTextsAndColoursReachTheSavedMap) {
  Edit([](QWidget& shown) { Type(shown, "Dropped"); }, "cmdCancel");
  EXPECT_EQ(TextsOf(hMap).first, "Title");

  Edit([](QWidget& shown) {
    Type(shown, "Duel");
    Enter(shown, "txtDesc", "One\nTwo");
    Press(shown, Qt::Key_Home);
    Click(shown, "picColor_5");
    Type(shown, "!");
    Press(shown, Qt::Key_Escape);  // This window has no button for it.
  });
  // Home moves to the start of the second line, so colour code 7 and the mark land before Two, and
  // the line break is stored as two characters.
  EXPECT_EQ(TextsOf(SaveAndReopen(hMap)), Texts("Duel", "One\r\n\x07!Two"));
}

TEST_F(ScenarioProperties, ASharedStringIsChangedInPlaceButFreedOnlyByItsLastUser) {
  SetScenarioProperties(hMap, 1, 1);
  Edit([](QWidget& shown) { Type(shown, "Both"); });
  EXPECT_EQ(TextsOf(hMap), Texts("Both", "Both"));

  Edit([](QWidget& shown) { Enter(shown, "txtName", ""); });
  EXPECT_EQ(TextsOf(hMap), Texts("", "Both"));

  Edit([](QWidget& shown) { Enter(shown, "txtDesc", ""); });
  // Reads string 1 by number, since an empty description alone would not prove that the string was
  // freed.
  EXPECT_EQ(StringOf(hMap, 1), "");
}

TEST_F(ScenarioProperties, ANewDescriptionDoesNotBecomeAnEmptyTitleToo) {
  SetScenarioProperties(hMap, 1, 0);
  // String 1 now reads empty but is still the title's, so taking it for the description would show
  // New in both.
  StringDelete(hMap, 1);
  Edit([](QWidget& shown) { Enter(shown, "txtDesc", "New"); });
  EXPECT_EQ(TextsOf(hMap), Texts("", "New"));
}

TEST_F(ScenarioProperties, ATextWithoutAFreeStringIsReported) {
  SetScenarioProperties(hMap, 0, 2);
  FillStringTable(hMap);
  Edit([](QWidget& shown) { Type(shown, "No room"); });
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no free string")));
  EXPECT_EQ(TextsOf(hMap), Texts("", "Description"));
}

}  // namespace
}  // namespace quorvane
