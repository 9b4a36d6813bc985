import QtQuick
import Ostrel.Toolkit

// The unit or sign beside a number field ("px", "%", "×").
CaptionText {
    Accessible.ignored: true
}
