// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qul::uitest {

namespace {
// The settings file and the default calendar store both live in the sandbox.
const char* const kSandboxed[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME"};
} // namespace

SettingsSandbox::SettingsSandbox()
{
    for (int i = 0; i < 2; ++i) {
        m_hadOld[i] = qEnvironmentVariableIsSet(kSandboxed[i]);
        m_old[i] = qgetenv(kSandboxed[i]);
    }
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", DataDir().toUtf8());
}

SettingsSandbox::~SettingsSandbox()
{
    for (int i = 0; i < 2; ++i) {
        if (m_hadOld[i])
            qputenv(kSandboxed[i], m_old[i]);
        else
            qunsetenv(kSandboxed[i]);
    }
}

QString SettingsSandbox::IniPath() const
{
    return m_dir.path() + QStringLiteral("/Tarvelin/Quillory.ini");
}

QString ScreenshotFolder()
{
    return qEnvironmentVariable("QUILLORY_SCREENSHOTS");
}

void ExitSkippedWithoutScreenshotFolder()
{
    const QString folder = ScreenshotFolder();
    if (folder.isEmpty()) {
        std::puts("SKIP: QUILLORY_SCREENSHOTS names no folder for the pictures");
        std::exit(kScreenshotsSkipped);
    }
    QDir().mkpath(folder);
}

void AnswerNextModal(std::function<void(QWidget*)> handler, int timeoutMs)
{
    auto timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, clock, handler, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            handler(modal);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

std::shared_ptr<QString> AnswerNextMessageBox(int standardButton)
{
    auto text = std::make_shared<QString>();
    AnswerNextModal([text, standardButton](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        *text = box->text();
        if (QAbstractButton* b =
                box->button(static_cast<QMessageBox::StandardButton>(standardButton)))
            b->click();
        else
            box->reject();
    });
    return text;
}

QChar MnemonicOf(const QString& text)
{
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
    QMenuBar* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar && bar->isVisible())
        for (QAction* a : bar->actions())
            texts << a->text();
    AddClashes(texts, QString(), clashes);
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

} // namespace qul::uitest
