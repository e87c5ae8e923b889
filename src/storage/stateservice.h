#pragma once

#include "base/userdefaults.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace zorv::storage {

// Small persistent app state in the user defaults: counters, flags, codes, best scores, short id
// lists. Every call reads or writes its key at once, so any number of instances agree.
class StateService {
public:
    using IntList = QList<qint64>;
    // Draws `count` characters from `alphabet`, each uniformly and independently.
    using RandomCharacters = std::function<QString(const QString& alphabet, int count)>;

    // Consonants without J, Y, Z and digits without 0, 1, 8: nothing that reads as another sign.
    static inline const QString kCodeAlphabet = QStringLiteral("BCDFGHKLMNPQRSTVWX2345679");
    // While this code counts as claimed, the redeem-code screen and the content update run in test mode.
    static inline const QString kTestModeCode = QStringLiteral("KLAVORN");

    explicit StateService(base::UserDefaults& defaults = base::UserDefaults::standard(),
                          RandomCharacters random = systemRandomCharacters());

    static RandomCharacters systemRandomCharacters();

    base::UserDefaults& defaults() const { return m_defaults; }
    std::optional<bool> trueNamesOff() const { return m_trueNamesOff; }

    QString installCode();
    qint64 lpFc() const;
    void setLpFc(qint64 value);
    bool isFirstOpenDone() const;
    void markFirstOpenDone();
    bool isVersionChecked() const;
    void markVersionChecked();
    bool trueNamesUnlocked();
    void setTrueNamesUnlocked(bool unlocked);
    bool isCodeClaimed(const QString& code) const;
    void markCodeClaimed(const QString& code);
    static QString claimedCodeKey(const QString& code);
    IntList bestPackCards() const;
    void setBestPackCards(const IntList& cardIds);
    // False when a fault of the device refused the count (the refusal listener was told).
    bool incrementOpenedPacks();
    qint64 openedPacks() const;
    void setChatAge(qint64 age);
    qint64 chatAge() const;
    void setTradeLevel(qint64 level);
    qint64 tradeLevel() const;
    QString tradeCode();
    // The code the backend bound to this player (a fresh one when another install held it).
    void setTradeCode(const QString& code);
    IntList wishList() const;
    void setWishList(const IntList& cardIds);
    IntList tradeWishList() const;
    void setTradeWishList(const IntList& cardIds);
    qint64 currentSeason() const;
    void setCurrentSeason(qint64 season);
    qint64 packAndPlayForm() const;
    void setPackAndPlayForm(qint64 form);
    qint64 bestScoreDuel() const;
    void setBestScoreDuel(qint64 score);
    qint64 bestScoreMemory() const;
    void setBestScoreMemory(qint64 score);
    qint64 bestScore2048() const;
    void setBestScore2048(qint64 score);
    bool isAdventDayClaimed(qint64 day) const;
    void markAdventDayClaimed(qint64 day);
    qint64 lastCalendarDay() const;
    void setLastCalendarDay(qint64 day);
    // The logo quiz's hints as older versions kept them, read once to move them into the game
    // database: 20 while "qhnt" is absent or holds no integer (nothing written then).
    qint64 hintBalance() const;

    // The hidden test mode: on while kTestModeCode is marked as claimed.
    bool isTestMode() const { return isCodeClaimed(kTestModeCode); }

private:
    base::UserDefaults& m_defaults;
    RandomCharacters m_random;
    std::optional<bool> m_trueNamesOff;
};

} // namespace zorv::storage
