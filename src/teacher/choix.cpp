/*
 * Resolves the page selection the teacher confirmed: the ticked item if valid, else a randomly
 * drawn one.
 */
#include "teacher/choix.h"

std::int32_t livredechoix(int itemindex, const std::function<int(int)>& hasard) {
    if (selectionvalide(itemindex)) return itemindex;
    return hasard(NB_SELECTIONS);
}
