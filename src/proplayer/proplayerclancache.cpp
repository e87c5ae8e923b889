/*
 * Finds the clan summary a screen should use and reads its name and task bonus through plugged-in
 * functions, falling back to empty values when the summary or the function is absent.
 */
#include "proplayer/proplayerclancache.h"

#include "base/screenservices.h"

namespace zorv::proplayer {

const ProPlayerClanCache& ProPlayerClanCache::of(const QObject* screenObject) {
    return base::serviceOf<ProPlayerClanCache>(screenObject);
}

const ProPlayerClanCache& ProPlayerClanCache::unwired() {
    static const ProPlayerClanCache standIn = [] {
        ProPlayerClanCache c;
        c.m_keeps = false;
        return c;
    }();
    return standIn;
}

QString ProPlayerClanCache::clanName() const {
    return m_result && m_readers.name ? m_readers.name(*m_result) : QString();
}

ClanBonusLine ProPlayerClanCache::taskBonus() const {
    return m_result && m_readers.taskBonus ? m_readers.taskBonus(*m_result) : ClanBonusLine{};
}

} // namespace zorv::proplayer
