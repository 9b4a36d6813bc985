// ostrel-install-update as built, with the test's key and running version.
#include "TestUpdateSettings.h"

#include "update/BundleReplacement.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return ostrel::runInstallTool(app.arguments().mid(1),
                                  ostrel::test::withTestUpdateSettings(ostrel::UpdateConfiguration::fromBuild()));
}
