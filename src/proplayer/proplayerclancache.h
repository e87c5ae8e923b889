#pragma once

#include "proplayer/proplayerresult.h"

#include <optional>
#include <utility>

namespace zorv::proplayer {

// The one in-memory summary of the player's own clan: filled when the career starts and by the
// clan screens after every clan answer; absent when there is no clan (or nothing has arrived).
class ProPlayerClanCache {
public:
    // Kept: filled by the clan screens and read by the career screens, both made by the QML engine
    // with no arguments.
    static ProPlayerClanCache& shared();

    void setResult(std::optional<ProPlayerClanResult> result) { m_result = std::move(result); }
    const std::optional<ProPlayerClanResult>& getResult() const { return m_result; }
    void clear() { m_result.reset(); }

private:
    std::optional<ProPlayerClanResult> m_result;
};

} // namespace zorv::proplayer
