// Helpers of the endurance tests: hatching an egg of the nest shown.
#pragma once

#include "soutien/livre.h"
#include "soutien/oeufs.h"

// A click on egg n of the nest picture of the page shown.
inline void Eclore(int n) {
    Banc::Cliquer(Form1.get(), NID + *PointSur(n, {}));
}
