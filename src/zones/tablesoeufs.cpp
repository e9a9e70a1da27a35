// The egg tables: the twelve egg zones with their zone test, the hatching
// orders of the egg layout variants and the page plans of the page selections.
#include "zones/tablesoeufs.h"

#include <cstddef>

namespace {

constexpr Relation Inf = Relation::Inferieur;
constexpr Relation InfEg = Relation::InferieurOuEgal;
constexpr Relation Sup = Relation::Superieur;

}  // namespace

// ---- Egg zones ------------------------------------------------------------
// Each test "Y + a.X REL c" is stored as {100 * a, 100 * c, REL}, both exact
// integers (3.33 is 333, 0.67 is 67): the line written beside each entry.
constexpr std::array<DemiPlan, NB_DEMIPLANS> demiplansoeufs{{
    // egg 1, piece 1
    {-20, 3520, InfEg},   // Y - 0.2X <= 35.2
    {-275, -30650, Sup},  // Y - 2.75X > -306.5
    {29, 8814, Sup},      // Y + 0.29X > 88.14
    // egg 1, piece 2
    {-81, -5400, Sup},     // Y - 0.81X > -54
    {-6, 2350, Sup},       // Y - 0.06X > 23.5
    {23, 4931, Sup},       // Y + 0.23X > 49.31
    {120, 12200, Sup},     // Y + 1.2X > 122
    {350, 27150, Sup},     // Y + 3.5X > 271.5
    {-1300, -73500, Inf},  // Y - 13X < -735
    {-333, -13567, Inf},   // Y - 3.33X < -135.67
    {-8, 7558, Inf},       // Y - 0.08X < 75.58
    {129, 18100, Inf},     // Y + 1.29X < 181
    // egg 1, piece 3
    {129, 18100, Sup},   // Y + 1.29X > 181
    {64, 12676, InfEg},  // Y + 0.64X <= 126.76
    {-81, -5400, Sup},   // Y - 0.81X > -54
    // egg 2, piece 1
    {129, 18100, Sup},    // Y + 1.29X > 181
    {90, 14860, Sup},     // Y + 0.9X > 148.6
    {47, 10787, Sup},     // Y + 0.47X > 107.87
    {-8, 4862, Sup},      // Y - 0.08X > 48.62
    {-33, 1733, Sup},     // Y - 0.33X > 17.33
    {-113, -8875, Sup},   // Y - 1.13X > -88.75
    {-325, -39050, Sup},  // Y - 3.25X > -390.5
    {1700, 256600, Inf},  // Y + 17X < 2566
    {300, 53600, Inf},    // Y + 3X < 536
    {-48, 4470, Inf},     // Y - 0.48X < 44.7
    // egg 2, piece 2
    {-48, 4470, Sup},     // Y - 0.48X > 44.7
    {79, 22743, Inf},     // Y + 0.79X < 227.43
    {-271, -20657, Inf},  // Y - 2.71X < -206.57
    // egg 3, piece 1
    {43, 10986, Sup},      // Y + 0.43X > 109.86
    {122, 15033, Sup},     // Y + 1.22X > 150.33
    {275, 15033, Sup},     // Y + 2.75X > 150.33
    {1200, 56600, Sup},    // Y + 12X > 566
    {-1100, -28500, Inf},  // Y - 11X < -285
    {52, 15261, Inf},      // Y + 0.52X < 152.61
    {-48, 4517, Sup},      // Y - 0.48X > 45.17
    {-8, 7558, Sup},       // Y - 0.08X > 75.58
    // egg 3, piece 2
    {86, 23629, Inf},   // Y + 0.86X < 236.29
    {-67, 5100, Inf},   // Y - 0.67X < 51
    {-14, 10129, Sup},  // Y - 0.14X > 101.29
    // egg 3, piece 3
    {-67, 5100, Sup},     // Y - 0.67X > 51
    {2300, 300500, Inf},  // Y + 23X < 3005
    {-176, -6582, Inf},   // Y - 1.76X < -65.82
    // egg 3, piece 4
    {52, 15261, Sup},    // Y + 0.52X > 152.61
    {-106, -1288, Sup},  // Y - 1.06X > -12.88
    {-14, 10129, Inf},   // Y - 0.14X < 101.29
    // egg 4, piece 1
    {157, 20900, Sup},    // Y + 1.57X > 209
    {75, 16875, Sup},     // Y + 0.75X > 168.75
    {31, 13823, Sup},     // Y + 0.31X > 138.23
    {-14, 10129, Sup},    // Y - 0.14X > 101.29
    {-67, 5100, Sup},     // Y - 0.67X > 51
    {-188, -7950, Sup},   // Y - 1.88X > -79.5
    {1600, 213700, Inf},  // Y + 16X < 2137
    {360, 61180, Inf},    // Y + 3.6X < 611.8
    {183, 40333, Inf},    // Y + 1.83X < 403.33
    {21, 22125, Inf},     // Y + 0.21X < 221.25
    {-81, 16106, Inf},    // Y - 0.81X < 161.06
    {-317, 5983, Inf},    // Y - 3.17X < 59.83
    {1700, 80600, Sup},   // Y + 17X > 806
    {425, 32150, Sup},    // Y + 4.25X > 321.5
    // egg 5, piece 1
    {171, 35529, Sup},   // Y + 1.71X > 355.29
    {57, 16886, Inf},    // Y + 0.57X < 168.86
    {-73, -10482, Sup},  // Y - 0.73X > -104.82
    // egg 5, piece 2
    {-38, -3800, Sup},    // Y - 0.38X > -38
    {8, 4600, Sup},       // Y + 0.08X > 46
    {58, 13158, Sup},     // Y + 0.58X > 131.58
    {122, 23189, Sup},    // Y + 1.22X > 231.89
    {325, 53200, Sup},    // Y + 3.25X > 532
    {350, 56800, Sup},    // Y + 3.5X > 568
    {-325, -39050, Inf},  // Y - 3.25X < -390.5
    {-129, -10371, Inf},  // Y - 1.29X < -103.71
    {171, 35529, Inf},    // Y + 1.71X < 355.29
    // egg 6, piece 1
    {60, 18780, Sup},     // Y + 0.6X > 187.8
    {-20, 4600, Inf},     // Y - 0.2X < 46
    {-300, -59300, Sup},  // Y - 3X > -593
    // egg 6, piece 2
    {-20, 4600, Sup},     // Y - 0.2X > 46
    {-257, -43114, Inf},  // Y - 2.57X < -431.14
    {414, 103557, Inf},   // Y + 4.14X < 1035.57
    {-225, -42725, Sup},  // Y - 2.25X > -427.25
    // egg 7, piece 1
    {-80, -3340, InfEg},  // Y - 0.8X <= -33.4
    {60, 18780, Sup},     // Y + 0.6X > 187.8
    {42, 15700, Sup},     // Y + 0.42X > 157
    {-20, 4600, Sup},     // Y - 0.2X > 46
    {-56, -2156, Sup},    // Y - 0.56X > -21.56
    {-117, -14317, Sup},  // Y - 1.17X > -143.17
    {-257, -43114, Sup},  // Y - 2.57X > -431.14
    // egg 7, piece 2
    {-4, 12284, Inf},   // Y - 0.04X < 122.84
    {-27, 8198, Inf},   // Y - 0.27X < 81.98
    {145, 31973, Sup},  // Y + 1.45X > 319.73
    {111, 26856, Sup},  // Y + 1.11X > 268.56
    {-80, -3340, Sup},  // Y - 0.8X > -33.4
    // egg 7, piece 3
    {-4, 12284, Sup},     // Y - 0.04X > 122.84
    {110, 32690, Inf},    // Y + 1.1X < 326.9
    {-460, -46680, Inf},  // Y - 4.6X < -466.8
    {520, 83660, Sup},    // Y + 5.2X > 836.6
    // egg 8, piece 1
    {-143, -16729, Sup},    // Y - 1.43X > -167.29
    {-220, -33700, Sup},    // Y - 2.2X > -337
    {-275, -46075, Sup},    // Y - 2.75X > -460.75
    {-650, -131950, Sup},   // Y - 6.5X > -1319.5
    {-1300, -282100, Sup},  // Y - 13X > -2821
    {433, 120033, Inf},     // Y + 4.33X < 1200.33
    {129, 50243, Inf},      // Y + 1.29X < 502.43
    {15, 24989, Inf},       // Y + 0.15X < 249.89
    {-130, 660, Inf},       // Y - 1.3X < 6.6
    {-267, -20933, Inf},    // Y - 2.67X < -209.33
    {1200, 202000, Sup},    // Y + 12X > 2020
    {-1000, -134600, Inf},  // Y - 10X < -1346
    {450, 85800, Sup},      // Y + 4.5X > 858
    {260, 56540, Sup},      // Y + 2.6X > 565.4
    {150, 39050, Sup},      // Y + 1.5X > 390.5
    {93, 29621, Sup},       // Y + 0.93X > 296.21
    {23, 17132, Sup},       // Y + 0.23X > 171.32
    {-25, 7900, Sup},       // Y - 0.25X > 79
    {-78, -2867, Sup},      // Y - 0.78X > -28.67
    // egg 9, piece 1
    {-800, -172100, Inf},  // Y - 8X < -1721
    {175, 46300, Sup},     // Y + 1.75X > 463
    {100, 28300, Sup},     // Y + X > 283
    {21, 8736, Sup},       // Y + 0.21X > 87.36
    {-40, -7420, Sup},     // Y - 0.4X > -74.2
    {-122, -29867, Sup},   // Y - 1.22X > -298.67
    {-200, -51800, Sup},   // Y - 2X > -518
    {35, 15919, Inf},      // Y + 0.35X < 159.19
    // egg 9, piece 2
    {35, 15919, Sup},     // Y + 0.35X > 159.19
    {-320, -86360, Sup},  // Y - 3.2X > -863.6
    {-57, -9343, Inf},    // Y - 0.57X < -93.43
    // egg 10, piece 1
    {44, 23039, Sup},       // Y + 0.44X > 230.39
    {-1900, -567800, Sup},  // Y - 19X > -5678
    {49, 24677, Sup},       // Y + 0.49X > 246.77
    {-7, 10264, Inf},       // Y - 0.07X < 102.64
    // egg 10, piece 2
    {-7, 10264, Sup},     // Y - 0.07X > 102.64
    {-150, -29350, Inf},  // Y - 1.5X < -293.5
    {227, 81018, Inf},    // Y + 2.27X < 810.18
    // egg 10, piece 3
    {44, 23039, Inf},     // Y + 0.44X < 230.39
    {-280, -75320, Sup},  // Y - 2.8X > -753.2
    {-167, -41433, Sup},  // Y - 1.67X > -414.33
    {-58, -9692, Sup},    // Y - 0.58X > -96.92
    {-7, 4827, Sup},      // Y - 0.07X > 48.27
    {33, 15467, Sup},     // Y + 0.33X > 154.67
    {83, 28017, Sup},     // Y + 0.83X > 280.17
    {650, 163450, Sup},   // Y + 6.5X > 1634.5
    // egg 11, piece 1
    {-3, 20894, Inf},     // Y - 0.03X < 208.94
    {-320, -63420, Sup},  // Y - 3.2X > -634.2
    {-20, 14880, Sup},    // Y - 0.2X > 148.8
    {650, 169650, Sup},   // Y + 6.5X > 1696.5
    {-200, -25000, Inf},  // Y - 2X < -250
    // egg 11, piece 2
    {-20, 14880, Inf},      // Y - 0.2X < 148.8
    {-1300, -280800, Inf},  // Y - 13X < -2808
    {-13, 15232, Sup},      // Y - 0.13X > 152.32
    {-1500, -372900, Sup},  // Y - 15X > -3729
    // egg 11, piece 3
    {313, 100163, Inf},   // Y + 3.13X < 1001.63
    {-7, 14266, Sup},     // Y - 0.07X > 142.66
    {-480, -92200, Inf},  // Y - 4.8X < -922
    // egg 11, piece 4
    {89, 40168, Inf},      // Y + 0.89X < 401.68
    {-700, -187200, Sup},  // Y - 7X > -1872
    {-150, -29350, Sup},   // Y - 1.5X > -293.5
    {-60, -4060, Sup},     // Y - 0.6X > -40.6
    {-7, 10264, Sup},      // Y - 0.07X > 102.64
    {27, 18953, Sup},      // Y + 0.27X > 189.53
    {60, 27020, Sup},      // Y + 0.6X > 270.2
    {100, 36300, Sup},     // Y + X > 363
    {180, 54300, Sup},     // Y + 1.8X > 543
    {-220, -33700, Inf},   // Y - 2.2X < -337
    // egg 12, piece 1
    {-1, 14034, Sup},       // Y - 0.01X > 140.34
    {-44, 694, Sup},        // Y - 0.44X > 6.94
    {-107, -20036, Sup},    // Y - 1.07X > -200.36
    {-340, -99440, Sup},    // Y - 3.4X > -994.4
    {-2500, -846800, Sup},  // Y - 25X > -8468
    {63, 42488, Inf},       // Y + 0.63X < 424.88
    {0, 23400, Inf},        // Y < 234
    {-155, -19409, Inf},    // Y - 1.55X < -194.09
    {-400, -84700, Inf},    // Y - 4X < -847
    {-1500, -372900, Inf},  // Y - 15X < -3729
    {500, 149100, Sup},     // Y + 5X > 1491
    {200, 69900, Sup},      // Y + 2X > 699
    {110, 45690, Sup},      // Y + 1.1X > 456.9
    {67, 33600, Sup},       // Y + 0.67X > 336
    {-2, 13787, Sup},       // Y - 0.02X > 137.87
}};

