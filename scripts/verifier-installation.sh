#!/usr/bin/env bash
# Installs a built tree into an empty folder of its own and checks it:
#
#   verifier-installation.sh BUILD_FOLDER
#
# every file the program reads beside its executable in the build (pictures,
# cues, teaching texts, the font) is installed with the same content and
# nothing else; the scratch folder is empty and writable by every user, with
# the sticky bit; every folder and file has the mode its users need (folders
# 755, files 644, the program 755) though the install ran under an
# administrator's umask of 077; the folders the install made on the way to
# the prefix are 755 too, and the one that was there already keeps its mode;
# the program carries no path into the build folder; and the program started
# from the installed tree, offscreen, runs for a few seconds and uses the
# folders beside it (its own scratch folder in the installed "tmp", the font
# copied from the installed "outils").
set -euo pipefail

[[ $# -eq 1 ]] || { echo "usage: verifier-installation.sh BUILD_FOLDER" >&2; exit 2; }
construction=$(cd "$1" && pwd)
source_dossier=$construction/bin

travail=$(mktemp -d "${TMPDIR:-/tmp}/installation.XXXXXX")
pid=""
nettoyer() {
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf -- "$travail"
}
trap nettoyer EXIT

echec() {
    echo "FAILED: $*" >&2
    exit 1
}

# Under the strictest umask an administrator may have: the install sets its
# modes itself. The prefix lies two folders below one that is there already
# with a mode of its own (as /srv/ecole/logiciels/rero below /srv), so the
# install makes its parents as well.
existant=$travail/srv
mkdir "$existant"
chmod 750 "$existant"
prefixe=$existant/ecole/logiciels/rero
(umask 077 && cmake --install "$construction" --prefix "$prefixe") >"$travail/install.txt" 2>&1 ||
    { cat "$travail/install.txt" >&2; echec "cmake --install failed"; }

for d in "$existant/ecole" "$existant/ecole/logiciels"; do
    [[ $(stat -c %a "$d") == 755 ]] ||
        echec "installed under umask 077, the folder $d the install made above the tree has mode $(stat -c %a "$d"), not 755"
done
[[ $(stat -c %a "$existant") == 750 ]] ||
    echec "the folder $existant, there before the install, went from mode 750 to $(stat -c %a "$existant")"

[[ -x $prefixe/rero-bitxols ]] || echec "no executable rero-bitxols at the top of the installed tree"

# The same files as the build lays out, byte for byte, and no other.
attendus=$(cd "$source_dossier" && find images sons documents outils -type f ! -name '.*' | sort)
installes=$(cd "$prefixe" && find . -mindepth 1 ! -type d ! -path ./rero-bitxols | sed 's|^\./||' | sort)
[[ -n $attendus ]] || echec "the build folder $source_dossier holds no content"
if [[ $attendus != "$installes" ]]; then
    diff <(echo "$attendus") <(echo "$installes") >&2 || true
    echec "the installed files differ from those the build lays out (< build, > installed)"
fi
while IFS= read -r f; do
    cmp -s "$source_dossier/$f" "$prefixe/$f" || echec "$f differs from the build's"
done <<<"$attendus"
for d in images sons documents outils; do
    [[ -n $(ls -A "$prefixe/$d") ]] || echec "the installed folder $d is empty"
done

# The scratch folder: empty, and writable by every user with the sticky bit.
[[ -d $prefixe/tmp ]] || echec "no scratch folder tmp"
[[ -z $(ls -A "$prefixe/tmp") ]] || echec "the installed scratch folder is not empty"
[[ $(stat -c %a "$prefixe/tmp") == 1777 ]] || echec "tmp has mode $(stat -c %a "$prefixe/tmp"), not 1777"

# Every user reads the tree: folders 755, files 644, the program 755.
modes=$(cd "$prefixe" && find . ! -path ./tmp \( -type d ! -perm 755 -o -type f ! -path ./rero-bitxols ! -perm 644 \) \
    -printf '%m %p\n')
[[ -z $modes ]] || echec "installed under umask 077, these have other modes than 755 (folders) and 644 (files): $modes"
[[ $(stat -c %a "$prefixe/rero-bitxols") == 755 ]] ||
    echec "the program has mode $(stat -c %a "$prefixe/rero-bitxols"), not 755"

# No path into the build folder (a run path, a data folder) in the program.
# Debugging information names the build's folders, and a sanitized build
# names its source files (headers reached through the build folder's layer
# links, generated sources) for its reports: neither is a path the program
# opens, so both are left out of the search.
objcopy --strip-debug "$prefixe/rero-bitxols" "$travail/sans-debogage"
chemins=$(strings -n 8 "$travail/sans-debogage" | grep -F -- "$construction" | grep -vE '\.(h|cpp)$' || true)
if [[ -n $chemins ]]; then
    echec "the installed program holds the path of the build folder $construction: $chemins"
fi

# Started from the installed tree, with a home of its own for the font and no
# sound device.
mkdir -p "$travail/donnees"
XDG_DATA_HOME=$travail/donnees QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=aucun \
    "$prefixe/rero-bitxols" >"$travail/sortie.txt" 2>&1 &
pid=$!
copie=""
for _ in $(seq 600); do
    copie=$(find "$prefixe/tmp" -mindepth 1 -maxdepth 1 -type d -name 'copie-*' | head -n1)
    [[ -n $copie && -f $travail/donnees/fonts/vazivo.ttf ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    cat "$travail/sortie.txt" >&2
    echec "the installed program ended at start-up"
fi
[[ -n $copie ]] || echec "the installed program made no scratch folder of its own in the installed tmp"
cmp -s "$prefixe/outils/vazivo.ttf" "$travail/donnees/fonts/vazivo.ttf" ||
    echec "the installed program did not copy its font into the user's font folder"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "Installed tree complete: $(echo "$attendus" | wc -l) files; the program started from it."
