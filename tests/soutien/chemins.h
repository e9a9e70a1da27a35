// The seven page selections, each as the pages a reading from the cover to
// the back cover visits: the one table of paths of every test.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct Chemin {
    int selection;
    std::vector<int> pages;  // forward from the cover (0) to the back cover (25)
};

inline const std::vector<Chemin> CHEMINS = {
    {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    {1, {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24, 25}},
    {2, {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 17, 18, 21, 22, 23, 24, 25}},
    {3, {0, 1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 23, 24, 25}},
    {4, {0, 1, 2, 9, 10, 13, 14, 17, 18, 19, 20, 23, 24, 25}},
    {5, {0, 1, 2, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
    {6, {0, 1, 2, 9, 10, 11, 12, 13, 14, 17, 18, 23, 24, 25}},
};

// "selection3" in test names and messages.
inline std::string NomChemin(const Chemin& c) {
    return "selection" + std::to_string(c.selection);
}
inline void PrintTo(const Chemin& c, std::ostream* os) {
    *os << NomChemin(c);
}
