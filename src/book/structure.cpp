// The book structure: which page a forward or a backward turn reaches under
// each page selection, and the number of chicks the question of an egg page
// expects (the chicks of the next chick page on the path).
#include "tform1.h"

namespace {

constexpr int AUCUN = 0;  // no step in the table: the last step is kept

// Forward steps of the even pages 2..20, by page selection.
constexpr int pasSuivants[10][7] = {
    /* 2 */ {1, 1, 1, 3, 7, 5, 7},
    /* 4 */ {1, 3, 5, AUCUN, AUCUN, AUCUN, AUCUN},
    /* 6 */ {1, 1, 1, 3, 1, 1, 1},
    /* 8 */ {1, 1, 1, AUCUN, AUCUN, 1, AUCUN},
    /* 10 */ {1, 1, 1, 3, 3, 3, 1},
    /* 12 */ {1, 3, 1, 3, 3, 1, 1},
    /* 14 */ {1, 3, 3, 3, 3, 1, 3},
    /* 16 */ {1, 3, 3, 3, 1, 1, 7},
    /* 18 */ {1, 1, 3, 3, 1, 1, 5},
    /* 20 */ {1, 1, 1, 1, 3, 1, 1},
};

// Backward steps of the pages that differ between selections.
struct LignePas {
    int page;
    int pas[7];
};
constexpr LignePas pasPrecedents[] = {
    {5, {-1, -1, -1, -3, -1, -1, -1}},  {7, {-1, -3, -1, -1, -1, -5, -1}},  {9, {-1, -1, -5, -3, -7, -1, -7}},
    {13, {-1, -1, -1, -3, -3, -3, -1}}, {15, {-1, -3, -1, -1, -1, -1, -1}}, {17, {-1, -1, -3, -3, -3, -1, -3}},
    {19, {-1, -3, -1, -1, -1, -1, -1}}, {21, {-1, -1, -3, -3, -1, -1, -1}}, {23, {-1, -1, -1, -1, -3, -1, -5}},
};

// Expected answers of the egg pages 2..22, by page selection.
constexpr int reponsesAttendues[11][7] = {
    /* 2 */ {2, 2, 2, 3, 5, 4, 5},
    /* 4 */ {3, 4, 5, 0, 0, 0, 0},
    /* 6 */ {4, 4, 4, 5, 4, 4, 4},
    /* 8 */ {5, 5, 5, 0, 0, 5, 0},
    /* 10 */ {6, 6, 6, 7, 7, 7, 6},
    /* 12 */ {7, 8, 7, 8, 8, 8, 7},
    /* 14 */ {8, 9, 9, 9, 9, 8, 9},
    /* 16 */ {9, 10, 0, 0, 0, 9, 0},
    /* 18 */ {10, 0, 11, 11, 10, 10, 12},
    /* 20 */ {11, 11, 11, 11, 12, 11, 11},
    /* 22 */ {12, 12, 12, 12, 12, 12, 12},
};

bool selectionValide() {
    return etatlivre.livrechoisi >= 0 && etatlivre.livrechoisi <= 6;
}

int pasEnAvant(std::uint32_t page) {
    if (page > 24) return AUCUN;
    if (page % 2 == 1 || page <= 1 || page == 22 || page == 24) return 1;
    if (!selectionValide()) return AUCUN;
    return pasSuivants[page / 2 - 1][etatlivre.livrechoisi];
}

int pasEnArriere(std::uint32_t page) {
    if (page == 0 || page > 25) return AUCUN;
    for (const LignePas& ligne : pasPrecedents) {
        if (static_cast<std::uint32_t>(ligne.page) == page) {
            return selectionValide() ? ligne.pas[etatlivre.livrechoisi] : AUCUN;
        }
    }
    return -1;
}

}  // namespace

int TForm1::pagsuiv(std::int32_t page) {
    const int pas = pasEnAvant(static_cast<std::uint32_t>(page));
    if (pas != AUCUN) etatlivre.pasavant = pas;
    etatlivre.pasarriere = 0;
    return page + etatlivre.pasavant;
}

int TForm1::pagpreced(std::int32_t page) {
    const int pas = pasEnArriere(static_cast<std::uint32_t>(page));
    if (pas != AUCUN) etatlivre.pasarriere = pas;
    etatlivre.pasavant = 0;
    return page + etatlivre.pasarriere;
}

int TForm1::nbrgrivpagsuiv(std::int32_t page) {
    const auto p = static_cast<std::uint32_t>(page);
    if (!selectionValide() || p < 2 || p > 22 || p % 2 != 0) return 0;
    return reponsesAttendues[p / 2 - 1][etatlivre.livrechoisi];
}
