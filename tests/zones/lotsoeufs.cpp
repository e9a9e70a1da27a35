// Hatching orders and page plans: the chicks hatched before each egg page,
// the count K of every page of every page selection, and the batch of eggs
// of every page and egg layout variant.
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Oeufs = std::vector<int>;

// Copies the first `nombre` eggs of the page's batch into a vector so whole batches compare with
// `EXPECT_EQ`. The count is clamped to 0..5, so a page with no batch (`nombre` 0) gives an empty
// vector.
std::vector<int> lot(int s, int p, int v) {
    const LotOeufs l = oeufspage(s, p, v);
    return {l.oeufs.begin(), l.oeufs.begin() + std::clamp(l.nombre, 0, 5)};
}

// ---- Chicks hatched before a page ------------------------------------------
TEST(LotsOeufs, EclosAvantChaquePage) {
    // Pairs of (page, chicks hatched before it). Page 2 has 0 before it. Every later even page p
    // up to 22 has p / 2 before it, because page 2 hatches two eggs: page 4 gives 2 and page 22
    // gives 11. Every other page gives -1.
    const std::pair<int, int> cas[] = {
        {2, 0},
        {4, 2},
        {6, 3},
        {8, 4},
        {10, 5},
        {12, 6},
        {14, 7},
        {16, 8},
        {18, 9},
        {20, 10},
        {22, 11},
        // no egg page
        {-2, -1},
        {-1, -1},
        {0, -1},
        {1, -1},
        {3, -1},
        {5, -1},
        {21, -1},
        {23, -1},
        {24, -1},
        {25, -1},
        {26, -1},
        {100, -1},
    };
    // Each pair is unpacked by value; the page number goes into the failure message.
    for (auto [p, attendu] : cas) {
        EXPECT_EQ(eclosavant(p), attendu) << "page " << p;
    }
}

// ---- Page plans -------------------------------------------------------------
// A page selection's egg pages, their K and the chicks hatched after each
// page (the counts at which the book stops).
struct Rang {
    // Page selection index, 0 to 6, used directly as an index into `planpages`.
    int s;
    // Egg pages on this selection's path, in ascending page order.
    std::vector<int> pages;
    // Eggs hatched on each page of `pages`, one entry per page.
    std::vector<int> K;
    // Running total after each page, `eclosavant(page) + K`. For selection 1, page 4: 2 + 2 = 4.
    // Every row ends at 12.
    std::vector<int> apres;
};

