// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/NavigationBar.h"

#include "ui/common/CommandTable.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/Theme.h"

#include <QAction>
#include <QFontMetrics>
#include <QLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Builds a tool box of folders of picture buttons from the static kFolders table. Each button
// forwards clicks to its command's action and follows that action's enabled state. Pictures come
// from one image strip, indexed per item. On every resize the bar measures what the folder
// headings leave for the open folder. It then switches the buttons between pictures above their
// captions and smaller pictures beside them. HeadingsWidth feeds minimumSizeHint, so the window
// never lays the bar out narrower than its widest heading.
constexpr int kNavigationBitmap = 181;
// Picture edge in pixels, used both to cut the strip and as the icon size while not compact.
constexpr int kPictureSize = 32;
// Icon edge once the bar is too low for pictures above the captions.
constexpr int kCompactPictureSize = 16;
constexpr int kButtonSpacing = 6;

// One button: its English caption, the command id whose action it triggers, and its index in the
// image strip.
struct Item {
    const char* caption;
    int command;
    int picture;
};
// One page of the tool box, named by its English heading.
struct Folder {
    const char* name;
    std::initializer_list<Item> items;
};

// The English names double as object names, which stay the same in every language.
const Folder kFolders[] = {
    {QT_TRANSLATE_NOOP("NavigationBar", "Views"),
     {{QT_TRANSLATE_NOOP("NavigationBar", "Agenda"), cmd::Agenda, 0},
      {QT_TRANSLATE_NOOP("NavigationBar", "Day"), cmd::DayList, 1},
      {QT_TRANSLATE_NOOP("NavigationBar", "Week"), cmd::Week, 2},
      {QT_TRANSLATE_NOOP("NavigationBar", "Month"), cmd::Month, 3},
      {QT_TRANSLATE_NOOP("NavigationBar", "To-Dos"), cmd::TodoList, 0}}},
    {QT_TRANSLATE_NOOP("NavigationBar", "Meetings"),
     {{QT_TRANSLATE_NOOP("NavigationBar", "Add"), cmd::Add, 24},
      {QT_TRANSLATE_NOOP("NavigationBar", "Modify"), cmd::Modify, 18},
      {QT_TRANSLATE_NOOP("NavigationBar", "Delete"), cmd::Delete, 19},
      {QT_TRANSLATE_NOOP("NavigationBar", "Import From Calendar"), cmd::ImportFromOutlook, 21}}},
    {QT_TRANSLATE_NOOP("NavigationBar", "Options"),
     {{QT_TRANSLATE_NOOP("NavigationBar", "Style 2003"), cmd::Style2003, 16},
      {QT_TRANSLATE_NOOP("NavigationBar", "Style XP"), cmd::StyleXP, 17}}},
    {QT_TRANSLATE_NOOP("NavigationBar", "Tools"),
     {{QT_TRANSLATE_NOOP("NavigationBar", "Synchronize"), cmd::Synchronize, 11},
      {QT_TRANSLATE_NOOP("NavigationBar", "Preference"), cmd::Preference, 12}}},
};
} // namespace

NavigationBar::NavigationBar(const CommandTable& commands, QWidget* parent) : QToolBox(parent)
{
    setObjectName(QStringLiteral("navigationBar"));
    setAccessibleName(tr("Navigation"));
    // The strip may hold fewer pictures than an item's index asks for; each item is checked below.
    const QList<QPixmap> pictures = LoadImageStrip(kNavigationBitmap, kPictureSize);
    for (const Folder& folder : kFolders) {
        auto* page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(folder.name));
        auto* column = new QVBoxLayout(page);
        column->setSpacing(kButtonSpacing);
        for (const Item& item : folder.items) {
            auto* b = new QToolButton(page);
            // tr looks up the NavigationBar context, the same one the table's QT_TRANSLATE_NOOP
            // marks use, so the marked captions translate.
            b->setText(tr(item.caption));
            // The untranslated caption is the object name that Button looks up.
            b->setObjectName(QString::fromLatin1(item.caption));
            if (item.picture < pictures.size())
                b->setIcon(pictures[item.picture]);
            b->setIconSize(QSize(kPictureSize, kPictureSize));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setAutoRaise(true);
            // As wide as the bar, however narrow: the caption is also the tooltip.
            b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            b->setToolTip(b->text());
            // The button keeps its own caption and picture, so it is no default action's.
            QAction* command = commands.Action(item.command);
            // Copies the current state once; the enabledChanged connection keeps it in step
            // afterwards.
            b->setEnabled(command->isEnabled());
            connect(command, &QAction::enabledChanged, b, &QToolButton::setEnabled);
            connect(b, &QToolButton::clicked, command, &QAction::trigger);
            column->addWidget(b);
        }
        // The stretch keeps the buttons packed at the top of a tall folder.
        column->addStretch(1);
        addItem(page, tr(folder.name));
    }
    // A folder's scroll area is no Tab stop of its own: Tab goes from button to button.
    for (QScrollArea* area : findChildren<QScrollArea*>()) {
        area->setFocusPolicy(Qt::NoFocus);
        // No horizontal scroll bar is needed, since the buttons ignore their width hint and fit
        // the bar.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setCurrentIndex(0);
    // The initial look; SetStyle can change it later.
    SetStyle(Look::Style2003);
}

