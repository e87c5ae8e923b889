/*
 * Turns the "modes" section of a configuration into a table of options per mode. A mode's keys are
 * checked first, then its values, and only a mode that passes enters the table. The first problem
 * ends the whole read: the caller gets nothing, with the reason in `error`. On success the table
 * also holds the section as it was given.
 */
#include "backend/modeoptions.h"

namespace zorv::backend {
namespace {
// Leaves `out` alone when the key is absent, so the caller's default stays. False means `error` is
// set and the caller must stop.
bool readWait(const Json& options, const char* key, std::int64_t& out, const std::string& mode,
              std::string& error) {
    const auto it = options.find(key);
    if (it == options.end()) return true;
    // Both ends are allowed. A fraction such as 1.5 is refused, and so is 30.0, since it is not
    // stored as an integer.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
        it->get<std::int64_t>() > ModeOptions::kMaxWaitSeconds) {
        error = "\"modes." + mode + "." + key + "\" is a whole number of seconds from 0 to " +
                std::to_string(ModeOptions::kMaxWaitSeconds);
        return false;
    }
    out = it->get<std::int64_t>();
    return true;
}
} // namespace

std::optional<ModeTable> ModeTable::fromJson(const Json& modes, std::string& error) {
    ModeTable table;
    // A missing section is not an error: the table is simply empty.
    if (modes.is_null()) return table;
    if (!modes.is_object()) {
        error = "\"modes\" is not an object";
        return std::nullopt;
    }
    for (const auto& [mode, options] : modes.items()) {
        if (!options.is_object()) {
            error = "\"modes." + mode + "\" is not an object";
            return std::nullopt;
        }
        // Some keys belong to one mode only: "openSeconds" passes under "voting" but is refused
        // under "market". The later reads can therefore look for a key without asking which mode
        // this is.
        for (const auto& [key, value] : options.items())
            if (key != "queueWaitSeconds" && key != "roomWaitSeconds" && key != "minVersion" &&
                key != "maintenance" && !(mode == "voting" && key == "openSeconds") &&
                !(mode == "market" && key == "marketMaker") &&
                !(mode == "lightning" &&
                  (key == "solo" || key == "clan" || key == "dailyRounds" || key == "dailyPacks"))) {
                // A misspelt wait would silently keep the default.
                error = "\"modes." + mode + "." + key + "\" is not a mode option";
                return std::nullopt;
            }
        ModeOptions parsed;
        if (!readWait(options, "queueWaitSeconds", parsed.queueWaitSeconds, mode, error) ||
            !readWait(options, "roomWaitSeconds", parsed.roomWaitSeconds, mode, error))
            return std::nullopt;
        if (const auto it = options.find("minVersion"); it != options.end()) {
            if (!it->is_number_integer() || it->get<std::int64_t>() < 0) {
                error = "\"modes." + mode + ".minVersion\" is not a version number";
                return std::nullopt;
            }
            parsed.minVersion = it->get<std::int64_t>();
        }
        if (const auto it = options.find("maintenance"); it != options.end()) {
            if (!it->is_boolean()) {
                error = "\"modes." + mode + ".maintenance\" is not true or false";
                return std::nullopt;
            }
            parsed.maintenance = it->get<bool>();
        }
        if (const auto it = options.find("marketMaker"); it != options.end()) {
            if (!it->is_boolean()) {
                error = "\"modes." + mode + ".marketMaker\" is not true or false";
                return std::nullopt;
            }
            parsed.marketMaker = it->get<bool>();
        }
        // The voting quizzes' own option: how long an item stays open after it is first served.
        if (const auto it = options.find("openSeconds");
            it != options.end() && (!it->is_number_integer() || it->get<std::int64_t>() <= 0)) {
            // The value is only checked here, not copied into `parsed`; it stays readable in the
            // section kept below.
            error = "\"modes." + mode + ".openSeconds\" is not a positive whole number of seconds";
            return std::nullopt;
        }
        // Runs after the waits are read, so it also tests the default when "tournament" is listed
        // without a "roomWaitSeconds". An equal wait is refused too.
        if (mode == "tournament" && parsed.roomWaitSeconds >= ModeOptions::kTournamentAnswerSeconds) {
            error = "\"modes.tournament.roomWaitSeconds\" must stay below the players' " +
                    std::to_string(ModeOptions::kTournamentAnswerSeconds) + " s wait for their room";
            return std::nullopt;
        }
        table.m_modes[mode] = parsed;
    }
    // Keeps the options that have no field in `parsed`, such as "dailyRounds".
    table.m_section = modes;
    return table;
}

} // namespace zorv::backend
