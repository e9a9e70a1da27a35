# shellcheck shell=bash
# Sourced by mesurer.sh and contournements.sh: the virtual display they
# measure on, the parallel build that loads the machine, the load a measure
# meets, read as the threads running or ready to run now (procs_running of
# /proc/stat; the load average lags a minute behind them), and a wait until
# a parallel build started for a measure has reached its load.

en_cours() { awk '/^procs_running/ { print $2 }' /proc/stat; }

# attendre_charge TARGET MAX-SECONDS: waits until procs_running has been at
# least TARGET in three readings in a row, 0.2 s apart, or MAX-SECONDS have
# passed, and says which.
attendre_charge() {
  local cible="$1" delai="$2" debut="$SECONDS" suite=0
  while [ $((SECONDS - debut)) -lt "$delai" ]; do
    if [ "$(en_cours)" -ge "$cible" ]; then
      suite=$((suite + 1))
      [ "$suite" -ge 3 ] && break
    else
      suite=0
    fi
    sleep 0.2
  done
  if [ "$suite" -ge 3 ]; then
    echo "load reached: procs_running $(en_cours) (target $cible) after $((SECONDS - debut)) s"
  else
    echo "load NOT reached: procs_running $(en_cours) (target $cible) after $delai s"
  fi
}

# Set by the functions below; the caller's exit trap calls finir_environnement.
chargeur=""
xvfb=""

# lancer_charge BUILD-DIR: builds BUILD-DIR from clean with -j8, again and
# again, in a process group of its own (so that the build and all its
# compilers end with it), until finir_environnement.
lancer_charge() {
  # shellcheck disable=SC2016 # $1 is the inner shell's own argument
  setsid bash -c 'while :; do cmake --build "$1" --clean-first -j8 >/dev/null 2>&1 || sleep 1; done' \
    charge "$1" &
  chargeur=$!
  echo "== under load: cmake --build $1 --clean-first -j8, again and again"
}

# demarrer_ecran WORK-DIR [N]: Xvfb on display :N, or on the first free one,
# and the environment of every measure on it; exits when Xvfb did not start.
# Xvfb writes its display's number once it takes clients.
demarrer_ecran() {
  Xvfb ${2:+":$2"} -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/ecran" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$1/ecran" ] || ! kill -0 "$xvfb" 2>/dev/null && break; sleep 0.1; done
  [ -s "$1/ecran" ] || { echo "Xvfb did not start${2:+ on display :$2}" >&2; exit 1; }
  DISPLAY=":$(head -n 1 "$1/ecran")"
  export DISPLAY QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=aucun XDG_DATA_HOME="$1/donnees"
}

finir_environnement() {
  if [ -n "$chargeur" ]; then kill -- "-$chargeur" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
