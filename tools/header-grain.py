#!/usr/bin/env python3
"""Header grain: for each project header, the share of the build's objects that include it (directly
or not), so touching it rebuilds that share. Lists the TOP worst and every header above LIMIT %,
leaving out the exempt base headers (the basic types everything uses). Exits 1 when a header that is
not exempt is above LIMIT.

  python3 tools/header-grain.py [--build build/test] [--scan] [--top 15] [--limit 15]

By default reads ninja's dependency log (complete only after a whole build). --scan instead asks the
compiler for each object's headers (-MM over compile_commands.json), which needs no build and sees
edits at once."""
import argparse
import collections
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The basic types and helpers nearly every file needs: a change there is meant to rebuild much.
EXEMPT = {
    "NLib/NDataTypes.h",
    "NLib/CountrySwitches.h",
}


def project_header(path, base):
    """The header's path relative to the tree, or None for system, generated and source files."""
    full = os.path.normpath(os.path.join(base, path))
    rel = os.path.relpath(full, ROOT)
    if rel.startswith("..") or rel.startswith("build"):
        return None
    if not rel.endswith((".h", ".hpp", ".inc")):
        return None
    return rel


def from_deps(build):
    out = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True, capture_output=True,
                         text=True).stdout
    base = os.path.abspath(build)
    objects = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            target = line.split(":", 1)[0]
            current = objects.setdefault(target, set()) if target.endswith(".o") else None
        elif current is not None:
            header = project_header(line.strip(), base)
            if header:
                current.add(header)
    return objects


def scan_one(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    cleaned = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        cleaned.append(arg)
    done = subprocess.run(cleaned + ["-MM", "-MG"], cwd=entry["directory"], capture_output=True,
                          text=True)
    if done.returncode != 0:
        sys.exit(f"header-grain: cannot scan {entry['file']}:\n{done.stderr}")
    names = done.stdout.replace("\\\n", " ").split(":", 1)[1].split()
    headers = {project_header(n, entry["directory"]) for n in names}
    headers.discard(None)
    return entry["output"] if "output" in entry else entry["file"], headers


def from_scan(build):
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "4"))) as pool:
        return dict(pool.map(scan_one, entries))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build/test"))
    parser.add_argument("--scan", action="store_true", help="ask the compiler instead of ninja")
    parser.add_argument("--top", type=int, default=15)
    parser.add_argument("--limit", type=float, default=15.0, help="share in percent")
    opts = parser.parse_args()

    objects = from_scan(opts.build) if opts.scan else from_deps(opts.build)
    if not objects:
        sys.exit("header-grain: no objects found (build first, or use --scan)")
    counts = collections.Counter(h for headers in objects.values() for h in headers)
    total = len(objects)
    ranked = sorted(counts.items(), key=lambda item: (-item[1], item[0]))

    def row(header, count):
        mark = " (exempt)" if header in EXEMPT else ""
        return f"{100.0 * count / total:6.1f} %  {count:5d}  {header}{mark}"

    print(f"{total} objects; top {opts.top} headers by objects that include them:")
    for header, count in ranked[:opts.top]:
        print(row(header, count))
    over = [(h, c) for h, c in ranked if h not in EXEMPT and 100.0 * c / total > opts.limit]
    print(f"\n{len(over)} headers above {opts.limit:g} % (exempt ones left out):")
    for header, count in over:
        print(row(header, count))
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
