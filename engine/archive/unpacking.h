// Unpacking a member apart from this process, in the unpacking program that lies beside the engine,
// so that data which crashes a decoder costs that member and not the editor.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/files.h"

namespace quorvane {

inline constexpr char UnpackingProgramName[] = "quorvane-unpack";

// The program's answer to the request (sectors.h), which must be the member of `size` bytes.
// Nothing when the member is damaged, or the program crashed or hung over it; the member is then
// not unpacked here either. Where the program cannot be started, `here` unpacks it in this process.
std::optional<Bytes> UnpackApart(const Bytes& request, std::size_t size,
                                 const std::function<std::optional<Bytes>()>& here);

}  // namespace quorvane
