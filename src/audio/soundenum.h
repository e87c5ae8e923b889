#pragma once

#include <QString>

#include <optional>

namespace zorv::audio {

// The sound effects screens play at game moments. The raw value is the file name of the sound.
enum class SoundEnum {
    ACHIEVEMENT_SOUND,
    APPLAUSE_SMALL,
    APPLAUSE_WIN_SEASON,
    BACKGROUND_MATCH,
    BUTTON,
    CARD_PICK_TURN_AND_DRAFT_SHOW,
    CARD_TURN,
    CARDS_CLICKS,
    DZWIEK_SBC,
    GOAL_CROWD,
    INJURY,
    MONEY1,
    MONEY2,
    MONEY3,
    PLAYER_PICK_START_SOUND,
    WHISTLE_MATCH_START,
    WHISTLE_END_MATCH,
    WHISTLE_FOUL,
};

inline constexpr int kSoundCount = 18;

QString toString(SoundEnum sound);
// Matches the exact file name; anything else is no sound.
std::optional<SoundEnum> soundFromString(const QString& rawValue);
// The extension the sound is declared with ("mp3" or "m4a").
QString declaredExtension(SoundEnum sound);

// Every sound and track ships as 16-bit PCM WAV (the one format Qt's effect player decodes on every
// platform we run on), so the declared extensions all map to "wav" here, in one place.
QString shippedExtension(const QString& declaredExtension);

// <bundle>/sounds/<name>.wav; empty when the file is not there.
QString soundResourcePath(const QString& name, const QString& declaredExtension);

} // namespace zorv::audio
