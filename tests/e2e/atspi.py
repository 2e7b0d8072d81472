# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
"""The program's window as a screen reader sees it, over AT-SPI.

    atspi.py PID tree            one line per accessible: role, name, description, text
    atspi.py PID press NAME      does the first action of the accessible named NAME
    atspi.py PID focused NAME    waits up to 10 s for the accessible named NAME to hold
                                 the keyboard focus; fails when it does not
    atspi.py PID extents         one line per accessible on screen: role, name, and its
                                 x, y, width and height on the screen

Waits up to 20 s for the application with that process id to appear on the bus.
"""
import sys
import time

import pyatspi


def application(pid):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that left the bus meanwhile
                continue
        time.sleep(0.2)
    sys.exit(f"no application with process id {pid} on the accessibility bus")


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def content(accessible):
    """The characters of a text, or the value of a range; empty for anything else."""
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        return str(accessible.queryValue().currentValue)
    except NotImplementedError:
        return ""


def one_line(value):
    return value.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    app = application(pid)
    if command == "tree":
        for accessible in walk(app):
            print("\t".join(one_line(field) for field in (
                accessible.getRoleName(), accessible.name, accessible.description, content(accessible))))
    elif command == "press":
        name = sys.argv[3]
        for accessible in walk(app):
            if accessible.name == name:
                accessible.queryAction().doAction(0)
                return
        sys.exit(f"nothing named {name!r}")
    elif command == "focused":
        name = sys.argv[3]
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            for accessible in walk(app):
                if accessible.name == name and accessible.getState().contains(pyatspi.STATE_FOCUSED):
                    return
            time.sleep(0.1)
        sys.exit(f"{name!r} never held the focus")
    elif command == "extents":
        for accessible in walk(app):
            try:
                box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except NotImplementedError:
                continue
            print("\t".join([accessible.getRoleName(), one_line(accessible.name)]
                            + [str(v) for v in (box.x, box.y, box.width, box.height)]))
    else:
        sys.exit(f"unknown command {command!r}")


main()
