// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;
class QStandardItemModel;

namespace editor {

// Roles the row delegate reads besides the display text and the picture (DecorationRole).
enum ItemRowRole {
    HeadingRole = Qt::UserRole + 1, // a bold upper line; the display text then takes the lower
};

// How one of the editor's owner-drawn lists draws its rows.
struct RowLook {
    enum Mark { MarkOnHighlight, MarkOnBlack };
    enum Line { NoLine, CaptionLine, GreyLine };
    Mark mark = MarkOnBlack;
    Line line = NoLine;
    bool fullRow = false; // the mark spans every cell of a row that has text in any of them
    int textLeft = 34;    // text start from the row's left edge
    int rowHeight = 16;
    Qt::TextElideMode elide = Qt::ElideRight;
};

// One row of a one-column list.
struct ListRow {
    QString heading;
    QString text;
    QPixmap picture;
};

// Paints each row as the list's look says. The marked row is the view's current row (the
// row last clicked or moved to by keys), not Qt's selected state. A row without text is never
// marked; without fullRow neither is a cell without text.
class ItemRowDelegate : public QStyledItemDelegate {
public:
    ItemRowDelegate(const RowLook& look, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // In-place editing hands the typed text to the list's owner instead of the model.
    void SetEditHandler(std::function<void(int row, const QString& text)> handler);
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    RowLook m_look;
    std::function<void(int, const QString&)> m_editHandler;
};

// The selection mark of a list: -1 when none.
int SelectionMark(const QAbstractItemView* view);
void SetSelectionMark(QAbstractItemView* view, int row);
// Replaces the rows of a one-column model, keeping the selection mark where it was.
void FillRows(QAbstractItemView* view, QStandardItemModel* model, const QList<ListRow>& rows);
// Height 13 pixels, as every editor list draws its text.
QFont ListFont(const QFont& base, bool bold);

} // namespace editor
