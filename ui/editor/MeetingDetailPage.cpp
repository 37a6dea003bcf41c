// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/MeetingDetailPage.h"

#include "core/import/NotesStore.h"
#include "core/store/TemplateLibrary.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"
#include "ui/common/Feedback.h"
#include "ui/common/ImportListDlg.h"
#include "ui/common/SheetLook.h"
#include "ui/editor/SelectIconDlg.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Extra space added to the icon's size to make the button's size; also the gap between the button
// and the notes group.
constexpr int kIconButtonMargin = 8;
constexpr int kNotesMinHeight = 90;
constexpr int kFieldMinWidth = 300;
} // namespace

MeetingDetailPage::MeetingDetailPage(const EditorContext& context, QWidget* parent)
    : SheetPage(context, parent)
{
    // Each line edit gets an object name, by which tests find it, and a minimum width so that long
    // values fit.
    const auto lineEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMinimumWidth(kFieldMinWidth);
        return edit;
    };
    m_title = lineEdit("titleBox");
    m_meetingId = lineEdit("meetingIdBox");
    m_date = new QDateTimeEdit(this);
    m_date->setObjectName(QStringLiteral("datePicker"));
    // The date and time display format follows the page's locale.
    m_date->setDisplayFormat(dateforms::DateTimeFormat(locale()));
    m_date->setCalendarPopup(true);
    m_venue = lineEdit("venueBox");
    m_presidedBy = lineEdit("presidedByBox");

    m_icon = new QToolButton(this);
    m_icon->setObjectName(QStringLiteral("iconButton"));
    m_icon->setIconSize(QSize(kMeetingIconWidth, kMeetingIconHeight));
    m_icon->setFixedSize(kMeetingIconWidth + kIconButtonMargin,
                         kMeetingIconHeight + kIconButtonMargin);
    m_icon->setToolTip(tr("Choose the meeting icon"));
    connect(m_icon, &QToolButton::clicked, this, &MeetingDetailPage::OnIcon);

    auto* notesGroup = new QGroupBox(tr("Calendar Notes"), this);
    auto* groupLayout = new QHBoxLayout(notesGroup);
    m_import = editor::MakeButton(tr("Impo&rt"), notesGroup);
    m_import->setObjectName(QStringLiteral("importButton"));
    m_export = editor::MakeButton(tr("E&xport"), notesGroup);
    m_export->setObjectName(QStringLiteral("exportButton"));
    groupLayout->addWidget(m_import);
    groupLayout->addWidget(m_export);
    connect(m_import, &QPushButton::clicked, this, &MeetingDetailPage::OnImport);
    connect(m_export, &QPushButton::clicked, this, &MeetingDetailPage::OnExport);

    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("notesBox"));
    m_notes->setTabChangesFocus(true);
    m_notes->setMinimumHeight(kNotesMinHeight);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* iconRow = new QHBoxLayout;
    iconRow->addWidget(m_icon);
    iconRow->addSpacing(kIconButtonMargin);
    iconRow->addWidget(notesGroup, 1);

    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The template box exists only in add mode with a library that has at least one name;
    // otherwise m_template stays null.
    if (context.addMode && context.templates) {
        if (const std::vector<std::string> names = context.templates->Names(); !names.empty()) {
            m_template = new QComboBox(this);
            m_template->setObjectName(QStringLiteral("templateBox"));
            // "(None)" sits at index 0, so any index above 0 names a template.
            m_template->addItem(tr("(None)"));
            for (const std::string& name : names)
                m_template->addItem(editor::ToQString(name));
            // Chosen by the user, not set by the page: only then are the fields replaced.
            connect(m_template, &QComboBox::activated, this, [this](int index) {
                // Picking "(None)" emits nothing, so fields already filled from a template keep
                // their values.
                if (index > 0)
                    emit templateChosen(m_template->itemText(index));
            });
            form->addRow(tr("&From template"), m_template);
        }
    }
    form->addRow(tr("T&itle"), m_title);
    form->addRow(tr("&Meeting Id"), m_meetingId);
    form->addRow(tr("&Date"), m_date);
    form->addRow(tr("&Venue"), m_venue);
    form->addRow(tr("&Presided By"), m_presidedBy);
    // With the icon button as the label's buddy, the label's mnemonic moves focus to the button.
    auto* iconLabel = new QLabel(tr("I&con"), this);
    iconLabel->setBuddy(m_icon);
    // A button that shows only a picture is named by its label.
    m_icon->setAccessibleName(QString(iconLabel->text()).remove(QLatin1Char('&')));
    form->addRow(iconLabel, iconRow);
    form->addRow(tr("N&otes"), m_notes);
}

