/*
 * Adds, renames, deletes and finds the files that stand for a map's members in a MemberFolder. A
 * new name passes AcceptName before anything on disk is touched, and the first step that fails
 * ends the operation. Succeeded and Refuse turn a failure into a message and a false result, so a
 * caller need not report it again.
 */
#include "settings/member_files.h"

#include <QRegularExpression>

#include "common/code_page.h"
#include "common/messages.h"
#include "platform/replacement.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LongestName = 1000;

// An empty error code means success, which makes the result usable as a link in an && chain.
bool Succeeded(std::error_code error, std::string_view verb, const Path& file) {
  if (error) ReportFileError(verb, file, error);
  return !error;
}

bool Refuse(const std::string& name, const std::string& reason) {
  ShowError("A file cannot be named " + ShownText(name).toStdString() + ".\r\n" + reason);
  return false;
}

// Refuses the names that saving would leave out of the archive, or out of its list of members.
bool AcceptName(const std::string& name) {
  // An archive takes "File00000001.wav" to mean its first member, whatever that is called.
  static const QRegularExpression byNumber(R"(^file\d{8}\.)",
                                           QRegularExpression::CaseInsensitiveOption);
  // The pattern wants exactly eight digits and then a dot: "file00000012.wav" is refused,
  // "file12.wav" is not.
  if (IsReservedMember(name) || byNumber.match(DecodeMapText(name)).hasMatch()) {
    return Refuse(name, "The map itself uses that name.");
  }
  if (name.size() > LongestName) return Refuse(name, "The name is too long.");
  if (name.find_first_of("\r\n") != name.npos) return Refuse(name, "The name has a line break.");
  return true;
}

}  // namespace

std::optional<Path> FindMemberFile(MemberFolder& folder, const std::string& member) {
  const std::optional<std::string> present = folder.Find(member);
  return present ? std::optional(folder.FileOf(*present)) : std::nullopt;
}

bool CopyFile(const Path& source, const Path& target) {
  // The source is read whole before the target is touched, so an unreadable source leaves the
  // target as it was.
  const std::optional<Bytes> contents = ReadFile(source);
  if (!contents) ReportFileError("read", source);
  return contents && Succeeded(ReplaceFile(target, *contents), "write", target);
}

bool AddMemberFile(MemberFolder& folder, const Path& source, const std::string& member) {
  // A member present in another case of letters is overwritten under its present spelling: adding
  // "Boom.wav" beside "boom.wav" writes to "boom.wav".
  return AcceptName(member) && Succeeded(folder.Create(), "create", folder.Location()) &&
         CopyFile(source, folder.FileOf(folder.Find(member).value_or(member)));
}

bool RenameMemberFile(MemberFolder& folder, const std::string& member, const std::string& newName) {
  if (!AcceptName(newName)) return false;
  // A free name falls back to `member` and passes. So does a mere change of case, as from "a.wav"
  // to "A.wav", where Find gives "a.wav" back. This needs `member` spelled as Find returns it.
  if (folder.Find(newName).value_or(member) != member) {
    return Refuse(newName, "The map has a file of that name already.");
  }
  std::error_code error;
  fs::rename(folder.FileOf(member), folder.FileOf(newName), error);
  return Succeeded(error, "rename", folder.FileOf(member));
}

bool DeleteMemberFile(MemberFolder& folder, const std::string& member) {
  std::error_code error;
  // A file that is already gone sets no error, so deleting it counts as success.
  fs::remove(folder.FileOf(member), error);
  return Succeeded(error, "delete", folder.FileOf(member));
}

}  // namespace quorvane
