// The page-turn tables without a window: the forward and backward steps of
// every page under every page selection, the walks they make from the cover
// to the back cover and back, and the answer each egg page expects.
#include "soutien/chemins.h"

#include "zones/parcours.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

constexpr int A = PAS_AUCUN;

// Forward steps of the egg pages 2, 4, ... 20, by selection; every other
// page up to 24 steps 1 under every selection.
constexpr std::array<std::array<int, 10>, 7> PAS_AVANT = {{
    /* 0 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    /* 1 */ {1, 3, 1, 1, 1, 3, 3, 3, 1, 1},
    /* 2 */ {1, 5, 1, 1, 1, 1, 3, 3, 3, 1},
    /* 3 */ {3, A, 3, A, 3, 3, 3, 3, 3, 1},
    /* 4 */ {7, A, 1, A, 3, 3, 3, 1, 1, 3},
    /* 5 */ {5, A, 1, 1, 3, 1, 1, 1, 1, 1},
    /* 6 */ {7, A, 1, A, 1, 1, 3, 7, 5, 1},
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
// selection. Along a selection's path they are the chick counts the teacher
// window lists for it; off the path (after a change of selection) some
// pages keep an answer and others have none (0).
constexpr std::array<std::array<int, 11>, 7> REPONSES = {{
    /* 0 */ {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    /* 1 */ {2, 4, 4, 5, 6, 8, 9, 10, 0, 11, 12},
    /* 2 */ {2, 5, 4, 5, 6, 7, 9, 0, 11, 11, 12},
    /* 3 */ {3, 0, 5, 0, 7, 8, 9, 0, 11, 11, 12},
    /* 4 */ {5, 0, 4, 0, 7, 8, 9, 0, 10, 12, 12},
    /* 5 */ {4, 0, 4, 5, 7, 8, 8, 9, 10, 11, 12},
    /* 6 */ {5, 0, 4, 0, 6, 7, 9, 0, 12, 11, 12},
}};

bool pagetabulee(int page) {
    for (int p : PAGES_ARRIERE)
        if (p == page) return true;
    return false;
}

TEST(Parcours, PasEnAvantDeChaquePage) {
    for (int s = 0; s < 7; ++s) {
        for (int page = 0; page <= 24; ++page) {
            const bool tabulee = page >= 2 && page <= 20 && page % 2 == 0;
            const int attendu =
                tabulee ? PAS_AVANT[static_cast<std::size_t>(s)][static_cast<std::size_t>(page / 2 - 1)] : 1;
            EXPECT_EQ(pasenavant(page, s), attendu) << "selection " << s << " page " << page;
        }
        for (int page : {25, 26, 100, -1}) EXPECT_EQ(pasenavant(page, s), A) << "selection " << s << " page " << page;
    }
}

TEST(Parcours, PasEnArriereDeChaquePage) {
    for (int s = 0; s < 7; ++s) {
        for (std::size_t i = 0; i < PAGES_ARRIERE.size(); ++i)
            EXPECT_EQ(pasenarriere(PAGES_ARRIERE[i], s), PAS_ARRIERE[static_cast<std::size_t>(s)][i])
                << "selection " << s << " page " << PAGES_ARRIERE[i];
        for (int page = 1; page <= 25; ++page) {
            if (pagetabulee(page)) continue;
            EXPECT_EQ(pasenarriere(page, s), -1) << "selection " << s << " page " << page;
        }
        for (int page : {0, 26, 100, -1}) EXPECT_EQ(pasenarriere(page, s), A) << "selection " << s << " page " << page;
    }
}

// Without a valid selection the pages whose steps depend on it have none;
// the others keep their fixed step.
TEST(Parcours, SansSelectionLesPagesTabuleesNOntPasDePas) {
    for (int s : {-1, 7}) {
        EXPECT_EQ(pasenavant(2, s), A);
        EXPECT_EQ(pasenavant(20, s), A);
        EXPECT_EQ(pasenavant(22, s), 1);
        EXPECT_EQ(pasenavant(3, s), 1);
        EXPECT_EQ(pasenarriere(9, s), A);
        EXPECT_EQ(pasenarriere(11, s), -1);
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

INSTANTIATE_TEST_SUITE_P(Selections, Chemins, ::testing::ValuesIn(CHEMINS),
                         [](const auto& essai) { return NomChemin(essai.param); });

TEST(Parcours, ReponseAttendueDeChaquePageDOeufs) {
    for (int s = 0; s < 7; ++s) {
        for (int page = 2; page <= 22; page += 2)
            EXPECT_EQ(grivonsattendus(page, s),
                      REPONSES[static_cast<std::size_t>(s)][static_cast<std::size_t>(page / 2 - 1)])
                << "selection " << s << " page " << page;
        for (int page : {-2, -1, 0, 1, 3, 5, 21, 23, 24, 25, 26})
            EXPECT_EQ(grivonsattendus(page, s), 0) << "selection " << s << " page " << page;
    }
}

}  // namespace