constexpr std::array<PieceZone, NB_PIECES> piecesoeufs{{
    {0, 3},     // egg 1, piece 1
    {3, 9},     // egg 1, piece 2
    {12, 3},    // egg 1, piece 3
    {15, 10},   // egg 2, piece 1
    {25, 3},    // egg 2, piece 2
    {28, 8},    // egg 3, piece 1
    {36, 3},    // egg 3, piece 2
    {39, 3},    // egg 3, piece 3
    {42, 3},    // egg 3, piece 4
    {45, 14},   // egg 4, piece 1
    {59, 3},    // egg 5, piece 1
    {62, 9},    // egg 5, piece 2
    {71, 3},    // egg 6, piece 1
    {74, 4},    // egg 6, piece 2
    {78, 7},    // egg 7, piece 1
    {85, 5},    // egg 7, piece 2
    {90, 4},    // egg 7, piece 3
    {94, 19},   // egg 8, piece 1
    {113, 8},   // egg 9, piece 1
    {121, 3},   // egg 9, piece 2
    {124, 4},   // egg 10, piece 1
    {128, 3},   // egg 10, piece 2
    {131, 8},   // egg 10, piece 3
    {139, 5},   // egg 11, piece 1
    {144, 4},   // egg 11, piece 2
    {148, 3},   // egg 11, piece 3
    {151, 10},  // egg 11, piece 4
    {161, 15},  // egg 12, piece 1
}};

