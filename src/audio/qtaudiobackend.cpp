#include "audio/audioplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>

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

class QtAudioBackend final : public AudioBackend {
public:
    std::unique_ptr<AudioPlayer> makePlayer(const QString& filePath, PlayerKind kind) override {
        if (kind == PlayerKind::Music) return std::make_unique<MediaPlayer>(filePath);
        return std::make_unique<EffectPlayer>(filePath);
    }
};

} // namespace

AudioBackend& qtAudioBackend() {
    static QtAudioBackend backend;
    return backend;
}

} // namespace zorv::audio
