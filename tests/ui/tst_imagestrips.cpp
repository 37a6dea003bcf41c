// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ImageStrip.h"

#include <QDir>
#include <QtTest>

// Registering StripKey lets it serve as a QTest column type and be read back with QFETCH in
// stripsForScreenRatio.
Q_DECLARE_METATYPE(StripKey)

// Every picture strip exists with the image size and count the windows cut it into.
class TestImageStrips : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a strip id, the width the strip is cut at, and the height and image count
    // that cut must produce.
    void strips_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("count");
        QTest::newRow("navigation 181") << 181 << 32 << 32 << 25;
        QTest::newRow("quick view 157") << 157 << 32 << 30 << 76;
        QTest::newRow("meeting icons 141") << 141 << 32 << 45 << 72;
        QTest::newRow("no meetings 140") << 140 << 350 << 60 << 1;
    }
    void strips()
    {
        QFETCH(int, id);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, count);
        const QList<QPixmap> images = LoadImageStrip(id, width);
        QCOMPARE(images.size(), count);
        QCOMPARE(images.first().height(), height);
        // A picture is more than its background.
        const QImage last = images.last().toImage();
        int opaque = 0;
        for (int y = 0; y < last.height(); ++y)
            for (int x = 0; x < last.width(); ++x)
                opaque += qAlpha(last.pixel(x, y)) > 0;
        // More than a twentieth of the last image must be non-transparent; a 32 by 30 image has
        // 960 pixels, so it needs at least 49 visible ones.
        QVERIFY(opaque > last.width() * last.height() / 20);
    }

    // Every picture is drawn again at twice the size, from the same sources.
    void everyBitmapHasItsLargeDrawing()
    {
        // Both the normal and the @2x files match this pattern; the loop skips names with "@" and
        // looks each large partner up in this same list.
        const QStringList names =
            QDir(QStringLiteral(":/res")).entryList({QStringLiteral("bitmap*.png")}, QDir::Files);
        int pairs = 0;
        for (const QString& name : names) {
            if (name.contains(QLatin1Char('@')))
                continue;
            const QString large =
                QString(name).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
            QVERIFY2(names.contains(large), qPrintable(large));
            const QSize small = QImage(QStringLiteral(":/res/") + name).size();
            QCOMPARE(QImage(QStringLiteral(":/res/") + large).size(), small * 2);
            ++pairs;
        }
        // The lower bound keeps the test from passing when the resource listing is empty or nearly
        // so.
        QVERIFY(pairs >= 20);
    }

    // On a scaling screen the images keep their size in the layout and carry the pixels of
    // the larger drawing.
    void stripsForScreenRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<StripKey>("key");
        // Each strip is tried at three ratios; "%%" puts a literal percent sign into row names
        // such as "toolbar 150%".
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            const int percent = qRound(ratio * 100);
            QTest::addRow("toolbar %d%%", percent) << ratio << 154 << 16 << 15 << StripKey::Grey;
            QTest::addRow("meeting icons %d%%", percent)
                << ratio << 141 << 32 << 45 << StripKey::White;
            QTest::addRow("week marker %d%%", percent)
                << ratio << 139 << 15 << 13 << StripKey::White;
        }
    }
    void stripsForScreenRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, id);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(StripKey, key);
        // The ratio 1 load is the reference for the image count and the transparent share.
        const QList<QPixmap> plain = LoadImageStrip(id, width, key, 1);
        const QList<QPixmap> images = LoadImageStrip(id, width, key, ratio);
        QCOMPARE(images.size(), plain.size());
        for (const QPixmap& image : images) {
            QCOMPARE(image.devicePixelRatio(), ratio);
            // Pixel sizes are rounded: a 15 by 13 marker at 1.5 becomes 23 by 20 pixels, while its
            // device-independent size stays 15 by 13.
            QCOMPARE(image.size(), QSize(qRound(width * ratio), qRound(height * ratio)));
            QCOMPARE(image.deviceIndependentSize().toSize(), QSize(width, height));
        }
        // The key colour is gone at every size.
        const auto seeThrough = [](const QPixmap& p) {
            const QImage image = p.toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qAlpha(image.pixel(x, y)) == 0;
            return double(count) / (image.width() * image.height());
        };
        // The transparent share of the scaled image must lie within ten percentage points of the
        // plain one.
        QVERIFY(qAbs(seeThrough(images.last()) - seeThrough(plain.last())) < 0.1);
        // A single bitmap loaded for the same ratio must carry that ratio and the strip's layout
        // height.
        const QPixmap single = LoadBitmap(id, ratio);
        QCOMPARE(single.devicePixelRatio(), ratio);
        QCOMPARE(single.deviceIndependentSize().toSize().height(), height);
    }
};

QTEST_MAIN(TestImageStrips)
#include "tst_imagestrips.moc"
