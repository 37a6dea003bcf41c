// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/ItemPage.h"

#include "ui/common/FocusOutline.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/SheetLook.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kListMinWidth = 300;
constexpr int kListMinHeight = 180;
constexpr int kTextBoxHeight = 70;

// The model and the delegate are parented to the list, so they go with it. RowListPage later casts
// back to exactly these types.
QListView* MakeRowList(const editor::RowLook& look)
{
    auto* list = new QListView;
    list->setObjectName(QStringLiteral("itemList"));
    list->setModel(new QStandardItemModel(list));
    list->setItemDelegate(new editor::ItemRowDelegate(look, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // In-place editing is off by default; a page such as AttendeesPage turns on its own trigger.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the height the look gives, so the view need not measure each row.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}
} // namespace

// Gives the first image of the strip for this bitmap id and width, or a null pixmap when the strip
// is empty.
QPixmap RowPicture(int bitmapId, int width)
{
    const QList<QPixmap> images = LoadImageStrip(bitmapId, width);
    return images.isEmpty() ? QPixmap() : images.first();
}

ItemPage::ItemPage(const EditorContext& context, QAbstractItemView* view, QWidget* parent)
    : SheetPage(context, parent), m_view(view)
{
    // The page takes ownership of the view.
    m_view->setParent(this);
    m_view->setMinimumSize(kListMinWidth, kListMinHeight);
    // Its rows draw no focus, and an empty list has none to draw it on.
    new FocusOutline(m_view);
    // SetMark also calls MarkChanged itself, so a page's MarkChanged may run more than once for
    // one change and should tolerate that.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { MarkChanged(); });

    auto* layout = new QHBoxLayout(this);
    m_left = new QVBoxLayout;
    m_left->addWidget(m_view, 1);
    layout->addLayout(m_left, 1);
    m_buttons = new QVBoxLayout;
    // The stretch stays last in the column and pushes the buttons to the top in the order they
    // were added.
    m_buttons->addStretch(1);
    layout->addLayout(m_buttons);
}

int ItemPage::Mark() const
{
    return editor::SelectionMark(m_view);
}

void ItemPage::showEvent(QShowEvent* event)
{
    // The name is set at first show rather than in the constructor, because TabCaption is virtual
    // and would not reach the page's override there. For example, "A&genda" becomes "Agenda"; a
    // name already set is left alone.
    if (m_view->accessibleName().isEmpty())
        m_view->setAccessibleName(QString(TabCaption()).remove(QLatin1Char('&')));
    SheetPage::showEvent(event);
}

QPushButton* ItemPage::Button(const QString& objectName) const
{
    // Searches every descendant by object name and gives null when none matches.
    return findChild<QPushButton*>(objectName);
}

void ItemPage::AddListButtons(const ListButtons& buttons)
{
    connect(AddButton(tr("&Add"), QStringLiteral("addButton")), &QPushButton::clicked, this,
            [this] { OnAdd(); });
    QPushButton* mod = AddButton(tr("&Mod"), QStringLiteral("modButton"));
    QPushButton* del = AddButton(tr("&Del"), QStringLiteral("delButton"));
    // The short captions are read aloud in full, with what they act on.
    //: %1 is what the button acts on, such as "the Marked Agenda Item"
    mod->setAccessibleName(tr("Modify %1").arg(buttons.marked));
    //: %1 is what the button acts on, such as "the Marked Agenda Item"
    del->setAccessibleName(tr("Delete %1").arg(buttons.marked));
    connect(mod, &QPushButton::clicked, this, [this] { OnMod(); });
    connect(del, &QPushButton::clicked, this,
            [this, question = buttons.deleteQuestion] { DeleteMarked(question); });
    if (!buttons.moves)
        return;
    // "Down" takes its w: the d belongs to Del.
    connect(AddButton(tr("&Up"), QStringLiteral("upButton")), &QPushButton::clicked, this,
            [this] { MoveMarked(-1); });
    connect(AddButton(tr("Do&wn"), QStringLiteral("downButton")), &QPushButton::clicked, this,
            [this] { MoveMarked(+1); });
}

QPushButton* ItemPage::AddButton(const QString& caption, const QString& objectName)
{
    QPushButton* button = editor::MakeButton(caption, this);
    button->setObjectName(objectName);
    // count() - 1 is the index of the closing stretch, so each button goes just above it.
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    return button;
}

void ItemPage::SetBelowList(QWidget* widget, int stretch)
{
    m_left->addWidget(widget, stretch);
}

QPlainTextEdit* ItemPage::AddTextBox(const QString& objectName)
{
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setAccessibleName(tr("Full Text of the Marked Row"));
    box->setFixedHeight(kTextBoxHeight);
    new FocusOutline(box); // read-only: no cursor shows the focus
    SetBelowList(box);
    return box;
}

void ItemPage::SetMark(int row)
{
    editor::SetSelectionMark(m_view, row);
    MarkChanged();
}

void ItemPage::MoveMarked(int delta)
{
    const int mark = Mark();
    const int target = editor::MoveTarget(mark, delta, RowCount());
    // A negative target means no move, for example no mark or the first row moved up, and the rows
    // stay untouched.
    if (target < 0)
        return;
    SwapRows(mark, target);
    // The rows are redrawn first and then the moved item is marked again, so the mark follows the
    // item to its new place.
    RefreshRows();
    SetMark(target);
}

void ItemPage::DeleteMarked(const QString& question)
{
    const int mark = Mark();
    if (mark < 0 || !editor::AskYesNo(this, question))
        return;
    // The mark is cleared before the row is erased, so the view never holds a selection of a
    // removed row. Arrange then lets a page reorder, as AgendaPage sorts by time of day.
    SetMark(-1);
    EraseRow(mark);
    Arrange();
}

// The casts hold only because MakeRowList built the view as a QListView with a QStandardItemModel
// and an ItemRowDelegate.
RowListPage::RowListPage(const EditorContext& context, const editor::RowLook& look, QWidget* parent)
    : ItemPage(context, MakeRowList(look), parent), m_list(static_cast<QListView*>(View())),
      m_model(static_cast<QStandardItemModel*>(m_list->model())),
      m_delegate(static_cast<editor::ItemRowDelegate*>(m_list->itemDelegate()))
{
}

void RowListPage::RefreshRows()
{
    QList<editor::ListRow> rows;
    // Every row is rebuilt from Row(i) on each refresh and handed to FillRows together.
    for (int i = 0; i < RowCount(); ++i)
        rows.append(Row(i));
    editor::FillRows(m_list, m_model, rows);
}
