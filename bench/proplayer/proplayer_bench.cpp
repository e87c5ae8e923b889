/*
 * Times the player's serialised forms and the drawing of the avatar. The avatar benchmarks share
 * one path: avatarLayers turns a player into a list of layers, and paintAvatar places each layer
 * on an image with the help of LayerPainter. The first-paint and cached-paint runs do the same
 * drawing and differ in whether LayerPainter's cache is emptied before each frame.
 */
#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "proplayer/avatarlayers.h"
#include "ui/customartitems.h"

#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

using namespace zorv::proplayer;

namespace {

// Target: packing and unpacking the four words and the inventory under 1 us.
void BM_PackAndUnpackWords(benchmark::State& state) {
    const auto player = ProPlayer::makeDefault(true);
    const auto& dao = ProPlayerPartDao::shared();
    ProPlayerInventory inventory;
    // Six parts go in before the timing starts, so the round trip handles filled slots as well as
    // free ones.
    for (const char* name : {"BALL35", "SHOES31", "JERSEY_4", "SOCKS_2", "HAIR17", "BEARD9"})
        inventory.addToFirstFreeSlot(dao.findPartByName(name));
    for (auto _ : state) {
        const auto words = player->serialize();
        benchmark::DoNotOptimize(ProPlayer::fromSerialized(words, nullptr));
        const auto slots = inventory.serialize();
        benchmark::DoNotOptimize(ProPlayerInventory::fromSerialized(slots));
    }
}
BENCHMARK(BM_PackAndUnpackWords);

void BM_AvatarLayerList(benchmark::State& state) {
    auto player = ProPlayer::makeDefault(true);
    // The paint benchmarks set the same position, so the list timed here is the one they draw.
    player->positionIndex = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(avatarLayers(*player));
}
BENCHMARK(BM_AvatarLayerList);

// Draws a goalkeeper's layers the way the avatar view does, at a card's avatar size (the card
// shows a 150-wide figure).
void paintAvatar(const std::vector<AvatarLayer>& layers, QImage& target) {
    // The masks the game's engine paints the avatar with.
    static const zorv::art::ArtImageProvider masks;
    // The painter ends when this function returns, which leaves the image free for the caller's
    // next fill.
    QPainter p(&target);
    const double w = target.width(), h = target.height();
    for (const auto& layer : layers) {
        const QSize natural = zorv::art::ArtPainter::naturalSize(layer.image);
        QRectF box;
        if (layer.fullCanvas) {
            box = QRectF(0, 0, w, h);
        } else {
            // Layer sizes and centres are fractions of the canvas. On 150 by 315, a width of 0.4
            // gives 60, or 126 when it is taken from the height; a natural size of 200 by 100 then
            // makes the 60-wide box 30 high.
            const double bw = layer.width * (layer.widthFromHeight ? h : w);
            const double bh = bw * natural.height() / natural.width();
            box = QRectF(layer.centreX * w - bw / 2, layer.centreY * h - bh / 2, bw, bh);
        }
        // Rounding up and the floor of 1 keep the requested image from being empty or smaller than
        // its box; drawImage then fits it to the fractional box.
        const QSize px(std::max(1, int(std::ceil(box.width()))), std::max(1, int(std::ceil(box.height()))));
        p.drawImage(box, zorv::ui::LayerPainter::layerImage(masks, layer.image, px, layer.tint));
    }
}

// Targets: 21 layers at card size under 4 ms painted afresh, under 0.3 ms from the layer cache.
void BM_AvatarFirstPaint(benchmark::State& state) {
    auto player = ProPlayer::makeDefault(true);
    player->positionIndex = 0;
    const auto layers = avatarLayers(*player);
    QImage target(150, 315, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Clearing inside the loop makes every iteration a cold one; the time it takes is part of
        // the result.
        zorv::ui::LayerPainter::clearCache();
        target.fill(Qt::transparent);
        paintAvatar(layers, target);
    }
    state.counters["layers"] = double(layers.size());
}
BENCHMARK(BM_AvatarFirstPaint)->Unit(benchmark::kMillisecond);

void BM_AvatarCachedPaint(benchmark::State& state) {
    auto player = ProPlayer::makeDefault(true);
    player->positionIndex = 0;
    const auto layers = avatarLayers(*player);
    QImage target(150, 315, QImage::Format_ARGB32_Premultiplied);
    // This untimed paint fills the cache, so the first timed frame is already a warm one.
    paintAvatar(layers, target);
    for (auto _ : state) {
        // Layers are blended over what is there, so without the fill each frame would build on the
        // last.
        target.fill(Qt::transparent);
        paintAvatar(layers, target);
    }
}
BENCHMARK(BM_AvatarCachedPaint)->Unit(benchmark::kMicrosecond);

} // namespace
