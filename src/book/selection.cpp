// The teacher's change of page selection: the new choice rules every page
// reached after it, and what the pages built under the old one kept is forgotten.
#include "tform1.h"

#include "platform/chemins.h"
#include "zones/pages.h"

#include <iterator>

namespace {

// No egg left hatched, none found on the page.
void oublieeclos() {
    for (std::int32_t& eclos : etatlivre.oeufeclos) eclos = 0;
    etatlivre.nbrtrouves = 0;
}

}  // namespace

void TForm1::choisitlivre(std::int32_t selection) {
    etatlivre.livrechoisi = selection;
}

void TForm1::oublienidsdautrespages() {
    EtatLivre& e = etatlivre;
    // The nest of an egg page on screen stays as the child sees it.
    const std::int32_t nidgarde = oeufs.nidoeufs && e.numnidoeufs > 0 ? e.numnidoeufs : -1;
    effacenidssauves(nidgarde);
    // The holes went with their nests; each egg page builds its flags from
    // its own nest again. An egg page on screen keeps its flags and counts;
    // with none on screen, no egg is left hatched.
    for (std::size_t i = 0; i < std::size(e.trousnid); ++i)
        if (static_cast<std::int32_t>(i) != nidgarde) e.trousnid[i] = 0;
    if (nidgarde < 0) oublieeclos();
    // The last question goes with its nest.
    if (nidgarde < 0 || e.pagequestion != e.numpage) e.pagequestion = 0;
}

void TForm1::oubliepagequittee() {
    EtatLivre& e = etatlivre;
    // Only the egg page on screen when the teacher chose another selection
    // was built under one no longer in force. It was finished as it began;
    // left, it is forgotten like every other page, so that a later visit
    // builds it whole under the new selection.
    if (!estpageoeufs(e.numpage) || e.livrepage == e.livrechoisi) return;
    DeleteFile(nidSauve(e.numnidoeufs));
    if (std::uint16_t* trous = trousdunidaffiche()) *trous = 0;
    oublieeclos();
    if (e.pagequestion == e.numpage) e.pagequestion = 0;
}
