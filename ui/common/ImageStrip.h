// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>

// The picture resources of the program are strips of equal-width images (":/res/bitmapID.png").
QPixmap LoadBitmap(int bitmapId);
// Cuts the strip into images of the given width (the height is the strip's); pixels of the
// transparent colour become transparent.
QList<QPixmap> LoadImageStrip(int bitmapId, int imageWidth,
                              const QColor& transparent = QColor(255, 255, 255));
