// The chick nests as a child sees them: each picture shows, on the empty
// nest, exactly the chicks of its page, every one apart from the others and
// plainly yellow, blue or red as the colour table says; the book's PNG and
// the counting windows' JPEG show the same chicks.
#include "pixels.h"
#include "soutien/banc.h"

#include "zones/couvees.h"
#include "zones/pages.h"
#include "zones/tablesoeufs.h"

#include <QColor>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

enum Teinte { Autre = -1, Jaune = 0, Bleu = 1, Rouge = 2 };

// A plainly coloured pixel: saturated and bright enough to read its hue.
Teinte TeinteDe(QRgb p) {
    const QColor c = QColor::fromRgb(p);
    if (c.hsvSaturationF() < 0.45f || c.valueF() < 0.45f) return Autre;
    const int h = c.hsvHue();
    if (h >= 38 && h <= 65) return Jaune;
    if (h >= 195 && h <= 235) return Bleu;
    if (h <= 12 || h >= 345) return Rouge;
    return Autre;
}

// What a child counts in a picture: the chicks of each colour, and all the
// separate things drawn on the nest.
struct Compte {
    std::array<int, 3> couleurs{};
    int taches = 0;
    int pluspetite = 1 << 30;  // area of the smallest chick body
};

Compte Compter(const QImage& im, const QImage& vide, int seuil) {
    const int L = im.width(), H = im.height();
    std::array<std::vector<char>, 3> parcouleur;
    for (auto& m : parcouleur) m.assign(static_cast<std::size_t>(L * H), 0);
    std::vector<char> change(static_cast<std::size_t>(L * H), 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            if (Ecart(im.pixel(x, y), vide.pixel(x, y)) <= seuil) continue;
            const auto i = static_cast<std::size_t>(y * L + x);
            change[i] = 1;
            const Teinte t = TeinteDe(im.pixel(x, y));
            if (t != Autre) parcouleur[static_cast<std::size_t>(t)][i] = 1;
        }
    // Dots of a few hundred pixels (antialiasing, compression) are no chick.
    constexpr int AIRE_MIN = 300;
    Compte c;
    for (std::size_t k = 0; k < 3; ++k)
        for (int aire : Regions(parcouleur[k], L, H))
            if (aire >= AIRE_MIN) {
                ++c.couleurs[k];
                c.pluspetite = std::min(c.pluspetite, aire);
            }
    for (int aire : Regions(change, L, H))
        if (aire >= AIRE_MIN) ++c.taches;
    return c;
}

class Couvees : public ::testing::TestWithParam<int> {};

TEST_P(Couvees, ChaqueNidMontreSesGrivonsSeparesEtDeLeursCouleurs) {
    const int numero = GetParam();
    const CouleursCouvee attendu = couvee(numero);
    const QImage vide = Image(QStringLiteral("oeufs0.png"), QImage::Format_RGB32);
    const QImage png = Image(QStringLiteral("griv%1.png").arg(numero), QImage::Format_RGB32);
    const QImage jpg = Image(QStringLiteral("griv%1.jpg").arg(numero), QImage::Format_RGB32);
    ASSERT_EQ(png.size(), QSize(LARGEUR_NID, HAUTEUR_NID));
    ASSERT_EQ(jpg.size(), png.size());

    const Compte c = Compter(png, vide, 30);
    EXPECT_EQ(c.couleurs[Jaune], attendu.jaunes) << "yellow chicks";
    EXPECT_EQ(c.couleurs[Bleu], attendu.bleus) << "blue chicks";
    EXPECT_EQ(c.couleurs[Rouge], attendu.rouges) << "red chicks";
    EXPECT_EQ(c.taches, numero / 10) << "chicks drawn apart from one another";
    EXPECT_GT(c.pluspetite, 700) << "every chick big enough to see";

    // The counting windows' file is the same drawing.
    double ecart = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) ecart += Ecart(png.pixel(x, y), jpg.pixel(x, y));
    EXPECT_LT(ecart / (3.0 * png.width() * png.height()), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Nids, Couvees, ::testing::ValuesIn(numeroscouvees()),
                         [](const ::testing::TestParamInfo<int>& i) { return "griv" + std::to_string(i.param); });

TEST(TableCouvees, LesCouleursDUnePageFontSesGrivons) {
    struct Cas {
        int page, variante;
        CouleursCouvee couleurs;
    };
    const Cas cas[] = {
        {3, 2, {2, 0, 0}},  {5, 1, {3, 0, 0}},  {5, 3, {2, 0, 1}},  {7, 3, {2, 0, 2}},  {7, 1, {3, 0, 1}},
        {17, 3, {3, 4, 2}}, {17, 2, {4, 3, 2}}, {19, 1, {5, 3, 2}}, {19, 2, {4, 4, 2}}, {23, 1, {5, 4, 3}},
    };
    for (const Cas& c : cas) {
        const int numero = numerocouvee(c.page, c.variante);
        EXPECT_EQ(couvee(numero), c.couleurs) << "page " << c.page << " variant " << c.variante;
        EXPECT_EQ(couvee(numero).total(), grivonsdelapage(c.page));
    }
    EXPECT_EQ(numerocouvee(9, 2), 52);
    EXPECT_EQ(numerocouvee(21, 3), 113);
    for (int hors : {0, 4, 25, 1}) EXPECT_EQ(numerocouvee(hors, 1), 0) << hors;
    EXPECT_EQ(numerocouvee(9, 0), 0);
    EXPECT_EQ(couvee(120), CouleursCouvee{});
    EXPECT_EQ(couvee(14), CouleursCouvee{});
}

}  // namespace
