// The twelve egg zones and the zone test: census of every zone over a region
// that holds them all, the overlapping pairs, and single points on and off
// the lines.
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace {

// ---- Census over a region well beyond the picture ---------------------------
constexpr int XMIN = -50;
constexpr int XMAX = 450;
constexpr int YMIN = -50;
constexpr int YMAX = 350;

// For every integer point of the region, the set of eggs whose zone holds
// it, as a bit mask (bit n for egg n).
class Recensement : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        masques.assign(static_cast<std::size_t>((XMAX - XMIN + 1) * (YMAX - YMIN + 1)), 0);
        for (int X = XMIN; X <= XMAX; ++X) {
            for (int Y = YMIN; Y <= YMAX; ++Y) {
                std::uint16_t m = 0;
                for (std::uint32_t n = 1; n <= NB_OEUFS; ++n) {
                    if (danszoneoeuf(n, X, Y)) {
                        m = static_cast<std::uint16_t>(m | (1u << n));
                    }
                }
                masques[indice(X, Y)] = m;
            }
        }
    }

    static std::size_t indice(int X, int Y) {
        return static_cast<std::size_t>((X - XMIN) * (YMAX - YMIN + 1) + (Y - YMIN));
    }

    static std::uint16_t masque(int X, int Y) { return masques[indice(X, Y)]; }

    static std::vector<std::uint16_t> masques;
};

std::vector<std::uint16_t> Recensement::masques;

struct Etendue {
    int oeuf;
    int pieces;
    int tests;
    int points;
    int xde, xa;
    int yde, ya;
};

constexpr Etendue ETENDUES[] = {
    {1, 3, 15, 2136, 62, 133, 29, 81},    {2, 2, 13, 2678, 78, 145, 58, 129},    {3, 4, 17, 2696, 38, 134, 82, 152},
    {4, 1, 14, 6370, 38, 123, 113, 208},  {5, 2, 12, 1999, 143, 210, 32, 93},    {6, 2, 7, 1334, 179, 227, 59, 129},
    {7, 3, 16, 3723, 134, 224, 82, 172},  {8, 1, 19, 6051, 154, 231, 128, 224},  {9, 2, 11, 1819, 225, 292, 32, 80},
    {10, 3, 15, 3528, 232, 305, 67, 145}, {11, 4, 22, 4167, 221, 288, 121, 241}, {12, 1, 15, 6110, 262, 346, 144, 233},
};

TEST_F(Recensement, LaRegionContientToutesLesZones) {
    // Nothing on the region's border: every piece is a bounded convex
    // polygon well inside it.
    for (int X = XMIN; X <= XMAX; ++X) {
        EXPECT_EQ(masque(X, YMIN), 0) << X;
        EXPECT_EQ(masque(X, YMAX), 0) << X;
    }
    for (int Y = YMIN; Y <= YMAX; ++Y) {
        EXPECT_EQ(masque(XMIN, Y), 0) << Y;
        EXPECT_EQ(masque(XMAX, Y), 0) << Y;
    }
}

TEST_F(Recensement, PointsEtBoiteDeChaqueZone) {
    for (const Etendue& e : ETENDUES) {
        SCOPED_TRACE(e.oeuf);
        int points = 0;
        int xde = XMAX, xa = XMIN, yde = YMAX, ya = YMIN;
        for (int X = XMIN; X <= XMAX; ++X) {
            for (int Y = YMIN; Y <= YMAX; ++Y) {
                if ((masque(X, Y) >> e.oeuf) & 1u) {
                    ++points;
                    xde = std::min(xde, X);
                    xa = std::max(xa, X);
                    yde = std::min(yde, Y);
                    ya = std::max(ya, Y);
                }
            }
        }
        EXPECT_EQ(points, e.points);
        EXPECT_EQ(xde, e.xde);
        EXPECT_EQ(xa, e.xa);
        EXPECT_EQ(yde, e.yde);
        EXPECT_EQ(ya, e.ya);
    }
}

TEST_F(Recensement, PiecesEtTestsDeChaqueZone) {
    int pieces = 0;
    int tests = 0;
    for (const Etendue& e : ETENDUES) {
        SCOPED_TRACE(e.oeuf);
        const ZoneOeuf& z = zonesoeufs[static_cast<std::size_t>(e.oeuf - 1)];
        EXPECT_EQ(z.nombre, e.pieces);
        int t = 0;
        for (int j = z.premiere; j < z.premiere + z.nombre; ++j) {
            t += piecesoeufs[static_cast<std::size_t>(j)].nombre;
        }
        EXPECT_EQ(t, e.tests);
        pieces += e.pieces;
        tests += e.tests;
    }
    EXPECT_EQ(pieces, NB_PIECES);
    EXPECT_EQ(tests, NB_DEMIPLANS);
}

