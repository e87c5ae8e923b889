/*
 * Turns a player's worn parts into an ordered list of pictures with positions and tints.
 * avatarLayers() feeds a local Stack one part at a time, and the order of those calls is the
 * drawing order, so moving a call changes what covers what. Parts that cannot be drawn add nothing
 * and do not disturb the rest. avatarLayerList() repeats the result as maps for the view.
 */
#include "proplayer/avatarlayers.h"

#include "proplayer/catalogue.h"

#include <QVariantMap>

namespace zorv::proplayer {

namespace {

// Width and centre as fractions of the canvas; passing no Geometry means the layer fills the
// canvas.
struct Geometry {
    double width, centreX, centreY;
};

class Stack {
public:
    explicit Stack(const ProPlayer& player)
        : m_player(player) {}

    // Picture `entry` of the worn part of `type`, tinted when asked; nothing when not drawable.
    void part(ProPlayerPartType type, int entry, bool tinted, std::optional<Geometry> at) {
        const auto it = m_player.proPlayerPartsOnMyPlayer.find(type);
        if (it == m_player.proPlayerPartsOnMyPlayer.end()) return;
        const auto part = ProPlayerPartDao::shared().findPartByName(it->second->proPlayerPartName);
        // The lookup goes by name alone, so a name belonging to another kind of part must be
        // turned away here.
        if (!part || part->proPlayerPartType != type) return;
        const auto& images = part->imagesFor(m_player.isMale);
        // Pictures are checked one by one: shoes with a single picture still draw entry 0 and lose
        // only entry 1.
        if (entry >= images.size()) return;
        AvatarLayer layer;
        layer.image = images[entry];
        if (tinted)
            layer.tint = it->second->colors.empty() ? ui::ColorsAdapter::colorAt(0, colorList(type))
                                                    : it->second->colors.front();
        place(layer, at);
        m_layers.push_back(std::move(layer));
    }
    void fixed(const char* image, Geometry at) {
        AvatarLayer layer;
        layer.image = QString::fromLatin1(image);
        place(layer, at);
        m_layers.push_back(std::move(layer));
    }
    void ball() {
        // part() may add nothing, so the size is compared first; otherwise the flag would land on
        // the layer below, or back() would be called on an empty list. On a canvas 100 wide and
        // 210 high the ball is 0.14 x 210 = 29.4 wide.
        const auto before = m_layers.size();
        part(ProPlayerPartType::BALL, 0, false, Geometry{0.14, 0.82, 0.91});
        if (m_layers.size() > before) m_layers.back().widthFromHeight = true;
    }
    // Moves the layers out, so it is the last call on a Stack.
    std::vector<AvatarLayer> take() { return std::move(m_layers); }

private:
    static void place(AvatarLayer& layer, std::optional<Geometry> at) {
        layer.fullCanvas = !at;
        if (at) {
            layer.width = at->width;
            layer.centreX = at->centreX;
            layer.centreY = at->centreY;
        }
    }
    const ProPlayer& m_player;
    std::vector<AvatarLayer> m_layers;
};

} // namespace

std::vector<AvatarLayer> avatarLayers(const ProPlayer& player) {
    using T = ProPlayerPartType;
    const bool m = player.isMale;
    const bool keeper = player.isGoalkeeper();
    const Geometry face{0.2, 0.55, 0.155};
    Stack s(player);
    s.part(T::SKIN, 0, true, std::nullopt);
    s.part(T::SKIN, 1, false, std::nullopt);
    s.part(T::EYES, 0, true, face);
    s.part(T::EYES, 1, false, face);
    s.part(T::EYEBROWS, 0, true, face);
    s.part(T::EYEBROWS, 1, false, face);
    // One glove goes beneath the shorts and jersey, the other is added after the socks and lies
    // above them.
    if (keeper) s.fixed("pro_man_glove2", m ? Geometry{0.3, 0.76, 0.56} : Geometry{0.275, 0.75, 0.575});
    s.part(T::SHORTS, 0, false, Geometry{0.5, 0.505, 0.59});
    s.part(T::JERSEY, 0, false, Geometry{0.7, 0.455, 0.387});
    s.part(T::HAIR, 0, true, Geometry{0.7, 0.5, 0.168});
    s.part(T::HAIR, 1, false, Geometry{0.7, 0.5, 0.168});
    s.part(T::HAND, 0, true, std::nullopt);
    s.part(T::HAND, 1, false, std::nullopt);
    if (m) {
        s.part(T::BEARD, 0, true, Geometry{0.3, 0.531, 0.178});
        s.part(T::BEARD, 1, false, Geometry{0.3, 0.531, 0.178});
    }
    s.part(T::SOCKS, 0, false, Geometry{0.7, 0.54, 0.866});
    if (keeper) s.fixed("pro_man_glove1", m ? Geometry{0.3, 0.278, 0.578} : Geometry{0.27, 0.328, 0.588});
    // Entry 1 is drawn before entry 0, the reverse of the other parts, so entry 0 lies on top
    // where the two shoes meet.
    s.part(T::SHOES, 1, false, m ? Geometry{0.2, 0.31, 0.95} : Geometry{0.183, 0.33, 0.955});
    s.part(T::SHOES, 0, false, m ? Geometry{0.3, 0.715, 0.95} : Geometry{0.265, 0.715, 0.955});
    s.part(T::NOSE, 0, false, Geometry{0.1, 0.57, 0.176});
    s.ball();
    return s.take();
}

QVariantList avatarLayerList(const ProPlayer& player) {
    QVariantList out;
    for (const auto& layer : avatarLayers(player)) {
        QVariantMap m{{"image", layer.image},     {"fullCanvas", layer.fullCanvas},
                      {"width", layer.width},     {"widthFromHeight", layer.widthFromHeight},
                      {"centreX", layer.centreX}, {"centreY", layer.centreY}};
        // The key is left out when there is no tint, so a reader must test for it rather than
        // expect a zero.
        if (layer.tint) m.insert("tint", static_cast<qint64>(*layer.tint));
        out.append(m);
    }
    return out;
}

} // namespace zorv::proplayer
