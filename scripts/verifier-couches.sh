#!/usr/bin/env bash
# The layers, checked by the file each #include reaches, however it is written:
#
#   verifier-couches.sh SOURCES FOLDER:ABOVE[,ABOVE...] ... [--genere FOLDER=DIR ...]
#
# SOURCES is the program's src/ folder; each FOLDER:ABOVE,... names a folder
# of it and the folders of the layers above it. Each include of every file of
# FOLDER (at any depth, whatever its name ends with: a ".inc" is read by the
# build as a header is) is looked for where the compiler looks for it: in the
# including file's own folder first ("..." only), then from SOURCES. A file
# it reaches in a layer above is reported, and the check fails. The include
# path already keeps "counting/x.h" out of a book file; this catches what
# gets round it: "../counting/x.h", a full path, a header that does the same.
# --genere FOLDER=DIR: the files of DIR (made by the build, outside SOURCES)
# are compiled into FOLDER's layer and checked as its own.
set -euo pipefail

usage="usage: verifier-couches.sh SOURCES FOLDER:ABOVE[,ABOVE...] ... [--genere FOLDER=DIR ...]"
[[ $# -ge 2 ]] || { echo "$usage" >&2; exit 2; }
sources=$(realpath -e -- "$1")
shift
declare -a regles=() generes=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --genere)
            [[ $# -ge 2 && $2 == ?*=?* ]] || { echo "$usage" >&2; exit 2; }
            generes+=("$2")
            shift 2
            ;;
        *)
            regles+=("$1")
            shift
            ;;
    esac
done

motif='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
# Every include that reaches a file here (not a header of the system or of
# Qt): where it is written, as written, the file it reaches, the layer of the
# including file. The files reached are resolved in one call at the end.
declare -a lieux=() noms=() chemins=() couches=()
declare -A dessus=()

# lit COUCHE DOSSIER: every include of every text file of DOSSIER, taken as
# files of COUCHE (binary files, such as pictures, hold none).
lit() {
    local couche=$1 dossier=$2 fichier ligne numero forme nom candidat lieu
    local -a candidats
    while IFS= read -r -d '' fichier; do
        numero=0
        while IFS= read -r ligne || [[ -n $ligne ]]; do
            numero=$((numero + 1))
            [[ $ligne =~ $motif ]] || continue
            forme=${BASH_REMATCH[1]}
            nom=${BASH_REMATCH[2]}
            if [[ $nom == /* ]]; then
                candidats=("$nom")
            elif [[ $forme == '"' ]]; then
                candidats=("${fichier%/*}/$nom" "$sources/$nom")
            else
                candidats=("$sources/$nom")
            fi
            for candidat in "${candidats[@]}"; do
                if [[ -f $candidat ]]; then
                    lieu=${fichier#"$sources"/}
                    lieux+=("$lieu:$numero")
                    noms+=("$nom")
                    chemins+=("$candidat")
                    couches+=("$couche")
                    break
                fi
            done
        done < "$fichier"
    done < <(grep -rlIZ -e '#' -- "$dossier" | sort -z)
}

for regle in "${regles[@]}"; do
    couche=${regle%%:*}
    dessus[$couche]=",${regle#*:},"
    [[ -d $sources/$couche ]] || { echo "verifier-couches.sh: no folder $sources/$couche" >&2; exit 2; }
    lit "$couche" "$sources/$couche"
done
for genere in "${generes[@]}"; do
    couche=${genere%%=*}
    [[ -n ${dessus[$couche]+x} ]] || { echo "verifier-couches.sh: no rule for $couche" >&2; exit 2; }
    [[ -d ${genere#*=} ]] || { echo "verifier-couches.sh: no folder ${genere#*=}" >&2; exit 2; }
    lit "$couche" "$(realpath -e -- "${genere#*=}")"
done

declare -a reels=()
((${#chemins[@]} == 0)) || mapfile -d '' -t reels < <(realpath -z -- "${chemins[@]}")
fautes=0
for i in "${!reels[@]}"; do
    cible=${reels[$i]}
    [[ $cible == "$sources"/* ]] || continue
    dossier=${cible#"$sources"/}
    dossier=${dossier%%/*}
    if [[ ${dessus[${couches[$i]}]} == *",$dossier,"* ]]; then
        echo "${lieux[$i]}: includes ${noms[$i]}, a file of $dossier/, a layer above ${couches[$i]}/"
        fautes=$((fautes + 1))
    fi
done

if ((fautes > 0)); then
    echo "verifier-couches.sh: $fautes include(s) across the layers" >&2
    exit 1
fi
