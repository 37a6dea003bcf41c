// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TodoItemDlg.h"

#include "core/store/TodoText.h"

#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"
#include "ui/common/SheetLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDialogWidth = 380;
constexpr int kDialogHeight = 250;
} // namespace

// Splits the stored to-do text into task, owner and due date for separate controls. Value() joins
// them back with the priority and done flag.
TodoItemDlg::TodoItemDlg(const qul::TodoItem& item, QWidget* parent, const QStringList& attendees,
                         const QDate& suggestedDue)
    : QDialog(parent)
{
    setWindowTitle(tr("Todo"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const qul::TodoText parts = qul::TodoText::Parse(item.text);
    m_text = new QPlainTextEdit(editor::StoredToEdit(parts.task), this);
    m_text->setObjectName(QStringLiteral("textBox"));
    m_text->setTabChangesFocus(true);
    m_priority = new QComboBox(this);
    m_priority->setObjectName(QStringLiteral("priorityBox"));
    m_priority->addItem(tr("Low"), int(qul::PriorityLow));
    m_priority->addItem(tr("Medium"), int(qul::PriorityNormal));
    m_priority->addItem(tr("High"), int(qul::PriorityHigh));
    // The combo index is taken to be the priority itself for 0 to 2. Any other value selects index
    // -1, showing no choice, which accept() then refuses.
    m_priority->setCurrentIndex(item.priority >= 0 && item.priority <= 2 ? item.priority : -1);
    m_done = new QCheckBox(tr("&Done"), this);
    m_done->setObjectName(QStringLiteral("doneBox"));
    m_done->setLayoutDirection(Qt::RightToLeft); // the text left of the box
    m_done->setChecked(item.done != 0);
    m_owner = new QComboBox(this);
    m_owner->setObjectName(QStringLiteral("ownerBox"));
    m_owner->setEditable(true);
    // The owner can be typed freely, but typed names are never added to the attendee choices.
    // currentText still returns them.
    m_owner->setInsertPolicy(QComboBox::NoInsert);
    m_owner->addItems(attendees);
    // On an editable combo this sets the edit text, so an owner who is not an attendee still
    // shows.
    m_owner->setCurrentText(QString::fromStdString(parts.owner));
    m_hasDue = new QCheckBox(tr("D&ue"), this);
    m_hasDue->setObjectName(QStringLiteral("dueBox"));
    m_due = new QDateEdit(this);
    m_due->setObjectName(QStringLiteral("dueDate"));
    m_due->setDisplayFormat(dateforms::ShortDateFormat(locale()));
    m_due->setCalendarPopup(true);
    // A stored due date wins over the suggestion. If neither exists, the date edit keeps its own
    // default, which is only used once the box is ticked.
    if (parts.due)
        m_due->setDate(editor::ToQDate(*parts.due));
    else if (suggestedDue.isValid())
        m_due->setDate(suggestedDue);
    m_hasDue->setChecked(parts.due.has_value());
    // The date stays editable only while the box is ticked. The chosen date is kept while
    // unticked, but Value() ignores it.
    m_due->setEnabled(m_hasDue->isChecked());
    connect(m_hasDue, &QCheckBox::toggled, m_due, &QWidget::setEnabled);
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(tr("&Todo"), m_text), 0, 0, Qt::AlignTop);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(label(tr("&Priority"), m_priority), 1, 0);
    grid->addWidget(m_priority, 1, 1);
    grid->addWidget(label(tr("O&wner"), m_owner), 2, 0);
    grid->addWidget(m_owner, 2, 1);
    grid->addWidget(m_hasDue, 3, 0);
    grid->addWidget(m_due, 3, 1);
    grid->addWidget(m_done, 4, 1, Qt::AlignRight);
    // Only the text row grows when the dialog is resized.
    grid->setRowStretch(0, 1);
    layout->addLayout(grid, 1);
    layout->addWidget(editor::MakeOkCancelBox(this));
    resize(kDialogWidth, kDialogHeight);
    m_text->setFocus();
    // Value() is snapshotted after every control is filled, so any change to text, owner, due,
    // priority or done counts as an edit.
    editor::AskBeforeDiscard(
        this, [this, opened = Value()] { return Value() != opened; },
        tr("Discard the changes to this to-do?"));
}

// Rebuilds the item from the controls. Owner is trimmed, and due is included only when ticked.
// Priority is read from the selected item's data, not its index. With no selection, currentData is
// an invalid variant and toInt() gives 0, but accept() keeps the dialog open in that state.
qul::TodoItem TodoItemDlg::Value() const
{
    qul::TodoItem item;
    qul::TodoText parts;
    parts.task = editor::EditToStored(m_text->toPlainText());
    parts.owner = m_owner->currentText().trimmed().toStdString();
    if (m_hasDue->isChecked())
        parts.due = editor::FromQDate(m_due->date());
    item.text = parts.Stored();
    item.priority = m_priority->currentData().toInt();
    item.done = m_done->isChecked() ? 1 : 0;
    return item;
}

void TodoItemDlg::accept()
{
    if (m_priority->currentIndex() < 0) {
        m_priority->setFocus();
        return;
    }
    QDialog::accept();
}
