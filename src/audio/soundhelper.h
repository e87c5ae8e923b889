#pragma once

#include "audio/audioplayer.h"
#include "audio/soundenum.h"

#include <memory>

namespace zorv::audio {

class BackgroundSoundService;

// Plays one effect at the effects volume. The sound lasts only while the returned player is kept:
// a screen keeps one player per field, so a new effect in the same field ends the one before.
class SoundHelper {
public:
    static std::unique_ptr<AudioPlayer> playSound(SoundEnum sound, bool loop = false);
    static std::unique_ptr<AudioPlayer> playSound(BackgroundSoundService& service, SoundEnum sound,
                                                  bool loop);
};

} // namespace zorv::audio
