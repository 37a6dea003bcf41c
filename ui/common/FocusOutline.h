// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusFrame>

class QAbstractScrollArea;

// The keyboard focus of a list or a read-only text that shows it nowhere else (its rows draw
// no focus, it has no cursor): a dotted frame just inside the area's viewport while the area
// has the focus. It lies over the viewport as a child of the area, so that it scrolls with
// nothing and is part of the area's picture; being a focus frame, assistive tools pass it by.
class FocusOutline : public QFocusFrame {
    Q_OBJECT
public:
    explicit FocusOutline(QAbstractScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractScrollArea* m_area;
};
