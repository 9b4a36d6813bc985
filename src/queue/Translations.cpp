#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ostrel {

namespace {

void installCatalog(QCoreApplication& application, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations(QCoreApplication& application)
{
    // The English singulars of counted texts under every language ("1 image" also under C or a
    // language we do not ship); installed first, so that a language's own catalog is asked before it.
    installCatalog(application, QLocale(QLocale::English), QStringLiteral("ostrel"), QStringLiteral(":/i18n"));
    // Qt's own texts: the file dialog and the text fields' context menus speak the same language.
    installCatalog(application, QLocale(), QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installCatalog(application, QLocale(), QStringLiteral("ostrel"), QStringLiteral(":/i18n"));
}

} // namespace ostrel
