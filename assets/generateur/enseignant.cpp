/*
 * Draws the pictures of the teacher side and of the help window. The three help cards each start
 * from carteaide's empty titled card and draw their scene under the title. Small crayon helpers
 * (crayon, coloriage, grivonenfant, lettresenfant, papier) give the children's-book page its
 * hand-drawn look. Each helper seeds its own Alea from the graine it is given, so one picture's
 * random choices do not depend on another's. ajouteenseignant only queues five PNG writes for
 * later. ecritimagesenseignant draws and writes three JPEGs at once, and turns any exception into
 * a message and the return value 1.
 */
#include "enseignant.h"

#include "commun.h"
#include "decor.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>

namespace gen {

namespace {

// Card fill, card border and dark ink. The border colour also rings the "5" in aidenumpage, and
// the ink draws the eyes, the digits and the teacher text.
const QColor CARTE(255, 252, 240);
const QColor CARTE_BORD(150, 98, 178);
const QColor ENCRE(60, 44, 90);

// ---- Help cards --------------------------------------------------------------------------

constexpr int LARGEUR_CARTE = 137;
// Every help card is 137 x 177. carteaide inset its outline and title from these two values.
constexpr int HAUTEUR_CARTE = 177;

// A rounded card with its title at the top; the drawing goes below y 32.
QImage carteaide(const QString& titre) {
    QImage im = imagevide(LARGEUR_CARTE, HAUTEUR_CARTE);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The outline is inset by 1.5 px so the 2.2 px pen stays inside the image: the right edge sits
    // at 1.5 + 134 = 135.5, plus half the pen is 136.6, which is under 137.
    const QRectF bord(1.5, 1.5, LARGEUR_CARTE - 3, HAUTEUR_CARTE - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 80, 50));
    // The shadow is the same rounded rect moved 1.5 right and 2 down, painted before the card.
    // Only a sliver shows, on the right and bottom edges.
    p.drawRoundedRect(bord.translated(1.5, 2), 14, 14);
    p.setPen(QPen(CARTE_BORD, 2.2));
    p.setBrush(CARTE);
    p.drawRoundedRect(bord, 14, 14);
    QFont f(policeronde());
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(couleurs::violetfonce);
    // The title fills the band from y 6 to 28. Callers draw their scene from y 32 down, so it
    // never overlaps the title.
    p.drawText(QRectF(4, 6, LARGEUR_CARTE - 8, 22), Qt::AlignCenter, titre);
    p.end();
    return im;
}

// The text is laid at the origin, then moved so the centre of its outline's bounding box lands on
// centre. This centres the glyph as drawn, not by the font's line metrics. Bold unless gras is
// false.
QPainterPath chiffre(const QString& texte, const QString& famille, int taille, QPointF centre, bool gras = true) {
    QFont f(famille);
    f.setPixelSize(taille);
    f.setBold(gras);
    QPainterPath t;
    t.addText(0, 0, f, texte);
    return t.translated(centre - t.boundingRect().center());
}

// A few grey lines of text on a page.
void lignesdetexte(QPainter& p, double x0, double x1, double y0, int n, double pas) {
    p.save();
    p.setPen(QPen(QColor(196, 184, 164), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < n; ++i) {
        // Every third line (i = 2, 5, …) stops 40% short, like the end of a paragraph. With x0 28
        // and x1 109, that line ends at 109 − 32.4 = 76.6.
        const double fin = x1 - ((i % 3 == 2) ? (x1 - x0) * 0.4 : 0);
        p.drawLine(QPointF(x0, y0 + i * pas), QPointF(fin, y0 + i * pas));
    }
    p.restore();
}

// Three little arcs that say "it speaks", around direction (degrees, 0 = +x,
// counter-clockwise) from c.
void ondes(QPainter& p, QPointF c, double r, double direction, const QColor& couleur) {
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        QColor k = couleur;
        // Alpha is 205, 155 and 105 for i = 1..3, so the outer arcs fade.
        k.setAlpha(255 - 50 * i);
        p.setPen(QPen(k, 1.8, Qt::SolidLine, Qt::RoundCap));
        const double ri = r * i;
        // Qt arc angles are in sixteenths of a degree. The span is 80° starting at direction − 40,
        // so each arc is centred on direction, with radii r, 2r and 3r.
        p.drawArc(QRectF(c.x() - ri, c.y() - ri, 2 * ri, 2 * ri), int((direction - 40) * 16), 80 * 16);
    }
    p.restore();
}

// ---- The teacher window's pictures --------------------------------------------------------

// A crayon stroke: a thick wobbly line along a path, the way a child draws.
void crayon(QPainter& p, const QPainterPath& chemin, const QColor& couleur, double largeur, std::uint64_t graine) {
    Alea a(graine);
    p.save();
    p.setBrush(Qt::NoBrush);
    // Three passes with alpha 150, 180 and 210. Each pass has a width between 70% and 100% of
    // largeur and is shifted by up to 30% of largeur, so the strokes overlap unevenly like wax.
    for (int passe = 0; passe < 3; ++passe) {
        QColor k = couleur;
        k.setAlpha(150 + passe * 30);
        p.setPen(QPen(k, largeur * a.reel(0.7, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chemin.translated(a.reel(-largeur * 0.3, largeur * 0.3), a.reel(-largeur * 0.3, largeur * 0.3)));
    }
    p.restore();
}

// Crayon hatching that fills a shape with back-and-forth strokes.
void coloriage(QPainter& p, const QPainterPath& forme, const QColor& couleur, double largeur, std::uint64_t graine) {
    Alea a(graine);
    p.save();
    // The zigzag is built over the whole bounding box and clipped to the shape, so curved edges
    // get cut strokes, not a rectangle.
    p.setClipPath(forme);
    const QRectF b = forme.boundingRect();
    QPainterPath zig;
    zig.moveTo(b.left() - largeur, b.top());
    bool haut = true;
    // Each stroke runs from below the box to above it (overshooting by largeur). The x step is 0.7
    // to 1.1 × largeur. It starts one largeur left of the box and runs to two largeur past its
    // right side, so neither edge is left bare.
    for (double x = b.left(); x < b.right() + 2 * largeur; x += largeur * a.reel(0.7, 1.1)) {
        zig.lineTo(x, haut ? b.bottom() + largeur : b.top() - largeur);
        haut = !haut;
    }
    QColor k = couleur;
    k.setAlpha(200);
    p.setPen(QPen(k, largeur * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zig);
    p.restore();
}

// A chick as a child draws it: a round body, a head, a beak and two legs.
void grivonenfant(QPainter& p, QPointF c, double r, std::uint64_t graine) {
    Alea a(graine);
    QPainterPath corps;
    // The body's two radii vary a little per seed, so no two chicks are the same.
    corps.addEllipse(c, r * a.reel(0.95, 1.08), r * a.reel(0.85, 0.95));
    QPainterPath tete;
    const QPointF t = c + QPointF(r * 0.55, -r * 0.95);
    tete.addEllipse(t, r * 0.55, r * 0.52);
    // The hatching uses graine, and each outline uses graine + 1 to + 4. Every part thus draws
    // from its own sequence, and a chick's look depends only on its seed.
    coloriage(p, corps.united(tete), couleurs::jaune, r * 0.16, graine);
    crayon(p, corps, couleurs::orangefonce, r * 0.09, graine + 1);
    crayon(p, tete, couleurs::orangefonce, r * 0.09, graine + 2);
    QPainterPath bec;
    bec.moveTo(t + QPointF(r * 0.5, -r * 0.12));
    bec.lineTo(t + QPointF(r * 0.95, r * 0.02));
    bec.lineTo(t + QPointF(r * 0.5, r * 0.16));
    crayon(p, bec, couleurs::orange, r * 0.12, graine + 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ENCRE);
    p.drawEllipse(t + QPointF(r * 0.15, -r * 0.1), r * 0.09, r * 0.11);
    p.restore();
    QPainterPath pattes;
    // Two legs, at −0.35 r and 0.3 r from the centre. Each is a vertical stroke of 0.45 r with a
    // short crossbar for the toes.
    for (double dx : {-0.35, 0.3}) {
        const QPointF h = c + QPointF(r * dx, r * 0.85);
        pattes.moveTo(h);
        pattes.lineTo(h + QPointF(0, r * 0.45));
        pattes.moveTo(h + QPointF(-r * 0.2, r * 0.5));
        pattes.lineTo(h + QPointF(r * 0.22, r * 0.5));
    }
    crayon(p, pattes, couleurs::orange, r * 0.08, graine + 4);
}

// Large hand-made letters, as a child prints them.
void lettresenfant(QPainter& p, const QString& texte, QPointF centre, int taille, const QColor& couleur,
                   std::uint64_t graine) {
    Alea a(graine);
    QFont f(policemanuscrite());
    f.setPixelSize(taille);
    double x = 0;
    QPainterPath tout;
    for (const QChar c : texte) {
        QPainterPath l;
        l.addText(0, 0, f, QString(c));
        QTransform tr;
        // The QTransform applies the rotation before the translation, so each letter turns about
        // its own baseline origin (up to ±8°). Each is also raised or lowered by up to 6% of
        // taille.
        tr.translate(x, a.reel(-taille * 0.06, taille * 0.06));
        tr.rotate(a.reel(-8, 8));
        tout.addPath(tr.map(l));
        // A space advances 35% of taille. Any other character advances its own outline width plus
        // 8% of taille, so the spacing follows each letter's real width.
        x += (c == u' ') ? taille * 0.35 : l.boundingRect().width() + taille * 0.08;
    }
    // Only after all letters are placed is the whole text recentred, so the random offsets do not
    // move it off centre.
    tout = tout.translated(centre - tout.boundingRect().center());
    p.save();
    p.setPen(QPen(couleur.darker(120), taille * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(couleur);
    p.drawPath(tout);
    p.restore();
}

// Paper, faintly grained.
void papier(QPainter& p, const QRectF& r, const QColor& fond, std::uint64_t graine) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawRect(r);
    Alea a(graine);
    // One speck per 900 px² of area. The 1884 x 1260 page gets 2 373 840 / 900 = 2637 specks.
    const int points = int(r.width() * r.height() / 900);
    for (int i = 0; i < points; ++i) {
        p.setBrush(QColor(120, 100, 70, a.entier(6, 16)));
        p.drawEllipse(QPointF(a.reel(r.left(), r.right()), a.reel(r.top(), r.bottom())), a.reel(0.8, 2.2),
                      a.reel(0.8, 2.2));
    }
    p.restore();
}

// A cut-out paper chick glued on a sheet (seen from above, with a slight shadow).
void grivondecoupe(QPainter& p, QPointF c, double r, const QColor& couleur, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath forme;
    forme.addEllipse(QPointF(0, 0), r, r * 0.9);
    forme.addEllipse(QPointF(r * 0.55, -r * 0.85), r * 0.55, r * 0.5);
    // With WindingFill and simplified(), the body and head ellipses become one outline. The pen
    // then draws a single contour with no seam where they overlap.
    forme.setFillRule(Qt::WindingFill);
    forme = forme.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 60));
    // The shadow is offset by 7% and 9% of r, so it scales with the chick.
    p.drawPath(forme.translated(r * 0.07, r * 0.09));
    p.setPen(QPen(couleur.darker(130), r * 0.04));
    p.setBrush(couleur);
    p.drawPath(forme);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::orange);
    QPolygonF bec;
    bec << QPointF(r * 1.02, -r * 0.95) << QPointF(r * 1.4, -r * 0.82) << QPointF(r * 1.02, -r * 0.68);
    p.drawPolygon(bec);
    p.setBrush(ENCRE);
    p.drawEllipse(QPointF(r * 0.68, -r * 0.95), r * 0.09, r * 0.1);
    // A wing in a darker paper.
    p.setBrush(couleur.darker(115));
    p.drawEllipse(QPointF(-r * 0.15, r * 0.05), r * 0.5, r * 0.32);
    p.restore();
}

}  // namespace

// ---- Help window --------------------------------------------------------------------------

QImage fondaide() {
    QImage im(LARGEUR_FOND_AIDE, HAUTEUR_FOND_AIDE, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A pale sky that turns into a meadow at the bottom.
    QLinearGradient ciel(0, 0, 0, HAUTEUR_FOND_AIDE);
    ciel.setColorAt(0.0, QColor(236, 246, 226));
    ciel.setColorAt(0.45, QColor(255, 250, 234));
    ciel.setColorAt(0.85, QColor(250, 244, 226));
    ciel.setColorAt(1.0, QColor(226, 240, 208));
    p.fillRect(im.rect(), ciel);

    // Faint eggs and chick footprints scattered over it, so it is not bare.
    Alea a(41);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 38; ++i) {
        const QPointF c(a.reel(12, LARGEUR_FOND_AIDE - 12), a.reel(30, HAUTEUR_FOND_AIDE - 70));
        // One item in three (i = 0, 3, …, 36, so 13 of the 38) is a faint egg. The rest are
        // three-toed footprints.
        if (i % 3 == 0) {
            StyleOeuf o;
            o.fond = QColor(255, 250, 236);
            o.ombre = QColor(244, 232, 212);
            o.trait = QColor(226, 210, 186);
            dessineoeuf(p, c, a.reel(6.5, 9.5), a.reel(5, 6.5), a.reel(-30, 30), o);
        } else {
            p.setBrush(QColor(190, 160, 110, 40));
            for (int d : {-1, 0, 1}) {
                QPainterPath doigt;
                doigt.moveTo(c);
                doigt.lineTo(c + QPointF(d * 3, -4));
                // The pen is NoPen, so each toe line is turned into a filled outline by the
                // stroker. The translucent brush then paints it.
                QPainterPathStroker st;
                st.setWidth(1.4);
                st.setCapStyle(Qt::RoundCap);
                p.drawPath(st.createStroke(doigt));
            }
        }
    }
    // Soft grass along the bottom, inside the border.
    p.setPen(QPen(QColor(150, 200, 126, 160), 1.5, Qt::SolidLine, Qt::RoundCap));
    // The grass grows up from the inner edge of the border band, so the border covers its roots.
    const double pied = HAUTEUR_FOND_AIDE - BORD_AIDE;
    for (double x = BORD_AIDE + 1; x < LARGEUR_FOND_AIDE - BORD_AIDE; x += a.reel(2.5, 5)) {
        const double h = a.reel(6, 14);
        p.drawLine(QPointF(x, pied), QPointF(x + a.reel(-2, 2), pied - h));
    }

    // The border: one plain band in the green of the book's strip, the same
    // width on all four sides, with a darker line along its inner edge.
    const QRectF dedans = QRectF(im.rect()).adjusted(BORD_AIDE, BORD_AIDE, -BORD_AIDE, -BORD_AIDE);
    QPainterPath bord;
    bord.addRect(QRectF(im.rect()));
    bord.addRoundedRect(dedans, 6, 6);
    // With OddEvenFill, the rounded inner rect becomes a hole. Only the band between the image
    // edge and dedans is painted over the sky, and its inner corners are rounded to radius 6.
    bord.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(182, 220, 166));
    p.drawPath(bord);
    p.setPen(QPen(QColor(130, 186, 110), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(dedans, 6, 6);
    p.end();
    // The image is opaque everywhere by now, so the alpha channel is dropped.
    return im.convertToFormat(QImage::Format_RGB32);
}

QImage aidetournerpage() {
    QImage im = carteaide(QStringLiteral("Passa la pàgina"));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A page whose bottom right corner is lifted.
    const QRectF page(18, 38, 101, 126);
    const QPointF C = page.bottomRight();
    const double s = 34;
    // A is 34 px left of C along the bottom, and B is 34 px up the right edge. T is near the
    // diagonal at (86.7, 131.7) and is where the curled tip points.
    const QPointF A = C + QPointF(-s, 0), B = C + QPointF(0, -s), T = C + QPointF(-s * 0.95, -s * 0.95);
    QPainterPath feuille;
    feuille.moveTo(page.topLeft());
    feuille.lineTo(page.topRight());
    // The sheet goes from B straight to A, skipping C. The missing triangle is where the corner
    // has lifted off.
    feuille.lineTo(B);
    feuille.lineTo(A);
    feuille.lineTo(page.bottomLeft());
    feuille.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 40));
    p.drawPath(feuille.translated(2, 2));
    p.setPen(QPen(couleurs::tranchefoncee, 1.2));
    p.setBrush(couleurs::papier);
    p.drawPath(feuille);
    lignesdetexte(p, page.left() + 10, page.right() - 10, page.top() + 14, 5, 11);
    // The little picture of the page: an egg in a nest.
    StyleOeuf o;
    dessineoeuf(p, QPointF(48, 118), 10, 8, -8, o);
    p.setPen(QPen(couleurs::paillefoncee, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt angles run counter-clockwise with y down. A 140° span from 200° reaches 340°, which is
    // the lower part of the ellipse: the nest's rim under the egg.
    p.drawArc(QRectF(30, 108, 38, 22), 200 * 16, 140 * 16);
    // The flap, curled over the page.
    QPainterPath rabat;
    rabat.moveTo(A);
    // Each edge bows outward by 3 px at its midpoint, so the flap looks curled rather than folded
    // flat.
    rabat.quadTo((A + T) / 2 + QPointF(-3, 3), T);
    rabat.quadTo((B + T) / 2 + QPointF(3, -3), B);
    rabat.closeSubpath();
    // The gradient runs from the middle of the fold line AB to the tip T. The flap darkens toward
    // the fold.
    QLinearGradient g((A + B) / 2, T);
    g.setColorAt(0, couleurs::papierombre);
    g.setColorAt(1, couleurs::trancheclaire);
    p.setPen(QPen(couleurs::tranchefoncee, 1.2));
    p.setBrush(g);
    p.drawPath(rabat);
    // A curved arrow: the page goes over to the left.
    const QPointF depart(96, 122), c1(100, 66), c2(56, 50), bout(34, 78);
    QPainterPath fleche;
    fleche.moveTo(depart);
    fleche.cubicTo(c1, c2, bout);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleurs::orangefonce, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fleche);
    // A cubic's tangent at its end points from the last control point to the end. The head is
    // aimed along c2 → bout: its tip is 4 px ahead, and the barbs sit 10 px back at ±2.5 rad.
    const double angle = std::atan2(bout.y() - c2.y(), bout.x() - c2.x());
    QPolygonF pointe;
    pointe << bout + QPointF(std::cos(angle), std::sin(angle)) * 4;
    for (double d : {2.5, -2.5}) pointe << bout + QPointF(std::cos(angle + d), std::sin(angle + d)) * 10;
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::orangefonce);
    p.drawPolygon(pointe);
    // A click mark on the corner.
    p.setPen(QPen(QColor(220, 60, 90), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // The five ticks fan from 0.9π to 1.62π in steps of 0.18π. They surround a point 8 px
        // inside the corner, between 15 and 21 px from it.
        const double an = std::numbers::pi * (0.9 + i * 0.18);
        const QPointF d(std::cos(an), std::sin(an));
        p.drawLine(C + QPointF(-8, -8) + d * 15, C + QPointF(-8, -8) + d * 21);
    }
    p.end();
    return im;
}

QImage aideeclore() {
    QImage im = carteaide(QStringLiteral("Els ous s'obren"));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(68.5, 122);
    const double L = 40, W = 31;
    // A straw bed under the egg.
    QPainterPath lit;
    lit.addEllipse(QPointF(c.x(), c.y() + 34), 50, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::paille);
    p.drawPath(lit);
    dessinepaille(p, lit, 70, 9, 7);
    // The chick, behind the lower shell.
    StyleGrivon s;
    s.pattes = false;
    s.becOuvert = true;
    s.ailesLevees = true;
    dessinegrivon(p, c + QPointF(0, -6), 24, s);
    // The lower half of the shell, its broken rim zigzagging across the egg.
    QPainterPath bas = zigzag(c.x() - W - 4, c.x() + W + 4, c.y() + 2, 7, 9);
    bas.lineTo(c.x() + W + 4, c.y() + L + 4);
    bas.lineTo(c.x() - W - 4, c.y() + L + 4);
    bas.closeSubpath();
    p.save();
    p.setClipPath(bas);
    StyleOeuf o;
    dessineoeuf(p, c, L, W, 0, o);
    p.restore();
    // The cap of the shell, flying off, and two chips.
    QPainterPath chapeau = zigzag(-W, W, 0, 7, 9);
    chapeau.lineTo(W, -L);
    chapeau.lineTo(-W, -L);
    chapeau.closeSubpath();
    p.save();
    // The cap is moved up and right of the egg, turned 28° and shrunk to 62%, so it looks thrown
    // off.
    p.translate(c.x() + 26, c.y() - 58);
    p.rotate(28);
    p.scale(0.62, 0.62);
    p.setClipPath(chapeau);
    dessineoeuf(p, QPointF(0, L * 0.35), L, W, 0, o);
    p.restore();
    p.setPen(QPen(couleurs::coquilletrait, 1));
    p.setBrush(couleurs::coquille);
    QPolygonF eclat1;
    eclat1 << QPointF(22, 74) << QPointF(30, 70) << QPointF(28, 80);
    QPolygonF eclat2;
    eclat2 << QPointF(112, 98) << QPointF(121, 95) << QPointF(117, 104);
    p.drawPolygon(eclat1);
    p.drawPolygon(eclat2);
    // Sparkles.
    p.setPen(QPen(couleurs::jauneombre, 2, Qt::SolidLine, Qt::RoundCap));
    for (QPointF e : {QPointF(24, 52), QPointF(114, 70), QPointF(30, 98)}) {
        p.drawLine(e + QPointF(-4, 0), e + QPointF(4, 0));
        p.drawLine(e + QPointF(0, -4), e + QPointF(0, 4));
    }
    p.end();
    return im;
}

QImage aidenumpage() {
    QImage im = carteaide(QStringLiteral("El número parla"));
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The lower part of a book page: a small nest picture, lines of text, and
    // the page number printed at the bottom.
    const QRectF page(12, 34, 113, 138);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 40));
    p.drawRect(page.translated(2, 2));
    p.setPen(QPen(couleurs::tranchefoncee, 1.2));
    p.setBrush(couleurs::papier);
    p.drawRect(page);
    QPainterPath nid;
    nid.addEllipse(QPointF(68, 70), 38, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::paille);
    p.drawPath(nid);
    dessinepaille(p, nid, 60, 8, 11);
    StyleOeuf o;
    dessineoeuf(p, QPointF(52, 64), 10, 8, -10, o);
    o.taches = 3;
    dessineoeuf(p, QPointF(72, 62), 10, 8, 6, o);
    dessineoeuf(p, QPointF(88, 68), 9, 7, 18, o);
    lignesdetexte(p, page.left() + 12, page.right() - 12, 100, 4, 10);

    // The "5", centred on the hidden button's square.
    const QPointF centre(GAUCHE_CINQ + COTE_CINQ / 2.0, HAUT_CINQ + COTE_CINQ / 2.0);
    p.setPen(QPen(CARTE_BORD, 1.4));
    p.setBrush(QColor(255, 240, 200));
    p.drawEllipse(centre, 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ENCRE);
    p.drawPath(chiffre(QStringLiteral("5"), policeronde(), 16, centre));
    // The waves are drawn on both sides, at 0° and 180°, each starting 6 px from the centre.
    ondes(p, centre + QPointF(6, 0), 6, 0, couleurs::orangefonce);
    ondes(p, centre - QPointF(6, 0), 6, 180, couleurs::orangefonce);
    p.end();
    return im;
}

