#include "api/forward.h"

namespace quorvane {

MapClass* FindMap(MapHandle) { return nullptr; }

}  // namespace quorvane
