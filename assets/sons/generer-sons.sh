#!/usr/bin/env bash
# Speaks every voice cue of the book with Festival's Catalan voice.
#
#   generer-sons.sh TABLE OUTDIR
#
# TABLE holds one cue a line, "cue<TAB>Catalan text" in UTF-8; empty lines and
# lines starting with # are skipped. Each cue becomes OUTDIR/<cue>.wav.
# Beside the cues, OUTDIR/.repliques-dites.tsv notes what each file was spoken
# from (the way of speaking and the text): a cue whose file is whole and was
# spoken from its text of the table, the same way, is kept as it is, so a
# build speaks only the cues whose text changed. The cues are spoken in
# parallel, one Festival per processor. Every file is written under a
# temporary name and renamed when it is complete, so an interrupted build
# never leaves a truncated cue behind. At the end every cue of the table must
# have a non-empty RIFF/WAVE file.
set -euo pipefail

VOIX='voice_upc_ca_ona_hts'
# The way a cue is spoken: the voice and a number to raise whenever this
# script speaks them otherwise (options, encoding of the text), which speaks
# every cue again.
FACON="$VOIX 1"

echec() {
    echo "generer-sons.sh: $*" >&2
    exit 1
}

[[ $# -eq 2 ]] || { echo "usage: generer-sons.sh TABLE OUTDIR" >&2; exit 2; }
TABLE=$1
SORTIE=$2
[[ -r $TABLE ]] || echec "cannot read the cue table '$TABLE'"

# True when $1 starts like a RIFF/WAVE file: "RIFF", four size bytes, "WAVE".
# Bash's read skips NUL bytes, so the size bytes may shorten what comes back;
# the test needs no other process, which keeps an up-to-date build quick.
entete_wav() {
    local debut=''
    LC_ALL=C IFS= read -r -d '' -N 12 debut < "$1" || true
    [[ $debut == RIFF*WAVE* ]]
}

# True when $1 is a RIFF/WAVE file with something after its 44-byte header.
est_wav() {
    [[ -f $1 ]] && entete_wav "$1" && (( $(stat -c %s -- "$1") > 44 ))
}

# ---- Read the table -----------------------------------------------------------
declare -a CUES=()
declare -A TEXTES=()
numero=0
while IFS= read -r ligne || [[ -n $ligne ]]; do
    numero=$((numero + 1))
    ligne=${ligne%$'\r'}
    [[ -z $ligne || $ligne == \#* ]] && continue
    [[ $ligne == *$'\t'* ]] || echec "$TABLE:$numero: no tab between cue and text"
    cue=${ligne%%$'\t'*}
    texte=${ligne#*$'\t'}
    [[ $cue =~ ^[a-z0-9-]+$ ]] || echec "$TABLE:$numero: bad cue name '$cue'"
    [[ -n ${texte//[[:space:]]/} ]] || echec "$TABLE:$numero: cue '$cue' has no text"
    [[ -z ${TEXTES[$cue]+x} ]] || echec "$TABLE:$numero: cue '$cue' given twice"
    CUES+=("$cue")
    TEXTES[$cue]=$texte
done < "$TABLE"
(( ${#CUES[@]} > 0 )) || echec "no cue in '$TABLE'"

mkdir -p -- "$SORTIE"
DITES=$SORTIE/.repliques-dites.tsv

# What each file was spoken from, "cue<TAB>way<TAB>text" a line.
declare -A DITS=()
if [[ -f $DITES ]]; then
    while IFS= read -r ligne || [[ -n $ligne ]]; do
        if [[ $ligne == *$'\t'* ]]; then DITS[${ligne%%$'\t'*}]=${ligne#*$'\t'}; fi
    done < "$DITES"
fi

# ---- Which cues need speaking -------------------------------------------------
# Sizes of the existing files in one call: stat -c '%s %n' prints "size path".
declare -A TAILLES=()
taille_des_fichiers() {
    local fichiers=() cue taille chemin
    for cue in "${CUES[@]}"; do
        [[ -f $SORTIE/$cue.wav ]] && fichiers+=("$SORTIE/$cue.wav")
    done
    TAILLES=()
    (( ${#fichiers[@]} > 0 )) || return 0
    while read -r taille chemin; do
        TAILLES[$chemin]=$taille
    done < <(stat -c '%s %n' -- "${fichiers[@]}")
}

# True when the cue's file is a WAV with something after its header.
cue_valide() {
    local f=$SORTIE/$1.wav
    [[ -n ${TAILLES[$f]+x} ]] && (( TAILLES[$f] > 44 )) && entete_wav "$f"
}

taille_des_fichiers
declare -a A_DIRE=()
for cue in "${CUES[@]}"; do
    f=$SORTIE/$cue.wav
    if [[ ${DITS[$cue]-} == "$FACON"$'\t'"${TEXTES[$cue]}" ]] && cue_valide "$cue"; then
        continue
    fi
    A_DIRE+=("$cue")
done

if (( ${#A_DIRE[@]} > 0 )); then
    command -v text2wave > /dev/null ||
        echec "text2wave not found: install the Debian packages festival, festival-ca and festvox-ca-ona-hts"
    command -v iconv > /dev/null || echec "iconv not found"

    TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/generer-sons.XXXXXX")
    nettoyer() {
        rm -rf -- "$TRAVAIL"
        rm -f -- "$SORTIE"/.*.wav.partiel "$SORTIE"/.repliques-dites.tsv.partiel
    }
    trap nettoyer EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM

    # The voice must load: text2wave reports an unknown voice on its error
    # output and still exits with 0, so look at what it says.
    printf 'Hola.\n' > "$TRAVAIL/.essai.txt"
    if ! text2wave -eval "($VOIX)" "$TRAVAIL/.essai.txt" -o "$TRAVAIL/.essai.wav" \
            > "$TRAVAIL/.essai.log" 2>&1 ||
       grep -q 'SIOD ERROR' "$TRAVAIL/.essai.log" || ! est_wav "$TRAVAIL/.essai.wav"; then
        cat "$TRAVAIL/.essai.log" >&2
        echec "Festival's Catalan voice ($VOIX) does not load: install the Debian packages festival-ca and festvox-ca-ona-hts"
    fi

    # Festival reads its text in ISO-8859-15.
    for cue in "${A_DIRE[@]}"; do
        printf '%s\n' "${TEXTES[$cue]}" |
            iconv -f UTF-8 -t ISO-8859-15 > "$TRAVAIL/$cue.txt" ||
            echec "the text of cue '$cue' does not fit in ISO-8859-15"
    done

    # One cue: speak into a hidden name beside the final file, check, rename.
    dire_cue() {
        local cue=$1
        local partiel=$SORTIE/.$cue.wav.partiel
        if ! text2wave -eval "($VOIX)" "$TRAVAIL/$cue.txt" -o "$partiel" \
                > "$TRAVAIL/$cue.log" 2>&1 ||
           grep -q 'SIOD ERROR' "$TRAVAIL/$cue.log" || ! est_wav "$partiel"; then
            cat "$TRAVAIL/$cue.log" >&2
            rm -f -- "$partiel"
            echo "generer-sons.sh: Festival could not speak cue '$cue'" >&2
            return 1
        fi
        mv -f -- "$partiel" "$SORTIE/$cue.wav"
        : > "$TRAVAIL/$cue.dite"
    }
    export -f dire_cue est_wav entete_wav
    export VOIX TRAVAIL SORTIE

    paralleles=$(nproc 2> /dev/null || echo 4)
    echo "Speaking ${#A_DIRE[@]} of ${#CUES[@]} voice cues (${paralleles} at a time)"
    dites=1
    # shellcheck disable=SC2016  # $1 belongs to the inner bash
    printf '%s\n' "${A_DIRE[@]}" |
        xargs -d '\n' -n 1 -P "$paralleles" bash -c 'dire_cue "$1"' dire_cue || dites=0

    # The cues spoken now, the others as they were: a cue that failed keeps
    # the note of the file it still has.
    for cue in "${A_DIRE[@]}"; do
        if [[ -e $TRAVAIL/$cue.dite ]]; then DITS[$cue]=$FACON$'\t'${TEXTES[$cue]}; fi
    done
    notes=$SORTIE/.repliques-dites.tsv.partiel
    : > "$notes"
    for cue in "${CUES[@]}"; do
        if [[ -n ${DITS[$cue]+x} ]]; then printf '%s\t%s\n' "$cue" "${DITS[$cue]}" >> "$notes"; fi
    done
    mv -f -- "$notes" "$DITES"
    ((dites)) || echec "some voice cues could not be spoken"
fi

# ---- Every cue of the table has its file --------------------------------------
taille_des_fichiers
manquants=()
for cue in "${CUES[@]}"; do
    cue_valide "$cue" || manquants+=("$cue")
done
(( ${#manquants[@]} == 0 )) || echec "no valid WAV file for: ${manquants[*]}"
