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
    // The market's own trader, who lists cards to buy ("marketMaker").
    bool marketMaker = false;
    // A lone player of a paired mode meets a generated opponent after this long; -1 never. The
    // game's own backend sets it, so the online modes play offline; a server pairs real players only.
    std::int64_t generatedOpponentAfterMs = -1;

    static constexpr std::int64_t kMaxWaitSeconds = 3600;
    static constexpr std::int64_t kTournamentAnswerSeconds = 10;
};

// Every mode's options: the configured ones, the defaults for the rest. The one options object of
// the modes' server functions: the server reads it from its configuration's "modes", the game fills
// it from its own settings.
class ModeTable {
public:
    // Nothing and a message for options of the wrong type or out of range.
    static std::optional<ModeTable> fromJson(const Json& modes, std::string& error);

    ModeOptions of(const std::string& mode) const {
        const auto it = m_modes.find(mode);
        return it == m_modes.end() ? ModeOptions{} : it->second;
    }
    void set(const std::string& mode, const ModeOptions& options) { m_modes[mode] = options; }
    // The "modes" section as written, for the options a mode reads itself (the voting quizzes' and
    // the lightning rounds'): an empty object when there is none.
    const Json& section() const { return m_section; }

private:
    std::map<std::string, ModeOptions> m_modes;
    Json m_section = Json::object();
};

} // namespace zorv::backend
