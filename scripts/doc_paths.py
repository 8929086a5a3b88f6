#!/usr/bin/env python3
"""Lists the paths that the project's documents name and the tree lacks.

A path is a word with a folder and a file name that ends in a known extension
(core/storage/SettingsFile.cpp, docs/design.md), or a folder in backquotes
(`core/model/`), relative to the repository's root. Paths of a build folder, of
the user's home or of the system are not the project's and are passed over.
Prints each one missing and exits 1 when there is one.   usage: doc_paths.py FILE...
"""
import os
import re
import sys

FILE = re.compile(r"(?<![\w/.~$-])((?:[\w.-]+/)+[\w.-]+\.(?:cpp|h|md|sh|py|txt|json|ts|png|svg|desktop|xml))\b")
FOLDER = re.compile(r"`((?:[\w.-]+/)+)`")
NOT_OURS = ("build", "/", "~", "usr/", "etc/", "proc/", "tmp/", "steamapps/", "MadGamesTycoon_Data/",
            "Mad Games Tycoon 2_Data/", "DATA/", "EN/", "GE/", "CH/", "cn/", "translations/ludomatch_<")


def main(docs):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    missing = 0
    for doc in docs:
        with open(doc, encoding="utf-8") as f:
            text = f.read()
        for path in sorted(set(FILE.findall(text)) | set(FOLDER.findall(text))):
            if path.startswith(NOT_OURS) or "<" in path:
                continue
            if not os.path.exists(os.path.join(root, path)):
                print(f"{doc}: names {path}, which the tree lacks")
                missing += 1
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
