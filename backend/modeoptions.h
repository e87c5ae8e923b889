#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace zorv::backend {

// The waits an online mode's server functions keep, set per mode by the server's configuration
// ("modes": {"<mode>": {"queueWaitSeconds": n, "roomWaitSeconds": n, "minVersion": n,
// "maintenance": bool}}); the embedded backend runs the defaults.
struct ModeOptions {
    // How long an unpaired entry stays in the mode's matchmaking queue. The clients keep no time-out
    // of their own while they wait for a partner, so the server drops the entry (a player whose
    // game went away is never paired) once this has passed.
    std::int64_t queueWaitSeconds = 60;
    // How long a room waits for its players before it starts with the ones it has. The tournament
    // client gives up 10 seconds after its queue call was answered, so a tournament room must
    // answer sooner.
    std::int64_t roomWaitSeconds = 8;
    // The gates a mode's queue and invitation calls answer before anything else: a client older
    // than `minVersion` is told to update, and while `maintenance` holds every call is refused.
    std::int64_t minVersion = 0;
    bool maintenance = false;

    static constexpr std::int64_t kMaxWaitSeconds = 3600;
    static constexpr std::int64_t kTournamentAnswerSeconds = 10;
};

// Every mode's options: the configured ones, the defaults for the rest.
class ModeTable {
public:
    // Nothing and a message for options of the wrong type or out of range.
    static std::optional<ModeTable> fromJson(const Json& modes, std::string& error);

    ModeOptions of(const std::string& mode) const {
        const auto it = m_modes.find(mode);
        return it == m_modes.end() ? ModeOptions{} : it->second;
    }

private:
    std::map<std::string, ModeOptions> m_modes;
};

} // namespace zorv::backend
