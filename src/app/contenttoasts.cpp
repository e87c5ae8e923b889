/*
 * Copies downloaded cards into plain toast records, writes those into the toast object's numbered
 * fields and raises its flags. The three card setters differ only in the trio of field setters
 * they hand to the shared helper, which pairs cards and fields by position. Storing cards raises
 * no flag here; the show methods do that as a separate step.
 */
#include "app/contenttoasts.h"

#include "cards/cardtype.h"
#include "ui/ontheflyobservable.h"

namespace zorv::app {
namespace {

using Setter = void (ui::OnTheFlyObservable::*)(const ui::ToastCard&) const;

// The toast gets copies of the values and keeps no pointer to the card. A card without a position
// gives an empty string.
ui::ToastCard toastCard(const cards::Card& card) {
    ui::ToastCard t;
    t.present = true;
    t.id = static_cast<int>(card.id);
    t.name = card.shownName();
    t.overall = static_cast<int>(card.overall);
    t.position = card.position.value_or(QString());
    t.cardKind = cards::rawValueString(card.cardType);
    t.nationId = static_cast<int>(card.nationId);
    t.clubId = static_cast<int>(card.clubId);
    return t;
}

// A shorter list leaves the later fields as they were.
void fill(ui::OnTheFlyObservable& fly, const std::vector<cards::CardPtr>& cards, Setter s1, Setter s2,
          Setter s3) {
    const Setter setters[] = {s1, s2, s3};
    // Two cards set fields one and two; a fourth card is ignored. A null entry is skipped without
    // shifting the rest, so card, null, card sets fields one and three.
    for (std::size_t i = 0; i < cards.size() && i < 3; ++i)
        if (cards[i]) (fly.*setters[i])(toastCard(*cards[i]));
}

} // namespace

void FlyContentToasts::setNewCards(const std::vector<cards::CardPtr>& cards) {
    fill(m_fly, cards, &ui::OnTheFlyObservable::setCard1, &ui::OnTheFlyObservable::setCard2,
         &ui::OnTheFlyObservable::setCard3);
}

void FlyContentToasts::setChallengeCards(const std::vector<cards::CardPtr>& cards) {
    fill(m_fly, cards, &ui::OnTheFlyObservable::setSbcCard1, &ui::OnTheFlyObservable::setSbcCard2,
         &ui::OnTheFlyObservable::setSbcCard3);
}

void FlyContentToasts::setObjectiveCards(const std::vector<cards::CardPtr>& cards) {
    fill(m_fly, cards, &ui::OnTheFlyObservable::setObjCard1, &ui::OnTheFlyObservable::setObjCard2,
         &ui::OnTheFlyObservable::setObjCard3);
}

void FlyContentToasts::showTopToast() {
    m_fly.setShowingTopToast(true);
}
void FlyContentToasts::showTopSBCToast() {
    m_fly.setShowingTopSBCToast(true);
}
void FlyContentToasts::showTopObjsToast() {
    m_fly.setShowingTopObjsToast(true);
}
void FlyContentToasts::showEvoToast() {
    m_fly.setShowingEvoToast(true);
}

} // namespace zorv::app
