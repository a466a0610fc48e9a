// The window in which one trigger is written.
#pragma once

#include "triggers/record_editor.h"

namespace quorvane {

class frmTriggerEditor : public RecordEditor {
 public:
  explicit frmTriggerEditor(EditorContext& context);

 private:
  std::optional<TriggerRecord> Parse(const Vocabulary& vocabulary,
                                     const std::vector<std::string>& texts,
                                     const TriggerRecord& stored) const override;
};

}  // namespace quorvane
