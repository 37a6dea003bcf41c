// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ImageStrip.h"

#include <QtTest>

// Every picture strip exists with the image size and count the windows cut it into.
class TestImageStrips : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(opaque > last.width() * last.height() / 20);
    }
};

QTEST_MAIN(TestImageStrips)
#include "tst_imagestrips.moc"
