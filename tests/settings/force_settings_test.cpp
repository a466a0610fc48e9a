#include <QCheckBox>

#include "driver/window_test.h"
#include "settings/frm_force_settings.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

struct Forces {
  std::array<std::uint8_t, PlayableCount> Players{};
  std::array<std::uint16_t, ForceCount> Names{};
  std::array<std::uint8_t, ForceCount> Flags{};

  bool operator==(const Forces&) const = default;
};

Forces ForcesOf(MapHandle hMap) {
  Forces forces;
  GetForceSettings(hMap, forces.Players.data(), forces.Names.data(), forces.Flags.data());
  return forces;
}

std::vector<std::string> NamesOf(MapHandle hMap) {
  std::vector<std::string> names;
  for (const StringId id : ForcesOf(hMap).Names) names.push_back(id ? StringOf(hMap, id) : "none");
  return names;
}

void DragPlayer(QWidget& window, int label, const QString& target, QPoint at) {
  QWidget& source = Find(window, Indexed("lblPlayer", label));
  Drag(source, {{5, 5}, source.mapFrom(&window, Find(window, target).mapTo(&window, at))});
}

class ForceSettings : public WindowTest {
 protected:
  void Set(const Forces& forces) {
    SetForceSettings(hMap, forces.Players.data(), forces.Names.data(), forces.Flags.data());
  }

  void Edit(const std::function<void(QWidget&)>& use, Qt::Key closingKey = Qt::Key_Return) {
    WhileModal(
        "frmForceSettings", [this] { frmForceSettings(host).Load(hMap); },
        [&](QWidget& shown) {
          use(shown);
          Press(shown, closingKey);
        });
  }
};

TEST_F(ForceSettings, PlayersNamesAndFlagsReachTheSavedMapOnOkAlone) {
  const Forces before{.Players = {0, 0, 0, 0, 0, 0, 0, 9}, .Flags = {0x21}};
  Set(before);
  const auto edit = [](QWidget& shown) {
    Click(shown, "picColor_1");  // No name box has had the focus yet.
    DragPlayer(shown, 2, "picPlayers_3", {100, 30});
    EXPECT_FALSE(Find(shown, "lblPlayer_2").isVisible());
    EXPECT_TRUE(Find(shown, "lblPlayer_26").isVisible());
    EXPECT_TRUE(Find<QCheckBox>(shown, "chkFlags_5").isChecked());
    Click(shown, "chkFlags_0");
    Click(shown, "chkFlags_31");
    Enter(shown, "txtName_1", "Red");
    Press(shown, Qt::Key_Home);
    Click(shown, "picColor_5");
    Enter(shown, "txtName_2", "");
  };
  Edit(edit, Qt::Key_Escape);
  EXPECT_EQ(ForcesOf(hMap), before);

  Edit(edit);
  const MapHandle saved = SaveAndReopen(hMap);
  EXPECT_THAT(ForcesOf(saved).Players, ElementsAre(0, 0, 3, 0, 0, 0, 0, 9));
  EXPECT_THAT(ForcesOf(saved).Flags, ElementsAre(0x20, 0, 0, 0x80));
  EXPECT_THAT(NamesOf(saved), ElementsAre("Force 0", "\x07Red", "none", "Force 3"));
}

TEST_F(ForceSettings, APlayerIsDroppedOnlyStrictlyInsideABox) {
  Set({});
  Edit([](QWidget& shown) {
    const QPoint points[] = {{1, 1}, {220, 60}, {0, 30}, {30, 0}, {221, 30}, {30, 61}};
    for (int player = 0; const QPoint point : points) {
      DragPlayer(shown, player++, "picPlayers_1", point);
    }
    DragPlayer(shown, 6, "txtName_2", {10, 10});
  });
  EXPECT_THAT(ForcesOf(hMap).Players, ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
}

TEST_F(ForceSettings, ASharedNameIsChangedInPlaceButFreedOnlyByItsLastUser) {
  StringSetString(hMap, 100, "Shared");
  StringSetString(hMap, 101, "Own\n\x81");
  Set({.Names = {100, 100, 101, 1}});
  Edit([](QWidget& shown) { Enter(shown, "txtName_0", "Both"); });
  EXPECT_THAT(NamesOf(hMap), ElementsAre("Both", "Both", "Own\n\x81", "Title"));

  Edit([](QWidget& shown) {
    for (const int force : {0, 2, 3}) Enter(shown, Indexed("txtName", force), "");
  });
  EXPECT_THAT(NamesOf(hMap), ElementsAre("none", "Both", "none", "none"));
  EXPECT_EQ(StringOf(hMap, 101), "");
  EXPECT_EQ(StringOf(hMap, 1), "Title");
}

TEST_F(ForceSettings, FailuresAreReported) {
  Set({.Names = {1, 0, 1, 1}});
  FillStringTable(hMap);
  Edit([](QWidget& shown) { Enter(shown, "txtName_1", "No room"); });
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no free string")));
  EXPECT_EQ(ForcesOf(hMap).Names[1], 0);

  frmForceSettings(host).Load(4);
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(ProgramTitle, "GetForceSettings failed!\r\nMapHandle: 4")));
}

}  // namespace
}  // namespace quorvane
