// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchResultList.h"

#include "ui/common/ImageStrip.h"
#include "ui/common/Theme.h"
#include "ui/search/SearchScopeText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace search_layout {

// Shows search results as a list of painted rows. SetResults stores each row's kind, key and
// optional scope, date and split match in item roles. SearchResultDelegate paints every row from
// those roles across the column from ColumnWidth, which is the list's width less kColumnMargin,
// capped by the viewport width and never below zero. A first row of the Info kind is the header,
// and a left click on its right-end icon emits advancedSearchRequested. Double-click, Return or
// Enter on any other row emits openMeeting with that row's key.
int ColumnWidth(int listWidth, int viewportWidth)
{
    return std::max(0, std::min(listWidth - kColumnMargin, viewportWidth));
}

bool OnAdvancedIcon(int x, int columnWidth)
{
    // x is measured from the row's left edge; the hit band is the last kIconSize pixels of the
    // column, both ends included.
    return x >= columnWidth - kIconSize && x <= columnWidth;
}

} // namespace search_layout

namespace {

using namespace search_layout;

constexpr int kSearchBitmap = 188;
constexpr int kAdvancedIcon = 0;
constexpr int kMeetingIcon = 1;
constexpr int kSectionIcon = 2;
constexpr int kBoldPixels = 14;
constexpr int kPlainPixels = 13;
constexpr int kSnippetGap = 10;

// Paints a row as the results list shows it: the header centred in the highlight colour with
// the advanced-search icon at its right end, a meeting's row bold and underlined, and the
// section rows below it in plain text.
class SearchResultDelegate : public QStyledItemDelegate {
public:
    explicit SearchResultDelegate(SearchResultList* list)
        : QStyledItemDelegate(list), m_list(list), m_icons(LoadImageStrip(kSearchBitmap, kIconSize))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Every row has the same height and spans the column, as setUniformItemSizes expects.
        return {m_list->ColumnWidth(), kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const Theme& theme = CurrentTheme();
        // The column, not option.rect, bounds the drawing, so the icon and the centring follow the
        // visible width.
        const QRect row(option.rect.left(), option.rect.top(), m_list->ColumnWidth(),
                        option.rect.height());
        const bool selected = option.state & QStyle::State_Selected;
        const auto kind =
            static_cast<qul::SearchRowKind>(index.data(SearchResultList::KindRole).toInt());
        QString text = index.data(Qt::DisplayRole).toString();
        if (const QString scope = index.data(SearchResultList::ScopeRole).toString();
            !scope.isEmpty())
            text += u' ' + scope;

        painter->save();
        painter->fillRect(option.rect, theme.base);
        QFont font = option.font;
        // Info rows ignore selection: they keep the normal text colour and get no mark.
        QColor colour =
            selected && kind != qul::SearchRowKind::Info ? theme.highlightText : theme.text;
        QRect textRect = row;
        int icon = -1;
        // Only the first row of the Info kind is a header; an Info row further down is drawn plain
        // at the item indent.
        if (index.row() == 0 && kind == qul::SearchRowKind::Info) {
            font.setPixelSize(kBoldPixels);
            font.setWeight(QFont::Bold);
            colour = theme.captionOnBase;
            // Room is kept at the right for the advanced icon, which is drawn after the text.
            textRect.setRight(row.right() - kIconSize - kTextGap);
        } else if (kind == qul::SearchRowKind::Meeting) {
            font.setPixelSize(kBoldPixels);
            font.setWeight(QFont::Bold);
            font.setUnderline(true);
            icon = kMeetingIcon;
            textRect.setLeft(row.left() + kIconIndent + kIconSize + kTextGap);
        } else {
            font.setPixelSize(kPlainPixels);
            font.setWeight(QFont::Normal);
            if (kind == qul::SearchRowKind::Section) {
                icon = kSectionIcon;
                textRect.setLeft(row.left() + kSectionIndent + kIconSize + kTextGap);
            } else {
                textRect.setLeft(row.left() + kIconIndent);
            }
        }
        // The date and the match are not part of the mark: they keep the list's text colour.
        if (kind == qul::SearchRowKind::Meeting)
            DrawWhen(*painter, textRect, index.data(SearchResultList::WhenRole).toString(), font);
        if (selected && kind != qul::SearchRowKind::Info) {
            // Only the text is marked, so the row's icon and indent stay readable.
            const QFontMetrics fm(font);
            // The mark starts 2 pixels left of the text and stops 1 pixel short above and below;
            // its width is the text's plus 4, never wider than the room.
            QRect mark = textRect.adjusted(-2, 1, 0, -1);
            mark.setWidth(std::min(fm.horizontalAdvance(text) + 4, mark.width()));
            painter->fillRect(mark, theme.highlight);
        }
        // An icon is drawn only when the strip holds that index; it sits one gap left of the text,
        // centred vertically.
        if (icon >= 0 && icon < m_icons.size()) {
            const int x = textRect.left() - kTextGap - kIconSize;
            painter->drawPixmap(x, row.top() + (row.height() - kIconSize) / 2, m_icons[icon]);
        }
        painter->setFont(font);
        painter->setPen(colour);
        const QFontMetrics fm(font);
        const int align = Qt::AlignVCenter | Qt::TextSingleLine |
                          (index.row() == 0 && kind == qul::SearchRowKind::Info ? Qt::AlignHCenter
                                                                                : Qt::AlignLeft);
        // Text that is too long ends in an ellipsis at the text rectangle, which DrawWhen may
        // already have narrowed.
        const QString shown = fm.elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, align, shown);
        if (kind == qul::SearchRowKind::Section) {
            QRect rest = textRect;
            // The match starts one gap after the text as drawn, elided or not.
            rest.setLeft(textRect.left() + fm.horizontalAdvance(shown) + kSnippetGap);
            DrawSnippet(*painter, rest, index.data(SearchResultList::SnippetRole).toStringList(),
                        font);
        }
        if (index.row() == 0 && kind == qul::SearchRowKind::Info && !m_icons.isEmpty())
            painter->drawPixmap(row.right() + 1 - kIconSize,
                                row.top() + (row.height() - kIconSize) / 2, m_icons[kAdvancedIcon]);
        // The focus frame shows only while the list itself has focus.
        if (option.state & QStyle::State_HasFocus && m_list->hasFocus())
            DrawFocusFrame(*painter, row);
        painter->restore();
    }

private:
    // The meeting's date and time at the right end of its row, in the plain weight; the
    // title's room shrinks by as much.
    static void DrawWhen(QPainter& painter, QRect& textRect, const QString& when, QFont font)
    {
        if (when.isEmpty())
            return;
        font.setWeight(QFont::Normal);
        font.setUnderline(false);
        const QFontMetrics fm(font);
        const int width = fm.horizontalAdvance(when);
        // The date is left out when it plus four gaps needs more than half the room: with 300
        // pixels, a 120-pixel date needs 160, more than 150.
        if (width + kSnippetGap * 4 > textRect.width() / 2)
            return; // too narrow: the title matters more
        painter.save();
        painter.setFont(font);
        painter.setPen(CurrentTheme().text);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, when);
        painter.restore();
        // The title's rectangle loses the date's width and one gap, so the title elides before
        // reaching the date.
        textRect.setRight(textRect.right() - width - kSnippetGap);
    }

    // The first match in its context after the section's count, the match in bold, cut with
    // an ellipsis where the row ends.
    static void DrawSnippet(QPainter& painter, QRect rect, const QStringList& parts, QFont font)
    {
        // Expects before, match and after; any other count, or no room, draws nothing.
        if (parts.size() != 3 || rect.width() <= 0)
            return;
        painter.save();
        painter.setPen(CurrentTheme().text);
        int x = rect.left();
        for (int i = 0; i < 3 && x < rect.right(); ++i) {
            font.setWeight(i == 1 ? QFont::Bold : QFont::Normal);
            painter.setFont(font);
            const QFontMetrics fm(font);
            const int room = rect.right() - x;
            const QString piece = fm.elidedText(parts[i], Qt::ElideRight, room);
            painter.drawText(QRect(x, rect.top(), room, rect.height()),
                             Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, piece);
            // Once a piece had to be cut, the row is full and the remaining pieces are skipped.
            if (piece != parts[i])
                break;
            x += fm.horizontalAdvance(piece);
        }
        painter.restore();
    }

    SearchResultList* m_list;
    QList<QPixmap> m_icons;
};

} // namespace

