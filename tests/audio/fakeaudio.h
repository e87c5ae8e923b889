#pragma once

#include "audio/audioplayer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace zorv::test {

// Records what would play instead of playing it. Each made player keeps a shared record, so a test
// can still look at a player after the code under test has dropped it.
class FakeAudioBackend : public audio::AudioBackend {
public:
    struct Record {
        QString path;
        audio::PlayerKind kind;
        double volume = -1;
        int loops = 0;
        bool playing = false;
        bool destroyed = false;
        QStringList calls; // "play", "pause", "stop", "loops:-1", "volume:0.5" in order
    };

    class Player : public audio::AudioPlayer {
    public:
        explicit Player(std::shared_ptr<Record> r)
            : m_record(std::move(r)) {}
        ~Player() override {
            m_record->destroyed = true;
            m_record->playing = false;
        }
        void play() override { m_record->playing = true, m_record->calls << QStringLiteral("play"); }
        void pause() override { m_record->playing = false, m_record->calls << QStringLiteral("pause"); }
        void stop() override { m_record->playing = false, m_record->calls << QStringLiteral("stop"); }
        void setVolume(double v) override {
            m_record->volume = v;
            m_record->calls << QStringLiteral("volume:%1").arg(v);
        }
        double volume() const override { return m_record->volume; }
        void setLoops(int loops) override {
            m_record->loops = loops;
            m_record->calls << QStringLiteral("loops:%1").arg(loops);
        }
        bool isPlaying() const override { return m_record->playing; }
        // The device reports the end of the sound.
        void finish() {
            m_record->playing = false;
            if (onFinished) onFinished();
        }

    private:
        std::shared_ptr<Record> m_record;
    };

    std::unique_ptr<audio::AudioPlayer> makePlayer(const QString& path, audio::PlayerKind kind) override {
        if (failCreation) return nullptr;
        auto record = std::make_shared<Record>();
        record->path = path;
        record->kind = kind;
        records.append(record);
        return std::make_unique<Player>(record);
    }

    // The file name without folder, e.g. "t3.wav".
    static QString fileName(const Record& r) { return r.path.section(QLatin1Char('/'), -1); }

    QList<std::shared_ptr<Record>> records;
    bool failCreation = false;
};

} // namespace zorv::test
