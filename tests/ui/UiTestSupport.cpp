// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiTestSupport.h"

#include "core/store/DateTime.h"
#include "ui/shell/Translations.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Qt's item views announce a move only while accessibility is active, which only the
// platform turns on, and the offscreen platform never does; Qt's own tests switch it on
// through these private classes. Their headers are not installed: the few members used are
// declared here as the library exports them.
class QPlatformAccessibility {
public:
    // Declared by hand to match the symbols Qt exports; the linker binds these calls to Qt's
    // private implementations.
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace qul::uitest {

namespace {
// The update handler is a plain function with no context, so it reaches the live Announcements
// object through this pointer; only one object can be recording at a time.
Announcements* s_announcements = nullptr;

void SetAccessibilityActive(bool active)
{
    // The platform integration and its accessibility object may both be absent; then nothing is
    // switched.
    if (QGuiApplicationPrivate::platform_integration)
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platform_integration->accessibility())
            platform->setActive(active);
}
} // namespace

// The state of accessibility before this object existed is saved, so the destructor can put it
// back.
Announcements::Announcements() : m_wasActive(QAccessible::isActive())
{
    s_announcements = this;
    // installUpdateHandler hands back the handler it replaces; it is kept and reinstalled by the
    // destructor.
    m_previous = QAccessible::installUpdateHandler(&Handle);
    SetAccessibilityActive(true);
}

Announcements::~Announcements()
{
    // Undoes the constructor in reverse order: handler, then accessibility state, then the global
    // pointer.
    QAccessible::installUpdateHandler(m_previous);
    SetAccessibilityActive(m_wasActive);
    s_announcements = nullptr;
}

void Announcements::Handle(QAccessibleEvent* event)
{
    // Events arriving after destruction, or before any object exists, are dropped.
    if (!s_announcements)
        return;
    QAccessibleInterface* item = event->accessibleInterface();
    // Only focus and description changes are kept, each with the text the item had at that moment;
    // an event with no interface is stored with empty text.
    if (event->type() == QAccessible::Focus)
        s_announcements->m_focus.append({item, item ? item->text(QAccessible::Name) : QString()});
    else if (event->type() == QAccessible::DescriptionChanged)
        s_announcements->m_descriptions.append(
            {item, item ? item->text(QAccessible::Description) : QString()});
}

QStringList Announcements::DescriptionsOf(QObject* object) const
{
    // Compared by pointer, so a match depends on Qt handing back the same interface object for the
    // object that sent the event; the descriptions come back in the order they were heard.
    const QAccessibleInterface* wanted = QAccessible::queryAccessibleInterface(object);
    QStringList said;
    for (const Heard& h : m_descriptions)
        if (h.item == wanted)
            said << h.name;
    return said;
}

LanguageScope::LanguageScope(const QString& language) : m_firstDayOfWeek(FirstDayOfWeek())
{
    // An empty language installs nothing, but the destructor still restores the locale and first
    // day of the week.
    if (!language.isEmpty())
        m_installed = InstallTranslations(QLocale(language), TranslationsFolder());
}

LanguageScope::~LanguageScope()
{
    // Removes and deletes exactly the translators this scope installed, leaving any others in
    // place.
    for (QTranslator* t : m_installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale::system());
    SetFirstDayOfWeek(m_firstDayOfWeek);
}

namespace {
// The settings file, the default calendar store and the index all live in the sandbox.
const char* const kSandboxed[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
} // namespace

SettingsSandbox::SettingsSandbox()
{
    for (size_t i = 0; i < std::size(kSandboxed); ++i) {
        // Recording whether each variable was set separately from its value lets the destructor
        // tell unset apart from set to an empty value.
        m_hadOld[i] = qEnvironmentVariableIsSet(kSandboxed[i]);
        m_old[i] = qgetenv(kSandboxed[i]);
    }
    // Settings go to the sandbox root, data to DataDir(), and the cache to a cache subfolder of
    // the root.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", DataDir().toUtf8());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/cache")).toUtf8());
}

SettingsSandbox::~SettingsSandbox()
{
    for (size_t i = 0; i < std::size(kSandboxed); ++i) {
        if (m_hadOld[i])
            qputenv(kSandboxed[i], m_old[i]);
        else
            qunsetenv(kSandboxed[i]);
    }
}

QString SettingsSandbox::IniPath() const
{
    // The settings file path under the sandboxed configuration folder.
    return m_dir.path() + QStringLiteral("/Tarvelin/Quillory.ini");
}

QString ScreenshotFolder()
{
    return qEnvironmentVariable("QUILLORY_SCREENSHOTS");
}

void ExitSkippedWithoutScreenshotFolder()
{
    const QString folder = ScreenshotFolder();
    // An unset or empty QUILLORY_SCREENSHOTS ends the process with kScreenshotsSkipped; otherwise
    // mkpath creates the folder and its parents and does nothing if it exists.
    if (folder.isEmpty()) {
        std::puts("SKIP: QUILLORY_SCREENSHOTS names no folder for the pictures");
        std::exit(kScreenshotsSkipped);
    }
    QDir().mkpath(folder);
}

void AnswerNextModal(std::function<void(QWidget*)> handler, int timeoutMs)
{
    // Polls every 10 ms on a timer owned by the application; the polling still runs while a
    // modal's own event loop is blocking the code that opened it.
    auto timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, clock, handler, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        // The first visible modal is handed to the handler once, and the timer is then stopped and
        // deleted.
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            handler(modal);
            return;
        }
        // With no modal after timeoutMs, the timer gives up without calling the handler; with 5000
        // ms that is about 500 polls.
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

std::shared_ptr<QString> AnswerNextMessageBox(int standardButton)
{
    // The text is shared so the caller can read it after the box has closed; it stays empty if no
    // message box appeared.
    auto text = std::make_shared<QString>();
    AnswerNextModal([text, standardButton](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        *text = box->text();
        // A box without the requested button is rejected instead.
        if (QAbstractButton* b =
                box->button(static_cast<QMessageBox::StandardButton>(standardButton)))
            b->click();
        else
            box->reject();
    });
    return text;
}

ShownMessageBoxes::ShownMessageBoxes()
{
    // An application-wide filter sees the Show event of every object, message boxes included.
    qApp->installEventFilter(this);
}

ShownMessageBoxes::~ShownMessageBoxes()
{
    qApp->removeEventFilter(this);
}

bool ShownMessageBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show)
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            texts << box->text();
            // The box is answered on the next turn of the event loop, once it is actually running;
            // because the box is the context, the call is dropped if the box is destroyed first.
            QTimer::singleShot(0, box, [box] {
                if (QAbstractButton* b = box->defaultButton())
                    b->click();
                else
                    box->done(QMessageBox::Ok);
            });
        }
    // Returning false lets every event, the Show included, continue as usual.
    return false;
}