constexpr std::array<ZoneOeuf, NB_OEUFS> zonesoeufs{{
    {0, 3},   // egg 1
    {3, 2},   // egg 2
    {5, 4},   // egg 3
    {9, 1},   // egg 4
    {10, 2},  // egg 5
    {12, 2},  // egg 6
    {14, 3},  // egg 7
    {17, 1},  // egg 8
    {18, 2},  // egg 9
    {20, 3},  // egg 10
    {23, 4},  // egg 11
    {27, 1},  // egg 12
}};

namespace {

// One line test, decided exactly: 100*Y + A*X REL C in 64-bit integers.
constexpr bool dansdemiplan(const DemiPlan& d, std::int32_t X, std::int32_t Y) {
    const std::int64_t v = std::int64_t{100} * Y + std::int64_t{d.A} * X;
    switch (d.rel) {
        case Relation::Inferieur:
            return v < d.C;
        case Relation::InferieurOuEgal:
            return v <= d.C;
        case Relation::Superieur:
            return v > d.C;
    }
    return false;
}

// A piece holds when every one of its tests holds; the first failing test
// ends it.
constexpr bool danspiece(const PieceZone& p, std::int32_t X, std::int32_t Y) {
    for (int i = p.premier; i < p.premier + p.nombre; ++i) {
        if (!dansdemiplan(demiplansoeufs[static_cast<std::size_t>(i)], X, Y)) {
            return false;
        }
    }
    return true;
}

constexpr bool danszone(std::uint32_t n, std::int32_t X, std::int32_t Y) {
    if (n < 1 || n > static_cast<std::uint32_t>(NB_OEUFS)) {
        return false;
    }
    const ZoneOeuf& z = zonesoeufs[n - 1];
    for (int j = z.premiere; j < z.premiere + z.nombre; ++j) {
        if (danspiece(piecesoeufs[static_cast<std::size_t>(j)], X, Y)) {
            return true;
        }
    }
    return false;
}

// The pieces of the zones follow one another without gap and cover the
// piece table; so do the tests of the pieces in the test table.
constexpr bool tableszonescoherentes() {
    int piece = 0;
    for (const ZoneOeuf& z : zonesoeufs) {
        if (z.premiere != piece || z.nombre < 1 || z.nombre > 4) {
            return false;
        }
        piece += z.nombre;
    }
    if (piece != NB_PIECES) {
        return false;
    }
    int test = 0;
    for (const PieceZone& p : piecesoeufs) {
        if (p.premier != test || p.nombre < 3 || p.nombre > 19) {
            return false;
        }
        test += p.nombre;
    }
    return test == NB_DEMIPLANS;
}

// Every test involves Y; the only one without X is "Y < 234".
constexpr bool unseultestsansX() {
    int sansX = 0;
    for (const DemiPlan& d : demiplansoeufs) {
        if (d.A == 0) {
            ++sansX;
        }
    }
    return sansX == 1;
}

// The three tests that hold on their own line: the first test of egg 1's
// first piece, the second of egg 1's third piece, the first of egg 7's first
// piece.
constexpr bool troistestslarges() {
    int larges = 0;
    for (const DemiPlan& d : demiplansoeufs) {
        if (d.rel == Relation::InferieurOuEgal) {
            ++larges;
        }
    }
    const auto rel = [](int oeuf, int piece, int test) {
        const ZoneOeuf& z = zonesoeufs[static_cast<std::size_t>(oeuf - 1)];
        const PieceZone& p = piecesoeufs[static_cast<std::size_t>(z.premiere + piece - 1)];
        return demiplansoeufs[static_cast<std::size_t>(p.premier + test - 1)].rel;
    };
    return larges == 3 && rel(1, 1, 1) == Relation::InferieurOuEgal && rel(1, 3, 2) == Relation::InferieurOuEgal &&
           rel(7, 1, 1) == Relation::InferieurOuEgal;
}

static_assert(tableszonescoherentes(), "zone, piece and test tables out of step");
static_assert(unseultestsansX());
static_assert(troistestslarges());

}  // namespace

