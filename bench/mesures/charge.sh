# shellcheck shell=bash
# Sourced by mesurer.sh and contournements.sh: the load a measure meets,
# read as the threads running or ready to run now (procs_running of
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
