#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zorv::quizzes {

// One logo of the quiz: the club's name laid out in two rows of nine cells ("*" an unshown cell,
// "#" a shown line break, " " a gap between words), the club whose badge is shown, and the 14
// letters offered to spell it.
struct LevelLogo {
    QString name;
    std::optional<int> stars;
    std::int64_t fileName = 0;
    QStringList letters;
    std::optional<QString> maskResId;

    QString imageName() const { return QStringLiteral("club_") + QString::number(fileName); }
};

// The logo catalogue, in shipped order; level n holds rows 30n to 30n+29.
class LogoManager {
public:
    static constexpr int LOGOS_IN_LEVEL = 30;
    static constexpr int kPoolSize = 14;

    // The catalogue of the shipped "logos.json", built on first use; a broken file stops the
    // application.
    // Kept: immutable shipped data, read once; nothing installs another.
    static const LogoManager& shared();
    // Tests and tools: a catalogue of their own. Throws RuntimeError on a row that breaks the layout.
    static LogoManager build(const QByteArray& json);

    const std::vector<LevelLogo>& items() const { return m_items; }
    // The 30 rows of a level; a level without 30 rows stops the application.
    std::vector<const LevelLogo*> logosForLevel(int level) const;
    int levelsInCatalogue() const { return static_cast<int>(m_items.size()) / LOGOS_IN_LEVEL; }

    // The offered letters of an answer. Saved answers refer to positions in this list, so the draws
    // must never change: the answer's letters plus fillers from A to Z, shuffled by a Mersenne
    // Twister seeded from the answer's hash and the row's seed.
    static QStringList generateLetters(const QString& answer, std::int64_t seed);
    // The pools of many {answer, seed} rows at once, each as generateLetters gives it; what
    // start-up uses.
    static std::vector<QStringList>
    generateAllLetters(const std::vector<std::pair<QString, std::int64_t>>& answers);
    // The text's Unicode scalars below 128, in order.
    static std::vector<std::uint32_t> asciiScalarValues(const QString& text);
    // The answer's characters, one per answer slot (an accented capital is one slot).
    static QStringList slotsOf(const QString& answer);
    static bool isSeparator(const QString& text);
    // Why an answer breaks the layout rules (two rows of nine, "#" once in the first row and only
    // "*" after it, 2 to 14 letters); empty when it is sound.
    static QString layoutProblem(const QString& answer);

private:
    std::vector<LevelLogo> m_items;
};

} // namespace zorv::quizzes
