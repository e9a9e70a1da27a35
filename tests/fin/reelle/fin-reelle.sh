#!/usr/bin/env bash
# The end of the real program on a real display, with a library loaded first
# that stands in for a misbehaving one: each case starts the book, waits for
# its window, then ATTENTE seconds more, and asks its end by the close box
# ("fermeture") or by SIGTERM ("signal"). The copy must be gone within 2 s,
# with status 0 and its folder removed, and the stand-in must have acted
# (it notes so in the file named by RERO_TEMOIN). Runs on the display of the
# environment (sous-xvfb.sh gives it one).
#
#   fin-reelle.sh PROGRAM FERMER-FENETRE.C STAND-IN-LIBRARY ATTENTE CASE...
set -u
programme=$1
source_fermer=$2
substitut=$3
attente=$4
shift 4
for outil in xdotool cc; do
  command -v "$outil" >/dev/null || { echo "SKIPPED: $outil is not installed"; exit 77; }
done
prive=$(mktemp -d)
trap 'rm -rf -- "$prive"' EXIT
cc -o "$prive/fermer" "$source_fermer" -lX11 || exit 1
# The program beside its data, in a folder of its own, whose tmp/ only this
# test writes to.
livre="$prive/livre"
mkdir -p "$livre/tmp"
cp "$programme" "$livre/"
source_dossier=$(dirname "$programme")
for d in images sons documents outils; do
  [ -e "$source_dossier/$d" ] && ln -s "$(cd "$source_dossier/$d" && pwd)" "$livre/$d"
done
executable="$livre/$(basename "$programme")"
# In the sanitizer build the stand-in comes before the sanitizer's runtime,
# which would otherwise refuse to start.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

echecs=0
echec() {
  echo "FAILED: $*"
  echecs=$((echecs + 1))
}
ms() { echo $(($(date +%s%N) / 1000000)); }

numero=0
for fin in "$@"; do
  numero=$((numero + 1))
  cas="case $numero ($fin)"
  rm -f "$prive/temoin"
  RERO_TEMOIN="$prive/temoin" LD_PRELOAD="$substitut" SDL_AUDIODRIVER=dummy \
    "$executable" >"$prive/sortie.txt" 2>&1 &
  copie=$!
  fenetre=$(timeout 30 xdotool search --sync --onlyvisible --pid "$copie" --name 'Rero' 2>/dev/null | head -n 1)
  if [ -z "$fenetre" ]; then
    echec "$cas: the book showed no window within 30 s: $(cat "$prive/sortie.txt")"
    kill -KILL "$copie"
    wait "$copie"
    continue
  fi
  sleep "$attente"
  debut=$(ms)
  if [ "$fin" = fermeture ]; then
    "$prive/fermer" "$fenetre"
  else
    kill -TERM "$copie"
  fi
  while kill -0 "$copie" 2>/dev/null && [ $(($(ms) - debut)) -lt 6000 ]; do
    sleep 0.02
  done
  duree=$(($(ms) - debut))
  if kill -0 "$copie" 2>/dev/null; then
    echec "$cas: the copy still runs 6 s after its end was asked"
    kill -KILL "$copie"
  fi
  wait "$copie"
  statut=$?
  echo "$cas: ended in $duree ms, status $statut"
  [ "$statut" -eq 0 ] || echec "$cas: status $statut: $(cat "$prive/sortie.txt")"
  [ "$duree" -lt 2000 ] || echec "$cas: the copy went $duree ms after its end was asked"
  [ -e "$prive/temoin" ] || echec "$cas: the stand-in never acted"
  restes=$(ls -d "$livre"/tmp/copie-* 2>/dev/null)
  if [ -n "$restes" ]; then
    echec "$cas: the copy left $restes"
    rm -rf "$livre"/tmp/copie-*
  fi
done
[ "$echecs" -eq 0 ]