// One row per selection. The K values of each row add up to twelve. For selection 4: 5 + 2 + 2 + 1
// + 2 = 12.
const Rang RANGS[] = {
    {0,
     {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22},
     {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {1, {2, 4, 8, 10, 12, 16, 20, 22}, {2, 2, 1, 1, 2, 2, 1, 1}, {2, 4, 5, 6, 8, 10, 11, 12}},
    {2, {2, 4, 10, 12, 14, 18, 22}, {2, 3, 1, 1, 2, 2, 1}, {2, 5, 6, 7, 9, 11, 12}},
    {3, {2, 6, 10, 14, 18, 22}, {3, 2, 2, 2, 2, 1}, {3, 5, 7, 9, 11, 12}},
    {4, {2, 10, 14, 18, 20}, {5, 2, 2, 1, 2}, {5, 7, 9, 10, 12}},
    {5, {2, 8, 10, 14, 16, 18, 20, 22}, {4, 1, 2, 1, 1, 1, 1, 1}, {4, 5, 7, 8, 9, 10, 11, 12}},
    {6, {2, 10, 12, 14, 18}, {5, 1, 1, 2, 3}, {5, 6, 7, 9, 12}},
};

// Checks the stored plan, `comptepage` and the running totals against each row, page by page.
TEST(LotsOeufs, PlanDesPagesDeChaqueSelection) {
    for (const Rang& r : RANGS) {
        SCOPED_TRACE(::testing::Message() << "selection " << r.s);
        const RangPlan& plan = planpages[static_cast<std::size_t>(r.s)];
        // `ASSERT` rather than `EXPECT`, so a wrong page count stops the row before
        // `plan.pages[i]` is read past `nombre`.
        ASSERT_EQ(plan.nombre, static_cast<int>(r.pages.size()));
        for (std::size_t i = 0; i < r.pages.size(); ++i) {
            EXPECT_EQ(plan.pages[i].page, r.pages[i]);
            EXPECT_EQ(plan.pages[i].K, r.K[i]);
            // `comptepage` must agree with the plan's K for every page on the path.
            EXPECT_EQ(comptepage(r.s, r.pages[i]), r.K[i]) << "page " << r.pages[i];
            // Ties the plan to `eclosavant`: the chicks hatched before a page plus its K must give
            // the stop recorded in `apres`.
            EXPECT_EQ(eclosavant(r.pages[i]) + r.K[i], r.apres[i]) << "page " << r.pages[i];
        }
    }
}

// Every page that is not an even page 2..22, including negatives and pages past the book, must
// have count 0 and an empty batch under each selection and variant.
TEST(LotsOeufs, PagesSansCompteNiLot) {
    for (const Rang& r : RANGS) {
        for (int p = -3; p <= 30; ++p) {
            // Skips the egg pages, which the plan tests cover.
            if (p >= 2 && p <= 22 && p % 2 == 0) continue;
            EXPECT_EQ(comptepage(r.s, p), 0) << "selection " << r.s << " page " << p;
            for (int v = 0; v < NB_VARIANTES; ++v) {
                EXPECT_EQ(oeufspage(r.s, p, v).nombre, 0) << "selection " << r.s << " page " << p << " variant " << v;
            }
        }
    }
}

// An egg page off a selection's row (reached after the teacher chose that
// selection while the book stood elsewhere) hatches up to the selection's
// next stop: its K, then its batch under variant 0 (order 9, 11, 1, 12, 4,
// 10, 3, 5, 2, 7, 6, 8).
TEST(LotsOeufs, PagesHorsDuRang) {
    struct Cas {
        int s, p, K;
        Oeufs lot;
    };
    // K is the selection's next stop minus the chicks hatched before the page. For selection 4,
    // page 4: 2 hatched, next stop 5, so K = 3. Under variant 0 that is the third to fifth eggs,
    // 1, 12 and 4, sorted to {1, 4, 12}.
    const Cas cas[] = {
        {1, 6, 1, {12}},        // 3 hatched, next stop 4
        {1, 18, 1, {7}},        // 9 hatched, next stop 10
        {2, 6, 2, {4, 12}},     // 3 hatched, next stop 5
        {2, 16, 1, {2}},        // 8 hatched, next stop 9
        {3, 4, 1, {1}},         // 2 hatched, next stop 3
        {3, 20, 1, {6}},        // 10 hatched, next stop 11
        {4, 4, 3, {1, 4, 12}},  // 2 hatched, next stop 5
        {4, 12, 1, {3}},        // 6 hatched, next stop 7
        {4, 22, 1, {8}},        // 11 hatched, next stop 12
        {5, 4, 2, {1, 12}},     // 2 hatched, next stop 4
        {6, 8, 1, {4}},         // 4 hatched, next stop 5
        {6, 16, 1, {2}},        // 8 hatched, next stop 9
        {6, 20, 2, {6, 8}},     // 10 hatched, next stop 12
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << "selection " << c.s << " page " << c.p);
        EXPECT_EQ(comptepage(c.s, c.p), c.K);
        // Only variant 0 is checked off the path; the batch is compared after sorting through
        // `lot`.
        EXPECT_EQ(lot(c.s, c.p, 0), c.lot);
    }
}

TEST(LotsOeufs, SelectionOuVarianteHorsLimites) {
    // Selections outside 0..6 must give no count and no batch on any page from 0 to 25.
    for (int s : {-1, 7, 8, 100}) {
        for (int p = 0; p <= 25; ++p) {
            EXPECT_EQ(comptepage(s, p), 0) << s << " " << p;
            EXPECT_EQ(oeufspage(s, p, 0).nombre, 0) << s << " " << p;
        }
    }
    // A page with a count still has no batch for a variant outside 0..9.
    for (const Rang& r : RANGS) {
        for (int p : r.pages) {
            // Even on pages with a nonzero count, variants outside 0..9 must give `nombre` 0.
            for (int v : {-1, 10, 11, 1000}) {
                EXPECT_EQ(oeufspage(r.s, p, v).nombre, 0) << r.s << " " << p << " " << v;
            }
        }
    }
}

// ---- Batches ------------------------------------------------------------------
// The batch of one page of one selection, in ascending egg number, and the
// variants that give it.
struct LotPage {
    int s;
    int p;
    Oeufs oeufs;
    // Every variant listed here must yield exactly `oeufs`; listing several groups variants that
    // share a batch.
    std::vector<int> variantes;
};

// All ten layout variants.
const std::vector<int> TOUTES = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Every variant but 5, whose hatching order ends in 9 rather than 8.
const std::vector<int> SAUF5 = {0, 1, 2, 3, 4, 6, 7, 8, 9};

// A page's batches given variant by variant, 0 to 9.
void colonnes(std::vector<LotPage>& lots, int s, int p, const std::vector<Oeufs>& parvariante) {
    // The vector's position becomes the variant number, so the batches must be listed in order 0
    // to 9.
    for (std::size_t v = 0; v < parvariante.size(); ++v) {
        lots.push_back({s, p, parvariante[v], {static_cast<int>(v)}});
    }
}

// Builds the expected batch of each (selection, page, variant). The same triple may appear twice
// when the batches agree, and the coverage test removes duplicates.
std::vector<LotPage> tousleslots() {
    std::vector<LotPage> l;
    // First selection: one egg a page after page 2.
    colonnes(l, 0, 2, {{9, 11}, {1, 11}, {9, 11}, {1, 4}, {4, 9}, {1, 11}, {4, 9}, {9, 11}, {4, 9}, {1, 4}});
    // K is 1 after page 2. Under variant 0 (order 9, 11, 1, ...) page 4 hatches the third egg, 1.
    colonnes(l, 0, 4, {{1}, {2}, {1}, {9}, {1}, {2}, {1}, {1}, {1}, {9}});
    colonnes(l, 0, 6, {{12}, {9}, {12}, {11}, {12}, {12}, {12}, {12}, {11}, {12}});
    colonnes(l, 0, 8, {{4}, {12}, {3}, {2}, {11}, {4}, {11}, {4}, {12}, {11}});
    colonnes(l, 0, 10, {{10}, {4}, {5}, {5}, {2}, {5}, {10}, {10}, {10}, {10}});
    colonnes(l, 0, 12, {{3}, {5}, {4}, {12}, {5}, {3}, {5}, {3}, {3}, {3}});
    colonnes(l, 0, 14, {{5}, {3}, {2}, {3}, {3}, {7}, {3}, {5}, {5}, {5}});
    colonnes(l, 0, 16, {{2}, {7}, {7}, {7}, {7}, {10}, {2}, {2}, {2}, {2}});
    colonnes(l, 0, 18, {{7}, {10}, {10}, {10}, {10}, {6}, {7}, {7}, {7}, {7}});
    colonnes(l, 0, 20, {{6}, {6}, {6}, {6}, {6}, {8}, {6}, {6}, {6}, {6}});
    colonnes(l, 0, 22, {{8}, {8}, {8}, {8}, {8}, {9}, {8}, {8}, {8}, {8}});

    // Second selection.
    colonnes(l, 1, 2, {{9, 11}, {1, 11}, {9, 11}, {1, 4}, {4, 9}, {1, 11}, {4, 9}, {9, 11}, {4, 9}, {1, 4}});
    // K is 2. Under variant 0 page 4 takes the third and fourth eggs, 1 and 12.
    colonnes(l, 1, 4, {{1, 12}, {2, 9}, {1, 12}, {9, 11}, {1, 12}, {2, 12}, {1, 12}, {1, 12}, {1, 11}, {9, 12}});
    colonnes(l, 1, 8, {{4}, {12}, {3}, {2}, {11}, {4}, {11}, {4}, {12}, {11}});
    colonnes(l, 1, 10, {{10}, {4}, {5}, {5}, {2}, {5}, {10}, {10}, {10}, {10}});
    // Page 12 has 6 hatched before it and K 2. Variant 0's seventh and eighth eggs are 3 and 5.
    colonnes(l, 1, 12, {{3, 5}, {3, 5}, {2, 4}, {3, 12}, {3, 5}, {3, 7}, {3, 5}, {3, 5}, {3, 5}, {3, 5}});
    colonnes(l, 1, 16, {{2, 7}, {7, 10}, {7, 10}, {7, 10}, {7, 10}, {6, 10}, {2, 7}, {2, 7}, {2, 7}, {2, 7}});
    colonnes(l, 1, 20, {{6}, {6}, {6}, {6}, {6}, {8}, {6}, {6}, {6}, {6}});
    colonnes(l, 1, 22, {{8}, {8}, {8}, {8}, {8}, {9}, {8}, {8}, {8}, {8}});
    // the same selection, variant 3 (order 1, 4, 9, 11, 2, 5, 12, 3, 7, 10, 6, 8)
    for (auto [p, oeufs] : std::vector<std::pair<int, Oeufs>>{
             {2, {1, 4}}, {4, {9, 11}}, {8, {2}}, {10, {5}}, {12, {3, 12}}, {16, {7, 10}}, {20, {6}}, {22, {8}}}) {
        // These entries repeat the variant 3 column of the tables above with the same batches,
        // checked a second time against the written-out order.
        l.push_back({1, p, oeufs, {3}});
    }

    // Third selection.
    colonnes(l, 2, 2, {{9, 11}, {1, 11}, {9, 11}, {1, 4}, {4, 9}, {1, 11}, {4, 9}, {9, 11}, {4, 9}, {1, 4}});
    // K is 3 on page 4. Variant 0 gives eggs 3 to 5 of its order, {1, 4, 12}.
    colonnes(l, 2, 4,
             {{1, 4, 12},
              {2, 9, 12},
              {1, 3, 12},
              {2, 9, 11},
              {1, 11, 12},
              {2, 4, 12},
              {1, 11, 12},
              {1, 4, 12},
              {1, 11, 12},
              {9, 11, 12}});
    colonnes(l, 2, 10, {{10}, {4}, {5}, {5}, {2}, {5}, {10}, {10}, {10}, {10}});
    colonnes(l, 2, 12, {{3}, {5}, {4}, {12}, {5}, {3}, {5}, {3}, {3}, {3}});
    // Page 14 has 7 hatched before it and K 2. Variant 0's eighth and ninth eggs are 5 and 2, so
    // {2, 5}; other variants sharing that batch are listed together.
    l.push_back({2, 14, {2, 5}, {0, 7, 8, 9}});
    l.push_back({2, 14, {3, 7}, {1, 3, 4}});
    l.push_back({2, 14, {2, 7}, {2}});
    l.push_back({2, 14, {7, 10}, {5}});
    l.push_back({2, 14, {2, 3}, {6}});
    // Eggs 10 and 11 of each order: 7 and 6 under variant 0.
    l.push_back({2, 18, {6, 7}, {0, 6, 7, 8, 9}});
    l.push_back({2, 18, {6, 10}, {1, 2, 3, 4}});
    l.push_back({2, 18, {6, 8}, {5}});
    // The last egg of every order is 8, except variant 5's, which is 9.
    l.push_back({2, 22, {8}, SAUF5});
    l.push_back({2, 22, {9}, {5}});

    // Fourth selection.
    l.push_back({3, 2, {1, 9, 11}, {0, 2, 7}});
    l.push_back({3, 2, {1, 2, 11}, {1, 5}});
    l.push_back({3, 2, {1, 4, 9}, {3, 4, 6, 8, 9}});
    l.push_back({3, 6, {4, 12}, {0, 5, 7}});
    l.push_back({3, 6, {9, 12}, {1}});
    l.push_back({3, 6, {3, 12}, {2}});
    l.push_back({3, 6, {2, 11}, {3}});
    l.push_back({3, 6, {11, 12}, {4, 6, 8, 9}});
    l.push_back({3, 10, {3, 10}, {0, 7, 8, 9}});
    l.push_back({3, 10, {4, 5}, {1, 2}});
    l.push_back({3, 10, {5, 12}, {3}});
    l.push_back({3, 10, {2, 5}, {4}});
    l.push_back({3, 10, {3, 5}, {5}});
    l.push_back({3, 10, {5, 10}, {6}});
    // Page 14 with K 2 gives the same batches as the third selection's page 14, as
    // `MemePageMemeCompteMemeLot` requires.
    l.push_back({3, 14, {2, 5}, {0, 7, 8, 9}});
    l.push_back({3, 14, {3, 7}, {1, 3, 4}});
    l.push_back({3, 14, {2, 7}, {2}});
    l.push_back({3, 14, {7, 10}, {5}});
    l.push_back({3, 14, {2, 3}, {6}});
    l.push_back({3, 18, {6, 7}, {0, 6, 7, 8, 9}});
    l.push_back({3, 18, {6, 10}, {1, 2, 3, 4}});
    l.push_back({3, 18, {6, 8}, {5}});
    l.push_back({3, 22, {8}, SAUF5});
    l.push_back({3, 22, {9}, {5}});

    // Fifth selection.
    l.push_back({4, 2, {1, 4, 9, 11, 12}, {0, 4, 6, 7, 8, 9}});
    l.push_back({4, 2, {1, 2, 9, 11, 12}, {1}});
    l.push_back({4, 2, {1, 3, 9, 11, 12}, {2}});
    l.push_back({4, 2, {1, 2, 4, 9, 11}, {3}});
    l.push_back({4, 2, {1, 2, 4, 11, 12}, {5}});
    l.push_back({4, 10, {3, 10}, {0, 7, 8, 9}});
    l.push_back({4, 10, {4, 5}, {1, 2}});
    l.push_back({4, 10, {5, 12}, {3}});
    l.push_back({4, 10, {2, 5}, {4}});
    l.push_back({4, 10, {3, 5}, {5}});
    l.push_back({4, 10, {5, 10}, {6}});
    l.push_back({4, 14, {2, 5}, {0, 7, 8, 9}});
    l.push_back({4, 14, {3, 7}, {1, 3, 4}});
    l.push_back({4, 14, {2, 7}, {2}});
    l.push_back({4, 14, {7, 10}, {5}});
    l.push_back({4, 14, {2, 3}, {6}});
    // Page 18 with 9 hatched before it and K 1 gives variant 0's tenth egg, 7.
    l.push_back({4, 18, {7}, {0, 6, 7, 8, 9}});
    l.push_back({4, 18, {10}, {1, 2, 3, 4}});
    l.push_back({4, 18, {6}, {5}});
    // Page 20 has K 2, the last two eggs: 6 and 8, or 8 and 9 under variant 5.
    l.push_back({4, 20, {6, 8}, SAUF5});
    l.push_back({4, 20, {8, 9}, {5}});

    // Sixth selection: variant 5 (order 1, 11, 2, 12, 4, 5, 3, 7, 10, 6, 8, 9)
    // page by page, and the single-egg pages of the other variants.
    for (auto [p, oeufs] : std::vector<std::pair<int, Oeufs>>{
             {2, {1, 2, 11, 12}}, {8, {4}}, {10, {3, 5}}, {14, {7}}, {16, {10}}, {18, {6}}, {20, {8}}, {22, {9}}}) {
        // Page 2 has K 4 here: variant 5's first four eggs 1, 11, 2, 12 sorted.
        l.push_back({5, p, oeufs, {5}});
    }
    // Only some of the remaining variants are listed for this selection, so the coverage test
    // skips it.
    l.push_back({5, 8, {11}, {4, 6, 9}});
    l.push_back({5, 8, {12}, {1, 8}});
    l.push_back({5, 10, {4, 5}, {1}});
    l.push_back({5, 14, {2}, {2}});
    l.push_back({5, 20, {6}, SAUF5});
    l.push_back({5, 22, {8}, SAUF5});

    // Seventh selection.
    colonnes(l, 6, 2,
             {{1, 4, 9, 11, 12},
              {1, 2, 9, 11, 12},
              {1, 3, 9, 11, 12},
              {1, 2, 4, 9, 11},
              {1, 4, 9, 11, 12},
              {1, 2, 4, 11, 12},
              {1, 4, 9, 11, 12},
              {1, 4, 9, 11, 12},
              {1, 4, 9, 11, 12},
              {1, 4, 9, 11, 12}});
    // Page 10 has 5 hatched before it and K 1. Variant 0's sixth egg is 10.
    colonnes(l, 6, 10, {{10}, {4}, {5}, {5}, {2}, {5}, {10}, {10}, {10}, {10}});
    colonnes(l, 6, 12, {{3}, {5}, {4}, {12}, {5}, {3}, {5}, {3}, {3}, {3}});
    colonnes(l, 6, 14, {{2, 5}, {3, 7}, {2, 7}, {3, 7}, {3, 7}, {7, 10}, {2, 3}, {2, 5}, {2, 5}, {2, 5}});
    // The last page hatches three eggs. Variant 0's tenth to twelfth eggs are 7, 6, 8, sorted to
    // {6, 7, 8}.
    colonnes(l, 6, 18,
             {{6, 7, 8},
              {6, 8, 10},
              {6, 8, 10},
              {6, 8, 10},
              {6, 8, 10},
              {6, 8, 9},
              {6, 7, 8},
              {6, 7, 8},
              {6, 7, 8},
              {6, 7, 8}});
    return l;
}

// Checks each listed variant's batch and that the page count equals the batch size, so the count
// does not depend on the variant.
TEST(LotsOeufs, LotDeChaquePageEtVariante) {
    for (const LotPage& lp : tousleslots()) {
        for (int v : lp.variantes) {
            SCOPED_TRACE(::testing::Message() << "selection " << lp.s << " page " << lp.p << " variant " << v);
            EXPECT_EQ(lot(lp.s, lp.p, v), lp.oeufs);
            EXPECT_EQ(comptepage(lp.s, lp.p), static_cast<int>(lp.oeufs.size()));
        }
    }
}

TEST(LotsOeufs, LesTablesDeLotsCouvrentChaquePage) {
    // The batch tables above give every page and variant of every selection
    // but the sixth, whose other variants are checked by the rules below.
    std::set<std::tuple<int, int, int>> vus;
    // Collects every (selection, page, variant) triple the tables give; the set removes the
    // repeated ones.
    for (const LotPage& lp : tousleslots()) {
        for (int v : lp.variantes) {
            vus.insert({lp.s, lp.p, v});
        }
    }
    for (const Rang& r : RANGS) {
        // Index 5 is the sixth selection, whose tables leave variants out.
        if (r.s == 5) {
            continue;
        }
        for (int p : r.pages) {
            for (int v : TOUTES) {
                EXPECT_TRUE(vus.count({r.s, p, v})) << r.s << " " << p << " " << v;
            }
        }
    }
}

// ---- Rules that hold on every row ---------------------------------------------
TEST(LotsOeufs, UnRangEclotChaqueOeufUneFois) {
    // For every selection and variant the batches along the path must hatch each of the twelve
    // eggs exactly once.
    for (const Rang& r : RANGS) {
        for (int v : TOUTES) {
            SCOPED_TRACE(::testing::Message() << "selection " << r.s << " variant " << v);
            std::vector<int> tous;
            for (int p : r.pages) {
                const LotOeufs l = oeufspage(r.s, p, v);
                // `ASSERT` stops the variant before a bad `nombre` is used to slice the batch
                // below.
                ASSERT_EQ(l.nombre, comptepage(r.s, p));
                ASSERT_GE(l.nombre, 1);
                ASSERT_LE(l.nombre, 5);
                // Batches are stored in ascending egg order, which the expected tables rely on.
                EXPECT_TRUE(std::is_sorted(l.oeufs.begin(), l.oeufs.begin() + l.nombre));
                tous.insert(tous.end(), l.oeufs.begin(), l.oeufs.begin() + l.nombre);
            }
            std::sort(tous.begin(), tous.end());
            // After sorting, the collected eggs must be exactly 1..12: any missing or repeated egg
            // fails here.
            EXPECT_EQ(tous, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        }
    }
}

// Whatever K page 2 has, its batch must contain the first two eggs of the variant's order.
TEST(LotsOeufs, LaPage2EclotLesDeuxPremiersOeufs) {
    // The first two eggs of the hatching order of each variant 0 to 9.
    const std::array<std::array<int, 2>, 10> premiers = {
        {{9, 11}, {1, 11}, {9, 11}, {1, 4}, {4, 9}, {1, 11}, {4, 9}, {9, 11}, {4, 9}, {1, 4}}};
    for (const Rang& r : RANGS) {
        EXPECT_GE(comptepage(r.s, 2), 2) << r.s;
        for (int v : TOUTES) {
            const std::vector<int> l = lot(r.s, 2, v);
            // Row v of `premiers` gives the two eggs that must appear in variant v's page 2 batch.
            for (int oeuf : premiers[static_cast<std::size_t>(v)]) {
                EXPECT_NE(std::find(l.begin(), l.end(), oeuf), l.end())
                    << "selection " << r.s << " variant " << v << " egg " << oeuf;
            }
        }
    }
}

TEST(LotsOeufs, MemePageMemeCompteMemeLot) {
    // The batch depends on the page and its count alone.
    for (int p = 2; p <= 22; p += 2) {
        for (int s1 = 0; s1 < NB_SELECTIONS; ++s1) {
            for (int s2 = s1 + 1; s2 < NB_SELECTIONS; ++s2) {
                // Skips pages where the first selection has no count or the two counts differ;
                // only equal nonzero counts must give equal batches.
                if (comptepage(s1, p) == 0 || comptepage(s1, p) != comptepage(s2, p)) {
                    continue;
                }
                for (int v : TOUTES) {
                    EXPECT_EQ(lot(s1, p, v), lot(s2, p, v)) << p << " " << s1 << " " << s2 << " " << v;
                }
            }
        }
    }
}

// Checks each plan's last page and K, then two eggs that the fourth selection's batches must
// include under every variant.
TEST(LotsOeufs, LeDernierLotVideLeNid) {
    // Last page and count of each row, and the eggs always found on the
    // fourth selection's first and fifth pages.
    const std::pair<int, int> fins[] = {{22, 1}, {22, 1}, {22, 1}, {22, 1}, {20, 2}, {22, 1}, {18, 3}};
    for (int s = 0; s < NB_SELECTIONS; ++s) {
        const RangPlan& r = planpages[static_cast<std::size_t>(s)];
        // Reads the entry at `nombre - 1`, which needs at least one page in each plan.
        const PagePlan& derniere = r.pages[static_cast<std::size_t>(r.nombre - 1)];
        EXPECT_EQ(derniere.page, fins[s].first) << s;
        EXPECT_EQ(derniere.K, fins[s].second) << s;
    }
    for (int v : TOUTES) {
        const std::vector<int> page2 = lot(3, 2, v);
        const std::vector<int> page18 = lot(3, 18, v);
        // Egg 1 is on page 2 under every variant of the fourth selection, and egg 6 on its fifth
        // path page, 18.
        EXPECT_NE(std::find(page2.begin(), page2.end(), 1), page2.end()) << v;
        EXPECT_NE(std::find(page18.begin(), page18.end(), 6), page18.end()) << v;
    }
}

}  // namespace
