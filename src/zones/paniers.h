// The baskets of the counting windows: how many eggs each of the four baskets
// of the egg window shows on each egg page, and how many chicks each of the six
// baskets of a colour window shows. The generator draws one picture per
// number and the windows say the numbers, from this one table.
#pragma once

#include "couvees.h"
#include "pages.h"

#include <array>
#include <cstddef>

inline constexpr int NB_PANIERS_OEUFS = 4;
inline constexpr int NB_PANIERS_GRIVONS = 6;

using PaniersOeufs = std::array<int, NB_PANIERS_OEUFS>;
using PaniersGrivons = std::array<int, NB_PANIERS_GRIVONS>;

// Baskets 1 to 4 of egg pages 2, 4, ... 22; exactly one shows the eggs left
// in the page's nest.
inline constexpr std::array<PaniersOeufs, 11> tablepaniersoeufs = {{
    {12, 13, 15, 10},  // page 2
    {11, 10, 12, 13},  // 4
    {8, 10, 6, 9},     // 6
    {9, 10, 8, 7},     // 8
    {7, 8, 9, 10},     // 10
    {7, 8, 6, 10},     // 12
    {8, 7, 6, 5},      // 14
    {5, 6, 4, 3},      // 16
    {5, 3, 4, 6},      // 18
    {5, 3, 2, 4},      // 20
    {5, 1, 2, 3},      // 22
}};

// The baskets of egg page p, or nullptr on any other page.
constexpr const PaniersOeufs* paniersdelapage(int page) {
    if (!estpageoeufs(page)) return nullptr;
    return &tablepaniersoeufs[static_cast<std::size_t>(page / 2 - 1)];
}

// Baskets 1 to 6 of a colour window: the same on every page.
constexpr PaniersGrivons paniersdecouleur(Couleur c) {
    if (c == Couleur::Jaune) return {6, 4, 7, 5, 2, 3};
    return {4, 1, 0, 5, 2, 3};
}

// On every egg page one basket shows the eggs of the page's nest: 12 on
// page 2, then 10 on page 4 down to 1 on page 22.
static_assert([] {
    for (int p = 2; p <= 22; p += 2) {
        int trouves = 0;
        for (int n : *paniersdelapage(p)) trouves += n == oeufsrestants(p) ? 1 : 0;
        if (trouves != 1) return false;
    }
    return true;
}());
