#pragma once

#include "cards/card.h"
#include "cards/cardlist.h"
#include "cards/inventory.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zorv::packs {

// One card of the player's club: the catalogue card with the player's own state around it (row id,
// market id, first-owner mark, the on-sale, favourite and guessed flags) and its evolved values. It
// extends the card lists' owned copy, so a CardInfo holds it directly, and it is a squad card, so
// squads, challenges and matches see its evolved rating, kind and face values. A copy without an
// inventory id wraps a catalogue card that is not owned (pack results, previews).
class InventoryCard : public cards::InventoryCard, public cards::SBCard {
public:
    static constexpr std::int64_t kMaxEvolvedValue = 99;

    InventoryCard() = default;
    explicit InventoryCard(cards::CardPtr catalogueCard, bool isFirstOwner = true) {
        card = std::move(catalogueCard);
        firstOwner = isFirstOwner;
    }

    std::optional<QString> guid; // the id under which the copy is listed on the market
    bool guessed = false;        // read by the owned-card cell; never stored

    // Two owned copies are the same when their rows are; all wrappers without a row are alike.
    bool operator==(const InventoryCard& other) const { return inventoryId == other.inventoryId; }

    const cards::Card& catalogueCard() const; // stops when no card is set
    std::int64_t getPrice() const { return catalogueCard().price; }
    std::int64_t getCardId() const { return catalogueCard().id; }
    std::optional<std::int64_t> getInventoryId() const { return inventoryId; }
    std::int64_t getPlayerId() const { return catalogueCard().playerId; }
    std::int64_t getNationId() const { return catalogueCard().nationId; }
    std::int64_t getLeagueId() const { return catalogueCard().leagueId; }
    std::int64_t getClubId() const { return catalogueCard().clubId; }
    QString getPlayerName() const { return catalogueCard().makeDisplayName(); }
    QString getName() const { return catalogueCard().name; }
    QString getPosition() const { return catalogueCard().mainPosition(); }
    // Empty text when the card has no club (league).
    QString getClubCode() const;
    QString getLeagueCode() const;
    bool isMale() const { return catalogueCard().male; }
    bool isIcon() const { return catalogueCard().isIcon(); }
    bool countsAsIcon() const { return isIcon(); }
    bool isHero() const { return catalogueCard().isHero(); }
    bool isHeroIconOrPro() const { return catalogueCard().isHeroIconOrPro(); }
    cards::CardType getSourceCardType() const { return catalogueCard().cardType; }

    // Evolved value when set, else the catalogue value.
    std::int64_t getOverall() const;
    cards::CardType getCardType() const;
    std::int64_t getStat(cards::Stat stat) const; // stops when the catalogue card lacks the value

    // The additional positions in stored order, then the main one.
    QStringList listAllPositions() const;
    // The additional positions, localised under "pos_<lower-case>", joined by ","; "-" for none.
    QString localizedPositions() const;

    // The evolution writers; values are capped at 99 and have no lower bound.
    void setOverall(std::int64_t value) { evolvedOverall = cap(value); }
    void setStat(cards::Stat stat, std::int64_t value) {
        evolvedStats[static_cast<size_t>(stat)] = cap(value);
    }
    void setCardType(cards::CardType type) { evolvedCardType = type; }
    void setEvolved(bool value) { evolved = value; }
    bool isEvolved() const { return evolved; }
    // Back to the catalogue values; `evolved` stays as it is.
    void clearEvolution();

    // SBCard
    std::int64_t sbCardId() const override { return getCardId(); }
    std::optional<std::int64_t> sbInventoryId() const override { return inventoryId; }
    std::int64_t sbPlayerId() const override { return getPlayerId(); }
    std::int64_t sbNationId() const override { return getNationId(); }
    std::int64_t sbLeagueId() const override { return getLeagueId(); }
    std::int64_t sbOverall() const override { return getOverall(); }
    QString sbPosition() const override { return getPosition(); }
    std::int64_t sbClubId() const override { return getClubId(); }
    QString sbPlayerName() const override { return getPlayerName(); }
    bool sbIsIcon() const override { return isIcon(); }
    cards::CardType sbCardType() const override { return getCardType(); }
    std::optional<QString> sbClubCode() const override { return getClubCode(); }
    std::optional<QString> sbLeagueCode() const override { return getLeagueCode(); }
    bool sbInActionPhotoOnServer() const override { return catalogueCard().inActionPhotoOnServer; }
    std::int64_t sbStat(cards::Stat stat) const override { return getStat(stat); }
    QStringList sbAllPositions() const override { return listAllPositions(); }
    bool sbMale() const override { return isMale(); }
    std::shared_ptr<const proplayer::ProPlayer> sbProPlayer() const override {
        return catalogueCard().proPlayer;
    }
    bool sbIsHero() const override { return isHero(); }
    bool sbIsHeroIconOrPro() const override { return isHeroIconOrPro(); }

private:
    static std::int64_t cap(std::int64_t value) {
        return value < kMaxEvolvedValue ? value : kMaxEvolvedValue;
    }
};

using InventoryCardPtr = std::shared_ptr<InventoryCard>;

struct InventoryCardHash {
    size_t operator()(const InventoryCard& card) const {
        return card.inventoryId ? std::hash<std::int64_t>()(*card.inventoryId) * 31 + 1 : 0;
    }
};

// The owned copy of a club entry. Every copy the club holds is made by InventoryDao or CardService
// as an InventoryCard of this module, so the entry's base pointer is one of ours.
inline InventoryCardPtr ownedCopy(const cards::CardInfo& info) {
    return std::static_pointer_cast<InventoryCard>(info.inventoryCard);
}

} // namespace zorv::packs
