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

namespace editor {

QString StyleCaption(const QString& style2003, const QString& styleXp)
{
    return CurrentTheme().look == Look::Style2003 ? style2003 : styleXp;
}

void StyleButton(QAbstractButton* button)
{
    const Theme& theme = CurrentTheme();
    if (theme.look != Look::Style2003) {
        button->setStyleSheet(QString());
        return;
    }
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; padding: 3px 10px; "
                       "min-width: 56px; min-height: 17px; }"
                       "QPushButton:hover, QPushButton:focus { background: %3; }"
                       "QPushButton:pressed { background: %4; }"
                       "QPushButton:disabled { color: gray; border-color: gray; }")
            .arg(theme.face.lighter(104).name(), theme.border.name(), theme.highlight.name(),
                 theme.highlight.darker(115).name()));
}

QPushButton* MakeButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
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
    ok->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

namespace {
// Sees the Escape that the focused control left to the dialog, before the dialog rejects.
class EscapeQuestion : public QObject {
public:
    EscapeQuestion(QDialog* dialog, std::function<bool()> edited)
        : QObject(dialog), m_dialog(dialog), m_edited(std::move(edited))
    {
        dialog->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_dialog || event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel) || !m_edited())
            return false;
        // A key pressed by mistake must not throw away what was typed.
        return !AskYesNo(m_dialog, QCoreApplication::translate("editor", "Discard your changes?"));
    }

private:
    QDialog* m_dialog;
    std::function<bool()> m_edited;
};
} // namespace

void AskBeforeEscape(QDialog* dialog, std::function<bool()> edited)
{
    new EscapeQuestion(dialog, std::move(edited));
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, msg::Title(), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int MoveTarget(int mark, int delta, int rowCount)
{
    const int target = mark + delta;
    return mark < 0 || target < 0 || target >= rowCount ? -1 : target;
}

} // namespace editor
