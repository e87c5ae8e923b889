#pragma once

#include "cards/card.h"
#include "cards/cardtype.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace zorv::squad {

// A card as it stands in a squad slot: a snapshot of everything squads, chemistry, challenges and
// the match engine read of a card, which the squad then changes in place (position, overall, kind).
// Shared by reference: every holder of the squad sees the same object, so a position given by one
// squad is seen by every view of it.
class SBCardImpl : public cards::SBCard, public std::enable_shared_from_this<SBCardImpl> {
public:
    // Every value the memberwise constructor takes, so callers name what they pass.
    struct Values {
        std::int64_t cardId = 0;
        std::optional<std::int64_t> inventoryId;
        std::int64_t playerId = 0;
        std::int64_t nationId = 0;
        std::int64_t leagueId = 0;
        std::int64_t overall = 0;
        QString position;
        std::int64_t clubId = 0;
        QString playerName;
        cards::CardType cardType = cards::CardType::RARE_GOLD;
        QString clubCode;
        QString leagueCode;
        bool inActionPhotoOnServer = false;
        std::int64_t pac = 0, sho = 0, pas = 0, dri = 0, def = 0, phy = 0;
        QStringList furtherPositions; // the position is appended after these
        bool male = true;
        std::shared_ptr<const proplayer::ProPlayer> proPlayer;
        cards::CardType sourceCardType = cards::CardType::RARE_GOLD;
    };

    // From a catalogue card. A card without a main position, its additional positions or one of
    // the six face values is broken shipped data and stops the application.
    static std::shared_ptr<SBCardImpl> initFromCard(const cards::Card& card);
    // A one-to-one copy of any squad card. The issued kind is kept when the source knows it (a
    // squad card, a catalogue card, an owned copy); otherwise its current kind stands in.
    static std::shared_ptr<SBCardImpl> initFromSBCard(const cards::SBCard& card);
    // An owned copy: its evolved values, its inventory id, the catalogue card's kind as issued kind.
    static std::shared_ptr<SBCardImpl> initFromInventoryCard(const cards::SBCard& ownedCard);
    // A changed-kind wrapper (catalogue card shown as another kind): the shown kind is current,
    // the catalogue kind is the issued kind.
    static std::shared_ptr<SBCardImpl> initFromChangedCard(const cards::Card& card,
                                                           cards::CardType shownType);
    // A copy that is not shared with the original (a squad that must not move the original's
    // positions when its formation changes).
    static std::shared_ptr<SBCardImpl> initCopy(const SBCardImpl& card);
    // Memberwise: allPositions = furtherPositions followed by the position.
    static std::shared_ptr<SBCardImpl> init(const Values& values);

    // Protocol values under their own names.
    std::int64_t cardId() const { return need(m_cardId, "cardId"); }
    std::optional<std::int64_t> inventoryId() const { return m_inventoryId; }
    std::int64_t playerId() const { return need(m_playerId, "playerId"); }
    std::int64_t nationId() const { return need(m_nationId, "nationId"); }
    std::int64_t leagueId() const { return need(m_leagueId, "leagueId"); }
    std::int64_t overall() const { return need(m_overall, "overall"); }
    const QString& position() const { return need(m_position, "position"); }
    std::int64_t clubId() const { return need(m_clubId, "clubId"); }
    const QString& displayName() const { return need(m_playerName, "playerName"); }
    cards::CardType cardType() const { return need(m_cardType, "cardType"); }
    cards::CardType sourceCardType() const { return m_sourceCardType; }
    const QString& clubCode() const { return need(m_clubCode, "clubCode"); }
    const QString& leagueCode() const { return need(m_leagueCode, "leagueCode"); }
    bool inActionPhotoOnServer() const { return need(m_inActionPhotoOnServer, "inActionPhotoOnServer"); }
    std::int64_t getPac() const { return m_pac; }
    std::int64_t getDri() const { return m_dri; }
    std::int64_t getSho() const { return m_sho; }
    std::int64_t getDef() const { return m_def; }
    std::int64_t getPas() const { return m_pas; }
    std::int64_t getPhy() const { return m_phy; }
    const QStringList& allPositions() const { return m_allPositions; }
    bool male() const { return m_male; }
    const std::shared_ptr<const proplayer::ProPlayer>& proPlayer() const { return m_proPlayer; }

    // The kind tests follow the issued kind, so an evolution or an override never changes a
    // card's chemistry class.
    bool isIcon() const { return m_sourceIsIcon; }
    bool isIconOrPro() const { return m_sourceIsIcon || m_sourceCardType == cards::CardType::PRO; }
    bool isHero() const { return m_sourceIsHero; }
    bool isHeroIconOrPro() const { return isHero() || isIconOrPro(); }

    bool canPlay(const QString& position) const { return m_allPositions.contains(position); }

    void setCardType(cards::CardType type) { m_cardType = type; }
    void setOverall(std::int64_t overall) { m_overall = overall; }
    // Only the squad assigns positions (a slot of its formation the card can play).
    void setPosition(const QString& position) { m_position = position; }

