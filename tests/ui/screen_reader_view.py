#!/usr/bin/python3
"""What a screen reader sees of the main window, over the real accessibility bus.

Starts a private X server, a private session bus with the accessibility bus on it, and the
application with a few images queued; then walks the window's tree through AT-SPI the way a screen
reader does and checks roles, names, states and values. With --dump FILE it writes the tree as
plain text instead (main window, then with the preview sheet open) and checks nothing.
"""

import argparse
import os
import socket
import subprocess
import sys
import tempfile
import time

WAIT_CAP_SECONDS = 90
X_SOCKET_FOLDER = "/tmp/.X11-unix"
FIRST_DISPLAY = 73
DISPLAY_TRIES = 200


def wait_for(condition, what):
    """Polls `condition` until it returns something true; fails loudly after a generous cap."""
    deadline = time.monotonic() + WAIT_CAP_SECONDS
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit(f"gave up waiting for {what}")


def x_socket_answers(number):
    """True once the X server of display `number` accepts a connection on its socket."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(f"{X_SOCKET_FOLDER}/X{number}")
        except OSError:
            return False
    return True


class Session:
    """The X server, the session bus, the accessibility bus and the application, ended together."""

    def __init__(self, app, images):
        self.processes = []
        self.home = tempfile.TemporaryDirectory()
        try:
            self.start_all(app, images)
        except BaseException:
            # Whatever started holds the test's output open: a half-made session must end too.
            self.close()
            raise

    def start_all(self, app, images):
        self.env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            path = os.path.join(self.home.name, name.lower())
            os.makedirs(path, mode=0o700)
            self.env[name] = path
        for name in ("AT_SPI_BUS_ADDRESS", "XAUTHORITY", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.env["DISPLAY"] = self.start_x_server()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_session_bus()
        self.start([
            "/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(self.accessibility_bus_ready, "the accessibility bus")
        # The screen reader comes after the window, as when one is started on a running desktop:
        # accessibility is off while the application starts and turned on once its window is up.
        self.set_accessibility_enabled(False)
        self.app_env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software")
        self.app_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.app_path = app
        self.app = self.start([app, *images], env=self.app_env)
        wait_for(self.window_mapped, "the application's window")
        self.set_accessibility_enabled(True)

    def hand_over(self, path):
        """Opens a path as a second launch does: the running window takes it."""
        subprocess.run([self.app_path, path], env=self.app_env, stdin=subprocess.DEVNULL, timeout=WAIT_CAP_SECONDS)

    def start(self, command, env=None, **options):
        process = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def start_x_server(self):
        """An X server on a display number of our own, once its socket takes connections.

        The number is chosen here rather than by the server: a server that picks its own can report a
        display whose socket is not there yet. Nothing depends on XAUTHORITY: the server is told to
        take local connections without a cookie."""
        for number in range(FIRST_DISPLAY, FIRST_DISPLAY + DISPLAY_TRIES):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"{X_SOCKET_FOLDER}/X{number}"):
                continue
            server = self.start(["Xvfb", f":{number}", "-screen", "0", "1440x900x24", "-nolisten", "tcp",
                                 "-noreset", "-ac"], stderr=subprocess.DEVNULL)
            wait_for(lambda: x_socket_answers(number) or server.poll() is not None, "the X server")
            if server.poll() is None:
                return f":{number}"
            # Another server took the number between the check and the start: try the next one.
            self.processes.remove(server)
            server.wait()
        raise SystemExit("no free display number for the X server")

    def start_session_bus(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise SystemExit("the session bus did not start")
        return address

    def accessibility_bus_ready(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True)
        return "boolean true" in reply.stdout

    def set_accessibility_enabled(self, enabled):
        """What a screen reader does when it starts: org.a11y.Status.IsEnabled on the session bus."""
        subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
             "variant:boolean:" + ("true" if enabled else "false")],
            env=self.env, capture_output=True, check=True)

    def window_mapped(self):
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True)
        return '"Ostrel Compressor"' in tree.stdout

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.home.cleanup()


def role(node):
    return node.getRoleName()


def children(node):
    return [child for child in node if child is not None]


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def find(node, predicate):
    return next((found for found, _ in walk(node) if predicate(found)), None)


def find_all(node, predicate):
    return [found for found, _ in walk(node) if predicate(found)]


def states(node):
    import pyatspi
    names = {pyatspi.STATE_FOCUSABLE: "focusable", pyatspi.STATE_FOCUSED: "focused",
             pyatspi.STATE_SELECTED: "selected", pyatspi.STATE_CHECKED: "checked",
             pyatspi.STATE_EDITABLE: "editable", pyatspi.STATE_SHOWING: "showing"}
    held = node.getState()
    return [text for state, text in names.items() if held.contains(state)]


def value_of(node):
    """(current, minimum, maximum, step) or None for an object without the value interface."""
    try:
        value = node.queryValue()
    except NotImplementedError:
        return None
    return value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement


def describe(node):
    line = f"{role(node)} \"{node.name}\""
    if node.description:
        line += f" description=\"{node.description}\""
    value = value_of(node)
    if value:
        line += " value=%g min=%g max=%g step=%g" % value
    flags = states(node)
    if flags:
        line += " [" + ", ".join(flags) + "]"
    return line


def listing(window):
    return "".join("  " * depth + describe(node) + "\n" for node, depth in walk(window))


def main_window(app_name):
    import pyatspi

    def window():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.name == app_name:
                frames = [frame for frame in children(app) if role(frame) == "frame"]
                if frames and find(frames[0], lambda node: role(node) == "menu bar"):
                    return frames[0]
        return None
    return wait_for(window, "the main window on the accessibility bus")


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("press", "Press"):
            action.doAction(index)
            return
    raise AssertionError(f"{describe(node)} has no press action")


def open_preview(window):
    preview_button = wait_for(lambda: find(window, lambda node: node.name == "Live Preview" and role(node) == "push button"),
                              "a row's preview button")
    press(preview_button)
    wait_for(lambda: find(window, lambda node: node.name == "Done" and role(node) == "push button"),
             "the preview sheet's Done button")


class Checks:
    """Collects failed expectations so that one run reports all of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)

    def expect_range_values(self, nodes, where):
        self.expect(nodes, f"no slider in {where}")
        for node in nodes:
            current, minimum, maximum, step = value_of(node) or (0, 0, 0, 0)
            self.expect(minimum < maximum and minimum <= current <= maximum and step > 0,
                        f"slider in {where} reports no range: {describe(node)}")

    def expect_one_of_group_checked(self, nodes, where):
        self.expect(nodes and all(role(node) in ("radio button", "page tab") for node in nodes),
                    f"segments in {where} are not radio buttons: " + "; ".join(map(describe, nodes)))
        checked = [node for node in nodes if "checked" in states(node) or "selected" in states(node)]
        self.expect(len(checked) == 1, f"not exactly one segment in {where} is chosen: "
                    + "; ".join(map(describe, nodes)))


