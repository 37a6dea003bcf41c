// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHeaderView>
#include <utility>

// The column header of the week and month views: gradient face, bold captions, a hot item
// under the pointer; columns cannot be resized and clicks do nothing.
class CalendarHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CalendarHeader(QWidget* parent = nullptr);

    int HotItem() const { return m_hot; }
    // Top and bottom colours of the header face: from RGB(250, 250, 249) to the Style XP face
    // colour darkened by 30 in each part. With no desktop theme this rule holds in both styles.
    static std::pair<QColor, QColor> Gradient();

    static constexpr int kHeight = 24;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_hot = -1;
};