QChar MnemonicOf(const QString& text)
{
    // The first '&' not followed by another '&' marks the mnemonic: "Save && &Close" gives 'c'. A
    // trailing '&' is ignored because the loop needs a following character, and no mnemonic gives
    // a null QChar.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is a literal ampersand
    }
    return {};
}

namespace {
void AddClashes(const QList<QString>& texts, const QString& where, QStringList& clashes)
{
    // QMap keeps letters sorted, so clashes are listed in letter order: "&Save" and "&Send" in the
    // &File menu give "&File menu, s: &Save | &Send".
    QMap<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = MnemonicOf(text); !letter.isNull())
            byLetter[letter] << text;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            clashes << where + QString(it.key()) + QStringLiteral(": ") +
                           it.value().join(QStringLiteral(" | "));
}
} // namespace

QStringList MnemonicClashes(QWidget* window)
{
    QList<QString> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only visible widgets that belong to this window count; widgets of child windows are
        // skipped.
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->textFormat() != Qt::RichText)
            texts << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    QStringList clashes;
    // The titles of the menu bar share mnemonics with the window's widgets, so they are checked
    // together with them.
    QMenuBar* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar && bar->isVisible())
        for (QAction* a : bar->actions())
            texts << a->text();
    AddClashes(texts, QString(), clashes);
    // Each menu's items are checked only among themselves, and this happens even when the menu bar
    // is hidden.
    if (bar)
        for (QAction* a : bar->actions())
            if (QMenu* menu = a->menu()) {
                QList<QString> items;
                for (QAction* item : menu->actions())
                    if (item->isVisible() && !item->isSeparator())
                        items << item->text();
                AddClashes(items, a->text() + QStringLiteral(" menu, "), clashes);
            }
    return clashes;
}

namespace {
// Opening and closing brackets wrapped around every pseudo-translated text; IsTranslated looks for
// them.
constexpr QChar kOpen(0x27E6);
constexpr QChar kClose(0x27E7);
} // namespace

QString MessageKey(const QString& context, const QString& source, const QString& disambiguation)
{
    // Context "MainFrame" and source "Open" give "MainFrame | Open"; with disambiguation "verb"
    // the key becomes "MainFrame | Open | verb".
    return context + QStringLiteral(" | ") + source +
           (disambiguation.isEmpty() ? QString() : QStringLiteral(" | ") + disambiguation);
}

TranslationCatalogue ReadCatalogue(const QString& path)
{
    TranslationCatalogue messages;
    QFile file(path);
    // A file that cannot be opened gives an empty catalogue.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueMessage m;
    QString comment;
    QString text; // of the translation being read
    bool inTranslation = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                m = CatalogueMessage();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                m.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                // The comment element plays the role of the disambiguation in the message key.
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // A translation is finished only when it has no type attribute at all.
                m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                inTranslation = true;
                text.clear();
            } else if (name == QLatin1String("numerusform")) {
                m.translations << xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation) {
            // Text can arrive in several chunks, so they are appended until the translation
            // element ends.
            text += xml.text();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
            inTranslation = false;
            // Plural forms already read as numerusform elements take precedence over the loose
            // text gathered around them.
            if (m.translations.isEmpty() && !text.isEmpty())
                m.translations << text;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(MessageKey(context, m.source, comment), m);
        }
    }
    // Any XML error discards everything read so far, so a broken file never gives a partial
    // catalogue.
    return xml.hasError() ? TranslationCatalogue() : messages;
}

