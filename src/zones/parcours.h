// The paths through the book: under each page selection, the step that a
// turn forward or back takes from each page, and the number of chicks the
// question of an egg page expects. Tables and pure functions; the book keeps
// the last steps taken.
#pragma once

#include <cstdint>

// No step in the table for that page and selection: the turn takes the last
// step taken in the same direction again.
inline constexpr int PAS_AUCUN = 0;

// The step of a turn forward from page p under page selection s: 1 from
// every page up to 24 but the egg pages 2 to 20, whose steps depend on the
// selection; PAS_AUCUN from the back cover on, for those egg pages under a
// selection outside 0..6, and for a few of them off the selection's path.
// Pages are compared as unsigned numbers: a negative page lies past the back
// cover.
int pasenavant(std::int32_t page, std::int32_t selection);

// The step of a turn back from page p: -1 from most pages; from the chick
// pages that follow a skipped stretch, back to the egg page before it;
// PAS_AUCUN from the cover, past the back cover (negative pages included),
// and from those chick pages under a selection outside 0..6.
int pasenarriere(std::int32_t page, std::int32_t selection);

// The answer that the question of egg page p expects under selection s: the
// chicks of the chick page that follows it on the path; 0 on any other page
// or for a selection outside 0..6.
int grivonsattendus(std::int32_t page, std::int32_t selection);
