// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {
// Application property names: the first holds the current Look as an int, and the second records
// that FocusStyle is already installed.
const char* const kStyleProperty = "quilloryStyle";
const char* const kFocusStyleProperty = "quilloryFocusStyle";

// The platform style outlines the default push button as it outlines the focused one, so a
// dialog's OK looks the same with and without the focus: a button that has the keyboard focus
// gets the dotted frame of the rows and cells as well.
class FocusStyle : public QProxyStyle {
public:
    // The platform draws the button first, and the focus frame is drawn over it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Both flags must be set; a focused button whose state lacks the keyboard flag gets no
        // extra frame.
        const State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
        if (element == CE_PushButton && (option->state & keyboardFocus) == keyboardFocus)
            DrawFocusFrame(*painter, subElementRect(SE_PushButtonFocusRect, option, widget));
    }
};

// A colour between a (t = 0) and b (t = 1).
QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Each channel moves the fraction t of the way from a to b. For example, 255 towards 100 at t
    // = 0.4 gives 255 - 155 × 0.4 = 193.
    const auto channel = [t](int x, int y) { return qRound(x + (y - x) * t); };
    // Alpha is not carried over, so the mixed colour is always opaque.
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The colour moved away from the background until text in it reads well there.
QColor Readable(QColor colour, const QColor& background)
{
    constexpr double kReadableContrast = 4.5;
    // Text on a dark background is lightened and text on a light one darkened.
    const bool darkBackground = background.lightness() < 128;
    // At most 20 steps of 15% each, so a colour that cannot reach a ratio of 4.5, such as black
    // being darkened, comes back short of it.
    for (int step = 0; step < 20 && ContrastRatio(colour, background) < kReadableContrast; ++step)
        colour = darkBackground ? colour.lighter(115) : colour.darker(115);
    return colour;
}

// The caption colour darkened (or, under dark words, lightened) until its words read well,
// shading on to a deeper tone of it.
void SetCaptionGradient(Theme& t)
{
    // The caption is adjusted against its own text colour; under white text it is darkened.
    t.captionTop = Readable(t.caption, t.captionText);
    // Under dark caption text the lower edge goes 15% lighter; otherwise it goes 25% darker.
    t.captionBottom =
        t.captionText.lightness() < 128 ? t.captionTop.lighter(115) : t.captionTop.darker(125);
}

Theme MakeTheme(Look look)
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    Theme t;
    t.look = look;
    if (look == Look::Style2003) {
        t.face = QColor(222, 234, 251);
        t.caption = QColor(89, 135, 214);
        t.highlight = QColor(255, 213, 140);
        t.border = QColor(0, 45, 150);
    } else {
        t.face = QColor(236, 233, 216);
        t.caption = QColor(122, 150, 223);
        t.highlight = QColor(193, 210, 238);
        t.border = QColor(49, 106, 197);
    }
    t.captionText = white;
    t.highlightText = black;
    t.base = white;
    t.text = black;
    t.captionOnBase = t.caption.darker(150); // the caption colours are too pale on white
    // The grey is made readable on the face first and then on the base, so the same disabled
    // colour serves on bars and in boxes.
    t.disabledText = Readable(Readable(QColor(128, 128, 128), t.face), t.base);
    t.placeholderText = Readable(QColor(128, 128, 128), t.base);
    t.rowLine = QColor(132, 130, 132);
    t.titleText = QColor(61, 110, 196);
    t.countText = QColor(17, 89, 142);
    t.warningText = QColor(192, 0, 0);
    t.boxFrame = QColor(39, 94, 148);
    t.offHours = QColor(245, 245, 245);
    // Both looks shade the column headers from the Style XP face.
    const int darken = 30;
    t.headerTop = QColor(250, 250, 249);
    // The lower header colour is the Style XP face less 30 on each channel, (206, 203, 186),
    // whatever the look.
    t.headerBottom = QColor(236 - darken, 233 - darken, 216 - darken);
    t.headerText = black;
    t.headerLightEdge = white;
    t.headerDarkEdge = QColor(100, 100, 100);
    t.flatButtons = true;
    // Called last, because it needs caption and captionText already set.
    SetCaptionGradient(t);
    return t;
}

struct DesktopState {
    // Empty until DesktopPalette or SetDesktopPalette first fills it; system is the System theme
    // built from that palette.
    std::optional<QPalette> palette;
    Theme system;
};

DesktopState& Desktop()
{
    // A function-local static, built on the first call and shared by all later ones.
    static DesktopState state;
    return state;
}
} // namespace

const Theme& Theme::ForStyle(Look look)
{
    // The two fixed themes are built once, on the first call.
    static const Theme office = MakeTheme(Look::Style2003);
    static const Theme xp = MakeTheme(Look::StyleXP);
    if (look == Look::System) {
        // Makes sure the desktop palette, and with it the System theme, exists before that theme
        // is returned.
        DesktopPalette();
        return Desktop().system;
    }
    return look == Look::Style2003 ? office : xp;
}

