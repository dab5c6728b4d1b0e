#include "categories/allscreens.h"

#include "core/registry.h"

namespace kv {

void RegisterAllScreens() {
}

}  // namespace kv
