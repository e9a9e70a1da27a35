#!/usr/bin/env bash
# Endurance: the real program in a virtual X display (Xvfb), driven by a
# child's random input drawn from a seed: clicks (most of them on the page
# corners, the nest, the question, the page numbers and the buttons of the
# top strip), double-clicks, drags and keys. The program is started again
# each time it ends. Reported: crashes, sanitizer reports, hangs (a page
# corner clicked on a still screen that does not answer within 10 s) and
# error boxes.
#
#   scripts/endurance.sh [--minutes N] [--seed S] [--programme PATH]
#                        [--rapport DIR] [--son] [--ecran N] [--help]
#
# --minutes: how long the input lasts, a whole number (0 starts the display
#   and stops); 1 by default.
# --seed: a whole number that draws the input; 1 by default.
# --programme: the executable (build/bin/rero-bitxols by default), next to
#   its images/, sons/, documents/ and outils/; a sanitizer build is run the
#   same way and its reports are read from its error output.
# --rapport: the folder (made if need be) where the summary, the logs of
#   troubled runs and the screenshots go. Without it they are kept, at the end
#   of the run, in a temporary folder whose path is printed; a run that cannot
#   start, or that is stopped (SIGTERM, SIGINT, SIGHUP), then leaves nothing.
# --son: the cues play on SDL's dummy device, in real time, as on a machine
#   with sound; by default there is no sound device and a cue returns at once.
# --ecran: the number of the virtual display (:N), so that two runs on one
#   machine stay apart; by default the first free number is taken.
# --help: prints this usage.
# The other windows of the program (the counting windows, the teacher window,
# the help window) get most of the input while they are open: clicks, drags
# and keys inside them; one that stays open long is sent Escape, then asked to
# close by its close box (scripts/fermer-fenetre.c, built here with cc).
# A copy that ends by itself, or by the SIGTERM that closes the last run, must
# leave no folder of its own in the scratch folder.
# Exit status: 0 nothing found, 1 something found, 2 a wrong option or no
# program, 3 the run could not start (the display asked for is in use, Xvfb
# did not start), 77 Xvfb, xdotool or cc missing.
set -uo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"

minutes=1
graine=1
programme="$racine/build/bin/rero-bitxols"
rapport=""
son=0
ecran=""
usage() { sed -n '2,/^set -uo/{/^set -uo/d;s/^# \{0,1\}//;p}' "$0"; }
# Every option is checked before anything is started.
mauvaise_option() { echo "Wrong option $1: $2 (see --help)" >&2; exit 2; }
# n := the value of option $1, $2, a whole number written in decimal.
entier() {
  [[ $2 =~ ^[0-9]{1,9}$ ]] || mauvaise_option "$1" "'$2' is not a whole number from 0 to 999999999"
  n=$((10#$2))
}
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --son) son=1; shift; continue ;;
    --ecran|--minutes|--seed|--programme|--rapport)
      [ $# -ge 2 ] || mauvaise_option "$1" "it needs a value" ;;
    *) echo "Unknown option: $1" >&2; usage >&2; exit 2 ;;
  esac
  case "$1" in
    --ecran) entier "$1" "$2"; ecran=$n ;;
    --minutes) entier "$1" "$2"; minutes=$n ;;
    --seed) entier "$1" "$2"; graine=$n ;;
    --programme) programme="$2" ;;
    --rapport) [ -n "$2" ] || mauvaise_option "$1" "the folder's name is empty"; rapport="$2" ;;
  esac
  shift 2
done
if ! { [ -f "$programme" ] && [ -x "$programme" ]; }; then
  mauvaise_option --programme "no program at $programme"
fi
if [ -n "$rapport" ] && ! { mkdir -p "$rapport" 2>/dev/null && [ -w "$rapport" ]; }; then
  mauvaise_option --rapport "$rapport is not a folder that can be written to"
fi

for outil in Xvfb xdotool xwd cc; do
  if ! command -v "$outil" >/dev/null; then
    echo "SKIPPED: $outil is not installed (scripts/dependances.sh test installs xvfb, xdotool, x11-apps and gcc)."
    exit 77
  fi
done

