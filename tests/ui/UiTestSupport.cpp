// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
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

} // namespace qul::uitest
