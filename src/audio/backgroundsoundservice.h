#pragma once

#include "audio/audioplayer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <random>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::audio {

// The one music player of the game and the owner of the two volumes (music and effects).
// The music is a shuffled round of six tracks that plays endlessly once started; a new round never
// begins with one of the two tracks that ended the round before.
class BackgroundSoundService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool volumeOff READ volumeOff NOTIFY volumeOffChanged)
    Q_PROPERTY(double volume READ getVolume NOTIFY volumeChanged)
    Q_PROPERTY(double volumeEffects READ getEffectsVolume NOTIFY effectsVolumeChanged)

public:
    struct Track {
        QString name;
        QString extension;
        bool operator==(const Track&) const = default;
    };

    static inline const QString volumeKey = QStringLiteral("sound_volume");
    static inline const QString effectsVolumeKey = QStringLiteral("sound_volume_effects");
    // The share of the chosen volume a player gets when the volume is changed while it plays.
    static constexpr double kLiveVolumeFactor = 0.75;

    // The one instance, built on first access over the Qt Multimedia backend and the standard defaults.
    // Kept: the one sound output of the process over the Qt Multimedia backend, reached from
    // QML-made settings screens.
    static BackgroundSoundService& shared();

    // `defaults` null means the standard store (looked up at each use, so tests may replace it).
    // `seed` drives the shuffles; by default it comes from the system's random source.
    explicit BackgroundSoundService(AudioBackend& backend, base::UserDefaults* defaults = nullptr,
                                    std::optional<quint64> seed = std::nullopt, QObject* parent = nullptr);
    ~BackgroundSoundService() override;

    // Starts the music once per process; the first track heard is the second of the shuffled order.
    void start();

    void setVolume(double value);
    // Changes the music volume while a slider moves, without storing it.
    void previewVolume(double value);
    double getVolume() const { return m_volume; }
    void setEffectsVolume(double value);
    double getEffectsVolume() const { return m_volumeEffects; }
    std::unique_ptr<AudioPlayer> makePlayer();
    void skipToNextTrack() { playNextTrack(); }
    void playNextTrack();
    void resume();
    void pause();

    bool volumeOff() const { return m_volumeOff; }
    bool started() const { return m_started; }
    int currentTrackIdx() const { return m_currentTrackIdx; }
    const QList<Track>& tracks() const { return m_tracks; }
    AudioPlayer* avPlayer() const { return m_avPlayer.get(); }

    AudioBackend& backend() const { return *m_backend; }
    // Replaces the device-facing backend (tests install a fake into the shared instance).
    void setBackend(AudioBackend& backend) { m_backend = &backend; }

    static QList<Track> allTracks();

Q_SIGNALS:
    void volumeOffChanged();
    void volumeChanged();
    void effectsVolumeChanged();

private:
    base::UserDefaults& defaults() const;
    double storedVolume(const QString& key) const;
    void setVolumeOff(bool off);
    void shuffleTracks();

    AudioBackend* m_backend;
    base::UserDefaults* m_defaults;
    std::mt19937_64 m_random;
    int m_currentTrackIdx = 0;
    bool m_volumeOff = false;
    double m_volume = 0.5;
    double m_volumeEffects = 0.5;
    std::unique_ptr<AudioPlayer> m_avPlayer;
    bool m_started = false;
    QList<Track> m_tracks;
};

} // namespace zorv::audio
