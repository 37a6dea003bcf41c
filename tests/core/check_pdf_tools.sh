#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports a PDF through the command-line tool and has qpdf and pdftotext read it, and the
# known-good PDF of the small meeting too.
# usage: check_pdf_tools.sh QUILLORY_CLI KNOWN_GOOD_PDF
set -eu
cli=$1
known=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" # the tool's index stays out of the user's cache

expect_text() { # PDF, then the lines pdftotext must show
    pdf=$1
    shift
    qpdf --check "$pdf" >/dev/null || { echo "qpdf rejects $pdf"; exit 1; }
    pdftotext "$pdf" - | tr -d '\f' >"$work/text.txt" # pages start with a form feed
    for line in "$@"; do
        grep -qxF -- "$line" "$work/text.txt" || { echo "missing in $pdf: $line"; exit 1; }
    done
}

mkdir "$work/dir"
key=$("$cli" add --title 'Board (Q1) \ review' --date 2006-04-03T09:45:00 --venue 'Hall 2' \
      --dir "$work/dir")
"$cli" export pdf "$key" "$work/out.pdf" --dir "$work/dir"
expect_text "$work/out.pdf" 'Board (Q1) \ review' 'Hall 2' 'Meeting Details' \
    'Title : Board (Q1) \ review' 'Attendees' 'Meeting Agenda' 'Meeting ToDos' 'Minutes' \
    'Meeting Documents'
expect_text "$known" '2. Café closes at 5' '/home/ann/plan (v2).odt' 'Priority : High'
echo "PDF files pass qpdf and pdftotext"
