/*
 * Simulated mouse input drives the sound settings dialog in a test window, and the checks read the
 * result from the shared sound service, the stored defaults and a fake audio backend. The fixture
 * installs that backend before each test body, so what the service plays can be looked up in its
 * records. Service, defaults and backend outlive a single test, so a test must clear the keys it
 * depends on and look at the newest record. The last test drives an effect player directly,
 * without a screen.
 */
#include "artpicture.h"
#include "fakeaudio.h"
#include "screentest.h"
#include "testsupport.h"

#include "audio/backgroundsoundservice.h"
#include "audio/soundqml.h"
#include "base/userdefaults.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using zorv::audio::BackgroundSoundService;
using zorv::base::UserDefaults;
using zorv::test::FakeAudioBackend;

namespace {

// The function's static gives the whole run one backend, built at the first call. Its records
// therefore pile up from test to test, which is why the checks use records.last() and not an
// index.
FakeAudioBackend& fakeBackend() {
    static FakeAudioBackend backend;
    return backend;
}

class SoundScreenTest : public zorv::test::ScreenTest {
protected:
    void SetUp() override { BackgroundSoundService::shared().setBackend(fakeBackend()); }

    // Turns a share of the slider's width into a scene point at mid-height, since the simulated
    // mouse works in window coordinates. On a slider 200 wide, 0.1 is local x 20 before mapping.
    QPoint along(QQuickItem* slider, double fraction) {
        const QPointF local(slider->width() * fraction, slider->height() / 2);
        return slider->mapToScene(local).toPoint();
    }

    // Presses on the slider at `from` and drags to `to`, leaving the finger down.
    void dragTo(QQuickItem* slider, double from, double to) {
        QTest::mousePress(&harness.window(), Qt::LeftButton, {}, along(slider, from));
        // Eight even steps make it a drag and not a jump: from 0.5 to 0.1 the thumb passes 0.45,
        // 0.40 and so on, and step 8 lands on the target. The caller has to send the release.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(&harness.window(), along(slider, from + (to - from) * i / 8.0));
    }
};

} // namespace

TEST_F(SoundScreenTest, DialogStartsTheMusicAndOkClosesIt) {
    QQuickItem* dialog = harness.load("SoundSettingsDialog", {}, "Zorv.Menus");
    ASSERT_NE(dialog, nullptr);
    harness.settle();
    EXPECT_TRUE(BackgroundSoundService::shared().started());
    EXPECT_TRUE(fakeBackend().records.last()->playing);

    // OK asks the presenting menu to close the dialog; the menu's flag stays bound.
    QSignalSpy dismissed(dialog, SIGNAL(dismissRequested()));
    ASSERT_TRUE(harness.tap("okButton"));
    EXPECT_EQ(dismissed.size(), 1);
    EXPECT_TRUE(dialog->property("isDisplayed").toBool()) << "the dialog never writes the menu's flag";
}

TEST_F(SoundScreenTest, SlidersStoreOnlyWhenTheFingerIsLifted) {
    UserDefaults& defaults = UserDefaults::standard();
    // Both keys must be gone first, or a value stored earlier would make the later contains()
    // checks fail although the drag wrote nothing.
    defaults.remove(BackgroundSoundService::volumeKey);
    defaults.remove(BackgroundSoundService::effectsVolumeKey);
    QQuickItem* dialog = harness.load("SoundSettingsDialog", {}, "Zorv.Menus");
    ASSERT_NE(dialog, nullptr);
    harness.settle();
    auto& service = BackgroundSoundService::shared();
    auto* music = dialog->findChild<QQuickItem*>("musicSlider");
    auto* effects = dialog->findChild<QQuickItem*>("effectsSlider");
    ASSERT_TRUE(music && effects);

    // The music follows the thumb while it moves, at the live share of the volume; nothing is stored.
    const double before = service.getVolume();
    dragTo(music, 0.5, 0.1);
    const double dragged = service.getVolume();
    EXPECT_LT(dragged, before - 0.2);
    EXPECT_NEAR(service.avPlayer()->volume(), 0.75 * dragged, 1e-6);
    EXPECT_FALSE(defaults.contains(BackgroundSoundService::volumeKey));
    // The release comes at the point where the drag ended, so lifting the finger stores the volume
    // already heard and doesn't move it again.
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, along(music, 0.1));
    EXPECT_EQ(defaults.get<double>(BackgroundSoundService::volumeKey), service.getVolume());

    // The effects volume changes nothing while the thumb moves.
    const double effectsBefore = service.getEffectsVolume();
    dragTo(effects, 0.5, 0.9);
    EXPECT_DOUBLE_EQ(service.getEffectsVolume(), effectsBefore);
    EXPECT_FALSE(defaults.contains(BackgroundSoundService::effectsVolumeKey));
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, along(effects, 0.9));
    EXPECT_GT(service.getEffectsVolume(), effectsBefore + 0.2);
    EXPECT_EQ(defaults.get<double>(BackgroundSoundService::effectsVolumeKey), service.getEffectsVolume());
}

// Both sliders' thumbs are the art's "sound_circle_on", fitted into a 25 x 25 box.
TEST_F(SoundScreenTest, TheThumbsAreTheArtsPictureInTheirBox) {
    QQuickItem* dialog = harness.load("SoundSettingsDialog", {}, "Zorv.Menus");
    ASSERT_NE(dialog, nullptr);
    harness.settle();
    for (const char* slider : {"musicSlider", "effectsSlider"}) {
        SCOPED_TRACE(slider);
        auto* item = dialog->findChild<QQuickItem*>(slider);
        ASSERT_NE(item, nullptr);
        QQuickItem* thumb = zorv::test::findItem(item, "sliderThumb");
        zorv::test::expectArtPicture(thumb, QStringLiteral("sound_circle_on"), slider);
        ASSERT_NE(thumb, nullptr);
        EXPECT_EQ(thumb->width(), 25);
        EXPECT_EQ(thumb->height(), 25);
        EXPECT_EQ(thumb->property("fillMode").toInt(), 1) << "Image.PreserveAspectFit";
    }
}

TEST_F(SoundScreenTest, AnEffectFieldPlaysOneSoundAtATime) {
    zorv::audio::SoundEffectPlayer field;
    ASSERT_TRUE(field.play(QStringLiteral("background_match"), true));
    // Keep this record now: after the next successful play, last() is another player's.
    auto looped = fakeBackend().records.last();
    EXPECT_EQ(looped->loops, -1);
    ASSERT_TRUE(field.play(QStringLiteral("whistle_foul")));
    EXPECT_TRUE(looped->destroyed) << "a second effect in the same field ends the first";
    auto whistle = fakeBackend().records.last();
    EXPECT_FALSE(field.play(QStringLiteral("no_such_sound")));
    EXPECT_FALSE(whistle->destroyed) << "an unknown name leaves the current effect alone";
    field.stop();
    EXPECT_TRUE(whistle->destroyed);
    EXPECT_FALSE(field.playing());
}
