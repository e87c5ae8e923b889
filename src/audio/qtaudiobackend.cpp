#include "audio/audioplayer.h"

#include "base/logging.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

#include <optional>

namespace zorv::audio {

namespace {

class MediaPlayer final : public AudioPlayer {
public:
    explicit MediaPlayer(const QString& path) {
        m_player.setAudioOutput(&m_output);
        m_player.setSource(QUrl::fromLocalFile(path));
        // Only a track that reached its end moves the music on. A player that failed (no device, no
        // decoder) stays silent instead: advancing on errors would spin through the tracks forever.
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia && onFinished) onFinished();
                         });
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setVolume(double volume) override { m_output.setVolume(static_cast<float>(volume)); }
    double volume() const override { return m_output.volume(); }
    void setLoops(int loops) override { m_player.setLoops(loops < 0 ? QMediaPlayer::Infinite : loops + 1); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

class EffectPlayer final : public AudioPlayer {
public:
    explicit EffectPlayer(const QString& path) {
        m_effect.setSource(QUrl::fromLocalFile(path));
        QObject::connect(&m_effect, &QSoundEffect::playingChanged, &m_effect, [this] {
            if (!m_effect.isPlaying() && !m_stopped && onFinished) onFinished();
        });
    }
    ~EffectPlayer() override { m_stopped = true; }
    void play() override {
        m_stopped = false;
        m_effect.play();
    }
    void pause() override { stop(); } // effects are short: a paused effect simply ends
    void stop() override {
        m_stopped = true;
        m_effect.stop();
    }
    void setVolume(double volume) override { m_effect.setVolume(static_cast<float>(volume)); }
    double volume() const override { return m_effect.volume(); }
    void setLoops(int loops) override {
        m_effect.setLoopCount(loops < 0 ? QSoundEffect::Infinite : loops + 1);
    }
    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    QSoundEffect m_effect;
    bool m_stopped = false;
};

// What plays when the device has no audio output: it keeps the settings it is given and makes no
// sound. A Qt player in that state logs a warning or two at every sound; this one says nothing.
class SilentPlayer final : public AudioPlayer {
public:
    void play() override {}
    void pause() override {}
    void stop() override {}
    void setVolume(double volume) override { m_volume = volume; }
    double volume() const override { return m_volume; }
    void setLoops(int) override {}
    bool isPlaying() const override { return false; }

private:
    double m_volume = 1.0;
};

class QtAudioBackend final : public AudioBackend {
public:
    std::unique_ptr<AudioPlayer> makePlayer(const QString& filePath, PlayerKind kind) override {
        if (!hasOutput()) return std::make_unique<SilentPlayer>();
        if (kind == PlayerKind::Music) return std::make_unique<MediaPlayer>(filePath);
        return std::make_unique<EffectPlayer>(filePath);
    }

private:
    // Asked once per run, at the first sound: a machine without a sound device (a server, CI)
    // stays without one, and the question itself is not free.
    bool hasOutput() {
        if (!m_hasOutput) {
            m_hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
            if (!*m_hasOutput) qCInfo(lc::platform) << "No audio output device: the game plays without sound";
        }
        return *m_hasOutput;
    }

    std::optional<bool> m_hasOutput;
};

} // namespace

AudioBackend& qtAudioBackend() {
    static QtAudioBackend backend;
    return backend;
}

} // namespace zorv::audio
