// The egg-click hit test: a release on the nest picture of an egg page hatches
// the eggs of the page's batch that lie under the point and have not hatched
// yet, then leaves the found count and the count to find for the question.
// The seven page selections differ only by their row of the page plans.
#include "casoeufs.h"

#include "book/tform1.h"

int nombreeclos(const lotoeufs& lot) {
    int eclos = 0;
    for (int i = 0; i < lot.nombre; ++i) eclos += etatlivre.oeufeclos[lot.oeufs[static_cast<std::size_t>(i)]];
    return eclos;
}

namespace {

// The egg cases of page selection s for a release at (X, Y).
void casoeufs(TForm1& livre, int s, std::int32_t X, std::int32_t Y) {
    const int K = comptepage(s, etatlivre.numpage);
    if (K == 0) return;  // not an egg page of this selection
    if (etatlivre.varianteoeufs < 0 || etatlivre.varianteoeufs > 9) {
        etatlivre.nbratrouver = K;
        return;
    }
    const lotoeufs lot = oeufspage(s, etatlivre.numpage, etatlivre.varianteoeufs);
    for (int i = 0; i < lot.nombre; ++i) {
        const int n = lot.oeufs[static_cast<std::size_t>(i)];
        if (etatlivre.oeufeclos[n] == 0 && danszoneoeuf(static_cast<std::uint32_t>(n), X, Y)) {
            livre.gestionzone(static_cast<std::uint32_t>(n));
            etatlivre.oeufeclos[n] = 1;
        }
    }
    etatlivre.nbrtrouves = nombreeclos(lot);
    etatlivre.nbratrouver = K;
}

}  // namespace

void TForm1::nidoeufsMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (etatlivre.livrechoisi < 0 || etatlivre.livrechoisi > 6) return;
    casoeufs(*this, etatlivre.livrechoisi, X, Y);
}
