// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ImageStrip.h"

#include <QGuiApplication>
#include <QImage>

namespace {
// Pixel values of the strips' files, not colours anything is painted in.
constexpr QRgb kWhiteKey = 0xFFFFFF;
constexpr QRgb kGreyKey = 0xC0C0C0;
// The larger drawing is twice the size; a higher ratio draws it as it is.
constexpr qreal kLargeScale = 2;

qreal ScreenRatio(qreal ratio)
{
    if (ratio > 0)
        return ratio;
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1;
}

// The strip drawn for the ratio, and the scale it is drawn at.
std::pair<QImage, int> ReadStrip(int bitmapId, qreal ratio)
{
    if (ratio > 1) {
        QImage large(QStringLiteral(":/res/bitmap%1@2x.png").arg(bitmapId));
        if (!large.isNull())
            return {large, int(kLargeScale)};
    }
    return {QImage(QStringLiteral(":/res/bitmap%1.png").arg(bitmapId)), 1};
}

// A cut of the large drawing, brought to the screen's ratio between 1 and 2 with smoothing,
// which stays sharper than the painter's stretching at paint time.
QImage ForRatio(QImage image, int scale, qreal ratio)
{
    if (scale == 1)
        return image;
    const qreal target = std::min(ratio, kLargeScale);
    if (target < kLargeScale) {
        const QSize size(qRound(image.width() * target / scale),
                         qRound(image.height() * target / scale));
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(target);
    return image;
}
} // namespace

QPixmap LoadBitmap(int bitmapId, qreal ratio)
{
    ratio = ScreenRatio(ratio);
    const auto [image, scale] = ReadStrip(bitmapId, ratio);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(ForRatio(image, scale, ratio));
}

QList<QPixmap> LoadImageStrip(int bitmapId, int imageWidth, StripKey key, qreal ratio)
{
    QList<QPixmap> images;
    ratio = ScreenRatio(ratio);
    auto [strip, scale] = ReadStrip(bitmapId, ratio);
    if (strip.isNull() || imageWidth <= 0)
        return images;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = key == StripKey::Grey ? kGreyKey : kWhiteKey;
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == transparent)
                line[x] = 0;
    }
    const int width = imageWidth * scale;
    const int count = strip.width() / width;
    for (int i = 0; i < count; ++i)
        images.append(QPixmap::fromImage(
            ForRatio(strip.copy(i * width, 0, width, strip.height()), scale, ratio)));
    return images;
}
