#pragma once

#include "cards/carddao.h"
#include "draft/draftlines.h"
#include "draftmaster/draftmasteroffer.h"
#include "draftmaster/firestoredraftmasterdao.h"
#include "drafttestutil.h"
#include "squad/managers.h"

#include <QStringList>

#include <memory>

namespace zorv::draftmaster::test {

// One drafts line over a small catalogue: slot s offers cards 1000 + 5 s + k (overall 80 + k, the
// position of the slot in 4-3-3, the bench any of them), captains 5000..5004, the first five
// managers. Every formation is 4-3-3 so that any line drafts on it.
struct RankedWorld {
    static inline const QStringList kPositions{"LW", "ST", "RW", "CM", "CM", "CM",
                                               "LB", "CB", "CB", "RB", "GK"};

    static std::int64_t option(int slot, int k) { return 1000 + 5 * slot + k; }

    std::shared_ptr<RankedCatalogue> catalogue = std::make_shared<RankedCatalogue>();
    draft::OneDraftDrawer offer;

    RankedWorld() {
        std::vector<cards::CardPtr> cards;
        for (int s = 0; s < 23; ++s)
            for (int k = 0; k < 5; ++k) {
                const auto id = option(s, k);
                cards.push_back(draft::test::makeCard(id, 80 + k, kPositions[s % 11], 0, 1 + k,
                                                      cards::CardType::RARE_GOLD, 1 + k, 1 + k));
                offer.cards[static_cast<size_t>(s)][static_cast<size_t>(k)] = id;
            }
        for (int i = 0; i < 5; ++i) {
            cards.push_back(draft::test::makeCard(5000 + i, 85, "ST"));
            offer.captains[static_cast<size_t>(i)] = 5000 + i;
            offer.managers[static_cast<size_t>(i)] =
                squad::ManagersDao::allManagers()[static_cast<size_t>(i)]->id();
        }
        catalogue->cards = std::make_shared<cards::SimpleCardDao>(cards);
        catalogue->formations = draft::test::makeFormations({{"4-3-3", kPositions}});
        QStringList fields;
        for (const auto id : offer.toList())
            fields << QString::number(id);
        catalogue->lines = {fields.join(','), fields.join(',')};
    }

    // The first option of every slot, and the first manager.
    std::vector<std::int64_t> firstOptions() const {
        std::vector<std::int64_t> ids;
        for (int s = 0; s < 23; ++s)
            ids.push_back(option(s, 0));
        return ids;
    }
};

// A backend that never answers unless told to: it records what the device asked.
class SilentLink final : public RankedLink {
public:
    void signIn(const QString&, SignedIn done) override { done(QString("me")); }
    void request(const QString&, const QString& path, const QByteArray&, Answer done) override {
        paths << path;
        if (answerStatus) done(*answerStatus, {});
    }
    ListenerHandle listen(const QString&, Snapshot) override {
        return ListenerHandle([] {});
    }
    void deleteDocument(const QString&) override {}
    std::int64_t appVersionNumber() const override { return 250; }
    std::int64_t badgeId() const override { return 3; }
    QStringList paths;
    std::optional<int> answerStatus;
};

} // namespace zorv::draftmaster::test
