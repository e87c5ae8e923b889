/*
 * Gives QML two objects for audio. MusicService keeps no volume of its own: calls go to the shared
 * background service, whose change signals are passed on so that bindings read the values again.
 * SoundEffectPlayer owns one player and the name it was started with, and both change under one
 * signal.
 */
#include "audio/soundqml.h"

#include "audio/backgroundsoundservice.h"
#include "audio/soundenum.h"
#include "audio/soundhelper.h"

#include <QtDebug>

namespace zorv::audio {

MusicService::MusicService(QObject* parent)
    : QObject(parent)
    , m_service(BackgroundSoundService::shared()) {
    connect(&m_service, &BackgroundSoundService::volumeChanged, this, &MusicService::volumeChanged);
    connect(&m_service, &BackgroundSoundService::effectsVolumeChanged, this,
            &MusicService::volumeEffectsChanged);
    connect(&m_service, &BackgroundSoundService::volumeOffChanged, this, &MusicService::volumeOffChanged);
}

double MusicService::volume() const {
    return m_service.getVolume();
}
double MusicService::volumeEffects() const {
    return m_service.getEffectsVolume();
}
bool MusicService::volumeOff() const {
    return m_service.volumeOff();
}
void MusicService::start() {
    m_service.start();
}
void MusicService::setVolume(double value) {
    m_service.setVolume(value);
}
void MusicService::previewVolume(double value) {
    m_service.previewVolume(value);
}
void MusicService::setEffectsVolume(double value) {
    m_service.setEffectsVolume(value);
}
void MusicService::pause() {
    m_service.pause();
}
void MusicService::resume() {
    m_service.resume();
}

SoundEffectPlayer::SoundEffectPlayer(QObject* parent)
    : QObject(parent) {}
SoundEffectPlayer::~SoundEffectPlayer() = default;

// An unknown name returns before m_player is touched, so an effect already held stays and no
// signal is sent.
bool SoundEffectPlayer::play(const QString& sound, bool loop) {
    const auto effect = soundFromString(sound);
    if (!effect) {
        qWarning().noquote() << "Unknown sound effect:" << sound;
        return false;
    }
    // Assignment alone would create and start the new player before destroying the old one, and
    // the two would overlap.
    m_player.reset(); // the effect before ends first
    m_player = SoundHelper::playSound(*effect, loop);
    m_current = sound;
    Q_EMIT playingChanged();
    return true;
}

void SoundEffectPlayer::stop() {
    // With no player held there is nothing to change, so a repeated stop() emits no signal.
    if (!m_player) return;
    m_player.reset();
    m_current.clear();
    Q_EMIT playingChanged();
}

} // namespace zorv::audio
