#pragma once

#include "audio/audioplayer.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::audio {

class BackgroundSoundService;

// The music service as the views see it: MusicService.start(), MusicService.volume, ...
class MusicService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(double volumeEffects READ volumeEffects NOTIFY volumeEffectsChanged)
    Q_PROPERTY(bool volumeOff READ volumeOff NOTIFY volumeOffChanged)

public:
    explicit MusicService(QObject* parent = nullptr);

    double volume() const;
    double volumeEffects() const;
    bool volumeOff() const;

    Q_INVOKABLE void start();
    Q_INVOKABLE void setVolume(double value);
    Q_INVOKABLE void previewVolume(double value);
    Q_INVOKABLE void setEffectsVolume(double value);
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();

Q_SIGNALS:
    void volumeChanged();
    void volumeEffectsChanged();
    void volumeOffChanged();

private:
    BackgroundSoundService& m_service;
};

// One effect field of a screen: `SoundEffectPlayer { id: sfx }` then sfx.play("goal_crowd").
// Playing again replaces (and so ends) the effect before; destroying the item ends it too.
class SoundEffectPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    Q_PROPERTY(QString current READ current NOTIFY playingChanged)

public:
    explicit SoundEffectPlayer(QObject* parent = nullptr);
    ~SoundEffectPlayer() override;

    // `sound` is the effect's file name ("whistle_foul"); an unknown name plays nothing.
    Q_INVOKABLE bool play(const QString& sound, bool loop = false);
    Q_INVOKABLE void stop();

    bool playing() const { return m_player != nullptr; }
    QString current() const { return m_current; }

Q_SIGNALS:
    void playingChanged();

private:
    std::unique_ptr<AudioPlayer> m_player;
    QString m_current;
};

} // namespace zorv::audio
