// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/SelectIconDlg.h"

#include "ui/common/ImageStrip.h"
#include "ui/common/SheetLook.h"
#include "ui/common/Theme.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Each 48 by 54 grid cell holds one 32 by 45 icon with room to spare; the list opens at least 9
// columns wide and 5 rows high.
constexpr int kIconBitmap = 141;
constexpr int kGridWidth = 48;
constexpr int kGridHeight = 54;
constexpr int kColumnsShown = 9;
constexpr int kRowsShown = 5;
} // namespace

const QList<QPixmap>& MeetingIcons()
{
    // The function-local static loads the strip once, on the first call, and every later call
    // returns the same list.
    static const QList<QPixmap> icons = LoadImageStrip(kIconBitmap, kMeetingIconWidth);
    return icons;
}

SelectIconDlg::SelectIconDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Select Meeting Icon"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("iconList"));
    m_list->setAccessibleName(windowTitle());
    // Static movement and Adjust resizing lay the icons out in a grid that reflows with the width
    // and cannot be dragged.
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(QSize(kMeetingIconWidth, kMeetingIconHeight));
    m_list->setGridSize(QSize(kGridWidth, kGridHeight));
    // 48 * 9 + 24 = 456 wide and 54 * 5 + 4 = 274 high.
    m_list->setMinimumSize(kGridWidth * kColumnsShown + 24, kGridHeight * kRowsShown + 4);
    // Icons have no caption to highlight: the chosen one gets a framed background, shown
    // whether or not the list has the focus.
    const Theme& theme = CurrentTheme();
    m_list->setStyleSheet(
        QStringLiteral("QListView::item:selected { background: %1; border: 1px solid %2; }")
            .arg(theme.highlight.name(), theme.border.name()));
    const QList<QPixmap>& icons = MeetingIcons();
    // Items are added in strip order, so a row number is the icon's index in MeetingIcons.
    for (int i = 0; i < icons.size(); ++i) {
        auto* item = new QListWidgetItem(QIcon(icons[i]), QString(), m_list);
        // Tooltips count from zero, matching the index that SelectedIndex returns.
        item->setToolTip(tr("Icon %1").arg(i));
        item->setData(Qt::AccessibleTextRole, item->toolTip()); // a picture has no caption
    }
    // A double-click accepts with the clicked row, as OK does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SelectIconDlg::accept);
    layout->addWidget(m_list, 1);
    layout->addWidget(editor::MakeOkCancelBox(this));
}

void SelectIconDlg::SetSelectedIndex(int index)
{
    // The index is kept even when it is out of range, so OK with no row current returns it
    // unchanged; -1 or a number past the end selects no row.
    m_selected = index;
    if (index >= 0 && index < m_list->count()) {
        m_list->setCurrentRow(index);
        m_list->scrollToItem(m_list->item(index));
    }
}

void SelectIconDlg::accept()
{
    // currentRow is -1 when no row is current, and then the index from SetSelectedIndex stands.
    if (m_list->currentRow() >= 0)
        m_selected = m_list->currentRow();
    QDialog::accept();
}
