/*
 * Checks that the main window's texts follow the locale variables of its environment. Each case
 * starts the probe program in a process of its own, passes it the control names as arguments and
 * reads back lines of name, tab and text. The resulting map is compared whole with the expected
 * one, so a missing or additional control fails the case just as a wrong text does.
 */
#include "QuickTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>

namespace ostrel::test {
namespace {

// These names are the probe's arguments and must match the keys of both text maps below.
const QStringList probedControls{QStringLiteral("addFilesButton"), QStringLiteral("addFolderButton"),
                                 QStringLiteral("settingsButton"), QStringLiteral("dropZoneTitle"),
                                 QStringLiteral("outputSectionCaption"), QStringLiteral("primaryButton")};

const std::map<QString, QString> englishTexts{
    {QStringLiteral("addFilesButton"), QStringLiteral("Add Files")},
    {QStringLiteral("addFolderButton"), QStringLiteral("Add Folder")},
    {QStringLiteral("settingsButton"), QStringLiteral("Settings")},
    {QStringLiteral("dropZoneTitle"), QStringLiteral("Drop Images or Folders Here")},
    {QStringLiteral("outputSectionCaption"), QStringLiteral("OUTPUT DESTINATION")},
    {QStringLiteral("primaryButton"), QStringLiteral("Compress Start")},
};

const std::map<QString, QString> germanTexts{
    {QStringLiteral("addFilesButton"), QStringLiteral("Dateien hinzufügen")},
    {QStringLiteral("addFolderButton"), QStringLiteral("Ordner hinzufügen")},
    {QStringLiteral("settingsButton"), QStringLiteral("Einstellungen")},
    {QStringLiteral("dropZoneTitle"), QStringLiteral("Bilder oder Ordner hier ablegen")},
    {QStringLiteral("outputSectionCaption"), QStringLiteral("AUSGABEZIEL")},
    {QStringLiteral("primaryButton"), QStringLiteral("Komprimieren")},
};

// The main controls' texts of a window started in a separate process with only these locale
// variables set, the way a desktop session hands them to an application.
std::map<QString, QString> windowTextsUnder(const std::map<QString, QString>& localeVariables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first so that the machine's own settings cannot leak in: an inherited LANGUAGE, for
    // instance, would outrank the LANG a case sets.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : localeVariables)
        environment.insert(name, value);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(OSTREL_WINDOW_TEXTS_PROBE), probedControls);
    // The -1 waits without a time limit. A probe that fails to start is recorded here, and the
    // empty map returned then fails the comparison too.
    EXPECT_TRUE(probe.waitForFinished(-1));
    EXPECT_EQ(probe.exitCode(), 0);
    std::map<QString, QString> texts;
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        // Only the first tab separates, so a text may contain tabs itself. A line without one
        // gives -1, which makes the whole line both name and text.
        const qsizetype tab = line.indexOf(u'\t');
        texts[line.left(tab)] = line.mid(tab + 1);
    }
    return texts;
}

struct LocaleCase {
    const char* description;
    std::map<QString, QString> variables;
    const std::map<QString, QString>* expected;
};

TEST(WindowLanguage, MainControlsSpeakTheDesktopsLanguage)
{
    // The cases follow the usual precedence of the variables: LANGUAGE, then LC_ALL, LC_MESSAGES
    // and LANG. In "de:fr" the first language listed is the one expected.
    const LocaleCase cases[] = {
        {"LANG German", {{"LANG", "de_DE.UTF-8"}}, &germanTexts},
        {"LC_ALL German over LANG C", {{"LANG", "C"}, {"LC_ALL", "de_DE.UTF-8"}}, &germanTexts},
        {"LC_MESSAGES German", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, &germanTexts},
        {"LANGUAGE German first", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:fr"}}, &germanTexts},
        {"LANG C", {{"LANG", "C"}}, &englishTexts},
        {"LANG English", {{"LANG", "en_US.UTF-8"}}, &englishTexts},
    };
    for (const LocaleCase& localeCase : cases)
        EXPECT_EQ(windowTextsUnder(localeCase.variables), *localeCase.expected) << localeCase.description;
}

} // namespace
} // namespace ostrel::test