struct Paire {
    int a, b;
    int communs;
};

constexpr Paire PAIRES[] = {
    {1, 2, 59}, {2, 3, 96},  {2, 7, 4},  {3, 4, 3},   {7, 8, 71},
    {7, 11, 6}, {8, 11, 46}, {9, 10, 5}, {10, 12, 3}, {11, 12, 63},
};

TEST_F(Recensement, DixPairesDeZonesSeChevauchent) {
    for (int a = 1; a <= NB_OEUFS; ++a) {
        for (int b = a + 1; b <= NB_OEUFS; ++b) {
            int attendu = 0;
            for (const Paire& p : PAIRES) {
                if (p.a == a && p.b == b) {
                    attendu = p.communs;
                }
            }
            const unsigned deux = (1u << a) | (1u << b);
            int communs = 0;
            for (std::uint16_t m : masques) {
                if ((m & deux) == deux) {
                    ++communs;
                }
            }
            EXPECT_EQ(communs, attendu) << "eggs " << a << " and " << b;
        }
    }
}

TEST_F(Recensement, AucunPointDansTroisZones) {
    for (std::uint16_t m : masques) {
        ASSERT_LE(std::popcount(m), 2);
    }
}

// ---- Single points ----------------------------------------------------------
// A point and the exact set of eggs whose zone holds it.
struct Point {
    std::int32_t X, Y;
    std::set<std::uint32_t> oeufs;
};

void verifie(const Point& p) {
    for (std::uint32_t n = 0; n <= NB_OEUFS + 1; ++n) {
        EXPECT_EQ(danszoneoeuf(n, p.X, p.Y), p.oeufs.count(n) == 1)
            << "egg " << n << " at (" << p.X << ", " << p.Y << ")";
    }
}

TEST(ZonesOeufs, PointsAuMilieuDeChaqueOeuf) {
    const Point milieux[] = {
        {89, 53, {1}},
        {119, 86, {2}},
        {79, 108, {3}},
        {80, 162, {4}},
        {170, 56, {5}},
        {211, 87, {6}},
        {173, 120, {7}},
        {191, 178, {8}},
        {257, 55, {9}},
        {271, 100, {10}},
        {250, 166, {11}},
        {302, 188, {12}},
        // more points well inside a single egg
        {89, 52, {1}},
        {122, 46, {1}},
        {100, 90, {2}},
        {133, 85, {2}},
        {63, 101, {3}},
        {53, 106, {3}},
        {81, 161, {4}},
        {79, 162, {4}},
        {154, 68, {5}},
        {218, 109, {6}},
        {204, 93, {6}},
        {140, 151, {7}},
        {173, 118, {7}},
        {192, 174, {8}},
        {192, 176, {8}},
        {191, 179, {8}},
        {192, 182, {8}},
        {257, 51, {9}},
        {256, 55, {9}},
        {256, 54, {9}},
        {258, 56, {9}},
        {248, 54, {9}},
        {285, 64, {9}},
        {263, 91, {10}},
        {251, 96, {10}},
        {270, 97, {10}},
        {251, 166, {11}},
    };
    for (const Point& p : milieux) {
        verifie(p);
    }
}

TEST(ZonesOeufs, PointsSurLesTroisLignesLarges) {
    std::vector<Point> points = {
        // egg 1's line Y - 0.2X = 35.2; the last four are in egg 2 as well
        {109, 57, {1}},
        {114, 58, {1, 2}},
        {119, 59, {1, 2}},
        {124, 60, {1, 2}},
        {129, 61, {1, 2}},
        // egg 1's line Y + 0.64X = 126.76
        {84, 73, {1}},
        // on two of egg 1's lines, the second one strict
        {134, 62, {}},
        // on egg 1's line Y - 0.2X = 35.2, far from the egg
        {4, 36, {}},
    };
    // egg 7's line Y - 0.8X = -33.4, every fifth X from 163 to 223
    for (int k = 0; k <= 12; ++k) {
        const std::int32_t X = 163 + 5 * k;
        points.push_back({X, 97 + 4 * k, X == 223 ? std::set<std::uint32_t>{7, 11} : std::set<std::uint32_t>{7}});
    }
    for (const Point& p : points) {
        verifie(p);
    }
}

