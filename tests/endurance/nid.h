// Helpers of the endurance tests: hatching an egg of the nest shown.
#pragma once

#include "book/aides.h"

#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

inline const QPoint NID(GAUCHE_NID, HAUT_NID);

// A point of the nest picture in the zone of egg n and of no other egg, away
// from the edges of the zone, so that a hole picture shown over a neighbour
// does not take the click.
inline QPoint PointSur(int n) {
    auto dans = [n](int x, int y) { return danszoneoeuf(std::uint32_t(n), x, y); };
    for (int y = 0; y < HAUTEUR_NID; ++y)
        for (int x = 0; x < LARGEUR_NID; ++x) {
            if (!dans(x, y) || !dans(x - 6, y) || !dans(x + 6, y) || !dans(x, y - 6) || !dans(x, y + 6)) continue;
            bool seul = true;
            for (int autre = 1; autre <= 12; ++autre)
                if (autre != n && danszoneoeuf(std::uint32_t(autre), x, y)) seul = false;
            if (seul) return {x, y};
        }
    return {-1, -1};
}

// A click on egg n of the nest picture of the page shown.
inline void Eclore(int n) {
    Banc::Cliquer(Form1.get(), NID + PointSur(n));
}
