#!/usr/bin/env python3
"""Checks that every header that no source includes first compiles on its own.

The developers' test build compiles each source alone (no unity batches), so a source, and the
header it includes first, cannot lean on another file's includes. This check compiles each remaining
header alone in a file of its own, with -fsyntax-only and the flags of the targets nearest it, taken
from the build's compile commands, without the shared precompiled header. It fails with the list
of headers that do not compile. A build in unity batches (CI's) gives each source the flags of its
batch; its sources were not compiled alone, which only the developers' build checks.
"""

import argparse
import concurrent.futures
import json
import os
import re
import pathlib
import shlex
import subprocess
import sys

SOURCE_ROOT = pathlib.Path(__file__).resolve().parent.parent
# A compile-fail test's second object is meant not to compile.
COMPILE_FAIL_DEFINE = "-DQEM_COMPILE_FAIL"
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def syntax_only(arguments):
    """The compile command cut down to a syntax check: no launcher, no source, output, dependency file
    or precompiled header (GCC's `-include H`, clang's `-Xclang -include-pch -Xclang H.pch` and
    `-Xclang -include -Xclang H`)."""
    if pathlib.Path(arguments[0]).name == "ccache":
        arguments = arguments[1:]
    kept = []
    skip = 0
    for index, argument in enumerate(arguments):
        following = arguments[index + 1:index + 4]
        if skip:
            skip -= 1
        elif argument in ("-c", "-o", "-MF", "-MT", "-MQ"):
            skip = 1
        elif argument == "-include" and following[0].endswith("cmake_pch.hxx"):
            skip = 1
        elif argument == "-Xclang" and len(following) == 3 and following[0] in ("-include-pch", "-include") \
                and "cmake_pch.hxx" in following[2]:
            skip = 3
        elif argument not in ("-MD", "-MMD", "-Winvalid-pch"):
            kept.append(argument)
    return kept + ["-fsyntax-only"]


def batched_sources(unity_file):
    """The sources a unity batch includes."""
    return [pathlib.Path(match.group(2)).resolve() for match in map(INCLUDE.match, unity_file.read_text().splitlines())
            if match and match.group(1) == '"']


def compile_commands(build_dir):
    """Each of our own sources with its compile command, cut down to a syntax check."""
    entries = json.loads((build_dir / "compile_commands.json").read_text())
    commands = {}
    for entry in entries:
        compiled = pathlib.Path(entry["file"]).resolve()
        arguments = shlex.split(entry["command"])
        if COMPILE_FAIL_DEFINE in arguments:
            continue
        sources = batched_sources(compiled) if compiled.parent.name == "Unity" else [compiled]
        for source in sources:
            if source.is_relative_to(SOURCE_ROOT) and not source.is_relative_to(build_dir):
                commands.setdefault(source, (entry["directory"], syntax_only(arguments)))
    return commands


def header_commands(header, commands_by_folder):
    """The flags of the targets nearest the header: its own folder's, those below it (a header-only
    library's tests), then its parents'."""
    own = header.parent
    below = [command for folder, commands in commands_by_folder.items() if folder.is_relative_to(own)
             for command in commands]
    if below:
        return below
    for folder in own.parents:
        if folder in commands_by_folder:
            return commands_by_folder[folder]
    return []


def tracked_headers():
    listed = subprocess.run(["git", "ls-files", "*.h"], cwd=SOURCE_ROOT, check=True, capture_output=True, text=True)
    return [SOURCE_ROOT / line for line in listed.stdout.splitlines()]


def first_include(source):
    """The project header a source includes before anything else, if it starts with one."""
    for line in source.read_text(errors="replace").splitlines():
        match = INCLUDE.match(line)
        if match:
            return SOURCE_ROOT / match.group(2) if match.group(1) == '"' else None
    return None


def unchecked_headers(headers, sources):
    """The headers no source checks already by including them first."""
    covered = {first_include(source) for source in sources}
    return [header for header in headers if header not in covered]


def check(job):
    """Compiles with each candidate command in turn; the file passes when one of them compiles it."""
    label, candidates, stdin = job
    errors = "no target compiles a source in its folder or above it\n"
    for directory, arguments in candidates:
        result = subprocess.run(arguments, cwd=directory, input=stdin, capture_output=True, text=True)
        if result.returncode == 0:
            return label, 0, ""
        errors = result.stderr
    return label, 1, errors


def jobs(commands, headers):
    """Each header with the commands of the targets nearest it, since a folder may hold a library and
    the test helpers beside it."""
    commands_by_folder = {}
    for source, (directory, flags) in sorted(commands.items()):
        folder_commands = commands_by_folder.setdefault(source.parent, [])
        if (directory, flags) not in folder_commands:
            folder_commands.append((directory, flags))
    for header in headers:
        relative = header.relative_to(SOURCE_ROOT)
        candidates = [(directory, flags + ["-x", "c++", "-"])
                      for directory, flags in header_commands(header, commands_by_folder)]
        yield relative, candidates, f'#include "{relative}"\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.environ.get("QEM_BUILD_DIR", str(SOURCE_ROOT / "build" / "test")),
                        help="a configured build (scripts/test.sh makes one)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    build_dir = pathlib.Path(args.build_dir).resolve()

    commands = compile_commands(build_dir)
    headers = unchecked_headers(tracked_headers(), commands)
    offenders = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for label, returncode, errors in pool.map(check, jobs(commands, headers)):
            if returncode != 0:
                offenders.append(label)
                print(f"--- {label}\n{errors}", file=sys.stderr)
    print(f"{len(headers)} headers checked")
    if offenders:
        print("Not compiling on their own:", *offenders, sep="\n  ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
