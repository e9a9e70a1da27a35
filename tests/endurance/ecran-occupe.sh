#!/usr/bin/env bash
# The long run asked for a display that another server holds: it cannot
# start, and says so by the status --help lists for that, never by the one
# that means "something found".
#
#   ecran-occupe.sh ENDURANCE_SCRIPT PROGRAM
set -u
script=$1
programme=$2
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed"; exit 77; }
"$script" --help | grep -q '3 the run could not start' || { echo "FAILED: --help lists no status 3" >&2; exit 1; }

numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 320x200x24 -nolisten tcp 3>"$numero" >/dev/null 2>&1 &
x=$!
trap 'kill "$x" 2>/dev/null; wait "$x" 2>/dev/null; rm -f "$numero"' EXIT
for _ in $(seq 100); do [ -s "$numero" ] && break; sleep 0.1; done
ecran=$(head -n1 "$numero")
[ -n "$ecran" ] || { echo "SKIPPED: no display of its own for the test"; exit 77; }

"$script" --minutes 0 --ecran "$ecran" --programme "$programme"
statut=$?
echo "status $statut on display :$ecran, in use"
[ "$statut" -eq 3 ]
