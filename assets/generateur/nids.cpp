#include "nids.h"

#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string>

namespace gen {

// Each egg is the largest egg shape (about 1.3 times as long as wide, at most
// 44 px long) whose drawn pixels, with a 2 px margin, lie in the egg's click
// zone or in no other egg's (mostly in its own), that fits its hole picture
// and its hole bitmap, keeps 2 px from its neighbours and lets every hole
// bitmap cover only its own egg. Only egg 6, whose zone is small, reaches
// past its zone. The search was
// made once over centres, sizes and turns in 7.5 degree steps; ecrittrous
// checks every condition again on the drawn pixels.
const PlaceOeuf placesoeufs[13] = {
    {0, 0, 0, 0, 0},
    {85.5, 52.5, 15.0, 11.5, 22.5},     // 1
    {125.5, 85.5, 19.5, 15.0, -37.5},   // 2
    {63.5, 101.5, 17.0, 13.0, 60.0},    // 3
    {86.5, 169.5, 22.0, 17.0, 0.0},     // 4
    {170.5, 52.5, 17.0, 13.0, 52.5},    // 5
    {205.9, 76.5, 15.5, 11.9, -82.5},   // 6: past its small zone where no other zone lies
    {186.5, 111.5, 21.0, 16.5, -75.0},  // 7
    {205.5, 187.5, 22.0, 17.0, 0.0},    // 8
    {261.5, 51.5, 16.5, 13.0, 82.5},    // 9
    {258.5, 100.5, 15.5, 12.0, 60.0},   // 10
    {253.5, 150.5, 22.0, 17.0, 45.0},   // 11
    {304.5, 207.5, 22.0, 17.0, 45.0},   // 12
};

namespace {

constexpr int LN = LARGEUR_NID;
constexpr int HN = HAUTEUR_NID;
// Where the nest picture lies on the open-book picture (which itself lies at
// y 30 of the book window).
constexpr int XNID_LIVRE = GAUCHE_NID;
constexpr int YNID_LIVRE = HAUT_NID - 30;

// The nest outline: the eggs' hull grown by a rim, smoothed, kept inside the picture.
QPolygonF contournid() {
    std::vector<QPointF> points;
    for (int n = 1; n <= NB_OEUFS; ++n) {
        const PlaceOeuf& o = placesoeufs[n];
        const QPolygonF bord = cheminoeuf(QPointF(o.cx, o.cy), o.L + 7, o.W + 7, o.angle).toFillPolygon();
        points.insert(points.end(), bord.begin(), bord.end());
    }
    // Convex hull (monotone chain).
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto tour = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && tour(h[k - 2], h[k - 1], points[i]) <= 0) --k;
        h[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && tour(h[k - 2], h[k - 1], points[i - 1]) <= 0) --k;
        h[k++] = points[i - 1];
    }
    h.resize(k - 1);
    // In polar form around the middle of the eggs: the hull's radius, rounded
    // by repeated smoothing that never cuts inside the hull.
    const QPointF centre(178, 128);
    constexpr int PAS = 360;
    std::vector<double> rh(PAS, 0.0);
    for (int i = 0; i < PAS; ++i) {
        const double t = 2 * 3.14159265358979323846 * i / PAS;
        const QLineF rayon(centre, centre + QPointF(std::cos(t), std::sin(t)) * 1000);
        for (std::size_t j = 0; j < h.size(); ++j) {
            QPointF x;
            if (rayon.intersects(QLineF(h[j], h[(j + 1) % h.size()]), &x) == QLineF::BoundedIntersection)
                rh[i] = std::max(rh[i], QLineF(centre, x).length());
        }
    }
    auto lisse = [&](const std::vector<double>& r, int demi) {
        std::vector<double> s(PAS);
        for (int i = 0; i < PAS; ++i) {
            double somme = 0, poids = 0;
            for (int j = -demi; j <= demi; ++j) {
                const double w = std::exp(-0.5 * (j * j) / (demi * demi / 4.0));
                somme += w * r[(i + j + PAS) % PAS];
                poids += w;
            }
            s[i] = somme / poids;
        }
        return s;
    };
    std::vector<double> r = rh;
    for (int passe = 0; passe < 4; ++passe) {
        r = lisse(r, 40);
        for (int i = 0; i < PAS; ++i) r[i] = std::max(r[i], rh[i]);
    }
    r = lisse(r, 8);
    QPolygonF c;
    Alea a(17);
    for (int i = 0; i < PAS; ++i) {
        const double t = 2 * 3.14159265358979323846 * i / PAS;
        const double ri = std::max(r[i], rh[i] - 2) + 0.8 * std::sin(i * 0.9) + a.reel(-0.4, 0.4);
        const QPointF q = centre + QPointF(std::cos(t), std::sin(t)) * ri;
        c << QPointF(std::clamp(q.x(), 2.0, LN - 3.0), std::clamp(q.y(), 3.0, HN - 2.5));
    }
    return c;
}