bool danszoneoeuf(std::uint32_t n, std::int32_t X, std::int32_t Y) {
    return danszone(n, X, Y);
}

// ---- Hatching orders and page plans ----------------------------------------
constexpr std::array<std::array<int, NB_OEUFS>, NB_VARIANTES> ordreeclosion{{
    {9, 11, 1, 12, 4, 10, 3, 5, 2, 7, 6, 8},  // 0
    {1, 11, 2, 9, 12, 4, 5, 3, 7, 10, 6, 8},  // 1
    {9, 11, 1, 12, 3, 5, 4, 2, 7, 10, 6, 8},  // 2
    {1, 4, 9, 11, 2, 5, 12, 3, 7, 10, 6, 8},  // 3
    {4, 9, 1, 12, 11, 2, 5, 3, 7, 10, 6, 8},  // 4
    {1, 11, 2, 12, 4, 5, 3, 7, 10, 6, 8, 9},  // 5
    {4, 9, 1, 12, 11, 10, 5, 3, 2, 7, 6, 8},  // 6
    {9, 11, 1, 12, 4, 10, 3, 5, 2, 7, 6, 8},  // 7, the same order as 0
    {4, 9, 1, 11, 12, 10, 3, 5, 2, 7, 6, 8},  // 8
    {1, 4, 9, 12, 11, 10, 3, 5, 2, 7, 6, 8},  // 9
}};