# The temporary folder goes on every exit, but for its report at the end of a
# run made without --rapport.
travail=""
pid_x=""
pid=""
fini=0
nettoyer() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null
  wait 2>/dev/null
  [ -n "$travail" ] || return
  if [ "$fini" = 1 ] && [ "$rapport" = "$travail/rapport" ]; then
    find "$travail" -mindepth 1 -maxdepth 1 ! -name rapport -exec rm -rf -- {} +
  else
    rm -rf -- "$travail"
  fi
}
trap nettoyer EXIT
arrete() {
  if [ "$rapport" = "$travail/rapport" ]; then
    echo "Stopped by SIG$1 after ${actions:-0} actions; its logs go with the temporary folder (--rapport keeps them)" >&2
  else
    echo "Stopped by SIG$1 after ${actions:-0} actions; report: $rapport" >&2
  fi
  exit "$2"
}
trap 'arrete HUP 129' HUP
trap 'arrete INT 130' INT
trap 'arrete TERM 143' TERM

travail="$(mktemp -d "${TMPDIR:-/tmp}/endurance.XXXXXX")" || exit 3
[ -n "$rapport" ] || { rapport="$travail/rapport"; mkdir "$rapport"; }

# A folder of the program's own: a copy of the executable beside links to its
# content and an empty scratch folder, and a font folder of its own, so the
# run touches neither the build nor the user's files.
livre="$travail/livre"
mkdir -p "$livre/tmp" "$travail/donnees"
cp "$programme" "$livre/"
source_dossier="$(dirname "$programme")"
for d in images sons documents outils; do
  [ -e "$source_dossier/$d" ] && ln -s "$(cd "$source_dossier/$d" && pwd)" "$livre/$d"
done
executable="$livre/$(basename "$programme")"
export XDG_DATA_HOME="$travail/donnees"
export QT_QPA_PLATFORM=xcb
if [ "$son" = 1 ]; then export SDL_AUDIODRIVER=dummy; else export SDL_AUDIODRIVER=aucun; fi
# strict_string_checks is left out: libxkbcommon-x11 hands strndup strings
# that are not NUL-terminated, which that check reports inside Qt's X11 start.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
# Memory the desktop's libraries keep until the process ends (D-Bus, the
# font configuration) is theirs, not the book's.
export LSAN_OPTIONS="suppressions=$racine/scripts/fuites-tolerees.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

fermeur="$travail/fermer-fenetre"
cc -O2 -o "$fermeur" "$racine/scripts/fermer-fenetre.c" -lX11 2>"$travail/fermeur.txt" || {
  echo "SKIPPED: scripts/fermer-fenetre.c does not build (libx11-dev missing?)"
  exit 77
}

# The virtual display.
exec 3>"$travail/ecran"
if [ -n "$ecran" ]; then
  # Xvfb writes the number it was given, as it does the one it takes.
  Xvfb ":$ecran" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
fi
pid_x=$!
exec 3>&-
# Xvfb gives up at once on a display in use.
for _ in $(seq 100); do
  [ -s "$travail/ecran" ] && break
  kill -0 "$pid_x" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$travail/ecran" ]; then
  if [ -n "$ecran" ]; then
    echo "Xvfb did not start on display :$ecran (in use?); nothing was run" >&2
  else
    echo "Xvfb did not start; nothing was run" >&2
  fi
  exit 3
fi
numero_ecran="$(head -n1 "$travail/ecran")"
export DISPLAY=":$numero_ecran"

# Every draw happens in this shell (never in a subshell), so a seed gives the
# same input every time.
RANDOM=$graine
hasard() { h=$((RANDOM % $1)); }  # h := 0 .. n-1

actions=0 lancements=0 fins=0 plantages=0 rapports=0 blocages=0 erreurs=0 restants=0
fenetre=""
declare -A boites_vues=()
# Other windows: the action count when each was first seen; how many of each
# name were seen.
declare -A ouvertes_depuis=()
declare -A fenetres_vues=()

journal() { echo "[$(date +%T)] $*" | tee -a "$rapport/resume.txt"; }

capture() { xwd -silent -id "$1" 2>/dev/null | md5sum | cut -c1-32; }

