// What the other windows need from the main window, which implements it.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/files.h"
#include "quorvane/records.h"

class QWidget;

namespace quorvane {

class MemberFolder;

struct FileRequest {
  QString Title;
  // Descriptions and patterns in turn: "Maps (*.scm; *.scx)|*.scm;*.scx|All Files (*.*)|*.*".
  QString Filter;
  QString DefaultExt;  // Added to a name that is typed without an extension.
  Path InitDir;
  QString InitFile;
};

class Host {
 public:
  virtual ~Host() = default;

  // The owner of every other window.
  virtual QWidget* Window() = 0;
  // Ends the program the way the close box does.
  virtual void Close() = 0;

  // Ask for an existing file, and for a file to write. The path is empty when the user cancels.
  virtual Path CDLOpen(const FileRequest& request) = 0;
  virtual Path CDLSave(const FileRequest& request) = 0;

  virtual void RedrawMap() = 0;
  virtual void MarkChanged(MapHandle hMap) = 0;
  // The other members of an open map's archive.
  virtual MemberFolder& Members(MapHandle hMap) = 0;
  // The text of a type's item in the units tree.
  virtual std::optional<std::string> UnitName(int unitType) const = 0;
  // Runs the location dialog.
  virtual void EditLocation(MapHandle hMap, int index) = 0;
};

}  // namespace quorvane
