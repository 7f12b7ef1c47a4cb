"""Runs a check over a small source tree written for one test."""

import pathlib
import tempfile


def faults_in(faults, files):
    """The faults `faults` finds in a tree holding `files` (relative path: text)."""
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for relative, text in files.items():
            path = root / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return faults(root)
