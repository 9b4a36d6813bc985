#include "Application.h"
#include "ui/MainWindowLoader.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    ostrel::prepareInterface();
    QGuiApplication app(argc, argv);
    return ostrel::runApplication(app, ostrel::UpdateConfiguration::fromBuild());
}
