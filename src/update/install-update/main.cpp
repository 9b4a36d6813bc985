// The privileged half of an update: ostrel-install-update NEW_BUNDLE VERSION copies the new bundle
// beside the bundle this command lies in, checks the copy with the key built into it and swaps it in.
// The hand-off runs it from the installed bundle, through pkexec when that belongs to root.
#include "update/BundleReplacement.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return ostrel::runInstallTool(app.arguments().mid(1), ostrel::UpdateConfiguration::fromBuild());
}
