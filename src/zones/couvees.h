// The chick nests: how many yellow, blue and red chicks each chick-nest
// picture holds. The generator draws the pictures from this table and the
// colour counting windows take their right answers from it, so the two agree.
#pragma once

#include "pages.h"

#include <array>
#include <cstddef>

enum class Couleur { Jaune, Bleu, Rouge };

struct CouleursCouvee {
    int jaunes = 0, bleus = 0, rouges = 0;

    constexpr int total() const { return jaunes + bleus + rouges; }
    constexpr int de(Couleur c) const { return c == Couleur::Jaune ? jaunes : c == Couleur::Bleu ? bleus : rouges; }
    friend constexpr bool operator==(const CouleursCouvee&, const CouleursCouvee&) = default;
};

// A chick nest holds 2 to 12 chicks (grivonsdelapage); the chick-nest
// variant, drawn once per run, is 1 to 3.
inline constexpr int MIN_GRIVONS = 2;
inline constexpr int MAX_GRIVONS = 12;
inline constexpr int NB_VARIANTES_COUVEE = 3;
inline constexpr int NB_COUVEES = (MAX_GRIVONS - MIN_GRIVONS + 1) * NB_VARIANTES_COUVEE;

// tablecouvees[c - MIN_GRIVONS][v - 1]: the nest of c chicks in variant v.
inline constexpr std::array<std::array<CouleursCouvee, NB_VARIANTES_COUVEE>, MAX_GRIVONS - MIN_GRIVONS + 1>
    tablecouvees = {{
        {{{2, 0, 0}, {2, 0, 0}, {2, 0, 0}}},  //  2 chicks, page 3
        {{{3, 0, 0}, {2, 0, 1}, {2, 0, 1}}},  //  3, page 5
        {{{3, 0, 1}, {3, 0, 1}, {2, 0, 2}}},  //  4, page 7
        {{{3, 0, 2}, {3, 0, 2}, {3, 0, 2}}},  //  5, page 9
        {{{3, 1, 2}, {3, 1, 2}, {3, 1, 2}}},  //  6, page 11
        {{{3, 2, 2}, {3, 2, 2}, {3, 2, 2}}},  //  7, page 13
        {{{3, 3, 2}, {3, 3, 2}, {3, 3, 2}}},  //  8, page 15
        {{{4, 3, 2}, {4, 3, 2}, {3, 4, 2}}},  //  9, page 17
        {{{5, 3, 2}, {4, 4, 2}, {4, 4, 2}}},  // 10, page 19
        {{{5, 4, 2}, {5, 4, 2}, {5, 4, 2}}},  // 11, page 21
        {{{5, 4, 3}, {5, 4, 3}, {5, 4, 3}}},  // 12, page 23
    }};

// True for the number 10 x c + v of a chick-nest picture of the book.
constexpr bool estcouvee(int numero) {
    const int c = numero / 10, v = numero % 10;
    return numero > 0 && c >= MIN_GRIVONS && c <= MAX_GRIVONS && v >= 1 && v <= NB_VARIANTES_COUVEE;
}

// The chicks of chick-nest picture 10 x c + v; none for any other number.
constexpr CouleursCouvee couvee(int numero) {
    if (!estcouvee(numero)) return {};
    return tablecouvees[static_cast<std::size_t>(numero / 10 - MIN_GRIVONS)][static_cast<std::size_t>(numero % 10 - 1)];
}

// The chick-nest picture of page p in variant v: 10 x c + v for the c chicks
// of the page (chick pages 3 to 21 and page 23); 0 on a page without chicks
// or for a variant outside 1..3.
constexpr int numerocouvee(int page, int v) {
    const int c = grivonsdelapage(page);
    if (c == 0 || v < 1 || v > NB_VARIANTES_COUVEE) return 0;
    return 10 * c + v;
}

// Every chick-nest picture number, in ascending order.
constexpr std::array<int, NB_COUVEES> numeroscouvees() {
    std::array<int, NB_COUVEES> n{};
    std::size_t i = 0;
    for (int c = MIN_GRIVONS; c <= MAX_GRIVONS; ++c)
        for (int v = 1; v <= NB_VARIANTES_COUVEE; ++v) n[i++] = 10 * c + v;
    return n;
}

// Every nest holds exactly the chicks of its page, whatever the colours.
static_assert([] {
    for (int numero : numeroscouvees())
        if (couvee(numero).total() != numero / 10) return false;
    return true;
}());
