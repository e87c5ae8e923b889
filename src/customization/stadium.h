#pragma once

#include "matchview/matchviewcontext.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QObject;

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::customization {

// A grass pattern: a mask where the pitch's second tone shows. The position in the catalogue is
// what the settings store.
struct GrassPattern {
    QString resId;
    QString nameResId;
    bool cutOut = true;
};

class GrassPatternDao {
public:
    // Kept: the shipped patterns, immutable and built in; nothing installs them.
    static const GrassPatternDao& shared();
    std::vector<GrassPattern> patterns;

private:
    GrassPatternDao();
};

// A supporters' banner. The damaged ones ship without the leading block the bundle loader puts
// back; when the loader gives nothing (real pictures off, no file) our own painted banner of the
// same name shows instead of a blank stand.
struct Tifo {
    QString resId;
    bool damaged = false;
    // The loaded banner of a damaged tifo, or nothing: the view then paints the banner by name.
    std::optional<QImage> image() const;
};

class TifoDao {
public:
    // Kept: the shipped banners, immutable and built in; nothing installs them.
    static const TifoDao& shared();
    std::vector<Tifo> tifos;

private:
    TifoDao();
};

// The balls a stadium may use: the BALL parts of the pro-player catalogue, which the game's second
// pass fills in once every mode is installed. Without them, and whatever it is given, a source holds the
// default ball, so a stored ball always resolves.
struct BallPart {
    int index = 0;
    QString name;
    QStringList images;
};

class BallSource {
public:
    // Holds `balls` in the order the picker shows them; the default "BALL1" is added in front when
    // missing, and a ball without a picture is left out (it could not be shown).
    explicit BallSource(std::vector<BallPart> balls = {});
    // Holds `balls` instead, by the same rules (nothing: the default ball alone again).
    void setBalls(std::vector<BallPart> balls);
    // The default ball alone: what a process without the game's wiring offers.
    static const BallSource& standAlone();

    const std::vector<BallPart>& balls() const { return m_balls; }
    const BallPart* findPart(int index) const;
    const BallPart& defaultBall() const; // "BALL1"

private:
    std::vector<BallPart> m_balls;
};

// The player's stadium look, kept in the user defaults key by key. Unreadable or out-of-range
// stored values fall back to the defaults: white lines and goals, red flags (0xFFFF0000), the
// "about_menu" tifo, "BALL1" and the plain pitch.
class StadiumSettings {
public:
    // The stored design over `balls`, which must outlive it.
    explicit StadiumSettings(const BallSource& balls = BallSource::standAlone());
    // Reads the user defaults again (the constructor does; tests after changing them).
    void reload();

    // The balls the design picks from.
    const BallSource& ballSource() const { return m_balls; }

    std::uint64_t linesColor() const { return m_lines; }
    std::uint64_t goalsColor() const { return m_goals; }
    std::uint64_t flagColor() const { return m_flag; }
    int tifoIndex() const { return m_tifo; }
    int grassIndex() const { return m_grass; }
    const BallPart& ball() const;
    const Tifo& tifo() const { return TifoDao::shared().tifos.at(std::size_t(m_tifo)); }
    const GrassPattern& grassPattern() const {
        return GrassPatternDao::shared().patterns.at(std::size_t(m_grass));
    }

    void setLinesColor(std::uint64_t argb);
    void setGoalsColor(std::uint64_t argb);
    void setFlagColor(std::uint64_t argb);
    // A position outside the catalogue removes the stored key (the default shows).
    void setTifo(int position);
    void setGrassPattern(int position);
    void setBall(int index);

    // What the match's pitch draws.
    matchview::StadiumLook look() const;

private:
    const BallSource& m_balls;
    std::uint64_t m_lines = 0xFFFFFFFF;
    std::uint64_t m_goals = 0xFFFFFFFF;
    std::uint64_t m_flag = 0xFFFF0000;
    int m_tifo = 1;
    // The stored ball's index, resolved when read: the balls may be installed after this is made.
    int m_ball = 0;
    int m_grass = 0;
};

} // namespace zorv::customization
