#include "allocation_limit.h"

#include <dlfcn.h>

#include <atomic>
#include <limits>
#include <new>
#include <type_traits>

namespace quorvane {
namespace {

constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

std::atomic<std::size_t> largestRequest = NoLimit;

using Allocator = void* (*)(std::size_t);
static_assert(std::is_same_v<std::size_t, unsigned long>, "the mangled names below take it so");

// The operator that this one replaces, in the next library: the standard library's, or the
// sanitizer's, which ends the process when memory runs out instead of throwing.
Allocator Next(const char* name) { return reinterpret_cast<Allocator>(dlsym(RTLD_NEXT, name)); }

void* Allocate(std::size_t size, Allocator next) {
  if (size > largestRequest.load(std::memory_order_relaxed)) throw std::bad_alloc();
  return next(size);
}

}  // namespace

AllocationLimit::AllocationLimit(std::size_t bytes) { largestRequest = bytes; }

AllocationLimit::~AllocationLimit() { largestRequest = NoLimit; }

}  // namespace quorvane

void* operator new(std::size_t size) {
  static const quorvane::Allocator next = quorvane::Next("_Znwm");
  return quorvane::Allocate(size, next);
}

void* operator new[](std::size_t size) {
  static const quorvane::Allocator next = quorvane::Next("_Znam");
  return quorvane::Allocate(size, next);
}
