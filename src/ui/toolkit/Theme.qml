pragma Singleton
import QtQuick
import Ostrel.Toolkit

// Colours, fonts and metrics of every view. Colours follow the appearance the window sets here, so a
// theme switch redraws everything that binds to them.
QtObject {
    id: theme

    // Set by the window from the application's appearance; light until then.
    property Appearance appearance: null
    readonly property bool dark: appearance?.dark ?? false

    // Text colours. Primary and secondary read at 4.5:1 or more on every surface below; tertiary is for
    // what needs no reading (disabled controls, placeholders, faint marks).
    readonly property color primary: dark ? Qt.rgba(1, 1, 1, 0.86) : Qt.rgba(0, 0, 0, 0.86)
    readonly property color secondary: dark ? Qt.rgba(1, 1, 1, 0.60) : Qt.rgba(0, 0, 0, 0.60)
    readonly property color tertiary: dark ? Qt.rgba(1, 1, 1, 0.28) : Qt.rgba(0, 0, 0, 0.28)

    // Surfaces
    readonly property color windowBackground: dark ? "#2b2b2d" : "#ececec"
    readonly property color controlBackground: dark ? "#1e1e20" : "#ffffff"
    readonly property color alternateRowBackground: dark ? "#252527" : "#f5f5f5"
    readonly property color separator: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.1)
    readonly property color material: dark ? Qt.rgba(0.17, 0.17, 0.18, 0.86) : Qt.rgba(0.97, 0.97, 0.97, 0.86)
    // The preview canvas's plain backgrounds, the same in both appearances.
    readonly property color canvasLight: "#ffffff"
    readonly property color canvasDark: Qt.rgba(0.12, 0.12, 0.12, 1)
    readonly property color cardBorder: dark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.12)
    readonly property color cardShadow: Qt.rgba(0, 0, 0, dark ? 0.4 : 0.12)
    readonly property color cardContactShadow: Qt.rgba(0, 0, 0, dark ? 0.22 : 0.05)
    readonly property color selection: dark ? "#0a5ccc" : "#0a63e0"
    readonly property color accent: blue
    // Filled controls in the accent (main buttons, chosen segments): deep enough for white text at
    // 4.5:1 and still 3:1 from every surface.
    readonly property color accentFill: dark ? "#1f6feb" : "#0a63e0"
    readonly property color textOnAccent: "#ffffff"
    // A filled button that stops or destroys, under the same rule.
    readonly property color redFill: dark ? "#d92b20" : "#d70015"
    // The ring around whatever has keyboard focus: the accent, bright enough to see on every surface.
    readonly property color focusRing: dark ? "#57aaff" : "#0a63e0"
    // The edge of a control that has no fill of its own (fields, segments, a switch that is off):
    // 3:1 from every surface.
    readonly property color controlBorder: dark ? Qt.rgba(1, 1, 1, 0.4) : Qt.rgba(0, 0, 0, 0.45)
    // The inside of a text field, a step off the pane it sits on so that it reads as a field.
    readonly property color fieldBackground: dark ? "#2c2c2e" : "#ffffff"

    // Segmented controls: the chosen segment filled in the accent, the others plain.
    readonly property color segmentSelectedFill: accentFill
    readonly property color segmentSelectedText: textOnAccent
    readonly property color segmentFill: controlBackground
    readonly property color segmentBorder: controlBorder

    // On/off switches: an accent track when on, a faint grey one inside a controlBorder edge when off,
    // a white knob.
    readonly property color switchTrackOn: dark ? "#0a84ff" : "#0a63e0"
    readonly property color switchTrackOff: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.2)
    readonly property color switchKnob: white
    readonly property color switchKnobBorder: Qt.rgba(0, 0, 0, 0.18)

    // The preview's split line and its knob: white over any picture.
    readonly property color splitLine: Qt.rgba(1, 1, 1, 0.92)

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

    // Two-colour fills from the top-leading corner (the update card's tiles and buttons), and its
    // download bar.
    readonly property var orangeGradient: [Qt.rgba(1.0, 0.62, 0.15, 1), Qt.rgba(0.95, 0.35, 0.05, 1)]
    readonly property var greenGradient: [Qt.rgba(0.2, 0.85, 0.5, 1), Qt.rgba(0.1, 0.65, 0.35, 1)]
    readonly property var redGradient: [Qt.rgba(1.0, 0.45, 0.2, 1), Qt.rgba(0.85, 0.2, 0.1, 1)]
    // The update card's filled buttons: the tiles' orange, deep enough for their white text at 4.5:1.
    readonly property var orangeButtonGradient: [Qt.rgba(0.75, 0.33, 0.0, 1), Qt.rgba(0.7, 0.22, 0.02, 1)]
    readonly property color progressFill: Qt.rgba(0.95, 0.4, 0.05, 1)

    // The named colours as text: the same hues, deep enough in light and bright enough in dark to read at
    // 4.5:1 on every surface and on their own tint (badges, status texts, the update card's accents).
    readonly property color redText: dark ? "#ff7f77" : "#b50a00"
    readonly property color orangeText: dark ? "#ff9f0a" : "#8f5300"
    readonly property color yellowText: dark ? "#ffd60a" : "#7a6200"
    readonly property color greenText: dark ? "#30d158" : "#1d6e31"
    readonly property color mintText: dark ? "#63e6e2" : "#006b66"
    readonly property color tealText: dark ? "#40c8e0" : "#1c6775"
    readonly property color cyanText: dark ? "#64d2ff" : "#11658c"
    readonly property color blueText: dark ? "#57aaff" : "#0058b8"
    readonly property color indigoText: dark ? "#9b9aef" : "#4441d1"
    readonly property color purpleText: dark ? "#d189f6" : "#8b24bf"
    readonly property color pinkText: dark ? "#ff7994" : "#b70023"
    readonly property color brownText: dark ? "#bea789" : "#6f5a40"
    readonly property color grayText: dark ? "#ababae" : "#5e5e62"

    // The tint behind a badge's or a pill's text, as a share of its colour.
    readonly property real badgeTintOpacity: 0.14
    readonly property real pillTintOpacity: 0.18

    // What must read at 4.5:1: each text colour on each surface (the tests check both appearances).
    readonly property var readableTextNames: ["primary", "secondary", "redText", "orangeText", "yellowText",
        "greenText", "mintText", "tealText", "cyanText", "blueText", "indigoText", "purpleText", "pinkText",
        "brownText", "grayText"]
    readonly property var surfaceNames: ["windowBackground", "controlBackground", "alternateRowBackground"]
    // What must stand out from each surface at 3:1: control edges and states, the focus ring.
    readonly property var boundaryNames: ["controlBorder", "switchTrackOn", "accentFill", "focusRing"]
    // Text on a filled control, as [text, fill], at 4.5:1.
    readonly property var filledTextPairs: [["textOnAccent", "accentFill"], ["segmentSelectedText", "segmentSelectedFill"],
        ["textOnAccent", "redFill"],
        ["primary", "fieldBackground"]]
    // Text on a gradient fill, as [text, gradient], at 4.5:1 on each of its colours.
    readonly property var gradientTextPairs: [["white", "orangeButtonGradient"]]

    readonly property var colorNames: ["primary", "secondary", "tertiary", "accent", "red", "orange", "yellow",
        "green", "mint", "teal", "cyan", "blue", "indigo", "purple", "pink", "brown", "gray", "white", "black"]

    // Colour for a name such as ImageFormat's badgeColor ("teal", "secondary" …). An unknown name gives
    // transparent so that a typo shows up instead of passing as some colour.
    function named(name) {
        return colorNames.indexOf(name) >= 0 ? theme[name] : "transparent"
    }

    // The text colour for a named colour: its readable variant, or the name itself for the text colours
    // (a badge of "secondary" reads in secondary).
    function namedText(name) {
        const variant = name + "Text"
        return readableTextNames.indexOf(variant) >= 0 ? theme[variant] : named(name)
    }

    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, colour.a * alpha)
    }

    readonly property ThemeFonts fonts: ThemeFonts {
        system: DesktopFonts.systemFamily
        rounded: DesktopFonts.roundedFamily
        monospaced: DesktopFonts.monospacedFamily
        desktopPixelSize: DesktopFonts.pixelSize
        pointsPerPixel: DesktopFonts.pointsPerPixel
    }
    readonly property ThemeMetrics metrics: ThemeMetrics {}
}