void NavigationBar::SetStyle(Look look)
{
    const Theme& theme = Theme::ForStyle(look);
    // %1 colours both the bar and its pages, so folder backgrounds match; each heading is a
    // vertical gradient from %2 at the top to %3 at the bottom.
    setStyleSheet(
        QStringLiteral("NavigationBar { background: %1; }"
                       "NavigationBar > QWidget > QWidget { background: %1; }"
                       "NavigationBar::tab { background: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 %2, stop:1 %3); color: %4; border: 1px solid %5; "
                       "padding: 4px; font-weight: bold; }"
                       "NavigationBar::tab:selected { color: %4; }")
            .arg(theme.face.name(), theme.captionTop.name(), theme.captionBottom.name(),
                 theme.captionText.name(), theme.border.name()));
}

int NavigationBar::HeadingsWidth() const
{
    // The headings are bold, with the style sheet's padding and border round them, the
    // toolbox's own margins beside the text, and the frame of the bar.
    constexpr int kHeadingRoom = 2 * 4 + 2 + 12 + 2 * 6 + 32;
    int widest = 0;
    // Qt names the tool box's heading buttons qt_toolbox_toolboxbutton. Taking only direct
    // children skips the folder buttons, which sit inside the pages.
    for (const QAbstractButton* tab : findChildren<QAbstractButton*>(
             QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly)) {
        QFont bold = tab->font();
        // Measured bold because the style sheet makes the headings bold, which the widget's own
        // font does not show.
        bold.setBold(true);
        widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(tab->text()));
    }
    // 2*4 + 2 + 12 + 2*6 + 32 adds 66 pixels to the widest bold heading text.
    return widest + kHeadingRoom;
}

QSize NavigationBar::minimumSizeHint() const
{
    // Asked when the window is laid out, after the style and its fonts are in place.
    return {HeadingsWidth(), QToolBox::minimumSizeHint().height()};
}

void NavigationBar::resizeEvent(QResizeEvent* event)
{
    QToolBox::resizeEvent(event);
    // What the folder captions leave for the open folder.
    int captions = 0;
    for (const QAbstractButton* tab : findChildren<QAbstractButton*>(
             QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly))
        captions += tab->sizeHint().height();
    // For example, a height of 400 with four headings of 25 leaves 300; a fullest folder needing
    // 320 turns the bar compact.
    SetCompact(height() - captions < FullFolderHeight());
}

int NavigationBar::FullFolderHeight() const
{
    // Measured while the pictures stand above the captions; kept while they do not.
    if (m_compact)
        return m_fullHeight;
    int most = 0;
    for (int i = 0; i < count(); ++i) {
        const QWidget* page = widget(i);
        const QMargins margins = page->layout()->contentsMargins();
        int height = margins.top() + margins.bottom();
        const QList<QToolButton*> buttons =
            page->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QToolButton* b : buttons)
            height += b->sizeHint().height();
        // Spacing lies between buttons, one gap fewer than buttons: four buttons add three gaps,
        // and an empty page adds none.
        height += std::max<int>(0, buttons.size() - 1) * page->layout()->spacing();
        most = std::max(most, height);
    }
    // Cached so that, once compact, the comparison still uses the full-size heights rather than
    // the smaller compact hints.
    m_fullHeight = most;
    return most;
}

void NavigationBar::SetCompact(bool compact)
{
    // An unchanged state returns at once, so the many resize events cost no restyling.
    if (compact == m_compact)
        return;
    m_compact = compact;
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->objectName() != QLatin1String("qt_toolbox_toolboxbutton")) {
            b->setToolButtonStyle(compact ? Qt::ToolButtonTextBesideIcon
                                          : Qt::ToolButtonTextUnderIcon);
            b->setIconSize(compact ? QSize(kCompactPictureSize, kCompactPictureSize)
                                   : QSize(kPictureSize, kPictureSize));
        }
}

QToolButton* NavigationBar::Button(const QString& caption) const
{
    // findChild searches all descendants by object name, which is the English caption; a name not
    // in the table gives null.
    return findChild<QToolButton*>(caption);
}
