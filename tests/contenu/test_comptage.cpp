// The pictures of the counting windows as a child sees them: four stickers of
// four plainly different colours; every basket shows exactly its number of
// eggs, or of chicks of its window's colour, each apart from the others; the
// erasers and exit pictures lie on their window's colour.
#include "pixels.h"
#include "soutien/banc.h"

#include "zones/couvees.h"
#include "zones/paniers.h"

#include <QColor>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Shell: light, faintly warm; neither the white page nor the brown wicker.
bool Coquille(QRgb p) {
    const QColor c = QColor::fromRgb(p);
    return c.valueF() >= 0.85f && c.hsvSaturationF() >= 0.08f && c.hsvSaturationF() <= 0.32f && c.hsvHue() >= 34 &&
           c.hsvHue() <= 50;
}

// A chick's feathers of one colour, bright and saturated.
bool Plumes(QRgb p, Couleur couleur) {
    const QColor c = QColor::fromRgb(p);
    if (c.hsvSaturationF() < 0.45f || c.valueF() < 0.45f) return false;
    const int h = c.hsvHue();
    switch (couleur) {
        case Couleur::Jaune:
            return h >= 38 && h <= 65;
        case Couleur::Bleu:
            return h >= 195 && h <= 235;
        case Couleur::Rouge:
            return h <= 12 || h >= 345;
    }
    return false;
}

TEST(Pastilles, QuatreRondsDeQuatreCouleursBienDifferentes) {
    std::vector<QRgb> centres;
    for (int c = 1; c <= 4; ++c) {
        const QImage im = Image(QStringLiteral("pastill%1.png").arg(c));
        ASSERT_EQ(im.size(), QSize(15, 15)) << c;
        EXPECT_EQ(qAlpha(im.pixel(0, 0)), 0) << "sticker " << c << " is round";
        EXPECT_EQ(qAlpha(im.pixel(9, 9)), 255) << c;
        centres.push_back(im.pixel(9, 9));
    }
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = i + 1; j < centres.size(); ++j)
            EXPECT_GT(Ecart(centres[i], centres[j]), 150) << "stickers " << i + 1 << " and " << j + 1;
}

TEST(Paniers, ChaquePanierDOeufsMontreSonNombreDOeufs) {
    std::set<int> nombres{12};
    for (const PaniersOeufs& page : tablepaniersoeufs) nombres.insert(page.begin(), page.end());
    for (int n : nombres) {
        const QImage im = Image(QStringLiteral("panier%1.jpg").arg(n));
        ASSERT_EQ(im.size(), QSize(177, 90)) << n;
        EXPECT_EQ(NombreDeRegions(im, Coquille, 80), n) << "panier" << n << ".jpg";
    }
}

TEST(Paniers, ChaquePanierDeGrivonsMontreSonNombreDeGrivonsDeSaCouleur) {
    const struct {
        Couleur couleur;
        const char* suffixe;
    } fenetres[] = {{Couleur::Jaune, "jau"}, {Couleur::Bleu, "bleu"}, {Couleur::Rouge, "rou"}};
    for (const auto& f : fenetres) {
        for (int n : paniersdecouleur(f.couleur)) {
            const QString nom = QStringLiteral("panier%1%2.jpg").arg(n).arg(QLatin1String(f.suffixe));
            const QImage im = Image(nom);
            ASSERT_EQ(im.size(), QSize(177, 90)) << qPrintable(nom);
            for (Couleur autre : {Couleur::Jaune, Couleur::Bleu, Couleur::Rouge}) {
                const int attendu = autre == f.couleur ? n : 0;
                EXPECT_EQ(NombreDeRegions(
                              im, [autre](QRgb p) { return Plumes(p, autre); }, 100),
                          attendu)
                    << qPrintable(nom) << ", colour " << static_cast<int>(autre);
            }
        }
    }
}

TEST(GommesEtSorties, SurLaCouleurDeLeurFenetre) {
    struct Cas {
        const char* fichier;
        QSize taille;
        QColor fond;  // transparent: a PNG shown over the white egg window
    };
    const Cas cas[] = {
        {"gomme.png", {49, 49}, Qt::transparent},         {"icoext.png", {90, 45}, Qt::transparent},
        {"gommefv.jpg", {49, 49}, QColor(233, 253, 232)}, {"icoextfv.jpg", {90, 45}, QColor(233, 253, 232)},
        {"gommefj.jpg", {49, 49}, QColor(255, 255, 230)}, {"icoextfj.jpg", {90, 45}, QColor(255, 255, 230)},
        {"gommefb.jpg", {49, 49}, QColor(223, 230, 249)}, {"icoextfb.jpg", {90, 45}, QColor(223, 230, 249)},
        {"gommefr.jpg", {49, 49}, QColor(255, 234, 232)}, {"icoextfr.jpg", {90, 45}, QColor(255, 234, 232)},
    };
    for (const Cas& c : cas) {
        const QImage im = Image(QLatin1String(c.fichier));
        ASSERT_EQ(im.size(), c.taille) << c.fichier;
        const QRgb coin = im.pixel(im.width() - 1, 0);
        if (c.fond.alpha() == 0) {
            EXPECT_EQ(qAlpha(coin), 0) << c.fichier;
        } else {
            EXPECT_LE(Ecart(coin, c.fond.rgb()), 9) << c.fichier;
        }
        // Something is drawn: many pixels far from the background.
        int dessines = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if (qAlpha(im.pixel(x, y)) == 255 && Ecart(im.pixel(x, y), c.fond.rgb()) > 120) ++dessines;
        EXPECT_GT(dessines, im.width() * im.height() / 8) << c.fichier;
    }
}

}  // namespace
