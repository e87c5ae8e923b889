/*
 * Ties each sound to its raw name and declared extension in one constant table, and finds the
 * bundled file for a name. Enum to text is a direct index into the table; text to enum is a linear
 * scan of it.
 */
#include "audio/soundenum.h"

#include "base/paths.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace zorv::audio {

namespace {

struct SoundRow {
    SoundEnum sound;
    const char* rawValue;
    const char* extension;
};

// In declaration order. "money_3" carries an underscore, unlike the other two coin sounds.
constexpr std::array<SoundRow, kSoundCount> kSounds{{
    {SoundEnum::ACHIEVEMENT_SOUND, "achievement_sound", "m4a"},
    {SoundEnum::APPLAUSE_SMALL, "applause_small", "mp3"},
    {SoundEnum::APPLAUSE_WIN_SEASON, "applause_win_season", "m4a"},
    {SoundEnum::BACKGROUND_MATCH, "background_match", "m4a"},
    {SoundEnum::BUTTON, "button", "m4a"},
    {SoundEnum::CARD_PICK_TURN_AND_DRAFT_SHOW, "card_pick_turn_and_draft_show", "m4a"},
    {SoundEnum::CARD_TURN, "card_turn", "m4a"},
    {SoundEnum::CARDS_CLICKS, "cards_clicks", "m4a"},
    {SoundEnum::DZWIEK_SBC, "dzwiek_sbc", "m4a"},
    {SoundEnum::GOAL_CROWD, "goal_crowd", "m4a"},
    {SoundEnum::INJURY, "injury", "mp3"},
    {SoundEnum::MONEY1, "money1", "m4a"},
    {SoundEnum::MONEY2, "money2", "m4a"},
    {SoundEnum::MONEY3, "money_3", "m4a"},
    {SoundEnum::PLAYER_PICK_START_SOUND, "player_pick_start_sound", "m4a"},
    {SoundEnum::WHISTLE_MATCH_START, "whistle_match_start", "mp3"},
    {SoundEnum::WHISTLE_END_MATCH, "whistle_end_match", "mp3"},
    {SoundEnum::WHISTLE_FOUL, "whistle_foul", "mp3"},
}};

// The enumerator's value is the index, so rows must stay in the enum's order: MONEY3 is 13 and has
// to find "money_3" in row 13. A misplaced row would give another sound's name with no error.
const SoundRow& row(SoundEnum sound) {
    return kSounds[static_cast<std::size_t>(sound)];
}

} // namespace

QString toString(SoundEnum sound) {
    return QString::fromLatin1(row(sound).rawValue);
}

// The comparison is case-sensitive, and "money3" gives nullopt because the row holds "money_3".
std::optional<SoundEnum> soundFromString(const QString& rawValue) {
    for (const SoundRow& r : kSounds)
        if (rawValue == QLatin1String(r.rawValue)) return r.sound;
    return std::nullopt;
}

QString declaredExtension(SoundEnum sound) {
    return QString::fromLatin1(row(sound).extension);
}

QString shippedExtension(const QString& declared) {
    Q_UNUSED(declared);
    return QStringLiteral("wav");
}

QString soundResourcePath(const QString& name, const QString& declared) {
    // "injury" declared as "mp3" becomes sounds/injury.wav under the bundle directory.
    const QString path =
        QDir(base::Paths::bundleDir())
            .filePath(QStringLiteral("sounds/") + name + QLatin1Char('.') + shippedExtension(declared));
    // isFile() is false for a directory too, so a returned path named a regular file at the time
    // of the check.
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace zorv::audio