void MeetingDetailPage::Load()
{
    // The key comes from the context after reading, so the record Save writes carries the key the
    // page was opened for.
    m_record = Store().GetMeeting(Context().key);
    m_record.key = Context().key;
    m_title->setText(editor::ToQString(m_record.title));
    m_meetingId->setText(editor::ToQString(m_record.meetingId));
    // Seconds are dropped from the stored time before the picker shows it.
    editor::SetPickerValue(m_date, m_record.dateTime.WithoutSeconds());
    m_venue->setText(editor::ToQString(m_record.venue));
    m_presidedBy->setText(editor::ToQString(m_record.presidedBy));
    m_notes->setPlainText(editor::StoredToEdit(m_record.notes));
    // Long texts show their beginning.
    for (QLineEdit* edit : {m_title, m_meetingId, m_venue, m_presidedBy})
        edit->setCursorPosition(0);
    ShowIcon();
    // The baseline comes from the controls rather than from m_record, so whatever the controls
    // change while showing values (dropped seconds, text conversion) does not count as an edit
    // when Edited compares Record() with it.
    m_loaded = Record();
}

qul::Meeting MeetingDetailPage::Record() const
{
    // Starting from m_record keeps the fields that have no control, such as the icon and the key;
    // only the fields with a control are replaced.
    qul::Meeting m = m_record;
    m.title = editor::ToStd(m_title->text());
    m.meetingId = editor::ToStd(m_meetingId->text());
    m.dateTime = editor::FromQDateTime(m_date->dateTime());
    m.venue = editor::ToStd(m_venue->text());
    m.presidedBy = editor::ToStd(m_presidedBy->text());
    m.notes = editor::EditToStored(m_notes->toPlainText());
    return m;
}

// Read from the picker, so a template applies to the date shown now, including an unsaved change.
qul::DateTime MeetingDetailPage::Start() const
{
    return editor::FromQDateTime(m_date->dateTime());
}

void MeetingDetailPage::FillFrom(const qul::Meeting& m)
{
    // The page loads first if it has not yet, so the template's values are put over the loaded
    // fields. Only the title, venue and presider are set; the meeting id, date, notes and icon
    // keep their values.
    EnsureLoaded();
    m_title->setText(editor::ToQString(m.title));
    m_venue->setText(editor::ToQString(m.venue));
    m_presidedBy->setText(editor::ToQString(m.presidedBy));
    for (QLineEdit* edit : {m_title, m_venue, m_presidedBy})
        edit->setCursorPosition(0);
}

void MeetingDetailPage::Save()
{
    qul::Meeting m = Record();
    // Only a new meeting gets a trimmed title, and "No Subject" for none.
    if (Context().addMode)
        m.title = qul::TitleOrNoSubject(m.title);
    Store().UpdateMeeting(m);
    // m_record becomes what was written, including the title as add mode changed it.
    m_record = m;
}

void MeetingDetailPage::ShowIcon()
{
    const QList<QPixmap>& icons = MeetingIcons();
    // An index outside the strip, such as -1, shows no icon.
    m_icon->setIcon(m_record.icon >= 0 && m_record.icon < icons.size() ? QIcon(icons[m_record.icon])
                                                                       : QIcon());
}

void MeetingDetailPage::OnIcon()
{
    SelectIconDlg dlg(this);
    // The dialog starts on the current icon.
    dlg.SetSelectedIndex(m_record.icon);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_record.icon = dlg.SelectedIndex();
    ShowIcon();
}

void MeetingDetailPage::OnImport()
{
    ImportListDlg dlg(ImportListDlg::Notes, this);
    qul::NotesStore* notes = Context().notes;
    // Without an available store the dialog opens with no rows, so nothing can be chosen and the
    // joined text stays empty.
    if (notes && notes->Available())
        for (const qul::Note& note : notes->ListNotes())
            dlg.AddRow(editor::ToQString(note.body), note.body);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Each chosen body with text is followed by a CRLF: choosing "a", "" and "b" gives
    // "a\r\nb\r\n".
    std::string joined;
    for (const std::string& body : dlg.Chosen())
        if (!body.empty()) // notes without text add nothing
            joined += body + "\r\n";
    if (joined.empty())
        return;
    // The notes as they stand in the box, unsaved edits included, then a CRLF, then the chosen
    // notes: with "x" in the box and "a" chosen, the stored text is "x\r\na\r\n".
    const std::string text = editor::EditToStored(m_notes->toPlainText()) + "\r\n" + joined;
    m_notes->setPlainText(editor::StoredToEdit(text));
}

void MeetingDetailPage::OnExport()
{
    qul::NotesStore* notes = Context().notes;
    if (!notes || !notes->Available()) {
        // The status bar, not a box: the store's absence was reported at start.
        feedback::Status(tr("The notes were not exported: no calendar store is available."));
        return;
    }
    // The text exported is the box's current content, not the stored notes. The status message is
    // shown only when guard::Run reports success.
    if (guard::Run(this, tr("The note could not be exported."),
                   [&] { notes->ExportNote(editor::EditToStored(m_notes->toPlainText())); }))
        feedback::Status(tr("Exported the notes of '%1'").arg(m_title->text()));
}
