pragma Singleton
import QtQuick
import Ostrel

// Colours, fonts and metrics of every view. Colours follow the appearance the window sets here, so a
// theme switch redraws everything that binds to them.
QtObject {
    id: theme

    // Set by the window from the application's appearance; light until then.
    property Appearance appearance: null
    readonly property bool dark: appearance?.dark ?? false

    // Text styles
    readonly property color primary: dark ? Qt.rgba(1, 1, 1, 0.86) : Qt.rgba(0, 0, 0, 0.86)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.55) : Qt.rgba(0, 0, 0, 0.5)
    readonly property color tertiary: dark ? Qt.rgba(1, 1, 1, 0.28) : Qt.rgba(0, 0, 0, 0.28)

    // Surfaces
    readonly property color windowBackground: dark ? "#2b2b2d" : "#ececec"
    readonly property color controlBackground: dark ? "#1e1e20" : "#ffffff"
    readonly property color alternateRowBackground: dark ? "#252527" : "#f5f5f5"
    readonly property color separator: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.1)
    readonly property color material: dark ? Qt.rgba(0.17, 0.17, 0.18, 0.86) : Qt.rgba(0.97, 0.97, 0.97, 0.86)
    readonly property color selection: dark ? "#0a5ccc" : "#0a63e0"
    readonly property color accent: blue

    // Named system colours, as the model and the views call them
    readonly property color red: dark ? "#ff453a" : "#ff3b30"
    readonly property color orange: dark ? "#ff9f0a" : "#ff9500"
    readonly property color yellow: dark ? "#ffd60a" : "#ffcc00"
    readonly property color green: dark ? "#30d158" : "#34c759"
    readonly property color mint: dark ? "#63e6e2" : "#00c7be"
    readonly property color teal: dark ? "#40c8e0" : "#30b0c7"
    readonly property color cyan: dark ? "#64d2ff" : "#32ade6"
    readonly property color blue: dark ? "#0a84ff" : "#007aff"
    readonly property color indigo: dark ? "#5e5ce6" : "#5856d6"
    readonly property color purple: dark ? "#bf5af2" : "#af52de"
    readonly property color pink: dark ? "#ff375f" : "#ff2d55"
    readonly property color brown: dark ? "#ac8e68" : "#a2845e"
    readonly property color gray: "#8e8e93"
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"

    readonly property var colorNames: ["primary", "secondary", "tertiary", "accent", "red", "orange", "yellow",
        "green", "mint", "teal", "cyan", "blue", "indigo", "purple", "pink", "brown", "gray", "white", "black"]

    // Colour for a name such as ImageFormat's badgeColor ("teal", "secondary" …). An unknown name gives
    // transparent so that a typo shows up instead of passing as some colour.
    function named(name) {
        return colorNames.indexOf(name) >= 0 ? theme[name] : "transparent"
    }

    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, colour.a * alpha)
    }

    readonly property ThemeFonts fonts: ThemeFonts {
        system: DesktopFonts.systemFamily
        rounded: DesktopFonts.roundedFamily
        monospaced: DesktopFonts.monospacedFamily
    }
    readonly property ThemeMetrics metrics: ThemeMetrics {}
}
