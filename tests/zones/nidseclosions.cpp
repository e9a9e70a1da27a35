// The nest pictures (which eggs each shows, which one each egg page shows) and
// the egg cases of a release on the nest.
#include "zones/casoeufs.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Nest picture 10 e + v holds the last e eggs of variant v's hatching
// order, in that order.
TEST(Nids, LesOeufsDUnNidSontLesDerniersDeLOrdre) {
    struct Cas {
        int nid;
        std::vector<int> oeufs;
    };
    const Cas cas[] = {
        {124, {4, 9, 1, 12, 11, 2, 5, 3, 7, 10, 6, 8}},  // variant 4, all twelve
        {120, {9, 11, 1, 12, 4, 10, 3, 5, 2, 7, 6, 8}},  // variant 0, all twelve
        {100, {1, 12, 4, 10, 3, 5, 2, 7, 6, 8}},         // variant 0, ten left
        {55, {7, 10, 6, 8, 9}},                          // variant 5, five left
        {59, {5, 2, 7, 6, 8}},                           // variant 9, five left
        {26, {6, 8}},                                    // variant 6, two left
        {13, {8}},                                       // variant 3, the last egg
        {15, {9}},                                       // variant 5, the last egg
    };
    for (const Cas& c : cas) EXPECT_EQ(oeufsdunid(c.nid), c.oeufs) << "nest " << c.nid;
    for (int sansOeuf : {0, 5, -10, 130}) EXPECT_TRUE(oeufsdunid(sansOeuf).empty()) << sansOeuf;
}

// The eggs still in the nest of each egg page: twelve on page 2, then twelve
// less the p / 2 chicks of chick page p - 1.
struct NidDePage {
    int page;
    int oeufs;                   // eggs in the nest, under every variant
    std::vector<int> variante0;  // those eggs under variant 0
};

const NidDePage NIDS[] = {
    {2, 12, {9, 11, 1, 12, 4, 10, 3, 5, 2, 7, 6, 8}},
    {4, 10, {1, 12, 4, 10, 3, 5, 2, 7, 6, 8}},
    {6, 9, {12, 4, 10, 3, 5, 2, 7, 6, 8}},
    {8, 8, {4, 10, 3, 5, 2, 7, 6, 8}},
    {10, 7, {10, 3, 5, 2, 7, 6, 8}},
    {12, 6, {3, 5, 2, 7, 6, 8}},
    {14, 5, {5, 2, 7, 6, 8}},
    {16, 4, {2, 7, 6, 8}},
    {18, 3, {7, 6, 8}},
    {20, 2, {6, 8}},
    {22, 1, {8}},
};

// Every egg page shows the nest that still holds its batch and every egg
// hatching after it, and none hatched before it.
TEST(Nids, ChaquePageMontreLeNidDeSesOeufsEtDesSuivants) {
    for (const NidDePage& n : NIDS) {
        EXPECT_EQ(eclosavant(n.page), NB_OEUFS - n.oeufs) << "page " << n.page;
        EXPECT_EQ(oeufsdunid(nidpage(n.page, 0)), n.variante0) << "page " << n.page;
        for (int s = 0; s < NB_SELECTIONS; ++s) {
            for (int v = 0; v < NB_VARIANTES; ++v) {
                const LotOeufs lot = oeufspage(s, n.page, v);
                if (lot.nombre == 0) continue;
                std::vector<int> nid = oeufsdunid(nidpage(n.page, v));
                EXPECT_EQ(static_cast<int>(nid.size()), n.oeufs) << s << "/" << v << "/" << n.page;
                for (int i = 0; i < lot.nombre; ++i) {
                    EXPECT_NE(std::find(nid.begin(), nid.end(), lot.oeufs[static_cast<std::size_t>(i)]), nid.end())
                        << s << "/" << v << "/" << n.page;
                }
            }
        }
    }
    EXPECT_EQ(nidpage(2, 0), 120);
    EXPECT_EQ(nidpage(4, 3), 103);
    EXPECT_EQ(nidpage(22, 9), 19);
}

std::vector<int> oeufs(const LotOeufs& l) {
    return {l.oeufs.begin(), l.oeufs.begin() + l.nombre};
}

// Selection 3, variant 1, page 2: eggs 1, 2 and 11; (101, 62) lies in the
// zones of eggs 1 and 2 at once, (250, 166) in egg 11's.
TEST(CasOeufs, CeQuiEclotSousLePoint) {
    std::int32_t eclos[13] = {};
    CasOeufs cas = casoeufs(3, 2, 1, eclos, 101, 62);
    EXPECT_EQ(cas.K, 3);
    EXPECT_EQ(oeufs(cas.lot), std::vector<int>({1, 2, 11}));
    EXPECT_EQ(oeufs(cas.eclosent), std::vector<int>({1, 2}));

    eclos[1] = 1;  // hatched already: only egg 2 is left under the point
    EXPECT_EQ(oeufs(casoeufs(3, 2, 1, eclos, 101, 62).eclosent), std::vector<int>({2}));
    EXPECT_EQ(oeufs(casoeufs(3, 2, 1, eclos, 250, 166).eclosent), std::vector<int>({11}));
    EXPECT_TRUE(oeufs(casoeufs(3, 2, 1, eclos, 5, 5).eclosent).empty());
    EXPECT_EQ(nombreeclos(cas.lot, eclos), 1);
}

TEST(CasOeufs, HorsDUnePageDOeufsOuDUneVariante) {
    const std::int32_t eclos[13] = {};
    EXPECT_EQ(casoeufs(3, 3, 1, eclos, 101, 62).K, 0);  // a chick page
    EXPECT_EQ(casoeufs(3, 24, 1, eclos, 101, 62).K, 0);
    // Page 4 is off selection 3's path: it hatches up to the next stop, 3.
    EXPECT_EQ(casoeufs(3, 4, 1, eclos, 101, 62).K, 1);
    EXPECT_EQ(casoeufs(7, 2, 1, eclos, 101, 62).K, 0);
    const CasOeufs sansVariante = casoeufs(3, 2, 12, eclos, 101, 62);
    EXPECT_EQ(sansVariante.K, 3);
    EXPECT_EQ(sansVariante.lot.nombre, 0);
    EXPECT_EQ(sansVariante.eclosent.nombre, 0);
}

}  // namespace
