// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QLocale;
class QTranslator;

// Installs the program's translation for the locale ("quillory_LANG.qm" in the folder, the
// closest of the locale's languages) and then Qt's own for the same language, for the standard
// buttons and dialogs. Neither when the program has none for the locale, so that a window
// never mixes two languages. With the program's translation, the core's texts and the default
// locale follow its language. Returns the translators installed, owned by the application.
QList<QTranslator*> InstallTranslations(const QLocale& locale, const QString& folder);

// The folder of the program's translations, compiled into it.
QString TranslationsFolder();
