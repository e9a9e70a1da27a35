// The egg tables: the twelve egg zones of the nest picture, the hatching
// orders of the ten egg layout variants, the page plans of the seven page
// selections and the eggs each nest picture shows. All constant; standard
// C++ only, so the book, the picture generator and the tests share them.
#pragma once

#include "pages.h"

#include <array>
#include <cstdint>
#include <vector>

// ---- Egg zones ------------------------------------------------------------
// One straight-line test "Y + a.X REL c", decided exactly as
// 100*Y + A*X REL C in 64-bit integers, with A = 100*a and C = 100*c.
enum class Relation : std::uint8_t { Inferieur, InferieurOuEgal, Superieur };

struct DemiPlan {
    std::int32_t A;  // 100 * slope
    std::int64_t C;  // 100 * bound
    Relation rel;
};

// Convex piece: every test holds. A zone: at least one piece holds.
struct PieceZone {
    std::uint16_t premier;  // index of the first test in the table of tests
    std::uint16_t nombre;   // number of tests (3..19)
};

struct ZoneOeuf {
    std::uint16_t premiere;  // index of the first piece in the table of pieces
    std::uint16_t nombre;    // number of pieces (1..4)
};

inline constexpr int NB_VARIANTES = 10;

// Nest picture size in pixels; zone coordinates are pixels of that picture.
inline constexpr int LARGEUR_NID = 350;
inline constexpr int HAUTEUR_NID = 230;

inline constexpr int NB_PIECES = 28;      // pieces of all twelve zones
inline constexpr int NB_DEMIPLANS = 176;  // line tests of all the pieces

// The zone table, in three layers. demiplansoeufs: the line tests of every
// piece, piece after piece, each piece's tests in their order. piecesoeufs:
// the pieces, zone after zone, each zone's pieces in their order.
// zonesoeufs[n - 1]: the zone of egg n (1..12).
extern const std::array<DemiPlan, NB_DEMIPLANS> demiplansoeufs;
extern const std::array<PieceZone, NB_PIECES> piecesoeufs;
extern const std::array<ZoneOeuf, NB_OEUFS> zonesoeufs;

// True when (X, Y) lies in the zone of egg n (1..12); false for any other n.
bool danszoneoeuf(std::uint32_t n, std::int32_t X, std::int32_t Y);

// ---- Hatching orders and page plans ----------------------------------------
// ordreeclosion[v][i]: the egg hatching at position i + 1 for variant v.
extern const std::array<std::array<int, NB_OEUFS>, NB_VARIANTES> ordreeclosion;

struct PagePlan {
    int page;  // even egg page 2..22
    int K;     // eggs hatching on that page, chicks to find (1..5)
};

struct RangPlan {
    int nombre;                      // egg pages in the row
    std::array<PagePlan, 11> pages;  // ascending pages, first `nombre` used
};

// planpages[s]: the egg pages of page selection s (0..6) and their counts.
// Each row also names the selection's stops: the chick counts that its chick
// pages show, one after each of its egg pages (the chicks hatched before the
// page and its K).
extern const std::array<RangPlan, NB_SELECTIONS> planpages;

// Chicks hatched before egg page p: 0 for page 2, p / 2 for pages 4..22;
// -1 for any other page.
int eclosavant(int p);

// The first stop of selection s above c chicks: the chicks of the chick page
// that the book shows next from an egg page where c have hatched. 0 when s is
// outside 0..6 or c is 12 or more (the last stop of every selection is 12).
int arretapres(int s, int c);

// The last stop of selection s below t chicks; 0 when there is none.
int arretavant(int s, int t);

// K of egg page p under selection s, the chicks to find there: from the
// chicks hatched before the page up to the selection's next stop. On the
// egg pages of a row of planpages it is that row's K; an egg page off the
// row (reached after the teacher chose another selection) has its K too.
// 0 when s is outside 0..6 or p is no egg page.
int comptepage(int s, int p);

// The batch of egg page p: eggs at positions eclosavant(p) + 1 to
// eclosavant(p) + K of row v of ordreeclosion, in ascending egg number.
struct LotOeufs {
    int nombre = 0;              // 0 when the page has no count or v is not 0..9
    std::array<int, 5> oeufs{};  // ascending egg numbers, first `nombre` used
};
LotOeufs oeufspage(int s, int p, int v);

// ---- Nest pictures -----------------------------------------------------------
// Nest picture 10 e + v shows the e eggs still in the nest under layout
// variant v: the last e eggs of ordreeclosion[v]. Picture 0 is the empty nest.
inline constexpr int numeronid(int e, int v) {
    return 10 * e + v;
}
// How many numbers nest pictures take: 0 to 129, not all of them used.
inline constexpr int NUMEROS_NIDS = numeronid(NB_OEUFS, NB_VARIANTES - 1) + 1;

// The nest picture of egg page p (2..22) under variant v: the eggs hatched
// before the page are gone from it.
int nidpage(int p, int v);

// The eggs of nest picture `numero`, in hatching order; none for the empty
// nest or a number that is no nest picture.
std::vector<int> oeufsdunid(int numero);
