#include "cards/contentswitch.h"

#include <atomic>

namespace zorv::cards {

namespace {
std::atomic<bool> g_realContent{true};
std::atomic<bool (*)()> g_source{nullptr};
} // namespace

bool realContentEnabled() {
    if (const auto source = g_source.load(std::memory_order_relaxed)) return source();
    return g_realContent.load(std::memory_order_relaxed);
}

void setRealContentSource(bool (*source)()) {
    g_source.store(source, std::memory_order_relaxed);
}

void setRealContentEnabled(bool enabled) {
    g_realContent.store(enabled, std::memory_order_relaxed);
}

} // namespace zorv::cards
