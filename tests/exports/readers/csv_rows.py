# Reads a semicolon-separated export with Python's csv module, as a
# spreadsheet's import reads it, and prints its rows as JSON: a list of lists
# of field texts. "skip-initial-space" as the second argument skips the blank
# after each ';' of the layouts that write "; " between fields.
import csv
import json
import sys

path = sys.argv[1]
skip = len(sys.argv) > 2 and sys.argv[2] == "skip-initial-space"
with open(path, newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f, delimiter=";", skipinitialspace=skip))
json.dump(rows, sys.stdout, ensure_ascii=True)