SearchResultList::SearchResultList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new SearchResultDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(true);
}

void SearchResultList::ClearResults()
{
    clear();
    setAccessibleDescription(QString());
}

void SearchResultList::SetResults(const qul::SearchResults& rows, const QString& scope)
{
    clear();
    // Only meeting rows count toward the description a screen reader gives the list.
    const auto meetings =
        std::ranges::count(rows, qul::SearchRowKind::Meeting, &qul::SearchRow::kind);
    setAccessibleDescription(meetings == 1 ? tr("1 meeting found")
                                           : tr("%1 meetings found").arg(meetings));
    for (const qul::SearchRow& r : rows) {
        auto* item = new QListWidgetItem(QString::fromStdString(r.text), this);
        item->setData(KindRole, static_cast<int>(r.kind));
        item->setData(KeyRole, QString::fromStdString(r.key));
        QString tip = item->text();
        // count() is 1 right after the first item is added, so the scope goes only to a leading
        // Info row, the header.
        if (count() == 1 && r.kind == qul::SearchRowKind::Info && !scope.isEmpty()) {
            item->setData(ScopeRole, scope);
            tip += u' ' + scope;
        }
        if (r.kind == qul::SearchRowKind::Meeting) {
            const QString when = ResultRowWhen(r.when);
            item->setData(WhenRole, when);
            tip += u'\n' + when;
        }
        if (!r.snippet.Empty()) {
            const std::string& t = r.snippet.text;
            // The snippet text is split into before, match and after at matchAt and matchLength,
            // offsets counted in bytes of the std::string.
            const QStringList parts{
                QString::fromStdString(t.substr(0, r.snippet.matchAt)),
                QString::fromStdString(t.substr(r.snippet.matchAt, r.snippet.matchLength)),
                QString::fromStdString(t.substr(r.snippet.matchAt + r.snippet.matchLength))};
            item->setData(SnippetRole, parts);
            tip += u'\n' + parts.join(QString());
        }
        item->setToolTip(tip);
        // A screen reader says what the row paints, the date and the match included.
        item->setData(Qt::AccessibleTextRole, QString(tip).replace(u'\n', QLatin1String(", ")));
    }
}

