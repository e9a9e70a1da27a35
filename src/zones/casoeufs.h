// The egg cases shared by the hit test and the egg page.
#pragma once

#include "tablesoeufs.h"

// How many eggs of a batch have hatched in this run.
int nombreeclos(const lotoeufs& lot);
