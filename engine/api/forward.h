// What every export does around its work: check the handle and the pointers, and catch.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "document/map_class.h"

namespace quorvane {

// The open map with this handle; null when there is none or the library is closed.
MapClass* FindMap(MapHandle hMap);

template <typename Argument>
bool IsNull(const Argument& argument) {
  if constexpr (std::is_pointer_v<Argument>) return argument == nullptr;
  return false;
}

// Calls a function and answers 1 or 0 as it does; one that answers nothing has succeeded. A null
// pointer among the arguments, or an exception, answers 0.
template <typename Function, typename... Arguments>
std::int32_t Guard(Function function, Arguments... arguments) noexcept {
  if ((IsNull(arguments) || ...)) return 0;
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Function, Arguments...>>) {
      std::invoke(function, arguments...);
      return 1;
    } else {
      return std::invoke(function, arguments...) ? 1 : 0;
    }
  } catch (...) {
    return 0;
  }
}

// Calls a member of the map with this handle.
template <typename Member, typename... Arguments>
std::int32_t Forward(MapHandle hMap, Member member, Arguments... arguments) noexcept {
  return Guard(member, FindMap(hMap), arguments...);
}

}  // namespace quorvane
