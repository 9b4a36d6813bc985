pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit
import Ostrel.Queue

// The PNG quality range: a compact slider each for its minimum and its maximum.
ColumnLayout {
    id: range

    required property CompressionOptionsModel options

    spacing: Theme.metrics.regularSpacing

    Repeater {
        model: [
            { parameter: Parameters.minQuality, name: "minQualitySlider" },
            { parameter: Parameters.maxQuality, name: "maxQualitySlider" }
        ]
        ColumnLayout {
            id: rangeGroup
            required property var modelData
            required property int index
            readonly property int bound: index === 0 ? range.options.minQuality : range.options.maxQuality
            readonly property Parameter parameter: modelData.parameter
            Layout.fillWidth: true
            spacing: Theme.metrics.tightSpacing
            ValueRow {
                label: rangeGroup.parameter.label
                value: rangeGroup.bound + "%"
                compact: true
            }
            WholeSlider {
                objectName: rangeGroup.modelData.name
                from: rangeGroup.parameter.minimum
                to: rangeGroup.parameter.maximum
                stepSize: rangeGroup.parameter.step
                boundValue: rangeGroup.bound
                Accessible.name: rangeGroup.parameter.label
                onEdited: value => {
                    if (rangeGroup.index === 0)
                        range.options.minQuality = value
                    else
                        range.options.maxQuality = value
                }
            }
        }
    }
}
