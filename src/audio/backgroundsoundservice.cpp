/*
 * Plays shuffled music tracks one after another and keeps the music and effects volumes in step
 * with the stored settings. start() makes the first player, and playNextTrack() then replaces it
 * on every advance, whether a track ended or a skip was asked for. A finished player calls back
 * into playNextTrack(), which keeps the music going. The index and the shuffled list together
 * decide what makePlayer() opens, so the index has to be moved before a player is made.
 */
#include "audio/backgroundsoundservice.h"

#include "audio/soundenum.h"
#include "base/fatal.h"
#include "base/userdefaults.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace zorv::audio {

namespace {

// NaN has to be caught first, since std::clamp would pass it through. Infinity gives 0 as well,
// not 1, while 1.7 gives 1 and -0.2 gives 0.
double clampVolume(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

} // namespace

BackgroundSoundService& BackgroundSoundService::shared() {
    // Allocated and never deleted, so no destructor runs during static teardown at exit.
    static BackgroundSoundService* service = new BackgroundSoundService(qtAudioBackend());
    return *service;
}

QList<BackgroundSoundService::Track> BackgroundSoundService::allTracks() {
    QList<Track> tracks;
    for (int i = 1; i <= 6; ++i)
        tracks.append({QStringLiteral("t%1").arg(i), QStringLiteral("m4a")});
    return tracks;
}

BackgroundSoundService::BackgroundSoundService(AudioBackend& backend, base::UserDefaults* defaults,
                                               std::optional<quint64> seed, QObject* parent)
    : QObject(parent)
    , m_backend(&backend)
    , m_defaults(defaults)
    , m_random(seed ? *seed : QRandomGenerator::system()->generate64())
    , m_tracks(allTracks()) {
    shuffleTracks();
    m_volume = storedVolume(volumeKey);
    m_volumeEffects = storedVolume(effectsVolumeKey);
    // Set directly, without the signal: nothing can be connected during construction.
    m_volumeOff = m_volume == 0 && m_volumeEffects == 0;
}

BackgroundSoundService::~BackgroundSoundService() = default;

base::UserDefaults& BackgroundSoundService::defaults() const {
    return m_defaults ? *m_defaults : base::UserDefaults::standard();
}

double BackgroundSoundService::storedVolume(const QString& key) const {
    const base::UserDefaults& store = defaults();
    // A missing key means the user has not chosen a volume yet, which differs from a stored 0.
    if (!store.contains(key)) return 0.5;
    // A value that is there but is not a number reads as 0, not as the default.
    if (const auto d = store.get<double>(key)) return clampVolume(*d);
    // An entry that reads only as an integer still counts: 1 gives 1.0, and 7 is clamped to 1.0.
    if (const auto i = store.get<qint64>(key)) return clampVolume(static_cast<double>(*i));
    return 0;
}

void BackgroundSoundService::setVolumeOff(bool off) {
    if (off == m_volumeOff) return;
    m_volumeOff = off;
    Q_EMIT volumeOffChanged();
}

void BackgroundSoundService::shuffleTracks() {
    std::shuffle(m_tracks.begin(), m_tracks.end(), m_random);
}

void BackgroundSoundService::start() {
    if (m_started) return;
    m_started = true;
    // This player, for index 0, is never played: playNextTrack() moves to index 1 and drops it.
    m_avPlayer = makePlayer();
    playNextTrack();
}

void BackgroundSoundService::previewVolume(double value) {
    value = clampVolume(value);
    if (m_avPlayer) m_avPlayer->setVolume(kLiveVolumeFactor * value);
    if (m_volume != value) {
        m_volume = value;
        Q_EMIT volumeChanged();
    }
}

void BackgroundSoundService::setVolume(double value) {
    previewVolume(value);
    // Stores m_volume rather than the argument, because previewVolume() has clamped it: 1.4 is
    // saved as 1.0.
    defaults().setNumber(volumeKey, m_volume);
    setVolumeOff(m_volumeEffects == 0 && m_volume == 0);
}

void BackgroundSoundService::setEffectsVolume(double value) {
    value = clampVolume(value);
    if (m_volumeEffects != value) {
        m_volumeEffects = value;
        Q_EMIT effectsVolumeChanged();
    }
    defaults().setNumber(effectsVolumeKey, m_volumeEffects);
    setVolumeOff(m_volumeEffects == 0 && m_volume == 0);
}

std::unique_ptr<AudioPlayer> BackgroundSoundService::makePlayer() {
    const Track& track = m_tracks.at(m_currentTrackIdx);
    const QString path = soundResourcePath(track.name, track.extension);
    // A track missing from the shipped files is a packaging fault.
    if (path.isEmpty())
        base::fatalStop("Zorv_Games_25/BackgroundSoundService: missing track " + track.name.toStdString());
    std::unique_ptr<AudioPlayer> player = m_backend->makePlayer(path, PlayerKind::Music);
    if (!player)
        base::fatalStop("Zorv_Games_25/BackgroundSoundService: cannot play track " +
                        track.name.toStdString());
    player->onFinished = [this] { playNextTrack(); };
    player->setVolume(m_volume);
    return player;
}

void BackgroundSoundService::playNextTrack() {
    // With six tracks, index 5 wraps to 0, which marks the end of a round.
    m_currentTrackIdx = (m_currentTrackIdx + 1) % static_cast<int>(m_tracks.size());
    if (m_currentTrackIdx == 0) {
        // Copies, not references: the shuffles below reorder the list these came from.
        const Track last = m_tracks.at(m_tracks.size() - 1);
        const Track beforeLast = m_tracks.at(m_tracks.size() - 2);
        const auto repeats = [&](const Track& t) { return t == last || t == beforeLast; };
        do {
            // Shuffles until neither of the first two places holds a closing track. Six distinct
            // tracks leave four candidates, so a shuffle passes with chance 4/6 * 3/5 = 0.4. With
            // fewer than four distinct tracks the loop would never end.
            shuffleTracks();
        } while (repeats(m_tracks.at(0)) || repeats(m_tracks.at(1)));
    }
    // The finished player may be the caller: let it unwind before it is dropped.
    std::unique_ptr<AudioPlayer> previous = std::move(m_avPlayer);
    m_avPlayer = makePlayer();
    if (previous) {
        // Cleared before stop(), so the outgoing player cannot start another advance.
        previous->onFinished = nullptr;
        previous->stop();
        std::shared_ptr<AudioPlayer> dropped(previous.release());
        // The empty lambda matters for its capture: it holds the old player until the event loop
        // has run and discarded the call.
        QMetaObject::invokeMethod(
            this, [dropped] {}, Qt::QueuedConnection);
    }
    m_avPlayer->play();
}

void BackgroundSoundService::resume() {
    // Before start() there is no player, and the call does nothing.
    if (m_avPlayer) m_avPlayer->play();
}

void BackgroundSoundService::pause() {
    if (m_avPlayer) m_avPlayer->pause();
}

} // namespace zorv::audio
