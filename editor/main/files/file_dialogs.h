// The Open and Save dialogs. Each answers the chosen path, which is empty when the user cancels.
#pragma once

#include "common/host.h"

namespace quorvane {

Path ChooseFileToOpen(QWidget* owner, const FileRequest& request);
// Asks before choosing a file that exists.
Path ChooseFileToSave(QWidget* owner, const FileRequest& request);

}  // namespace quorvane
