#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Pairs a calendar store with a Radicale server on the loopback through vdirsyncer, configured
# as the README shows: after a sync an event put on the server is listed for import, and a
# note exported into the store is on the server. Exits 77 (skipped) without radicale,
# vdirsyncer or curl.
# usage: check_vdirsyncer_sync.sh CALENDAR_STORE_TOOL
set -eu
tool=$1
for program in radicale vdirsyncer curl; do
    command -v "$program" >/dev/null 2>&1 || { echo "$program is not installed"; exit 77; }
done
python=/usr/bin/python3
[ -x "$python" ] || python=python3

work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

store="$work/store"
mkdir -p "$store/calendar" "$store/contacts" "$store/notes" "$work/status"
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
base="http://127.0.0.1:$port/quillory"

# No configuration file, no authentication (any name logs in), loopback only.
radicale --config "" --server-hosts "127.0.0.1:$port" --auth-type none \
    --rights-type owner_only --storage-filesystem-folder "$work/server" \
    --logging-level warning >"$work/radicale.log" 2>&1 &
server=$!
tries=0
until curl -s -o /dev/null "http://127.0.0.1:$port/"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "Radicale did not start"; cat "$work/radicale.log"; exit 1; }
    kill -0 "$server" 2>/dev/null || { echo "Radicale ended"; cat "$work/radicale.log"; exit 1; }
    sleep 0.1
done
dav() { curl -sSf -u quillory:any "$@"; }
dav -X PROPFIND -H 'Depth: 0' -o /dev/null "$base/"
for collection in calendar notes; do
    dav -X MKCALENDAR -o /dev/null "$base/$collection/"
done

# An event someone put on the server.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Check//EN BEGIN:VEVENT \
    UID:board-review@example.org DTSTAMP:20300101T080000Z DTSTART:20300115T090000Z \
    DURATION:PT1H 'SUMMARY:Board review from the server' END:VEVENT END:VCALENDAR \
    >"$work/event.ics"
dav -X PUT -H 'Content-Type: text/calendar' --data-binary "@$work/event.ics" -o /dev/null \
    "$base/calendar/board-review.ics"

# A note the editor exports.
"$tool" export-note "$store" "Minutes for the server
second line" >/dev/null

cat >"$work/config" <<CONFIG
[general]
status_path = "$work/status/"

[pair quillory_calendar]
a = "quillory_calendar_local"
b = "quillory_calendar_server"
collections = null

[storage quillory_calendar_local]
type = "filesystem"
path = "$store/calendar/"
fileext = ".ics"

[storage quillory_calendar_server]
type = "caldav"
url = "$base/calendar/"
username = "quillory"
password = "any"

[pair quillory_notes]
a = "quillory_notes_local"
b = "quillory_notes_server"
collections = null

[storage quillory_notes_local]
type = "filesystem"
path = "$store/notes/"
fileext = ".ics"

[storage quillory_notes_server]
type = "caldav"
url = "$base/notes/"
username = "quillory"
password = "any"
CONFIG
export VDIRSYNCER_CONFIG="$work/config"
vdirsyncer discover >"$work/sync.log" 2>&1 </dev/null || { cat "$work/sync.log"; exit 1; }
vdirsyncer sync >>"$work/sync.log" 2>&1 </dev/null || { cat "$work/sync.log"; exit 1; }

listed=$("$tool" meetings "$store")
printf '%s\n' "$listed" | grep -q "	Board review from the server$" ||
    { echo "the server's event is not listed for import: $listed"; cat "$work/sync.log"; exit 1; }
dav "$base/notes/" | grep -q '^SUMMARY:Minutes for the server' ||
    { echo "the note did not reach the server"; cat "$work/sync.log"; exit 1; }
echo "vdirsyncer pairs the calendar store with Radicale"
