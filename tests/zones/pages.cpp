// The page rules: the kind of every page, the chicks in its nest, the eggs
// left in its nest and the nest pictures it shows, against values written
// out page by page.
#include "zones/pages.h"
#include "zones/couvees.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct CasPage {
    int page;
    GenrePage genre;
    int grivons;  // chicks in the page's nest
    int oeufs;    // eggs left in the page's nest; -1: not counted
};

const CasPage PAGES[] = {
    {-1, GenrePage::Aucune, 0, -1},      {0, GenrePage::Couverture, 0, -1}, {1, GenrePage::Titre, 0, -1},
    {2, GenrePage::Oeufs, 0, 12},        {3, GenrePage::Grivons, 2, -1},    {4, GenrePage::Oeufs, 0, 10},
    {5, GenrePage::Grivons, 3, -1},      {6, GenrePage::Oeufs, 0, 9},       {7, GenrePage::Grivons, 4, -1},
    {8, GenrePage::Oeufs, 0, 8},         {9, GenrePage::Grivons, 5, -1},    {10, GenrePage::Oeufs, 0, 7},
    {11, GenrePage::Grivons, 6, -1},     {12, GenrePage::Oeufs, 0, 6},      {13, GenrePage::Grivons, 7, -1},
    {14, GenrePage::Oeufs, 0, 5},        {15, GenrePage::Grivons, 8, -1},   {16, GenrePage::Oeufs, 0, 4},
    {17, GenrePage::Grivons, 9, -1},     {18, GenrePage::Oeufs, 0, 3},      {19, GenrePage::Grivons, 10, -1},
    {20, GenrePage::Oeufs, 0, 2},        {21, GenrePage::Grivons, 11, -1},  {22, GenrePage::Oeufs, 0, 1},
    {23, GenrePage::DernierNid, 12, -1}, {24, GenrePage::Aurevoir, 0, 0},   {25, GenrePage::Dos, 0, -1},
    {26, GenrePage::Aucune, 0, -1},      {100, GenrePage::Aucune, 0, -1},
};

TEST(Pages, GenreGrivonsEtOeufsDeChaquePage) {
    for (const CasPage& c : PAGES) {
        EXPECT_EQ(genrepage(c.page), c.genre) << "page " << c.page;
        EXPECT_EQ(estpageoeufs(c.page), c.genre == GenrePage::Oeufs) << "page " << c.page;
        EXPECT_EQ(estpagegrivons(c.page), c.genre == GenrePage::Grivons) << "page " << c.page;
        EXPECT_EQ(grivonsdelapage(c.page), c.grivons) << "page " << c.page;
        EXPECT_EQ(oeufsrestants(c.page), c.oeufs) << "page " << c.page;
    }
}

TEST(Pages, SeptSelections) {
    for (int s = 0; s <= 6; ++s) EXPECT_TRUE(selectionvalide(s)) << s;
    for (int s : {-1, 7, 100}) EXPECT_FALSE(selectionvalide(s)) << s;
}

// The nest picture of each egg page: ten times the eggs left, plus the egg
// layout variant.
TEST(Pages, NidDeChaquePageDOeufs) {
    struct Cas {
        int page;
        std::array<int, 3> nids;  // variants 0, 4 and 9
    };
    const Cas cas[] = {
        {2, {120, 124, 129}}, {4, {100, 104, 109}}, {6, {90, 94, 99}},  {8, {80, 84, 89}},
        {10, {70, 74, 79}},   {12, {60, 64, 69}},   {14, {50, 54, 59}}, {16, {40, 44, 49}},
        {18, {30, 34, 39}},   {20, {20, 24, 29}},   {22, {10, 14, 19}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(nidpage(c.page, 0), c.nids[0]) << "page " << c.page;
        EXPECT_EQ(nidpage(c.page, 4), c.nids[1]) << "page " << c.page;
        EXPECT_EQ(nidpage(c.page, 9), c.nids[2]) << "page " << c.page;
    }
}

// The chick-nest picture of each page with chicks, in the three variants;
// the page turn, the reading ahead and the colour windows all take it here.
TEST(Pages, CouveeDeChaquePageDeGrivons) {
    struct Cas {
        int page;
        std::array<int, 3> couvees;  // variants 1, 2 and 3
    };
    const Cas cas[] = {
        {3, {21, 22, 23}},     {5, {31, 32, 33}},     {7, {41, 42, 43}},     {9, {51, 52, 53}},
        {11, {61, 62, 63}},    {13, {71, 72, 73}},    {15, {81, 82, 83}},    {17, {91, 92, 93}},
        {19, {101, 102, 103}}, {21, {111, 112, 113}}, {23, {121, 122, 123}},
    };
    for (const Cas& c : cas)
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(numerocouvee(c.page, v), c.couvees[static_cast<std::size_t>(v - 1)])
                << "page " << c.page << " variant " << v;
    for (int sans : {-1, 0, 1, 2, 4, 22, 24, 25, 26})
        for (int v = 1; v <= 3; ++v) EXPECT_EQ(numerocouvee(sans, v), 0) << "page " << sans << " variant " << v;
    for (int v : {0, 4}) EXPECT_EQ(numerocouvee(9, v), 0) << "variant " << v;
}

}  // namespace
