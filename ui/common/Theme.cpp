// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace {
const char* const kStyleProperty = "quilloryStyle";
const char* const kFocusStyleProperty = "quilloryFocusStyle";

// The platform style outlines the default push button as it outlines the focused one, so a
// dialog's OK looks the same with and without the focus: a button that has the keyboard focus
// gets the dotted frame of the rows and cells as well.
class FocusStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
        if (element == CE_PushButton && (option->state & keyboardFocus) == keyboardFocus)
            DrawFocusFrame(*painter, subElementRect(SE_PushButtonFocusRect, option, widget));
    }
};

Theme MakeTheme(Look look)
{
    Theme t;
    t.look = look;
    if (look == Look::Style2003) {
        t.face = QColor(222, 234, 251);
        t.caption = QColor(89, 135, 214);
        t.captionText = Qt::white;
        t.highlight = QColor(255, 213, 140);
        t.highlightText = Qt::black;
        t.border = QColor(0, 45, 150);
    } else {
        t.face = QColor(236, 233, 216);
        t.caption = QColor(122, 150, 223);
        t.captionText = Qt::white;
        t.highlight = QColor(193, 210, 238);
        t.highlightText = Qt::black;
        t.border = QColor(49, 106, 197);
    }
    t.flatButtons = true;
    return t;
}
} // namespace

const Theme& Theme::ForStyle(Look look)
{
    static const Theme office = MakeTheme(Look::Style2003);
    static const Theme xp = MakeTheme(Look::StyleXP);
    return look == Look::Style2003 ? office : xp;
}

QString Theme::StyleSheet() const
{
    const QString face = this->face.name();
    const QString hover = highlight.name();
    const QString border = this->border.name();
    return QStringLiteral(
               "QToolBar { background: %1; border: none; spacing: 2px; }"
               "QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 2px; }"
               "QToolButton:hover { background: %2; border-color: %3; }"
               "QToolButton:pressed, QToolButton:checked { background: %2; border-color: %3; }"
               // The flat buttons lost the style's focus frame to the rules above; the style
               // draws none round a page either.
               "QToolButton:focus { border: 1px dotted %3; }"
               "QTextBrowser:focus { border: 1px solid %3; }"
               "QStatusBar { background: %1; }"
               "QDockWidget::title { background: %1; padding: 3px; }")
        .arg(face, hover, border);
}

const Theme& CurrentTheme()
{
    const QVariant v = qApp ? qApp->property(kStyleProperty) : QVariant();
    return Theme::ForStyle(v.isValid() ? static_cast<Look>(v.toInt()) : Look::Style2003);
}

void SetCurrentStyle(Look look)
{
    if (!qApp->property(kFocusStyleProperty).toBool()) {
        qApp->setProperty(kFocusStyleProperty, true);
        QApplication::setStyle(new FocusStyle);
    }
    qApp->setProperty(kStyleProperty, static_cast<int>(look));
    const Theme& theme = CurrentTheme();
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, theme.face);
    palette.setColor(QPalette::Button, theme.face);
    palette.setColor(QPalette::Highlight, theme.caption);
    palette.setColor(QPalette::HighlightedText, theme.captionText);
    QApplication::setPalette(palette);
    qApp->setStyleSheet(theme.StyleSheet());
    for (QWidget* w : QApplication::allWidgets())
        w->update();
}

void DrawFocusFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setPen(QPen(CurrentTheme().border, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
