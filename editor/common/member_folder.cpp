#include "common/member_folder.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>

#include "common/settings_store.h"
#include "platform/folders.h"
#include "platform/text.h"
#include "quorvane/records.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// Well below the limit of every common file system.
constexpr std::size_t LongestFileName = 140;

std::string Escape(std::string_view member) {
  std::string name;
  for (const unsigned char c : member) {
    // A leading dot is escaped too: "." and ".." are no files, and drafts are hidden ones.
    if (c < ' ' || c > '~' || c == '/' || c == '^' || c == '%' || (c == '.' && name.empty())) {
      name += QString::asprintf("%%%02X", c).toStdString();
    } else {
      name += c == '\\' ? '^' : static_cast<char>(c);
    }
  }
  return name;
}

std::string Unescape(std::string name) {
  std::ranges::replace(name, '^', '\\');
  return QByteArray::fromPercentEncoding(QByteArray::fromStdString(name)).toStdString();
}

std::vector<Path> FilesIn(const Path& folder, std::error_code& error) {
  std::vector<Path> files;
  // A link in the folder's place may lead to anybody's files.
  if (fs::is_symlink(folder, error)) {
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return files;
  }
  for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
    if (std::error_code ignored; !entry->is_directory(ignored)) files.push_back(entry->path());
  }
  return files;
}

}  // namespace

bool IsReservedMember(std::string_view member) {
  const std::string name = LowerCase(member);
  return name == ScenarioMember || name == ListFileMember || name == "(attributes)" ||
         name == "(signature)";
}

Path MemberFolder::FileOf(const std::string& member) {
  if (!HasLocation()) return {};
  std::string name = Escape(member);
  if (name.empty() || name.size() > LongestFileName) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(member), QCryptographicHash::Sha256);
    name = "%%" + digest.toHex().toStdString();
    longNames_[name] = member;
  }
  return location_ / name;
}

std::optional<std::vector<std::string>> MemberFolder::Members() const {
  std::error_code error;
  std::vector<std::string> members;
  if (!HasLocation()) return members;
  for (const Path& file : FilesIn(location_, error)) {
    const std::string name = file.filename();
    if (const auto known = longNames_.find(name); known != longNames_.end()) {
      members.push_back(known->second);
    } else if (!name.starts_with('.')) {
      members.push_back(Unescape(name));
    }
  }
  if (error) return std::nullopt;
  std::ranges::sort(members);
  return members;
}

std::optional<std::string> MemberFolder::Find(std::string_view member) const {
  for (const std::string& present : Members().value_or(std::vector<std::string>())) {
    if (EqualIgnoringCase(present, member)) return present;
  }
  return std::nullopt;
}

std::error_code MemberFolder::Create() const {
  if (!HasLocation()) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::error_code error;
  fs::create_directory(location_, error);
  return error;
}

void MemberFolder::Empty() const {
  if (HasLocation()) EmptyFolder(location_);
}

void MemberFolder::Remove() const {
  if (HasLocation()) RemoveFolder(location_);
}

MemberFolder SoundCacheFolder() {
  return MemberFolder(HasDataFolder() ? DataFile("sounds") : Path());
}

}  // namespace quorvane
