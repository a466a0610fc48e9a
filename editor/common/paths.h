// Paths as the user sees them. They are native, and never pass through the map's code page.
#pragma once

#include <QFile>
#include <QString>

#include "platform/files.h"

namespace quorvane {

inline Path ToPath(const QString& text) { return QFile::encodeName(text).toStdString(); }

inline QString ToText(const Path& path) { return QFile::decodeName(path.c_str()); }

inline QString GetFileName(const Path& path) { return ToText(path.filename()); }

inline Path GetFolder(const Path& path) { return path.parent_path(); }

}  // namespace quorvane
