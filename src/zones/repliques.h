// The catalogue of the voice cues that the program plays: the cue "x" is the
// file sons/x.wav. Code names a cue only through this file; the cue table
// assets/sons/repliques.tsv gives each spoken cue its text, and a test checks
// that the table and the catalogue hold the same names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace repliques {

// ---- Cues with a fixed name -----------------------------------------------------
inline constexpr std::array<const char*, 36> FIXES = {
    // Book window: cover and title page, page turns, the egg page and its
    // question, the answer panel, judging, the answer chicks of a chick page.
    "bonjour", "aurevoir", "ana9", "apagsuivcbps", "patrouv", "clicbd", "panier", "clavier", "bravo", "bonrep",
    "autant", "repons", "pasac", "troppan", "deplacgriv", "grivbar",
    // Counting windows: the questions, "write it", and the hints.
    "ecris", "comboeufsnid", "combgriv", "combgrivjau", "combgrivbleu", "combgrivrou", "bonreppanier", "rdplacsuroe",
    "oepaniernid", "markoegom", "gometoublioe", "recom2", "gometoubligriv", "deplacsurgriv", "markgrivgom",
    "pspaniernid",
    // Help window.
    "coinenbas", "eclore", "numpag", "quatrvintreiz"};

// A name of FIXES; any other name does not compile.
consteval const char* fixe(const char* nom) {
    for (const char* f : FIXES)
        if (std::string_view(f) == nom) return f;
    throw "not a cue of the catalogue";
}

inline constexpr const char* bonjour = fixe("bonjour");
inline constexpr const char* aurevoir = fixe("aurevoir");
inline constexpr const char* ana9 = fixe("ana9");
inline constexpr const char* apagsuivcbps = fixe("apagsuivcbps");
inline constexpr const char* patrouv = fixe("patrouv");
inline constexpr const char* clicbd = fixe("clicbd");
inline constexpr const char* panier = fixe("panier");
inline constexpr const char* clavier = fixe("clavier");
inline constexpr const char* bravo = fixe("bravo");
inline constexpr const char* bonrep = fixe("bonrep");
inline constexpr const char* autant = fixe("autant");
inline constexpr const char* repons = fixe("repons");
inline constexpr const char* pasac = fixe("pasac");
inline constexpr const char* troppan = fixe("troppan");
inline constexpr const char* deplacgriv = fixe("deplacgriv");
inline constexpr const char* grivbar = fixe("grivbar");
inline constexpr const char* ecris = fixe("ecris");
inline constexpr const char* comboeufsnid = fixe("comboeufsnid");
inline constexpr const char* combgriv = fixe("combgriv");
inline constexpr const char* combgrivjau = fixe("combgrivjau");
inline constexpr const char* combgrivbleu = fixe("combgrivbleu");
inline constexpr const char* combgrivrou = fixe("combgrivrou");
inline constexpr const char* bonreppanier = fixe("bonreppanier");
inline constexpr const char* rdplacsuroe = fixe("rdplacsuroe");
inline constexpr const char* oepaniernid = fixe("oepaniernid");
inline constexpr const char* markoegom = fixe("markoegom");
inline constexpr const char* gometoublioe = fixe("gometoublioe");
inline constexpr const char* recom2 = fixe("recom2");
inline constexpr const char* gometoubligriv = fixe("gometoubligriv");
inline constexpr const char* deplacsurgriv = fixe("deplacsurgriv");
inline constexpr const char* markgrivgom = fixe("markgrivgom");
inline constexpr const char* pspaniernid = fixe("pspaniernid");
inline constexpr const char* coinenbas = fixe("coinenbas");
inline constexpr const char* eclore = fixe("eclore");
inline constexpr const char* numpag = fixe("numpag");
inline constexpr const char* quatrvintreiz = fixe("quatrvintreiz");

// The hatching chirp: made by the picture generator, not spoken, so it is
// not in the cue table.
inline constexpr const char* chicks = "chicks";

// ---- Cues named at run time -------------------------------------------------------
// The number words of 0 to 46: 0 to 16 count aloud, 17 to 46 also say the
// printed page numbers.
inline constexpr std::array<const char*, 47> MOTSNOMBRES = {
    "zero",    "un",       "deux",     "trois",    "quatre",   "cinq",     "six",     "sept",    "huit",   "neuf",
    "dix",     "onze",     "douze",    "treize",   "quatorze", "quinze",   "seize",   "dixsept", "dihuit", "dineuf",
    "vingt",   "vingt1",   "vingt2",   "vingt3",   "vingt4",   "vingt5",   "vingt6",  "vingt7",  "vingt8", "vingt9",
    "trent",   "trent1",   "trent2",   "trent3",   "trent4",   "trent5",   "trent6",  "trent7",  "trent8", "trent9",
    "quarant", "quarant1", "quarant2", "quarant3", "quarant4", "quarant5", "quarant6"};

// The hint after a second wrong answer on an egg page: "combni" and the
// printed number of the left page of the double page before the current one
// (2 x numdouble - 5). The double-page counter runs from 2 (the first egg
// page, whose hint is "combni-1") to 22.
inline constexpr std::int32_t NUMDOUBLE_MIN = 2;
inline constexpr std::int32_t NUMDOUBLE_MAX = 22;
std::string cueindice(std::int32_t numdouble);

// Every cue that the voice speaks: the fixed names, the number words and the
// hint of every double page. The cue table holds exactly these.
std::vector<std::string> parlees();

}  // namespace repliques
