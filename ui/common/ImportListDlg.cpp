// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ImportListDlg.h"

#include "ui/common/EditorText.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/SheetLook.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kNotesBitmap = 175;
constexpr int kContactsBitmap = 177;
constexpr int kMeetingsBitmap = 180;
constexpr int kColumnWidth = 350;
constexpr int kMeetingsWidth = 250;
constexpr int kDateWidth = 200;
constexpr int kStateWidth = 170;
// Each row keeps under this role its index into m_data; accept reads the data back through this
// index, not through the row's position.
constexpr int kDataRole = Qt::UserRole + 1;
// SetUnread lists at most this many places in the label. For example, 8 unread events show the
// heading, 5 places and an ellipsis, while the tooltip holds all 8.
constexpr qsizetype kUnreadShown = 5; // the rest is in the tooltip
} // namespace

ImportListDlg::ImportListDlg(Kind kind, QWidget* parent) : QDialog(parent)
{
    // Both tables are indexed by Kind, so their order must stay Notes, Contacts, Meetings.
    // QT_TR_NOOP only marks the titles, and tr translates the chosen one when the dialog is built.
    static const char* const kTitles[] = {QT_TR_NOOP("Import Notes from Calendar"),
                                          QT_TR_NOOP("Import Contacts from Calendar"),
                                          QT_TR_NOOP("Import Meetings from Calendar")};
    static const int kBitmaps[] = {kNotesBitmap, kContactsBitmap, kMeetingsBitmap};
    setWindowTitle(tr(kTitles[kind]));
    // Loaded once; AddRow sets this same picture as the icon of every row.
    m_picture = LoadBitmap(kBitmaps[kind]);
    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("importList"));
    m_list->setAccessibleName(windowTitle());
    m_list->setRootIsDecorated(false);
    // Only meeting lists get the date and status columns that the second AddRow fills; the minimum
    // width is the sum of the sections plus 30.
    if (kind == Meetings) {
        m_list->setHeaderLabels({tr("Meetings"), tr("Date"), tr("Status")});
        m_list->header()->resizeSection(0, kMeetingsWidth);
        m_list->header()->resizeSection(1, kDateWidth);
        m_list->header()->resizeSection(2, kStateWidth);
        m_list->setMinimumWidth(kMeetingsWidth + kDateWidth + kStateWidth + 30);
    } else {
        m_list->setHeaderLabels(
            {QStringLiteral("    ") + (kind == Notes ? tr("Notes") : tr("Contacts"))});
        m_list->header()->resizeSection(0, kColumnWidth);
        m_list->setMinimumWidth(kColumnWidth + 30);
    }
    // A ticked row is drawn in bold.
    connect(m_list, &QTreeWidget::itemChanged, this, [](QTreeWidgetItem* item, int) {
        for (int c = 0; c < item->columnCount(); ++c) {
            QFont font = item->font(c);
            // The tick is read from column 0 but applied to every column, so a ticked meeting's
            // date and status turn bold as well.
            font.setBold(item->checkState(0) == Qt::Checked);
            item->setFont(c, font);
        }
    });
    layout->addWidget(m_list, 1);
    m_leftOut = new QLabel(this);
    m_leftOut->setObjectName(QStringLiteral("leftOutNote"));
    m_leftOut->setWordWrap(true);
    // Stays hidden until SetUnread receives a non-empty list.
    m_leftOut->hide();
    layout->addWidget(m_leftOut);
    layout->addWidget(editor::MakeOkCancelBox(this, tr("&Import"), tr("&Cancel")));
}

void ImportListDlg::AddRow(const QString& text, const std::string& data)
{
    auto* item = new QTreeWidgetItem(m_list);
    // A tab would open a gap in the one-line row as wide as a column.
    item->setText(
        0, editor::OneLine(editor::ToStd(text)).replace(QLatin1Char('\t'), QLatin1Char(' ')));
    item->setIcon(0, QIcon(m_picture));
    item->setCheckState(0, Qt::Unchecked);
    // The index is m_data's size before the push, so the nth row added points at m_data[n].
    item->setData(0, kDataRole, qulonglong(m_data.size()));
    m_data.push_back(data);
}

void ImportListDlg::AddRow(const QString& text, const QString& date, bool repeats, bool imported)
{
    // Meeting rows carry an empty string, which keeps each row's index into m_data equal to its
    // row number; ChosenRows relies on this.
    AddRow(text, std::string());
    // The row just added by the call above is the last top-level item.
    QTreeWidgetItem* item = m_list->topLevelItem(m_list->topLevelItemCount() - 1);
    item->setText(1, date);
    QStringList state;
    if (repeats)
        state << tr("Repeats");
    if (imported)
        state << tr("Already imported");
    // For example, a repeating meeting that was imported shows "Repeats, Already imported"; with
    // neither flag the status column is empty.
    item->setText(2, state.join(QStringLiteral(", ")));
    if (!imported)
        return;
    for (int c = 0; c < m_list->columnCount(); ++c)
        item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
    // A second import would make a duplicate that is not remembered.
    item->setData(0, Qt::CheckStateRole, QVariant());
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
}

void ImportListDlg::SetUnread(const QStringList& where)
{
    // %n picks the singular or plural form from the count of places.
    QStringList lines{tr("%n event(s) could not be read:", nullptr, int(where.size()))};
    lines += where.mid(0, kUnreadShown);
    if (where.size() > kUnreadShown)
        lines << QStringLiteral("\u2026");
    m_leftOut->setText(lines.join(QLatin1Char('\n')));
    m_leftOut->setToolTip(where.join(QLatin1Char('\n')));
    // An empty list hides the label, although its text and tooltip are still set.
    m_leftOut->setVisible(!where.isEmpty());
}

void ImportListDlg::accept()
{
    // Both results are rebuilt on each accept, so a second accept never adds to what the first one
    // found.
    m_chosen.clear();
    m_chosenRows.clear();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        // Rows that are not checkable, such as meetings already imported, are never reported,
        // whatever their check state.
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState(0) == Qt::Checked) {
            const auto index = item->data(0, kDataRole).toULongLong();
            m_chosen.push_back(m_data[index]);
            m_chosenRows.push_back(int(index));
        }
    }
    // The results are filled before the base accept closes the dialog, so they are ready when exec
    // returns Accepted.
    QDialog::accept();
}
