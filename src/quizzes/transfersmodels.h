#pragma once

#include "quizzes/transfers.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace zorv::quizzes {

// The 20 footballers of one level. Their solved marks follow the solve store as it stores them.
class TransferObservableObject : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY levelChanged)
    Q_PROPERTY(int solvedCount READ solvedCount NOTIFY solvedCountChanged)
public:
    enum Role { LogoNumberRole = Qt::UserRole + 1, PlayerIdRole, FirstClubRole, LastClubRole, CompletedRole };
    // Made by the engine: it follows the solve store found through the engine (from classBegin).
    explicit TransferObservableObject(QObject* parent = nullptr);
    // Made in C++: it follows `store`.
    explicit TransferObservableObject(const TransfersSolveStore& store, QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int level() const { return m_level; }
    void setLevel(int level);
    int solvedCount() const;

    // Pays the level's pack on its first opening: the pack code, or "" when nothing was paid.
    Q_INVOKABLE QString claimLevelReward();
    Q_INVOKABLE QVariant packRewardView(const QString& packCode) const;

Q_SIGNALS:
    void levelChanged();
    void solvedCountChanged();
    // The level's 20th footballer was stored as solved.
    void levelCompleted();

private:
    void follow(const TransfersSolveStore& store);

    int m_level = -1;
    std::vector<TransferScore> m_scores;
    bool m_following = false;
};

// One footballer's page: his club stops and the pick of his card. The visual steps of a pick end
// with the page; the store step belongs to the solve store.
class OneTransferObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY itemChanged)
    Q_PROPERTY(int logoNumber READ logoNumber WRITE setLogoNumber NOTIFY itemChanged)
    Q_PROPERTY(QVariantList transfers READ transfers NOTIFY itemChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(bool judging READ judging NOTIFY changed)
    Q_PROPERTY(bool rightPick READ rightPick NOTIFY changed)
    Q_PROPERTY(QVariantMap chosenFace READ chosenFace NOTIFY changed)
    Q_PROPERTY(QVariantMap answerFace READ answerFace NOTIFY changed)
    Q_PROPERTY(int tada READ tada NOTIFY changed)
    Q_PROPERTY(int shake READ shake NOTIFY changed)
    Q_PROPERTY(double wrongCardOpacity READ wrongCardOpacity NOTIFY changed)
    Q_PROPERTY(bool showLevelCompleted READ showLevelCompleted NOTIFY changed)
    Q_PROPERTY(bool realBadges READ realBadges CONSTANT)
public:
    explicit OneTransferObservableObject(QObject* parent = nullptr);

    int level() const { return m_level; }
    void setLevel(int level);
    int logoNumber() const { return m_position; }
    void setLogoNumber(int position);
    QVariantList transfers() const;
    bool completed() const { return m_play && m_play->completed(); }
    bool judging() const { return m_play && m_play->judging(); }
    bool rightPick() const { return m_play && m_play->phase() == TransferPickPlay::Phase::Right; }
    QVariantMap chosenFace() const;
    QVariantMap answerFace() const;
    int tada() const { return m_play ? m_play->tadaSteps() : 0; }
    int shake() const { return m_play ? m_play->shakeSteps() : 0; }
    double wrongCardOpacity() const { return m_play ? m_play->wrongCardOpacity() : 1.0; }
    bool showLevelCompleted() const { return m_play && m_play->showLevelCompleted(); }
    static bool realBadges();

    // Judges the card the browser handed back (its catalogue id); false when refused.
    Q_INVOKABLE bool pick(qint64 cardId);
    // The ids of the cards the quiz offers, for the browser's restriction.
    Q_INVOKABLE QVariantList offeredCardIds() const;

    // Tests put in a clock of their own before the item is set.
    void useScheduler(StepScheduler& scheduler) { m_scheduler = &scheduler; }
    // A page made in C++ is handed its store before the item is set; one the engine made finds its
    // engine's.
    void useStore(const TransfersSolveStore& store) { m_store = &store; }

Q_SIGNALS:
    void itemChanged();
    void changed();

private:
    void rebuild();

    int m_level = -1;
    int m_position = -1;
    const TransferPlayer* m_player = nullptr;
    StepScheduler* m_scheduler = &StepScheduler::main();
    QPointer<const TransfersSolveStore> m_store;
    std::unique_ptr<TransferPickPlay> m_play;
};

} // namespace zorv::quizzes
