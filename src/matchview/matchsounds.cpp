/*
 * Plays match sounds on the device, keeping one player per channel so that an effect and the
 * background can be replaced or stopped separately.
 */
#include "matchview/matchhooks.h"

#include "audio/audioplayer.h"
#include "audio/soundhelper.h"

namespace zorv::matchview {

namespace {
class DeviceSounds : public MatchSounds {
public:
    void play(Channel channel, audio::SoundEnum sound, bool loop) override {
        // Storing the new player destroys the channel's previous one, so a channel holds one at a
        // time.
        slot(channel) = audio::SoundHelper::playSound(sound, loop);
    }
    void stop(Channel channel) override {
        if (auto& player = slot(channel)) player->stop();
    }

private:
    std::unique_ptr<audio::AudioPlayer>& slot(Channel channel) {
        return channel == Channel::Effect ? m_effect : m_background;
    }
    std::unique_ptr<audio::AudioPlayer> m_effect;
    std::unique_ptr<audio::AudioPlayer> m_background;
};
} // namespace

std::unique_ptr<MatchSounds> makeDeviceSounds() {
    return std::make_unique<DeviceSounds>();
}

} // namespace zorv::matchview
