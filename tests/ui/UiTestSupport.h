// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/Theme.h"

#include <QAccessible>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>

class QWidget;
class QMessageBox;

namespace qul::uitest {

// The focus events that assistive tools would get while it lives, each with the name its item
// gave at that moment, and the changes of a description, each with the new description;
// accessibility is on meanwhile.
class Announcements {
public:
    struct Heard {
        QAccessibleInterface* item;
        QString name;
    };

    Announcements();
    ~Announcements();
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    const QList<Heard>& Focus() const { return m_focus; }
    const QList<Heard>& Descriptions() const { return m_descriptions; }
    // The descriptions the object announced, in order.
    QStringList DescriptionsOf(QObject* object) const;

private:
    static void Handle(QAccessibleEvent* event);

    QAccessible::UpdateHandler m_previous;
    bool m_wasActive;
    QList<Heard> m_focus;
    QList<Heard> m_descriptions;
};

// The program's translation for `language` (e.g. "de") installed for the life of the object,
// as the user's LANGUAGE would choose it; an empty language keeps the English.
class LanguageScope {
public:
    explicit LanguageScope(const QString& language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    QList<QTranslator*> m_installed;
    int m_firstDayOfWeek;
};

// Points XDG_CONFIG_HOME at a fresh folder for the life of the object, so that the
// settings file is Tarvelin/Quillory.ini inside it.
class SettingsSandbox {
public:
    SettingsSandbox();
    ~SettingsSandbox();
    QString IniPath() const;
    QString ConfigDir() const { return m_dir.path(); }
    QString DataDir() const { return m_dir.path() + QStringLiteral("/data"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old[3];
    bool m_hadOld[3] = {false, false, false};
};

// Runs the handler on the next modal window that opens (a message box, a dialog, a file
// dialog) once it is shown; the handler answers it. Call before the action that opens it.
void AnswerNextModal(std::function<void(QWidget*)> handler, int timeoutMs = 5000);
// Answers the next message box with the button of the given standard role and keeps its
// text; returns a pointer the caller may read after the box closed.
std::shared_ptr<QString> AnswerNextMessageBox(int standardButton);

// Every message box shown while the object lives: its text is kept and the box answered at once
// with its default button, so that a test sees how many boxes an action opened.
class ShownMessageBoxes : public QObject {
public:
    ShownMessageBoxes();
    ~ShownMessageBoxes() override;
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The exit code of a screenshot program that took no pictures; the programs' CTest entries
// report it as skipped (SKIP_RETURN_CODE in tests/ui/CMakeLists.txt).
inline constexpr int kScreenshotsSkipped = 77;
// The folder QUILLORY_SCREENSHOTS names, where the screenshot programs write their pictures.
QString ScreenshotFolder();
// For a screenshot program's static initMain(): without a folder the program runs no test and
// exits as skipped, so that it never counts as a test that passed. Makes the folder otherwise.
void ExitSkippedWithoutScreenshotFolder();

// The "&" letter of a text (the character after a single "&", lower-cased); null when none.
QChar MnemonicOf(const QString& text);
// The texts that share an "&" letter with another control reachable at the same time in the
// shown window: visible buttons, labels, group boxes and tabs of visible tab bars, and the
// titles of its menu bar; then, menu by menu, the items of each menu of the menu bar. Each
// clash reads "letter: text1 | text2 ...". Empty when every letter is unique.
QStringList MnemonicClashes(QWidget* window);

// A translator that wraps every text it translates in "⟦" and "⟧": a text shown unwrapped went
// past translation. The "&" letter and the %1 markers stay inside and keep working. Given the
// translation template, it wraps only those of the program's texts that the template holds, so
// that a text lupdate cannot see (a table left unmarked, a context that differs) shows unwrapped
// too; Qt's own texts (contexts "Q" and a capital, but for "QObject") are always wrapped.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(const QString& templatePath = QString());
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    // Whether the template given could be read and holds messages.
    bool TemplateRead() const { return !m_known.isEmpty(); }

private:
    bool m_checkTemplate = false;
    QSet<QString> m_known;
};

// A message's key: "context | source", with " | disambiguation" when it has one.
QString MessageKey(const QString& context, const QString& source, const QString& disambiguation);

struct CatalogueMessage {
    QString source;
    QStringList translations; // the numerus forms, or the one text
    bool finished = false;
};
using TranslationCatalogue = QMap<QString, CatalogueMessage>; // by MessageKey

// The messages of a .ts file; empty when the file cannot be read.
TranslationCatalogue ReadCatalogue(const QString& path);
// The keys of the messages of a .ts file; empty when the file cannot be read.
QSet<QString> TemplateMessages(const QString& path);

// Whether every letter of the text lies between "⟦" and "⟧" (markup of a rich text aside).
// A text without letters (a number, a blank) passes.
bool IsTranslated(const QString& text);
// The visible texts of the shown window that did not go through translation: window and dock
// titles, labels, buttons, group box titles, tab texts, header labels, line-edit placeholders,
// combo items, tooltips, the status bar's message and the texts of actions and their menus.
// Texts in `allowed` (data such as a date or a title) pass. Each entry reads "what: text".
QStringList UntranslatedTexts(QWidget* window, const QStringList& allowed = {});

} // namespace qul::uitest

// The look as a column of Qt Test data tables.
Q_DECLARE_METATYPE(Look)
