#pragma once

// The shipped card catalogue for the tests that draw catalogue packs. Loaded once per test
// executable; absent (and those tests skipped) while the bundle has no players file.

#include "base/paths.h"
#include "cards/catalogue.h"

#include <memory>

namespace zorv::packs::test {

inline const cards::ShippedCatalogue* shippedCatalogue() {
    static const std::unique_ptr<cards::ShippedCatalogue> catalogue =
        []() -> std::unique_ptr<cards::ShippedCatalogue> {
        if (base::Paths::bundleResource(QStringLiteral("players"), QStringLiteral("json")).isEmpty())
            return nullptr;
        return std::make_unique<cards::ShippedCatalogue>(cards::ShippedCatalogue::load());
    }();
    return catalogue.get();
}

} // namespace zorv::packs::test
