#include "online/proentry.h"

namespace zorv::online {
namespace {
ProCardOfEntry& maker() {
    static ProCardOfEntry m;
    return m;
}
} // namespace

void installProCardOfEntry(ProCardOfEntry m) {
    maker() = std::move(m);
}

cards::CardPtr proCardOfEntry(const nlohmann::json& entry) {
    if (!maker()) return nullptr;
    return std::make_shared<cards::Card>(maker()(entry));
}

} // namespace zorv::online
