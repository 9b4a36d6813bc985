import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit

// The upright line between groups of tool bar buttons.
Divider {
    vertical: true
    Layout.preferredHeight: 20
}
