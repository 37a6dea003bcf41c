// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/SheetLook.h"

#include "ui/common/Messages.h"
#include "ui/common/Theme.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QWizard>

namespace editor {

QString StyleCaption(const QString& style2003, const QString& styleXp)
{
    // Both Style XP and the System look get the styleXp caption.
    return CurrentTheme().look == Look::Style2003 ? style2003 : styleXp;
}

void StyleButton(QAbstractButton* button)
{
    const Theme& theme = CurrentTheme();
    // Outside Style 2003 the style sheet is cleared, so a button restyled after a change of look
    // loses the old rules.
    if (theme.look != Look::Style2003) {
        button->setStyleSheet(QString());
        return;
    }
    // %1 is the face lightened by 4%, %3 the highlight for hover and focus, and %4 a darker
    // highlight for pressing. %5, the theme's greyed-text colour, serves both for the text and for
    // the border of a disabled button.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; padding: 3px 10px; "
                       "min-width: 56px; min-height: 17px; }"
                       "QPushButton:hover, QPushButton:focus { background: %3; }"
                       "QPushButton:pressed { background: %4; }"
                       "QPushButton:disabled { color: %5; border-color: %5; }")
            .arg(theme.face.lighter(104).name(), theme.border.name(), theme.highlight.name(),
                 theme.highlight.darker(115).name(), theme.disabledText.name()));
}

QPushButton* MakeButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // Without autoDefault, a button that takes the focus does not become the default one, so Enter
    // still presses the dialog's OK.
    button->setAutoDefault(false);
    StyleButton(button);
    return button;
}

void StyleTabs(QTabWidget* tabs)
{
    const Theme& theme = CurrentTheme();
    if (theme.look != Look::Style2003) {
        tabs->setStyleSheet(QString());
        return;
    }
    // The pane is moved up by 1px under the tabs, and the selected tab's lower border takes the
    // pane's face colour so the two join. Unselected tabs sit 2px lower and are shaded 8% darker.
    tabs->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: 1px solid %1; background: %2; top: -1px; }"
                       "QTabBar::tab { background: %3; border: 1px solid %1; padding: 4px 10px; "
                       "margin-right: 1px; }"
                       "QTabBar::tab:selected { background: %2; border-bottom-color: %2; }"
                       "QTabBar::tab:!selected { margin-top: 2px; }"
                       "QTabBar::tab:hover { background: %4; }")
            .arg(theme.border.name(), theme.face.name(), theme.face.darker(108).name(),
                 theme.highlight.name()));
}

QDialogButtonBox* MakeOkCancelBox(QDialog* dialog)
{
    // The default captions are translated in the "editor" context.
    return MakeOkCancelBox(dialog, QCoreApplication::translate("editor", "&OK"),
                           QCoreApplication::translate("editor", "&Cancel"));
}

QDialogButtonBox* MakeOkCancelBox(QDialog* dialog, const QString& okCaption,
                                  const QString& cancelCaption)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    QPushButton* cancel = box->button(QDialogButtonBox::Cancel);
    ok->setText(okCaption);
    cancel->setText(cancelCaption);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    StyleButton(ok);
    StyleButton(cancel);
    // Makes OK the default button, so Enter presses it.
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

namespace {
// Sees the Escape that the focused control left to the dialog and the close button's event,
// before the dialog rejects; the Cancel buttons are rewired to ask first.
class DiscardQuestion : public QObject {
public:
    DiscardQuestion(QDialog* dialog, std::function<bool()> edited, const QString& question)
        : QObject(dialog), m_dialog(dialog), m_edited(std::move(edited)), m_question(question)
    {
        // Installed on the dialog, the filter sees Escape and close events before the dialog
        // handles them itself.
        dialog->installEventFilter(this);
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
            // Removes the reject wiring that MakeOkCancelBox made; otherwise the dialog would
            // close before the question is asked. This is why the buttons must already exist when
            // AskBeforeDiscard is called.
            QObject::disconnect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
            QObject::connect(box, &QDialogButtonBox::rejected, this, &DiscardQuestion::Cancel);
        }
        if (auto* wizard = qobject_cast<QWizard*>(dialog)) {
            QAbstractButton* cancel = wizard->button(QWizard::CancelButton);
            // A null slot cuts every connection from the wizard's Cancel button to the wizard
            // before Cancel takes its place.
            QObject::disconnect(cancel, &QAbstractButton::clicked, wizard, nullptr);
            QObject::connect(cancel, &QAbstractButton::clicked, this, &DiscardQuestion::Cancel);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Events of any other object pass through untouched.
        if (watched != m_dialog)
            return false;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return !MayLeave(); // a key pressed by mistake must not throw away what was typed
        // A close event while the dialog is hidden passes unasked. Ignoring the event and
        // returning true keeps the window open.
        if (event->type() == QEvent::Close && m_dialog->isVisible() && !MayLeave()) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // Enter keeps the work: a key pressed by mistake must not throw it away.
    bool MayLeave() { return !m_edited() || AskYesNo(m_dialog, m_question, false); }
    // Runs for a box's rejected signal and for the wizard's Cancel button, and rejects only when
    // leaving is allowed.
    void Cancel()
    {
        if (MayLeave())
            m_dialog->reject();
    }

    QDialog* m_dialog;
    // Asked each time the user tries to leave, so its answer reflects the edits made so far.
    std::function<bool()> m_edited;
    QString m_question;
};
} // namespace

void AskBeforeDiscard(QDialog* dialog, std::function<bool()> edited, const QString& question)
{
    // The filter is parented to the dialog and is destroyed with it, so the pointer need not be
    // kept.
    new DiscardQuestion(dialog, std::move(edited), question);
}

bool AskYesNo(QWidget* parent, const QString& question, bool byDefault)
{
    // byDefault picks the button that Enter presses; the result is true only for Yes.
    return QMessageBox::question(parent, msg::Title(), question, QMessageBox::Yes | QMessageBox::No,
                                 byDefault ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

int MoveTarget(int mark, int delta, int rowCount)
{
    const int target = mark + delta;
    // For example, mark 2 moving Down in 3 rows gives target 3, which is at least rowCount, so the
    // result is -1. A mark of -1, meaning no marked row, also gives -1.
    return mark < 0 || target < 0 || target >= rowCount ? -1 : target;
}

} // namespace editor
