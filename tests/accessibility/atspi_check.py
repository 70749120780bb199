#!/usr/bin/python3
"""The viewer as a screen reader sees it over AT-SPI: the role, name and state of each control,
the search box's text and the list's selected row after typing, and the About box's texts.

Runs inside a session bus with the accessibility bus started, beside a running viewer.
Usage: atspi_check.py   (keys are typed with xdotool on $DISPLAY)
"""
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, seconds=15):
    """The first non-empty result of find(), polled until the time is up."""
    deadline = time.time() + seconds
    while True:
        try:
            found = find()
        except Exception:  # the tree changes under the walk while windows open
            found = None
        if found or time.time() > deadline:
            return found
        time.sleep(0.1)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "zelvora":
            return app
    return None


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def role_name(role):
    return str(pyatspi.Role(role)).lower()


def states(node):
    return node.getState()


def selected_child(list_node):
    for i in range(list_node.childCount):
        child = list_node.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_SELECTED):
            return child.name
    return None


def keys(*args):
    subprocess.run(["xdotool", *args], check=True)


app = wait_for(application)
if app is None:
    print("FAIL  the viewer did not appear on the accessibility bus")
    sys.exit(1)
frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, "Zelvora"))
check(frame is not None, 'the main window is a frame named "Zelvora"')

controls = [
    (pyatspi.ROLE_TEXT, "Search"),
    (pyatspi.ROLE_LIST, "Headwords"),
    (pyatspi.ROLE_LIST, "Translation"),
    (pyatspi.ROLE_SCROLL_BAR, "Headword position"),
    (pyatspi.ROLE_PAGE_TAB_LIST, "Direction"),
    (pyatspi.ROLE_PAGE_TAB, "English-German"),
    (pyatspi.ROLE_PAGE_TAB, "German-English"),
]
found = {}
for role, name in controls:
    node = wait_for(lambda: find(frame, role, name), 5)
    found[name] = node
    check(node is not None, "a %s named %r" % (role_name(role), name))
    if node is not None:
        check(states(node).contains(pyatspi.STATE_SHOWING), "%r is showing" % name)

search = found["Search"]
if search is not None:
    check(wait_for(lambda: states(search).contains(pyatspi.STATE_FOCUSED)),
          "the search box has the focus at the start")
    check(states(search).contains(pyatspi.STATE_EDITABLE), "the search box is editable")


def current_tab(tab):
    return states(tab).contains(pyatspi.STATE_SELECTED)


english = found["English-German"]
if english is not None:
    check(english.parent.getRole() == pyatspi.ROLE_PAGE_TAB_LIST, "the tabs are a page tab list")
    check(current_tab(english), "English-German is the current tab")

# German-English, then type as a person would: the list lands on the headword.
keys("key", "--clearmodifiers", "alt+g")
german = found["German-English"]
if german is not None and english is not None:
    check(wait_for(lambda: current_tab(german) and not current_tab(english)),
          "German-English is the current tab after Alt+G")
    # A tab's action chooses it, as a click does.
    for tab, other, name in [(english, german, "English-German"), (german, english, "German-English")]:
        action = tab.queryAction()
        check(action.nActions == 1 and action.getName(0).lower() == "press",
              "%s can be pressed (%s)" % (name, [action.getName(i) for i in range(action.nActions)]))
        action.doAction(0)
        check(wait_for(lambda: current_tab(tab) and not current_tab(other)),
              "pressing %s makes it the current tab" % name)
keys("type", "--delay", "60", "Hun")
headwords = found["Headwords"]
if search is not None and headwords is not None:
    text = search.queryText()
    check(wait_for(lambda: text.getText(0, -1) == "Hun"), "the search box holds the typed text")
    landed = wait_for(lambda: selected_child(headwords) == "Hund" and "Hund")
    check(landed == "Hund", "the selected headword is the landed one, Hund (saw %r)"
          % selected_child(headwords))
translation = found["Translation"]
if translation is not None:
    check(wait_for(lambda: translation.childCount > 0
                   and "dog" in translation.getChildAtIndex(0).name),
          "the translation list's first line is Hund's")

# The About box: its texts and buttons.
keys("key", "--clearmodifiers", "alt+a")
dialog = wait_for(lambda: find(app, pyatspi.ROLE_DIALOG, "About"))
check(dialog is not None, 'the About box is a dialog named "About"')
if dialog is not None:
    for role, name in [
        (pyatspi.ROLE_PUSH_BUTTON, "OK"),
        (pyatspi.ROLE_PUSH_BUTTON, "Download latest version..."),
        (pyatspi.ROLE_LABEL, "Zelvora 95"),
        (pyatspi.ROLE_LABEL, "Version 2.3, 15.11.1996"),
        (pyatspi.ROLE_LABEL, "English-German:"),
        (pyatspi.ROLE_LABEL, "German-English:"),
    ]:
        check(wait_for(lambda: find(dialog, role, name), 5) is not None,
              "the About box has a %s named %r" % (role_name(role), name))
    check(wait_for(lambda: find(dialog, pyatspi.ROLE_IMAGE, "Zelvora 95"), 5) is not None
          or find(dialog, pyatspi.ROLE_LABEL, "Zelvora 95") is not None,
          "the program's icon is named")
    counts = [n.name for n in walk(dialog)
              if n.getRole() == pyatspi.ROLE_LABEL and n.name.endswith(" words")]
    check(len(counts) == 2, "both entry counts are read out (%s)" % counts)
    ok = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if ok is not None:
        check(wait_for(lambda: states(ok).contains(pyatspi.STATE_FOCUSED)), "OK has the focus")
    keys("key", "Return")

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
