#pragma once

#include "cards/reference.h"

#include <QString>

#include <functional>
#include <vector>

namespace zorv::quizzes {

// The team guesser's answers to choose from: every nation, then every club, each with the search
// form of the name the player reads.
class TeamSearch {
public:
    static constexpr int kMaxResults = 10;
    // A nation's catalogue name is a localisation key; this gives the text shown and searched.
    using Localize = std::function<QString(const QString& key)>;

    explicit TeamSearch(std::vector<cards::NationClub> candidates)
        : m_candidates(std::move(candidates)) {}
    // Nations in id order, then clubs in list order. A nation without an id or a name is left out.
    static TeamSearch fromCatalogue(const cards::NationDao& nations, const cards::ClubDao& clubs,
                                    const Localize& localize);

    const std::vector<cards::NationClub>& candidates() const { return m_candidates; }
    // At most ten: the names that start with the typed text, then those that contain it, each
    // group in order of its search form. Nothing for an empty text.
    std::vector<cards::NationClub> filteredList(const QString& text) const;

private:
    std::vector<cards::NationClub> m_candidates;
};

} // namespace zorv::quizzes
