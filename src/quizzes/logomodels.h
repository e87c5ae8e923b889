#pragma once

#include "quizzes/logoengine.h"
#include "quizzes/logoprogress.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace zorv::quizzes {

// The reward list's description of a level's pack (RewardItemView, RewardDialog).
QVariant quizPackRewardView(const rewards::RewardServices& rewards, const QString& packCode);

// The levels of a quiz with their progress, for the level list: the 15 logo levels, the team
// guesser's 14 when `quiz` is "team", or the transfers quiz's ten when it is "transfers".
class LogoLevelObservableObject : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString quiz READ quiz WRITE setQuiz NOTIFY countChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY countChanged)
public:
    enum Role {
        LevelNumberRole = Qt::UserRole + 1,
        ChallengesToUnlockRole,
        ChallengesCompletedRole,
        AllChallengesRole,
        ProgressTextRole,
        ProgressRole,
        IsUnlockedRole,
        IsCompletedRole,
        RewardPackRole
    };
    explicit LogoLevelObservableObject(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariantList rewards() const;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QString quiz() const;
    void setQuiz(const QString& quiz);

    Q_INVOKABLE void reload();

Q_SIGNALS:
    void countChanged();

private:
    const std::vector<LogoLevel>& levels() const;

    enum class Quiz { Logo, Team, Transfers };
    Quiz m_quiz = Quiz::Logo;
    std::vector<LogoLevelScore> m_scores;
};

// Where the hint badges of one engine's logo pages meet: a balance change on one page reaches every
// page of the same engine (the level list's as well as the pages'), and no other engine's. One per
// engine (base::engineStandIn).
class LogoHintsBoard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void hintsChanged();
};

// The 30 logos of one level with their engines: the logo list and the one-logo pages.
class LogoListObservableObject : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int levelNumber READ levelNumber WRITE setLevelNumber NOTIFY levelNumberChanged)
    Q_PROPERTY(int hints READ hints NOTIFY hintsChanged)
    Q_PROPERTY(int solvedCount READ solvedCount NOTIFY changed)
    Q_PROPERTY(int count READ rowCount NOTIFY levelNumberChanged)
public:
    enum Role { ImageRole = Qt::UserRole + 1, MaskRole, SolvedRole, StarsRole, LogoNumberRole };
    // The hint kinds with their prices.
    enum HintKind { OneLetter = 0, RemoveUnnecessaryLetters = 1, Solve = 2 };
    Q_ENUM(HintKind)

    explicit LogoListObservableObject(QObject* parent = nullptr);
    ~LogoListObservableObject() override;
    // Made by the QML engine: the badge follows the board of that engine from here on.
    void classBegin() override { followBoard(); }
    void componentComplete() override {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int levelNumber() const { return m_level; }
    void setLevelNumber(int level);
    int hints() const;
    int solvedCount() const;

    // The answer cells of a logo: {text, separator, hash, blocked, locked}, two rows of nine.
    // A page passes its own change count as `revision`: the value is not used, but a binding that
    // passes it reads it, so it runs again on every change (a bare read of the count beside the
    // call would be dropped by the QML compiler, and the page would never redraw).
    Q_INVOKABLE QVariantList answerCells(int row, int revision = 0) const;
    // The 14 offered letters: {text, available}.
    Q_INVOKABLE QVariantList letters(int row, int revision = 0) const;
    Q_INVOKABLE bool isSolved(int row, int revision = 0) const;
    Q_INVOKABLE QString imageOf(int row) const { return data(index(row), ImageRole).toString(); }
    Q_INVOKABLE QString maskOf(int row) const { return data(index(row), MaskRole).toString(); }
    // "solved", "wrong" (a full answer that is not right, also when the tap placed nothing), "placed",
    // or "" when nothing happened (a solved logo, a used letter with room left, a refused save).
    Q_INVOKABLE QString tapLetter(int row, int position);
    Q_INVOKABLE bool tapAnswer(int row, int slot);
    static int hintPrice(int kind);
    Q_INVOKABLE int priceOf(int kind) const { return hintPrice(kind); }
    // "" when the hint ran (and was paid), "not_enough_hints" or "already_solved" when refused.
    // The price is checked again in the unit that pays it; a refusal there undoes the hint.
    Q_INVOKABLE QString useHint(int row, int kind);
    // Pays the level's pack on its first opening; the pack code, or "" when nothing was paid.
    Q_INVOKABLE QString claimLevelReward();
    // The reward list's description of a pack (RewardItemView, RewardDialog).
    Q_INVOKABLE QVariant packRewardView(const QString& packCode) const;

    LogoEngine* engine(int row);

Q_SIGNALS:
    void levelNumberChanged();
    void hintsChanged();
    void changed(int row);
    void levelCompleted();
    // A change solved the logo; `levelCompleted` when it was the level's last one (ten hints added).
    void logoSolved(int row, bool levelCompleted);
    // After a tap or a hint every letter position is filled and the answer is wrong.
    void wrongAnswer(int row);
    // A change could not be stored and was undone; `textKey` says why.
    void changeRefused(int row, const QString& textKey);

private:
    struct Item {
        const LevelLogo* logo = nullptr;
        std::unique_ptr<LogoEngine> engine;
        bool completed = false;
        QString mask;
    };
    // Every badge of the balance on this engine follows at once.
    void announceHints();
    void followBoard();
    // Saves the logo after a change; a solve also counts towards the level and achievements. A
    // refused save puts the engine back to `before` and answers the refusal's text key.
    QString afterChange(int row, qint64 hintCost, const LogoState& before);
    // A full wrong answer is reported after every tap on a letter and every hint.
    void checkWrongAnswer(int row);

    int m_level = -1;
    std::vector<Item> m_items;
    LogoQuizDao m_dao;
    LogoStateService m_hints;
    QMetaObject::Connection m_board;
};

} // namespace zorv::quizzes
