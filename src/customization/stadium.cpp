/*
 * Holds the catalogues of grass patterns, tifos and balls, and the player's stadium choices over
 * them. The settings read the choices from the user defaults, replace unusable values with fixed
 * defaults, and write each accepted change back at once. Grass and tifo are kept as list
 * positions, while a ball is kept by its own index and looked up when needed. A match gets the
 * outcome from look as colours and resource names.
 */
#include "customization/stadium.h"

#include "base/userdefaults.h"
#include "cardviews/cardphoto.h"

#include <algorithm>
#include <cmath>

namespace zorv::customization {

namespace {

const QString kLines = QStringLiteral("stadium_lines_color");
const QString kGoals = QStringLiteral("stadium_goals_color");
const QString kFlag = QStringLiteral("stadium_flag_color");
const QString kTifo = QStringLiteral("stadium_tifo_index");
const QString kBall = QStringLiteral("stadium_ball_index");
const QString kGrass = QStringLiteral("stadium_grass_index");

// A colour stored as a number: an integer, or a whole double as some writers leave it.
std::optional<std::uint64_t> storedColor(const QString& key) {
    const auto& d = base::UserDefaults::standard();
    if (auto i = d.get<qint64>(key); i && *i >= 0) return std::uint64_t(*i);
    // A whole number such as 4294967295.0 passes and gives 0xFFFFFFFF; a value with a fraction
    // fails the floor comparison.
    if (auto n = d.get<double>(key); n && *n >= 0 && *n <= 18446744073709551615.0 && *n == std::floor(*n))
        return std::uint64_t(*n);
    return std::nullopt;
}

std::optional<int> storedPosition(const QString& key, std::size_t count) {
    const auto i = base::UserDefaults::standard().get<qint64>(key);
    // The sign is tested before the cast, since a negative number would turn into a huge unsigned
    // one.
    if (i && *i >= 0 && std::uint64_t(*i) < count) return int(*i);
    return std::nullopt;
}

} // namespace

const GrassPatternDao& GrassPatternDao::shared() {
    static const GrassPatternDao dao;
    return dao;
}

GrassPatternDao::GrassPatternDao() {
    // The position in this list is what gets stored, so inserting or moving an entry changes what
    // a saved choice means.
    patterns = {
        {"pustak", "grass_no_lines", false},
        {"grass_circle_thin", "grass_circles_thin", true},
        {"grass_circle_wide", "grass_circles_wide", true},
        {"grass_stripes_horizontal", "grass_horizontal", true},
        {"grass_stripes_vertical", "grass_vertical", true},
        {"grass_spirograph_thin", "grass_spirograph_thin", true},
        {"grass_spirograph_wide", "grass_spirograph_wide", true},
        {"grass_squares", "grass_chequered", true},
        // The two diagonals carry each other's name keys, and the diamonds the "both" key.
        {"grass_diagonal_left", "grass_diagonal_right", true},
        {"grass_diagonal_right", "grass_diagonal_left", true},
        {"grass_diamonds", "grass_diagonal_both", true},
        {"grass_football_lines", "grass_football_lines", false},
    };
}

std::optional<QImage> Tifo::image() const {
    // Despite its name, the flag being true is what makes an entry load a picture; the first two
    // entries of TifoDao give none.
    if (!damaged) return std::nullopt;
    return cardviews::loadBundledImage(resId);
}

const TifoDao& TifoDao::shared() {
    static const TifoDao dao;
    return dao;
}

TifoDao::TifoDao() {
    tifos.push_back({QStringLiteral("pustak"), false});
    tifos.push_back({QStringLiteral("about_menu"), false});
    // Two entries come before these, so "tifo1" is at position 2 and "tifo19" at position 20.
    for (int i = 1; i <= 19; ++i)
        tifos.push_back({QStringLiteral("tifo%1").arg(i), true});
}

BallSource::BallSource(std::vector<BallPart> balls) {
    setBalls(std::move(balls));
}

void BallSource::setBalls(std::vector<BallPart> balls) {
    // Balls without images go before the check for BALL1, so a BALL1 that has none is replaced by
    // the bundled one below.
    std::erase_if(balls, [](const BallPart& b) { return b.images.isEmpty(); });
    // After this the list is never empty and always has a BALL1, which defaultBall depends on. The
    // added ball goes to the front, so it wins in findPart if another ball also has index 0.
    if (std::none_of(balls.begin(), balls.end(),
                     [](const BallPart& b) { return b.name == QLatin1String("BALL1"); }))
        balls.insert(balls.begin(), BallPart{0, QStringLiteral("BALL1"), {QStringLiteral("ball")}});
    m_balls = std::move(balls);
}

const BallSource& BallSource::standAlone() {
    static const BallSource source;
    return source;
}

// The argument is the ball's own index, not its place in the list; with equal indexes the first
// match is returned. The pointer leads into m_balls, so a later setBalls makes it invalid.
const BallPart* BallSource::findPart(int index) const {
    for (const BallPart& b : m_balls)
        if (b.index == index) return &b;
    return nullptr;
}

const BallPart& BallSource::defaultBall() const {
    for (const BallPart& b : m_balls)
        if (b.name == QLatin1String("BALL1")) return b;
    return m_balls.front();
}

StadiumSettings::StadiumSettings(const BallSource& balls)
    : m_balls(balls) {
    reload();
}

// Each choice is read by itself, so one missing or unusable value resets only that choice.
void StadiumSettings::reload() {
    m_lines = storedColor(kLines).value_or(0xFFFFFFFF);
    m_goals = storedColor(kGoals).value_or(0xFFFFFFFF);
    m_flag = storedColor(kFlag).value_or(0xFFFF0000);
    m_tifo = storedPosition(kTifo, TifoDao::shared().tifos.size()).value_or(1);
    m_grass = storedPosition(kGrass, GrassPatternDao::shared().patterns.size()).value_or(0);
    // A stored index from 0 to 255 replaces this without being looked up, so it can name a ball
    // that setBalls supplies only later.
    m_ball = m_balls.defaultBall().index;
    // A stored ball that names no ball shows the default one instead of leaving the match without.
    if (auto i = base::UserDefaults::standard().get<qint64>(kBall); i && *i >= 0 && *i <= 255)
        m_ball = int(*i);
}

// The lookup runs on every call, so the default ball shows only for as long as the chosen index
// finds nothing.
const BallPart& StadiumSettings::ball() const {
    const BallPart* b = m_balls.findPart(m_ball);
    return b ? *b : m_balls.defaultBall();
}

void StadiumSettings::setLinesColor(std::uint64_t argb) {
    m_lines = argb;
    base::UserDefaults::standard().setInteger(kLines, qint64(argb));
}

void StadiumSettings::setGoalsColor(std::uint64_t argb) {
    m_goals = argb;
    base::UserDefaults::standard().setInteger(kGoals, qint64(argb));
}

void StadiumSettings::setFlagColor(std::uint64_t argb) {
    m_flag = argb;
    base::UserDefaults::standard().setInteger(kFlag, qint64(argb));
}

void StadiumSettings::setTifo(int position) {
    if (position >= 0 && std::size_t(position) < TifoDao::shared().tifos.size()) {
        m_tifo = position;
        base::UserDefaults::standard().setInteger(kTifo, position);
    } else {
        // The same fallback as in reload. Removing the key means the next reload also arrives at 1
        // instead of at an older choice.
        m_tifo = 1;
        base::UserDefaults::standard().remove(kTifo);
    }
}

void StadiumSettings::setGrassPattern(int position) {
    if (position >= 0 && std::size_t(position) < GrassPatternDao::shared().patterns.size()) {
        m_grass = position;
        base::UserDefaults::standard().setInteger(kGrass, position);
    } else {
        // Position 0 matches the fallback in reload, so the choice stays the same after the
        // settings are read again.
        m_grass = 0;
        base::UserDefaults::standard().remove(kGrass);
    }
}

void StadiumSettings::setBall(int index) {
    const BallPart* b = m_balls.findPart(index);
    // An unknown index keeps the current ball and the stored value, unlike the tifo and grass
    // setters, which go back to their defaults.
    if (!b) return;
    m_ball = b->index;
    base::UserDefaults::standard().setInteger(kBall, b->index);
}

matchview::StadiumLook StadiumSettings::look() const {
    matchview::StadiumLook look;
    // Colours are held in 64 bits but the match takes 32, so only the low half is passed on.
    look.linesColor = std::uint32_t(m_lines & 0xFFFFFFFFu);
    look.goalsColor = std::uint32_t(m_goals & 0xFFFFFFFFu);
    look.flagColor = std::uint32_t(m_flag & 0xFFFFFFFFu);
    look.grassPattern = grassPattern().resId;
    look.tifo = tifo().resId;
    // The first image of the ball is the one the match draws.
    look.ballResId = ball().images.value(0, QStringLiteral("ball"));
    return look;
}

} // namespace zorv::customization
