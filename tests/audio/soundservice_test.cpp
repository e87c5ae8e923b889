/*
 * Runs the background music service and the sound helper against a backend that records calls, so
 * order, volume and player lifetime can be checked without a device. Each test builds its own
 * settings, backend and service, and passes a number that fixes the shuffle. Tracks end only when
 * a test calls finish() on the current player, which drives the service forward. Two tests leave
 * the fake aside: one reads the headers of the shipped sound files, the other uses the Qt backend
 * on machines without audio output.
 */
#include "fakeaudio.h"
#include "testsupport.h"

#include "audio/audioplayer.h"
#include "audio/backgroundsoundservice.h"
#include "audio/soundenum.h"
#include "audio/soundhelper.h"
#include "base/paths.h"
#include "base/userdefaults.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtEndian>

#include <optional>

using zorv::audio::BackgroundSoundService;
using zorv::audio::SoundEnum;
using zorv::audio::SoundHelper;
using zorv::base::UserDefaults;
using zorv::test::FakeAudioBackend;

namespace {

// The cast is unchecked, so the service must run on FakeAudioBackend and already have a player.
// Fetch it again after every track change, because the old player is destroyed once events are
// processed.
FakeAudioBackend::Player& current(BackgroundSoundService& service) {
    return *static_cast<FakeAudioBackend::Player*>(service.avPlayer());
}

// The name of the track the service has loaded now.
QString loadedTrack(BackgroundSoundService& service) {
    return service.tracks().at(service.currentTrackIdx()).name;
}

} // namespace

TEST(SoundEnumTest, RawValuesAreTheShippedFileNames) {
    struct Case {
        SoundEnum sound;
        const char* raw;
        const char* declared;
    };
    // The spelling is uneven, "money1" but "money_3", so raw names cannot be derived from the
    // enumerators.
    const Case cases[] = {
        {SoundEnum::MONEY1, "money1", "m4a"},
        {SoundEnum::MONEY3, "money_3", "m4a"},
        {SoundEnum::WHISTLE_FOUL, "whistle_foul", "mp3"},
        {SoundEnum::APPLAUSE_SMALL, "applause_small", "mp3"},
        {SoundEnum::CARD_PICK_TURN_AND_DRAFT_SHOW, "card_pick_turn_and_draft_show", "m4a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zorv::audio::toString(c.sound), QString::fromLatin1(c.raw));
        EXPECT_EQ(zorv::audio::declaredExtension(c.sound), QString::fromLatin1(c.declared)) << c.raw;
        EXPECT_EQ(zorv::audio::soundFromString(QString::fromLatin1(c.raw)), c.sound);
    }
    // Near misses must not resolve: a missing underscore, upper case, an added extension, an empty
    // name and a music track's name.
    for (const char* notASound : {"money3", "MONEY1", "whistle_foul.mp3", "", "t1"})
        EXPECT_FALSE(zorv::audio::soundFromString(QString::fromLatin1(notASound))) << notASound;
}

// Qt's effect player decodes 8/16-bit PCM WAV only: every shipped sound must be exactly that.
TEST(SoundEnumTest, EverySoundAndTrackShipsAsSixteenBitPcm) {
    QStringList names;
    // The cast relies on the enum values running from 0 to kSoundCount - 1 without gaps.
    for (int i = 0; i < zorv::audio::kSoundCount; ++i)
        names << zorv::audio::toString(static_cast<SoundEnum>(i));
    for (const auto& track : BackgroundSoundService::allTracks())
        names << track.name;
    for (const QString& name : names) {
        // The lookup is asked for m4a, yet the bytes it leads to must be WAV.
        const QString path = zorv::audio::soundResourcePath(name, QStringLiteral("m4a"));
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The fixed offsets below fit the plain 44-byte WAV header: format at 20, bits per sample
        // at 34, data size at 40. An extra chunk before the sound data would shift the last one.
        const QByteArray head = file.read(44);
        ASSERT_EQ(head.size(), 44);
        EXPECT_EQ(head.mid(0, 4), "RIFF");
        EXPECT_EQ(head.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 20), 1) << "PCM " << name.toStdString();
        EXPECT_EQ(qFromLittleEndian<quint16>(head.constData() + 34), 16) << "bits " << name.toStdString();
        EXPECT_GT(qFromLittleEndian<quint32>(head.constData() + 40), 1000u) << name.toStdString();
    }
}

