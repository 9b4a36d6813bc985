#pragma once

class QCoreApplication;

namespace ostrel {

// Installs the application's translation and Qt's own for the user's language (QLocale's
// uiLanguages, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG), so every later text follows it. Under an
// English locale, or one we do not ship, the texts stay as written, counted ones in their English
// singular and plural.
void installTranslations(QCoreApplication& application);

} // namespace ostrel
