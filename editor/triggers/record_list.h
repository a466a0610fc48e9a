// What the trigger and briefing lists share: the players that have records, and one's records.
#pragma once

#include <QListWidget>
#include <functional>
#include <optional>

#include "common/dialog.h"
#include "common/host.h"
#include "triggers/record_store.h"

namespace quorvane {

// Opens the editor on a record of a map.
using EditRecord = std::function<void(MapHandle, int)>;

class RecordList : public Dialog {
 public:
  // Hides the window and empties it, if it shows that map.
  void Forget(MapHandle hMap);

 protected:
  struct Captions {
    QString Name;
    QString Title;
    QString Players;
    QString Records;
    QString RecordsName;
    QString Load;
    QString Save;
  };

  RecordList(Host& host, const RecordStore& store, const Captions& captions, EditRecord edit);

  // Selects the row of `slot`, if it still has one.
  void Fill(MapHandle hMap, std::optional<PlayerSlot> slot = {});
  std::optional<PlayerSlot> SelectedSlot() const;
  QPushButton* CloseButton() const { return cmdClose_; }

 private:
  virtual QString RowText(MapHandle hMap, int index) const = 0;

  QLayout* SideButtons(const Captions& captions);
  void lstPlayers_Click();
  void New();
  void Modify();
  void Copy();
  void Delete();
  void ReportFull() const;

  Host& host_;
  const RecordStore& store_;
  EditRecord edit_;
  MapHandle hMap_ = NoMap;
  QListWidget* lstPlayers_;
  QListWidget* lstRecords_;
  QPushButton* cmdClose_ = Button("cmdClose", "Close");
};

}  // namespace quorvane
