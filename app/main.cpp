// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/Clock.h"
#include "ui/common/GuardedApplication.h"
#include "ui/editor/MeetingEditor.h"
#include "ui/shell/Application.h"
#include "ui/shell/Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <clocale>

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    // Date and time texts follow the C library's locale.
    std::setlocale(LC_ALL, "");
    QApplication::setOrganizationName(QStringLiteral("Tarvelin"));
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/res/quillory.png")));
    // Before the first window: texts are translated when a window is built.
    InstallTranslations(QLocale(), TranslationsFolder());

    qul::SystemClock clock;
    Application quillory(clock);
    MeetingEditor editor(&quillory.Calendar(), &quillory.Calendar(), &quillory.Templates());
    quillory.SetEditorService(&editor);
    if (!quillory.InitInstance())
        return 0;
    const int rc = app.exec();
    quillory.ExitInstance();
    return rc;
}
