// The window in which one mission briefing is written.
#pragma once

#include "triggers/record_editor.h"

namespace quorvane {

class frmBriefingEditor : public RecordEditor {
 public:
  explicit frmBriefingEditor(EditorContext& context);

 private:
  std::optional<TriggerRecord> Parse(const Vocabulary& vocabulary,
                                     const std::vector<std::string>& texts,
                                     const TriggerRecord& stored) const override;
};

}  // namespace quorvane
