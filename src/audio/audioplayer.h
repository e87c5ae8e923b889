#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace zorv::audio {

// One playing sound, as the game sees it. Dropping the player ends its sound.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    // -1 repeats endlessly; set after play() starts, as the callers do.
    virtual void setLoops(int loops) = 0;
    virtual bool isPlaying() const = 0;

    // Called on the UI thread when the sound reaches its end (not when it is stopped or dropped).
    std::function<void()> onFinished;
};

enum class PlayerKind { Music, Effect };

// Makes players for files. The device-facing implementation is Qt Multimedia; tests use a fake that
// records what would play. Returns null when no player can be made from the file.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::unique_ptr<AudioPlayer> makePlayer(const QString& filePath, PlayerKind kind) = 0;
};

// The process-wide Qt Multimedia backend: music through a media player with an audio output,
// effects through a sound effect. Without an audio device both stay silent (Qt logs a warning).
AudioBackend& qtAudioBackend();

} // namespace zorv::audio
