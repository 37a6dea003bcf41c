// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPixmap>

// The colour a strip's file paints behind its pictures, which the program makes transparent.
enum class StripKey { White, Grey };

// The picture resources of the program are strips of equal-width images (":/res/bitmapID.png"),
// each drawn a second time at twice the size (":/res/bitmapID@2x.png"). The loaders take the
// larger one on a screen that scales, and give it the device pixel ratio it is drawn for; a
// ratio of 0 means the highest of the application's screens.
QPixmap LoadBitmap(int bitmapId, qreal ratio = 0);
// Cuts the strip into images of the given width (the height is the strip's; both in
// device-independent pixels); pixels of the key colour become transparent.
QList<QPixmap> LoadImageStrip(int bitmapId, int imageWidth, StripKey key = StripKey::White,
                              qreal ratio = 0);
