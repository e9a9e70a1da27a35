// The choice of page selection in the teacher window.
#pragma once

#include <cstdint>
#include <functional>

// The page selection that confirming the choice gives: the index of the
// ticked item (0 to 6), or, with no item ticked (-1), one of the seven drawn
// by hasard(7), which returns 0 to n - 1.
std::int32_t livredechoix(int itemindex, const std::function<int(int)>& hasard);
