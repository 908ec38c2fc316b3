#!/usr/bin/env bash
# The shipped workbooks, loaded and saved again by another spreadsheet writer (its own shared strings, styles
# and entry layout), compile to the very same data files, XML copies and record definitions.
# Usage: resaved_workbooks_test.sh ORVESSA_TABLES WORKBOOK_FOLDER
set -euo pipefail

tables=$1
workbooks=$2
/usr/bin/python3 -c 'import openpyxl' 2>/dev/null || { echo "python3-openpyxl is missing: install scripts/packages.txt"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for book in content translations; do
  flags=()
  [[ $book == translations ]] && flags=(--translations)
  /usr/bin/python3 - "$workbooks/$book.xlsx" "$work/$book.xlsx" <<'PY'
import sys
import openpyxl
openpyxl.load_workbook(sys.argv[1]).save(sys.argv[2])
PY
  cmp -s "$workbooks/$book.xlsx" "$work/$book.xlsx" && { echo "$book.xlsx came back unchanged"; exit 1; }
  "$tables" "$workbooks/$book.xlsx" --out "$work/ours/$book" --quiet "${flags[@]}"
  "$tables" "$work/$book.xlsx" --out "$work/theirs/$book" --quiet "${flags[@]}"
done
diff -r "$work/ours" "$work/theirs"
echo "$(find "$work/ours" -type f | wc -l) files alike from both writers"
