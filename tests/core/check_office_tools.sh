#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports a meeting as .docx and .xlsx through the command-line tool and has unzip test the
# archives and show their texts; LibreOffice converts the document and python3-icalendar reads
# the meeting request too when they are installed.
# usage: check_office_tools.sh QUILLORY_CLI
set -eu
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" # the tool's index stays out of the user's cache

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
# The meeting request, without attendees, read by python3-icalendar where it is installed.
"$cli" export ics "$key" "$work/out.ics" --organizer 'Lee, Ann <ann@example.org>' --dir "$work/dir"
for py in python3 /usr/bin/python3; do
    "$py" -c 'import icalendar' 2>/dev/null || continue
    said=$("$py" "$(dirname "$0")/read_meeting_request.py" "$work/out.ics")
    expected='METHOD:PUBLISH
DTSTART UTC:True
DTSTAMP UTC:True'
    [ "$(printf '%s\n' "$said" | head -3)" = "$expected" ] &&
        printf '%s\n' "$said" | grep -qxF 'ORGANIZER:Lee, Ann|mailto:ann@example.org' &&
        ! printf '%s\n' "$said" | grep -q '^ATTENDEE' ||
        { echo "python3-icalendar reads the request otherwise: $said"; exit 1; }
    break
done
if command -v soffice >/dev/null 2>&1; then
    HOME="$work" soffice --headless --convert-to txt:Text --outdir "$work" "$work/out.docx" \
        >/dev/null 2>&1
    grep -qF 'Meeting Documents' "$work/out.txt" || { echo "LibreOffice cannot read it"; exit 1; }
fi
echo "office files pass unzip"
