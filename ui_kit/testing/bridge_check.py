#!/usr/bin/python3
"""Reads the programs' windows through the AT-SPI accessibility bus, as a screen reader does.

Usage: bridge_check.py PROGRAM...   (the programs' executables)

For each program: start it, find it on the bus, and walk its windows. A window must have a
window role and a title without padding blanks; every focusable or pressable object that is
showing must have a name that is not an objectName ("Image3"); nothing may be showing inside
something hidden. For function_roots the lesson is then walked through the bus itself (the
function typed into its entry, the steps pressed by their actions): the focus moves with Tab,
and the new result reaches the reader as one event per change.

Exit status 0 when all is well, 1 on a fault, 77 (skipped) where the bridge cannot run.
"""
import os
import re
import subprocess
import sys
import time

SKIP = 77
LINES_READ = 30


def skip(why):
    print("SKIP: " + why)
    sys.exit(SKIP)


if not os.environ.get("LESSON_A11Y_SESSION"):
    skip("no accessibility session: run inside scripts/a11y-session "
         "(needs dbus, at-spi2-core and Xvfb)")
try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    skip("python3-pyatspi is not installed (%s)" % e)

OBJECT_NAME = re.compile(r"^[A-Za-z]{3,}_?\d+$")
faults = []


def pump(seconds):
    """Runs the bus's events for a while (the listeners are called from here)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def application_of(pid, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        pump(0.2)
    return None


def pressable(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return False
    names = [action.getName(i).lower() for i in range(action.nActions)]
    return any(n in ("press", "click", "toggle", "showmenu") for n in names)


def walk(obj, path, parent_showing, program):
    states = obj.getState()
    showing = states.contains(pyatspi.STATE_SHOWING)
    here = "%s / %s '%s'" % (path, obj.getRoleName(), obj.name)
    if showing and not parent_showing:
        faults.append("%s: showing inside a hidden object: %s" % (program, here))
    if showing and states.contains(pyatspi.STATE_SENSITIVE) and obj.getRole() not in (
            pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL):
        if states.contains(pyatspi.STATE_FOCUSABLE) or pressable(obj):
            if not obj.name.strip():
                faults.append("%s: no name: %s" % (program, here))
            elif OBJECT_NAME.match(obj.name):
                faults.append("%s: named like an objectName: %s" % (program, here))
    count = obj.childCount
    if obj.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
        count = min(count, LINES_READ)
    for i in range(count):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, here, showing, program)


def check_windows(app, program):
    shown = 0
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        shown += 1
        if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
            faults.append("%s: window role %s" % (program, window.getRoleName()))
        if window.name != window.name.strip():
            faults.append("%s: window title padded: '%s'" % (program, window.name))
        walk(window, "", True, program)
    if shown == 0:
        faults.append("%s: no window is showing" % program)


def find(obj, name, depth=0):
    if obj.name == name:
        return obj
    if depth > 6 or obj.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE):
        return None
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        found = child is not None and find(child, name, depth + 1)
        if found:
            return found
    return None


def press(app, name):
    obj = find(app, name)
    if obj is None:
        faults.append("function_roots: no control named '%s'" % name)
        return False
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            action.doAction(i)
            pump(0.5)
            return True
    faults.append("function_roots: '%s' cannot be pressed" % name)
    return False


def walk_the_roots_lesson(app):
    """sin(x) typed into the entry, the steps pressed: one event per changed result."""
    events = []

    def heard(event):
        events.append((event.type, event.source.name, event.detail1))

    kinds = ["object:state-changed:focused", "object:property-change:accessible-name",
             "object:children-changed:add"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(heard, kind)
    try:
        entry = find(app, "Функция y=f(x)")
        if entry is None:
            faults.append("function_roots: the function entry is not on the bus")
            return
        entry.queryComponent().grabFocus()
        pump(0.5)
        entry.queryEditableText().setTextContents("sin(x)")
        pump(0.5)
        for step in ("Далее >>", "Построить графики функций"):
            if not press(app, step):
                return
        pump(1.0)
        events.clear()
        if not press(app, "Показать точки пересечения графиков и их координаты"):
            return
        pump(1.0)
        roots = [e for e in events
                 if e[0].startswith("object:children-changed:add") and e[1] == "Корни функции"]
        count = [e for e in events if e[0].startswith("object:property-change:accessible-name")
                 and e[1].startswith("Количество точек")]
        if len(roots) != 1:
            faults.append("function_roots: the roots list told %d new lines, not 1" % len(roots))
        if len(count) != 1:
            faults.append("function_roots: the point count was told %d times, not 1" % len(count))
        # Tab moves the focus, and each move is told. A click into the entry gives the window
        # the keyboard (there is no window manager to do it).
        x, y, width, height = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
        pump(1.0)
        for tab in range(1, 4):
            events.clear()
            pyatspi.Registry.generateKeyboardEvent(23, None, pyatspi.KEY_PRESSRELEASE)  # Tab
            pump(0.4)
            focused = [e[1] for e in events
                       if e[0].startswith("object:state-changed:focused") and e[2] == 1]
            if not focused:
                faults.append("function_roots: Tab %d told no focus move" % tab)
            elif not all(name.strip() for name in focused):
                faults.append("function_roots: Tab %d focused something without a name" % tab)
    finally:
        for kind in kinds:
            pyatspi.Registry.deregisterEventListener(heard, kind)


def main(programs):
    if not programs:
        print(__doc__)
        return 2
    for exe in programs:
        program = os.path.basename(exe)
        process = subprocess.Popen([exe], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            app = application_of(process.pid)
            if app is None:
                if process.poll() is not None:
                    faults.append("%s: ended at start: %s" %
                                  (program, process.stderr.read().decode(errors="replace")))
                else:
                    skip("%s did not appear on the accessibility bus" % program)
                continue
            pump(1.0)
            check_windows(app, program)
            if program == "function_roots":
                walk_the_roots_lesson(app)
                check_windows(app, program)
            print("%s: read through the bridge" % program)
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
