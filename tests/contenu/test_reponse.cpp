// The pictures of the answer loop as a child sees them: each at the size of
// its control, the keys of the keypad drawn under the keys of the panel, a bag
// holding as many chicks as its number (and hiding those under it), the
// chicks of the house standing on the house picture, and each chick-colour
// glyph in its own colour.
#include "pixels.h"

#include "zones/placesreponse.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdlib>

namespace {

QRect Rect(const Place& p) {
    return QRect(p.gauche, p.haut, p.largeur, p.hauteur);
}

bool Jaune(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 150;
}
bool Bleu(QRgb c) {
    return qBlue(c) > 170 && qRed(c) < 150 && qGreen(c) < 220;
}
bool Rouge(QRgb c) {
    return qRed(c) > 170 && qGreen(c) < 110 && qBlue(c) < 110;
}

struct Taille {
    const char* nom;
    QSize taille;
};

TEST(ImagesReponse, ChaqueImageALaTailleDeSonControle) {
    const Taille cas[] = {
        {"exteri.png", {MAISON.largeur, MAISON.hauteur}},
        {"grivon.png", {LARGEUR_GRIVON_PANNEAU, HAUTEUR_GRIVON_PANNEAU}},
        {"grivon2.png", {TAILLE_GRIVON_REPONSE, TAILLE_GRIVON_REPONSE}},
        {"grivon3.png", {TAILLE_GRIVON_REPONSE, TAILLE_GRIVON_REPONSE}},
        {"grivonbar.png", {TAILLE_GRIVON_REPONSE, TAILLE_GRIVON_REPONSE}},
        {"panier.png", {PANIER.largeur, PANIER.hauteur}},
        {"claviers.jpg", {CLAVIER.largeur, CLAVIER.hauteur}},
        {"pjicon.bmp", {24, 24}},
        {"pbicon.bmp", {24, 24}},
        {"pricon.bmp", {24, 24}},
        {"pblicon.bmp", {24, 24}},
    };
    for (const Taille& t : cas) EXPECT_EQ(Image(QLatin1String(t.nom)).size(), t.taille) << t.nom;
    for (int n = 1; n <= NB_SACS; ++n)
        EXPECT_EQ(Image(QStringLiteral("sac%1.png").arg(n)).size(), QSize(SAC.largeur, SAC.hauteur)) << n;
}

class Sacs : public ::testing::TestWithParam<int> {};

TEST_P(Sacs, LeSacDeNMontreNGrivons) {
    const int n = GetParam();
    const QImage sac = Image(QStringLiteral("sac%1.png").arg(n));
    EXPECT_EQ(NombreDeRegions(sac, Jaune, 40), n);
    // The panel chicks under the bag do not show through.
    long transparents = 0;
    for (int y = 0; y < sac.height(); ++y)
        for (int x = 0; x < sac.width(); ++x) transparents += qAlpha(sac.pixel(x, y)) < 255;
    EXPECT_EQ(transparents, 0);
}

INSTANTIATE_TEST_SUITE_P(UnAQuatorze, Sacs, ::testing::Range(1, NB_SACS + 1));

TEST(ImagesReponse, LesTouchesDuPaveSontDessineesSousLesTouchesDuPanneau) {
    const QImage clavier = Image(QStringLiteral("claviers.jpg"));
    auto face = [](QRgb c) { return qRed(c) >= 225 && qGreen(c) >= 120; };  // white keys, pink delete
    auto encre = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 420; };
    const QPoint origine(CLAVIER.gauche, CLAVIER.haut);
    for (const PlaceTouche& t : touchesclavier) {
        const QRect r = Rect(t.p).translated(-origine);
        long faces = 0, encres = 0, total = 0;
        for (int y = r.top() + 3; y <= r.bottom() - 3; ++y) {
            for (int x = r.left() + 3; x <= r.right() - 3; ++x) {
                ++total;
                if (face(clavier.pixel(x, y))) ++faces;
                if (encre(clavier.pixel(x, y))) ++encres;
            }
        }
        EXPECT_GT(faces, total / 2) << "key " << int(t.caractere);
        EXPECT_GT(encres, 8) << "key " << int(t.caractere) << " shows no digit or arrow";
    }
    // Between the keys, on the case, no key is drawn: a click there finds none.
    long clairs = 0;
    for (int y = 6; y < clavier.height() - 6; ++y) {
        for (int x = 6; x < clavier.width() - 6; ++x) {
            bool dansUneTouche = false;
            for (const PlaceTouche& t : touchesclavier)
                dansUneTouche = dansUneTouche || Rect(t.p).translated(-origine).adjusted(-2, -2, 2, 3).contains(x, y);
            if (!dansUneTouche && face(clavier.pixel(x, y)) && qBlue(clavier.pixel(x, y)) > 235 &&
                qGreen(clavier.pixel(x, y)) > 235)
                ++clairs;
        }
    }
    EXPECT_EQ(clairs, 0);
}

