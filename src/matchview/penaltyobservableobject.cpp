/*
 * Connects a live match's interactive chance to a penalty kick and exposes it to QML. Setting the
 * match copies the chance's texts, attributes and cards and builds the kick, whose hooks use the
 * match's clock for timing and the view context for random numbers. Choosing a place starts the
 * kick; its steps come back as change signals, and its outcome goes to the match. Without a kick
 * the getters fall back to neutral values.
 */
#include "matchview/penaltyobservableobject.h"

#include "art/scenepainter.h"
#include "base/random.h"
#include "matchview/matchclock.h"
#include "matchview/matchobservableobject.h"
#include "matchview/matchviewcontext.h"
#include "ui/customkit.h"

namespace zorv::matchview {

PenaltyObservableObject::PenaltyObservableObject(QObject* parent)
    : QObject(parent) {}

PenaltyObservableObject::~PenaltyObservableObject() = default;

void PenaltyObservableObject::setMatch(MatchObservableObject* match) {
    // Setting the same match again keeps the kick already built, even if the match has moved on to
    // another chance.
    if (m_match == match) return;
    m_match = match;
    m_kick.reset();
    if (match && match->showInteractiveAction() && match->nextEvent() && match->nextEvent()->matchEvent) {
        const auto& event = *match->nextEvent()->matchEvent;
        // A penalty shows no chance text and gives both attributes as 0, whatever the event
        // carries.
        m_penalty = event.penalty;
        m_chanceText = m_penalty ? QString() : event.goalViewAttributeText.value_or(QString());
        m_team1Attribute = m_penalty ? 0 : event.team1Attribute.value_or(0);
        m_team2Attribute = m_penalty ? 0 : event.team2Attribute.value_or(0);
        m_ballImage = match->ballImage();
        const auto one = match->interactivePlayer(true);
        const auto two = match->interactivePlayer(false);
        m_card1 = one ? one->sbCardId() : 0;
        m_card2 = two ? two->sbCardId() : 0;
        PenaltyKick::Hooks hooks;
        // The context is looked up at each draw, not when the kick is built.
        hooks.draw = [this](int bound) { return int(MatchViewContext::of(this).random().nextInt(bound)); };
        const std::weak_ptr<bool> alive = m_alive;
        const QPointer<MatchObservableObject> owner = match;
        hooks.schedule = [alive, owner](int ms, std::function<void()> step) {
            if (!owner) return;
            owner->clock().after(ms, [alive, step = std::move(step)] {
                if (alive.lock()) step();
            });
        };
        hooks.changed = [this] { Q_EMIT changed(); };
        hooks.onAferShoot = [owner](bool myShot, bool goal) {
            if (owner) owner->resolveInteractiveAction(myShot, goal);
        };
        // Without a count from the event, a penalty offers four places and another chance three;
        // the kick brings any count into 2 to 5. An event that names no side counts as the first
        // team's, so the player shoots.
        m_kick = std::make_unique<PenaltyKick>(event.goalViewChances.value_or(event.penalty ? 4 : 3),
                                               event.forFirstTeam.value_or(true), std::move(hooks));
    }
    // Both signals are needed: the kick's own state, such as the lines and the ball, notifies
    // through the second one.
    Q_EMIT matchChanged();
    Q_EMIT changed();
}

// A kit without a background part, or whose background has no colours, gets the art's default
// keeper colour.
QColor PenaltyObservableObject::kitColour(qint64 data1, qint64 data2) {
    const auto parts = ui::CustomKit::decodeParts(data1, data2);
    const auto background = parts.find(ui::KitPartType::BACKGROUND);
    if (background == parts.end() || background->second.colors.empty()) return art::keeperKit();
    return QColor::fromRgba(static_cast<QRgb>(background->second.colors.front()));
}

QColor PenaltyObservableObject::keeperKit() const {
    if (!m_match || !m_kick) return art::keeperKit();
    // The player's side is the first; when it shoots, the other side keeps goal.
    const QVariantMap side = myShot() ? m_match->team2() : m_match->team1();
    if (!side.contains(QStringLiteral("kitId"))) return art::keeperKit();
    return kitColour(side.value(QStringLiteral("kitId")).toLongLong(),
                     side.value(QStringLiteral("kitCdId")).toLongLong());
}

void PenaltyObservableObject::choosePlace(int place) {
    if (m_kick) m_kick->choosePlace(place);
}

// The map stays empty until the dive is chosen. Once there is a pose, a missing number reads as 0
// and a missing bias as 0.5, the middle of the range.
QVariantMap PenaltyObservableObject::goalkeeperPose() const {
    if (!m_kick || !m_kick->goalkeeperPose()) return {};
    const GoalkeeperPose& p = *m_kick->goalkeeperPose();
    return {{QStringLiteral("goalResId"), p.goalResId},
            {QStringLiteral("handX"), p.handX.value_or(0)},
            {QStringLiteral("handY"), p.handY.value_or(0)},
            {QStringLiteral("saveNum"), p.saveNum.value_or(0)},
            {QStringLiteral("verticalBias"), double(p.verticalBias.value_or(0.5f))},
            {QStringLiteral("flip"), p.flip}};
}

} // namespace zorv::matchview
