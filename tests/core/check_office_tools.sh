#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports a meeting as .docx and .xlsx through the command-line tool and has unzip test the
# archives and show their texts; LibreOffice converts the document too when it is installed.
# usage: check_office_tools.sh QUILLORY_CLI
set -eu
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/dir"
key=$("$cli" add --title 'Board & <review>' --date 2006-04-03T09:45:00 --venue 'Hall 2' \
      --dir "$work/dir")
"$cli" export docx "$key" "$work/out.docx" --dir "$work/dir"
"$cli" export xlsx "$key" "$work/out.xlsx" --dir "$work/dir"
for f in out.docx out.xlsx; do
    unzip -tq "$work/$f" >/dev/null || { echo "unzip rejects $f"; exit 1; }
done
unzip -p "$work/out.docx" word/document.xml | grep -qF 'Board &amp; &lt;review&gt;' ||
    { echo "title missing in the document"; exit 1; }
unzip -p "$work/out.xlsx" xl/sharedStrings.xml | grep -qF 'Hall 2' ||
    { echo "venue missing in the workbook"; exit 1; }
if command -v soffice >/dev/null 2>&1; then
    HOME="$work" soffice --headless --convert-to txt:Text --outdir "$work" "$work/out.docx" \
        >/dev/null 2>&1
    grep -qF 'Meeting Documents' "$work/out.txt" || { echo "LibreOffice cannot read it"; exit 1; }
fi
echo "office files pass unzip"
