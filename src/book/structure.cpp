// The book structure: each turn takes the step of the path of the page
// selection and keeps it, so that a page with no step of its own repeats the
// last one taken; the expected answer of an egg page comes from the same
// tables.
#include "tform1.h"

#include "zones/parcours.h"

int TForm1::pagsuiv(std::int32_t page) {
    const int pas = pasenavant(page, etatlivre.livrechoisi);
    if (pas != PAS_AUCUN) etatlivre.pasavant = pas;
    etatlivre.pasarriere = 0;
    return page + etatlivre.pasavant;
}

int TForm1::pagpreced(std::int32_t page) {
    const int pas = pasenarriere(page, etatlivre.livrechoisi);
    if (pas != PAS_AUCUN) etatlivre.pasarriere = pas;
    etatlivre.pasavant = 0;
    return page + etatlivre.pasarriere;
}

int TForm1::nbrgrivpagsuiv(std::int32_t page) {
    return grivonsattendus(page, etatlivre.livrechoisi);
}
