// The nest pictures (which eggs each shows, which one each egg page shows) and
// the egg cases of a release on the nest.
#include "zones/casoeufs.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(Nids, LesOeufsDUnNidSontLesDerniersDeLOrdre) {
    const auto& ordre4 = ordreeclosion[4];
    EXPECT_EQ(oeufsdunid(124), std::vector<int>(ordre4.begin(), ordre4.end()));
    EXPECT_EQ(oeufsdunid(13), std::vector<int>({ordreeclosion[3][11]}));
    EXPECT_EQ(oeufsdunid(59), std::vector<int>(ordreeclosion[9].end() - 5, ordreeclosion[9].end()));
    for (int sansOeuf : {0, 5, -10, 130}) EXPECT_TRUE(oeufsdunid(sansOeuf).empty()) << sansOeuf;
}

// Every egg page shows the nest that still holds its batch and every egg
// hatching after it, and none hatched before it.
TEST(Nids, ChaquePageMontreLeNidDeSesOeufsEtDesSuivants) {
    for (int s = 0; s < NB_SELECTIONS; ++s) {
        for (int v = 0; v < NB_VARIANTES; ++v) {
            for (int p = 2; p <= 22; p += 2) {
                const LotOeufs lot = oeufspage(s, p, v);
                if (lot.nombre == 0) continue;
                std::vector<int> nid = oeufsdunid(nidpage(p, v));
                EXPECT_EQ(static_cast<int>(nid.size()), NB_OEUFS - eclosavant(p)) << s << "/" << v << "/" << p;
                for (int i = 0; i < lot.nombre; ++i) {
                    EXPECT_NE(std::find(nid.begin(), nid.end(), lot.oeufs[static_cast<std::size_t>(i)]), nid.end())
                        << s << "/" << v << "/" << p;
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