// One row per page selection, in the order of the teacher's choices.
constexpr std::array<RangPlan, NB_SELECTIONS> planpages{{
    // "2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 bitxols"
    {11, {{{2, 2}, {4, 1}, {6, 1}, {8, 1}, {10, 1}, {12, 1}, {14, 1}, {16, 1}, {18, 1}, {20, 1}, {22, 1}}}},
    // "2, 4, 5, 6, 8, 10, 11, 12 bitxols"
    {8, {{{2, 2}, {4, 2}, {8, 1}, {10, 1}, {12, 2}, {16, 2}, {20, 1}, {22, 1}}}},
    // "2, 5, 6, 7, 9, 11, 12 bitxols"
    {7, {{{2, 2}, {4, 3}, {10, 1}, {12, 1}, {14, 2}, {18, 2}, {22, 1}}}},
    // "3, 5, 7, 9, 11, 12 bitxols"
    {6, {{{2, 3}, {6, 2}, {10, 2}, {14, 2}, {18, 2}, {22, 1}}}},
    // "5, 7, 9, 10, 12 bitxols": no stop at 11, page 20 hatches two eggs
    {5, {{{2, 5}, {10, 2}, {14, 2}, {18, 1}, {20, 2}}}},
    // "4, 5, 7, 8, 9, 10, 11, 12 bitxols"
    {8, {{{2, 4}, {8, 1}, {10, 2}, {14, 1}, {16, 1}, {18, 1}, {20, 1}, {22, 1}}}},
    // "5, 6, 7, 9, 12 bitxols"
    {5, {{{2, 5}, {10, 1}, {12, 1}, {14, 2}, {18, 3}}}},
}};

