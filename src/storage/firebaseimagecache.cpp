/*
 * Hands out images from a cache by key and downloads the ones it lacks. The two halves are not
 * chained: cachedImage() only looks, and a caller that gets nothing calls downloadImage() itself.
 * The same validator guards both directions, before a download is stored and again when a cached
 * value is read.
 */
#include "storage/firebaseimagecache.h"

#include "storage/storagefault.h"

#include <QtDebug>

namespace zorv::storage {
namespace {

void logDownloadError(const QString& description) {
    qCWarning(lcStorage).noquote() << "Error downloading image " + description;
}

} // namespace

CacheConfig FirebaseImageCache::defaultConfig() {
    CacheConfig c;
    c.diskName = QStringLiteral("Floppy");
    c.diskMaxBytes = kDiskMaxBytes;
    c.memoryCostLimit = kMemoryCostLimit;
    return c;
}

FirebaseImageCache& FirebaseImageCache::shared() {
    // The object is built on first use and never deleted. When the cache folder cannot be used,
    // the storage is null and lookups simply miss.
    static FirebaseImageCache* instance = [] {
        QString error;
        auto storage = KeyValueCache::create(defaultConfig(), &error);
        if (!storage) qCWarning(lcStorage).noquote() << error;
        return new FirebaseImageCache(std::move(storage), nullptr);
    }();
    return *instance;
}

FirebaseImageCache::FirebaseImageCache(std::unique_ptr<KeyValueCache> storage,
                                       std::shared_ptr<ImageFetcher> fetcher, Validator isUsable)
    : m_storage(std::move(storage))
    , m_fetcher(std::move(fetcher))
    , m_isUsable(std::move(isUsable)) {}

std::optional<QByteArray> FirebaseImageCache::cachedImage(const QString& key) {
    if (!m_storage) return std::nullopt;
    auto bytes = m_storage->value(key);
    if (bytes && !m_isUsable(*bytes)) {
        // By now value() may have copied a damaged disk entry into memory, so both tiers have to
        // drop it.
        m_storage->remove(key);
        return std::nullopt;
    }
    return bytes;
}

void FirebaseImageCache::downloadImage(const QString& key, std::function<void(const QByteArray&)> handler) {
    if (!m_fetcher) {
        logDownloadError(QStringLiteral("no image source is set up"));
        return;
    }
    // The callback captures copies instead of `this`, since it may run after this object is gone.
    m_fetcher->fetch(remotePath(key), kMaxImageBytes,
                     [storage = m_storage, isUsable = m_isUsable, key,
                      handler = std::move(handler)](ImageFetcher::Result r) {
                         if (!r.data) {
                             logDownloadError(r.error.isEmpty() ? QStringLiteral("unknown error") : r.error);
                             return;
                         }
                         // The fetcher is asked for at most the limit; a source that ignores it is held to it
                         // here.
                         if (r.data->size() > kMaxImageBytes) {
                             logDownloadError(
                                 QStringLiteral("the file is larger than %1 bytes").arg(kMaxImageBytes));
                             return;
                         }
                         if (!isUsable(*r.data)) {
                             logDownloadError(QStringLiteral("the file is not a usable image"));
                             return;
                         }
                         // The handler runs before the store, so a lookup of this key inside it
                         // can still miss.
                         handler(*r.data);
                         if (storage) storage->setValue(key, *r.data);
                     });
}

bool FirebaseImageCache::looksLikePng(const QByteArray& bytes) {
    static const QByteArray signature = QByteArray::fromHex("89504e470d0a1a0a");
    static const QByteArray end = QByteArray::fromHex("0000000049454e44ae426082");
    // The size check (8 + 12 = 20 bytes) keeps the two markers from overlapping; the bytes between
    // them are not examined.
    return bytes.size() >= signature.size() + end.size() && bytes.startsWith(signature) &&
           bytes.endsWith(end);
}

} // namespace zorv::storage
