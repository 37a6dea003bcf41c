// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/TodoListView.h"

#include "core/store/MeetingStore.h"
#include "core/store/TodoRows.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/calendar/TodoListModel.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/MeetingOperations.h"
#include "ui/common/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// The platform style draws no focus on a row of a table: the row that Enter and Space act on
// gets the dotted frame of the calendar lists, each cell drawing its part of it.
class RowFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const auto* table = static_cast<const QTableView*>(parent());
        const QModelIndex current = table->currentIndex();
        if (!table->hasFocus() || current.row() != index.row())
            return;
        const int last = table->model()->columnCount() - 1;
        painter->save();
        painter->setClipRect(option.rect);
        calpaint::DrawFocusFrame(*painter,
                                 table->visualRect(current.siblingAtColumn(0))
                                     .united(table->visualRect(current.siblingAtColumn(last))));
        painter->restore();
    }
};

// Widths of the columns beside the to-do's own text, at their ease. The Done column is never
// narrower than its heading.
constexpr std::array<std::pair<int, int>, 5> kSideColumns = {{{TodoListModel::PriorityColumn, 80},
                                                              {TodoListModel::MeetingColumn, 180},
                                                              {TodoListModel::DateColumn, 150},
                                                              {TodoListModel::OwnerColumn, 140},
                                                              {TodoListModel::DueColumn, 100}}};
constexpr int kDoneEase = 48;
// Room for the sort arrow and the heading's margins beside its text.
constexpr int kHeadingPadding = 28;
// The share of the width the to-do's text keeps however narrow the table.
constexpr double kTextShare = 0.4;

// With no row to carry it, the focus goes round the whole table; focus and current row
// repaint it all, as the row's frame spans every cell.
class TodoTable : public QTableView {
public:
    using QTableView::QTableView;

    // The side columns give up width in proportion, so that the text (which stretches) stays
    // readable in a narrow window.
    void FitColumns()
    {
        const int width = viewport()->width();
        const QString doneHeading =
            model() ? model()->headerData(TodoListModel::DoneColumn, Qt::Horizontal).toString()
                    : QString();
        const int done =
            std::max(kDoneEase, horizontalHeader()->fontMetrics().horizontalAdvance(doneHeading) +
                                    kHeadingPadding);
        horizontalHeader()->resizeSection(TodoListModel::DoneColumn, done);
        int side = 0;
        for (const auto& [column, ease] : kSideColumns)
            side += ease;
        const double scale = std::clamp((width * (1 - kTextShare) - done) / side, 0.0, 1.0);
        for (const auto& [column, ease] : kSideColumns)
            horizontalHeader()->resizeSection(column, std::max(24, int(ease * scale)));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        FitColumns();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (!hasFocus() || currentIndex().isValid())
            return;
        QPainter painter(viewport());
        calpaint::DrawFocusFrame(painter, viewport()->rect());
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QTableView::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QTableView::focusOutEvent(event);
        viewport()->update();
    }
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableView::currentChanged(current, previous);
        viewport()->update();
    }
};

// The priority column chooses from the three words; the choice is taken at once.
class PriorityDelegate : public RowFocusDelegate {
public:
    using RowFocusDelegate::RowFocusDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("priorityChoice"));
        for (int p : {qul::PriorityLow, qul::PriorityNormal, qul::PriorityHigh})
            box->addItem(TodoListModel::PriorityWord(p), p);
        connect(box, &QComboBox::activated, this, [this, box] {
            auto* self = const_cast<PriorityDelegate*>(this);
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        box->setCurrentIndex(box->findData(index.data(Qt::EditRole)));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        const QVariant chosen = static_cast<QComboBox*>(editor)->currentData();
        if (chosen.isValid())
            model->setData(index, chosen, Qt::EditRole);
    }
};

} // namespace