namespace {

constexpr int eclos(int p) {
    return estpageoeufs(p) ? NB_OEUFS - oeufsrestants(p) : -1;
}

constexpr int arretsuivant(int s, int c) {
    if (!selectionvalide(s) || c < 0) {
        return 0;
    }
    const RangPlan& r = planpages[static_cast<std::size_t>(s)];
    for (int i = 0; i < r.nombre; ++i) {
        const PagePlan& pp = r.pages[static_cast<std::size_t>(i)];
        const int arret = eclos(pp.page) + pp.K;
        if (arret > c) {
            return arret;
        }
    }
    return 0;
}

constexpr int arretprecedent(int s, int t) {
    if (!selectionvalide(s)) {
        return 0;
    }
    int dernier = 0;
    const RangPlan& r = planpages[static_cast<std::size_t>(s)];
    for (int i = 0; i < r.nombre; ++i) {
        const PagePlan& pp = r.pages[static_cast<std::size_t>(i)];
        const int arret = eclos(pp.page) + pp.K;
        if (arret < t) {
            dernier = arret;
        }
    }
    return dernier;
}

constexpr int compte(int s, int p) {
    const int avant = eclos(p);
    const int arret = arretsuivant(s, avant);
    return avant >= 0 && arret > 0 ? arret - avant : 0;
}

// Every row of hatching order holds each egg 1..12 exactly once.
constexpr bool ordrespermutations() {
    for (const auto& rang : ordreeclosion) {
        std::array<int, NB_OEUFS + 1> vus{};
        for (int oeuf : rang) {
            if (oeuf < 1 || oeuf > NB_OEUFS || vus[static_cast<std::size_t>(oeuf)]++ != 0) {
                return false;
            }
        }
    }
    return true;
}

// Every page plan starts on page 2 with nothing hatched, climbs by even
// pages, hands each page's hatched total on as the next page's chicks
// hatched before, and hatches the last egg on its last page.
constexpr bool planscoherents() {
    for (const RangPlan& r : planpages) {
        if (r.nombre < 1 || r.nombre > static_cast<int>(r.pages.size())) {
            return false;
        }
        if (r.pages[0].page != 2 || eclos(r.pages[0].page) != 0) {
            return false;
        }
        for (int i = 0; i < r.nombre; ++i) {
            const PagePlan& pp = r.pages[static_cast<std::size_t>(i)];
            if (pp.page % 2 != 0 || eclos(pp.page) < 0 || pp.K < 1 || pp.K > 5) {
                return false;
            }
            const int apres = eclos(pp.page) + pp.K;
            if (i + 1 < r.nombre) {
                const PagePlan& suivante = r.pages[static_cast<std::size_t>(i + 1)];
                if (suivante.page <= pp.page || eclos(suivante.page) != apres) {
                    return false;
                }
            } else if (apres != NB_OEUFS) {
                return false;
            }
        }
    }
    return true;
}

static_assert(ordrespermutations(), "a hatching order is not a permutation of 1..12");
static_assert(ordreeclosion[0] == ordreeclosion[7]);
static_assert(planscoherents(), "a page plan does not hatch 1..12 page by page");

// Every egg page of every selection, on its row or off it, has eggs to find
// and at most five of them, as a batch holds; on its row, the row's K.
constexpr bool comptesdespages() {
    for (int s = 0; s < NB_SELECTIONS; ++s) {
        for (int p = 2; p <= 22; p += 2) {
            if (compte(s, p) < 1 || compte(s, p) > 5) {
                return false;
            }
        }
        const RangPlan& r = planpages[static_cast<std::size_t>(s)];
        for (int i = 0; i < r.nombre; ++i) {
            const PagePlan& pp = r.pages[static_cast<std::size_t>(i)];
            if (compte(s, pp.page) != pp.K) {
                return false;
            }
        }
    }
    return true;
}
static_assert(comptesdespages(), "an egg page has no batch, or not its row's");

}  // namespace

