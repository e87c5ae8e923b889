#pragma once

#include "squad/squadbuilder.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorv::squad {

class SBCardImpl;

// The look family a squad card cell paints `card` in (SquadCardFace's "look"): gold, silver,
// bronze, icon, hero, or special for every other kind.
QString cardLook(const SBCardImpl& card);

// The 23 slots of a squad as rows: what a card cell of the pitch or the bench shows.
class SquadSlotsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SquadModel")

public:
    enum Role {
        SlotRole = Qt::UserRole + 1,
        FilledRole,
        CardIdRole,
        NameRole,
        OverallRole,
        PositionRole,
        SlotPositionRole,
        FieldXRole,
        FieldYRole,
        ChemistryRole,
        InPositionRole,
        AlternativeRole,
        MaskRole,
        StaminaRole,
        KindRole,
        LookRole,
        StarterRole,
        StatsFaceRole,
    };

    explicit SquadSlotsModel(QObject* parent = nullptr)
        : QAbstractListModel(parent) {}

    void setSquad(std::shared_ptr<SquadBuilder> squad);
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::shared_ptr<SquadBuilder> m_squad;
    std::array<int, 11> m_chemistry{};
    std::vector<struct FieldCard> m_field;
};

// The observable face of one squad for the pitch screens: its numbers, its slots and the edits
// the screens make. Every number is read from the squad model when it changes.
class SquadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString formationName READ formationName NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(int benchPenalty READ benchPenalty NOTIFY changed)
    Q_PROPERTY(int chemistry READ chemistry NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int stars READ stars NOTIFY changed)
    Q_PROPERTY(bool halfStar READ halfStar NOTIFY changed)
    Q_PROPERTY(bool useBench READ useBench NOTIFY changed)
    Q_PROPERTY(bool forDraft READ forDraft NOTIFY changed)
    Q_PROPERTY(bool formationFixed READ formationFixed NOTIFY changed)
    Q_PROPERTY(bool managerShown READ managerShown WRITE setManagerShown NOTIFY changed)
    Q_PROPERTY(bool hasManager READ hasManager NOTIFY changed)
    Q_PROPERTY(QString managerName READ managerName NOTIFY changed)
    Q_PROPERTY(int chosenIndex READ chosenIndex WRITE setChosenIndex NOTIFY changed)
    Q_PROPERTY(bool startersEmpty READ startersEmpty NOTIFY changed)
    Q_PROPERTY(bool startersComplete READ startersComplete NOTIFY changed)
    Q_PROPERTY(bool isFull READ isFull NOTIFY changed)
    Q_PROPERTY(QVariantList chemistryRows READ chemistryRows NOTIFY changed)
    Q_PROPERTY(QStringList formations READ formations CONSTANT)
    Q_PROPERTY(QVariantList firstCards READ firstCards NOTIFY changed)
    // The starters' places on the pitch of the formation played ({x, y}, shares of its width and
    // height), slot by slot.
    Q_PROPERTY(QVariantList starterPlaces READ starterPlaces NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadSlotsModel* slots READ slots CONSTANT)

public:
    explicit SquadModel(QObject* parent = nullptr);

    void setSquad(std::shared_ptr<SquadBuilder> squad);
    const std::shared_ptr<SquadBuilder>& squad() const { return m_squad; }

    QString formationName() const;
    int rating() const { return m_squad->rating(); }
    int benchPenalty() const { return m_squad->benchPenalty(); }
    int chemistry() const { return m_squad->teamChemistry(); }
    int score() const { return m_squad->overallWithChemistry(); }
    int stars() const { return starsForRating(rating()).stars; }
    bool halfStar() const { return starsForRating(rating()).half; }
    bool useBench() const { return m_squad->useBench(); }
    bool forDraft() const { return m_squad->forDraft(); }
    bool formationFixed() const { return m_squad->formationFixed(); }
    bool managerShown() const { return m_squad->managerShown(); }
    void setManagerShown(bool shown) { m_squad->setManagerShown(shown); }
    bool hasManager() const { return m_squad->manager() != nullptr; }
    QString managerName() const { return m_squad->manager() ? m_squad->manager()->name() : QString(); }
    int chosenIndex() const { return m_squad->chosenIndex(); }
    void setChosenIndex(int index) { m_squad->setChosenIndex(index); }
    bool startersEmpty() const { return m_squad->startersEmpty(); }
    bool startersComplete() const { return m_squad->startersComplete(); }
    bool isFull() const { return m_squad->isFull(); }
    QVariantList chemistryRows() const;
    QStringList formations() const;
    QVariantList firstCards() const;
    QVariantList starterPlaces() const;
    SquadSlotsModel* slots() { return &m_slots; }

    // The saved squad of a mode (code "friendly", "concept", ...), bound to its persistor.
    Q_INVOKABLE void loadSaved(const QString& code, bool useBench, bool forDraft, bool useInventoryId);
    // An unsaved squad of the best catalogue cards of a club, for previews and screenshots.
    Q_INVOKABLE void loadClubPreview(int clubId, bool useBench);
    // The tap rule of the pitch; returns "select", "deselect", "swap", "cardClicked" or "nothing".
    Q_INVOKABLE QString tap(int slot, bool useSwap, bool useTrash);
    Q_INVOKABLE void removeChosen();
    Q_INVOKABLE void changeFormation(const QString& name);
    Q_INVOKABLE void clear();
    Q_INVOKABLE bool hasCardAt(int slot) const { return slot >= 0 && slot < 23 && m_squad->hasCardAt(slot); }
    Q_INVOKABLE QString slotPosition(int slot) const;

Q_SIGNALS:
    void changed();

private:
    void connectSquad();

    std::shared_ptr<SquadBuilder> m_squad;
    SquadSlotsModel m_slots;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace zorv::squad
