#pragma once

#include "cards/carddao.h"
#include "cards/reference.h"

#include <QVariantList>

#include <functional>
#include <unordered_set>

class QObject;

namespace zorv::proplayer {
class ProPlayer;
}

namespace zorv::cardviews {

// Where the card views find the catalogue and how they draw the pro card's avatar. The
// composition root puts its own in its screens' set; where nothing is wired (screen harness,
// tools) the shipped catalogue is loaded once on first need and a pro card shows no avatar.
class CardSource {
public:
    struct Catalogue {
        const cards::CardDao* cardDao = nullptr;
        const cards::NationDao* nationDao = nullptr;
        const cards::LeagueDao* leagueDao = nullptr;
        const cards::ClubDao* clubDao = nullptr;
    };
    // The layers of a pro card's avatar (what AvatarLayersView draws).
    using ProPlayerLayers = std::function<QVariantList(const proplayer::ProPlayer&)>;

    // `catalogue` stays its owner's and must outlive this source.
    explicit CardSource(const Catalogue& catalogue, ProPlayerLayers proPlayerLayers = {});

    static const CardSource& of(const QObject* object);
    // The shipped catalogue, loaded on first need, and no avatars.
    static const CardSource& unwired();

    const Catalogue& catalogue() const { return m_catalogue; }
    const std::unordered_map<std::int64_t, std::int64_t>& photoCardMap() const;
    // Whether a pro card draws its avatar; and its layers (none without).
    bool drawsProPlayers() const { return bool(m_proPlayerLayers); }
    QVariantList proPlayerLayers(const proplayer::ProPlayer& player) const;

private:
    Catalogue m_catalogue;
    ProPlayerLayers m_proPlayerLayers;
};

// The catalogue ids of every owned card (for "only not owned"), put in by the club; none without.
struct OwnedCardIds {
    std::function<std::unordered_set<std::int64_t>()> collect;

    static const OwnedCardIds& of(const QObject* object);
    std::unordered_set<std::int64_t> operator()() const;
};

} // namespace zorv::cardviews