constexpr double REBORD = 17;  // width of the straw rim

}  // namespace

// ---- The empty nest ------------------------------------------------------------------------

QImage fondnid(const QImage& livre) {
    QImage fond = livre.copy(XNID_LIVRE, YNID_LIVRE, LN, HN).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&fond);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QPolygonF contour = contournid();
    QPainterPath dehors;
    dehors.addPolygon(contour);
    dehors.closeSubpath();
    QPainterPathStroker st;
    st.setWidth(2 * REBORD);
    st.setJoinStyle(Qt::RoundJoin);
    const QPainterPath dedans = dehors.subtracted(st.createStroke(dehors)).simplified();
    const QPainterPath bord = dehors.subtracted(dedans);
    const QRectF boite = dehors.boundingRect();
    const QPointF centre = boite.center();

    // A soft shadow on the page, below and right of the nest.
    p.setPen(Qt::NoPen);
    for (int i = 5; i >= 1; --i) {
        QPainterPathStroker so;
        so.setWidth(i * 1.6);
        so.setJoinStyle(Qt::RoundJoin);
        p.setBrush(QColor(150, 110, 60, 16));
        const QPainterPath o = dehors.translated(2, 2.5);
        p.drawPath(so.createStroke(o).united(o));
    }

    // Straws sticking out of the outside of the rim.
    {
        Alea a(77);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 110; ++i) {
            const int j = a.entier(0, int(contour.size()) - 1);
            const QPointF m = contour[j];
            const QPointF t = contour[(j + 1) % contour.size()] - contour[(j + contour.size() - 1) % contour.size()];
            const double lt = std::max(1e-6, std::hypot(t.x(), t.y()));
            const QPointF dir = t / lt;
            const QPointF nrm(dir.y(), -dir.x());
            const double l = a.reel(9, 20);
            const QPointF d = (dir * std::cos(a.reel(-0.5, 0.5)) + nrm * a.reel(-0.3, 0.3)) * (l / 2);
            const QPointF dehorsv = nrm * a.reel(0, 3.5);
            const QColor t2 = a.entier(0, 1) ? couleurs::paille : couleurs::paillefoncee;
            p.setPen(QPen(t2, a.reel(1.0, 1.8), Qt::SolidLine, Qt::RoundCap));
            QPainterPath b;
            b.moveTo(m + dehorsv - d);
            b.quadTo(m + dehorsv * 2 + nrm * a.reel(-1, 2), m + dehorsv + d);
            p.drawPath(b);
        }
    }

    // The bed inside: warm straw, darker under the rim.
    QRadialGradient lit(centre + QPointF(0, 8), boite.width() / 2);
    lit.setColorAt(0.0, QColor(238, 204, 128));
    lit.setColorAt(0.75, QColor(218, 172, 96));
    lit.setColorAt(1.0, QColor(186, 134, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPath(dedans);
    dessinepaille(p, dedans, 1100, 11, 11);
    {
        p.save();
        p.setClipPath(dedans);
        for (int i = 0; i < 9; ++i) {
            p.setPen(QPen(QColor(120, 76, 28, 16), 2 + i * 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(dedans.translated(0, -2));
        }
        p.restore();
    }

    // The rim: a thick twisted ring of light straw.
    QLinearGradient anneau(0, boite.top(), 0, boite.bottom());
    anneau.setColorAt(0, QColor(246, 218, 146));
    anneau.setColorAt(1, QColor(228, 186, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(anneau);
    p.drawPath(bord);
    dessinepaille(p, bord, 1300, 14, 23, true, centre);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 44, 200), 1.4));
    p.drawPath(dehors);
    p.setPen(QPen(QColor(150, 100, 44, 140), 1.2));
    p.drawPath(dedans);

    // A faint hollow where each egg lies, so that the eggs sit in the straw.
    p.setPen(Qt::NoPen);
    for (int n = 1; n <= NB_OEUFS; ++n) {
        const PlaceOeuf& o = placesoeufs[n];
        p.setBrush(QColor(110, 66, 20, 22));
        p.drawPath(cheminoeuf(QPointF(o.cx + 1.5, o.cy + 2.5), o.L + 0.5, o.W + 0.5, o.angle));
    }
    p.end();
    return fond.convertToFormat(QImage::Format_RGB32);
}

// ---- Eggs -------------------------------------------------------------------------------------

StyleOeuf styleoeuf(int v, int n) {
    StyleOeuf s;
    s.graine = std::uint64_t(v * 100 + n + 1);
    const QColor blanc(255, 253, 246), creme(255, 244, 222), beige(246, 226, 196), sable(238, 212, 176),
        ivoire(255, 250, 232), peche(255, 236, 218);
    auto teinte = [&](QColor c) {
        s.fond = c;
        s.ombre = c.darker(124);
        s.trait = c.darker(150);
    };
    switch (v) {
        case 0:
            teinte(blanc);
            break;
        case 1:
            teinte(creme);
            s.taches = 5;
            break;
        case 2:
            teinte(beige);
            s.taches = 14;
            s.tache = QColor(176, 126, 84);
            break;
        case 3:
            teinte(n % 2 ? blanc : creme);
            break;
        case 4:
            teinte(sable);
            s.taches = 10;
            s.tache = QColor(150, 100, 60);
            break;
        case 5:
            teinte(blanc);
            s.taches = 8;
            s.tache = QColor(150, 170, 200);
            break;
        case 6:
            teinte(creme);
            s.taches = 24;
            s.tache = QColor(190, 150, 110);
            break;
        case 7:
            teinte(peche);
            break;
        case 8:
            teinte(n % 3 ? beige : blanc);
            s.taches = n % 3 ? 9 : 0;
            break;
        default:
            teinte(ivoire);
            s.taches = 7;
            s.tache = QColor(214, 170, 80);
            break;
    }
    // The outline stays a soft brown whatever the shell.
    s.trait = QColor(s.fond.red() * 0.62, s.fond.green() * 0.55, s.fond.blue() * 0.48);
    return s;
}

std::vector<int> numerosnids() {
    std::vector<int> n{0};
    for (int p = 2; p <= 22; p += 2)
        for (int v = 0; v < NB_VARIANTES; ++v) n.push_back(nidpage(p, v));
    return n;
}

QImage dessinenid(const QImage& fond, int numero) {
    QImage im = fond.copy();
    QPainter p(&im);
    for (int n : oeufsdunid(numero)) {
        const PlaceOeuf& o = placesoeufs[n];
        dessineoeuf(p, QPointF(o.cx, o.cy), o.L, o.W, o.angle, styleoeuf(numero % 10, n));
    }
    return im;
}

// ---- Checks: drawn eggs against zones, hole pictures and hole bitmaps --------------------------

namespace {

// A set of pixels of the nest picture.
struct Masque {
    std::vector<unsigned char> pixels = std::vector<unsigned char>(LN * HN, 0);
    bool dedans(int x, int y) const { return x >= 0 && y >= 0 && x < LN && y < HN && pixels[y * LN + x]; }
    void met(int x, int y) {
        if (x >= 0 && y >= 0 && x < LN && y < HN) pixels[y * LN + x] = 1;
    }
    QRect boite() const {
        QRect b;
        for (int y = 0; y < HN; ++y)
            for (int x = 0; x < LN; ++x)
                if (pixels[y * LN + x]) b |= QRect(x, y, 1, 1);
        return b;
    }
    Masque dilate(int r) const {
        Masque d;
        for (int y = 0; y < HN; ++y)
            for (int x = 0; x < LN; ++x)
                if (pixels[y * LN + x])
                    for (int j = -r; j <= r; ++j)
                        for (int i = -r; i <= r; ++i) d.met(x + i, y + j);
        return d;
    }
};

struct Geometrie {
    std::array<Masque, 13> oeuf;   // drawn pixels of each egg, in any variant
    std::array<Masque, 13> trou;   // pixels a hole covers: the egg grown by 1 px
    std::array<QRect, 13> bitmap;  // rectangle of each hole bitmap in the nest picture
};

[[noreturn]] void refuse(const std::string& message) {
    throw Echec("nest pictures: " + message);
}

std::string pt(int x, int y) {
    std::string s(1, '(');
    s += std::to_string(x);
    s += ", ";
    s += std::to_string(y);
    s += ')';
    return s;
}

Geometrie calcule() {
    Geometrie g;
    for (int n = 1; n <= NB_OEUFS; ++n) {
        const PlaceOeuf& o = placesoeufs[n];
        for (int v = 0; v < NB_VARIANTES; ++v) {
            QImage seul(LN, HN, QImage::Format_ARGB32_Premultiplied);
            seul.fill(Qt::transparent);
            QPainter p(&seul);
            dessineoeuf(p, QPointF(o.cx, o.cy), o.L, o.W, o.angle, styleoeuf(v, n));
            p.end();
            for (int y = 0; y < HN; ++y) {
                const QRgb* ligne = reinterpret_cast<const QRgb*>(seul.constScanLine(y));
                for (int x = 0; x < LN; ++x)
                    if (qAlpha(ligne[x]) > 0) g.oeuf[n].met(x, y);
            }
        }
        g.trou[n] = g.oeuf[n].dilate(1);
        const QRect b = g.trou[n].boite();
        const TrouOeuf& t = tabletrous[n];
        g.bitmap[n] = QRect(QPoint(t.dx, t.dy), b.bottomRight());
    }
    return g;
}

void verifie(const Geometrie& g) {
    for (int n = 1; n <= NB_OEUFS; ++n) {
        const std::string oeuf = "egg " + std::to_string(n);
        const QRect boite = g.oeuf[n].boite();
        if (boite.isEmpty()) refuse(oeuf + " is not drawn");
        // Every drawn pixel, and every pixel within 2 px of it, lies in the
        // egg's zone or in no zone at all; most of the egg lies in its zone.
        auto dansuneautre = [n](int x, int y) {
            for (int m = 1; m <= NB_OEUFS; ++m)
                if (m != n && danszoneoeuf(std::uint32_t(m), x, y)) return true;
            return false;
        };
        int dessines = 0, danslazone = 0;
        for (int y = 0; y < HN; ++y)
            for (int x = 0; x < LN; ++x) {
                if (!g.oeuf[n].dedans(x, y)) continue;
                ++dessines;
                if (danszoneoeuf(std::uint32_t(n), x, y)) ++danslazone;
                for (int j = -2; j <= 2; ++j)
                    for (int i = -2; i <= 2; ++i)
                        if (!danszoneoeuf(std::uint32_t(n), x + i, y + j) && dansuneautre(x + i, y + j))
                            refuse(oeuf + ": drawn pixel " + pt(x, y) +
                                   " is closer than 2 px to where another egg's zone lies outside its own");
            }
        if (danslazone * 10 < dessines * 8) refuse(oeuf + ": less than four fifths of it lies in its zone");
        // The hole covers the egg and stays inside its hole picture and its bitmap.
        const TrouOeuf& t = tabletrous[n];
        const QRect image(t.x - GAUCHE_NID, t.y - 20 - HAUT_NID, LARGEUR_TROU, HAUTEUR_TROU);
        const QRect trou = g.trou[n].boite();
        if (!image.contains(trou)) refuse(oeuf + ": its hole does not fit hole picture " + std::to_string(t.k));
        if (!QRect(0, 0, LN, HN).contains(trou)) refuse(oeuf + " leaves the nest picture");
        if (trou.left() < t.dx || trou.top() < t.dy)
            refuse(oeuf + ": its hole starts before hole bitmap " + std::to_string(t.k));
        // No overlap with the other eggs, and no bitmap over another egg or hole.
        for (int m = 1; m <= NB_OEUFS; ++m) {
            if (m == n) continue;
            const QRect& b = g.bitmap[n];
            for (int y = 0; y < HN; ++y)
                for (int x = 0; x < LN; ++x) {
                    if (g.oeuf[m].dedans(x, y) && g.trou[n].dedans(x, y))
                        refuse(oeuf + " touches egg " + std::to_string(m) + " at " + pt(x, y));
                    if (g.trou[m].dedans(x, y) && b.contains(x, y))
                        refuse("hole bitmap " + std::to_string(t.k) + " of " + oeuf + " covers egg " +
                               std::to_string(m) + " at " + pt(x, y));
                }
        }
    }
}

const Geometrie& geometrie() {
    static std::once_flag fait;
    static Geometrie g;
    static std::string erreur;
    std::call_once(fait, [] {
        try {
            g = calcule();
            verifie(g);
        } catch (const Echec& e) {
            erreur = e.what();
        }
    });
    if (!erreur.empty()) throw Echec(erreur);
    return g;
}

// The opened shell of egg n over the empty nest, in nest coordinates. Only
// pixels inside the egg's outline change.
QImage coquilleouverte(const QImage& fond, int n) {
    QImage calque = fond.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const PlaceOeuf& o = placesoeufs[n];
    const double L = o.L, W = o.W;
    QPainter p(&calque);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(o.cx, o.cy);
    p.rotate(o.angle);  // from here on the egg stands upright, narrow end up
    const QPainterPath oeuf = cheminoeuf(QPointF(0, 0), L, W, 0);
    p.setClipPath(oeuf);

    const QColor coque(255, 252, 244), ombre(230, 214, 186), trait(168, 128, 92), interieur(214, 190, 150);

    // A faint shadow where the egg lay.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 30, 40));
    p.drawPath(oeuf);

    // The bottom of the shell: a cup with a jagged rim.
    const double rebord = 0.02 * L;
    const int dents = W > 12 ? 4 : 3;
    QPainterPath coupe = zigzag(-1.3 * W, 1.3 * W, rebord, dents, 0.18 * L);
    coupe.lineTo(1.3 * W, 1.2 * L);
    coupe.lineTo(-1.3 * W, 1.2 * L);
    coupe.closeSubpath();
    const QPainterPath tasse = oeuf.intersected(coupe);
    QLinearGradient g(-W, 0, W, 0);
    g.setColorAt(0, coque);
    g.setColorAt(1, ombre);
    p.setPen(QPen(trait, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(tasse);
    // The inside of the cup, seen through the opening.
    QPainterPath creux;
    creux.addEllipse(QPointF(0, rebord + 0.08 * L), 0.74 * W, 0.24 * W);
    creux = creux.intersected(tasse);
    QLinearGradient gi(0, rebord - 0.2 * L, 0, rebord + 0.3 * W);
    gi.setColorAt(0, interieur.darker(118));
    gi.setColorAt(1, interieur);
    p.setPen(Qt::NoPen);
    p.setBrush(gi);
    p.drawPath(creux);

    // The top of the shell, lifted off and tilted beside the opening.
    QPainterPath haut = zigzag(-1.3 * W, 1.3 * W, -0.42 * L, dents - 1, -0.12 * L);
    haut.lineTo(1.3 * W, -1.3 * L);
    haut.lineTo(-1.3 * W, -1.3 * L);
    haut.closeSubpath();
    QTransform tr;
    tr.translate(0.16 * W, -0.62 * L);
    tr.rotate(-30);
    tr.scale(0.64, 0.64);
    tr.translate(0, 0.71 * L);
    const QPainterPath calotte = tr.map(oeuf.intersected(haut));
    p.setBrush(QColor(110, 70, 30, 50));
    p.drawPath(calotte.translated(0.8, 1.2));
    QLinearGradient gc(-0.5 * W, -L, 0.5 * W, -0.4 * L);
    gc.setColorAt(0, coque);
    gc.setColorAt(1, ombre);
    p.setPen(QPen(trait, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gc);
    p.drawPath(calotte);
    p.end();
    return calque.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QSize tailletrou(int n) {
    return geometrie().bitmap[n].size();
}

void ecritnid(const QImage& fond, int numero, const QString& dossier) {
    const Geometrie& g = geometrie();
    const QImage im = dessinenid(fond, numero);
    // The nest itself must be the same behind every set of eggs.
    const std::vector<int> oeufs = oeufsdunid(numero);
    for (int y = 0; y < HN; ++y)
        for (int x = 0; x < LN; ++x) {
            bool couvert = false;
            for (int n : oeufs) couvert = couvert || g.oeuf[n].dedans(x, y);
            if (!couvert && im.pixel(x, y) != fond.pixel(x, y))
                refuse("nest picture " + std::to_string(numero) + " differs from the empty nest at " + pt(x, y));
        }
    const QString base = dossier + "/oeufs" + QString::number(numero);
    enregistrepng(im, base + ".png");
    enregistrejpeg(im, base + ".jpg");
}

void ecrittrous(const QImage& fond, const QString& dossier) {
    const Geometrie& g = geometrie();
    for (int n = 1; n <= NB_OEUFS; ++n) {
        const TrouOeuf& t = tabletrous[n];
        const QImage calque = coquilleouverte(fond, n);

        // Hole picture: the opened shell where the egg was, transparent elsewhere.
        const QPoint coin(t.x - GAUCHE_NID, t.y - 20 - HAUT_NID);
        QImage image(LARGEUR_TROU, HAUTEUR_TROU, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < HAUTEUR_TROU; ++y)
            for (int x = 0; x < LARGEUR_TROU; ++x)
                if (g.trou[n].dedans(coin.x() + x, coin.y() + y))
                    image.setPixel(x, y, calque.pixel(coin.x() + x, coin.y() + y) | 0xFF000000u);

        // Hole bitmap: the empty nest with the opened shell, over its rectangle.
        const QRect r = g.bitmap[n];
        const QImage bitmap = calque.copy(r);

        // Where the hole picture is opaque, both show the same pixels, and the
        // opaque part hides the whole egg.
        for (int y = 0; y < HAUTEUR_TROU; ++y)
            for (int x = 0; x < LARGEUR_TROU; ++x) {
                const QPoint q = coin + QPoint(x, y);
                const bool opaque = qAlpha(image.pixel(x, y)) == 255;
                if (g.oeuf[n].dedans(q.x(), q.y()) && !opaque)
                    refuse("hole picture " + std::to_string(t.k) + " leaves egg " + std::to_string(n) + " visible at " +
                           pt(q.x(), q.y()));
                if (opaque &&
                    (!r.contains(q) || (bitmap.pixel(q - r.topLeft()) & 0xFFFFFFu) != (image.pixel(x, y) & 0xFFFFFFu)))
                    refuse("hole picture and hole bitmap " + std::to_string(t.k) + " differ at " + pt(q.x(), q.y()));
            }
        const QString base = dossier + "/trou" + QString::number(t.k);
        enregistrepng(image, base + ".png");
        enregistrebmp(bitmap, base + ".bmp");
    }
}

}  // namespace gen