def check_main_window(checks, window):
    menu_bar = find(window, lambda node: role(node) == "menu bar")
    titles = children(menu_bar)
    # Qt's bridge has no role that reaches the bus as "menu"; menu bar titles are menu items there.
    checks.expect([role(title) for title in titles] == ["menu item"] * len(titles) and titles,
                  "menu titles are not menu items: " + "; ".join(map(describe, titles)))
    checks.expect([title.name for title in titles] == ["Ostrel Compressor", "Appearance", "Actions", "Help"],
                  "menu titles: " + ", ".join(title.name for title in titles))

    sidebar = find(window, lambda node: node.name == "Compression Settings")
    checks.expect(sidebar is not None, "the settings sidebar has no name")
    if sidebar is not None:
        checks.expect_range_values(find_all(sidebar, lambda node: role(node) == "slider"), "the sidebar")
        output = find(sidebar, lambda node: node.name == "Output" and children(node))
        checks.expect_one_of_group_checked(children(output) if output else [], "the output choice")

    for label in find_all(window, lambda node: role(node) == "label"):
        checks.expect("focusable" not in states(label), f"a label claims focus: {describe(label)}")
    for combo in find_all(window, lambda node: role(node) == "combo box"):
        checks.expect(not children(combo), f"a combo box has children: {describe(combo)}")


def pump_events():
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def watch(event_type):
    """Records (detail, role, name) of every event of the type until the listener is dropped."""
    from gi.repository import Atspi
    seen = []
    listener = Atspi.EventListener.new(lambda event, *_: seen.append((event.detail1, role(event.source), event.source.name)))
    listener.register(event_type)
    return listener, seen


def check_preview(checks, window):
    sheet = find(window, lambda node: role(node) == "dialog" and node.name == "Live Preview")
    checks.expect(sheet is not None, "the preview sheet is not a dialog named Live Preview")
    modes = find(sheet or window, lambda node: node.name == "Mode" and children(node))
    checks.expect_one_of_group_checked(children(modes) if modes else [], "the preview's modes")
    split = wait_for(lambda: find(window, lambda node: node.name == "Split Position" and "showing" in states(node)),
                     "the split comparison")
    checks.expect_range_values([split], "the split comparison")
    current = value_of(split)[0]
    checks.expect(split.description == "%d%%" % current, f"the split handle's value is not its position: {describe(split)}")
    checks.expect_range_values(find_all(sheet or window, lambda node: role(node) == "slider" and "showing" in states(node)),
                               "the preview sheet")

    listener, shown = watch("object:state-changed:showing")
    press(find(window, lambda node: node.name == "Apply to Batch Options"))

    def announced():
        pump_events()
        return (1, "notification", "Applied") in shown
    wait_for(announced, "the announcement of Applied")
    listener.deregister("object:state-changed:showing")


def check_notice(checks, session, window):
    press(find(window, lambda node: node.name == "Done" and role(node) == "push button"))
    session.hand_over(tempfile.mkdtemp(dir=session.home.name))
    notice = wait_for(lambda: find(window, lambda node: role(node) == "dialog" and node.name == "Notice"), "the notice")
    button_row = find(notice, lambda node: find(node, lambda inner: inner.name == "OK") and node is not notice
                      and role(node) != "push button")
    checks.expect(button_row is not None and role(button_row) == "panel",
                  "the notice's button row is not a panel: " + (describe(button_row) if button_row else "none"))


def run(arguments):
    session = Session(arguments.app, arguments.images)
    try:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = session.env["DISPLAY"]
        import gi
        gi.require_version("Atspi", "2.0")
        window = main_window("Ostrel Compressor")
        if arguments.dump:
            with open(arguments.dump, "w", encoding="utf-8") as out:
                out.write("# The main window with %d images queued\n" % len(arguments.images))
                out.write(listing(window))
                open_preview(window)
                wait_for(lambda: find(window, lambda node: node.name == "Split Position" and "showing" in states(node)),
                         "the split comparison")
                out.write("\n# The main window with the preview sheet open\n")
                out.write(listing(window))
            return 0
        checks = Checks()
        try:
            check_main_window(checks, window)
            open_preview(window)
            check_preview(checks, window)
            check_notice(checks, session, window)
        finally:
            for failure in checks.failures:
                print("FAILED:", failure)
        return 1 if checks.failures else 0
    finally:
        session.close()


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--app", required=True, help="the application's executable")
    parser.add_argument("--dump", help="write the tree to this file and check nothing")
    parser.add_argument("images", nargs="+", help="images to queue")
    sys.exit(run(parser.parse_args()))
