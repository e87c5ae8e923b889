/*
 * Builds the list of nations and clubs that can be given as answers and filters it by typed text.
 * Names are reduced to a search form once, when the list is built, and each query is reduced
 * likewise before comparing.
 */
#include "quizzes/teamsearch.h"

#include "cards/textclean.h"

#include <algorithm>
#include <map>

namespace zorv::quizzes {

TeamSearch TeamSearch::fromCatalogue(const cards::NationDao& nations, const cards::ClubDao& clubs,
                                     const Localize& localize) {
    std::vector<cards::NationClub> out;
    // Copying into a map keyed by id gives the nations a fixed ascending order.
    std::map<std::int64_t, std::shared_ptr<const cards::Nation>> byId(nations.nationMapByName().begin(),
                                                                      nations.nationMapByName().end());
    for (const auto& [id, nation] : byId) {
        if (!nation || !nation->name) continue;
        // Without a localiser the key itself serves as the name.
        const QString name = localize ? localize(*nation->name) : *nation->name;
        out.push_back({id, true, name, cards::cleanSearchName(name)});
    }
    for (const auto& club : clubs.clubs()) {
        if (!club || !club->id || !club->shortName) continue;
        const QString clean = club->cleanName ? *club->cleanName : cards::cleanSearchName(*club->shortName);
        out.push_back({*club->id, false, *club->shortName, clean});
    }
    return TeamSearch(std::move(out));
}

std::vector<cards::NationClub> TeamSearch::filteredList(const QString& text) const {
    if (text.isEmpty()) return {};
    const QString q = cards::cleanSearchName(text.toLower());
    std::vector<const cards::NationClub*> prefix;
    std::vector<const cards::NationClub*> inner;
    for (const cards::NationClub& c : m_candidates) {
        if (c.cleanName.startsWith(q))
            prefix.push_back(&c);
        else if (c.cleanName.contains(q))
            inner.push_back(&c);
    }
    const auto byClean = [](const cards::NationClub* a, const cards::NationClub* b) {
        return a->cleanName < b->cleanName;
    };
    // Stable sorting keeps candidate order among equal names, so a nation comes before a club of
    // the same name.
    std::stable_sort(prefix.begin(), prefix.end(), byClean);
    std::stable_sort(inner.begin(), inner.end(), byClean);
    std::vector<cards::NationClub> out;
    // The limit spans both groups: 7 prefix matches and 6 inner ones give 7 + 3 results.
    for (const auto* list : {&prefix, &inner})
        for (const cards::NationClub* c : *list)
            if (static_cast<int>(out.size()) < kMaxResults) out.push_back(*c);
    return out;
}

} // namespace zorv::quizzes
