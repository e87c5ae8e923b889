/*
 * Checks how a card gets its photo: the special file first, then the player's plain photo, then a
 * named placeholder. Tests write just the files they need into a temporary bundle, then ask
 * cardPhoto, hasSpecialPhoto and loadBundledImage about them. The last test asks the shipped
 * bundle instead, and only for names it must refuse.
 */
#include "cardviews/cardphoto.h"

#include "cardviewstestutil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

using cards::CardType;
using test::makeCard;

// A bundle in a temporary folder; photos are written cut, as the shipped files are.
class TempBundle : public PhotoBundle {
public:
    // Unreadable names are tested first and get a path in a "missing" subfolder that is not
    // created here, so the lookup succeeds and the later open fails. Other names count only if
    // their file exists.
    std::optional<QString> locate(const QString& name) const override {
        if (m_unreadable.count(name)) return m_dir.filePath(QStringLiteral("missing/") + name);
        const QString path = m_dir.filePath(name);
        return QFile::exists(path) ? std::optional<QString>(path) : std::nullopt;
    }
    // Encodes a 4x4 single-colour PNG in memory and cuts its leading block, so a reader must put
    // the block back before the picture decodes. PNG is lossless, which lets a test compare the
    // colour exactly.
    void addPhoto(const QString& name, QColor color) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(color);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        write(name, stripLeadingBlock(png));
    }
    // Located and opened normally, but fails to decode; this is a different failure from an
    // unreadable file.
    void addGarbage(const QString& name) { write(name, QByteArrayLiteral("not an image")); }
    void addUnreadable(const QString& name) { m_unreadable[name] = true; }

private:
    // A failed ASSERT returns from this function only, so the calling test carries on. The file is
    // flushed and closed when it goes out of scope, before a test reads it.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir m_dir;
    // Used as a set: locate looks only at whether the key is present.
    std::map<QString, bool> m_unreadable;
};

TEST(CardPhoto, SpecialKindsAreAllButTheBasicOnesLibAndLegend) {
    for (CardType t :
         {CardType::RARE_BRONZE, CardType::NONRARE_BRONZE, CardType::RARE_SILVER, CardType::NONRARE_SILVER,
          CardType::RARE_GOLD, CardType::NONRARE_GOLD, CardType::LIB, CardType::LIB_SUDA, CardType::LEGEND})
        EXPECT_FALSE(usesSpecialPhoto(t)) << cards::rawValue(t);
    for (CardType t : {CardType::ICON_THUNDERSTRUCK, CardType::TOTW_GOLD, CardType::HERO_CLUB, CardType::PRO})
        EXPECT_TRUE(usesSpecialPhoto(t)) << cards::rawValue(t);
}

TEST(CardPhoto, TheChainTriesTheSpecialPhotoThenThePlayerPhotoThenThePlaceholder) {
    TempBundle bundle;
    bundle.addPhoto(QStringLiteral("totw100"), Qt::red);  // special photo of card 100
    bundle.addPhoto(QStringLiteral("totw900"), Qt::blue); // special photo filed under card 900
    bundle.addPhoto(QStringLiteral("7"), Qt::green);      // plain photo of player 7
    // Card 101 has no file of its own here; the map sends it to the one filed under card 900, so
    // it resolves to totw900.
    const PhotoCardMap map = {{101, 900}};

    struct Case {
        const char* what;
        std::int64_t cardId;
        CardType type;
        std::int64_t playerId;
        bool male;
        QString expected; // resource name, or the placeholder
        bool special;
    };
    const std::vector<Case> cases = {
        {"special kind with its file", 100, CardType::TOTW_GOLD, 7, true, "totw100", true},
        {"a gold card never looks for a special file", 100, CardType::RARE_GOLD, 7, true, "7", false},
        {"a legend uses the plain photo", 100, CardType::LEGEND, 7, true, "7", false},
        {"the photo map names another card's file", 101, CardType::ICON_THUNDERSTRUCK, 7, true, "totw900",
         true},
        {"special file missing: plain photo", 102, CardType::TOTW_GOLD, 7, true, "7", false},
        {"nothing at all: male placeholder", 102, CardType::TOTW_GOLD, 8, true, "0", false},
        {"nothing at all: female placeholder", 102, CardType::RARE_GOLD, 8, false, "0b", false},
    };
    for (const Case& c : cases) {
        auto card = makeCard(c.cardId, c.type, 80, c.playerId);
        card->male = c.male;
        const CardPhoto photo = cardPhoto(*card, map, bundle);
        // Compares whichever name applies: "0" and "0b" are placeholder names, the other expected
        // values are resource names.
        EXPECT_EQ(photo.isFallback() ? photo.placeholderName : photo.resourceName, c.expected) << c.what;
        EXPECT_EQ(photo.isFallback(), !photo.image.has_value()) << c.what;
        EXPECT_EQ(hasSpecialPhoto(*card, map, bundle), c.special) << c.what;
    }
    // The plain photo decodes to what was written, block put back in front.
    const auto image = loadBundledImage(QStringLiteral("7"), bundle);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelColor(1, 1), QColor(Qt::green));
}

TEST(CardPhoto, RealPicturesOffShowsOnlyPlaceholdersWithoutTouchingFiles) {
    TempBundle bundle;
    bundle.addPhoto(QStringLiteral("totw100"), Qt::red);
    bundle.addPhoto(QStringLiteral("7"), Qt::green);
    // Created after both photos are written and kept until the test ends. Since files for card 100
    // and player 7 exist, a placeholder can only come from the switch.
    test::RealContentOff off;
    auto man = makeCard(100, CardType::TOTW_GOLD, 80, 7);
    auto woman = makeCard(100, CardType::TOTW_GOLD, 80, 7);
    woman->male = false;
    EXPECT_EQ(cardPhoto(*man, {}, bundle).placeholderName, QStringLiteral("0"));
    EXPECT_EQ(cardPhoto(*woman, {}, bundle).placeholderName, QStringLiteral("0b"));
    EXPECT_FALSE(hasSpecialPhoto(*man, {}, bundle));
    EXPECT_FALSE(loadBundledImage(QStringLiteral("7"), bundle));
}

// Follows one card down the chain: totw100 is found but does not decode, 7 is found but does not
// open, and placeholder "0" is left.
TEST(CardPhoto, BrokenFilesFallThroughAndOnlyAFailedReadIsReported) {
    TempBundle bundle;
    bundle.addGarbage(QStringLiteral("totw100"));
    bundle.addUnreadable(QStringLiteral("7"));
    auto card = makeCard(100, CardType::TOTW_GOLD, 80, 7);

    EXPECT_TRUE(hasSpecialPhoto(*card, {}, bundle)) << "the test only looks the file up";
    // Capture starts after the hasSpecialPhoto check and ends right after cardPhoto, so the line
    // count covers that one call.
    testing::internal::CaptureStderr();
    const CardPhoto photo = cardPhoto(*card, {}, bundle);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(photo.isFallback());
    EXPECT_EQ(photo.placeholderName, QStringLiteral("0"));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(err.rfind("Error opening file: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1)
        << "one line for the unreadable file, none for garbage";
}

TEST(CardPhoto, TheShippedBundleRefusesNamesThatLeaveThePhotoFolder) {
    for (const QString& name :
         {QStringLiteral("../players"), QStringLiteral("/etc/passwd"), QStringLiteral(".x"), QString()})
        EXPECT_FALSE(PhotoBundle::shipped().locate(name)) << name.toStdString();
}

} // namespace
} // namespace zorv::cardviews