TEST(BackgroundSoundServiceTest, VolumesComeFromTheStoredValues) {
    using Stored = std::optional<UserDefaults::Value>;
    struct Case {
        const char* what;
        Stored music, effects;
        double volume, volumeEffects;
        bool off;
    };
    // A missing key gives 0.5, but a stored value that is not a number gives 0, not the default.
    // Off needs both volumes at 0: music 0 with effects 0.3 is still on.
    const Case cases[] = {
        {"fresh install", {}, {}, 0.5, 0.5, false},
        {"both stored at 0", 0.0, 0.0, 0, 0, true},
        {"music only", 0.2, {}, 0.2, 0.5, false},
        {"music 0, effects 0.3", 0.0, 0.3, 0, 0.3, false},
        {"not a number reads as 0", QStringLiteral("loud"), 0.0, 0, 0, true},
        {"a whole number is a number", qint64(1), 0.25, 1, 0.25, false},
    };
    for (const Case& c : cases) {
        UserDefaults defaults;
        // The key is written only when the case has a value, which keeps "never stored" apart from
        // "stored as 0".
        if (c.music) defaults.set(BackgroundSoundService::volumeKey, *c.music);
        if (c.effects) defaults.set(BackgroundSoundService::effectsVolumeKey, *c.effects);
        FakeAudioBackend backend;
        BackgroundSoundService service(backend, &defaults, 1);
        EXPECT_DOUBLE_EQ(service.getVolume(), c.volume) << c.what;
        EXPECT_DOUBLE_EQ(service.getEffectsVolume(), c.volumeEffects) << c.what;
        EXPECT_EQ(service.volumeOff(), c.off) << c.what;
    }
}

TEST(BackgroundSoundServiceTest, CommittedVolumesAreStoredAndPreviewsAreNot) {
    UserDefaults defaults;
    // Effects start above 0 so that setting the music to 0 further down does not yet count as off.
    defaults.setNumber(BackgroundSoundService::effectsVolumeKey, 0.3);
    FakeAudioBackend backend;
    BackgroundSoundService service(backend, &defaults, 7);
    service.start();

    service.previewVolume(0.8);
    // The playing track gets three quarters of the chosen volume, 0.75 * 0.8 = 0.6, while
    // getVolume() reports the full 0.8.
    EXPECT_DOUBLE_EQ(current(service).volume(), 0.75 * 0.8);
    EXPECT_DOUBLE_EQ(service.getVolume(), 0.8);
    EXPECT_FALSE(defaults.contains(BackgroundSoundService::volumeKey));

    // Music at 0 with effects still audible is not "off"; both at 0 is.
    service.setVolume(0);
    EXPECT_EQ(defaults.get<double>(BackgroundSoundService::volumeKey), 0.0);
    EXPECT_FALSE(service.volumeOff());
    service.setEffectsVolume(0);
    EXPECT_EQ(defaults.get<double>(BackgroundSoundService::effectsVolumeKey), 0.0);
    EXPECT_TRUE(service.volumeOff());
    service.setEffectsVolume(0.6);
    EXPECT_FALSE(service.volumeOff());

    // A new player (the next track) plays at the chosen volume itself, without the live factor.
    service.previewVolume(0.4);
    service.skipToNextTrack();
    // With the live factor this would be 0.3.
    EXPECT_DOUBLE_EQ(current(service).volume(), 0.4);
}

TEST(BackgroundSoundServiceTest, StartPlaysTheSecondTrackOnceAndFinishedTracksMoveOn) {
    UserDefaults defaults;
    FakeAudioBackend backend;
    BackgroundSoundService service(backend, &defaults, 3);
    const QString second = service.tracks().at(1).name;

    service.start();
    // The repeated call must do nothing; loading again would push the record count past 2.
    service.start();
    ASSERT_EQ(backend.records.size(), 2); // the first track is loaded, then replaced at once
    EXPECT_EQ(FakeAudioBackend::fileName(*backend.records[1]), second + ".wav");
    EXPECT_TRUE(backend.records[1]->playing);
    EXPECT_FALSE(backend.records[0]->playing);
    EXPECT_EQ(backend.records[1]->kind, zorv::audio::PlayerKind::Music);
    EXPECT_DOUBLE_EQ(backend.records[1]->volume, 0.5);

    // finish() calls back into the service, which moves from index 1 to 2 before the call returns.
    current(service).finish();
    EXPECT_EQ(service.currentTrackIdx(), 2);
    EXPECT_TRUE(backend.records.last()->playing);
    EXPECT_EQ(backend.records[1]->calls.last(), "stop");
    // The finished player is still inside its own finish() when the service replaces it, so
    // destroying it there would pull the object from under a running method. It has to be gone
    // once events have been processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.records[1]->destroyed);

    service.pause();
    EXPECT_FALSE(backend.records.last()->playing);
    service.resume();
    EXPECT_TRUE(backend.records.last()->playing);
}

TEST(BackgroundSoundServiceTest, ANewRoundNeverOpensWithTheTracksThatEndedTheLastOne) {
    for (quint64 seed = 1; seed <= 20; ++seed) {
        UserDefaults defaults;
        FakeAudioBackend backend;
        BackgroundSoundService service(backend, &defaults, seed);
        service.start();
        for (int round = 0; round < 5; ++round) {
            // start() leaves the index at 1, so the first round takes four finishes to reach 5;
            // later rounds begin at 0 and take five.
            while (service.currentTrackIdx() != 5)
                current(service).finish();
            // This must be a copy, since the next finish reorders the service's list and the old
            // order is compared below.
            const QList<BackgroundSoundService::Track> old = service.tracks();
            current(service).finish();
            ASSERT_EQ(service.currentTrackIdx(), 0);
            const auto& fresh = service.tracks();
            QStringList names;
            for (const auto& t : fresh)
                names << t.name;
            names.sort();
            // Sorting first shows that the new order still holds the same six tracks, none lost or
            // doubled.
            EXPECT_EQ(names, (QStringList{"t1", "t2", "t3", "t4", "t5", "t6"}));
            // If a round ended with t3 and then t6, neither may be at index 0 or 1 of the next, so
            // both fall in the last four places.
            for (int i : {0, 1})
                EXPECT_TRUE(fresh[i] != old[4] && fresh[i] != old[5])
                    << "seed " << seed << " round " << round;
            EXPECT_EQ(FakeAudioBackend::fileName(*backend.records.last()), loadedTrack(service) + ".wav");
        }
        QCoreApplication::processEvents();
    }
}

