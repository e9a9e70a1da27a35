// The page-turn tables without a window: the forward and backward steps of
// every page under every page selection, the walks they make from the cover
// to the back cover and back, and the answer each egg page expects.
#include "soutien/chemins.h"

#include "zones/parcours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int A = PAS_AUCUN;
constexpr int N = -99;  // no entry in the book's tables

// The book's tables, kept as the reference of every selection's path.
// Forward steps of the egg pages 2, 4, ... 20, by selection; every other
// page up to 24 steps 1 under every selection.
constexpr std::array<std::array<int, 10>, 7> PAS_AVANT = {{
    /* 0 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    /* 1 */ {1, 3, 1, 1, 1, 3, 3, 3, 1, 1},
    /* 2 */ {1, 5, 1, 1, 1, 1, 3, 3, 3, 1},
    /* 3 */ {3, N, 3, N, 3, 3, 3, 3, 3, 1},
    /* 4 */ {7, N, 1, N, 3, 3, 3, 1, 1, 3},
    /* 5 */ {5, N, 1, 1, 3, 1, 1, 1, 1, 1},
    /* 6 */ {7, N, 1, N, 1, 1, 3, 7, 5, 1},
}};

// Backward steps of the pages 5, 7, 9, 13, 15, 17, 19, 21 and 23, by
// selection; every other page from 1 to 25 steps -1 under every selection.
constexpr std::array<int, 9> PAGES_ARRIERE = {5, 7, 9, 13, 15, 17, 19, 21, 23};
constexpr std::array<std::array<int, 9>, 7> PAS_ARRIERE = {{
    /* 0 */ {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    /* 1 */ {-1, -3, -1, -1, -3, -1, -3, -1, -1},
    /* 2 */ {-1, -1, -5, -1, -1, -3, -1, -3, -1},
    /* 3 */ {-3, -1, -3, -3, -1, -3, -1, -3, -1},
    /* 4 */ {-1, -1, -7, -3, -1, -3, -1, -1, -3},
    /* 5 */ {-1, -5, -1, -3, -1, -1, -1, -1, -1},
    /* 6 */ {-1, -1, -7, -1, -1, -3, -1, -1, -5},
}};

// The answers the questions of the egg pages 2, 4, ... 22 expect, by
// selection.
constexpr std::array<std::array<int, 11>, 7> REPONSES = {{
    /* 0 */ {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    /* 1 */ {2, 4, 4, 5, 6, 8, 9, 10, 0, 11, 12},
    /* 2 */ {2, 5, 4, 5, 6, 7, 9, 0, 11, 11, 12},
    /* 3 */ {3, 0, 5, 0, 7, 8, 9, 0, 11, 11, 12},
    /* 4 */ {5, 0, 4, 0, 7, 8, 9, 0, 10, 12, 12},
    /* 5 */ {4, 0, 4, 5, 7, 8, 8, 9, 10, 11, 12},
    /* 6 */ {5, 0, 4, 0, 6, 7, 9, 0, 12, 11, 12},
}};

int pasavanttable(int s, int page) {
    const bool tabulee = page >= 2 && page <= 20 && page % 2 == 0;
    return tabulee ? PAS_AVANT[static_cast<std::size_t>(s)][static_cast<std::size_t>(page / 2 - 1)] : 1;
}

int pasarrieretable(int s, int page) {
    for (std::size_t i = 0; i < PAGES_ARRIERE.size(); ++i)
        if (PAGES_ARRIERE[i] == page) return PAS_ARRIERE[static_cast<std::size_t>(s)][i];
    return -1;
}

const std::vector<int>& chemin(int s) {
    return CHEMINS[static_cast<std::size_t>(s)].pages;
}

bool surlechemin(int s, int page) {
    const std::vector<int>& pages = chemin(s);
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

// On every page of every selection's path the steps and the answers are
// exactly the tables'.
TEST(Parcours, LeCheminDeChaqueSelectionSuitLesTables) {
    for (int s = 0; s < 7; ++s) {
        for (int page : chemin(s)) {
            SCOPED_TRACE(::testing::Message() << "selection " << s << " page " << page);
            if (page != 25) {
                EXPECT_EQ(pasenavant(page, s), pasavanttable(s, page));
            }
            if (page != 0) {
                EXPECT_EQ(pasenarriere(page, s), pasarrieretable(s, page));
            }
            if (page >= 2 && page <= 22 && page % 2 == 0) {
                EXPECT_EQ(grivonsattendus(page, s),
                          REPONSES[static_cast<std::size_t>(s)][static_cast<std::size_t>(page / 2 - 1)]);
            }
        }
    }
}

// Off a selection's path (after the teacher chose it while the book stood
// elsewhere) every page has a step both ways: an egg page goes forward to a
// chick page and expects its chicks, backward to the chick page of its own
// count; a chick page goes forward to the egg page of its own count, backward
// to an egg page of the path. No turn leaves the book where it is.
TEST(Parcours, HorsDuCheminChaquePageAUnPasEtUneReponse) {
    for (int s = 0; s < 7; ++s) {
        for (int page = 1; page <= 24; ++page) {
            if (surlechemin(s, page)) continue;
            SCOPED_TRACE(::testing::Message() << "selection " << s << " page " << page);
            const int avant = page + pasenavant(page, s), arriere = page + pasenarriere(page, s);
            EXPECT_GT(avant, page);
            EXPECT_LT(arriere, page);
            if (page % 2 == 0) {
                EXPECT_EQ(avant % 2, 1);
                EXPECT_TRUE(surlechemin(s, avant));
                EXPECT_EQ(grivonsattendus(page, s), (avant + 1) / 2);
                EXPECT_EQ(arriere, page - 1);
            } else {
                EXPECT_EQ(avant, page + 1);
                EXPECT_TRUE(surlechemin(s, arriere));
                EXPECT_EQ(arriere % 2, 0);
            }
        }
    }
}

// A few pages off the path, written out.
TEST(Parcours, PagesHorsDuChemin) {
    struct Cas {
        int s, page, avant, arriere, reponse;
    };
    const Cas cas[] = {
        {3, 4, 5, 3, 3},      // 2 hatched; selection 3 stops next at 3
        {4, 4, 9, 3, 5},      // 2 hatched; next stop 5
        {6, 8, 9, 7, 5},      // 4 hatched; next stop 5
        {1, 18, 19, 17, 10},  // 9 hatched; next stop 10
        {4, 22, 23, 21, 12},  // 11 hatched; next stop 12
        {1, 5, 6, 4, 0},      // 3 chicks: back to page 4, where selection 1 stops at 2
        {3, 7, 8, 6, 0},      // 4 chicks: back to page 6 (3 hatched)
        {4, 7, 8, 2, 0},      // 4 chicks: no stop below, back to page 2
        {6, 21, 22, 18, 0},   // 11 chicks: back to page 18 (9 hatched)
        {4, 11, 12, 10, 0},   // 6 chicks: back to page 10 (5 hatched)
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "selection " << c.s << " page " << c.page);
        EXPECT_EQ(c.page + pasenavant(c.page, c.s), c.avant);
        EXPECT_EQ(c.page + pasenarriere(c.page, c.s), c.arriere);
        EXPECT_EQ(grivonsattendus(c.page, c.s), c.reponse);
    }
}

TEST(Parcours, AucunPasHorsDuLivre) {
    for (int s = 0; s < 7; ++s) {
        for (int page : {25, 26, 100, -1}) EXPECT_EQ(pasenavant(page, s), A) << "selection " << s << " page " << page;
        for (int page : {0, 26, 100, -1}) EXPECT_EQ(pasenarriere(page, s), A) << "selection " << s << " page " << page;
    }
}

// Without a valid selection the pages whose steps depend on it have none;
// the others keep their fixed step.
TEST(Parcours, SansSelectionLesPagesQuiEnDependentNOntPasDePas) {
    for (int s : {-1, 7}) {
        EXPECT_EQ(pasenavant(2, s), A);
        EXPECT_EQ(pasenavant(20, s), A);
        EXPECT_EQ(pasenavant(22, s), A);
        EXPECT_EQ(pasenavant(3, s), 1);
        EXPECT_EQ(pasenarriere(9, s), A);
        EXPECT_EQ(pasenarriere(11, s), A);
        EXPECT_EQ(pasenarriere(10, s), -1);
        EXPECT_EQ(grivonsattendus(2, s), 0);
    }
}

// Each selection's walk from the cover to the back cover and back, taking
// the table's steps only.
class Chemins : public ::testing::TestWithParam<Chemin> {};

TEST_P(Chemins, LesPasFontLeCheminEtSonExactContraire) {
    const Chemin& chemin = GetParam();
    std::vector<int> avant{0};
    for (int page = 0; page != 25 && avant.size() < 40;) {
        const int pas = pasenavant(page, chemin.selection);
        ASSERT_NE(pas, A) << "page " << page;
        avant.push_back(page += pas);
    }
    EXPECT_EQ(avant, chemin.pages);

    std::vector<int> arriere{25};
    for (int page = 25; page != 0 && arriere.size() < 40;) {
        const int pas = pasenarriere(page, chemin.selection);
        ASSERT_NE(pas, A) << "page " << page;
        arriere.push_back(page += pas);
    }
    EXPECT_EQ(arriere, std::vector<int>(chemin.pages.rbegin(), chemin.pages.rend()));
}

// The printed numbers count the double pages of the path: the title page is
// place 1 and each page of the path one more; any page of the book, on the
// path or off it, stands one place after the page a turn back reaches.
TEST_P(Chemins, LaPlaceDUnaPaginaEsElSeuRangAlCami) {
    const Chemin& chemin = GetParam();
    for (std::size_t i = 1; i < chemin.pages.size(); ++i)
        EXPECT_EQ(placedepage(chemin.pages[i], chemin.selection), static_cast<int>(i)) << "page " << chemin.pages[i];
    for (int page = 2; page <= 25; ++page)
        EXPECT_EQ(placedepage(page, chemin.selection),
                  placedepage(page + pasenarriere(page, chemin.selection), chemin.selection) + 1)
            << "page " << page;
    EXPECT_EQ(placedepage(0, chemin.selection), 0);
    EXPECT_EQ(placedepage(26, chemin.selection), 0);
    EXPECT_EQ(placedepage(-1, chemin.selection), 0);
}

INSTANTIATE_TEST_SUITE_P(Selections, Chemins, ::testing::ValuesIn(CHEMINS),
                         [](const auto& essai) { return NomChemin(essai.param); });

TEST(Parcours, AucuneReponseHorsDesPagesDOeufs) {
    for (int s = 0; s < 7; ++s)
        for (int page : {-2, -1, 0, 1, 3, 5, 21, 23, 24, 25, 26})
            EXPECT_EQ(grivonsattendus(page, s), 0) << "selection " << s << " page " << page;
}

}  // namespace
