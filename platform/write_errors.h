// Why a file could not be written, in a sentence for the user.
#pragma once

#include <string>
#include <system_error>

#include "platform/files.h"

namespace quorvane {

// Why a file could not be written, created, renamed or deleted: "The disk is read-only."
std::string DescribeWriteError(const Path& file, std::error_code error);

}  // namespace quorvane
