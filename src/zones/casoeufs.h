// The egg cases of a release on the nest picture of an egg page: which eggs
// of the page's batch hatch. Pure rules; the book shows and records them.
#pragma once

#include "tablesoeufs.h"

#include <cstdint>

// How many eggs of a batch have hatched; oeufeclos[n] is 1 once egg n (1..12)
// has hatched.
int nombreeclos(const LotOeufs& lot, const std::int32_t (&oeufeclos)[13]);

struct CasOeufs {
    int K = 0;          // eggs of the page, chicks to find; 0: not an egg page of the selection
    LotOeufs lot;       // the page's batch; empty when the variant is not 0..9
    LotOeufs eclosent;  // eggs of the batch under the point that have not hatched yet
};

// A release at (X, Y) of the nest picture of page p, under page selection s
// and egg layout variant v. Every egg of the batch whose zone holds the point
// hatches, several at once where zones overlap.
CasOeufs casoeufs(int s, int p, int v, const std::int32_t (&oeufeclos)[13], std::int32_t X, std::int32_t Y);
