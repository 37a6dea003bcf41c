#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole way to a calendar server through quillory-cli: Radicale on the loopback with
# htpasswd authentication; setup, sync, publish, a to-do completed on the server by an HTTP PUT
# comes back done, a meeting deleted here goes from the server, a wrong password fails with
# the server's word for it. Exits 77 (skipped) without radicale, vdirsyncer or curl.
# usage: check_calendar_server_sync.sh QUILLORY_CLI
set -eu
cli=$1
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
fail() {
    echo "$1"
    [ ! -f "$work/sync.log" ] || cat "$work/sync.log"
    exit 1
}

# Nothing of the user's: settings, keyring entries and vdirsyncer's files all go here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local"
mkdir -p "$HOME" "$work/meetings" "$work/store/calendar" "$work/store/contacts" "$work/store/notes"
port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf 'right horse battery\n' >"$work/password"
printf 'ana:right horse battery\n' >"$work/users"

radicale --config "" --server-hosts "127.0.0.1:$port" --auth-type htpasswd \
    --auth-htpasswd-filename "$work/users" --auth-htpasswd-encryption plain \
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
calendar="http://127.0.0.1:$port/ana/calendar/"
dav() { curl -sSf -u 'ana:right horse battery' "$@"; }
m() { "$cli" --dir "$work/meetings" "$@"; }
q() { m "$@" --store "$work/store"; }

board=$(m add --title "Board review" --date 2030-01-15T09:00:00)
party=$(m add --title "Summer party" --date 2030-06-01T18:00:00)
m todo add "$board" "Send the figures" --owner "Ana" --due 2030-01-20 --priority high
m todo add "$party" "Book the boat" >/dev/null

"$cli" sync setup --url "http://127.0.0.1:$port/" --user ana \
    --password-command "cat '$work/password'" --store "$work/store" </dev/null ||
    fail "setup failed"
config="$XDG_CONFIG_HOME/quillory/vdirsyncer/config"
[ "$(stat -c %a "$config")" = 600 ] || fail "the configuration is not private"
! grep -q 'battery' "$config" || fail "the password is in the configuration"

q sync >"$work/sync.log" 2>&1 || fail "the first sync failed"
q publish "$board" >>"$work/sync.log" 2>&1 || fail "publish failed"
q publish "$party" >>"$work/sync.log" 2>&1 || fail "publish failed"
q sync >>"$work/sync.log" 2>&1 || fail "the sync after publishing failed"
dav "$calendar" >"$work/server.ics"
grep -q '^SUMMARY:Board review' "$work/server.ics" || fail "the meeting is not on the server"
grep -q '^SUMMARY:Send the figures' "$work/server.ics" || fail "the to-do is not on the server"
grep -q '^RELATED-TO:' "$work/server.ics" || fail "the to-do is not related to its meeting"

# Someone ticks the to-do off on the phone: the server gets it back with STATUS:COMPLETED.
hrefs=$(dav -X PROPFIND -H 'Depth: 1' "$calendar" | grep -o '<[A-Za-z]*:\{0,1\}href>[^<]*\.ics<' |
    sed 's/^<[^>]*>//; s/<$//')
todo=
for href in $hrefs; do
    if dav "http://127.0.0.1:$port$href" | grep -q '^SUMMARY:Send the figures'; then
        todo=$href
    fi
done
[ -n "$todo" ] || fail "the to-do's resource was not found on the server"
dav "http://127.0.0.1:$port$todo" | sed 's/^STATUS:NEEDS-ACTION/STATUS:COMPLETED/' >"$work/done.ics"
dav -X PUT -H 'Content-Type: text/calendar' --data-binary "@$work/done.ics" -o /dev/null \
    "http://127.0.0.1:$port$todo"

q sync >>"$work/sync.log" 2>&1 || fail "the sync after the completion failed"
m show "$board" | grep -q '^todo: 2 1 Send the figures' ||
    fail "the to-do completed on the server is not done here: $(m show "$board")"

m delete "$party" >/dev/null
q sync >>"$work/sync.log" 2>&1 || fail "the sync after the delete failed"
dav "$calendar" >"$work/server.ics"
! grep -q '^SUMMARY:Summer party' "$work/server.ics" || fail "the deleted meeting is still on the server"
! grep -q '^SUMMARY:Book the boat' "$work/server.ics" || fail "its to-do is still on the server"
grep -q '^SUMMARY:Board review' "$work/server.ics" || fail "the other meeting went too"

printf 'zebra-quartz\n' >"$work/password"
if q sync >"$work/wrong.log" 2>&1; then
    fail "a wrong password synchronised"
fi
grep -qi 'unauthorized\|401' "$work/wrong.log" || { cat "$work/wrong.log"; fail "no clear error"; }
! grep -q 'zebra-quartz' "$work/wrong.log" || fail "the password is in the message"
echo "quillory-cli synchronises with Radicale"