int eclosavant(int p) {
    return eclos(p);
}

int arretapres(int s, int c) {
    return arretsuivant(s, c);
}

int arretavant(int s, int t) {
    return arretprecedent(s, t);
}

int comptepage(int s, int p) {
    return compte(s, p);
}

LotOeufs oeufspage(int s, int p, int v) {
    LotOeufs lot;
    const int K = compte(s, p);
    if (K == 0 || v < 0 || v >= NB_VARIANTES) {
        return lot;
    }
    // The page's positions of the variant's order, put in ascending egg
    // number as they come (at most five).
    const auto& ordre = ordreeclosion[static_cast<std::size_t>(v)];
    const int avant = eclos(p);
    for (int i = 0; i < K; ++i) {
        const int oeuf = ordre[static_cast<std::size_t>(avant + i)];
        int j = i;
        while (j > 0 && lot.oeufs[static_cast<std::size_t>(j - 1)] > oeuf) {
            lot.oeufs[static_cast<std::size_t>(j)] = lot.oeufs[static_cast<std::size_t>(j - 1)];
            --j;
        }
        lot.oeufs[static_cast<std::size_t>(j)] = oeuf;
    }
    lot.nombre = K;
    return lot;
}

int nidpage(int p, int v) {
    return numeronid(oeufsrestants(p), v);
}

std::vector<int> oeufsdunid(int numero) {
    const int e = numero / 10, v = numero % 10;
    if (numero <= 0 || e > NB_OEUFS) return {};
    const auto& ordre = ordreeclosion[static_cast<std::size_t>(v)];
    return std::vector<int>(ordre.end() - e, ordre.end());
}
