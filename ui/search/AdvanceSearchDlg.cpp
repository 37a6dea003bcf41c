// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/AdvanceSearchDlg.h"

#include "ui/common/DateForms.h"
#include "ui/common/SheetLook.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

// Shows the search options in a dialog and reads them back. The constructor sets each control from
// the options given and keeps a copy of them. Options() starts from that copy and overwrites the
// range flag, both days and the seven section flags from the controls, so fields the dialog does
// not show, and the times of day, come out as they went in. The range's labels and pickers are
// shown only while its box is ticked.
constexpr int kTextWidth = 260;
constexpr int kPickerWidth = 120;

// Drops the time of day; WithDate puts it back when the options are read.
QDate ToQDate(const qul::DateTime& d)
{
    return QDate(d.Year(), d.Month(), d.Day());
}

// The picked day with the time of day the option had.
qul::DateTime WithDate(const qul::DateTime& old, const QDate& d)
{
    // E.g. an option at 09:30:00 and a picked day give that day at 09:30:00.
    return qul::DateTime::FromParts(d.year(), d.month(), d.day(), old.Hour(), old.Minute(),
                                    old.Second());
}

QDateEdit* MakePicker(const qul::DateTime& value, const char* name, QWidget* parent)
{
    auto* picker = new QDateEdit(ToQDate(value), parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(dateforms::ShortDateFormat(picker->locale()));
    picker->setCalendarPopup(true);
    picker->setMinimumWidth(kPickerWidth);
    // Hidden pickers keep their place, so the dialog does not jump when the box is ticked.
    QSizePolicy policy = picker->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    picker->setSizePolicy(policy);
    return picker;
}

QCheckBox* MakeCheck(const QString& caption, int32_t value, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Any non-zero flag ticks the box; Options() writes 1 or 0 back.
    box->setChecked(value != 0);
    return box;
}

} // namespace

AdvanceSearchDlg::AdvanceSearchDlg(const qul::SearchOptions& options, const QString& text,
                                   QWidget* parent)
    : QDialog(parent), m_options(options)
{
    setWindowTitle(tr("Advanced Search"));
    setObjectName(QStringLiteral("advanceSearchDlg"));

    auto* textLabel = new QLabel(tr("Te&xt To be Searched"), this);
    // Starts with the caller's text, selected at the end of the constructor so typing replaces it.
    m_text = new QLineEdit(text, this);
    m_text->setObjectName(QStringLiteral("searchText"));
    m_text->setMinimumWidth(kTextWidth);
    textLabel->setBuddy(m_text);

    auto* dates = new QGroupBox(tr("Date "), this);
    m_dateRange = MakeCheck(tr("&Date Range"), options.dateRange, "dateRange", dates);
    m_fromLabel = new QLabel(tr("&From"), dates);
    m_from = MakePicker(options.from, "fromDate", dates);
    m_fromLabel->setBuddy(m_from);
    m_toLabel = new QLabel(tr("T&o"), dates);
    m_to = MakePicker(options.to, "toDate", dates);
    m_toLabel->setBuddy(m_to);
    // The labels keep their space while hidden, as the pickers do.
    for (QLabel* label : {m_fromLabel, m_toLabel}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }
    auto* dateGrid = new QGridLayout(dates);
    // The range box spans all four columns above the From and To pairs; the two picker columns
    // take the spare width.
    dateGrid->addWidget(m_dateRange, 0, 0, 1, 4);
    dateGrid->addWidget(m_fromLabel, 1, 0);
    dateGrid->addWidget(m_from, 1, 1);
    dateGrid->addWidget(m_toLabel, 1, 2);
    dateGrid->addWidget(m_to, 1, 3);
    dateGrid->setColumnStretch(1, 1);
    dateGrid->setColumnStretch(3, 1);

    auto* sections = new QGroupBox(tr("Search Text In"), this);
    m_details = MakeCheck(tr("&Meeting Details"), options.details, "details", sections);
    m_agenda = MakeCheck(tr("&Agenda"), options.agenda, "agenda", sections);
    m_attendees = MakeCheck(tr("Att&endees"), options.attendees, "attendees", sections);
    m_todo = MakeCheck(tr("&Todo"), options.todo, "todo", sections);
    m_minutes = MakeCheck(tr("M&inutes"), options.minutes, "minutes", sections);
    m_documents = MakeCheck(tr("Doc&ument"), options.documents, "documents", sections);
    m_notes = MakeCheck(tr("&Notes"), options.notes, "notes", sections);
    auto* sectionGrid = new QGridLayout(sections);
    QCheckBox* const order[] = {m_details, m_agenda,    m_attendees, m_todo,
                                m_minutes, m_documents, m_notes};
    // Two per row in the order above: the seven boxes fill three rows and the first cell of a
    // fourth.
    for (int i = 0; i < std::ssize(order); ++i)
        sectionGrid->addWidget(order[i], i / 2, i % 2);

    auto* column = new QVBoxLayout(this);
    column->addWidget(textLabel);
    column->addWidget(m_text);
    column->addWidget(dates);
    column->addWidget(sections);
    QDialogButtonBox* buttons = editor::MakeOkCancelBox(this, tr("&Search"), tr("&Cancel"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("searchButton"));
    column->addWidget(buttons);
    setLayout(column);
    // The dialog's size is fixed to what its content needs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // clicked fires only on the user's ticks, so the call right after sets the starting state from
    // the options.
    connect(m_dateRange, &QCheckBox::clicked, this, &AdvanceSearchDlg::ApplyDateRule);
    ApplyDateRule();
    m_text->setFocus();
    m_text->selectAll();
}

void AdvanceSearchDlg::ApplyDateRule()
{
    const bool shown = m_dateRange->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_fromLabel), static_cast<QWidget*>(m_from),
                       static_cast<QWidget*>(m_toLabel), static_cast<QWidget*>(m_to)})
        w->setVisible(shown);
}

qul::SearchOptions AdvanceSearchDlg::Options() const
{
    qul::SearchOptions o = m_options;
    // Both days are read even when the range is not ticked, so picked days are kept in the
    // options.
    o.from = WithDate(m_options.from, m_from->date());
    o.to = WithDate(m_options.to, m_to->date());
    o.dateRange = m_dateRange->isChecked() ? 1 : 0;
    o.details = m_details->isChecked() ? 1 : 0;
    o.agenda = m_agenda->isChecked() ? 1 : 0;
    o.attendees = m_attendees->isChecked() ? 1 : 0;
    o.todo = m_todo->isChecked() ? 1 : 0;
    o.minutes = m_minutes->isChecked() ? 1 : 0;
    o.documents = m_documents->isChecked() ? 1 : 0;
    o.notes = m_notes->isChecked() ? 1 : 0;
    return o;
}

QString AdvanceSearchDlg::Text() const
{
    // The text as typed, not trimmed.
    return m_text->text();
}
