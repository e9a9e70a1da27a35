// The book structure: each turn takes the step of the path of the page
// selection and keeps it; the expected answer of an egg page comes from the
// same rule. The egg page on screen is finished under the selection it was
// built with (its turn forward and its answer), so that a new choice of the
// teacher rules from the next page on.
#include "tform1.h"

#include "zones/pages.h"
#include "zones/parcours.h"

std::int32_t selectiondepage(std::int32_t page) {
    const EtatLivre& e = etatlivre;
    const bool surEcran = page == e.numpage && estpageoeufs(page) && selectionvalide(e.livrepage);
    return surEcran ? e.livrepage : e.livrechoisi;
}

// Past the book (forward from the back cover, back from the cover) there is
// no step to take: the page stays. A turn depends on the page and the
// selection alone, never on the turns before it.
int TForm1::pagsuiv(std::int32_t page) {
    const int pas = pasenavant(page, selectiondepage(page));
    return pas == PAS_AUCUN ? page : page + pas;
}

int TForm1::pagpreced(std::int32_t page) {
    const int pas = pasenarriere(page, etatlivre.livrechoisi);
    return pas == PAS_AUCUN ? page : page + pas;
}

int TForm1::nbrgrivpagsuiv(std::int32_t page) {
    return grivonsattendus(page, selectiondepage(page));
}
