#!/usr/bin/env bash
# The long run asked for a display that another server holds: it cannot
# start, and says so by the status --help lists for that, never by the one
# that means "something found"; and it leaves no temporary folder behind.
#
#   ecran-occupe.sh ENDURANCE_SCRIPT PROGRAM
set -u
script=$1
programme=$2
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed"; exit 77; }
"$script" --help | grep -q '3 the run could not start' || { echo "FAILED: --help lists no status 3" >&2; exit 1; }

# A TMPDIR of its own, where only this run makes folders.
prive=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 320x200x24 -nolisten tcp 3>"$prive/numero" >/dev/null 2>&1 &
x=$!
trap 'kill "$x" 2>/dev/null; wait "$x" 2>/dev/null; rm -rf -- "$prive"' EXIT
for _ in $(seq 100); do [ -s "$prive/numero" ] && break; sleep 0.1; done
ecran=$(head -n1 "$prive/numero")
[ -n "$ecran" ] || { echo "SKIPPED: no display of its own for the test"; exit 77; }

mkdir "$prive/tmp"
TMPDIR=$prive/tmp "$script" --minutes 0 --ecran "$ecran" --programme "$programme"
statut=$?
echo "status $statut on display :$ecran, in use"
restes=$(ls -A "$prive/tmp")
[ -z "$restes" ] || echo "FAILED: the run that could not start left $restes in its TMPDIR" >&2
[ "$statut" -eq 3 ] && [ -z "$restes" ]
