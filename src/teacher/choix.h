// The choice of page selection in the teacher window.
#pragma once

#include "zones/pages.h"

#include <array>
#include <cstdint>
#include <functional>

// The items of the choice, one a selection, each listing the chick counts its
// selection shows, in page order. The teaching texts name the selections so.
inline constexpr std::array<const char*, NB_SELECTIONS> ITEMS_CHOIX = {
    "2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 bitxols",
    "2, 4, 5, 6, 8, 10, 11, 12 bitxols",
    "2, 5, 6, 7, 9, 11, 12 bitxols",
    "3, 5, 7, 9, 11, 12 bitxols",
    "5, 7, 9, 10, 12 bitxols",
    "4, 5, 7, 8, 9, 10, 11, 12 bitxols",
    "5, 6, 7, 9, 12 bitxols",
};

// The page selection that confirming the choice gives: the index of the
// ticked item (0 to 6), or, with no item ticked (-1), one of the seven drawn
// by hasard(NB_SELECTIONS), which returns 0 to n - 1.
std::int32_t livredechoix(int itemindex, const std::function<int(int)>& hasard);
