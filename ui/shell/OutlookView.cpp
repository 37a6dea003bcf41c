// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/OutlookView.h"

#include "ui/common/CommandTable.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/Theme.h"

#include <QAction>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Builds a tool box of four folders of picture buttons from the kFolders table. Each button
// forwards clicks to its command's action and follows that action's enabled state. Captions
// translate in the COutlookView context, and each button's English caption is its object name,
// which Button finds. Buttons show 32-pixel pictures above their captions and take the folder's
// full width. SetStyle colours the bar and draws each heading as a gradient from a lighter tint of
// the caption colour down to the caption colour.
constexpr int kNavigationBitmap = 181;
constexpr int kPictureSize = 32;
constexpr int kButtonSpacing = 6;

// One button: English caption, command id, and index into the image strip.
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
    {QT_TRANSLATE_NOOP("COutlookView", "Views"),
     {{QT_TRANSLATE_NOOP("COutlookView", "Agenda"), cmd::Agenda, 0},
      {QT_TRANSLATE_NOOP("COutlookView", "Day"), cmd::DayList, 1},
      {QT_TRANSLATE_NOOP("COutlookView", "Week"), cmd::Week, 2},
      {QT_TRANSLATE_NOOP("COutlookView", "Month"), cmd::Month, 3}}},
    {QT_TRANSLATE_NOOP("COutlookView", "Meetings"),
     {{QT_TRANSLATE_NOOP("COutlookView", "Add"), cmd::Add, 24},
      {QT_TRANSLATE_NOOP("COutlookView", "Modify"), cmd::Modify, 18},
      {QT_TRANSLATE_NOOP("COutlookView", "Delete"), cmd::Delete, 19},
      {QT_TRANSLATE_NOOP("COutlookView", "Import From Calendar"), cmd::ImportFromOutlook, 21}}},
    {QT_TRANSLATE_NOOP("COutlookView", "Options"),
     {{QT_TRANSLATE_NOOP("COutlookView", "Style 2003"), cmd::Style2003, 16},
      {QT_TRANSLATE_NOOP("COutlookView", "Style XP"), cmd::StyleXP, 17}}},
    {QT_TRANSLATE_NOOP("COutlookView", "Tools"),
     {{QT_TRANSLATE_NOOP("COutlookView", "Synchronize"), cmd::Synchronize, 11},
      {QT_TRANSLATE_NOOP("COutlookView", "Preference"), cmd::Preference, 12}}},
};
} // namespace

COutlookView::COutlookView(const CommandTable& commands, QWidget* parent) : QToolBox(parent)
{
    setObjectName(QStringLiteral("navigationBar"));
    // Items whose picture index lies past the end of the strip get no icon; this is checked per
    // item below.
    const QList<QPixmap> pictures = LoadImageStrip(kNavigationBitmap, kPictureSize);
    for (const Folder& folder : kFolders) {
        auto* page = new QWidget(this);
        page->setObjectName(QString::fromLatin1(folder.name));
        auto* column = new QVBoxLayout(page);
        column->setSpacing(kButtonSpacing);
        for (const Item& item : folder.items) {
            auto* b = new QToolButton(page);
            // tr uses the COutlookView context, which matches the QT_TRANSLATE_NOOP marks in the
            // table, so these captions translate.
            b->setText(tr(item.caption));
            b->setObjectName(QString::fromLatin1(item.caption));
            if (item.picture < pictures.size())
                b->setIcon(pictures[item.picture]);
            b->setIconSize(QSize(kPictureSize, kPictureSize));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setAutoRaise(true);
            // Expanding makes each button take the full width of its folder.
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // The button keeps its own caption and picture, so it is no default action's.
            QAction* command = commands.Action(item.command);
            // Initial state; the enabledChanged connection keeps it in step afterwards.
            b->setEnabled(command->isEnabled());
            connect(command, &QAction::enabledChanged, b, &QToolButton::setEnabled);
            connect(b, &QToolButton::clicked, command, &QAction::trigger);
            column->addWidget(b);
        }
        // The stretch keeps the buttons at the top of the folder.
        column->addStretch(1);
        addItem(page, tr(folder.name));
    }
    // A folder's scroll area is no Tab stop of its own: Tab goes from button to button.
    for (QScrollArea* area : findChildren<QScrollArea*>())
        area->setFocusPolicy(Qt::NoFocus);
    setCurrentIndex(0);
    // The bar starts in the Style2003 look until SetStyle is called again.
    SetStyle(Look::Style2003);
}

void COutlookView::SetStyle(Look look)
{
    const Theme& theme = Theme::ForStyle(look);
    // lighter(125) brightens the caption colour by a quarter for the top of the heading gradient.
    setStyleSheet(
        QStringLiteral("COutlookView { background: %1; }"
                       "COutlookView > QWidget > QWidget { background: %1; }"
                       "COutlookView::tab { background: qlineargradient(x1:0, y1:0, x2:0, "
                       "y2:1, stop:0 %2, stop:1 %3); color: %4; border: 1px solid %5; "
                       "padding: 4px; font-weight: bold; }"
                       "COutlookView::tab:selected { color: %4; }")
            .arg(theme.face.name(), theme.caption.lighter(125).name(), theme.caption.name(),
                 theme.captionText.name(), theme.border.name()));
}

QToolButton* COutlookView::Button(const QString& caption) const
{
    // Searches all descendants by object name, that is the English caption; null when none
    // matches.
    return findChild<QToolButton*>(caption);
}
