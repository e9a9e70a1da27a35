#include "teacher/choix.h"

std::int32_t livredechoix(int itemindex, const std::function<int(int)>& hasard) {
    if (itemindex >= 0 && itemindex < 7) return itemindex;
    return hasard(7);
}