TEST(ZonesOeufs, PointsEntreDeuxPiecesDuMemeOeuf) {
    std::vector<Point> points = {
        {100, 52, {}},    // egg 1, Y + 1.29X = 181
        {100, 118, {}},   // egg 3, Y - 0.67X = 51
        {158, 93, {}},    // egg 7, Y - 0.8X = -33.4
        {261, 201, {}},   // egg 11, Y - 0.2X = 148.8
        {204, 131, {8}},  // egg 7, Y - 0.04X = 122.84
        {231, 195, {8}},  // egg 11, Y - 0.2X = 148.8
        {283, 131, {}},   // bounds both egg 10 and egg 11
    };
    // egg 6's line Y - 0.2X = 46, every fifth X from 180 to 225
    for (std::int32_t X = 180; X <= 225; X += 5) {
        points.push_back({X, 46 + X / 5, {}});
    }
    for (const Point& p : points) {
        verifie(p);
    }
}

TEST(ZonesOeufs, PointsCommunsADeuxOeufs) {
    const Point points[] = {
        {101, 62, {1, 2}},    {96, 64, {1, 2}},     {87, 71, {1, 2}},     {89, 69, {1, 2}},     {125, 126, {2, 3}},
        {124, 124, {2, 3}},   {118, 113, {2, 3}},   {126, 122, {2, 3}},   {141, 116, {2, 7}},   {142, 114, {2, 7}},
        {142, 115, {2, 7}},   {143, 114, {2, 7}},   {108, 124, {3, 4}},   {109, 126, {3, 4}},   {113, 133, {3, 4}},
        {187, 130, {7, 8}},   {162, 148, {7, 8}},   {193, 129, {7, 8}},   {222, 144, {7, 11}},  {223, 142, {7, 11}},
        {223, 143, {7, 11}},  {223, 144, {7, 11}},  {223, 145, {7, 11}},  {224, 145, {7, 11}},  {230, 179, {8, 11}},
        {231, 194, {8, 11}},  {231, 196, {8, 11}},  {285, 69, {9, 10}},   {286, 69, {9, 10}},   {287, 70, {9, 10}},
        {289, 71, {9, 10}},   {291, 72, {9, 10}},   {292, 144, {10, 12}}, {293, 144, {10, 12}}, {293, 145, {10, 12}},
        {278, 153, {11, 12}}, {264, 172, {11, 12}}, {264, 173, {11, 12}}, {264, 174, {11, 12}}, {283, 148, {11, 12}},
    };
    for (const Point& p : points) {
        verifie(p);
    }
}

TEST(ZonesOeufs, HorsDeLImage) {
    const Point points[] = {
        // below the picture's last row, 229
        {243, 235, {11}},
        {243, 236, {11}},
        {242, 234, {11}},
        {243, 238, {11}},
        {243, 240, {11}},
        {243, 241, {11}},
        {300, 232, {12}},
        {300, 233, {12}},
        {300, 234, {}},
        {276, 232, {12}},
        {276, 233, {12}},
        {276, 234, {}},
        {280, 233, {12}},
        {280, 234, {}},
        {290, 231, {12}},
        {290, 233, {12}},
        {290, 234, {}},
        // corners and far points
        {0, 0, {}},
        {349, 229, {}},
        {349, 0, {}},
        {0, 229, {}},
        {5, 5, {}},
        {10, 10, {}},
        {20, 20, {}},
        {400, 100, {}},
        {-5, 50, {}},
    };
    for (const Point& p : points) {
        verifie(p);
    }
}

TEST(ZonesOeufs, ValeursExtremesSansDebordement) {
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    const std::pair<std::int32_t, std::int32_t> points[] = {
        {MIN, MIN}, {MIN, MAX}, {MAX, MIN}, {MAX, MAX}, {0, MAX}, {MAX, 0}, {89, MIN}, {MIN, 53},
    };
    for (auto [X, Y] : points) {
        for (std::uint32_t n = 1; n <= NB_OEUFS; ++n) {
            EXPECT_FALSE(danszoneoeuf(n, X, Y)) << n << " (" << X << ", " << Y << ")";
        }
    }
}

TEST(ZonesOeufs, NumeroDOeufHorsDe1A12) {
    // Middle points of eggs 1 and 12 with egg numbers outside 1..12.
    const std::uint32_t numeros[] = {0, 13, 14, 100, 0x80000000u, std::numeric_limits<std::uint32_t>::max()};
    for (std::uint32_t n : numeros) {
        EXPECT_FALSE(danszoneoeuf(n, 89, 53)) << n;
        EXPECT_FALSE(danszoneoeuf(n, 302, 188)) << n;
    }
}

// A point and one egg: whether the egg's zone holds it. Points on a line
// whose test is strict are out; their neighbours across the line are in.
struct Essai {
    std::int32_t X, Y;
    std::uint32_t oeuf;
    bool dedans;
};

