// The paths through the book under the seven page selections.
#include "parcours.h"

#include "pages.h"

namespace {

// Forward steps of the even pages 2..20, by page selection.
constexpr int pasSuivants[10][NB_SELECTIONS] = {
    /* 2 */ {1, 1, 1, 3, 7, 5, 7},
    /* 4 */ {1, 3, 5, PAS_AUCUN, PAS_AUCUN, PAS_AUCUN, PAS_AUCUN},
    /* 6 */ {1, 1, 1, 3, 1, 1, 1},
    /* 8 */ {1, 1, 1, PAS_AUCUN, PAS_AUCUN, 1, PAS_AUCUN},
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
    int pas[NB_SELECTIONS];
};
constexpr LignePas pasPrecedents[] = {
    {5, {-1, -1, -1, -3, -1, -1, -1}},  {7, {-1, -3, -1, -1, -1, -5, -1}},  {9, {-1, -1, -5, -3, -7, -1, -7}},
    {13, {-1, -1, -1, -3, -3, -3, -1}}, {15, {-1, -3, -1, -1, -1, -1, -1}}, {17, {-1, -1, -3, -3, -3, -1, -3}},
    {19, {-1, -3, -1, -1, -1, -1, -1}}, {21, {-1, -1, -3, -3, -1, -1, -1}}, {23, {-1, -1, -1, -1, -3, -1, -5}},
};

// Expected answers of the egg pages 2..22, by page selection.
constexpr int reponsesAttendues[11][NB_SELECTIONS] = {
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

}  // namespace

int pasenavant(std::int32_t page, std::int32_t selection) {
    const auto p = static_cast<std::uint32_t>(page);
    if (p > 24) return PAS_AUCUN;
    if (!estpageoeufs(page) || page == 22) return 1;
    if (!selectionvalide(selection)) return PAS_AUCUN;
    return pasSuivants[p / 2 - 1][selection];
}

int pasenarriere(std::int32_t page, std::int32_t selection) {
    const auto p = static_cast<std::uint32_t>(page);
    if (p == 0 || p > 25) return PAS_AUCUN;
    for (const LignePas& ligne : pasPrecedents) {
        if (static_cast<std::uint32_t>(ligne.page) == p) {
            return selectionvalide(selection) ? ligne.pas[selection] : PAS_AUCUN;
        }
    }
    return -1;
}

int grivonsattendus(std::int32_t page, std::int32_t selection) {
    if (!estpageoeufs(page) || !selectionvalide(selection)) return 0;
    return reponsesAttendues[page / 2 - 1][selection];
}
