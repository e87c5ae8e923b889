/*
 * Takes a player through one ranked match, from the wait for an opponent to the score view.
 * DraftMasterPlay runs two timers and a screen number that goes from 0 (search and opponent
 * dialog) to 1 (draft) to 2 (score), and queues the player through the shared model.
 * DraftMasterPitch builds its squad and offer from what the match start stored in that model, so
 * it needs the model after setMatchInfo. Its three endings all go through handOver, which passes
 * the squad to the model once.
 */
#include "draftmasterplay.h"
#include "draftmaster/draftmasterlog.h"

#include "base/logging.h"
#include "cards/carddao.h"
#include "draft/draftcontext.h"
#include "draftmaster/draftmasterrank.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <QDebug>

namespace zorv::draftmaster {

DraftMasterPlay::DraftMasterPlay(QObject* parent)
    : QObject(parent) {
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(kStartDelayMs);
    connect(&m_startTimer, &QTimer::timeout, this, &DraftMasterPlay::startMatchmaking);
    m_dialogTimer.setSingleShot(true);
    m_dialogTimer.setInterval(kDialogMs);
    connect(&m_dialogTimer, &QTimer::timeout, this, [this] {
        m_screenNum = 1;
        Q_EMIT changed();
    });
}

DraftMasterPlay::~DraftMasterPlay() {
    // Covers a screen destroyed without disappear() being called; after an earlier call m_gone
    // makes this do nothing more.
    disappear();
}

void DraftMasterPlay::setModel(DraftMasterObservableData* model) {
    if (m_model == model) return;
    m_model = model;
    Q_EMIT changed();
}

void DraftMasterPlay::setIdleTimerDisabled(bool disabled) {
    const auto& context = m_context ? *m_context : draft::DraftContext::of(this);
    // A context without this callable leaves the device's idle timer alone.
    if (context.setIdleTimerDisabled) context.setIdleTimerDisabled(disabled);
}

void DraftMasterPlay::appear() {
    // m_inProgress starts out true, so the first call passes; a found match or a failure clears
    // it. The isActive test keeps a repeated call from restarting the delay.
    if (!m_inProgress || m_gone || m_startTimer.isActive()) return;
    m_startTimer.start();
}

void DraftMasterPlay::startMatchmaking() {
    if (!m_model || m_gone) return;
    qCInfo(lc::draftmaster).noquote() << "startMatchmaking";
    setIdleTimerDisabled(true);
    m_inProgress = true;
    auto callback = std::make_shared<StartGameCallBackImpl>();
    auto self = QPointer(this);
    // Shared by failure and the upgrade notice, which differ only in the text: the wait is over,
    // so the device may sleep again.
    const auto ended = [self](const QString& error) {
        if (!self) return;
        self->setIdleTimerDisabled(false);
        self->m_inProgress = false;
        self->m_error = error;
        Q_EMIT self->changed();
    };
    callback->onFailedToStartMatchFunc = ended;
    callback->onShouldUpgradeAppFunc = [ended] { ended(kUpgradeText); };
    callback->onProgressFunc = [self](const QString& text) {
        if (!self) return;
        self->m_message = text;
        Q_EMIT self->changed();
    };
    callback->onStartMatchFunc = [self](const DraftMasterPlayer& opponent, const QString& formation,
                                        const draft::OneDraftDrawer& drawer) {
        // The model is checked again because it is held by a QPointer and may have been destroyed
        // while the player was queued.
        if (!self || !self->m_model) return;
        qCInfo(lc::draftmaster).noquote() << "onStartMatchFunc"
                                          << "opponent: " << opponent.uid.value_or(QString());
        // The model gets the match before m_inProgress drops, so a screen that reacts to the
        // change finds the opponent already there. The idle timer stays off for the draft and
        // comes back in disappear().
        self->m_model->setMatchInfo(opponent, formation, drawer);
        self->m_inProgress = false;
        Q_EMIT self->changed();
    };
    Q_EMIT changed();
    // Queueing comes last, after the callbacks are filled in and the waiting state is announced,
    // so an early answer is not overwritten.
    m_model->startMatchmaking(std::move(callback));
}

void DraftMasterPlay::opponentShown() {
    // Only the first screen leads to the draft, and a second call while the delay runs does not
    // lengthen it.
    if (m_gone || m_screenNum != 0 || m_dialogTimer.isActive()) return;
    m_dialogTimer.start();
}

void DraftMasterPlay::draftFinished(int seconds) {
    // The wait for the opponent's squad depends on how long this player drafted, so it is worked
    // out here, before the score view shows.
    m_maxSecondsWaiting = draftmaster::maxSecondsWaiting(seconds);
    qCInfo(lc::draftmaster).noquote() << "maxSecondsWaiting: " << m_maxSecondsWaiting;
    m_screenNum = 2;
    Q_EMIT changed();
}

void DraftMasterPlay::disappear() {
    m_startTimer.stop();
    m_dialogTimer.stop();
    if (m_gone) return;
    // Never reset: once gone, this object starts neither timer again and does not queue again.
    m_gone = true;
    setIdleTimerDisabled(false);
    if (m_model) m_model->cancelAddToQueue();
}

DraftMasterPitch::DraftMasterPitch(QObject* parent)
    : QObject(parent) {
    // Passes the squad's changes on, because canFinish depends on the squad but is announced by
    // this object's signal.
    connect(&m_squad, &squad::SquadModel::changed, this, &DraftMasterPitch::changed);
}

void DraftMasterPitch::setModel(DraftMasterObservableData* model) {
    // Setting the same model again does nothing, so a model given before its match was known does
    // not become ready by being set a second time.
    if (m_model == model) return;
    m_model = model;
    // Dropped first, so ready() stays false unless the offer, both catalogues and the formation
    // are all found below. The squad is set before the presenter, so a presenter always means
    // there is a squad.
    m_presenter.reset();
    const auto& context = m_context ? *m_context : draft::DraftContext::of(this);
    if (model && model->draftDrawer() && context.cardDao && context.formations) {
        const auto formation = context.formations->find(model->formation());
        if (formation) {
            auto squad = squad::SquadBuilder::makeDraftSquad(formation);
            squad->setForDraft(true);
            squad->setWithBenchPenalty(true);
            m_squad.setSquad(squad);
            // The offer was checked against the catalogue when the match started.
            m_presenter = draft::DraftMasterPresenter::initWithDrawer(
                std::make_unique<draft::DraftMasterDrawer>(*model->draftDrawer(), *context.cardDao),
                *context.formations);
        }
    }
    Q_EMIT changed();
}

// Asks for a full squad with a manager. This is for the finish button only: handOver does not test
// it, so a squad can go incomplete when the time runs out.
bool DraftMasterPitch::canFinish() const {
    const auto& s = m_squad.squad();
    return s && !m_draftFinished && s->isFull() && s->manager();
}

QVariantList DraftMasterPitch::optionIds(int slot) const {
    QVariantList out;
    if (!m_presenter || slot < 0 || slot >= kSquadSlots) return out;
    for (const auto& card : m_presenter->playerOptions(slot))
        out << QVariant::fromValue<qint64>(card->id);
    return out;
}

QVariantList DraftMasterPitch::managers() {
    QVariantList out;
    if (!m_presenter) return out;
    // Kept because pickManager looks ids up in this list; until managers() has been called, no id
    // matches.
    m_managers = m_presenter->managers();
    for (const auto& m : m_managers)
        out << draft::managerView(*m);
    return out;
}

// Finds a card among those offered for that slot, so pick and preview refuse an id from elsewhere,
// even one that exists in the catalogue.
cards::CardPtr DraftMasterPitch::option(int slot, qint64 cardId) const {
    if (!m_presenter || slot < 0 || slot >= kSquadSlots) return nullptr;
    for (const auto& card : m_presenter->playerOptions(slot))
        if (card->id == cardId) return card;
    return nullptr;
}

bool DraftMasterPitch::pick(int slot, qint64 cardId) {
    const auto card = option(slot, cardId);
    if (!card || m_draftFinished) return false;
    return m_squad.squad()->setCard(slot, *card);
}

bool DraftMasterPitch::pickManager(qint64 managerId) {
    if (m_draftFinished) return false;
    for (const auto& m : m_managers)
        if (m->id() == managerId) {
            m_squad.squad()->setManager(m);
            return true;
        }
    return false;
}

void DraftMasterPitch::preview(int slot, qint64 cardId) {
    const auto card = option(slot, cardId);
    if (!card || m_draftFinished) return;
    // The earlier card is saved only on the first preview of a slot. If slot 3 holds card 10 and
    // cards 11 and 12 are previewed in turn, card 10 is still the one put back.
    if (m_previewSlot != slot) {
        m_previewSlot = slot;
        m_previewEarlier = m_squad.squad()->cardAt(slot);
    }
    m_squad.squad()->setCard(slot, *card);
    m_squad.squad()->setChosenIndex(slot);
}

void DraftMasterPitch::previewEnded() {
    if (m_previewSlot < 0) return;
    auto& squad = *m_squad.squad();
    // The slot is cleared first, so one that was empty before the preview ends up empty again.
    squad.removeCard(m_previewSlot);
    if (m_previewEarlier) squad.setCard(m_previewSlot, m_previewEarlier);
    squad.setChosenIndex(-1);
    m_previewSlot = -1;
    m_previewEarlier.reset();
}

bool DraftMasterPitch::handOver(int seconds) {
    if (m_draftFinished || !m_model || !m_squad.squad()) return false;
    // A preview still on the pitch is not part of the squad.
    previewEnded();
    // Set before finishDraft, which emits changed(): a handler that tries to end the draft again
    // from there is turned away.
    m_draftFinished = true;
    m_model->finishDraft(m_squad.squad(), seconds);
    Q_EMIT changed();
    return true;
}

bool DraftMasterPitch::finish(int seconds) {
    qCInfo(lc::draftmaster).noquote() << "seconds: " << seconds;
    // Keeps the time within the clock: -5 becomes 0, and anything above kDraftSeconds becomes
    // kDraftSeconds. The signal carries the same value the model got.
    if (!handOver(std::clamp(seconds, 0, kDraftSeconds))) return false;
    Q_EMIT finished(std::clamp(seconds, 0, kDraftSeconds));
    return true;
}

bool DraftMasterPitch::timeUp() {
    qCInfo(lc::draftmaster).noquote() << "Time is up";
    if (!handOver(kDraftSeconds)) return false;
    Q_EMIT finished(kDraftSeconds);
    return true;
}

bool DraftMasterPitch::disappear(int seconds) {
    // The pitch also goes away after a normal finish; the squad has been sent by then, so nothing
    // more happens.
    if (m_draftFinished) return false;
    qCInfo(lc::draftmaster).noquote() << "ondisappear seconds: " << seconds;
    return handOver(std::clamp(seconds, 0, kDraftSeconds));
}

} // namespace zorv::draftmaster
