#pragma once

#include <QObject>

#include <cstdint>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::weekendleague {

class StateServiceFutChampions;

// The running record of the weekend league (totals the server answered after each match), the lock
// of the mode and the day of the last claimed daily reward. Every change goes through the save
// functions, which publish the value and write it to the user defaults at once.
class FutChampionsObservableData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int wins READ wins WRITE saveWins NOTIFY winsChanged)
    Q_PROPERTY(int loses READ loses WRITE saveLoses NOTIFY losesChanged)
    Q_PROPERTY(int scored READ scored WRITE saveScored NOTIFY scoredChanged)
    Q_PROPERTY(int diff READ diff WRITE saveDiff NOTIFY diffChanged)
    Q_PROPERTY(int form READ form WRITE saveForm NOTIFY formChanged)
    Q_PROPERTY(int lastRewardDay READ lastRewardDay WRITE saveLastRewardDay NOTIFY lastRewardDayChanged)
    Q_PROPERTY(
        bool championsLocked READ championsLocked WRITE saveChampionsLocked NOTIFY championsLockedChanged)
    Q_PROPERTY(int matchesPlayed READ matchesPlayed NOTIFY recordChanged)

public:
    // The league's unit owns the game's one and hands it to the screens in their context (see
    // ChampionsContext). Over another store (tests); null: the standard store of the moment.
    explicit FutChampionsObservableData(base::UserDefaults* store = nullptr, QObject* parent = nullptr);
    ~FutChampionsObservableData() override;

    int wins() const { return m_wins; }
    int loses() const { return m_loses; }
    int scored() const { return m_scored; }
    int diff() const { return m_diff; }
    int form() const { return m_form; }
    int lastRewardDay() const { return m_lastRewardDay; }
    bool championsLocked() const { return m_championsLocked; }
    int matchesPlayed() const { return m_wins + m_loses; }
    // 4 points a win, 1 a loss.
    int points() const { return 4 * m_wins + m_loses; }

    void saveWins(int value);
    void saveLoses(int value);
    void saveScored(int value);
    void saveDiff(int value);
    void saveForm(int value);
    void saveLastRewardDay(int value);
    void saveChampionsLocked(bool value);

    // Zeroes the record and locks the mode; the last reward day stays.
    void resetAndLock();
    // A won tournament final or draft opens the league; the record is left as it is.
    void unlock() { saveChampionsLocked(false); }

Q_SIGNALS:
    void winsChanged();
    void losesChanged();
    void scoredChanged();
    void diffChanged();
    void formChanged();
    void lastRewardDayChanged();
    void championsLockedChanged();
    void recordChanged();

private:
    StateServiceFutChampions* m_store;
    int m_wins;
    int m_loses;
    int m_scored;
    int m_diff;
    int m_form;
    int m_lastRewardDay;
    bool m_championsLocked;
};

} // namespace zorv::weekendleague
