// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/ItemRowDelegate.h"

#include "ui/common/Theme.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>

namespace editor {

namespace {
// A pixel size rather than a point size, so the text height does not follow the base font's size
// and stays within the look's fixed row height.
constexpr int kFontPixelHeight = 13;
} // namespace

// The base font is copied, so its family and other settings carry over; only the size and the
// weight are set here.
QFont ListFont(const QFont& base, bool bold)
{
    QFont font = base;
    font.setPixelSize(kFontPixelHeight);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

ItemRowDelegate::ItemRowDelegate(const RowLook& look, QObject* parent)
    : QStyledItemDelegate(parent), m_look(look)
{
}

void ItemRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // The view is null when the option's widget is not an item view; then no row is drawn as
    // marked.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString heading = index.data(HeadingRole).toString();
    // A row with neither display text nor heading is never marked. With fullRow, an empty cell
    // still counts as having text when any sibling cell in its row has display text, so the mark
    // spans the whole row.
    bool hasText = !text.isEmpty() || !heading.isEmpty();
    for (int c = 0; m_look.fullRow && !hasText && c < index.model()->columnCount(index.parent());
         ++c)
        hasText = !index.siblingAtColumn(c).data(Qt::DisplayRole).toString().isEmpty();
    // The mark is the view's current row, compared by row number only, so every cell with text in
    // that row is drawn marked.
    const bool marked = hasText && view && SelectionMark(view) == index.row();

    const Theme& theme = CurrentTheme();
    QColor back = theme.base;
    QColor fore = theme.text;
    if (marked && m_look.mark == RowLook::MarkOnHighlight) {
        back = theme.highlight;
        fore = theme.highlightText;
    } else if (marked) {
        // A mark "on black" is the list's own colours turned round.
        back = theme.text;
        fore = theme.base;
    }

    painter->save();
    const QRect r = option.rect;
    // The bottom pixel row is left unfilled; the separator line, when the look has one, is drawn
    // there.
    painter->fillRect(r.adjusted(0, 0, 0, -1), back);

    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    // The picture is drawn at the row's top-left at its own size; textLeft (34 by default) keeps
    // the text to the right of it.
    if (!picture.isNull())
        painter->drawPixmap(r.topLeft(), picture);

    painter->setPen(fore);
    // The text starts textLeft from the left edge, stops 2 pixels short of the right and leaves
    // out the bottom pixel row.
    const QRect textRect = r.adjusted(m_look.textLeft, 0, -2, -1);
    const auto drawLine = [&](const QRect& box, const QString& s, bool bold) {
        const QFont font = ListFont(option.font, bold);
        painter->setFont(font);
        const QString shown = QFontMetrics(font).elidedText(s, m_look.elide, box.width());
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    };
    if (!heading.isEmpty()) {
        // With a heading the text area splits in two: the bold heading above, the display text
        // below. A 16-pixel row gives a text area of 15, so half is 7: the heading gets 7 pixels
        // and the text the remaining 8.
        const int half = textRect.height() / 2;
        drawLine(QRect(textRect.left(), textRect.top(), textRect.width(), half), heading, true);
        drawLine(QRect(textRect.left(), textRect.top() + half, textRect.width(),
                       textRect.height() - half),
                 text, false);
    } else if (!text.isEmpty()) {
        drawLine(textRect, text, false);
    }

    if (m_look.line != RowLook::NoLine) {
        painter->setPen(m_look.line == RowLook::CaptionLine ? theme.caption : theme.rowLine);
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    // Restoring undoes the pen and font set above before the next cell is painted.
    painter->restore();
}

QSize ItemRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The width comes from the base class; the height is the look's fixed rowHeight, so rows with
    // a heading are no taller.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_look.rowHeight);
    return size;
}

void ItemRowDelegate::SetEditHandler(std::function<void(int, const QString&)> handler)
{
    m_editHandler = std::move(handler);
}

void ItemRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const
{
    // Without a handler the typed text goes into the model as usual.
    if (!m_editHandler) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // With a handler the model is left as it is. Only a QLineEdit's text is handed on, with the
    // row; a value from any other editor is dropped.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        m_editHandler(index.row(), line->text());
}

int SelectionMark(const QAbstractItemView* view)
{
    // Uses the current index, not the selection, matching how paint decides the marked row.
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SetSelectionMark(QAbstractItemView* view, int row)
{
    QAbstractItemModel* model = view->model();
    // Any row outside the model, -1 included, clears both the current index and the selection, so
    // nothing is marked.
    if (row < 0 || row >= model->rowCount()) {
        view->setCurrentIndex(QModelIndex());
        view->clearSelection();
        return;
    }
    // Column 0, since the lists are one column; scrollTo keeps the marked row in sight.
    view->setCurrentIndex(model->index(row, 0));
    view->scrollTo(model->index(row, 0));
}

void FillRows(QAbstractItemView* view, QStandardItemModel* model, const QList<ListRow>& rows)
{
    // The mark is read before the rows change, so the same row number can be marked again
    // afterwards.
    const int mark = SelectionMark(view);
    // Surplus rows are removed from the end; the rows kept are reused and only get new data.
    if (model->rowCount() > rows.size())
        model->removeRows(int(rows.size()), model->rowCount() - int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        auto* item = model->item(i);
        // A new item is made only for rows beyond the model's current count.
        if (!item) {
            // Editable so that a list that allows it (attendees) can edit in place.
            item = new QStandardItem;
            model->setItem(i, item);
        }
        item->setData(rows[i].text, Qt::DisplayRole);
        item->setData(rows[i].heading, HeadingRole);
        // A screen reader reads the heading too: an agenda row's time, a document's name.
        item->setData(rows[i].heading.isEmpty()
                          ? QVariant()
                          : QVariant(rows[i].heading + QLatin1String(", ") + rows[i].text),
                      Qt::AccessibleTextRole);
        item->setData(rows[i].picture, Qt::DecorationRole);
    }
    // Restores by row number. If the list shrank below the mark, the mark is cleared: a mark of 5
    // with 3 rows leaves none.
    SetSelectionMark(view, mark);
    // The delegate's drawing depends on the current row, which setData alone may not repaint.
    view->viewport()->update();
}

} // namespace editor
