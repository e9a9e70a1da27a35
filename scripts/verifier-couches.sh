#!/usr/bin/env bash
# The layers, checked by the file each #include reaches, however it is written:
#
#   verifier-couches.sh SOURCES FOLDER:ABOVE[,ABOVE...] ... [--genere FOLDER=DIR ...]
#
# SOURCES is the program's src/ folder; each FOLDER:ABOVE,... names a folder
# of it and the folders of the layers above it. Every text file of FOLDER (at
# any depth, whatever its name ends with: a ".inc" is read by the build as a
# header is) is read as the compiler reads it: lines joined at a backslash
# before the end of the line, comments taken for a space, "%:" for "#". Each
# directive #include (and #include_next, #import) of a name between quotes
# or angle brackets is looked for where the compiler looks for it: in the
# including file's own folder first ("..." only), then from SOURCES; a file
# it reaches in a layer above is reported. A directive whose file is named
# otherwise (through a macro: #define H "../counting/x.h", #include H) is
# reported too, as no reading of the text can say which file it reaches. Any
# report fails the check. The include path already keeps "counting/x.h" out
# of a book file; this catches what gets round it: "../counting/x.h", a full
# path, a header that does the same, a macro.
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

# The text of a file as the compiler's directives see it, one line for each
# line of the file: a line joined to the next at a final backslash, and a
# comment (which the compiler takes for a space) running over several lines,
# leave empty lines after theirs, so that each directive keeps its number.
# Strings and character literals are skipped whole (a "/*" in one opens no
# comment), so is a <name> after #include (a "//" in one is part of it).
# shellcheck disable=SC2016 # Perl's own variables, not the shell's
lecture='
    local $/;
    my $texte = <>;
    my ($joint, $dette) = ("", 0);
    for my $ligne (split /(?<=\n)/, $texte) {
        if ($ligne =~ s/\\[ \t\r]*\n\z//) { $joint .= $ligne; $dette++; next; }
        $joint .= $ligne;
        if ($ligne =~ /\n\z/) { $joint .= "\n" x $dette; $dette = 0; }
    }
    $joint .= "\n" x $dette;
    # etat: 0 nothing but blanks yet on the line, 1 after its "#", 2 after
    # "#include", 3 anything else.
    my ($sortie, $etat) = ("", 0);
    $dette = 0;
    pos($joint) = 0;
    while (pos($joint) < length $joint) {
        if ($joint =~ /\G\n/gc) { $sortie .= "\n" x (1 + $dette); ($dette, $etat) = (0, 0); }
        elsif ($joint =~ /\G[ \t\f\v\r]+/gc) { $sortie .= $&; }
        elsif ($joint =~ m{\G//[^\n]*}gc) { $sortie .= " "; }
        elsif ($joint =~ m{\G/\*(?:.*?\*/|.*)}gcs) { $sortie .= " "; $dette += ($& =~ tr/\n//); }
        elsif ($etat == 0 && $joint =~ /\G(?:#|%:)/gc) { $sortie .= $&; $etat = 1; }
        elsif ($etat == 1 && $joint =~ /\G(?:include_next|include|import)\b/gc) { $sortie .= $&; $etat = 2; }
        elsif ($etat == 2 && $joint =~ /\G<[^>\n]*>/gc) { $sortie .= $&; $etat = 3; }
        elsif ($joint =~ /\G(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(.*?\)\1"/gcs) {
            $sortie .= " "; $dette += ($& =~ tr/\n//); $etat = 3;
        }
        elsif ($joint =~ /\G(?:[A-Za-z_]\w*|\.?\d(?:[eEpP][+-]|\x27\w|[\w.])*)/gc) { $sortie .= $&; $etat = 3; }
        elsif ($joint =~ /\G(?:"(?:\\.|[^"\\\n])*"|\x27(?:\\.|[^\x27\\\n])*\x27|.)/gc) { $sortie .= $&; $etat = 3; }
    }
    print $sortie;
'
directive='^[[:space:]]*(#|%:)[[:space:]]*(include_next|include|import)([^[:alnum:]_].*)?$'
guillemets='^[[:space:]]*"([^"]*)"'
chevrons='^[[:space:]]*<([^>]*)>'
# Every include that reaches a file here (not a header of the system or of
# Qt): where it is written, as written, the file it reaches, the layer of the
# including file. The files reached are resolved in one call at the end.
declare -a lieux=() noms=() chemins=() couches=()
# The directives that name their file through a macro, as reported.
declare -a calcules=()
declare -A dessus=()

# lit COUCHE DOSSIER: every include of every text file of DOSSIER, taken as
# files of COUCHE (binary files, such as pictures, hold none).
lit() {
    local couche=$1 dossier=$2 fichier ligne numero reste forme nom candidat lieu
    local -a candidats
    while IFS= read -r -d '' fichier; do
        numero=0
        while IFS= read -r ligne || [[ -n $ligne ]]; do
            numero=$((numero + 1))
            [[ $ligne =~ $directive ]] || continue
            reste=${BASH_REMATCH[3]}
            if [[ $reste =~ $guillemets ]]; then
                forme='"'
            elif [[ $reste =~ $chevrons ]]; then
                forme='<'
            else
                reste=${reste#"${reste%%[![:space:]]*}"}
                calcules+=("${fichier#"$sources"/}:$numero: includes through a macro (${reste%"${reste##*[![:space:]]}"}), which the check cannot follow: name the file itself")
                continue
            fi
            nom=${BASH_REMATCH[1]}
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
        done < <(perl -e "$lecture" -- "$fichier")
    done < <(grep -rlIZ -e '#' -e '%:' -- "$dossier" | sort -z)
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
fautes=${#calcules[@]}
((fautes == 0)) || printf '%s\n' "${calcules[@]}"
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
    echo "verifier-couches.sh: $fautes include(s) refused" >&2
    exit 1
fi
