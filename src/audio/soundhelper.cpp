/*
 * Turns a sound into a started player: enum to name, name to bundled path, path to a player from
 * the service's backend. A missing file or a null player ends in fatalStop, so callers get a
 * non-null player.
 */
#include "audio/soundhelper.h"

#include "audio/backgroundsoundservice.h"
#include "base/fatal.h"

namespace zorv::audio {

std::unique_ptr<AudioPlayer> SoundHelper::playSound(SoundEnum sound, bool loop) {
    return playSound(BackgroundSoundService::shared(), sound, loop);
}

std::unique_ptr<AudioPlayer> SoundHelper::playSound(BackgroundSoundService& service, SoundEnum sound,
                                                    bool loop) {
    const QString name = toString(sound);
    const QString path = soundResourcePath(name, declaredExtension(sound));
    // A sound missing from the shipped files is a packaging fault.
    if (path.isEmpty()) base::fatalStop("Zorv_Games_25/SoundHelper: missing sound " + name.toStdString());
    std::unique_ptr<AudioPlayer> player = service.backend().makePlayer(path, PlayerKind::Effect);
    if (!player) base::fatalStop("Zorv_Games_25/SoundHelper: cannot play sound " + name.toStdString());
    // Set before play() so the effect starts at the effects volume, which is read once here.
    player->setVolume(service.getEffectsVolume());
    player->play();
    if (loop) player->setLoops(-1);
    return player;
}

} // namespace zorv::audio
