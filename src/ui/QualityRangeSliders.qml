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
            { title: "Min Quality", name: "minQualitySlider" },
            { title: "Max Quality", name: "maxQualitySlider" }
        ]
        ColumnLayout {
            id: rangeGroup
            required property var modelData
            required property int index
            readonly property int bound: index === 0 ? range.options.minQuality : range.options.maxQuality
            Layout.fillWidth: true
            spacing: Theme.metrics.tightSpacing
            ValueRow {
                label: rangeGroup.modelData.title
                value: rangeGroup.bound + "%"
                compact: true
            }
            WholeSlider {
                objectName: rangeGroup.modelData.name
                from: 0
                to: 100
                boundValue: rangeGroup.bound
                Accessible.name: rangeGroup.modelData.title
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
