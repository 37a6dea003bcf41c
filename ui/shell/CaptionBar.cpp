// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/CaptionBar.h"

#include "ui/common/ImageStrip.h"
#include "ui/common/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {
// Image number of the strip the caption icons are cut from, in kIconSize squares.
constexpr int kCaptionBitmap = 184;
constexpr int kIconSize = 16;
// Indices into that strip, for the Go and Advanced Search buttons.
constexpr int kGoIcon = 13;
constexpr int kAdvancedSearchIcon = 14;
// The search box's fixed width in pixels.
constexpr int kFindWidth = 100;
constexpr int kMargin = 3;

// The strip is loaded once, on first use, and every caption button shares it for the rest of the
// run.
const QList<QPixmap>& CaptionIcons()
{
    static const QList<QPixmap> icons = LoadImageStrip(kCaptionBitmap, kIconSize);
    return icons;
}

QIcon CaptionIcon(int index)
{
    const QList<QPixmap>& icons = CaptionIcons();
    // An index outside the strip gives an empty icon rather than failing: for example, index 20 on
    // a strip of 15 images leaves the button with no icon.
    return index >= 0 && index < icons.size() ? QIcon(icons[index]) : QIcon();
}

// Each button shows its text beside the icon and stays flat until hovered (auto-raise). The object
// name lets findChild and style sheets address the button.
QToolButton* MakeButton(QWidget* parent, const QString& text, const QString& tip, int icon,
                        const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setAccessibleName(text.trimmed()); // the padding is layout, not words to be read
    b->setToolTip(tip);
    b->setIcon(CaptionIcon(icon));
    b->setIconSize(QSize(kIconSize, kIconSize));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}
} // namespace

CaptionBar::CaptionBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("captionBar"));
    // The trailing spaces are layout, not words: translators get the words alone.
    const QString dayView = tr("Day View") + QLatin1Char(' ');
    // The button starts with icon 1 and uses the same text for its tooltip; SetView later replaces
    // the text, tooltip and icon.
    m_view = MakeButton(this, dayView, dayView, 1, "view");
    QFont bold = m_view->font();
    bold.setBold(true);
    // The font is made 15% larger; a 9 pt font becomes 10.35 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    m_view->setFont(bold);
    // With no focus policy, Tab never stops on the view button, and clicking it leaves focus where
    // it was.
    m_view->setFocusPolicy(Qt::NoFocus);

    m_period = new QLabel(this);
    m_period->setObjectName(QStringLiteral("period"));
    m_period->setFont(bold);
    // Gives way to the search box when the window is narrow, rather than widening it.
    m_period->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_period->setMinimumWidth(0);

    m_findLabel = new QLabel(tr("F&ind:"), this);
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("find"));
    m_find->setFixedWidth(kFindWidth);
    m_findLabel->setBuddy(m_find);
    // Three spaces are appended to the Go button's text and tooltip and to the Advanced Search
    // tooltip.
    const QString pad(3, QLatin1Char(' '));
    m_go = MakeButton(this, tr("Go") + pad, tr("Click to begin Search") + pad, kGoIcon, "go");
    m_advanced = MakeButton(this, tr("Adv Search"), tr("Advanced Search") + pad,
                            kAdvancedSearchIcon, "advancedSearch");
    connect(m_view, &QToolButton::clicked, this, &CaptionBar::viewClicked);
    // Pressing Enter in the search box emits the same goClicked signal as the Go button.
    connect(m_find, &QLineEdit::returnPressed, this, &CaptionBar::goClicked);
    connect(m_go, &QToolButton::clicked, this, &CaptionBar::goClicked);
    connect(m_advanced, &QToolButton::clicked, this, &CaptionBar::advancedSearchClicked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->addWidget(m_view);
    // The stretch factor gives the period label all spare width; the other widgets keep their own
    // sizes.
    row->addWidget(m_period, 1);
    row->addWidget(m_findLabel);
    row->addWidget(m_find);
    row->addWidget(m_go);
    row->addWidget(m_advanced);
    // This is called last so that the palette reaches every child created above.
    ApplyTheme();
}

// It can be called again whenever the theme changes, to recolour the bar.
void CaptionBar::ApplyTheme()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, CurrentTheme().captionText);
    pal.setColor(QPalette::ButtonText, CurrentTheme().captionText);
    // Every child except the search box takes the caption text colour; the box keeps the ordinary
    // colours of an edit field.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != m_find)
            child->setPalette(pal);
    // The focus frame in the text colour, which stands out on the caption; a hovered or
    // pressed button takes the mark's light colour, and the mark's words with it.
    setStyleSheet(QStringLiteral("QToolButton:focus { border-color: %1; }"
                                 "QToolButton:hover, QToolButton:pressed { color: %2; }")
                      .arg(CurrentTheme().captionText.name(), CurrentTheme().highlightText.name()));
    // The repaint makes paintEvent draw the new theme's gradient.
    update();
}

void CaptionBar::SetView(const QString& name, int icon)
{
    // No trailing space is added here, unlike in the constructor; the caller's name is used as
    // given for both the text and the tooltip.
    m_view->setText(name);
    m_view->setToolTip(name);
    m_view->setIcon(CaptionIcon(icon));
}

QString CaptionBar::ViewName() const
{
    return m_view->text();
}

void CaptionBar::SetPeriod(const QString& text)
{
    m_period->setText(text);
    m_period->setToolTip(text);
}

QString CaptionBar::Period() const
{
    return m_period->text();
}

QString CaptionBar::FindText() const
{
    return m_find->text();
}

// Fills from captionTop at the top edge to captionBottom at the bottom, then draws a one-pixel
// border line along the last row.
void CaptionBar::paintEvent(QPaintEvent*)
{
    const Theme& theme = CurrentTheme();
    QPainter p(this);
    p.save();
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, theme.captionTop);
    fill.setColorAt(1, theme.captionBottom);
    p.fillRect(rect(), fill);
    p.setPen(theme.border);
    p.drawLine(0, height() - 1, width(), height() - 1);
    p.restore();
}
