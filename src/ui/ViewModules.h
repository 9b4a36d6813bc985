#pragma once

#include <QtQml/qqmlextensionplugin.h>

// The views' QML modules are static plugins. A program that shows the views includes this in one of
// its files, so that the modules are linked in and registered.
Q_IMPORT_QML_PLUGIN(OstrelPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_ToolkitPlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_QueuePlugin)
Q_IMPORT_QML_PLUGIN(Ostrel_PreviewPlugin)
