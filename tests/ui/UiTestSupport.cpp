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

SettingsSandbox::SettingsSandbox()
{
    m_hadOld = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
}

SettingsSandbox::~SettingsSandbox()
{
    if (m_hadOld)
        qputenv("XDG_CONFIG_HOME", m_old);
    else
        qunsetenv("XDG_CONFIG_HOME");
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
