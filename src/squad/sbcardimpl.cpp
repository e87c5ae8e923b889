/*
 * Builds the snapshots that squads hold, from catalogue cards, other squad cards or plain values,
 * and finds the kind a card was issued with. The factories fill a blank object member by member,
 * or copy an existing snapshot whole. Current kind and issued kind are separate values, and the
 * issued one is set together with its two flags. A RuntimeError raised while a source card is
 * being read stops the application, so no half-filled snapshot reaches a squad.
 */
#include "squad/sbcardimpl.h"

#include "base/fatal.h"
#include "base/runtimeerror.h"
#include "cards/inventory.h"

#include <string>

namespace zorv::squad {

using cards::CardType;
using cards::Stat;

// Ends a read of a member that was never set. need() dereferences the optional straight after this
// call, so it relies on fatalStop not returning.
void SBCardImpl::missing(const char* field) {
    base::fatalStop(std::string("Squad card without ") + field);
}

// The kind tests read the two cached flags, so assigning m_sourceCardType on its own would leave
// isIcon() and isHero() answering for the previous kind.
void SBCardImpl::setSourceCardType(CardType type) {
    m_sourceCardType = type;
    m_sourceIsIcon = cards::isIcon(type);
    m_sourceIsHero = cards::isHero(type);
}

// Face values are plain integers that start at 0, so an unset one reads as 0 here, whereas an
// unset overall or position stops the application.
std::int64_t SBCardImpl::sbStat(Stat stat) const {
    switch (stat) {
    case Stat::Pace:
        return m_pac;
    case Stat::Dribbling:
        return m_dri;
    case Stat::Shooting:
        return m_sho;
    case Stat::Defending:
        return m_def;
    case Stat::Passing:
        return m_pas;
    case Stat::Physical:
        return m_phy;
    }
    return 0;
}

std::shared_ptr<SBCardImpl> SBCardImpl::initFromCard(const cards::Card& card) {
    // The constructor is private, so make_shared cannot reach it and the object is created with
    // new inside a member.
    auto impl = std::shared_ptr<SBCardImpl>(new SBCardImpl());
    try {
        impl->m_cardId = card.id;
        // A missing code becomes an empty string, which still counts as set, so clubCode() and
        // leagueCode() can be read for such a card.
        impl->m_clubCode = card.clubCode().value_or(QString());
        impl->m_leagueCode = card.leagueCode().value_or(QString());
        impl->m_cardType = card.cardType;
        impl->setSourceCardType(card.cardType);
        impl->m_nationId = card.nationId;
        impl->m_leagueId = card.leagueId;
        impl->m_overall = card.overall;
        impl->m_clubId = card.clubId;
        impl->m_playerId = card.playerId;
        impl->m_inActionPhotoOnServer = card.inActionPhotoOnServer;
        impl->m_male = card.male;
        impl->m_proPlayer = card.proPlayer;
        impl->m_position = card.mainPosition();
        impl->m_playerName = card.makeDisplayName();
        impl->m_pac = card.stat(Stat::Pace);
        impl->m_dri = card.stat(Stat::Dribbling);
        impl->m_sho = card.stat(Stat::Shooting);
        impl->m_def = card.stat(Stat::Defending);
        impl->m_pas = card.stat(Stat::Passing);
        impl->m_phy = card.stat(Stat::Physical);
        // Thrown inside the try, so this case takes the same exit as a RuntimeError from the
        // accessors above and the message carries the card id.
        if (!card.additionalPositions)
            throw base::RuntimeError("Card without additional positions: " + std::to_string(card.id));
        impl->m_allPositions = card.listPositions();
    } catch (const base::RuntimeError& e) {
        base::fatalStop(e.what());
    }
    return impl;
}

// Goes by the dynamic type of the card. A RARE_GOLD card wrapped to show as PRO answers RARE_GOLD
// here, while its sbCardType() answers PRO.
CardType sourceCardTypeOf(const cards::SBCard& card) {
    if (const auto* impl = dynamic_cast<const SBCardImpl*>(&card)) return impl->sourceCardType();
    if (const auto* catalogue = dynamic_cast<const cards::Card*>(&card)) return catalogue->cardType;
    if (const auto* changed = dynamic_cast<const SBCardChanged*>(&card)) return changed->card()->cardType;
    // An owned copy without its catalogue card falls through to its current kind.
    if (const auto* owned = dynamic_cast<const cards::InventoryCard*>(&card); owned && owned->card)
        return owned->card->cardType;
    return card.sbCardType();
}

std::shared_ptr<SBCardImpl> SBCardImpl::initFromSBCard(const cards::SBCard& card) {
    // The whole-object copy carries unset members over as unset; reading them through the
    // accessors below would stop the application.
    if (const auto* impl = dynamic_cast<const SBCardImpl*>(&card)) return initCopy(*impl);
    auto copy = std::shared_ptr<SBCardImpl>(new SBCardImpl());
    try {
        copy->m_cardId = card.sbCardId();
        copy->m_inventoryId = card.sbInventoryId();
        copy->m_playerId = card.sbPlayerId();
        copy->m_nationId = card.sbNationId();
        copy->m_leagueId = card.sbLeagueId();
        copy->m_overall = card.sbOverall();
        copy->m_position = card.sbPosition();
        copy->m_clubId = card.sbClubId();
        copy->m_playerName = card.sbPlayerName();
        copy->m_cardType = card.sbCardType();
        copy->m_clubCode = card.sbClubCode().value_or(QString());
        copy->m_leagueCode = card.sbLeagueCode().value_or(QString());
        copy->m_inActionPhotoOnServer = card.sbInActionPhotoOnServer();
        copy->m_pac = card.sbStat(Stat::Pace);
        copy->m_dri = card.sbStat(Stat::Dribbling);
        copy->m_sho = card.sbStat(Stat::Shooting);
        copy->m_def = card.sbStat(Stat::Defending);
        copy->m_pas = card.sbStat(Stat::Passing);
        copy->m_phy = card.sbStat(Stat::Physical);
        copy->m_allPositions = card.sbAllPositions();
        copy->m_male = card.sbMale();
        copy->m_proPlayer = card.sbProPlayer();
        // Asks the source card, not the copy, because the copy holds only the current kind at this
        // point.
        copy->setSourceCardType(sourceCardTypeOf(card));
    } catch (const base::RuntimeError& e) {
        base::fatalStop(e.what());
    }
    return copy;
}

std::shared_ptr<SBCardImpl> SBCardImpl::initFromInventoryCard(const cards::SBCard& ownedCard) {
    return initFromSBCard(ownedCard);
}

std::shared_ptr<SBCardImpl> SBCardImpl::initFromChangedCard(const cards::Card& card, CardType shownType) {
    auto impl = initFromCard(card);
    // initFromCard has set both kinds to the catalogue kind; replacing only this one keeps the
    // issued kind and its flags.
    impl->m_cardType = shownType;
    return impl;
}

std::shared_ptr<SBCardImpl> SBCardImpl::initCopy(const SBCardImpl& card) {
    // The copy gets its own reference count and positions, but still points to the same pro player
    // object.
    return std::shared_ptr<SBCardImpl>(new SBCardImpl(card));
}

std::shared_ptr<SBCardImpl> SBCardImpl::init(const Values& v) {
    auto impl = std::shared_ptr<SBCardImpl>(new SBCardImpl());
    impl->m_cardId = v.cardId;
    impl->m_inventoryId = v.inventoryId;
    impl->m_playerId = v.playerId;
    impl->m_nationId = v.nationId;
    impl->m_leagueId = v.leagueId;
    impl->m_overall = v.overall;
    impl->m_position = v.position;
    impl->m_clubId = v.clubId;
    impl->m_playerName = v.playerName;
    impl->m_cardType = v.cardType;
    impl->m_clubCode = v.clubCode;
    impl->m_leagueCode = v.leagueCode;
    impl->m_inActionPhotoOnServer = v.inActionPhotoOnServer;
    impl->m_pac = v.pac;
    impl->m_sho = v.sho;
    impl->m_pas = v.pas;
    impl->m_dri = v.dri;
    impl->m_def = v.def;
    impl->m_phy = v.phy;
    impl->m_allPositions = v.furtherPositions;
    // With further positions "CF" and position "ST" the list becomes "CF", "ST", so canPlay()
    // accepts the starting position. Duplicates are not removed.
    impl->m_allPositions.append(v.position);
    impl->m_male = v.male;
    impl->m_proPlayer = v.proPlayer;
    impl->setSourceCardType(v.sourceCardType);
    return impl;
}

} // namespace zorv::squad