QSet<QString> TemplateMessages(const QString& path)
{
    const TranslationCatalogue messages = ReadCatalogue(path);
    return {messages.keyBegin(), messages.keyEnd()};
}

PseudoTranslator::PseudoTranslator(const QString& templatePath)
    : m_checkTemplate(!templatePath.isEmpty())
{
    // An empty path turns the template check off, and every text is then wrapped.
    if (m_checkTemplate)
        m_known = TemplateMessages(templatePath);
}

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int) const
{
    const QString source = QString::fromUtf8(sourceText);
    // An empty result means no translation, so the source text, or the next translator, is used
    // instead.
    if (source.isEmpty())
        return {};
    const QString ctx = QString::fromUtf8(context);
    // QObject::tr() called from the program's own code gives the context "QObject": ours.
    const bool qtOwn = ctx.size() > 1 && ctx[0] == QLatin1Char('Q') && ctx[1].isUpper() &&
                       ctx != QLatin1String("QObject");
    // The program's own texts that are missing from the template come back unwrapped, so the
    // checks below report them as untranslated.
    if (m_checkTemplate && !qtOwn &&
        !m_known.contains(MessageKey(ctx, source, QString::fromUtf8(disambiguation))))
        return {};
    return kOpen + source + kClose;
}

bool IsTranslated(const QString& text)
{
    QString plain = text;
    // Tags and entities are removed first, so markup letters do not count as untranslated text.
    if (Qt::mightBeRichText(text)) {
        static const QRegularExpression markup(QStringLiteral("<[^>]*>|&#?\\w+;"));
        plain.remove(markup);
    }
    int depth = 0;
    // Letters only count outside the brackets, and unmatched closing brackets never drive depth
    // below zero. "⟦Save⟧ 3" passes, "⟦Open⟧ file" fails, and text without letters, such as
    // "12:30", always passes.
    for (const QChar c : plain) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0 && c.isLetter())
            return false;
    }
    return true;
}

namespace {
class TextWalk {
public:
    // m_allowed is held by reference, so the list must outlive the walk.
    explicit TextWalk(const QStringList& allowed) : m_allowed(allowed) {}

    void Check(const QString& what, const QString& text)
    {
        // Each failing text is recorded as "what: text".
        if (!IsTranslated(text) && !m_allowed.contains(text))
            m_found << what + QStringLiteral(": ") + text;
    }

    void Actions(const QString& where, const QList<QAction*>& actions)
    {
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            Check(where + QStringLiteral(" action"), a->text());
            // Each menu is checked only once, even when several actions share it or menus lead
            // back to one another.
            if (QMenu* menu = a->menu(); menu && !m_menus.contains(menu)) {
                m_menus.insert(menu);
                Check(where + QStringLiteral(" menu"), menu->title());
                Actions(where + QStringLiteral(" menu"), menu->actions());
            }
        }
    }

    void Header(const QString& name, const QHeaderView* header)
    {
        const QAbstractItemModel* model = header->model();
        if (!model)
            return;
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            // Display text and tooltip of every visible section are checked.
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                Check(name + QStringLiteral(" header"),
                      model->headerData(i, header->orientation(), role).toString());
        }
    }

    void Widget(QWidget* w)
    {
        const QString name =
            QString::fromLatin1(w->metaObject()->className()) +
            (w->objectName().isEmpty() ? QString() : QLatin1Char(' ') + w->objectName());
        // Window titles are checked only for top-level windows and dock widgets.
        if (w->isWindow() || qobject_cast<QDockWidget*>(w))
            Check(name + QStringLiteral(" title"), w->windowTitle());
        Check(name + QStringLiteral(" tooltip"), w->toolTip());
        // Only the first matching kind is checked, so each widget contributes one main text
        // besides its title, tooltip and actions.
        if (auto* label = qobject_cast<QLabel*>(w))
            Check(name, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            Check(name, button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            Check(name, box->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            Check(name + QStringLiteral(" placeholder"), edit->placeholderText());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Check(name + QStringLiteral(" item"), combo->itemText(i));
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                Check(name + QStringLiteral(" tab"), tabs->tabText(i));
                Check(name + QStringLiteral(" tab tooltip"), tabs->tabToolTip(i));
            }
        else if (auto* header = qobject_cast<QHeaderView*>(w))
            Header(name, header);
        else if (auto* bar = qobject_cast<QStatusBar*>(w))
            Check(name + QStringLiteral(" message"), bar->currentMessage());
        // Every widget's own actions, such as those of its context menu, are walked as well.
        Actions(name, w->actions());
    }

    QStringList Found() const { return m_found; }

private:
    const QStringList& m_allowed;
    QStringList m_found;
    QSet<QMenu*> m_menus;
};
} // namespace

QStringList UntranslatedTexts(QWidget* window, const QStringList& allowed)
{
    TextWalk walk(allowed);
    // The window itself is checked even if hidden; its descendants only if visible, including
    // those in child windows.
    walk.Widget(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible())
            walk.Widget(w);
    return walk.Found();
}

} // namespace qul::uitest