    // SBCard
    std::int64_t sbCardId() const override { return cardId(); }
    std::optional<std::int64_t> sbInventoryId() const override { return m_inventoryId; }
    std::int64_t sbPlayerId() const override { return playerId(); }
    std::int64_t sbNationId() const override { return nationId(); }
    std::int64_t sbLeagueId() const override { return leagueId(); }
    std::int64_t sbOverall() const override { return overall(); }
    QString sbPosition() const override { return position(); }
    std::int64_t sbClubId() const override { return clubId(); }
    QString sbPlayerName() const override { return displayName(); }
    bool sbIsIcon() const override { return isIcon(); }
    cards::CardType sbCardType() const override { return cardType(); }
    std::optional<QString> sbClubCode() const override { return clubCode(); }
    std::optional<QString> sbLeagueCode() const override { return leagueCode(); }
    bool sbInActionPhotoOnServer() const override { return inActionPhotoOnServer(); }
    std::int64_t sbStat(cards::Stat stat) const override;
    QStringList sbAllPositions() const override { return m_allPositions; }
    bool sbMale() const override { return m_male; }
    std::shared_ptr<const proplayer::ProPlayer> sbProPlayer() const override { return m_proPlayer; }
    bool sbIsHero() const override { return isHero(); }
    bool sbIsHeroIconOrPro() const override { return isHeroIconOrPro(); }

private:
    SBCardImpl() = default;
    void setSourceCardType(cards::CardType type);
    template <typename T> static const T& need(const std::optional<T>& value, const char* field) {
        if (!value) missing(field);
        return *value;
    }
    [[noreturn]] static void missing(const char* field);

    std::optional<std::int64_t> m_cardId;
    std::optional<std::int64_t> m_playerId;
    std::optional<std::int64_t> m_nationId;
    std::optional<std::int64_t> m_leagueId;
    std::optional<std::int64_t> m_overall;
    std::optional<QString> m_position;
    std::optional<std::int64_t> m_clubId;
    std::optional<QString> m_playerName;
    std::optional<std::int64_t> m_inventoryId;
    std::optional<cards::CardType> m_cardType;
    std::optional<QString> m_clubCode;
    std::optional<QString> m_leagueCode;
    std::optional<bool> m_inActionPhotoOnServer;
    std::int64_t m_pac = 0, m_sho = 0, m_pas = 0, m_dri = 0, m_def = 0, m_phy = 0;
    QStringList m_allPositions;
    bool m_male = true;
    std::shared_ptr<const proplayer::ProPlayer> m_proPlayer;
    cards::CardType m_sourceCardType = cards::CardType::RARE_GOLD;
    bool m_sourceIsIcon = false;
    bool m_sourceIsHero = false;
};

using SBCardImplPtr = std::shared_ptr<SBCardImpl>;

// A catalogue card shown with another kind (a challenge reward, a preview of an upgrade): the
// catalogue card's values with the shown kind as its current kind.
class SBCardChanged : public cards::SBCard {
public:
    SBCardChanged(cards::CardPtr card, cards::CardType cardType)
        : m_card(std::move(card))
        , m_cardType(cardType) {}

    const cards::CardPtr& card() const { return m_card; }
    cards::CardType cardType() const { return m_cardType; }
    QStringList listPositions() const { return m_card->listPositions(); }

    std::int64_t sbCardId() const override { return m_card->id; }
    std::optional<std::int64_t> sbInventoryId() const override { return std::nullopt; }
    std::int64_t sbPlayerId() const override { return m_card->playerId; }
    std::int64_t sbNationId() const override { return m_card->nationId; }
    std::int64_t sbLeagueId() const override { return m_card->leagueId; }
    std::int64_t sbOverall() const override { return m_card->overall; }
    QString sbPosition() const override { return m_card->mainPosition(); }
    std::int64_t sbClubId() const override { return m_card->clubId; }
    QString sbPlayerName() const override { return m_card->makeDisplayName(); }
    bool sbIsIcon() const override { return m_card->isIcon(); }
    cards::CardType sbCardType() const override { return m_cardType; }
    std::optional<QString> sbClubCode() const override { return m_card->clubCode(); }
    std::optional<QString> sbLeagueCode() const override { return m_card->leagueCode(); }
    bool sbInActionPhotoOnServer() const override { return m_card->inActionPhotoOnServer; }
    std::int64_t sbStat(cards::Stat stat) const override { return m_card->stat(stat); }
    QStringList sbAllPositions() const override { return m_card->listPositions(); }
    bool sbMale() const override { return m_card->male; }
    std::shared_ptr<const proplayer::ProPlayer> sbProPlayer() const override { return m_card->proPlayer; }
    bool sbIsHero() const override { return m_card->isHero(); }
    bool sbIsHeroIconOrPro() const override { return m_card->isHeroIconOrPro(); }

private:
    cards::CardPtr m_card;
    cards::CardType m_cardType;
};

// The kind a squad card was issued with, for any card the game puts into squads.
cards::CardType sourceCardTypeOf(const cards::SBCard& card);

} // namespace zorv::squad
