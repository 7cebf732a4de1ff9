#!/usr/bin/env python3
"""The house drawn from the code: every quoted include of every source
folder resolves to a header of a folder that the folder may use, as the
build's targets allow; no folder includes one above it, and the folders'
uses form no loop. Headers are named by their file name alone (each target
puts only its own folder on the include path), so a name must belong to
one folder only.

    layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

# Each folder and the folders it may include from, bottom up: the layers.
LAYERS = {
    "platform/screen": [],
    "platform/console": ["platform/screen"],
    "platform/graphics": ["platform/console", "platform/screen"],
    "platform/files": ["platform/console", "platform/screen"],
    "platform/window": ["platform/graphics", "platform/files", "platform/console", "platform/screen"],
    "platform/web": ["platform/graphics", "platform/files", "platform/console", "platform/screen"],
    "line": ["platform/console"],
    "plots": ["line", "platform/graphics", "platform/files", "platform/console", "platform/screen"],
    "control": ["plots", "line", "platform/window", "platform/web", "platform/graphics",
                "platform/console", "platform/screen"],
}
# The program's entry alone installs the window; the main loop does not.
ONLY_MAIN = {("control", "platform/window"): "control/main.cpp",
             ("control", "platform/web"): "control/main_web.cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def main():
    root = pathlib.Path(sys.argv[1])
    owner, problems = {}, []
    for folder in LAYERS:
        for h in sorted((root / folder).glob("*.h")):
            if h.name in owner:
                problems.append(f"{h.name} is in both {owner[h.name]} and {folder}")
            owner[h.name] = folder
    for folder, allowed in LAYERS.items():
        if not (root / folder).is_dir():
            continue  # a copy of the sources without the window, say
        sources = sorted((root / folder).glob("*.h")) + sorted((root / folder).glob("*.cpp"))
        if not sources:
            problems.append(f"{folder}: no sources")
        for f in sources:
            for name in INCLUDE.findall(f.read_text(encoding="utf-8")):
                if "/" in name:
                    problems.append(f"{f.relative_to(root)}: includes {name} by a path")
                    continue
                used = owner.get(name)
                absent = [u for u in allowed if not (root / u).is_dir()]
                if used is None and absent:
                    continue  # a header of a folder left out of this copy
                if used is None:
                    problems.append(f"{f.relative_to(root)}: {name} is no header of the house")
                elif used != folder and used not in allowed:
                    problems.append(f"{f.relative_to(root)}: includes {name} of {used}, a layer it may not use")
                elif (folder, used) in ONLY_MAIN and str(f.relative_to(root)) != ONLY_MAIN[(folder, used)]:
                    problems.append(f"{f.relative_to(root)}: includes {name} of {used}")
    # The allowed uses themselves: a loop would let two layers call each other.
    state = {}

    def visit(folder, path):
        if state.get(folder) == "done":
            return
        if state.get(folder) == "open":
            problems.append("loop: " + " -> ".join(path + [folder]))
            return
        state[folder] = "open"
        for used in LAYERS[folder]:
            visit(used, path + [folder])
        state[folder] = "done"

    for folder in LAYERS:
        visit(folder, [])
    # Every folder of platform/ is one of the layers.
    for d in sorted((root / "platform").iterdir()):
        if d.is_dir() and f"platform/{d.name}" not in LAYERS:
            problems.append(f"platform/{d.name}: a folder that is no layer")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