lancer() {
  lancements=$((lancements + 1))
  ouvertes_depuis=()
  "$executable" >"$travail/sortie-$lancements.txt" 2>&1 &
  pid=$!
  fenetre=""
  for _ in $(seq 200); do
    fenetre="$(xdotool search --onlyvisible --pid "$pid" --name 'Rero, bitxols' 2>/dev/null | head -n1)"
    [ -n "$fenetre" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$fenetre" ] && kill -0 "$pid" 2>/dev/null; then
    journal "HANG: run $lancements shows no book window after 20 s"
    blocages=$((blocages + 1))
    kill -KILL "$pid" 2>/dev/null
  fi
  [ -n "$fenetre" ] && xdotool windowfocus "$fenetre" 2>/dev/null
}

# Reads what the run left on its error output; keeps the log when it holds a
# sanitizer report.
bilan_lancement() {
  local sortie="$travail/sortie-$1.txt"
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$sortie" 2>/dev/null; then
    rapports=$((rapports + 1))
    cp "$sortie" "$rapport/sanitiseur-$1.txt"
    journal "SANITIZER REPORT in run $1: $rapport/sanitiseur-$1.txt"
    grep -m3 -E 'ERROR:|runtime error:' "$sortie" | sed 's/^/    /' | tee -a "$rapport/resume.txt"
  fi
}

# A copy that ended by itself or by a signal leaves no folder in the
# scratch folder (one killed or crashed cannot clear it).
restes_du_lancement() {
  local restes
  restes="$(ls -d "$livre"/tmp/copie-* 2>/dev/null)"
  [ -z "$restes" ] && return
  restants=$((restants + 1))
  journal "LEFT BEHIND: run $1 ended and left $restes"
  rm -rf "$livre"/tmp/copie-*
}

# The program has ended: a normal end after the back cover, or a crash.
fin_du_programme() {
  wait "$pid" 2>/dev/null
  local statut=$?
  if [ "$statut" -eq 0 ]; then
    fins=$((fins + 1))
    restes_du_lancement "$lancements"
  elif [ "$statut" -eq 143 ]; then
    # SIGTERM: stopped by someone else, not by a fault of its own.
    journal "Run $lancements was stopped from outside (SIGTERM) after $actions actions"
  else
    plantages=$((plantages + 1))
    cp "$travail/sortie-$lancements.txt" "$rapport/plantage-$lancements.txt"
    journal "CRASH: run $lancements ended with status $statut after $actions actions: $rapport/plantage-$lancements.txt"
  fi
  bilan_lancement "$lancements"
  pid=""
}

# Error boxes (titled with the application's title) are counted, pictured and
# closed; other windows of the program get Escape.
fermer_boites() {
  local id nom
  for id in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
    [ "$id" = "$fenetre" ] && continue
    nom="$(xdotool getwindowname "$id" 2>/dev/null)"
    if [ "$nom" = "Rero Bitxols" ]; then
      if [ -z "${boites_vues[$id]:-}" ]; then
        boites_vues[$id]=1
        erreurs=$((erreurs + 1))
        xwd -silent -id "$id" -out "$rapport/erreur-$erreurs.xwd" 2>/dev/null
        journal "ERROR BOX $erreurs in run $lancements after $actions actions: $rapport/erreur-$erreurs.xwd"
      fi
      xdotool windowfocus "$id" key Return 2>/dev/null
    else
      # A window of the book is played with for a while, then sent Escape,
      # then closed by its close box.
      [ -n "${ouvertes_depuis[$id]:-}" ] || ouvertes_depuis[$id]=$actions
      local age=$((actions - ouvertes_depuis[$id]))
      if [ "$age" -ge 40 ]; then
        "$fermeur" "$id" 2>/dev/null
      elif [ "$age" -ge 30 ]; then
        xdotool windowfocus "$id" key Escape 2>/dev/null
      fi
    fi
  done
}

# cible := a visible window of the program other than the book and its error
# boxes (the newest one), or empty.
autre_cible() {
  local id nom
  cible=""
  for id in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
    [ "$id" = "$fenetre" ] && continue
    nom="$(xdotool getwindowname "$id" 2>/dev/null)"
    [ "$nom" = "Rero Bitxols" ] && continue
    if [ -z "${ouvertes_depuis[$id]:-}" ]; then
      ouvertes_depuis[$id]=$actions
      fenetres_vues[$nom]=$((${fenetres_vues[$nom]:-0} + 1))
    fi
    cible="$id"
  done
}

autres_fenetres() {
  [ "$(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -vc "^$fenetre\$")" -gt 0 ]
}

# In a rectangle: px, py := a point of x0, y0, width w, height h.
dans() {
  hasard "$3"; px=$(($1 + h))
  hasard "$4"; py=$(($2 + h))
}

# A point where a child clicks: the page corners most, then the nest, the
# question and its answer panel (number buttons, keypad, basket, "Ok"), the
# chicks of a chick page, the page numbers, the top strip, anywhere. Places
# from src/zones/placesreponse.h (the panel lies at 429, 125).
point() {
  hasard 100
  if [ "$h" -lt 22 ]; then dans 760 540 30 30
  elif [ "$h" -lt 30 ]; then dans 5 540 30 30
  elif [ "$h" -lt 45 ]; then dans 18 218 350 230
  elif [ "$h" -lt 52 ]; then dans 435 128 340 425
  elif [ "$h" -lt 57 ]; then dans 439 135 290 50     # number buttons
  elif [ "$h" -lt 61 ]; then dans 444 380 80 110     # keypad
  elif [ "$h" -lt 65 ]; then dans 740 517 30 30      # "Ok"
  elif [ "$h" -lt 69 ]; then dans 604 215 160 165    # basket
  elif [ "$h" -lt 73 ]; then dans 435 445 340 45     # answer chicks
  elif [ "$h" -lt 76 ]; then dans 435 60 340 27      # bar chicks
  elif [ "$h" -lt 80 ]; then hasard 2; dans $((190 + 410 * h)) 518 30 25
  elif [ "$h" -lt 83 ]; then dans 330 2 470 60
  elif [ "$h" -lt 86 ]; then hasard 4; dans $((30 + 60 * h)) 34 30 30  # chick colours
  elif [ "$h" -lt 88 ]; then dans 330 34 30 30       # counting the eggs
  else dans 0 0 800 581
  fi
}

# A drag a child makes on the book: a panel chick into the basket, an answer
# or bar chick onto the nest or the house, or between any two points.
glisser_livre() {
  local x y
  hasard 4
  case "$h" in
    0) dans 439 225 150 160; x=$px; y=$py; dans 604 215 160 165 ;;
    1) dans 435 445 340 45; x=$px; y=$py; hasard 2
       if [ "$h" = 0 ]; then dans 18 218 350 230; else dans 428 125 350 383; fi ;;
    2) dans 435 60 340 27; x=$px; y=$py; hasard 2
       if [ "$h" = 0 ]; then dans 18 218 350 230; else dans 428 125 350 383; fi ;;
    *) point; x=$px; y=$py; point ;;
  esac
  xdotool mousemove --window "$fenetre" "$x" "$y" mousedown 1 \
    mousemove --window "$fenetre" $(((x + px) / 2)) $(((y + py) / 2)) \
    mousemove --window "$fenetre" "$px" "$py" mouseup 1 2>/dev/null
}

