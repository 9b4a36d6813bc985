import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// The compression settings beside the queue: preset, engine parameters, resizing and output rules,
// one section per file. Every control edits the queue's options directly; the options model switches
// the preset to custom when an engine parameter changes. The whole pane is disabled and faded while a run is active.
Rectangle {
    id: root
    objectName: "settingsSidebar"

    required property CompressionOptionsModel options
    required property bool isProcessing
    required property FileChooser fileChooser

    color: Theme.controlBackground
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Compression Settings")

    SettingsSidebarViewModel {
        id: viewModel
        options: root.options
    }

    Flickable {
        id: scroll
        objectName: "settingsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Theme.metrics.largeSpacing
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }

        ColumnLayout {
            id: content
            objectName: "settingsContent"
            width: scroll.width - 2 * Theme.metrics.largeSpacing
            x: Theme.metrics.largeSpacing
            y: Theme.metrics.largeSpacing
            spacing: Theme.metrics.sectionSpacing
            enabled: !root.isProcessing
            opacity: root.isProcessing ? 0.65 : 1.0

            SettingsPresetSection {
                options: root.options
            }
            Divider { Layout.fillWidth: true }
            SettingsEngineSection {
                options: root.options
                sidebarModel: viewModel
            }
            Divider { Layout.fillWidth: true }
            SettingsResizeSection {
                options: root.options
                sidebarModel: viewModel
            }
            Divider { Layout.fillWidth: true }
            SettingsOutputSection {
                options: root.options
                sidebarModel: viewModel
                fileChooser: root.fileChooser
            }
        }
    }
    // Tab walks the whole pane; each control it reaches scrolls into view.
    FocusFollower {
        flickable: scroll
    }
}
