import QtQuick
import QtQuick.Layouts
import Ostrel
import Ostrel.Toolkit
import Ostrel.Queue

// Scaling down before encoding: off, to a long edge, to fit inside a box or by a percentage; an image
// already within the limit keeps its size. Numbers reach the options as typed (an empty long edge or
// percent as 0); a number that cannot be used marks its field, the message under the fields names
// what is wrong, and nothing runs until it is fixed.
ColumnLayout {
    id: section

    required property CompressionOptionsModel options
    required property SettingsSidebarViewModel sidebarModel
    readonly property bool invalid: sidebarModel.resizeError.length > 0

    Layout.fillWidth: true
    spacing: Theme.metrics.compactSpacing

    SectionCaption { text: qsTr("RESIZE") }
    TitledPicker {
        objectName: "resizePicker"
        title: qsTr("Resize")
        choices: section.options.resizeModeChoices
        current: section.options.resizeMode
        onPicked: value => section.options.resizeMode = value
    }
    RowLayout {
        objectName: "longEdgeRow"
        visible: section.options.resizeMode === CompressionOptionsModel.LongEdge
        spacing: Theme.metrics.compactSpacing
        BodyText { text: Parameters.resizeLongEdge.label }
        NumberField {
            objectName: "longEdgeField"
            number: section.options.resizeLongEdge
            invalid: section.invalid
            Accessible.name: qsTr("Long edge in pixels")
            onEdited: typed => section.options.resizeLongEdge = typed ?? 0
        }
        UnitText { text: qsTr("px") }
    }
    GridLayout {
        objectName: "fitInsideRow"
        visible: section.options.resizeMode === CompressionOptionsModel.FitInside
        columns: 3
        columnSpacing: Theme.metrics.compactSpacing
        rowSpacing: Theme.metrics.compactSpacing
        BodyText { text: Parameters.resizeMaxWidth.label }
        NumberField {
            objectName: "maxWidthField"
            number: section.options.resizeMaxWidth
            invalid: section.invalid
            Accessible.name: qsTr("Largest width in pixels, empty for any")
            onEdited: typed => section.options.resizeMaxWidth = typed
        }
        UnitText { text: qsTr("px") }
        BodyText { text: Parameters.resizeMaxHeight.label }
        NumberField {
            objectName: "maxHeightField"
            number: section.options.resizeMaxHeight
            invalid: section.invalid
            Accessible.name: qsTr("Largest height in pixels, empty for any")
            onEdited: typed => section.options.resizeMaxHeight = typed
        }
        UnitText { text: qsTr("px") }
    }
    RowLayout {
        objectName: "percentRow"
        visible: section.options.resizeMode === CompressionOptionsModel.Percent
        spacing: Theme.metrics.compactSpacing
        BodyText { text: Parameters.resizePercent.label }
        NumberField {
            objectName: "percentField"
            number: section.options.resizePercent
            invalid: section.invalid
            Accessible.name: qsTr("Scale in percent")
            onEdited: typed => section.options.resizePercent = typed ?? 0
        }
        UnitText { text: "%" }
    }
    WarningBox {
        objectName: "resizeErrorBox"
        visible: section.invalid
        text: section.sidebarModel.resizeError
    }
    FootnoteText {
        objectName: "resizeHint"
        Layout.fillWidth: true
        visible: section.options.resizeMode !== CompressionOptionsModel.Off
        text: qsTr("Never enlarges: smaller images keep their size.")
        wrapMode: Text.Wrap
    }
}
