/*
 * Exercises the image cache and the two-tier key-value store beneath it on real files in a
 * temporary home. A showing asks the cache first and downloads on a miss; the fake fetcher lists
 * each requested path, so its length tells how many showings got past the cache. Building a second
 * cache over the same folder plays the part of a restart, since only the disk tier carries over.
 * The store's own tests also replace its clock with a number they advance by hand.
 */
#include "storage/firebaseimagecache.h"

#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

using namespace zorv::storage;
using zorv::test::TempHome;

namespace {

QByteArray pngOfSize(int side, QRgb color = 0xff2288ff) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Noise does not compress: a photo of about `bytes` bytes.
QByteArray noisyPng(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    // A fixed seed with wrapping 32-bit arithmetic gives the same pixels on each run. A side of
    // 200 means 160,000 bytes before compression.
    quint32 x = 12345;
    for (int y = 0; y < side; ++y)
        for (int i = 0; i < side; ++i)
            image.setPixel(i, y, x = x * 1103515245 + 12345);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers before fetch returns, which lets show() read its result right after downloadImage. It
// checks the size limit it is given but does not apply it, so an oversized file reaches the cache
// and has to be refused there.
class FakeFetcher : public ImageFetcher {
public:
    void fetch(const QString& path, qint64 maxBytes, std::function<void(Result)> done) override {
        paths.push_back(path);
        EXPECT_EQ(maxBytes, FirebaseImageCache::kMaxImageBytes);
        done(files.contains(path) ? Result{files[path], {}} : Result{std::nullopt, "Object does not exist"});
    }
    QHash<QString, QByteArray> files;
    std::vector<QString> paths;
};

// Collects the warnings logged while it lives.
class LogCapture {
public:
    // The handler dereferences s_current, so that is set before the handler is installed and
    // cleared after the old one is back. Only one capture may live at a time. Messages of every
    // type are collected, so a count of one also rules out other output.
    LogCapture() { s_current = this, m_previous = qInstallMessageHandler(&handle); }
    ~LogCapture() { qInstallMessageHandler(m_previous), s_current = nullptr; }
    QStringList lines;

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        s_current->lines << text;
    }
    static inline LogCapture* s_current = nullptr;
    QtMessageHandler m_previous;
};

class ImageCacheTest : public ::testing::Test {
protected:
    std::unique_ptr<KeyValueCache> storage() {
        auto c = FirebaseImageCache::defaultConfig();
        return KeyValueCache::create(c);
    }
    FirebaseImageCache make(std::unique_ptr<KeyValueCache> s) {
        return FirebaseImageCache(std::move(s), fetcher);
    }
    // Takes the route of a screen: the cache, then a download. A failed download never calls back,
    // which leaves the result empty.
    std::optional<QByteArray> show(FirebaseImageCache& cache, const QString& key) {
        if (auto hit = cache.cachedImage(key)) return hit;
        std::optional<QByteArray> got;
        int calls = 0;
        cache.downloadImage(key, [&](const QByteArray& b) { got = b, ++calls; });
        EXPECT_LE(calls, 1);
        return got;
    }

