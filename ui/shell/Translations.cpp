// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Translations.h"

#include "core/store/DateTime.h"
#include "ui/common/DateForms.h"
#include "ui/common/UiString.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QList<QTranslator*> LoadCatalogues(const QLocale& locale, const QString& folder)
{
    QList<QTranslator*> installed;
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(locale, QStringLiteral("quillory"), QStringLiteral("_"), folder)) {
        delete program;
        return installed;
    }
    QCoreApplication::installTranslator(program);
    installed << program;
    // The language the program's file was found for, which need not be the locale's first.
    const QString language = program->language();
    // Dates and numbers in the windows follow the language shown, also when only LANGUAGE
    // asks for it and the C library's locale is another (month names come from there).
    if (!language.isEmpty()) {
        const bool sameLanguage = QLocale(language).language() == QLocale().language();
        QLocale::setDefault(QLocale(sameLanguage ? QLocale().name() : language));
    }
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(language.isEmpty() ? locale : QLocale(language), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed << qt;
    } else {
        delete qt;
    }
    return installed;
}
} // namespace

QList<QTranslator*> InstallTranslations(const QLocale& locale, const QString& folder)
{
    // The exports' headings, the search rows and the date forms come from the same catalogue
    // and locale as the windows, English included.
    InstallCoreTextLookup();
    QList<QTranslator*> installed = LoadCatalogues(locale, folder);
    qul::SetFirstDayOfWeek(dateforms::FirstDayOfWeek());
    return installed;
}

QString TranslationsFolder()
{
    return QStringLiteral(":/translations");
}
