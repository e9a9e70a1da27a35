// The pictures the build draws, as the book reads them: every egg a child
// sees lies where a click hatches it, the two files of a nest look alike, and
// each hole bitmap lines up with its hole picture.
#include "soutien/banc.h"

#include "platform/chemins.h"
#include "platform/images.h"
#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

QImage Image(const QString& nom) {
    return ChargerImage(QStringLiteral(DOSSIER_PROGRAMME "/images/") + nom).convertToFormat(QImage::Format_ARGB32);
}

int Ecart(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// In the zone of one of the eggs still in the nest.
bool DansUneZone(const std::vector<int>& oeufs, int x, int y) {
    for (int n : oeufs)
        if (danszoneoeuf(static_cast<std::uint32_t>(n), x, y)) return true;
    return false;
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
        EXPECT_EQ(dehors, 0) << "nest " << n << ": egg pixels outside the zones of its eggs";
        EXPECT_LT(ecartJpeg / (3.0 * png.width() * png.height()), 5.0) << "nest " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Variantes, Nids, ::testing::Range(0, NB_VARIANTES));

TEST(Trous, ChaqueBitmapRecouvreSonImageDeTrouAuxPlacesDeLaTable) {
    for (int oeuf = 1; oeuf <= 12; ++oeuf) {
        const trouoeuf& t = tabletrous[oeuf];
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
