#!/usr/bin/env python3
"""One window per user and display, end to end.

Opens a file through the desktop's D-Bus activation call (the session bus
starts the program), launches the desktop entry with `gio launch` (its Exec
line) with two more files, starts
the program from the command line with a file and with none, and finds one
window whose list holds every file in order. A start on a second X display,
and one on another session bus (another user), each get a window of their
own and leave the first window's list alone.

Usage: see e2e_single_window.sh.
"""

import os
import subprocess
import sys

try:
    import pyatspi
except ImportError as error:
    print("SKIP: %s (install python3-pyatspi)" % error)
    sys.exit(77)

# The waiting and walking of the accessibility test, shared.
sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
from e2e_atspi import DEADLINE, MAIN_CAPTION, check, failures, wait_for, walk  # noqa: E402

LIST_NAME = "txt文件列表"


def programs():
    """The program's processes on the accessibility bus, with a main window."""
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == MAIN_CAPTION:
                found.append((app, child))
    return found


def list_items(window):
    for acc, _ in walk(window):
        if acc.getRole() == pyatspi.ROLE_LIST and acc.name == LIST_NAME:
            acc.clearCache()
            return [acc.getChildAtIndex(i).name for i in range(acc.childCount)]
    return None


def x_windows(display):
    """The visible main windows on an X display."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                             "^%s$" % MAIN_CAPTION], env=dict(os.environ, DISPLAY=display),
                            capture_output=True, text=True)
    return result.stdout.split()


def gio_launch(work, *files):
    desktop = os.path.join(work, "share", "applications", "org.quorvel.Marlune.desktop")
    subprocess.run(["gio", "launch", desktop] + list(files), check=True, timeout=DEADLINE)


def activate_open(*files):
    """The call a launcher makes for a DBusActivatable entry; the bus starts
    the program if none runs."""
    uris = "[%s]" % ", ".join("'file://%s'" % f for f in files)
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.quorvel.Marlune",
                    "--object-path", "/org/quorvel/Marlune",
                    "--method", "org.freedesktop.Application.Open", uris, "{}"],
                   check=True, timeout=DEADLINE, stdout=subprocess.DEVNULL)


def start_and_wait_exit(program, *files, env=None):
    proc = subprocess.Popen([program] + list(files), env=env)
    try:
        return proc.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return None


def main():
    program, work = sys.argv[1], sys.argv[2]
    texts = []
    for name in "abcdef":
        path = os.path.join(work, name + ".txt")
        with open(path, "w") as text:
            text.write(name + "\n")
        texts.append(path)
    a, b, c, d, e, f = texts
    others = []
    try:
        run(program, work, texts, others)
    finally:
        for proc in others:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        for app, _ in programs_or_none():
            try:
                os.kill(app.get_process_id(), 15)
            except OSError:
                pass
    if failures:
        print("%d check(s) failed" % len(failures), file=sys.stderr)
        return 1
    print("PASS")
    return 0


def programs_or_none():
    try:
        return programs()
    except Exception:
        return []


def run(program, work, texts, others):
    a, b, c, d, e, f = texts
    display = os.environ["DISPLAY"]

    # The desktop's launcher: the bus starts the program, which opens a.txt.
    activate_open(a)
    app, main = wait_for(lambda: programs()[0] if len(programs()) == 1 else None,
                         "the program started by the session bus")
    wait_for(lambda: list_items(main) == [a], "a.txt in the list")

    # The file manager runs the entry's Exec line with two more: they join in
    # the order given.
    gio_launch(work, b, c)
    wait_for(lambda: list_items(main) == [a, b, c], "b.txt and c.txt after a.txt")

    # From a terminal: the file is handed over and the start ends with 0;
    # a start with no files only raises the window.
    check(start_and_wait_exit(program, d) == 0, "quorvel-marlune d.txt did not end with 0")
    wait_for(lambda: list_items(main) == [a, b, c, d], "d.txt handed over from the terminal")
    check(start_and_wait_exit(program) == 0, "quorvel-marlune without files did not end with 0")
    check(len(x_windows(display)) == 1, "%d windows on the display" % len(x_windows(display)))
    check(len(programs()) == 1, "%d programs on the bus" % len(programs()))

    # A second display of the same user gets its own window.
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "800x600x24",
                             "-nolisten", "tcp"], pass_fds=[write_fd])
    others.append(xvfb)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        second = ":" + pipe.readline().strip()
    on_second = subprocess.Popen([program, e], env=dict(os.environ, DISPLAY=second))
    others.append(on_second)
    # A new X server and a new program: the slowest step on a busy machine.
    wait_for(lambda: len(x_windows(second)) == 1, "a window on the second display",
             timeout=2 * DEADLINE)
    check(on_second.poll() is None, "the start on the second display ended")
    check(len(x_windows(display)) == 1, "the second display's start opened a window on the first")

    # Another user: another session bus, the same display.
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE, text=True)
    others.append(daemon)
    address = daemon.stdout.readline().strip()
    other_user = subprocess.Popen([program, f],
                                  env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address))
    others.append(other_user)
    wait_for(lambda: len(x_windows(display)) == 2, "the other user's window")
    check(other_user.poll() is None, "the other user's start ended")
    check(list_items(main) == [a, b, c, d],
          "the first window's list changed: %r" % list_items(main))


if __name__ == "__main__":
    sys.exit(main())