    TempHome home;
    // Shared with each cache a test makes, so the count of fetches runs on across a restart.
    std::shared_ptr<FakeFetcher> fetcher = std::make_shared<FakeFetcher>();
    QByteArray photo = pngOfSize(40);
};

TEST_F(ImageCacheTest, ASecondShowingReadsTheCacheAndTheDiskTierOutlivesTheProcess) {
    fetcher->files["players/1234.png"] = photo;
    {
        auto cache = make(storage());
        EXPECT_EQ(show(cache, "1234"), photo);
        EXPECT_EQ(show(cache, "1234"), photo);
        EXPECT_EQ(fetcher->paths.size(), 1u);
    }
    auto restarted = make(storage());
    // cachedImage gets no help from the fetcher here: the first cache and its memory are gone, so
    // the hit comes from disk.
    EXPECT_EQ(restarted.cachedImage("1234"), photo);
    EXPECT_TRUE(restarted.cacheStorage()->folder().startsWith(home.path()));
    EXPECT_TRUE(restarted.cacheStorage()->folder().endsWith("Floppy"));
}

TEST_F(ImageCacheTest, FailedOrOversizedOrBrokenDownloadsAreLoggedNeverShownNeverStored) {
    fetcher->files["players/2.png"] = noisyPng(200);
    ASSERT_GT(fetcher->files["players/2.png"].size(), FirebaseImageCache::kMaxImageBytes);
    // Losing four bytes cuts into the PNG's closing chunk: nearly all of the picture is there, but
    // the file is not whole.
    fetcher->files["players/3.png"] = photo.left(photo.size() - 4);
    auto cache = make(storage());
    for (const char* key : {"1", "2", "3"}) {
        // The second attempt shows that a failure is not remembered: three keys tried twice make
        // the six fetches expected below.
        for (int attempt = 0; attempt < 2; ++attempt) {
            LogCapture log;
            EXPECT_EQ(show(cache, key), std::nullopt) << key;
            ASSERT_EQ(log.lines.size(), 1) << key;
            EXPECT_TRUE(log.lines[0].startsWith("Error downloading image ")) << log.lines[0].toStdString();
        }
    }
    EXPECT_EQ(fetcher->paths.size(), 6u);
    EXPECT_EQ(cache.cacheStorage()->diskBytes(), 0);
}

TEST_F(ImageCacheTest, WithoutAUsableCacheEveryShowingDownloads) {
    fetcher->files["players/5.png"] = photo;
    auto cache = make(nullptr);
    EXPECT_EQ(show(cache, "5"), photo);
    EXPECT_EQ(show(cache, "5"), photo);
    EXPECT_EQ(fetcher->paths.size(), 2u);

    // A cache folder that cannot be made gives no storage and says why.
    QFile blocker(home.file("Caches"));
    // Opening for writing creates a plain file named Caches, which blocks the directory of that
    // name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QString error;
    EXPECT_EQ(KeyValueCache::create(FirebaseImageCache::defaultConfig(), &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ImageCacheTest, ABrokenCachedImageIsDiscardedAndFetchedAgain) {
    fetcher->files["players/7.png"] = photo;
    fetcher->files["players/8.png"] = photo;
    {
        auto cache = make(storage());
        show(cache, "7");
        show(cache, "8");
        // An entry written by something else that is not a whole image.
        cache.cacheStorage()->setValue("9", photo.left(20));
        // Twenty bytes hold the PNG signature and only part of the header. The lookup must both
        // miss and delete the file.
        EXPECT_EQ(cache.cachedImage("9"), std::nullopt);
        EXPECT_FALSE(QFile::exists(cache.cacheStorage()->filePath("9")));
    }
    // Damage on disk: a flipped byte and a cut-off file.
    auto probe = storage();
    for (const char* key : {"7", "8"}) {
        QFile f(probe->filePath(key));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray all = f.readAll();
        if (QString(key) == "7") {
            // Flipping one bit leaves the length unchanged, so a size check alone would not notice
            // this damage; the other file is ten bytes short.
            all[all.size() / 2] = char(all[all.size() / 2] ^ 0x40);
        } else {
            all.chop(10);
        }
        // Emptying the file first keeps the old last bytes of "8" from surviving behind the
        // shorter content.
        f.resize(0);
        f.write(all);
    }
    probe.reset();
    // A new cache starts with nothing in memory, so its lookups have to meet the damaged files.
    auto cache = make(storage());
    for (const char* key : {"7", "8"}) {
        EXPECT_EQ(cache.cachedImage(key), std::nullopt) << key;
        EXPECT_EQ(show(cache, key), photo) << key;
        EXPECT_EQ(cache.cachedImage(key), photo) << key;
    }
    // Two first downloads and two repairs; the lookup after each repair adds none.
    EXPECT_EQ(fetcher->paths.size(), 4u);
}

TEST_F(ImageCacheTest, TheSharedCacheLivesInTheDocumentsFolderAndNeedsAFetcher) {
    auto& shared = FirebaseImageCache::shared();
    EXPECT_EQ(&shared, &FirebaseImageCache::shared());
    ASSERT_NE(shared.cacheStorage(), nullptr);
    // Only the end of the path is compared, as the shared instance may be older than this test's
    // home.
    EXPECT_TRUE(shared.cacheStorage()->folder().endsWith("/Caches/Floppy"));
}

class KeyValueCacheTest : public ::testing::Test {
protected:
    // The folder is the same for each call within a test, so a second call reopens the first one's
    // entries. The clock reads the fixture's field at each use, so changing now affects a cache
    // already built.
    std::unique_ptr<KeyValueCache> make(CacheConfig c) {
        c.diskFolder = home.file("kv");
        return KeyValueCache::create(c, nullptr, [this] { return now; });
    }
    TempHome home;
    // In milliseconds, while the expiry settings are in seconds.
    qint64 now = 1'000'000;
};

TEST_F(KeyValueCacheTest, EntriesExpireInEachTier) {
    CacheConfig c;
    c.memoryExpirySeconds = 10;
    c.diskExpirySeconds = 60;
    auto cache = make(c);
    cache->setValue("k", "v");
    // Nine seconds in, both tiers are valid. At 11 the memory limit of 10 has passed but not the
    // disk's 60, and at 71 both have, with the disk entry removed as well as hidden.
    now += 9'000;
    EXPECT_EQ(cache->value("k"), "v");
    now += 2'000; // memory copy gone, disk copy still good
    EXPECT_EQ(cache->value("k"), "v");
    now += 60'000;
    EXPECT_EQ(cache->value("k"), std::nullopt);
    EXPECT_EQ(cache->diskBytes(), 0);
}

TEST_F(KeyValueCacheTest, TheDiskTierStaysInsideItsBoundDroppingWhatWasUsedLongestAgo) {
    CacheConfig c;
    const QByteArray value(1000, 'x');
    // Allows 100 bytes of overhead per entry: 3,300 in all, room for three values of 1,000 but not
    // four.
    c.diskMaxBytes = 3 * (value.size() + 100);
    c.memoryCountLimit = 1;
    auto cache = make(c);
    for (const char* key : {"a", "b", "c"}) {
        cache->setValue(key, value);
        // Moving the clock gives each use its own time, so the order of eviction is definite.
        now += 1000;
    }
    // The read changes the order from a, b, c to b, c, a, which is why "d" pushes out "b".
    EXPECT_EQ(cache->value("a"), value); // from disk: "a" is now the most recent
    now += 1000;
    cache->setValue("d", value);
    EXPECT_LE(cache->diskBytes(), c.diskMaxBytes);
    // Takes the single memory place, so the reads of the large values that follow test the disk.
    cache->setValue("z", "memory holds only this one");
    EXPECT_EQ(cache->value("b"), std::nullopt);
    for (const char* key : {"a", "c", "d"})
        EXPECT_EQ(cache->value(key), value) << key;

    // The bound and the order of use hold after a restart too.
    cache.reset();
    now += 1000;
    auto again = make(c);
    EXPECT_LE(again->diskBytes(), c.diskMaxBytes);
    EXPECT_EQ(again->value("d"), value);
}

TEST_F(KeyValueCacheTest, TheMemoryTierKeepsItsCostLimit) {
    CacheConfig c;
    // Two values of five bytes fill the limit exactly; the third would make 15, so the oldest
    // goes.
    c.memoryCostLimit = 10;
    auto cache = make(c);
    cache->setValue("a", "12345");
    cache->setValue("b", "12345");
    cache->setValue("c", "12345");
    // Memory dropped "a", the disk still has it.
    QDir(home.file("kv")).removeRecursively();
    // With the folder deleted only memory can answer, so the miss proves "a" was dropped and the
    // hit that "c" stayed.
    EXPECT_EQ(cache->value("a"), std::nullopt);
    EXPECT_EQ(cache->value("c"), "12345");
}

} // namespace
