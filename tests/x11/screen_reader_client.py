"""A screen reader's view of the running editor, through AT-SPI (pyatspi): finds the plan view
by its name, reads its description, and hears the description change after each key pressed
(xdotool); reads the Point dialog's boxes by name and the Performance window's rows.
  screen_reader_client.py EDITOR_PID
Prints what it heard; exits 1 at the first thing missing."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
heard = []


def on_description(event):
    if event.source and event.source.name == "Plan view":
        heard.append(event.source.description)


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def pump(seconds, until=lambda: False):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def editor_app():
    for _ in range(200):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    fail("the editor is not on the accessibility bus")


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        for child in root:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object gone while walking
        return None
    return None


def wait_for(root_of, predicate, what):
    for _ in range(100):
        found = find(root_of(), predicate)
        if found is not None:
            return found
        pump(0.1)
    fail("no " + what)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def hear_after(names, starts):
    before = len(heard)
    key(*names)
    pump(10, lambda: len(heard) > before and heard[-1].startswith(starts))
    if len(heard) == before or not heard[-1].startswith(starts):
        fail(f"after {' '.join(names)} heard {heard[before:]}, nothing starting '{starts}'")
    pump(0.5)  # a second event would come as soon as the first: the change is heard once
    if len(heard) != before + 1:
        fail(f"after {' '.join(names)} heard {len(heard) - before} changes: {heard[before:]}")
    print(f"ok: after {' '.join(names)} heard '{heard[-1]}'")
    return heard[-1]


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
app = editor_app()
view = wait_for(lambda: app, lambda o: o.name == "Plan view", "object named 'Plan view'")
if not view.description.startswith("Vertex 1: "):
    fail("the plan view's description is '" + view.description + "'")
print("ok: 'Plan view' says '" + view.description + "'")
selected = hear_after(["Tab"], "Vertex 2: ")
moved = hear_after(["Right"], "Vertex 2: ")
if moved == selected:
    fail("the arrow key did not change the description")
if view.description != moved:
    fail("the tree holds '" + view.description + "', not what was announced")

key("Return")  # Edit > Point...: the selected point's place
for name in ("X (metres)", "Y (metres)"):
    box = wait_for(lambda: app, lambda o, n=name: o.name == n, "box named '" + name + "'")
    if box.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        fail(f"'{name}' is a {box.getRoleName()}, not a box")
    print("ok: a box named '" + box.name + "'")
key("Escape")

key("F2")  # the Performance window: its rows as one text
panel = wait_for(lambda: app, lambda o: o.name == "Speeds and what moves them",
                 "Performance panel")
for _ in range(50):
    if panel.description:
        break
    pump(0.1)
if not panel.description.startswith("Max speed ") or "+10%: max speed " not in panel.description:
    fail("the Performance panel says '" + panel.description + "'")
print("ok: the Performance panel says '" + panel.description[:60] + "...'")
