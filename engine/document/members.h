// The members of an archive on the disk, whether or not its map is open. A failure is reported in a
// message box, and leaves the archive and any file of that name as they were.
#pragma once

#include <string>

namespace quorvane {

// Writes the names to the data folder: those of the archive's own list, and the strings of its
// scenario that name a member.
bool WriteMemberList(const std::string& archivePath);

bool AddMember(const std::string& archivePath, const std::string& diskFile,
               const std::string& member);
bool ExtractMember(const std::string& archivePath, const std::string& member,
                   const std::string& diskFile);
bool DeleteMember(const std::string& archivePath, const std::string& member);
bool RenameMember(const std::string& archivePath, const std::string& oldName,
                  const std::string& newName);

}  // namespace quorvane
