#pragma once

#include "cards/additionalcardtype.h"
#include "cards/cardpresentation.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace zorv::test {

// A downloaded card design applied to the look of `kind` for the life of this value, as the
// content update applies one: the big and the mini card are plain pictures of `colour` (the mini
// one cut short in the download, no picture at all, with `brokenMini`). The look as shipped comes
// back when the value goes.
class DownloadedLook {
public:
    explicit DownloadedLook(cards::CardType kind, const QColor& colour = QColor("#ff00ff"),
                            bool brokenMini = false)
        : m_look(cards::findPresentation(kind))
        , m_shipped(m_look) {
        QImage picture(57, 70, QImage::Format_ARGB32);
        picture.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        cards::AdditionalCardType design;
        design.code = cards::rawValueString(kind);
        design.name = m_look.name;
        design.nameColor = m_look.nameColor;
        design.overallAndPositionColor = m_look.overallAndPositionColor;
        design.propertiesColor = m_look.propertiesColor;
        design.sbPositionColor = m_look.sbPositionColor;
        design.dynamic = m_look.dynamic;
        design.bigCard = png;
        design.miniCard = brokenMini ? png.left(40) : png;
        EXPECT_TRUE(cards::applyCardDesign(design)) << "the design restyles the look";
    }
    ~DownloadedLook() { m_look = m_shipped; }
    const cards::CardPresentation& shipped() const { return m_shipped; }
    DownloadedLook(const DownloadedLook&) = delete;
    DownloadedLook& operator=(const DownloadedLook&) = delete;

    // Whether an image source shows a downloaded design rather than a shipped picture.
    static bool isDownloaded(const QString& source) {
        return source.startsWith(QLatin1String("image://cardphoto/look/"));
    }

private:
    cards::CardPresentation& m_look;
    const cards::CardPresentation m_shipped;
};

} // namespace zorv::test