qul::SearchRowKind SearchResultList::RowKind(int row) const
{
    const QListWidgetItem* it = item(row);
    // A row that does not exist reads as Info, which OpenRow ignores.
    return it ? static_cast<qul::SearchRowKind>(it->data(KindRole).toInt())
              : qul::SearchRowKind::Info;
}

std::string SearchResultList::RowKey(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(KeyRole).toString().toStdString() : std::string();
}

void SearchResultList::OpenRow(int row)
{
    // A negative row, as from a click outside the items, and Info rows open nothing.
    if (row < 0 || RowKind(row) == qul::SearchRowKind::Info)
        return;
    // A meeting's row carries the same key as the section rows under it.
    const std::string key = RowKey(row);
    if (!key.empty())
        emit openMeeting(key);
}

int SearchResultList::ColumnWidth() const
{
    return search_layout::ColumnWidth(width(), viewport()->width());
}

bool SearchResultList::viewportEvent(QEvent* event)
{
    // A vertical scroll bar coming or going narrows the viewport without resizing the list:
    // the rows follow the column then too.
    if (event->type() == QEvent::Resize)
        scheduleDelayedItemsLayout();
    return QListWidget::viewportEvent(event);
}

void SearchResultList::mousePressEvent(QMouseEvent* event)
{
    // The base class handles selection first; the icon check only adds to it.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.row() != 0 || RowKind(0) != qul::SearchRowKind::Info)
        return;
    // Made relative to the row so it can be compared with the column width.
    const int x = event->position().toPoint().x() - visualRect(index).left();
    if (search_layout::OnAdvancedIcon(x, ColumnWidth()))
        // Queued: the dialog opens after the click is over, not inside it.
        QMetaObject::invokeMethod(this, &SearchResultList::advancedSearchRequested,
                                  Qt::QueuedConnection);
}

void SearchResultList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        OpenRow(indexAt(event->position().toPoint()).row());
}

void SearchResultList::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter are consumed here and never reach the base class, so they open the current
    // row.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}
