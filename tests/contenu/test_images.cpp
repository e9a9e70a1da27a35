// The pictures the build draws, as the book reads them: every egg a child
// sees lies where a click hatches it, the two files of a nest look alike, and
// each hole bitmap lines up with its hole picture.
#include "pixels.h"
#include "soutien/banc.h"

#include "platform/chemins.h"
#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// In the zone of one of the eggs still in the nest, or in no egg's zone (an
// egg may reach past its zone's edge where no other zone lies).
bool DansUneZone(const std::vector<int>& oeufs, int x, int y) {
    for (int n : oeufs)
        if (danszoneoeuf(static_cast<std::uint32_t>(n), x, y)) return true;
    for (int n = 1; n <= NB_OEUFS; ++n)
        if (danszoneoeuf(static_cast<std::uint32_t>(n), x, y)) return false;
    return true;
}

class Nids : public ::testing::TestWithParam<int> {};

TEST_P(Nids, ChaqueOeufDessineEstDansUneZoneEtLesDeuxFichiersSeRessemblent) {
    const int v = GetParam();
    const QImage vide = Image(QStringLiteral("oeufs0.png"));
    for (int e : {12, 10, 7, 3, 1}) {
        const int n = numeronid(e, v);
        const std::vector<int> oeufs = oeufsdunid(n);
        const QImage png = Image(QStringLiteral("oeufs%1.png").arg(n));
        const QImage jpg = Image(QStringLiteral("oeufs%1.jpg").arg(n));
        ASSERT_EQ(png.size(), QSize(LARGEUR_NID, HAUTEUR_NID)) << n;
        ASSERT_EQ(jpg.size(), png.size()) << n;
        long dessines = 0, dehors = 0;
        double ecartJpeg = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                ecartJpeg += Ecart(png.pixel(x, y), jpg.pixel(x, y));
                if (Ecart(png.pixel(x, y), vide.pixel(x, y)) <= 24) continue;
                ++dessines;
                if (!DansUneZone(oeufs, x, y)) ++dehors;
            }
        }
        EXPECT_GT(dessines, 150 * e) << "nest " << n << ": too few egg pixels";
        EXPECT_EQ(dehors, 0) << "nest " << n << ": egg pixels in the zones of eggs it does not hold";
        EXPECT_LT(ecartJpeg / (3.0 * png.width() * png.height()), 5.0) << "nest " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Variantes, Nids, ::testing::Range(0, NB_VARIANTES));

// Every egg is drawn about as large as the others, none a pebble: in the
// full nest, the egg pixels under each egg's hole bitmap (which covers that
// egg alone) number at least half the median egg's.
TEST(Oeufs, CapOuNoEsUnCodol) {
    const QImage vide = Image(QStringLiteral("oeufs0.png"));
    for (int v = 0; v < NB_VARIANTES; ++v) {
        const QImage nid = Image(QStringLiteral("oeufs%1.png").arg(numeronid(NB_OEUFS, v)));
        std::vector<int> tailles;
        for (int n = 1; n <= NB_OEUFS; ++n) {
            const TrouOeuf& t = tabletrous[n];
            const QSize bitmap = Image(QStringLiteral("trou%1.bmp").arg(t.k)).size();
            int pixels = 0;
            for (int y = t.dy; y < t.dy + bitmap.height(); ++y)
                for (int x = t.dx; x < t.dx + bitmap.width(); ++x)
                    if (Ecart(nid.pixel(x, y), vide.pixel(x, y)) > 24) ++pixels;
            tailles.push_back(pixels);
        }
        std::vector<int> triees = tailles;
        std::sort(triees.begin(), triees.end());
        const int mediane = triees[triees.size() / 2];
        for (int n = 1; n <= NB_OEUFS; ++n)
            EXPECT_GE(2 * tailles[static_cast<std::size_t>(n - 1)], mediane)
                << "variant " << v << ": egg " << n << " is drawn small (" << tailles[static_cast<std::size_t>(n - 1)]
                << " pixels against " << mediane << ")";
    }
}

TEST(Trous, ChaqueBitmapRecouvreSonImageDeTrouAuxPlacesDeLaTable) {
    for (int oeuf = 1; oeuf <= 12; ++oeuf) {
        const TrouOeuf& t = tabletrous[oeuf];
        const QImage png = Image(QStringLiteral("trou%1.png").arg(t.k));
        const QImage bmp = Image(QStringLiteral("trou%1.bmp").arg(t.k));
        ASSERT_EQ(png.size(), QSize(LARGEUR_TROU, HAUTEUR_TROU)) << "hole " << t.k;
        // Both in nest coordinates: the picture at (x - 18, y - 238), the bitmap at (dx, dy).
        const QPoint originePng(t.x - GAUCHE_NID, t.y - 20 - HAUT_NID), origineBmp(t.dx, t.dy);
        long opaques = 0, differents = 0;
        for (int y = 0; y < png.height(); ++y) {
            for (int x = 0; x < png.width(); ++x) {
                if (qAlpha(png.pixel(x, y)) < 255) continue;
                const QPoint dansBmp = originePng + QPoint(x, y) - origineBmp;
                if (!bmp.rect().contains(dansBmp)) {
                    ++differents;
                    continue;
                }
                ++opaques;
                if (Ecart(png.pixel(x, y), bmp.pixel(dansBmp)) > 6) ++differents;
            }
        }
        EXPECT_GT(opaques, 200) << "hole " << t.k;
        EXPECT_EQ(differents, 0) << "hole " << t.k;
    }
}

}  // namespace
