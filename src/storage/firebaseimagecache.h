#pragma once

#include "storage/keyvaluecache.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::storage {

// Where the photos come from: the backend's file storage. The cloud module provides the real one;
// `done` is called once, on the UI thread, with the bytes or with the error's description.
class ImageFetcher {
public:
    struct Result {
        std::optional<QByteArray> data;
        QString error;
    };
    virtual ~ImageFetcher() = default;
    virtual void fetch(const QString& path, qint64 maxBytes, std::function<void(Result)> done) = 0;
};

// Player photos downloaded from the backend, kept so each is fetched once: a memory tier in front
// of a disk tier. Keys are card numbers in decimal; values the PNG bytes as downloaded (views
// decode them, so this stays free of Qt Gui).
class FirebaseImageCache {
public:
    static constexpr qint64 kMaxImageBytes = 102400;
    // Bounds the disk tier to a few hundred photos; the ones seen longest ago leave first.
    static constexpr qint64 kDiskMaxBytes = 64LL * 1024 * 1024;
    static constexpr qint64 kMemoryCostLimit = 16LL * 1024 * 1024;

    using Validator = std::function<bool(const QByteArray&)>;

    static CacheConfig defaultConfig();
    // The one instance, on the default configuration; it downloads once a fetcher is set.
    // Kept: the cloud image cache of the process, as the platform's own cache is one per app.
    static FirebaseImageCache& shared();

    // `storage` may be empty: the cache then misses every lookup and still hands downloads over.
    FirebaseImageCache(std::unique_ptr<KeyValueCache> storage, std::shared_ptr<ImageFetcher> fetcher,
                       Validator isUsable = &looksLikePng);

    void setFetcher(std::shared_ptr<ImageFetcher> fetcher) { m_fetcher = std::move(fetcher); }
    KeyValueCache* cacheStorage() const { return m_storage.get(); }

    // The photo of the key, when it is cached and still a usable image. A damaged entry is removed,
    // so the caller's download stores a good copy.
    std::optional<QByteArray> cachedImage(const QString& key);
    // Downloads the photo; on success calls `handler` once with the bytes, then stores them. On a
    // failure (too big, missing, not an image) logs it and does not call `handler`.
    void downloadImage(const QString& key, std::function<void(const QByteArray&)> handler);

    static QString remotePath(const QString& key) { return "players/" + key + ".png"; }
    // A whole PNG: the signature up front and the closing chunk at the end (a cut-off file fails).
    static bool looksLikePng(const QByteArray& bytes);

private:
    // Shared with downloads in flight, which may finish after this object is gone.
    std::shared_ptr<KeyValueCache> m_storage;
    std::shared_ptr<ImageFetcher> m_fetcher;
    Validator m_isUsable;
};

} // namespace zorv::storage
