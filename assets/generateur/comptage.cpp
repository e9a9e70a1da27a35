#include "comptage.h"

#include "commun.h"
#include "couvees.h"
#include "zones/paniers.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <set>

namespace gen {

namespace {

constexpr int LARGEUR_PANIER = 177;
constexpr int HAUTEUR_PANIER = 90;

// The wicker stays brown, well away from the yellow of the chicks.
const QColor OSIER(176, 112, 52);
const QColor OSIERCLAIR(210, 148, 84);
const QColor OSIERFONCE(120, 70, 30);
const QColor OSIERTRAIT(86, 48, 20);

// Front wall's top edge: a gentle curve, lowest in the middle.
double hautdevant(double x) {
    const double u = (x - LARGEUR_PANIER / 2.0) / 80.0;
    return 60 + 6 * (1 - u * u);
}

// The handle and the inside of the basket, drawn before what it holds.
void dessinefond(QPainter& p) {
    QPainterPath anse;
    anse.moveTo(24, 62);
    anse.cubicTo(26, 2, 151, 2, 153, 62);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(OSIERTRAIT, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anse);
    p.setPen(QPen(OSIER, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anse);
    p.setPen(QPen(OSIERCLAIR, 1.4, Qt::DashLine, Qt::RoundCap));
    p.drawPath(anse);

    // The opening: a flat oval, dark inside.
    QPainterPath bouche;
    bouche.addEllipse(QPointF(88.5, 60), 79, 9);
    p.setPen(QPen(OSIERTRAIT, 1.2));
    p.setBrush(OSIERFONCE);
    p.drawPath(bouche);
}

// The front wall over the bottom of what the basket holds.
void dessinedevant(QPainter& p) {
    QPainterPath mur;
    mur.moveTo(9.5, hautdevant(9.5));
    for (double x = 9.5; x <= 167.5; x += 2) mur.lineTo(x, hautdevant(x));
    mur.lineTo(154, 87);
    mur.quadTo(88.5, 90, 23, 87);
    mur.closeSubpath();
    QLinearGradient g(0, 60, 0, 88);
    g.setColorAt(0, OSIERCLAIR);
    g.setColorAt(1, OSIER);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(mur);
    // Woven bands and upright stakes.
    p.save();
    p.setClipPath(mur);
    p.setBrush(Qt::NoBrush);
    for (int rang = 0; rang < 5; ++rang) {
        const double y = 69 + rang * 4.4;
        for (double x = 8 + (rang % 2) * 7; x < 170; x += 14) {
            QPainterPath brin;
            brin.moveTo(x, y);
            brin.quadTo(x + 7, y - 2.4, x + 14, y);
            p.setPen(QPen(OSIERFONCE, 1.1, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(brin);
        }
    }
    p.setPen(QPen(OSIERTRAIT, 1.3));
    for (double x = 16; x < 165; x += 14) p.drawLine(QPointF(x, 58), QPointF(x + (x - 88.5) * -0.08, 90));
    p.restore();
    p.setPen(QPen(OSIERTRAIT, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mur);
    // The rim: a thick rope along the front edge.
    QPainterPath bord;
    bord.moveTo(9, hautdevant(9));
    for (double x = 9; x <= 168; x += 2) bord.lineTo(x, hautdevant(x));
    p.setPen(QPen(OSIERTRAIT, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bord);
    p.setPen(QPen(OSIERCLAIR, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bord);
    p.setPen(QPen(OSIER, 1.2, Qt::DotLine, Qt::RoundCap));
    p.drawPath(bord);
}

// Centres of n things in the basket: one row up to four (five for eggs),
// else a front row and a back row set between its gaps.
struct Rangees {
    std::vector<QPointF> centres;  // back row first, so the front row covers it
};

Rangees rangees(int n, int parrang, double pas, double yavant, double yarriere) {
    Rangees r;
    if (n <= parrang) {
        for (int i = 0; i < n; ++i) r.centres.push_back({88.5 + (i - (n - 1) / 2.0) * pas, yavant});
        return r;
    }
    const int devant = (n + 1) / 2, derriere = n / 2;
    for (int i = 0; i < derriere; ++i) r.centres.push_back({88.5 + (i - (derriere - 1) / 2.0) * pas, yarriere});
    for (int i = 0; i < devant; ++i) r.centres.push_back({88.5 + (i - (devant - 1) / 2.0) * pas, yavant});
    return r;
}

QImage fondpanier(const QColor& fond) {
    QImage im(LARGEUR_PANIER, HAUTEUR_PANIER, QImage::Format_ARGB32_Premultiplied);
    im.fill(fond);
    return im;
}

// A sticker: a glossy round dot with a white ring, readable on any chick.
const QColor TEINTESPASTILLES[4] = {QColor(40, 170, 70), QColor(214, 46, 160), QColor(36, 64, 170),
                                    QColor(250, 128, 10)};

}  // namespace

QImage pastille(int c) {
    QImage im = imagevide(15, 15);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor t = TEINTESPASTILLES[std::clamp(c, 1, 4) - 1];
    const QPointF centre(7.5, 7.5);
    p.setPen(QPen(t.darker(170), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 6.9, 6.9);
    QRadialGradient g(centre + QPointF(-1.8, -1.8), 6.5);
    g.setColorAt(0, t.lighter(150));
    g.setColorAt(0.6, t);
    g.setColorAt(1, t.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, 5.2, 5.2);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(centre + QPointF(-2, -2.2), 1.5, 1.1);
    p.end();
    return im;
}

QImage panieroeufs(int n) {
    QImage im = fondpanier(fenetres::oeufs);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    dessinefond(p);
    // Up to five eggs in one row, else two rows of up to eight; every egg
    // whole above the rim but its very bottom, none touching another.
    const bool grand = n <= 5;
    const double L = grand ? 13.5 : 10.5, W = grand ? 10.5 : 8.0;
    // The front row's bottoms tuck just behind the rim; the back row stands
    // clear above the front row.
    const double yavant = 63 - L;
    const Rangees r = rangees(n, 5, grand ? 28 : 19, yavant, yavant - 2 * L - 2);
    Alea a(std::uint64_t(n) + 400);
    for (std::size_t i = 0; i < r.centres.size(); ++i) {
        StyleOeuf s;
        s.fond = QColor(252, 240, 214);
        s.ombre = QColor(226, 200, 160);
        s.trait = QColor(150, 104, 62);
        s.taches = a.entier(0, 1) ? 3 : 0;
        s.graine = std::uint64_t(n * 20 + int(i));
        dessineoeuf(p, r.centres[i], L, W, a.reel(-12, 12), s);
    }
    dessinedevant(p);
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

QImage paniergrivons(int n, Couleur couleur) {
    const QColor fond = couleur == Couleur::Jaune  ? fenetres::jaune
                        : couleur == Couleur::Bleu ? fenetres::bleu
                                                   : fenetres::rouge;
    QImage im = fondpanier(fond);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    dessinefond(p);
    const bool grand = n <= 4;
    const double rayon = grand ? 12.5 : 10;
    // The front row's toes sit just behind the rim; the back row stands clear
    // above it (a chick spans 1.4 r above its centre and 1.27 r below).
    const double yavant = 64 - 1.27 * rayon;
    const Rangees r = rangees(n, 4, grand ? 34 : 27, yavant, yavant - 2.67 * rayon - 2);
    Alea a(std::uint64_t(n) * 3 + std::uint64_t(couleur) + 900);
    for (const QPointF& c : r.centres) {
        StyleGrivon s = stylecouleur(couleur);
        s.becOuvert = a.entier(0, 2) == 0;
        s.regard = 0.08 * a.entier(-1, 1);
        dessinegrivon(p, c, rayon, s);
    }
    dessinedevant(p);
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

QImage gomme(const QColor& fond) {
    QImage im = fond.alpha() == 0 ? imagevide(49, 49) : QImage(49, 49, QImage::Format_ARGB32_Premultiplied);
    if (fond.alpha() != 0) im.fill(fond);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Crumbs rubbed off under the eraser.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 120, 140));
    for (const QPointF& m : {QPointF(6, 44), QPointF(11, 46), QPointF(17, 45.5), QPointF(3.5, 39)})
        p.drawEllipse(m, 1.6, 1.2);

    // A two-tone rubber block, tilted.
    p.translate(26, 23);
    p.rotate(-35);
    const QRectF bloc(-19, -10, 38, 20);
    QPainterPath rose, bleu;
    rose.addRoundedRect(QRectF(-19, -10, 20, 20), 3.5, 3.5);
    bleu.addRoundedRect(QRectF(-1, -10, 20, 20), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 80, 50));
    p.drawRoundedRect(bloc.translated(1.5, 2), 3.5, 3.5);
    QLinearGradient gr(0, -10, 0, 10);
    gr.setColorAt(0, QColor(255, 176, 190));
    gr.setColorAt(1, QColor(236, 120, 146));
    p.setBrush(gr);
    p.drawPath(rose);
    QLinearGradient gb(0, -10, 0, 10);
    gb.setColorAt(0, QColor(120, 170, 240));
    gb.setColorAt(1, QColor(60, 110, 200));
    p.setBrush(gb);
    p.drawPath(bleu);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 60, 90), 1.3));
    p.drawRoundedRect(bloc, 3.5, 3.5);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-16, -6.5), QPointF(15, -6.5));
    p.end();
    return fond.alpha() == 0 ? im.convertToFormat(QImage::Format_ARGB32) : im.convertToFormat(QImage::Format_RGB32);
}

QImage imagesortie(const QColor& fond) {
    QImage im = fond.alpha() == 0 ? imagevide(90, 45) : QImage(90, 45, QImage::Format_ARGB32_Premultiplied);
    if (fond.alpha() != 0) im.fill(fond);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // An open door with the light outside and an arrow going out.
    const QRectF cadre(4, 4, 24, 37);
    p.setPen(QPen(QColor(96, 60, 30), 1.4));
    p.setBrush(QColor(255, 238, 150));
    p.drawRect(cadre);
    QPainterPath porte;
    porte.moveTo(cadre.left(), cadre.top());
    porte.lineTo(cadre.left() + 13, cadre.top() + 4);
    porte.lineTo(cadre.left() + 13, cadre.bottom() + 2);
    porte.lineTo(cadre.left(), cadre.bottom());
    porte.closeSubpath();
    QLinearGradient gp(cadre.left(), 0, cadre.left() + 13, 0);
    gp.setColorAt(0, QColor(176, 104, 50));
    gp.setColorAt(1, QColor(140, 80, 36));
    p.setBrush(gp);
    p.drawPath(porte);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 80));
    p.drawEllipse(QPointF(cadre.left() + 10.5, cadre.center().y() + 2), 1.4, 1.4);
    QPainterPath fleche;
    fleche.moveTo(15, 20);
    fleche.lineTo(24, 20);
    fleche.lineTo(24, 15);
    fleche.lineTo(33, 23);
    fleche.lineTo(24, 31);
    fleche.lineTo(24, 26);
    fleche.lineTo(15, 26);
    fleche.closeSubpath();
    p.setPen(QPen(QColor(20, 110, 40), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(60, 180, 80));
    p.drawPath(fleche);

    // The word, in the book's handwriting.
    QFont f(policemanuscrite());
    f.setPixelSize(21);
    QPainterPath mot;
    mot.addText(0, 0, f, QStringLiteral("Sortir"));
    const QRectF b = mot.boundingRect();
    mot.translate(QPointF(62, 23) - b.center());
    p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mot);
    p.setPen(QPen(couleurs::violet, 0.8));
    p.setBrush(couleurs::violet);
    p.drawPath(mot);
    p.end();
    return fond.alpha() == 0 ? im.convertToFormat(QImage::Format_ARGB32) : im.convertToFormat(QImage::Format_RGB32);
}