// ---- Teacher window -----------------------------------------------------------------------

QImage fondenseignant() {
    // The gradient covers the whole image, so RGB32 needs no separate fill.
    QImage im(964, 730, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 730);
    g.setColorAt(0, QColor(246, 240, 252));
    g.setColorAt(1, QColor(232, 222, 244));
    p.fillRect(im.rect(), g);
    // A notebook's squared paper, faint.
    p.setPen(QPen(QColor(200, 186, 226, 90), 1));
    // The grid starts at 12 px and repeats every 24 px, both across and down.
    for (int x = 12; x < 964; x += 24) p.drawLine(x, 0, x, 730);
    for (int y = 12; y < 730; y += 24) p.drawLine(0, y, 964, y);

    // What the window shows at its normal size (413 x 519): a title, a nest
    // with chicks, and where to begin.
    QFont f(policemanuscrite());
    f.setPixelSize(40);
    QPainterPath titre;
    titre.addText(0, 0, f, QStringLiteral("Menú docent"));
    // 206 is half of the 413 px normal width, so the title centres in the window as first shown.
    titre = titre.translated(QPointF(206, 92) - titre.boundingRect().center());
    p.setPen(QPen(QColor(255, 255, 255), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(titre);
    p.setPen(QPen(couleurs::violet, 1.2));
    p.setBrush(couleurs::violet);
    p.drawPath(titre);

    QPainterPath nid;
    nid.addEllipse(QPointF(206, 300), 120, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::paille);
    p.drawPath(nid);
    // The four chicks alternate 6 px higher or lower and look left or right. They are drawn before
    // the front of the nest so it can cover their lower halves.
    const double rayons[] = {30, 26, 28, 24};
    const double xs[] = {136, 186, 236, 282};
    for (int i = 0; i < 4; ++i) {
        StyleGrivon s;
        s.pattes = false;
        s.regard = (i % 2) ? 0.15 : -0.15;
        s.becOuvert = i == 2;
        dessinegrivon(p, QPointF(xs[i], 268 - (i % 2) * 6), rayons[i], s);
    }
    QPainterPath devant;
    devant.addEllipse(QPointF(206, 318), 124, 34);
    QPainterPath bas;
    bas.addRect(QRectF(60, 300, 300, 80));
    // Only the part of the ellipse from y 300 down is kept. The front rim overlaps the chicks'
    // bellies but leaves their heads clear.
    devant = devant.intersected(bas);
    p.setBrush(couleurs::paillefoncee);
    p.drawPath(devant);
    dessinepaille(p, devant, 260, 14, 23);
    StyleOeuf o;
    dessineoeuf(p, QPointF(316, 300), 20, 15, 20, o);

    QFont g2(policeronde());
    g2.setPixelSize(17);
    p.setFont(g2);
    p.setPen(ENCRE);
    // Between the title and the nest, inside the part of the window that the
    // memo, the radio group and the picture of a children's book page cover,
    // so that it never shows through beside them.
    p.drawText(QRectF(36, 140, 276, 80), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Trieu una opció al menú Pedagogia o a Tria del llibre."));
    p.end();
    return im;
}

QImage pagelivreenfants() {
    const int L = 1884, H = 1260;
    QImage im(L, H, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    papier(p, im.rect(), QColor(252, 250, 244), 5);
    // A sun in the corner, rays and all.
    QPainterPath soleil;
    // The sun has radius 120. The twelve rays below start at 160 and end at 230, so they float
    // clear of the disc.
    soleil.addEllipse(QPointF(1640, 230), 120, 120);
    coloriage(p, soleil, QColor(255, 200, 40), 22, 31);
    crayon(p, soleil, QColor(240, 150, 20), 16, 32);
    QPainterPath rayons;
    for (int i = 0; i < 12; ++i) {
        // i × π/6 spaces the rays 30° apart.
        const double a = i * std::numbers::pi / 6;
        const QPointF d(std::cos(a), std::sin(a));
        rayons.moveTo(QPointF(1640, 230) + d * 160);
        rayons.lineTo(QPointF(1640, 230) + d * 230);
    }
    crayon(p, rayons, QColor(240, 170, 30), 16, 33);
    // Grass along the bottom.
    QPainterPath herbe;
    // This Alea also places the straw strands below. Changing the grass step range moves the straw
    // too.
    Alea a(9);
    for (double x = 30; x < L - 20; x += a.reel(30, 55)) {
        herbe.moveTo(x, H - 40);
        herbe.lineTo(x + a.reel(-20, 20), H - 40 - a.reel(60, 120));
    }
    crayon(p, herbe, couleurs::herbefoncee, 14, 10);
    // The nest: a brown scribbled bowl.
    QPainterPath nid;
    nid.moveTo(380, 820);
    // One cubic from (380, 820) to (1400, 820) sags down to make the bowl. closeSubpath adds the
    // straight top edge.
    nid.cubicTo(420, 1080, 1360, 1080, 1400, 820);
    nid.closeSubpath();
    coloriage(p, nid, couleurs::paillefoncee, 26, 12);
    QPainterPath brins;
    for (int i = 0; i < 40; ++i) {
        const double x = a.reel(400, 1360), y = a.reel(830, 990);
        brins.moveTo(x, y);
        brins.lineTo(x + a.reel(-70, 70), y + a.reel(-18, 18));
    }
    crayon(p, brins, couleurs::pailletrait, 9, 13);
    crayon(p, nid, couleurs::pailletrait, 16, 14);
    // Five chicks in and around it.
    const QPointF places[] = {{540, 700}, {780, 660}, {1020, 690}, {1250, 700}, {1560, 900}};
    // The fifth chick is smaller (110) and sits outside the nest on the right. The seeds are 100,
    // 110, …, 140, and each chick uses its seed to seed + 4, so the spacing of 10 keeps their
    // sequences apart.
    for (int i = 0; i < 5; ++i) grivonenfant(p, places[i], i == 4 ? 110 : 125, 100 + 10 * i);
    // What the children wrote.
    lettresenfant(p, QStringLiteral("5 BITXOLS"), QPointF(760, 250), 230, QColor(200, 40, 70), 71);
    p.end();
    return im;
}

QImage travailatelier() {
    const int L = 1600, H = 1200;
    QImage im(L, H, QImage::Format_RGB32);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The wooden table.
    p.fillRect(im.rect(), QColor(214, 172, 120));
    Alea a(17);
    // Seventy grain lines cross the whole width, with random height, wobble, alpha (40–110) and
    // width (2–6).
    for (int i = 0; i < 70; ++i) {
        const double y = a.reel(0, H);
        QPainterPath veine;
        veine.moveTo(0, y);
        veine.cubicTo(L * 0.3, y + a.reel(-30, 30), L * 0.7, y + a.reel(-30, 30), L, y + a.reel(-20, 20));
        p.setPen(QPen(QColor(170, 122, 74, a.entier(40, 110)), a.reel(2, 6)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(veine);
    }
    // A big sheet of paper, slightly turned, with glued paper chicks in rows
    // under their number cards.
    p.save();
    // The sheet is drawn in a frame turned −3° around (760, 560). It spans x −640 to 520 and y
    // −440 to 420 in that frame.
    p.translate(760, 560);
    p.rotate(-3);
    const QRectF feuille(-640, -440, 1160, 860);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 70));
    p.drawRect(feuille.translated(14, 16));
    papier(p, feuille, QColor(250, 248, 240), 19);
    const QColor couleursgriv[] = {couleurs::jaune, QColor(110, 170, 240), QColor(240, 90, 80)};
    for (int rang = 0; rang < 3; ++rang) {
        // Rows at y −290, −20 and 250 hold 3, 4 and 5 chicks. In the row of five, the last chick
        // sits at x 330; with radius 62 and a beak reaching 1.4 r, it ends near 417, inside the
        // sheet's edge at 520.
        const double y = -290 + rang * 270;
        // The number card at the start of the row.
        const int n = 3 + rang;
        const QRectF carte(-600, y - 95, 150, 190);
        p.setPen(QPen(QColor(120, 110, 100), 3));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(carte, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ENCRE);
        p.drawPath(chiffre(QString::number(n), policeronde(), 150, carte.center()));
        for (int i = 0; i < n; ++i)
            grivondecoupe(p, QPointF(-370 + i * 175, y + 10), 62, couleursgriv[rang], a.reel(-12, 12));
        // Round stickers that mark each chick counted.
        for (int i = 0; i < n; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 170, 90));
            p.drawEllipse(QPointF(-370 + i * 175, y + 110), 18, 18);
        }
    }
    p.restore();
    // Crayons and a pot of glue on the table.
    auto crayonbois = [&](QPointF c, double angle, const QColor& couleur) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 20, 10, 60));
        p.drawRoundedRect(QRectF(-150 + 6, -14 + 8, 300, 28), 6, 6);
        p.setBrush(couleur);
        p.drawRoundedRect(QRectF(-150, -14, 260, 28), 6, 6);
        QPolygonF pointe;
        pointe << QPointF(110, -14) << QPointF(150, 0) << QPointF(110, 14);
        p.setBrush(QColor(238, 206, 160));
        p.drawPolygon(pointe);
        p.setBrush(couleur.darker(130));
        p.drawEllipse(QPointF(144, 0), 6, 5);
        p.restore();
    };
    crayonbois(QPointF(1430, 1080), -30, QColor(230, 60, 60));
    crayonbois(QPointF(1300, 1140), -12, QColor(60, 120, 220));
    crayonbois(QPointF(200, 1120), 20, QColor(250, 200, 40));
    p.setPen(QPen(QColor(90, 90, 110), 4));
    p.setBrush(QColor(240, 240, 250));
    p.drawEllipse(QPointF(1480, 170), 90, 90);
    p.setBrush(QColor(250, 140, 60));
    p.drawEllipse(QPointF(1480, 170), 55, 55);
    p.end();
    return im;
}

