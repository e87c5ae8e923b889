#pragma once

#include "evolutions/evolutionplanner.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::evolutions {

// The planner screen's model: the chosen catalogue card drawn as it would be after the planned
// chain, the chain's rows, and the evolutions that card could start next, each drawn with it added.
class EvoPlannerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(int cardVersion READ cardVersion NOTIFY changed)
    Q_PROPERTY(QVariantList usedEvoIds READ usedEvoIds NOTIFY changed)
    Q_PROPERTY(QVariantMap evolvedFace READ evolvedFace NOTIFY changed)
    // [{evoId, name}] in chain order.
    Q_PROPERTY(QVariantList planned READ planned NOTIFY changed)
    // [{groupId, name, face}] by ascending id; the face shows the chain with that evolution added.
    Q_PROPERTY(QVariantList eligible READ eligible NOTIFY changed)
    // The catalogue ids the card selector leaves out (the goalkeepers).
    Q_PROPERTY(QVariantList excludedCardIds READ excludedCardIds CONSTANT)

public:
    explicit EvoPlannerModel(QObject* parent = nullptr);
    ~EvoPlannerModel() override;

    // Plans over the catalogue of the engine that made it.
    void classBegin() override;
    void componentComplete() override {}

    bool hasCard() const { return planner().chosenCard() != nullptr; }
    bool canSave() const { return planner().canSave(); }
    int cardVersion() const { return planner().cardVersion(); }
    QVariantList usedEvoIds() const;
    QVariantMap evolvedFace() const { return m_evolvedFace; }
    QVariantList planned() const;
    QVariantList eligible() const { return m_eligible; }
    QVariantList excludedCardIds() const;

    Q_INVOKABLE bool chooseCard(qint64 cardId);
    Q_INVOKABLE bool addEvolution(qint64 groupId);
    Q_INVOKABLE void removeEvolution(qint64 evoId);
    Q_INVOKABLE void resetCard();
    Q_INVOKABLE bool savePlan();
    // A saved plan as the plans screen hands it over: {id, cardId, evolutionIds}.
    Q_INVOKABLE bool loadPlan(const QVariantMap& plan);

    const EvolutionPlanner& planner() const { return activePlanner(); }

Q_SIGNALS:
    void changed();

private:
    void update();
    // The planner, made over the catalogue this object finds when first needed.
    EvolutionPlanner& activePlanner() const;
    mutable std::unique_ptr<EvolutionPlanner> m_planner;
    QVariantMap m_evolvedFace;
    QVariantList m_eligible;
};

// The saved-plans screen's model: every plan whose card the catalogue holds, drawn as the card
// after the whole chain.
class EvoPlansModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{id, cardId, evolutionIds, face}] by ascending id.
    Q_PROPERTY(QVariantList plans READ plans NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    explicit EvoPlansModel(QObject* parent = nullptr);

    QVariantList plans() const { return m_plans; }
    int count() const { return static_cast<int>(m_plans.size()); }

    Q_INVOKABLE void reloadPlans();
    Q_INVOKABLE void deletePlan(qint64 planId);

Q_SIGNALS:
    void changed();

private:
    QVariantList m_plans;
};

// The evolution's title for the planner's rows and cells; "#<id>" for one the catalogue lost.
QString plannerEvolutionName(const EvolutionsManager& manager, std::int64_t evoId);

} // namespace zorv::evolutions
