/*
 * Maps the names of archive members to files in one folder and back, and works on that folder
 * either at its path or through the OwnFolder that was made, as the making mode says. NameOf gives
 * the file name for a member, and Members reverses it for a listing. An escaped name can be
 * decoded from the file name alone, but a hashed one is known only from longNames_, which NameOf
 * fills. FileOf or Open must therefore have named such a member in the same object before Members
 * can give its name back.
 */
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

// For example, "a\b/c" becomes "a^b%2Fc" and ".x" becomes "%2Ex". A "^" in the member is itself
// escaped, as "%5E", so in a file name it can only mean a backslash.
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
  // This must come before the decoding: a "^" that comes out of "%5E" belongs to the member and
  // must not turn into a backslash.
  std::ranges::replace(name, '^', '\\');
  return QByteArray::fromPercentEncoding(QByteArray::fromStdString(name)).toStdString();
}

// Leaves out subfolders. An error ends the loop early with the files found so far, so the caller
// has to look at the error before it relies on the list.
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

MemberFolder MemberFolder::MakeAnew(Path location, std::error_code& error) {
  MemberFolder folder(std::move(location), Making::Anew);
  error = folder.Create();
  return folder;
}

std::string MemberFolder::NameOf(const std::string& member) {
  std::string name = Escape(member);
  // The length counts after escaping: 50 bytes above "~" make 150 characters and are hashed. An
  // empty name is hashed too, as it would otherwise denote the folder itself.
  if (name.empty() || name.size() > LongestFileName) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(member), QCryptographicHash::Sha256);
    // Escape follows each "%" with two hex digits, so no escaped name can start with "%%" and
    // clash with a hashed one.
    name = "%%" + digest.toHex().toStdString();
    longNames_[name] = member;
  }
  return name;
}

Path MemberFolder::FileOf(const std::string& member) {
  if (!HasLocation()) return {};
  return (made_.Held() ? made_.Reach() : location_) / NameOf(member);
}

std::optional<std::vector<std::string>> MemberFolder::Members() const {
  std::error_code error;
  std::vector<std::string> members;
  // No location counts as an empty folder, while a folder that was not made gives no answer at
  // all.
  if (!HasLocation()) return members;
  if (!Usable()) return std::nullopt;
  std::vector<std::string> names;
  if (made_.Held()) {
    auto files = made_.Files();
    if (!files) return std::nullopt;
    names = std::move(*files);
  } else {
    for (const Path& file : FilesIn(location_, error)) names.push_back(file.filename());
  }
  for (const std::string& name : names) {
    // The lookup comes before the decoding, because a digest cannot be turned back into a name.
    if (const auto known = longNames_.find(name); known != longNames_.end()) {
      // Escape never leaves a leading dot, so a file that has one is no member.
      members.push_back(known->second);
    } else if (!name.starts_with('.')) {
      members.push_back(Unescape(name));
    }
  }
  if (error) return std::nullopt;
  std::ranges::sort(members);
  return members;
}

// A folder that cannot be read looks like one without the member. When two names differ only in
// case, the first in sorted order is found.
std::optional<std::string> MemberFolder::Find(std::string_view member) const {
  for (const std::string& present : Members().value_or(std::vector<std::string>())) {
    if (EqualIgnoringCase(present, member)) return present;
  }
  return std::nullopt;
}

std::optional<OpenFile> MemberFolder::Open(const std::string& member) {
  if (!Usable()) return std::nullopt;
  if (made_.Held()) return made_.Open(NameOf(member));
  OpenFile file(location_ / NameOf(member), LastLink::Stop);
  if (!file.IsOpen()) return std::nullopt;
  return file;
}

// Calling it again is harmless: a directory that is there is no error, and a folder already held
// is kept. At its name only the last level is made, so the parent has to exist.
std::error_code MemberFolder::Create() {
  if (!HasLocation()) return std::make_error_code(std::errc::no_such_file_or_directory);
  std::error_code error;
  if (making_ == Making::AtItsName) {
    fs::create_directory(location_, error);
  } else if (!made_.Held()) {
    made_ = making_ == Making::Anew ? OwnFolder::Make(location_, error)
                                    : OwnFolder::Keep(location_, error);
  }
  return error;
}

// A folder to be made anew that is not held is left alone, whatever lies at its location. For a
// kept one, Existing looks for a folder from before without making one.
void MemberFolder::Empty() const {
  if (!HasLocation()) return;
  if (making_ == Making::AtItsName) return EmptyFolder(location_);
  if (made_.Held()) return made_.Empty();
  if (making_ == Making::KeepingOwn) {
    if (OwnFolder kept = OwnFolder::Existing(location_); kept.Held()) return kept.Finish();
    // A link in the folder's place goes; another user's folder there stays as it is.
    if (std::error_code ignored; fs::is_symlink(location_, ignored)) fs::remove(location_, ignored);
  }
}

void MemberFolder::Remove() {
  if (!HasLocation()) return;
  if (making_ == Making::AtItsName) return RemoveFolder(location_);
  made_.Remove();
}

MemberFolder SoundCacheFolder() {
  return MemberFolder(HasDataFolder() ? DataFile("sounds") : Path(),
                      MemberFolder::Making::KeepingOwn);
}

}  // namespace quorvane