// ---- Registration -------------------------------------------------------------------------

void ajouteenseignant(std::vector<std::function<void()>>& travaux, const QString& images) {
    // Each job captures images by value, so it can run after the caller's string is gone. Nothing
    // is drawn until the queued function is called.
    travaux.push_back(
        [images] { enregistrepng(bandeau().convertToFormat(QImage::Format_RGB32), images + "/fond.png"); });
    travaux.push_back([images] { enregistrepng(fondaide(), images + "/fondaide.png"); });
    travaux.push_back([images] { enregistrepng(aidetournerpage(), images + "/icotournpag.png"); });
    travaux.push_back([images] { enregistrepng(aideeclore(), images + "/eclore.png"); });
    travaux.push_back([images] { enregistrepng(aidenumpage(), images + "/numpag.png"); });
}

// Unlike ajouteenseignant, this draws and writes at once, in order: the window background, then
// the children's page, then the workshop picture. A JPEG written before a failure stays on disk.
int ecritimagesenseignant(const QString& dossier) {
    try {
        // Called before anything else and its result is dropped. Any exception it throws is caught
        // here with the rest.
        policemanuscrite();
        if (!QDir().mkpath(dossier)) throw Echec("cannot create " + dossier.toStdString());
        enregistrejpeg(fondenseignant(), dossier + "/fond.jpg");
        enregistrejpeg(pagelivreenfants(), dossier + "/pagelivre.jpg");
        enregistrejpeg(travailatelier(), dossier + "/atelier.jpg");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generateur: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace gen
