// The names the built-in catalogues show (looks, shields, packs, season and evolution titles) pass
// the denylist once the override table has given them the game's own names.
#include "base/shownname.h"
#include "cards/cardpresentation.h"
#include "cards/cardtype.h"
#include "evolutions/evolutionsmanager.h"
#include "packs/packdao.h"
#include "packs/shield.h"
#include "seasons/seasonsservice.h"
#include "testsupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorv {
namespace {

using Term = QStringList;

// Lower case without accents, cut into runs of letters and digits (as tools/content/check.py does).
QStringList tokens(const QString& text) {
    QString folded;
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // mark is then dropped, so "É" ends up as "e". Without this step the ASCII-only pattern below
    // would cut a word apart at its accent.
    for (const QChar c : text.toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) folded += c;
    static const QRegularExpression word(QStringLiteral("[a-z0-9]+"));
    QStringList out;
    // Punctuation and spaces only separate words, so "BALLON D'OR" gives the three tokens
    // "ballon", "d" and "or".
    for (auto it = word.globalMatch(folded); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Each line of the list that is neither blank nor a # comment becomes one term, cut by the same
// tokens() as the shown names so that the two compare word by word. A file that fails to open is
// reported here and leaves the list empty, which stops the calling test.
std::vector<Term> deniedTerms() {
    QFile file(test::fixturesDir() + QStringLiteral("/../../tools/content/denylist.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    std::vector<Term> terms;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#')) terms.push_back(tokens(line));
    }
    return terms;
}

// The denied terms found in `text`, joined for the failure message; empty when it is clean.
QString deniedIn(const QString& text, const std::vector<Term>& terms) {
    const QStringList words = tokens(text);
    QStringList hits;
    // A term matches only as a run of whole consecutive words. A two-word term against a four-word
    // text is tried at positions 0, 1 and 2; a term longer than the text is not tried at all.
    for (const Term& term : terms)
        for (qsizetype i = 0; i + term.size() <= words.size(); ++i)
            if (words.mid(i, term.size()) == term) {
                hits << term.join(u' ');
                // One hit is enough, so a term that occurs twice in a text is named once in the
                // message.
                break;
            }
    return hits.join(QStringLiteral(", "));
}

// One name as shown, with the place it comes from so that a failure can point at the catalogue
// entry.
struct Shown {
    std::string where;
    QString text;
};

std::vector<Shown> shownCatalogueNames() {
    std::vector<Shown> out;
    for (const cards::CardType type : cards::allCardTypes())
        if (cards::hasBuiltInPresentation(type))
            out.push_back(
                {"look " + cards::rawValueString(type).toStdString(), cards::findPresentation(type).name});
    // The cast relies on the shield types being numbered from 0 without gaps up to the count.
    for (int i = 0; i < packs::kShieldTypeCount; ++i) {
        const auto type = static_cast<packs::ShieldType>(i);
        out.push_back({"shield " + std::string(packs::rawValue(type)), packs::label(type)});
    }
    // A pack without a name is kept as an empty text instead of being skipped, so the test reports
    // it.
    for (const packs::PackPtr& pack : packs::PackDao::createPacks())
        out.push_back(
            {"pack " + pack->code.value_or(QString()).toStdString(), pack->name.value_or(QString())});
    // Seasons count from 1, so the last one is included in the range.
    for (int season = 1; season <= seasons::SeasonsService::kSeasonCount; ++season)
        for (const auto& group : seasons::SeasonsService::builtInGroups(season))
            out.push_back({"season group " + group->groupCode.toStdString(), group->name});
    for (const auto& group : evolutions::buildEvolutionDefinitions()) {
        const std::string where = "evolution " + std::to_string(group->id);
        out.push_back({where, group->localizedName()});
        // Objectives are optional per level; a level without them adds no entry.
        for (const auto& level : group->levels())
            for (const auto& objective :
                 level.evolutionObjectives.value_or(std::vector<evolutions::EvolutionObjective>{}))
                out.push_back({where + " objective", objective.localizedName()});
    }
    return out;
}

TEST(ShownNames, NoCatalogueShowsARealCompetitionAwardOrBrand) {
    const std::vector<Term> terms = deniedTerms();
    // With no terms to look for, deniedIn() would find nothing and each name would pass.
    ASSERT_FALSE(terms.empty());
    const std::vector<Shown> shown = shownCatalogueNames();
    // A floor on the total, so that a catalogue which comes back nearly empty cannot make the
    // check pass by having little to look at.
    EXPECT_GT(shown.size(), 500u);
    for (const Shown& s : shown) {
        // An empty text has no words and so no denied ones; it has to be caught separately.
        EXPECT_FALSE(s.text.isEmpty()) << s.where;
        const QString hits = deniedIn(s.text, terms);
        EXPECT_TRUE(hits.isEmpty()) << s.where << " shows \"" << s.text.toStdString() << "\" ("
                                    << hits.toStdString()
                                    << "): give it an entry in data/localization/LocalizableNames";
    }
}

TEST(ShownNames, OverridesWholeTermsOnlyAndLongerTermsFirst) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // The inputs cover an entry that wins over a shorter one, a term in mid-text, a leading space
    // that must survive, a term ending in a full stop, and texts that must come back unchanged.
    const Case cases[] = {
        {"UCL HEROES", "STAR HEROES"}, // its own entry, before "UCL"
        {"RTTF UCL Queieira", "RTTF STAR CUP Queieira"},
        {"UCL DREAMCHASERS", "STAR CUP DREAMCHASERS"},
        {" BALLON D'OR", " GOLDEN ORB"}, // not "GOLDEN ORB D'OR"
        {"Pick Ballon", "Pick Golden Orb"},
        {"SUDAMER.", "SOUTH. CUP"},
        {"UCLA", "UCLA"}, // inside a longer word: kept
        {"ucl", "ucl"},   // codes and keys are lower case: kept
        {"RARE GOLD", "RARE GOLD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::shownName(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

} // namespace
} // namespace zorv
