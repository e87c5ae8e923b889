#pragma once

#include "art/artimageprovider.h"

#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <string>

#include <gtest/gtest.h>

namespace zorv::test {

// `item` shows the art's picture `name` as a player sees it: an image whose source asks the art for
// that name (a tint after it aside), that has loaded, and whose name the art paints rather than
// answering with its placeholder. A code drawing in its place (a canvas, a shape, a gradient box)
// is no image and fails.
inline void expectArtPicture(QQuickItem* item, const QString& name, const std::string& where = {}) {
    SCOPED_TRACE(where + " \"" + name.toStdString() + "\"");
    ASSERT_NE(item, nullptr) << "nothing stands where the picture belongs";
    EXPECT_TRUE(item->inherits("QQuickImage"))
        << "a " << item->metaObject()->className() << ", not a picture";
    const QString source = item->property("source").toUrl().toString();
    EXPECT_EQ(source.section(QLatin1Char('?'), 0, 0).toStdString(), "image://art/" + name.toStdString());
    EXPECT_EQ(item->property("status").toInt(), 1) << "the picture has not loaded (Image.Ready)";
    EXPECT_TRUE(art::ArtImageProvider::knowsName(name)) << "the art answers with its placeholder";
}

} // namespace zorv::test