TEST(ImagesReponse, LesGrivonsDeLaMaisonSeTiennentSurLaMaison) {
    const QImage maison = Image(QStringLiteral("exteri.png"));
    for (int k = 1; k <= 14; ++k) {
        const PlaceGrivon& g = placesgrivonsreponse[static_cast<std::size_t>(k)];
        // The feet of the chick: the lower third of its square.
        const QRect pieds(g.gauche - MAISON.gauche, g.haut - MAISON.haut + 18, TAILLE_GRIVON_REPONSE, 9);
        long opaques = 0;
        for (int y = pieds.top(); y <= pieds.bottom(); ++y)
            for (int x = pieds.left(); x <= pieds.right(); ++x)
                if (qAlpha(maison.pixel(x, y)) == 255) ++opaques;
        EXPECT_EQ(opaques, pieds.width() * pieds.height()) << "answer chick " << k;
    }
}

// On the farewell page the house stands over the last chick page's nest
// (which stays beneath it): none of the nest's straw or chicks shows beside it.
TEST(ImagesReponse, LaMaisonDelComiatAmagaElNiu) {
    const QImage maison = Image(QStringLiteral("exteri.png"));
    const QPoint decalage(NID_GRIVONS.gauche - MAISON_AUREVOIR.gauche, NID_GRIVONS.haut - MAISON_AUREVOIR.haut);
    for (int v = 1; v <= 3; ++v) {
        const QImage nid = Image(QStringLiteral("griv12%1.png").arg(v));
        const QRgb papier = nid.pixel(0, 0);
        int visibles = 0;
        for (int y = 0; y < nid.height(); ++y)
            for (int x = 0; x < nid.width(); ++x) {
                const QRgb c = nid.pixel(x, y);
                const int ecart = std::abs(qRed(c) - qRed(papier)) + std::abs(qGreen(c) - qGreen(papier)) +
                                  std::abs(qBlue(c) - qBlue(papier));
                const QPoint m = QPoint(x, y) + decalage;
                if (ecart > 24 && maison.rect().contains(m) && qAlpha(maison.pixel(m)) < 250) ++visibles;
            }
        EXPECT_EQ(visibles, 0) << "griv12" << v;
    }
}

TEST(ImagesReponse, LesGrivonsDuPanierSontDansLePanier) {
    const QImage panier = Image(QStringLiteral("panier.png"));
    for (int k = 1; k <= 14; ++k) {
        const QPoint centre =
            Rect(placesgrivonspanier[static_cast<std::size_t>(k)]).center() - QPoint(PANIER.gauche, PANIER.haut);
        EXPECT_EQ(qAlpha(panier.pixel(centre)), 255) << "basket chick " << k;
    }
}

TEST(ImagesReponse, LesGrivonsSontDesGrivonsJaunes) {
    for (const char* nom : {"grivon.png", "grivon2.png", "grivon3.png", "grivonbar.png"}) {
        const QImage g = Image(QLatin1String(nom));
        EXPECT_EQ(NombreDeRegions(g, Jaune, 60), 1) << nom;
        EXPECT_EQ(qAlpha(g.pixel(0, 0)), 0) << nom << ": the page shows around the chick";
    }
}

struct Glyphe {
    const char* nom;
    bool jaune, bleu, rouge;
};

TEST(ImagesReponse, ChaqueBoutonDeCouleurMontreSesGrivons) {
    const Glyphe glyphes[] = {
        {"pjicon.bmp", true, false, false},
        {"pbicon.bmp", false, true, false},
        {"pricon.bmp", false, false, true},
        {"pblicon.bmp", true, true, true},
    };
    for (const Glyphe& g : glyphes) {
        const QImage image = Image(QLatin1String(g.nom));
        // The button cuts out the colour of the lower-left pixel: the chicks
        // must not use it.
        const QRgb cle = image.pixel(0, image.height() - 1);
        long jaunes = 0, bleus = 0, rouges = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (c == cle) continue;
                jaunes += Jaune(c);
                bleus += Bleu(c);
                rouges += Rouge(c);
            }
        }
        EXPECT_EQ(jaunes > 20, g.jaune) << g.nom << " yellow " << jaunes;
        EXPECT_EQ(bleus > 20, g.bleu) << g.nom << " blue " << bleus;
        EXPECT_EQ(rouges > 20, g.rouge) << g.nom << " red " << rouges;
    }
}

}  // namespace