touches=(0 1 2 3 4 5 6 7 8 9 Return Escape BackSpace space a b c x Tab Delete KP_5 F1)
touches_fenetre=(0 1 2 3 4 5 6 7 8 9 1 2 3 Return Return KP_Enter BackSpace BackSpace Escape Tab space Up Down)

# Input inside another window of the program (cible): clicks anywhere in it,
# a third of them on a menu bar's strip, drags inside it (stickers into
# baskets and onto pictures, the eraser) or out onto the book, digits, Enter,
# Backspace, Escape.
action_fenetre() {
  local W H x y r
  eval "$(xdotool getwindowgeometry --shell "$cible" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')" || return
  W=${WIDTH:-0}; H=${HEIGHT:-0}
  [ "$W" -gt 1 ] && [ "$H" -gt 1 ] || return
  hasard 100; r=$h
  if [ "$r" -lt 15 ]; then
    dans 0 0 "$W" 20
    xdotool mousemove --window "$cible" "$px" "$py" click 1 2>/dev/null
  elif [ "$r" -lt 55 ]; then
    dans 0 0 "$W" "$H"
    xdotool mousemove --window "$cible" "$px" "$py" click 1 2>/dev/null
  elif [ "$r" -lt 60 ]; then
    dans 0 0 "$W" "$H"
    xdotool mousemove --window "$cible" "$px" "$py" click --repeat 2 --delay 60 1 2>/dev/null
  elif [ "$r" -lt 75 ]; then
    dans 0 0 "$W" "$H"; x=$px; y=$py
    dans 0 0 "$W" "$H"
    xdotool mousemove --window "$cible" "$x" "$y" mousedown 1 \
      mousemove --window "$cible" $(((x + px) / 2)) $(((y + py) / 2)) \
      mousemove --window "$cible" "$px" "$py" mouseup 1 2>/dev/null
  elif [ "$r" -lt 78 ]; then
    dans 0 0 "$W" "$H"; x=$px; y=$py
    point
    xdotool mousemove --window "$cible" "$x" "$y" mousedown 1 \
      mousemove --window "$fenetre" "$px" "$py" mouseup 1 2>/dev/null
  elif [ "$r" -lt 97 ]; then
    hasard ${#touches_fenetre[@]}
    xdotool windowfocus "$cible" key "${touches_fenetre[$h]}" 2>/dev/null
  else
    "$fermeur" "$cible" 2>/dev/null
  fi
}

action() {
  local x y r
  autre_cible
  if [ -n "$cible" ]; then
    hasard 100
    if [ "$h" -lt 85 ]; then
      action_fenetre
      actions=$((actions + 1))
      return
    fi
  fi
  point; x=$px; y=$py
  hasard 100; r=$h
  if [ "$r" -lt 70 ]; then
    xdotool mousemove --window "$fenetre" "$x" "$y" click 1 2>/dev/null
  elif [ "$r" -lt 78 ]; then
    xdotool mousemove --window "$fenetre" "$x" "$y" click --repeat 2 --delay 60 1 2>/dev/null
  elif [ "$r" -lt 90 ]; then
    glisser_livre
  elif [ "$r" -lt 95 ]; then
    xdotool mousemove --window "$fenetre" "$x" "$y" click 3 2>/dev/null
  else
    hasard ${#touches[@]}
    xdotool key "${touches[$h]}" 2>/dev/null
  fi
  actions=$((actions + 1))
}

# The screen of the book holds still for a second (nothing is being drawn).
immobile() {
  local a b
  a="$(capture "$fenetre")"
  for _ in $(seq 30); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || return 1
    b="$(capture "$fenetre")"
    [ "$a" = "$b" ] && return 0
    a="$b"
  done
  return 1
}

# On a still screen, a click on a page corner turns the page within 10 s
# (the right corner; where it cannot turn, the left one).
repond() {
  local coin x y avant
  for coin in "775 555" "20 555"; do
    read -r x y <<<"$coin"
    avant="$(capture "$fenetre")"
    xdotool mousemove --window "$fenetre" "$x" "$y" click 1 2>/dev/null
    for _ in $(seq 50); do
      sleep 0.2
      kill -0 "$pid" 2>/dev/null || return 0
      autres_fenetres && return 0
      [ "$(capture "$fenetre")" != "$avant" ] && return 0
    done
  done
  return 1
}

sonde() {
  autres_fenetres && return
  immobile || return
  repond && return
  # Input held behind a long wait (the back cover waits before the end, some
  # 15 s under the sanitizers) may still be draining: twice more.
  immobile && repond && return
  immobile && repond && return
  kill -0 "$pid" 2>/dev/null || return
  blocages=$((blocages + 1))
  xwd -silent -id "$fenetre" -out "$rapport/blocage-$blocages.xwd" 2>/dev/null
  journal "HANG: run $lancements did not turn a page within 10 s after $actions actions: $rapport/blocage-$blocages.xwd"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  bilan_lancement "$lancements"
  pid=""
}

journal "Endurance: $minutes min, seed $graine, $programme, display $DISPLAY"
debut=$SECONDS
fin=$((SECONDS + minutes * 60))
while [ $SECONDS -lt $fin ]; do
  if [ -z "$pid" ]; then
    lancer
    continue
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    fin_du_programme
    continue
  fi
  if [ -z "$fenetre" ]; then
    sleep 0.2
    continue
  fi
  [ $((actions % 4)) -eq 0 ] && fermer_boites
  action
  [ $((actions % 40)) -eq 0 ] && { fermer_boites; sonde; }
  hasard 10
  sleep "0.0$h"
done
if [ -n "$pid" ]; then
  if kill -0 "$pid" 2>/dev/null; then
    # Closed from outside, the program's own end is not checked; its error
    # output still is.
    # It ends as by its close box, within 5 s, leaving nothing behind.
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      journal "HANG: run $lancements did not end within 5 s of SIGTERM"
      blocages=$((blocages + 1))
      kill -KILL "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    else
      wait "$pid" 2>/dev/null
      statut=$?
      if [ "$statut" -ne 0 ]; then
        plantages=$((plantages + 1))
        journal "CRASH: run $lancements ended with status $statut on SIGTERM"
      fi
      restes_du_lancement "$lancements"
    fi
    bilan_lancement "$lancements"
    pid=""
  else
    fin_du_programme
  fi
fi

journal "$((SECONDS - debut)) s, $actions actions, $lancements runs, $fins ended by the back cover," \
  "$plantages crashes, $rapports sanitizer reports, $blocages hangs, $erreurs error boxes," \
  "$restants folders left behind"
for nom in "${!fenetres_vues[@]}"; do
  journal "  window \"$nom\" opened ${fenetres_vues[$nom]} times"
done
fini=1
echo "Report: $rapport"
[ $((plantages + rapports + blocages + erreurs + restants)) -eq 0 ]
