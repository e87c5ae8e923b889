#include "cards/contentswitch.h"

#include <atomic>

namespace zorv::cards {

namespace {
std::atomic<bool> g_realContent{true};
}

bool realContentEnabled() {
    return g_realContent.load(std::memory_order_relaxed);
}
void setRealContentEnabled(bool enabled) {
    g_realContent.store(enabled, std::memory_order_relaxed);
}

} // namespace zorv::cards
