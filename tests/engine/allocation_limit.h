// Memory that runs out on demand, whatever allocator the build has. This replaces the program's
// operator new, which hands every request that it lets through on to the one it stands in for.
#pragma once

#include <cstddef>

namespace quorvane {

// While it lives, a request for more than this many bytes at once fails with std::bad_alloc.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes);
  ~AllocationLimit();
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;
};

}  // namespace quorvane
