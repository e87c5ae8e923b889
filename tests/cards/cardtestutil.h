#pragma once

#include "base/paths.h"
#include "cards/card.h"
#include "cards/contentswitch.h"
#include "cloud/realcontent.h"
#include "testsupport.h"

#include <memory>

namespace zorv::cards::test {

// A catalogue card with all six statistics set to `stat`.
inline CardPtr makeCard(std::int64_t id, CardType type, std::int64_t overall, std::int64_t playerId = 1,
                        std::int64_t clubId = 1, const QString& position = QStringLiteral("ST"),
                        std::int64_t stat = 50) {
    auto card = std::make_shared<Card>();
    card->id = id;
    card->cardType = type;
    card->overall = overall;
    card->playerId = playerId;
    card->clubId = clubId;
    card->position = position;
    card->additionalPositions = QStringList();
    for (Stat s : kAllStats)
        card->vals.set(s, stat);
    return card;
}

// Points the bundle at a folder for one test.
class BundleDir {
public:
    explicit BundleDir(const QString& dir) { base::Paths::setBundleDir(dir); }
    ~BundleDir() { base::Paths::setBundleDir(QString()); }
};

inline QString fixtureBundle() {
    return zorv::test::fixturesDir() + QStringLiteral("/cards/bundle");
}

// Restores the real-content switch after a test that turns it off.
class RealContentOff {
public:
    RealContentOff() { cloud::switchOffRealContent(); }
    ~RealContentOff() { cloud::resetRealContentForTests(); }
};

} // namespace zorv::cards::test
