# SPDX-License-Identifier: MIT
"""Runs every calcsolver-eval example of the README and the manual page and compares.

An example is a line "$ command" in a ```console block of the README or in the EXAMPLES
section of the manual page, followed by the output it shows. Each command runs in bash with
calcsolver-eval taken from the build under test.
Usage: doc_examples.py path/to/calcsolver-eval README.md calcsolver-eval.1
"""
import os
import re
import subprocess
import sys


def readme_sessions(path):
    text = open(path, encoding="utf-8").read()
    return re.findall(r"^```console\n(.*?)^```", text, re.S | re.M)


def man_sessions(path):
    text = open(path, encoding="utf-8").read()
    examples = text.split('.SH EXAMPLES', 1)[1].split('.SH ', 1)[0]
    blocks = re.findall(r"^\.nf\n(.*?)^\.fi", examples, re.S | re.M)
    unescape = [("\\-", "-"), ("\\(aq", "'"), ("\\(dq", '"'), ("\\e", "\\"), ("\\&", "")]
    for old, new in unescape:
        blocks = [b.replace(old, new) for b in blocks]
    return blocks


def examples(session):
    """(command, expected output) pairs of one console session."""
    pairs = []
    for line in session.splitlines():
        if line.startswith("$ "):
            pairs.append((line[2:], []))
        elif pairs:
            pairs[-1][1].append(line)
    return [(command, "\n".join(out) + "\n" if out else "") for command, out in pairs]


def main(program, readme, man):
    env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(program)) + ":" + os.environ["PATH"])
    sources = [("README.md", s) for s in readme_sessions(readme)]
    sources += [("manual page", s) for s in man_sessions(man)]
    failures = checked = 0
    for where, session in sources:
        for command, expected in examples(session):
            if "calcsolver-eval" not in command:
                continue
            checked += 1
            got = subprocess.run(["bash", "-c", command], env=env, capture_output=True,
                                 text=True, timeout=30).stdout
            if got != expected:
                failures += 1
                print(f"FAILED ({where}): $ {command}\n  documented: {expected!r}\n"
                      f"  actual:     {got!r}", file=sys.stderr)
    if checked == 0:
        print("FAILED: no calcsolver-eval examples found", file=sys.stderr)
        return 1
    print(f"doc examples: {checked} checked, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
