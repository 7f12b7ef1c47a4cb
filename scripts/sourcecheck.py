"""What the checks over the suite's sources share: how they walk the tree and how they are run."""

import argparse
import os
import pathlib

SOURCE_SUFFIXES = {".cpp", ".h"}


def sources(root, skipped_top_folders=(), skipped_folders=()):
    """(relative path, path) of each C++ source under `root`, in order. Build and hidden folders at
    the top, the top folders `skipped_top_folders` and folders named in `skipped_folders` anywhere
    are left out."""
    for folder, subfolders, files in os.walk(root):
        here = pathlib.Path(folder)
        top = here == root
        subfolders[:] = sorted(name for name in subfolders if name not in skipped_folders and not (
            top and (name in skipped_top_folders or name.startswith(("build", ".")))))
        for name in sorted(files):
            path = here / name
            if path.suffix in SOURCE_SUFFIXES:
                yield path.relative_to(root).as_posix(), path


def run(description, faults):
    """Prints each fault found under --root (the repository by default); 1 when there is any."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    found = faults(parser.parse_args().root)
    for fault in found:
        print(fault)
    return 1 if found else 0
