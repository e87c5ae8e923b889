#include "proplayer/proplayerclancache.h"

namespace zorv::proplayer {

QString ProPlayerClanCache::clanName() const {
    return m_result && m_readers.name ? m_readers.name(*m_result) : QString();
}

ClanBonusLine ProPlayerClanCache::taskBonus() const {
    return m_result && m_readers.taskBonus ? m_readers.taskBonus(*m_result) : ClanBonusLine{};
}

} // namespace zorv::proplayer
