/*
 * Runs one batch from the command line inside a Qt event loop. Signal handlers come first, then
 * the application object and its translations, so that later messages can be translated. The
 * parsed invocation is validated, moved into a BatchCommand, prepared and started, and the loop
 * runs until the command reports its exit status. Problems found before the start go to stderr and
 * end with status 2.
 */
#include "BatchCommand.h"
#include "CommandLine.h"
#include "SignalForwarder.h"
#include "queue/LocalizedText.h"
#include "queue/PathText.h"
#include "queue/Translations.h"

#include <QCoreApplication>

#include <cstdio>

using namespace ostrel::cli;

namespace {

// QCoreApplication::arguments() loses the bytes of names that are not UTF-8.
QStringList losslessArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(ostrel::losslessText(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    SignalForwarder::installHandlers();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("ostrel-compress");
    QCoreApplication::setApplicationVersion(OSTREL_VERSION);
    ostrel::installTranslations(application);

    ParseOutcome parsed = parseCommandLine(losslessArguments(argc, argv));
    if (!parsed.invocation) {
        if (!parsed.usageError.empty()) {
            std::fprintf(stderr, "ostrel-compress: %s\n", parsed.usageError.c_str());
            return 2;
        }
        std::fputs(parsed.informationText.c_str(), stdout);
        return 0;
    }
    if (auto error = parsed.invocation->options.validationError()) {
        std::fprintf(stderr, "ostrel-compress: %s\n", ostrel::translatedBytes(*error).c_str());
        return 2;
    }

    SignalForwarder signalForwarder;
    BatchCommand command(std::move(*parsed.invocation));
    if (auto error = command.prepare()) {
        std::fprintf(stderr, "ostrel-compress: %s\n", error->c_str());
        return 2;
    }
    QObject::connect(&signalForwarder, &SignalForwarder::received, &command, &BatchCommand::interrupt);
    // Queued, so that a finish reported from within start() waits for the event loop; exit() has
    // no effect before exec() runs.
    QObject::connect(&command, &BatchCommand::finished, &application, [](int status) { QCoreApplication::exit(status); },
                     Qt::QueuedConnection);
    command.start();
    return QCoreApplication::exec();
}
