// The book structure of the seven page selections.
#include "soutien/banc.h"
#include "soutien/chemins.h"

#include "book/tform1.h"
#include "zones/pages.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

class Structure : public ::testing::TestWithParam<Chemin> {
protected:
    Banc banc;
    TForm1 livre;
};

TEST_P(Structure, LeCheminEnAvantPuisSonExactContraire) {
    const Chemin& chemin = GetParam();
    etatlivre.livrechoisi = chemin.selection;
    std::vector<int> avant{0};
    int page = 0;
    while (page != 25 && avant.size() < 40) avant.push_back(page = livre.pagsuiv(page));
    EXPECT_EQ(avant, chemin.pages);

    std::vector<int> arriere{25};
    while (page != 0 && arriere.size() < 40) arriere.push_back(page = livre.pagpreced(page));
    std::vector<int> attendu(chemin.pages.rbegin(), chemin.pages.rend());
    EXPECT_EQ(arriere, attendu);
}

// The chicks in the nest of each chick page: two on page 3, one more on each
// chick page after it, the twelve on page 23.
const std::map<int, int> GRIVONS = {
    {3, 2}, {5, 3}, {7, 4}, {9, 5}, {11, 6}, {13, 7}, {15, 8}, {17, 9}, {19, 10}, {21, 11}, {23, 12},
};

TEST_P(Structure, LaReponseAttendueEstLeNombreDeBitxolsDeLaPageSuivante) {
    const Chemin& chemin = GetParam();
    etatlivre.livrechoisi = chemin.selection;
    for (std::size_t i = 0; i + 1 < chemin.pages.size(); ++i) {
        const int p = chemin.pages[i];
        if (estpageoeufs(p)) {
            const int suivante = chemin.pages[i + 1];
            ASSERT_EQ(GRIVONS.count(suivante), 1u) << "page " << p << " goes on to page " << suivante;
            EXPECT_EQ(livre.nbrgrivpagsuiv(p), GRIVONS.at(suivante)) << "page " << p;
            EXPECT_EQ(grivonsdelapage(suivante), GRIVONS.at(suivante)) << "page " << suivante;
        }
    }
    for (int p : {0, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 24, 25, -1, 26}) {
        EXPECT_EQ(livre.nbrgrivpagsuiv(p), 0) << "page " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, Structure, ::testing::ValuesIn(CHEMINS),
                         [](const auto& essai) { return NomChemin(essai.param); });

TEST(StructureLivre, LaSelection4SauteDeLaPage20ALa23) {
    Banc banc;
    TForm1 livre;
    etatlivre.livrechoisi = 4;
    EXPECT_EQ(livre.pagsuiv(20), 23);
    EXPECT_EQ(livre.nbrgrivpagsuiv(20), 12);
}

TEST(StructureLivre, UnChangementDeSelectionNeLaissePasLeLivreSurPlace) {
    Banc banc;
    TForm1 livre;
    // Backward from 5 to 4 under selection 0, then the teacher picks
    // selection 3, whose first stop is 3 chicks: forward to page 5.
    etatlivre.livrechoisi = 0;
    EXPECT_EQ(livre.pagpreced(5), 4);
    etatlivre.livrechoisi = 3;
    EXPECT_EQ(livre.pagsuiv(4), 5);
    EXPECT_EQ(livre.nbrgrivpagsuiv(4), 3);

    // Selection 4 from page 8 (4 hatched): on to 5 chicks, page 9.
    etatlivre.livrechoisi = 0;
    EXPECT_EQ(livre.pagpreced(9), 8);
    etatlivre.livrechoisi = 4;
    EXPECT_EQ(livre.pagsuiv(8), 9);
    // And back by the new selection's path, not by the step taken last.
    EXPECT_EQ(livre.pagpreced(9), 2);
}

// The egg page on screen is finished under the selection it was built with;
// every other page follows the new one.
TEST(StructureLivre, LaPageDOeufsAfficheeGardeSaSelection) {
    Banc banc;
    TForm1 livre;
    etatlivre.numpage = 4;
    etatlivre.livrepage = 0;    // built under selection 0: 2 hatched, next stop 3
    etatlivre.livrechoisi = 4;  // then the teacher chose selection 4: next stop 5
    EXPECT_EQ(livre.nbrgrivpagsuiv(4), 3);
    EXPECT_EQ(livre.pagsuiv(4), 5);
    EXPECT_EQ(livre.nbrgrivpagsuiv(6), 5);  // the pages to come follow selection 4
    EXPECT_EQ(livre.pagpreced(9), 2);
}

// Past the book no turn takes a step, whatever step the last turn took: the
// page stays.
TEST(StructureLivre, AucunPasAuDelaDuLivre) {
    Banc banc;
    TForm1 livre;
    etatlivre.livrechoisi = 2;
    for (int page : {25, 26, -1}) {
        ASSERT_EQ(livre.pagsuiv(10), 11);  // a step forward taken last
        EXPECT_EQ(livre.pagsuiv(page), page) << "forward from page " << page;
        ASSERT_EQ(livre.pagpreced(14), 13);  // a step back taken last
        EXPECT_EQ(livre.pagsuiv(page), page) << "forward from page " << page << " after a step back";
    }
    for (int page : {0, 26, -1}) {
        ASSERT_EQ(livre.pagpreced(14), 13);
        EXPECT_EQ(livre.pagpreced(page), page) << "back from page " << page;
        ASSERT_EQ(livre.pagsuiv(10), 11);
        EXPECT_EQ(livre.pagpreced(page), page) << "back from page " << page << " after a step forward";
    }
}

}  // namespace
