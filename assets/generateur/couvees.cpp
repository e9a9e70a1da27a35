#include "couvees.h"

#include "zones/tablesoeufs.h"

#include <QPainter>

#include <algorithm>

namespace gen {

StyleGrivon stylecouleur(Couleur c) {
    StyleGrivon s;
    switch (c) {
        case Couleur::Jaune:
            break;
        case Couleur::Bleu:
            s.corps = QColor(92, 160, 240);
            s.clair = QColor(176, 214, 255);
            s.ombre = QColor(48, 108, 206);
            break;
        case Couleur::Rouge:
            s.corps = QColor(238, 72, 64);
            s.clair = QColor(255, 150, 136);
            s.ombre = QColor(196, 36, 40);
            break;
    }
    return s;
}

namespace {

// Chicks per row, top row first: rows of at most four, the longer rows on top.
std::vector<int> rangs(int c) {
    switch (c) {
        case 1:
        case 2:
        case 3:
            return {c};
        case 4:
            return {2, 2};
        case 5:
            return {3, 2};
        case 6:
            return {3, 3};
        case 7:
            return {4, 3};
        case 8:
            return {4, 4};
        case 9:
            return {3, 3, 3};
        case 10:
            return {3, 4, 3};
        case 11:
            return {4, 4, 3};
        default:
            return {4, 4, 4};
    }
}

struct Place {
    QPointF centre;
    double r;
};

// Where the chicks of a nest of c sit: rows centred on the straw bed, each
// chick (tuft, raised wings and feet included) at least 8 px from the next.
std::vector<Place> places(int c) {
    const std::vector<int> r = rangs(c);
    const int plus = *std::max_element(r.begin(), r.end());
    const double rayon = std::min(r.size() == 1   ? 28.0
                                  : r.size() == 2 ? 24.0
                                                  : 19.0,
                                  plus <= 2   ? 28.0
                                  : plus == 3 ? 24.0
                                              : 20.0);
    const double pas = 2.75 * rayon + 8;
    // The chick's body centre lies 1.4 r below its tuft and 1.27 r above its toes.
    const double hauteur = 2.67 * rayon + 9;
    const double milieu = 120;
    std::vector<Place> p;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const double y = milieu + (double(i) - (r.size() - 1) / 2.0) * hauteur + 0.07 * rayon;
        const double decale = r.size() > 1 ? (i % 2 ? -6.0 : 6.0) : 0.0;
        for (int j = 0; j < r[i]; ++j) {
            const double x = 186 + decale + (j - (r[i] - 1) / 2.0) * pas;
            p.push_back({QPointF(x, y), rayon});
        }
    }
    return p;
}

}  // namespace

QImage dessinecouvee(const QImage& fond, int numero) {
    const CouleursCouvee cc = couvee(numero);
    std::vector<Couleur> couleurs;
    for (int i = 0; i < cc.jaunes; ++i) couleurs.push_back(Couleur::Jaune);
    for (int i = 0; i < cc.bleus; ++i) couleurs.push_back(Couleur::Bleu);
    for (int i = 0; i < cc.rouges; ++i) couleurs.push_back(Couleur::Rouge);
    // The colours mixed over the nest, the same mix at every build.
    Alea a(std::uint64_t(numero) * 31 + 7);
    for (std::size_t i = couleurs.size(); i > 1; --i)
        std::swap(couleurs[i - 1], couleurs[std::size_t(a.entier(0, int(i) - 1))]);

    QImage im = fond.copy().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    const std::vector<Place> ou = places(int(couleurs.size()));
    for (std::size_t i = 0; i < couleurs.size(); ++i) {
        const Place& pl = ou[i];
        StyleGrivon s = stylecouleur(couleurs[i]);
        s.ailesLevees = a.entier(0, 3) == 0;
        s.becOuvert = a.entier(0, 2) == 0;
        s.regard = 0.08 * a.entier(-1, 1);
        // A soft shadow in the straw under the feet.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 66, 20, 60));
        p.drawEllipse(pl.centre + QPointF(0, 1.15 * pl.r), 0.8 * pl.r, 0.14 * pl.r);
        dessinegrivon(p, pl.centre, pl.r, s);
    }
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

void ajoutecouvees(std::vector<std::function<void()>>& travaux, const QImage& fond, const QString& images) {
    for (int numero : numeroscouvees()) {
        travaux.push_back([&fond, images, numero] {
            const QImage im = dessinecouvee(fond, numero);
            const QString base = images + "/griv" + QString::number(numero);
            enregistrepng(im, base + ".png");
            enregistrejpeg(im, base + ".jpg");
        });
    }
}

}  // namespace gen
