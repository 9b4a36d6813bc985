import QtQuick

// The font families of the three designs the views use.
QtObject {
    property string system
    property string rounded
    property string monospaced
}
