/*
 * Implements the shared drawing tools: a seeded generator, the egg, chick, straw and basket
 * painters, a zigzag path, the font lookup and the image writers. Alea supplies every random
 * choice, so the same seed and the same order of draws give the same picture. dessineoeuf builds
 * on cheminoeuf for both its outline and its clipping region. Each of the four painters brackets
 * its work in save/restore, so the caller's pen, brush, clip and transform come back unchanged.
 * The writers report any failure by throwing Echec.
 */
#include "commun.h"

#include <QFontDatabase>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <exception>
#include <numbers>

namespace gen {

// ---- Randomness -------------------------------------------------------------------

std::uint64_t Alea::suivant() {
    // splitmix64: tiny, fast and the same on every machine.
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    // Each call first advances the state by a fixed step, then scrambles a copy of it, so the
    // state itself is never scrambled.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Alea::reel(double min, double max) {
    // Shifting right by 11 keeps the top 53 bits, and dividing by 2^53 maps them into [0, 1). The
    // result therefore lies in [min, max), and max itself is never reached.
    return min + (max - min) * double(suivant() >> 11) * (1.0 / 9007199254740992.0);
}

int Alea::entier(int min, int max) {
    // Takes the draw modulo the count of allowed values. For example, entier(0, 5) takes suivant()
    // % 6, which gives 0 to 5, so both ends are included.
    return min + int(suivant() % std::uint64_t(max - min + 1));
}

// ---- Egg ---------------------------------------------------------------------------

namespace {
// The width at parameter t is scaled by 1 - POINTE*cos t. This gives 0.88 at the narrow tip (t =
// 0), 1 at the middle and 1.12 at the base.
constexpr double POINTE = 0.12;  // how much narrower the top of the egg is than its base
// The outline is a polygon with this many straight segments, not a curve.
constexpr int PAS_CONTOUR = 96;
}  // namespace

QPainterPath cheminoeuf(QPointF c, double L, double W, double angle) {
    const double th = angle * std::numbers::pi / 180.0;
    // In Qt's y-down coordinates, angle 0 gives axe = (0, -1), pointing up the page. Angle 90
    // gives (1, 0), to the right, so positive angles turn clockwise on screen.
    const QPointF axe(std::sin(th), -std::cos(th));  // towards the narrow end
    const QPointF travers(std::cos(th), std::sin(th));
    QPainterPath chemin;
    for (int i = 0; i < PAS_CONTOUR; ++i) {
        const double t = 2 * std::numbers::pi * i / PAS_CONTOUR;
        const double u = L * std::cos(t);
        // u runs from +L at the narrow end (t = 0) to -L at the base (t = pi). Only the width term
        // is skewed by POINTE.
        const double v = W * (1 - POINTE * std::cos(t)) * std::sin(t);
        const QPointF q = c + u * axe + v * travers;
        if (i == 0)
            chemin.moveTo(q);
        else
            chemin.lineTo(q);
    }
    chemin.closeSubpath();
    return chemin;
}

void dessineoeuf(QPainter& p, QPointF c, double L, double W, double angle, const StyleOeuf& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QPainterPath dehors = cheminoeuf(c, L, W, angle);
    p.setBrush(style.trait);
    p.drawPath(dehors);

    // The whole egg is first filled in trait. The inner egg, 1.4 smaller on each half-axis, then
    // covers it, leaving a rim of that thickness as the outline. For example, L=13.5 and W=10.5
    // give an inner egg of 12.1 by 9.1.
    const double ep = 1.4;  // outline thickness
    const QPainterPath dedans = cheminoeuf(c, L - ep, W - ep, angle);
    // Recomputes the same axis vectors as cheminoeuf, so speckles are placed in the egg's own
    // turned frame.
    const double th = angle * std::numbers::pi / 180.0;
    const QPointF axe(std::sin(th), -std::cos(th));
    const QPointF travers(std::cos(th), std::sin(th));
    // Light comes from the upper left of the page, whatever the egg's turn.
    const QPointF lumiere = c + QPointF(-0.35 * W, -0.4 * W);
    // The radius scales with the egg's larger half-axis, so the shading spreads the same way at
    // any size.
    QRadialGradient degrade(lumiere, 1.9 * std::max(L, W));
    degrade.setColorAt(0.0, style.fond.lighter(104));
    degrade.setColorAt(0.45, style.fond);
    degrade.setColorAt(1.0, style.ombre);
    p.setBrush(degrade);
    p.drawPath(dedans);

    // The clip keeps speckles and the glint inside the inner egg. Without it, speckles near the
    // edge would spill over the rim.
    p.setClipPath(dedans, Qt::IntersectClip);
    if (style.taches > 0) {
        // The generator is seeded from the style, so a given graine always scatters its speckles
        // identically, whatever else the caller draws.
        Alea a(style.graine);
        for (int i = 0; i < style.taches; ++i) {
            // Speckle centres stay within 85% of each half-axis. Their radii are in page axes and
            // are not turned with the egg.
            const double u = a.reel(-0.85, 0.85) * L;
            const double v = a.reel(-0.85, 0.85) * W;
            const double r = a.reel(0.6, 1.5);
            QColor t = style.tache;
            t.setAlpha(a.entier(120, 210));
            p.setBrush(t);
            p.drawEllipse(c + u * axe + v * travers, r * a.reel(0.8, 1.3), r);
        }
    }
    // A soft glint.
    QColor reflet(255, 255, 255, 200);
    p.setBrush(reflet);
    const QPointF g = lumiere + QPointF(0.05 * W, 0.05 * W);
    p.drawEllipse(g, 0.22 * W, 0.3 * W);
    p.restore();
}

// ---- Chick ---------------------------------------------------------------------------

void dessinegrivon(QPainter& p, QPointF c, double r, const StyleGrivon& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor contour = s.ombre.darker(135);
    // The stroke width never drops below 1 px. For r = 12.5 it stays 1, and for r = 20 it is 1.2.
    const double ep = std::max(1.0, r * 0.06);

    // Feet first, under the body.
    if (s.pattes) {
        QPen pp(couleurs::orange, std::max(1.2, r * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pp);
        // cote mirrors each foot: -1 is the left foot and +1 the right. Each leg drops 0.3r and
        // ends in three toes splayed at -0.18r, 0 and +0.18r.
        for (int cote : {-1, 1}) {
            const QPointF h = c + QPointF(cote * 0.35 * r, 0.85 * r);
            const QPointF b = h + QPointF(0, 0.3 * r);
            p.drawLine(h, b);
            for (int d : {-1, 0, 1}) p.drawLine(b, b + QPointF(d * 0.18 * r, 0.12 * r));
        }
    }

    // Wings behind the body when raised.
    auto aile = [&](int cote, bool levee) {
        QPainterPath a;
        const QPointF base = c + QPointF(cote * 0.72 * r, 0.15 * r);
        if (levee) {
            a.moveTo(base + QPointF(0, -0.2 * r));
            a.quadTo(base + QPointF(cote * 0.55 * r, -0.75 * r), base + QPointF(cote * 0.62 * r, -0.55 * r));
            a.quadTo(base + QPointF(cote * 0.5 * r, 0.05 * r), base + QPointF(-cote * 0.05 * r, 0.25 * r));
        } else {
            a.moveTo(base + QPointF(-cote * 0.05 * r, -0.3 * r));
            a.quadTo(base + QPointF(cote * 0.38 * r, -0.1 * r), base + QPointF(cote * 0.2 * r, 0.42 * r));
            a.quadTo(base + QPointF(-cote * 0.05 * r, 0.38 * r), base + QPointF(-cote * 0.12 * r, 0.2 * r));
        }
        a.closeSubpath();
        p.setPen(QPen(contour, ep, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(s.ombre);
        p.drawPath(a);
    };
    // Raised wings are painted before the body so the body covers their roots. Lowered wings are
    // painted after it, further down, so they lie on top.
    if (s.ailesLevees) {
        aile(-1, true);
        aile(1, true);
    }

    // Body: a soft pear, a little wider at the bottom.
    QPainterPath corps;
    corps.addEllipse(c + QPointF(0, 0.12 * r), 0.95 * r, 0.88 * r);
    QPainterPath tete;
    tete.addEllipse(c + QPointF(0, -0.32 * r), 0.78 * r, 0.7 * r);
    corps = corps.united(tete);
    // A tuft of three feathers on top.
    QPainterPath houppe;
    const QPointF sommet = c + QPointF(0, -0.98 * r);
    houppe.moveTo(sommet + QPointF(-0.12 * r, 0.08 * r));
    houppe.quadTo(sommet + QPointF(-0.3 * r, -0.3 * r), sommet + QPointF(-0.05 * r, -0.22 * r));
    houppe.quadTo(sommet + QPointF(0.02 * r, -0.42 * r), sommet + QPointF(0.12 * r, -0.2 * r));
    houppe.quadTo(sommet + QPointF(0.32 * r, -0.3 * r), sommet + QPointF(0.14 * r, 0.08 * r));
    houppe.closeSubpath();
    // Merging the body, head and tuft into one simplified path means the outline stroke follows
    // only the outer edge, with no seams where the shapes overlap.
    corps = corps.united(houppe).simplified();
    QRadialGradient g(c + QPointF(-0.3 * r, -0.5 * r), 1.7 * r);
    g.setColorAt(0, s.clair);
    g.setColorAt(0.55, s.corps);
    g.setColorAt(1, s.ombre);
    p.setPen(QPen(contour, ep, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(corps);

    if (!s.ailesLevees) {
        aile(-1, false);
        aile(1, false);
    }

    // Face.
    const double yeux = -0.38 * r;
    for (int cote : {-1, 1}) {
        const QPointF o = c + QPointF(cote * 0.3 * r + s.regard * r, yeux);
        if (s.dort) {
            QPainterPath paupiere;
            paupiere.moveTo(o + QPointF(-0.12 * r, 0));
            // The control point lies below the ends, so the closed lid is a downward-dipping arc.
            // It is stroked only, since the brush is set to none.
            paupiere.quadTo(o + QPointF(0, 0.1 * r), o + QPointF(0.12 * r, 0));
            p.setPen(QPen(couleurs::oeil, std::max(1.0, r * 0.05), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(paupiere);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(couleurs::oeil);
            p.drawEllipse(o, 0.11 * r, 0.14 * r);
            p.setBrush(Qt::white);
            p.drawEllipse(o + QPointF(-0.035 * r, -0.05 * r), 0.04 * r, 0.045 * r);
        }
        p.setPen(Qt::NoPen);
        QColor j = couleurs::joue;
        j.setAlpha(170);
        p.setBrush(j);
        p.drawEllipse(c + QPointF(cote * 0.5 * r, yeux + 0.24 * r), 0.13 * r, 0.08 * r);
    }
    // This pen stays in force for every beak part, including the throat.
    p.setPen(QPen(couleurs::orangefonce, std::max(0.8, r * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(couleurs::orange);
    const QPointF bec = c + QPointF(s.regard * r, yeux + 0.16 * r);
    if (s.becOuvert) {
        QPainterPath haut;
        haut.moveTo(bec + QPointF(-0.15 * r, 0));
        haut.lineTo(bec + QPointF(0.15 * r, 0));
        haut.lineTo(bec + QPointF(0, 0.13 * r));
        haut.closeSubpath();
        QPainterPath bas;
        bas.moveTo(bec + QPointF(-0.11 * r, 0.1 * r));
        bas.lineTo(bec + QPointF(0.11 * r, 0.1 * r));
        bas.lineTo(bec + QPointF(0, 0.24 * r));
        bas.closeSubpath();
        // Order matters here: throat first, then the lower jaw, then the upper jaw. Each later
        // part covers the earlier ones, so the red shows only in the gap between the jaws.
        p.setBrush(QColor(200, 70, 60));
        QPainterPath gorge;
        gorge.addEllipse(bec + QPointF(0, 0.1 * r), 0.09 * r, 0.07 * r);
        p.drawPath(gorge);
        p.setBrush(couleurs::orange);
        p.drawPath(bas);
        p.drawPath(haut);
    } else {
        QPainterPath b;
        b.moveTo(bec + QPointF(-0.14 * r, 0));
        b.lineTo(bec + QPointF(0.14 * r, 0));
        b.lineTo(bec + QPointF(0, 0.17 * r));
        b.closeSubpath();
        p.drawPath(b);
    }
    p.restore();
}

// ---- Straw ---------------------------------------------------------------------------------

void dessinepaille(QPainter& p, const QPainterPath& region, int brins, double longueur, std::uint64_t graine,
                   bool suitcontour, QPointF centre) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Straws are clipped to the region, so even strands whose middle lies near the edge never
    // stick out.
    p.setClipPath(region, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    Alea a(graine);
    const QRectF boite = region.boundingRect();
    const QColor teintes[] = {couleurs::pailleclaire, couleurs::paille,      couleurs::paillefoncee,
                              QColor(236, 196, 110),  QColor(250, 228, 160), QColor(200, 150, 70)};
    int faits = 0;
    // Rejection sampling: a random point in the bounding box is kept only if it lies inside the
    // region. Attempts are capped at 20 per straw, so a thin region may get fewer straws than
    // asked. For example, 50 straws allow at most 1000 tries.
    for (int essais = 0; faits < brins && essais < brins * 20; ++essais) {
        const QPointF m(a.reel(boite.left(), boite.right()), a.reel(boite.top(), boite.bottom()));
        if (!region.contains(m)) continue;
        double ang;
        if (suitcontour) {
            // Along the ring around centre, with a little wander.
            const QPointF d = m - centre;
            // The direction from the centre plus a quarter turn is the tangent of the circle
            // through m. Up to 0.35 rad of wander is added on top.
            ang = std::atan2(d.y(), d.x()) + std::numbers::pi / 2 + a.reel(-0.35, 0.35);
        } else {
            // Half a turn covers every orientation, since a straw has no head or tail.
            ang = a.reel(0, std::numbers::pi);
        }
        const double l = longueur * a.reel(0.6, 1.25);
        const QPointF dir(std::cos(ang), std::sin(ang));
        const QPointF nrm(-dir.y(), dir.x());
        const QPointF p0 = m - dir * (l / 2);
        const QPointF p1 = m + dir * (l / 2);
        // The control point is pushed sideways by up to a quarter of the straw's length, which
        // bends the straw either way.
        const QPointF ctl = m + nrm * a.reel(-0.25, 0.25) * l;
        QPainterPath brin;
        brin.moveTo(p0);
        brin.quadTo(ctl, p1);
        QColor t = teintes[a.entier(0, 5)];
        // darker(100) returns the colour unchanged, so some straws keep the pure tint.
        p.setPen(QPen(t.darker(a.entier(100, 118)), a.reel(1.0, 2.1), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brin);
        ++faits;
    }
    p.restore();
}

// ---- Basket -------------------------------------------------------------------------------

void dessinepanier(QPainter& p, const QRectF& cadre) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawn in the frame CADRE_PANIER, then fitted to the frame asked for.
    p.translate(cadre.topLeft());
    // These three steps map CADRE_PANIER onto cadre. For example, cadre (0, 0, 136, 154) scales by
    // 0.5 and sends (34, 68) to (0, 0). All coordinates below are in the CADRE_PANIER frame.
    p.scale(cadre.width() / CADRE_PANIER.width(), cadre.height() / CADRE_PANIER.height());
    p.translate(-CADRE_PANIER.topLeft());
    // The handle, behind everything.
    QPainterPath anse;
    anse.moveTo(64, 236);
    anse.cubicTo(60, 120, 110, 76, 170, 76);
    anse.cubicTo(230, 76, 280, 120, 276, 236);
    p.setBrush(Qt::NoBrush);
    // Stroking the handle 15 wide and then 11 wide leaves a 2-px dark edge on each side.
    p.setPen(QPen(couleurs::pailletrait, 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anse);
    p.setPen(QPen(couleurs::paille, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(anse);
    p.setPen(QPen(couleurs::pailletrait, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (double t = 0.02; t < 0.98; t += 0.035) {
        const QPointF q = anse.pointAtPercent(t);
        // angleAtPercent gives degrees counter-clockwise with y up, hence the negated sine in
        // y-down coordinates.
        const double a = anse.angleAtPercent(t) * std::numbers::pi / 180;
        const QPointF d(std::cos(a), -std::sin(a));
        const QPointF n(-d.y(), d.x());
        // Each tick runs 5 across the handle and 2 along it, so the bindings slant.
        p.drawLine(q - n * 5 - d * 2, q + n * 5 + d * 2);
    }

    // Wicker basket.
    QPainterPath panier;
    panier.moveTo(42, 236);
    panier.lineTo(298, 236);
    panier.quadTo(290, 344, 262, 362);
    panier.quadTo(170, 376, 78, 362);
    panier.quadTo(50, 344, 42, 236);
    panier.closeSubpath();
    QLinearGradient gp(0, 236, 0, 370);
    gp.setColorAt(0, couleurs::paille);
    gp.setColorAt(1, couleurs::paillefoncee);
    p.setPen(QPen(couleurs::pailletrait, 2));
    p.setBrush(gp);
    p.drawPath(panier);
    p.save();
    p.setClipPath(panier);
    // Upright stakes, then the weave passing in front of and behind them.
    p.setPen(QPen(couleurs::pailletrait, 3));
    for (int i = 0; i < 12; ++i) {
        const double x = 50 + i * 22;
        // The stakes run from x = 50 to 292 at the top and lean toward x = 170 by a factor of 0.8
        // at the bottom, suggesting a tapering side.
        p.drawLine(QPointF(x, 236), QPointF(170 + (x - 170) * 0.8, 372));
    }
    for (int rang = 0; rang < 7; ++rang) {
        const double y = 244 + rang * 17;
        for (int i = 0; i < 13; ++i) {
            // Alternate strands are skipped in a checkerboard, so row 0 draws i = 0, 2, …, 12 and
            // row 1 draws i = 1, 3, …, 11. Each drawn strand shows as passing over a stake, and
            // the gaps show as passing behind.
            if ((i + rang) % 2) continue;
            const double x = 39 + i * 22;
            QPainterPath brin;
            brin.addRoundedRect(QRectF(x, y, 24, 13), 6, 6);
            QLinearGradient gb(0, y, 0, y + 13);
            gb.setColorAt(0, couleurs::pailleclaire);
            gb.setColorAt(1, couleurs::paille);
            p.setPen(QPen(couleurs::pailletrait, 1));
            p.setBrush(gb);
            p.drawPath(brin);
        }
    }
    p.restore();
    // A rolled rim.
    p.setPen(QPen(couleurs::pailletrait, 1.6));
    p.setBrush(couleurs::pailleclaire);
    p.drawRoundedRect(QRectF(34, 228, 272, 16), 8, 8);
    p.setPen(QPen(couleurs::paillefoncee, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double x = 40; x < 302; x += 7) p.drawLine(QPointF(x, 231), QPointF(x + 5, 241));

    p.restore();
}

QPainterPath zigzag(double x0, double x1, double y, int dents, double hauteur) {
    QPainterPath z;
    z.moveTo(x0, y);
    for (int i = 1; i <= 2 * dents; ++i) {
        // The points are spaced evenly across 2*dents segments. For x0 = 0, x1 = 60 and dents = 3,
        // peaks fall at x = 10, 30 and 50, with returns to y at 20, 40 and 60.
        const double x = x0 + (x1 - x0) * i / (2.0 * dents);
        // In y-down coordinates, y - hauteur is higher, so the teeth point up. The path is left
        // open. With dents ≤ 0 the loop does not run, and the path is just a move to (x0, y).
        z.lineTo(x, (i % 2) ? y - hauteur : y);
    }
    return z;
}

// ---- Text ---------------------------------------------------------------------------------

QString policemanuscrite() {
    // The static local is initialised once per process, so the font file is registered only on the
    // first call. If the file cannot be loaded or has no families, the fallback family name is
    // used.
    static const QString famille = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/femkeklaver/femkeklaver.ttf"));
        if (id >= 0) {
            const QStringList f = QFontDatabase::applicationFontFamilies(id);
            if (!f.isEmpty()) return f.first();
        }
        return QStringLiteral("Comic Neue");
    }();
    return famille;
}

QString policeronde() {
    return QStringLiteral("Comic Neue");
}

// ---- Writers ------------------------------------------------------------------------------

void enregistrepng(const QImage& image, const QString& chemin) {
    if (!image.save(chemin, "PNG")) throw Echec("cannot write " + chemin.toStdString());
}

void enregistrejpeg(const QImage& image, const QString& chemin) {
    // Baseline JFIF at quality 90 from 24-bit rows, as the book saves its nests.
    QImageWriter ecriture(chemin, "jpeg");
    ecriture.setQuality(90);
    // Converting to RGB888 drops alpha before writing, so transparent pixels come out as whatever
    // colour they hold.
    if (!ecriture.write(image.convertToFormat(QImage::Format_RGB888)))
        throw Echec("cannot write " + chemin.toStdString() + ": " + ecriture.errorString().toStdString());
}

void enregistrebmp(const QImage& image, const QString& chemin) {
    // RGB888 rows make the BMP 24-bit, as the header promises.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(chemin, "BMP")) throw Echec("cannot write " + chemin.toStdString());
}

QImage imagevide(int largeur, int hauteur) {
    QImage im(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixel data uninitialised, so the fill is what makes the picture start
    // fully transparent.
    im.fill(Qt::transparent);
    return im;
}

}  // namespace gen
