"""What the checks over the suite's sources share: how they are run."""

import argparse
import pathlib


def run(description, faults):
    """Prints each fault found under --root (the repository by default); 1 when there is any."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    found = faults(parser.parse_args().root)
    for fault in found:
        print(fault)
    return 1 if found else 0