void ajoutecomptage(std::vector<std::function<void()>>& travaux, const QString& images) {
    const QString dossier = images + "/";
    for (int c = 1; c <= 4; ++c)
        travaux.push_back([=] { enregistrepng(pastille(c), dossier + QStringLiteral("pastill%1.png").arg(c)); });

    // One egg basket per number the egg window shows; 12 is also the picture
    // every workspace shows before its page's own.
    std::set<int> oeufs{12};
    for (const PaniersOeufs& page : tablepaniersoeufs) oeufs.insert(page.begin(), page.end());
    for (int n : oeufs)
        travaux.push_back([=] { enregistrejpeg(panieroeufs(n), dossier + QStringLiteral("panier%1.jpg").arg(n)); });

    const struct {
        Couleur couleur;
        const char* suffixe;
        QColor fond;
        const char* lettre;
    } couleursfenetres[] = {
        {Couleur::Jaune, "jau", fenetres::jaune, "j"},
        {Couleur::Bleu, "bleu", fenetres::bleu, "b"},
        {Couleur::Rouge, "rou", fenetres::rouge, "r"},
    };
    for (const auto& f : couleursfenetres) {
        for (int n : paniersdecouleur(f.couleur)) {
            const QString nom = dossier + QStringLiteral("panier%1%2.jpg").arg(n).arg(QLatin1String(f.suffixe));
            const Couleur c = f.couleur;
            travaux.push_back([=] { enregistrejpeg(paniergrivons(n, c), nom); });
        }
        const QString l = QLatin1String(f.lettre);
        const QColor fond = f.fond;
        travaux.push_back([=] { enregistrejpeg(gomme(fond), dossier + "gommef" + l + ".jpg"); });
        travaux.push_back([=] { enregistrejpeg(imagesortie(fond), dossier + "icoextf" + l + ".jpg"); });
    }
    travaux.push_back([=] { enregistrejpeg(gomme(fenetres::tous), dossier + "gommefv.jpg"); });
    travaux.push_back([=] { enregistrejpeg(imagesortie(fenetres::tous), dossier + "icoextfv.jpg"); });
    travaux.push_back([=] { enregistrepng(gomme(Qt::transparent), dossier + "gomme.png"); });
    travaux.push_back([=] { enregistrepng(imagesortie(Qt::transparent), dossier + "icoext.png"); });
}

}  // namespace gen