Theme Theme::FromPalette(const QPalette& p)
{
    Theme t;
    t.look = Look::System;
    t.face = p.color(QPalette::Window);
    t.caption = p.color(QPalette::Highlight);
    t.captionText = p.color(QPalette::HighlightedText);
    t.base = p.color(QPalette::Base);
    t.text = p.color(QPalette::Text);
    // The mark is a tint of the desktop's highlight, so that the caption lines along a marked
    // cell still show.
    t.highlight = Mix(t.base, t.caption, 0.4);
    t.highlightText = t.text;
    t.border = p.color(QPalette::Highlight);
    t.captionOnBase = Readable(t.caption, t.base);
    t.disabledText =
        Readable(Readable(p.color(QPalette::Disabled, QPalette::Text), t.face), t.base);
    t.placeholderText = Readable(p.color(QPalette::PlaceholderText), t.base);
    t.rowLine = p.color(QPalette::Mid);
    t.titleText = Readable(p.color(QPalette::Link), t.base);
    t.countText = t.titleText;
    t.warningText = Readable(QColor(192, 0, 0), t.base);
    t.boxFrame = p.color(QPalette::Highlight);
    // Off hours are shaded halfway between the list's base and the window face.
    t.offHours = Mix(t.base, t.face, 0.5);
    const QColor button = p.color(QPalette::Button);
    t.headerTop = button.lighter(108);
    t.headerBottom = button.darker(112);
    t.headerText = p.color(QPalette::ButtonText);
    t.headerLightEdge = p.color(QPalette::Light);
    t.headerDarkEdge = p.color(QPalette::Dark);
    t.flatButtons = true;
    SetCaptionGradient(t);
    return t;
}

QList<Theme::TextPair> Theme::TextPairs() const
{
    // Each entry names a place in the interface, followed by its text colour and its background
    // colour in this theme.
    return {
        {"list text", text, base},
        {"dialog and bar text", text, face},
        {"marked row", highlightText, highlight},
        {"hovered caption button", highlightText, highlight},
        {"selected text", captionText, captionTop},
        {"caption bar and folder headings", captionText, captionTop},
        {"caption bar and folder headings, lower edge", captionText, captionBottom},
        {"search heading", captionOnBase, base},
        {"\"+N more\" in a cell", captionOnBase, face},
        {"\"+N more\" in an off hour", captionOnBase, offHours},
        {"meeting title", titleText, base},
        {"month count", countText, base},
        {"overdue to-do", warningText, base},
        {"off hour", text, offHours},
        {"column header top", headerText, headerTop},
        {"column header bottom", headerText, headerBottom},
        {"greyed text on a bar", disabledText, face},
        {"greyed text in a box", disabledText, base},
        {"hint in an empty box", placeholderText, base},
    };
}

QString Theme::StyleSheet() const
{
    // this-> reaches the members that the local names of the same spelling hide.
    const QString face = this->face.name();
    const QString hover = highlight.name();
    const QString border = this->border.name();
    // In the rules, %1 is the face, %2 the highlight and %3 the border.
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
    // Before a QApplication exists, or before any look was set, Style 2003 is used.
    const QVariant v = qApp ? qApp->property(kStyleProperty) : QVariant();
    return Theme::ForStyle(v.isValid() ? static_cast<Look>(v.toInt()) : Look::Style2003);
}

const QPalette& DesktopPalette()
{
    DesktopState& desktop = Desktop();
    // The palette is captured on the first call only; later calls return the saved one even after
    // SetCurrentStyle has replaced the application palette.
    if (!desktop.palette)
        SetDesktopPalette(QApplication::palette());
    return *desktop.palette;
}

void SetDesktopPalette(const QPalette& palette)
{
    Desktop().palette = palette;
    // The System theme is rebuilt whenever the desktop palette is set, so ForStyle(System) follows
    // it.
    Desktop().system = Theme::FromPalette(palette);
}

void SetCurrentStyle(Look look)
{
    // Taken before a fixed look replaces the application's palette.
    const QPalette desktop = DesktopPalette();
    // FocusStyle is installed once per application, and QApplication::setStyle takes ownership of
    // it.
    if (!qApp->property(kFocusStyleProperty).toBool()) {
        qApp->setProperty(kFocusStyleProperty, true);
        QApplication::setStyle(new FocusStyle);
    }
    // The property is set before CurrentTheme is read, so the theme below is the new look's.
    qApp->setProperty(kStyleProperty, static_cast<int>(look));
    const Theme& theme = CurrentTheme();
    QPalette palette = desktop;
    if (look != Look::System) {
        // Fixed looks start from the style's standard palette rather than the desktop one, then
        // take the theme's face, base and text.
        palette = QApplication::style()->standardPalette();
        palette.setColor(QPalette::Window, theme.face);
        palette.setColor(QPalette::Button, theme.face);
        palette.setColor(QPalette::Base, theme.base);
        palette.setColor(QPalette::Text, theme.text);
    }
    // Selected, greyed and hinted words stay readable, in every look.
    palette.setColor(QPalette::Highlight, theme.captionTop);
    palette.setColor(QPalette::HighlightedText, theme.captionText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, theme.disabledText);
    palette.setColor(QPalette::PlaceholderText, theme.placeholderText);
    QApplication::setPalette(palette);
    qApp->setStyleSheet(theme.StyleSheet());
    // Repaints every widget, so those that paint with CurrentTheme's colours pick up the new look.
    for (QWidget* w : QApplication::allWidgets())
        w->update();
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            // This is the sRGB linearisation used by the WCAG relative luminance.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The argument order does not matter and the result lies between 1 and 21; white on black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void DrawFocusFrame(QPainter& painter, const QRect& rect)
{
    // Saving and restoring leaves the caller's pen and brush as they were.
    painter.save();
    painter.setPen(QPen(CurrentTheme().border, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the 1px outline inside the rectangle.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
