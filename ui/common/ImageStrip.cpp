// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ImageStrip.h"

#include <QBitmap>
#include <QImage>

QPixmap LoadBitmap(int bitmapId)
{
    return QPixmap(QStringLiteral(":/res/bitmap%1.png").arg(bitmapId));
}

QList<QPixmap> LoadImageStrip(int bitmapId, int imageWidth, const QColor& transparent)
{
    QList<QPixmap> images;
    QImage strip(QStringLiteral(":/res/bitmap%1.png").arg(bitmapId));
    if (strip.isNull() || imageWidth <= 0)
        return images;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key)
                line[x] = 0;
    }
    const int count = strip.width() / imageWidth;
    for (int i = 0; i < count; ++i)
        images.append(
            QPixmap::fromImage(strip.copy(i * imageWidth, 0, imageWidth, strip.height())));
    return images;
}
