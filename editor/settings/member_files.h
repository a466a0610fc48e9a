// The file manager's work on a folder of members. An operation that fails tells the user why, and
// changes nothing.
#pragma once

#include <optional>
#include <string>

#include "common/member_folder.h"

namespace quorvane {

// The file of a member that is there in any case of letters.
std::optional<Path> FindMemberFile(MemberFolder& folder, const std::string& member);

bool CopyFile(const Path& source, const Path& target);

// Replaces the member of that name, if there is one.
bool AddMemberFile(MemberFolder& folder, const Path& source, const std::string& member);
// Never replaces another member.
bool RenameMemberFile(MemberFolder& folder, const std::string& member, const std::string& newName);
bool DeleteMemberFile(MemberFolder& folder, const std::string& member);

}  // namespace quorvane
