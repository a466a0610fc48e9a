// What the trigger and briefing editors share: a record's players, and its statements as text.
#pragma once

#include <optional>
#include <vector>

#include "common/dialog.h"
#include "common/text_colors.h"
#include "triggers/record_store.h"
#include "triggers/statement_box.h"

namespace quorvane {

struct EditorContext {
  Host& MainWindow;
  Definitions Functions;
  ShownPrompt Shown;
};

class RecordEditor : public Dialog {
 public:
  // Answers whether the user saved. A save after an edit marks the map changed.
  bool Load(MapHandle hMap, int index);

 protected:
  struct Design {
    QString Name;
    QString Title;
    QString Players;
    std::vector<StatementKind> Boxes;
    int ListCount;
    SCTextColors::Mode Colors;
    // Whether a double click on a list does nothing until a box has had the focus.
    bool ListsWaitForFocus;
  };

  RecordEditor(EditorContext& context, const RecordStore& store, const Design& design);

 private:
  // `texts` are those of the boxes.
  virtual std::optional<TriggerRecord> Parse(const Vocabulary& vocabulary,
                                             const std::vector<std::string>& texts,
                                             const TriggerRecord& stored) const = 0;

  QLayout* MakeBoxes(const std::vector<StatementKind>& kinds);
  QLayout* MakeBottomRow(SCTextColors::Mode colorSet);
  Vocabulary Words() const;
  bool Toggled(PlayerSlot slot) const;
  bool Edited() const;
  bool Store();

  EditorContext& context_;
  const RecordStore& store_;
  MapHandle hMap_ = NoMap;
  int index_ = 0;
  TriggerRecord stored_{};
  QListWidget* lstPlayers_;
  ItemLists* lists_;
  std::vector<StatementBox*> boxes_;
  StatementBox* lastBox_ = nullptr;
  bool boxHadFocus_ = false;  // Since the window was shown.
};

}  // namespace quorvane
