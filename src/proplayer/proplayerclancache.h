#pragma once

#include "proplayer/careerflow.h"
#include "proplayer/proplayerresult.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace zorv::proplayer {

// How a clan summary reads: the clan's name from its two word indexes, and the task bonuses its
// upgrade levels give. Both tables belong to the clans, above this unit, which plugs them in.
struct ProPlayerClanReaders {
    std::function<QString(const ProPlayerClanResult&)> name;
    std::function<ClanBonusLine(const ProPlayerClanResult&)> taskBonus;
};

// The game's one in-memory summary of the player's own clan: filled when the career starts and by
// the clan screens after every clan answer; absent when there is no clan (or nothing has arrived).
// The game owns it; the screens find it through their engine.
//
// The screens fill it through the const look-up: the summary is a memo of the last clan answer,
// kept in the cache itself. The stand-in keeps nothing, so what one unwired screen learns of a
// clan never shows on another's.
class ProPlayerClanCache {
public:
    // The cache a screen object finds through its engine, else the stand-in.
    static const ProPlayerClanCache& of(const QObject* screenObject);
    static const ProPlayerClanCache& unwired();

    void setResult(std::optional<ProPlayerClanResult> result) const {
        if (m_keeps) m_result = std::move(result);
    }
    const std::optional<ProPlayerClanResult>& getResult() const { return m_result; }
    void clear() const { m_result.reset(); }
    // The id of the player's clan from the last clan answer ("" without a clan), which the clan's
    // lightning round follows. Only the clan screens know it: the career's record has no id.
    void setClanId(QString id) const {
        if (m_keeps) m_clanId = std::move(id);
    }
    const QString& clanId() const { return m_clanId; }

    void setReaders(ProPlayerClanReaders readers) { m_readers = std::move(readers); }
    // "" without a summary or without the clans' word table.
    QString clanName() const;
    // Both zero without a summary or without the clans' upgrade table.
    ClanBonusLine taskBonus() const;

private:
    mutable std::optional<ProPlayerClanResult> m_result;
    mutable QString m_clanId;
    ProPlayerClanReaders m_readers;
    bool m_keeps = true;
};

} // namespace zorv::proplayer
