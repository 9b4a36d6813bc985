pragma Singleton
import QtQuick

// The designed symbol names and the Material Icons ligature that draws each. The font is compiled into
// the application's resources.
QtObject {
    readonly property FontLoader iconFont: FontLoader {
        source: "qrc:/qt/qml/Ostrel/Toolkit/fonts/MaterialIcons-Regular.ttf"
    }
    readonly property string fontFamily: iconFont.name

    readonly property var glyphs: ({
        "arrow.clockwise": "refresh",
        "arrow.down.circle.fill": "arrow_circle_down",
        "arrow.left.arrow.right": "swap_horiz",
        "arrow.right": "arrow_forward",
        "bolt.fill": "bolt",
        "checklist.checked": "checklist",
        "checkmark": "check",
        "checkmark.circle.fill": "check_circle",
        "chevron.down": "expand_more",
        "chevron.left.chevron.right": "code",
        "circle.lefthalf.filled": "contrast",
        "doc.on.doc": "content_copy",
        "exclamationmark.circle.fill": "error",
        "exclamationmark.triangle.fill": "warning",
        "eye": "visibility",
        "eye.fill": "visibility",
        "folder": "folder_open",
        "folder.badge.plus": "create_new_folder",
        "globe": "language",
        "heart.fill": "favorite",
        "info.circle": "info_outline",
        "info.circle.fill": "info",
        "minus.magnifyingglass": "zoom_out",
        "moon.fill": "dark_mode",
        "photo.stack": "photo_library",
        "photo.stack.fill": "photo_library",
        "play.fill": "play_arrow",
        "plus": "add",
        "plus.circle.fill": "add_circle",
        "plus.magnifyingglass": "zoom_in",
        "sidebar.trailing": "view_sidebar",
        "slider.horizontal.2.square": "compare",
        "slider.horizontal.3": "tune",
        "sparkles": "auto_awesome",
        "stop.fill": "stop",
        "sun.max.fill": "light_mode",
        "trash": "delete_outline",
        "wifi.exclamationmark": "wifi_off",
        "xmark.circle": "highlight_off",
        "xmark.circle.fill": "cancel"
    })

    // Ligature for a designed name; empty for an unknown one, which then draws nothing.
    function glyph(name) {
        return glyphs[name] ?? ""
    }

    // The pixel size of a symbol beside text of `textSize`; icon glyphs look smaller than letters of
    // the same size, so they are drawn a little larger. The glyphs are square: this is also the width.
    function glyphSize(textSize: real): real {
        return Math.round(textSize * 1.25)
    }
}
