// The paths through the book: under each page selection, the step that a
// turn forward or back takes from each page, and the number of chicks the
// question of an egg page expects. One rule for every page, on a selection's
// path or off it: the pages are states of one count of hatched chicks, and a
// selection only names the counts at which the book stops.
#pragma once

#include <cstdint>

// No step: past the book's last page, or under a selection outside 0..6.
inline constexpr int PAS_AUCUN = 0;

// The step of a turn forward from page p under page selection s. From an
// egg page where c chicks have hatched, to the chick page of the selection's
// next stop after c; from every other page up to 24, 1 (a chick page goes on
// to the egg page of its own count). PAS_AUCUN from the back cover on and,
// for the egg pages, under a selection outside 0..6. Pages are compared as
// unsigned numbers: a negative page lies past the back cover.
int pasenavant(std::int32_t page, std::int32_t selection);

// The step of a turn back from page p. From a chick page showing t chicks,
// to the egg page of the selection's last stop below t (page 2 when there is
// none); -1 from every other page from 1 to 25 (an egg page goes back to the
// chick page of its own count, page 2 to the title page). PAS_AUCUN from the
// cover, past the back cover (negative pages included), and for the chick
// pages under a selection outside 0..6.
int pasenarriere(std::int32_t page, std::int32_t selection);

// The answer that the question of egg page p expects under selection s: the
// selection's next stop after the chicks hatched before the page, which the
// chick page a forward turn reaches shows. 0 on any other page or for a
// selection outside 0..6.
int grivonsattendus(std::int32_t page, std::int32_t selection);

// The place of page p on the path of selection s, in double pages, as its
// printed numbers show it (2c - 3 and 2c - 2): 1 on the title page, 2 on the
// first egg page, one more at each step of the path. A page off the path (one
// the book reaches while it finishes an egg page built before a change of
// selection) takes the place that its turns back under s give it, so that a
// turn back always reaches the double page printed one place before. 0 on
// the cover, outside the book and under a selection outside 0..6.
int placedepage(std::int32_t page, std::int32_t selection);