TEST(BackgroundSoundServiceTest, MissingOrUnplayableTrackStops) {
    UserDefaults defaults;
    FakeAudioBackend backend;
    {
        BackgroundSoundService service(backend, &defaults, 1);
        // First failure: the backend returns no player.
        backend.failCreation = true;
        EXPECT_FATAL_STOP(service.start(), "Zorv_Games_25/BackgroundSoundService");
    }
    QTemporaryDir empty;
    zorv::base::Paths::setBundleDir(empty.path());
    // The backend works again, so the stops below can only come from the empty bundle folder.
    backend.failCreation = false;
    BackgroundSoundService service(backend, &defaults, 1);
    EXPECT_FATAL_STOP(service.start(), "missing track");
    EXPECT_FATAL_STOP(SoundHelper::playSound(service, SoundEnum::BUTTON, false), "Zorv_Games_25/SoundHelper");
    // The bundle folder is set by a static call and outlasts this test; later tests would
    // otherwise look in a temporary folder that is deleted with this scope.
    zorv::base::Paths::setBundleDir({});
}

TEST(SoundHelperTest, PlaysTheNamedFileAtTheEffectsVolume) {
    struct Case {
        SoundEnum sound;
        bool loop;
        const char* file;
        QStringList calls;
    };
    const Case cases[] = {
        {SoundEnum::WHISTLE_FOUL, false, "whistle_foul.wav", {"volume:0.3", "play"}},
        {SoundEnum::MONEY3, false, "money_3.wav", {"volume:0.3", "play"}},
        // Endless looping is set right after playing starts.
        {SoundEnum::BACKGROUND_MATCH, true, "background_match.wav", {"volume:0.3", "play", "loops:-1"}},
    };
    UserDefaults defaults;
    // Effects at 0.3 differ from the music default of 0.5, so using the wrong volume would show.
    defaults.setNumber(BackgroundSoundService::effectsVolumeKey, 0.3);
    FakeAudioBackend backend;
    BackgroundSoundService service(backend, &defaults, 1);
    for (const Case& c : cases) {
        auto player = SoundHelper::playSound(service, c.sound, c.loop);
        const auto& r = *backend.records.last();
        EXPECT_EQ(FakeAudioBackend::fileName(r), QString::fromLatin1(c.file));
        EXPECT_EQ(r.kind, zorv::audio::PlayerKind::Effect);
        // The whole list is compared, so the volume must be set before play and no extra call may
        // slip in.
        EXPECT_EQ(r.calls, c.calls) << c.file;
        // The record outlives the player because the backend's list shares ownership of it, so r
        // stays readable.
        player.reset();
        EXPECT_TRUE(r.destroyed) << "dropping the player ends the sound";
    }
}

// Without an audio device (CI, servers) the Qt players warn at every sound; the game asks once and
// plays silent players that say nothing. Where a device exists there is nothing to check here.
TEST(QtAudioBackendTest, WithoutAnAudioDeviceSoundsAreSilentAndSayNothing) {
    if (!QMediaDevices::defaultAudioOutput().isNull()) GTEST_SKIP() << "this machine has an audio output";
    // A message handler is a plain function pointer and its lambda cannot capture, so it reaches
    // the list through this static pointer. The pointer must be set before the handler is
    // installed.
    static QStringList* lines = nullptr;
    QStringList captured;
    lines = &captured;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines->append(text); });
    const QString file =
        zorv::audio::soundResourcePath(QStringLiteral("whistle_foul"), QStringLiteral("wav"));
    // The second Effect checks that a later sound stays as quiet as the first.
    for (const auto kind :
         {zorv::audio::PlayerKind::Effect, zorv::audio::PlayerKind::Music, zorv::audio::PlayerKind::Effect}) {
        auto player = zorv::audio::qtAudioBackend().makePlayer(file, kind);
        ASSERT_TRUE(player);
        player->setVolume(0.4);
        player->play();
        player->setLoops(-1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(player->isPlaying());
        EXPECT_NEAR(player->volume(), 0.4, 1e-6);
    }
    // Restore the handler before clearing the pointer, or a message in between would be appended
    // through null.
    qInstallMessageHandler(previous);
    lines = nullptr;
    EXPECT_TRUE(captured.isEmpty()) << captured.join(u'|').toStdString();
}
