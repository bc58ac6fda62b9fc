"""The lines a game wrote to standard error, for the process tests that count them."""
import re

# What a sanitized build adds at exit: the summary of the leaks its suppressions hid.
SUPPRESSION_SUMMARY = re.compile(r"^(-+|Suppressions used:|\s+count\s+bytes template|\s+\d+\s+\d+\s+\S+)$")


def said_lines(stderr):
    return [line for line in stderr.splitlines() if line.strip() and not SUPPRESSION_SUMMARY.match(line)]
