import QtQuick
import QtQuick.Layouts
import Ostrel.Toolkit

// A bold, small heading over a group of settings ("PNG ENGINE (PNGQUANT)").
CaptionText {
    // Wraps rather than widening the sidebar when a language needs more room.
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    font.bold: true
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
