"""Prints the accessible objects of the running Ludomatch as a screen reader
sees them (scripts/screen-reader.sh starts it); exits 1 when a control that a
player reaches has no name or shares its role and name with another."""
import sys

import pyatspi

# The roles of the objects a player moves to and works with.
CONTROLS = {
    "push button", "check box", "radio button", "combo box", "text", "slider",
    "spin button", "table", "list", "tree table", "page tab", "menu item",
    "menu", "entry", "password text", "tree", "list box",
}


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def walk(node, depth, seen, problems):
    role = node.getRoleName()
    name = node.name or ""
    line = f'{"  " * depth}{role}: "{name}"'
    if node.description:
        line += f'  ({node.description})'
    value = value_of(node)
    if value is not None:
        line += f"  = {value:g}"
    print(line)
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    if role in CONTROLS and role not in ("menu item", "menu") and showing:
        if not name.strip():
            problems.append(f"no name: {role} at depth {depth}")
        elif (role, name) in seen:
            problems.append(f'two {role}s named "{name}"')
        seen.add((role, name))
    for child in node:
        if child is not None:
            walk(child, depth + 1, seen, problems)


def main():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and "ludomatch" in (app.name or "").lower()]
    if not apps:
        print("Ludomatch is not on the accessibility bus", file=sys.stderr)
        return 2
    problems = []
    for app in apps:
        print(f'application: "{app.name}"')
        for window in app:  # names need only differ within one window
            if window is not None:
                walk(window, 1, set(), problems)
    for problem in problems:
        print("PROBLEM:", problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
