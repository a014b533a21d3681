#!/usr/bin/python3
"""Holds the README to the programs: every option that `zq --help` lists is in the table of
options, with its default where it has one, and the README gives the ports of `zq-server` and says
how it stops."""

import re
import subprocess
import sys
from pathlib import Path


def options_of(program):
    """Each option of the program's help, with its default when the help gives one."""
    shown = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    heads = re.findall(r"^\s+(--[a-z-]+)(.*?)(?:\s{2,}|$)", shown, re.M)
    return {option: head.rpartition("=")[2] if "=" in head else "" for option, head in heads}


def faults(readme, game, server):
    text = Path(readme).read_text(encoding="utf-8")
    rows = {row.split("|")[1].strip(): row for row in text.splitlines() if row.startswith("| `--")}
    found = []
    for option, default in options_of(game).items():
        if option == "--help":
            continue
        row = next((row for name, row in rows.items() if name.startswith(f"`{option}")), None)
        if row is None:
            found.append(f"the options table lacks {option}")
        elif default and default not in row:
            found.append(f"the row of {option} does not give its default, {default}")
    servers = [p for p in text.split("\n\n") if "zq-server" in p and "ports" in p]
    if not servers or not all(s in servers[0] for s in ("Ctrl-C", "SIGTERM")):
        found.append("the README does not say how zq-server stops")
    ports = options_of(server)
    for option in ("--port", "--resource-port"):
        if not ports.get(option) or not servers or ports[option] not in servers[0]:
            found.append(f"the README does not give zq-server's {option}, {ports.get(option)}")
    return found


if __name__ == "__main__":
    found = faults(*sys.argv[1:4])
    for fault in found:
        print(fault, file=sys.stderr)
    sys.exit(1 if found else 0)
