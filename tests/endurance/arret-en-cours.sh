#!/usr/bin/env bash
# The long run stopped in its middle, by SIGTERM or by SIGINT (a Ctrl+C):
# it ends at once, stops the program it drives and its display, and leaves
# no temporary folder behind (what it found is kept by --rapport alone).
#
#   arret-en-cours.sh ENDURANCE_SCRIPT PROGRAM
set -u
# Job control, so that the run, started in the background, gets SIGINT as
# from a terminal instead of ignoring it.
set -m
script=$1
programme=$2
for outil in Xvfb xdotool xwd cc; do
  command -v "$outil" >/dev/null || { echo "SKIPPED: $outil is not installed"; exit 77; }
done

# A TMPDIR of its own, where only these runs make folders.
prive=$(mktemp -d)
trap 'rm -rf -- "$prive"' EXIT
mkdir "$prive/tmp"
echecs=0
echec() {
  echo "FAILED: $*"
  echecs=$((echecs + 1))
}
# vivant PID: the process is there and not a zombie.
vivant() {
  local etat
  etat=$(ps -o stat= -p "$1" 2>/dev/null)
  [ -n "$etat" ] && [[ $etat != Z* ]]
}

for signal in TERM INT; do
  TMPDIR=$prive/tmp "$script" --minutes 5 --programme "$programme" >"$prive/sortie.txt" 2>&1 &
  run=$!
  # Stopped once the book is running from the run's folder.
  livre=""
  for _ in $(seq 300); do
    livre=$(pgrep -f "^$prive/tmp/endurance\.[^/]*/livre/")
    [ -n "$livre" ] && break
    sleep 0.1
  done
  if [ -z "$livre" ]; then
    echec "the run started no book within 30 s: $(cat "$prive/sortie.txt")"
    kill -KILL "$run"
    wait "$run"
    continue
  fi
  sleep 1
  ecran=$(pgrep -P "$run" -x Xvfb)
  kill -"$signal" "$run"
  for _ in $(seq 150); do vivant "$run" || break; sleep 0.1; done
  if vivant "$run"; then
    echec "the run did not end within 15 s of SIG$signal"
    kill -KILL "$run"
  fi
  wait "$run"
  for p in $livre $ecran; do
    if vivant "$p"; then
      echec "after SIG$signal, $(ps -o args= -p "$p") still runs"
      kill -KILL "$p"
    fi
  done
  # (The book's toolkit makes its runtime folder there too: not the run's.)
  restes=$(cd "$prive/tmp" && ls -d endurance.* 2>/dev/null)
  if [ -n "$restes" ]; then
    echec "the run stopped by SIG$signal left $restes in its TMPDIR"
    rm -rf "${prive:?}"/tmp/endurance.*
  fi
done
[ "$echecs" -eq 0 ]
