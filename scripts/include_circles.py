#!/usr/bin/env python3
"""Lists circles of files that include each other, directly or through others.

A unit is a header with its source (Foo.h and Foo.cpp are one): a header that
includes another unit's header makes its unit depend on that one, as does a
source. Includes are resolved by file name against the tracked sources, as the
build's include folders make every file of the project known by its name.
Prints each circle and exits 1 when there is one.   usage: include_circles.py FILE...
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path):
    return os.path.splitext(path)[0]


def main(paths):
    by_name = {}
    for path in paths:
        by_name.setdefault(os.path.basename(path), []).append(path)
    edges = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        source = unit_of(path)
        for name in INCLUDE.findall(text):
            for target in by_name.get(os.path.basename(name), []):
                if unit_of(target) != source:
                    edges.setdefault(source, set()).add(unit_of(target))

    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, circles = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    circles.append(sorted(component))
    for circle in circles:
        print("files that include each other: " + ", ".join(circle))
    return 1 if circles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
