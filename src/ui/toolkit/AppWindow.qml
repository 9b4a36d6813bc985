import QtQuick
import QtQuick.Controls
import Ostrel.Toolkit

// A top-level window whose controls, popups and dialogs follow the light or dark theme.
ApplicationWindow {
    color: Theme.windowBackground

    palette.window: Theme.windowBackground
    palette.base: Theme.controlBackground
    palette.alternateBase: Theme.alternateRowBackground
    palette.button: Theme.dark ? "#3a3a3c" : "#fbfbfb"
    palette.brightText: Theme.white
    palette.light: Theme.dark ? "#505052" : "#ffffff"
    palette.midlight: Theme.dark ? "#444446" : "#f2f2f2"
    palette.mid: Theme.dark ? "#2f2f31" : "#c8c8c8"
    palette.dark: Theme.dark ? "#161618" : "#9a9a9a"
    palette.shadow: Theme.black
    palette.highlight: Theme.selection
    palette.highlightedText: Theme.white
    palette.link: Theme.accent
    palette.placeholderText: Theme.tertiary
    palette.toolTipBase: Theme.controlBackground
    palette.toolTipText: Theme.primary
    // Text roles per group: a role set for all groups at once could be re-evaluated after the disabled
    // colour and overwrite it.
    palette.active.windowText: Theme.primary
    palette.inactive.windowText: Theme.primary
    palette.disabled.windowText: Theme.tertiary
    palette.active.text: Theme.primary
    palette.inactive.text: Theme.primary
    palette.disabled.text: Theme.tertiary
    palette.active.buttonText: Theme.primary
    palette.inactive.buttonText: Theme.primary
    palette.disabled.buttonText: Theme.tertiary
}