TEST(ZonesOeufs, LesLignesStrictesExcluentLeursPoints) {
    const Essai essais[] = {
        // egg 2: Y + 3X = 536 and the pieces on either side of a line
        {143, 107, 2, false},
        {143, 106, 2, true},
        {140, 116, 2, true},
        // egg 3: Y + 12X = 566
        {38, 110, 3, false},
        {38, 111, 3, true},
        // egg 4: Y + 0.75X = 168.75
        {69, 117, 4, false},
        {69, 118, 4, true},
        // egg 6: Y - 0.2X = 46 between its two pieces, and Y - 3X = -593
        {205, 87, 6, false},
        {204, 87, 6, true},
        {206, 87, 6, true},
        {205, 86, 6, true},
        {205, 88, 6, true},
        {200, 86, 6, false},
        {200, 85, 6, true},
        {210, 88, 6, false},
        {210, 87, 6, true},
        {210, 89, 6, true},
        {180, 81, 6, true},
        {220, 67, 6, false},
        {220, 68, 6, true},
        // egg 7 next to its line Y - 0.8X = -33.4, and egg 6's line beside it
        {163, 96, 7, true},
        {163, 98, 7, true},
        {180, 83, 7, true},
        // egg 9: Y + X = 283
        {244, 39, 9, false},
        {244, 40, 9, true},
        // egg 10: Y - 19X = -5678
        {304, 98, 10, false},
        {304, 99, 10, true},
        // egg 11: Y - 0.2X = 148.8 between two pieces
        {231, 195, 11, false},
        {231, 194, 11, true},
        {231, 196, 11, true},
        // egg 12: Y + 1.1X = 456.9
        {279, 150, 12, false},
        {279, 151, 12, true},
        // a point of egg 3 outside egg 5
        {39, 105, 3, true},
        {39, 105, 5, false},
    };
    for (const Essai& e : essais) {
        EXPECT_EQ(danszoneoeuf(e.oeuf, e.X, e.Y), e.dedans) << "egg " << e.oeuf << " at (" << e.X << ", " << e.Y << ")";
    }
}

TEST(ZonesOeufs, PointsQueLaVirguleFlottanteDeciderait) {
    // On a line, strict: out. A double-precision evaluation of the same
    // decimals puts each of these inside; the integer test must not.
    const Essai essais[] = {
        {84, 73, 2, false},    {84, 74, 2, true},    {94, 64, 2, false},    {94, 65, 2, true},
        {198, 56, 5, false},   {198, 55, 5, true},   {158, 212, 8, false},  {158, 211, 8, true},
        {279, 150, 12, false}, {279, 151, 12, true}, {341, 165, 12, false}, {341, 166, 12, true},
    };
    for (const Essai& e : essais) {
        EXPECT_EQ(danszoneoeuf(e.oeuf, e.X, e.Y), e.dedans) << "egg " << e.oeuf << " at (" << e.X << ", " << e.Y << ")";
    }
}

// ---- Encoding of the tests --------------------------------------------------
// Test k of piece j of egg n, as stored.
const DemiPlan& test(int n, int j, int k) {
    const ZoneOeuf& z = zonesoeufs[static_cast<std::size_t>(n - 1)];
    const PieceZone& p = piecesoeufs[static_cast<std::size_t>(z.premiere + j - 1)];
    return demiplansoeufs[static_cast<std::size_t>(p.premier + k - 1)];
}

TEST(ZonesOeufs, PentesEtBornesEnCentiemesExacts) {
    struct Codage {
        int n, j, k;
        std::int32_t A;
        std::int64_t C;
        Relation rel;
    };
    const Codage codages[] = {
        {1, 1, 1, -20, 3520, Relation::InferieurOuEgal},   // Y - 0.2X <= 35.2
        {1, 2, 7, -333, -13567, Relation::Inferieur},      // Y - 3.33X < -135.67
        {1, 3, 2, 64, 12676, Relation::InferieurOuEgal},   // Y + 0.64X <= 126.76
        {3, 2, 2, -67, 5100, Relation::Inferieur},         // Y - 0.67X < 51
        {7, 1, 1, -80, -3340, Relation::InferieurOuEgal},  // Y - 0.8X <= -33.4
        {9, 1, 3, 100, 28300, Relation::Superieur},        // Y + X > 283
        {10, 1, 2, -1900, -567800, Relation::Superieur},   // Y - 19X > -5678
        {12, 1, 7, 0, 23400, Relation::Inferieur},         // Y < 234
        {12, 1, 5, -2500, -846800, Relation::Superieur},   // Y - 25X > -8468
    };
    for (const Codage& c : codages) {
        SCOPED_TRACE(::testing::Message() << "egg " << c.n << " piece " << c.j << " test " << c.k);
        const DemiPlan& d = test(c.n, c.j, c.k);
        EXPECT_EQ(d.A, c.A);
        EXPECT_EQ(d.C, c.C);
        EXPECT_EQ(d.rel, c.rel);
    }
}

}  // namespace
