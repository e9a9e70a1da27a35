/*
 * Applies the egg rules of a nest page: it counts the hatched eggs of a batch and finds which
 * unhatched eggs of the page's batch lie under a released point.
 */
#include "casoeufs.h"

int nombreeclos(const LotOeufs& lot, const std::int32_t (&oeufeclos)[13]) {
    int eclos = 0;
    for (int i = 0; i < lot.nombre; ++i) eclos += oeufeclos[lot.oeufs[static_cast<std::size_t>(i)]];
    return eclos;
}

CasOeufs casoeufs(int s, int p, int v, const std::int32_t (&oeufeclos)[13], std::int32_t X, std::int32_t Y) {
    CasOeufs cas;
    cas.K = comptepage(s, p);
    cas.lot = oeufspage(s, p, v);
    for (int i = 0; i < cas.lot.nombre; ++i) {
        const int n = cas.lot.oeufs[static_cast<std::size_t>(i)];
        // Eggs that have already hatched are skipped, so releasing over them again adds nothing to
        // eclosent.
        if (oeufeclos[n] == 0 && danszoneoeuf(static_cast<std::uint32_t>(n), X, Y))
            cas.eclosent.oeufs[static_cast<std::size_t>(cas.eclosent.nombre++)] = n;
    }
    return cas;
}