TodoListView::TodoListView(CalendarContext context, QWidget* parent)
    : QWidget(parent), m_context(context), m_model(new TodoListModel(this)),
      m_filter(new TodoFilterModel(this))
{
    setObjectName(QStringLiteral("todoView"));
    // The meeting's page under the calendar would show between the filters.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    auto* filters = new QHBoxLayout;
    m_openOnly = new QCheckBox(tr("&Open only"), this);
    m_openOnly->setObjectName(QStringLiteral("openOnly"));
    m_openOnly->setChecked(true);
    m_highOnly = new QCheckBox(tr("Hi&gh priority"), this);
    m_highOnly->setObjectName(QStringLiteral("highOnly"));
    auto* label = new QLabel(tr("Fi&lter:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("todoFilter"));
    m_text->setClearButtonEnabled(true);
    m_text->setPlaceholderText(tr("Text of the to-do or title of the meeting"));
    label->setBuddy(m_text);
    m_mine = new QCheckBox(tr("Mi&ne"), this);
    m_mine->setObjectName(QStringLiteral("mineOnly"));
    m_mine->setToolTip(tr("The to-dos whose owner is your name as set in Preferences"));
    auto* ownerLabel = new QLabel(tr("O&wner:"), this);
    m_owner = new QComboBox(this);
    m_owner->setObjectName(QStringLiteral("ownerFilter"));
    m_owner->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ownerLabel->setBuddy(m_owner);
    filters->addWidget(m_openOnly);
    filters->addWidget(m_highOnly);
    filters->addWidget(m_mine);
    filters->addSpacing(12);
    filters->addWidget(ownerLabel);
    filters->addWidget(m_owner);
    filters->addSpacing(12);
    filters->addWidget(label);
    filters->addWidget(m_text, 1);
    column->addLayout(filters);

    m_filter->setSourceModel(m_model);
    m_filter->setSortRole(TodoListModel::SortRole);
    auto* table = new TodoTable(this);
    m_table = table;
    m_table->setObjectName(QStringLiteral("todoTable"));
    m_table->setAccessibleName(tr("To-Dos"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table, as it leaves every other list of the window; arrows move in it.
    m_table->setTabKeyNavigation(false);
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_table->setItemDelegate(new RowFocusDelegate(m_table));
    m_table->setItemDelegateForColumn(TodoListModel::PriorityColumn, new PriorityDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    m_table->setSortingEnabled(true);
    // The newest meetings' to-dos first: the old ones are mostly done.
    m_table->sortByColumn(TodoListModel::DateColumn, Qt::DescendingOrder);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(TodoListModel::TextColumn, QHeaderView::Stretch);
    table->FitColumns();
    column->addWidget(m_table, 1);

    connect(m_openOnly, &QCheckBox::toggled, m_filter, &TodoFilterModel::SetOpenOnly);
    connect(m_highOnly, &QCheckBox::toggled, m_filter, &TodoFilterModel::SetHighOnly);
    connect(m_text, &QLineEdit::textChanged, m_filter, &TodoFilterModel::SetText);
    connect(m_mine, &QCheckBox::toggled, this, &TodoListView::ApplyOwnerFilter);
    connect(m_owner, &QComboBox::currentIndexChanged, this, &TodoListView::ApplyOwnerFilter);
    FillOwners();
    connect(m_model, &TodoListModel::changeWanted, this, &TodoListView::Change);
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == TodoListModel::PriorityColumn)
            m_table->edit(index);
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TodoListView::selectionChanged);
    // A double-click or Enter on a row.
    connect(m_table, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.column() == TodoListModel::DoneColumn ||
            index.column() == TodoListModel::PriorityColumn)
            return;
        const std::string key = m_model->Row(m_filter->mapToSource(index).row()).key;
        m_context.operations.EditMeetingTodos(key);
    });
}

std::string TodoListView::SelectionKey() const
{
    const QModelIndex current = m_filter->mapToSource(m_table->currentIndex());
    return current.isValid() ? m_model->Row(current.row()).key : std::string();
}

void TodoListView::Refill()
{
    std::string key;
    int item = -1;
    if (const QModelIndex current = m_filter->mapToSource(m_table->currentIndex());
        current.isValid()) {
        key = m_model->Row(current.row()).key;
        item = m_model->Row(current.row()).index;
    }
    m_model->SetRows(qul::CollectTodos(m_context.store), m_context.store.GetClock().Now());
    FillOwners();
    const auto told = qScopeGuard([this] { emit selectionChanged(); });
    if (key.empty()) {
        ShowAroundToday();
        return;
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const qul::MeetingTodo& r = m_model->Row(row);
        if (r.key == key && r.index == item) {
            const QModelIndex at = m_filter->mapFromSource(m_model->index(row, 0));
            if (at.isValid())
                m_table->setCurrentIndex(at);
            break;
        }
    }
}

void TodoListView::ShowAroundToday()
{
    // The first row shown whose meeting is not after today; the last when all are.
    const int64_t tomorrow =
        m_context.store.GetClock().Now().StartOfDay().AddDays(1).SerialSeconds();
    const int rows = m_filter->rowCount();
    if (rows == 0)
        return;
    int row = 0;
    while (row < rows - 1 && m_model->Row(m_filter->mapToSource(m_filter->index(row, 0)).row())
                                     .dateTime.SerialSeconds() >= tomorrow)
        ++row;
    // Once the view just shown has its size and the table its rows laid out.
    QTimer::singleShot(
        0, m_table,
        [this, at = QPersistentModelIndex(m_filter->index(row, TodoListModel::TextColumn))] {
            if (at.isValid())
                m_table->scrollTo(at, QAbstractItemView::PositionAtCenter);
        });
}

void TodoListView::FillOwners()
{
    const QString chosen = m_owner->currentData().toString();
    const QSignalBlocker quiet(m_owner);
    m_owner->clear();
    m_owner->addItem(tr("Everyone"), QString());
    for (const QString& owner : m_model->Owners())
        m_owner->addItem(owner, owner);
    // A chosen owner whose to-dos are gone stays chosen: the list then says there are none.
    int at = m_owner->findData(chosen);
    if (at < 0) {
        m_owner->addItem(chosen, chosen);
        at = m_owner->count() - 1;
    }
    m_owner->setCurrentIndex(at);
    // Without a name of one's own "Mine" would stand for everyone.
    const bool named = !m_context.operations.OwnName().empty();
    if (!named)
        m_mine->setChecked(false);
    m_mine->setEnabled(named);
}

void TodoListView::ApplyOwnerFilter()
{
    // "Mine" stands for the owner box while it is ticked.
    m_owner->setEnabled(!m_mine->isChecked());
    m_filter->SetOwner(m_mine->isChecked()
                           ? QString::fromStdString(m_context.operations.OwnName()).trimmed()
                           : m_owner->currentData().toString());
}

void TodoListView::Change(const qul::MeetingTodo& row, const qul::TodoItem& now)
{
    const qul::MeetingFileSet before = m_context.store.ReadFiles(row.key);
    bool replaced = false;
    if (!guard::Run(this, tr("The to-do could not be changed."), [&] {
            replaced = qul::ReplaceTodo(m_context.store, row.key, row.index, row.item, now);
        }))
        return;
    if (replaced)
        m_context.operations.MeetingChanged(before);
    else
        msg::Information(this, tr("Another program has changed the to-dos of this meeting. The "
                                  "list now shows them as they are."));
    // After the view has finished with the row it asked about.
    QTimer::singleShot(0, this, &TodoListView::Refill);
}
