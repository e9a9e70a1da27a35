#!/usr/bin/env bash
# A wrong option to the long run ends it with the status --help lists for it
# (2), with a first line that names the option, before anything is started:
# at once, and without making its temporary folder. Zero, and a number with a
# leading zero, are right values.
#
#   options-fausses.sh ENDURANCE_SCRIPT PROGRAM
set -u
script=$1
programme=$2
"$script" --help | grep -q '2 a wrong option' || { echo "FAILED: --help lists no status 2" >&2; exit 1; }

prive=$(mktemp -d)
trap 'rm -rf -- "$prive"' EXIT
mkdir "$prive/tmp" "$prive/un-dossier"
echecs=0
echec() {
  echo "FAILED: $*"
  echecs=$((echecs + 1))
}

# lancer ARGUMENTS...: statut, sortie := the run's, with right options before
# the ARGUMENTS (which may override them).
lancer() {
  sortie=$(TMPDIR=$prive/tmp timeout 10 "$script" --minutes 0 --programme "$programme" "$@" 2>&1)
  statut=$?
}

# refusee OPTION ARGUMENTS...: the ARGUMENTS are refused for OPTION.
refusee() {
  local nom=$1
  shift
  lancer "$@"
  if [ "$statut" -ne 2 ]; then
    echec "[$*] ended with status $statut, not 2: $(head -n3 <<<"$sortie")"
  elif ! head -n1 <<<"$sortie" | grep -qF -- "$nom"; then
    echec "[$*] does not name $nom: $(head -n1 <<<"$sortie")"
  fi
  if [ -n "$(ls -A "$prive/tmp")" ]; then
    echec "[$*] started a run: it made $(ls "$prive/tmp")"
    rm -rf "${prive:?}"/tmp/*
  fi
}

refusee --minutes --minutes abc
refusee --minutes --minutes -1
refusee --minutes --minutes 1.5
refusee --minutes --minutes ''
refusee --minutes --minutes 1234567890
refusee --minutes --minutes
refusee --seed --seed xyz
refusee --seed --seed -3
refusee --seed --seed
refusee --ecran --ecran abc
refusee --ecran --ecran :5
refusee --ecran --ecran
refusee --programme --programme "$prive/absent"
refusee --programme --programme "$prive/un-dossier"
refusee --programme --programme
refusee --rapport --rapport ''
refusee --rapport --rapport /dev/null/rapport
refusee --rapport --rapport
refusee --inconnue --inconnue
refusee --son=1 --son=1
refusee --minutes=5 --minutes=5

# acceptee ARGUMENTS...: the ARGUMENTS start a run (of no minutes).
acceptee() {
  lancer "$@"
  [ "$statut" -eq 0 ] || [ "$statut" -eq 77 ] ||
    echec "[$*] ended with status $statut, not 0: $(head -n3 <<<"$sortie")"
}
acceptee --minutes 0 --seed 0
acceptee --minutes 00 --seed 08

[ "$echecs" -eq 0 ]
