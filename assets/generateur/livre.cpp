#include "livre.h"

#include "commun.h"

#include <array>

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace gen {

namespace {

const QColor TABLE(238, 226, 204);  // what lies around the book

// ---- Open book geometry (picture coordinates) ---------------------------------------------
constexpr double PLI = 400;       // the fold
constexpr double BORD_G = 7;      // outer edge of the left page
constexpr double BORD_D = 793;    // outer edge of the right page
constexpr double HAUT_BORD = 10;  // top edge at the outer side
constexpr double HAUT_PLI = 16;   // top edge at the fold
constexpr double BAS_BORD = 540;  // bottom edge at the outer side
constexpr double BAS_PLI = 545;   // bottom edge at the fold

// One page of the open book, from its outer edge to the fold; the middle of
// its top and bottom edges bows towards the fold.
QPainterPath page(double bord, double milieu, double dx, double dy) {
    QPainterPath p;
    p.moveTo(bord + dx, HAUT_BORD + dy);
    p.quadTo(milieu + dx, 3 + dy, PLI, HAUT_PLI + dy);
    p.lineTo(PLI, BAS_PLI + dy);
    p.quadTo(milieu + dx, 535 + dy, bord + dx, BAS_BORD + dy);
    p.closeSubpath();
    return p;
}

QPainterPath pagegauche(double dx = 0, double dy = 0) {
    return page(BORD_G, 200, dx, dy);
}
QPainterPath pagedroite(double dx = 0, double dy = 0) {
    return page(BORD_D, 600, dx, dy);
}

QImage toile(int l, int h) {
    QImage im(l, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(TABLE);
    return im;
}

// Soft shadow of a shape on the table.
void ombreportee(QPainter& p, const QPainterPath& forme, QPointF decalage) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(90, 60, 30, 14));
        QPainterPathStroker s;
        s.setWidth(i * 2.5);
        s.setJoinStyle(Qt::RoundJoin);
        p.drawPath(s.createStroke(forme.translated(decalage)).united(forme.translated(decalage)));
    }
    p.restore();
}

// Cloth of a hard cover: gentle gradient and a fine weave.
void drap(QPainter& p, const QPainterPath& forme, const QRectF& boite) {
    p.save();
    QLinearGradient g(boite.topLeft(), boite.bottomRight());
    g.setColorAt(0, couleurs::couvertureclaire);
    g.setColorAt(0.45, couleurs::couverture);
    g.setColorAt(1, couleurs::couverturesombre);
    p.setPen(QPen(couleurs::couverturesombre.darker(130), 1.5));
    p.setBrush(g);
    p.drawPath(forme);
    p.setClipPath(forme);
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    for (double x = boite.left(); x < boite.right(); x += 3)
        p.drawLine(QPointF(x, boite.top()), QPointF(x, boite.bottom()));
    p.setPen(QPen(QColor(0, 0, 0, 8), 1));
    for (double y = boite.top(); y < boite.bottom(); y += 3)
        p.drawLine(QPointF(boite.left(), y), QPointF(boite.right(), y));
    p.restore();
}

// Dashed golden stitches along a rounded rectangle.
void couture(QPainter& p, const QRectF& r, double rayon) {
    QPen pen(QColor(246, 214, 120, 220), 2, Qt::CustomDashLine, Qt::RoundCap);
    pen.setDashPattern({3, 3});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, rayon, rayon);
}

void soleil(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(QPen(QColor(255, 200, 70), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * (r * 1.25), c + d * (r * 1.6));
    }
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    g.setColorAt(0, QColor(255, 246, 170));
    g.setColorAt(1, QColor(255, 206, 70));
    p.setPen(QPen(QColor(240, 170, 50), 2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // A smile.
    p.setPen(QPen(QColor(200, 120, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.45, c.y() - r * 0.25, r * 0.9, r * 0.8), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 40));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.2), r * 0.08, r * 0.11);
    p.drawEllipse(c + QPointF(r * 0.3, -r * 0.2), r * 0.08, r * 0.11);
    p.restore();
}

void nuage(QPainter& p, QPointF c, double r) {
    p.save();
    QPainterPath n;
    n.addEllipse(c, r * 1.2, r * 0.7);
    n.addEllipse(c + QPointF(-r * 0.9, r * 0.15), r * 0.7, r * 0.5);
    n.addEllipse(c + QPointF(r * 0.95, r * 0.15), r * 0.75, r * 0.5);
    n.addEllipse(c + QPointF(-r * 0.2, -r * 0.45), r * 0.65, r * 0.55);
    n.setFillRule(Qt::WindingFill);
    n = n.simplified();
    p.setPen(QPen(QColor(190, 210, 230), 1.5));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(n);
    p.restore();
}

void fleur(QPainter& p, QPointF c, double r, QColor couleur) {
    p.save();
    p.setPen(QPen(couleurs::herbefoncee, 1.5));
    p.drawLine(c, c + QPointF(0, r * 2.4));
    p.setPen(QPen(couleur.darker(125), 1));
    p.setBrush(couleur);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.75, r * 0.55, r * 0.55);
    }
    p.setBrush(QColor(255, 214, 70));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    p.restore();
}

// A little straw nest seen from the side, with eggs in it.
void petitnid(QPainter& p, QPointF c, double l, int oeufs, std::uint64_t graine, bool fele) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double h = l * 0.36;
    // Eggs first, the front of the nest hides their bottoms.
    Alea a(graine);
    for (int i = 0; i < oeufs; ++i) {
        const double t = (oeufs == 1) ? 0.5 : double(i) / (oeufs - 1);
        const double x = c.x() - l * 0.27 + t * l * 0.54;
        const double taille = l * 0.065 * a.reel(0.92, 1.08);
        StyleOeuf s;
        s.fond = (i % 2) ? QColor(255, 246, 228) : QColor(255, 253, 246);
        s.ombre = s.fond.darker(112);
        s.trait = QColor(170, 130, 96);
        s.taches = (i % 3 == 1) ? 6 : 0;
        s.graine = graine + i;
        dessineoeuf(p, QPointF(x, c.y() - h * 0.05 - (i % 2) * taille * 0.4), taille * 1.3, taille, a.reel(-12, 12), s);
        if (fele && i == oeufs / 2) {
            p.setPen(QPen(QColor(120, 90, 60), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF o(x, c.y() - h * 0.05 - (i % 2) * taille * 0.4);
            QPolygonF z;
            z << o + QPointF(-taille * 0.8, -taille * 0.1) << o + QPointF(-taille * 0.35, -taille * 0.45)
              << o + QPointF(0, -taille * 0.05) << o + QPointF(taille * 0.35, -taille * 0.5)
              << o + QPointF(taille * 0.75, -taille * 0.15);
            p.drawPolyline(z);
        }
    }
    QPainterPath bol;
    bol.moveTo(c.x() - l / 2, c.y() - h * 0.15);
    bol.quadTo(c.x() - l * 0.48, c.y() + h, c.x(), c.y() + h * 0.95);
    bol.quadTo(c.x() + l * 0.48, c.y() + h, c.x() + l / 2, c.y() - h * 0.15);
    bol.quadTo(c.x(), c.y() + h * 0.25, c.x() - l / 2, c.y() - h * 0.15);
    bol.closeSubpath();
    QLinearGradient g(0, c.y() - h * 0.2, 0, c.y() + h);
    g.setColorAt(0, couleurs::pailleclaire);
    g.setColorAt(1, couleurs::paillefoncee);
    p.setPen(QPen(couleurs::pailletrait, 1.5));
    p.setBrush(g);
    p.drawPath(bol);
    dessinepaille(p, bol, int(l * 4), l * 0.09, graine * 7 + 3, true, c + QPointF(0, -h * 1.5));
    p.restore();
}

void etoile(QPainter& p, QPointF c, double r, QColor couleur) {
    QPainterPath e;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = (i % 2) ? r * 0.45 : r;
        const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * rr;
        if (i == 0)
            e.moveTo(q);
        else
            e.lineTo(q);
    }
    e.closeSubpath();
    p.setPen(QPen(couleur.darker(120), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(couleur);
    p.drawPath(e);
}

}  // namespace

// ---- The open book ----------------------------------------------------------------------------

QImage livreouvert() {
    QImage im = toile(LARGEUR_PAGE, HAUTEUR_PAGE);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The hard cover beneath the pages.
    QPainterPath planche;
    planche.addRoundedRect(QRectF(1, 2, 798, 546), 9, 9);
    drap(p, planche, planche.boundingRect());

    // Stacked page edges along the outer sides and the bottom.
    for (int i = 4; i >= 1; --i) {
        const QColor c = (i % 2) ? couleurs::tranchefoncee : couleurs::trancheclaire;
        p.setPen(QPen(couleurs::tranchefoncee.darker(115), 0.8));
        p.setBrush(c);
        p.drawPath(pagegauche(-0.8 * i, 1.2 * i));
        p.drawPath(pagedroite(0.8 * i, 1.2 * i));
    }

    // The two pages.
    p.setPen(QPen(couleurs::tranchefoncee, 1));
    p.setBrush(couleurs::papier);
    p.drawPath(pagegauche());
    p.drawPath(pagedroite());

    // Shade into the fold.
    {
        QLinearGradient g(PLI - 28, 0, PLI + 28, 0);
        QColor o = couleurs::papierombre;
        QColor t = o;
        t.setAlpha(0);
        g.setColorAt(0, t);
        o.setAlpha(150);
        g.setColorAt(0.42, o);
        QColor f = couleurs::papierombre.darker(115);
        g.setColorAt(0.5, f);
        g.setColorAt(0.58, o);
        g.setColorAt(1, t);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(pagegauche().united(pagedroite()).intersected([] {
            QPainterPath r;
            r.addRect(QRectF(PLI - 28, 0, 56, HAUTEUR_PAGE));
            return r;
        }()));
        p.setPen(QPen(couleurs::tranchefoncee, 1));
        p.drawLine(QPointF(PLI, HAUT_PLI), QPointF(PLI, BAS_PLI));
    }
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

namespace {

// A hard cover seen flat: the cloth board, the spine with two golden bands,
// the hinge line between them and the stitching round the board.
void reliure(QPainter& p, double xPlanche, double xDos, double xCharniere, double xCouture) {
    QPainterPath planche;
    planche.addRoundedRect(QRectF(xPlanche, 3, 766, 542), 10, 10);
    QPainterPath dos;
    dos.addRoundedRect(QRectF(xDos, 3, 44, 542), 8, 8);
    ombreportee(p, planche.united(dos), QPointF(2, 2));
    drap(p, dos, dos.boundingRect());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 90));
    p.drawRect(QRectF(xDos + 2, 60, 40, 8));
    p.drawRect(QRectF(xDos + 2, 480, 40, 8));
    drap(p, planche, planche.boundingRect());
    p.setPen(QPen(couleurs::couverturesombre.darker(140), 2));
    p.drawLine(QPointF(xCharniere, 6), QPointF(xCharniere, 542));
    couture(p, QRectF(xCouture, 15, 734, 518), 8);
}

}  // namespace

// ---- Front cover --------------------------------------------------------------------------------

namespace {

// A band of land across a picture frame, from its left edge at height y0
// along two curves to its right edge (the last point's x is the right edge),
// filled down to the bottom of the frame.
QPainterPath bandedeterre(const QRectF& cadre, double y0, const std::array<QPointF, 3>& c1,
                          const std::array<QPointF, 3>& c2) {
    QPainterPath p;
    p.moveTo(cadre.left(), y0);
    p.cubicTo(c1[0], c1[1], c1[2]);
    p.cubicTo(c2[0], c2[1], QPointF(cadre.right(), c2[2].y()));
    p.lineTo(cadre.right(), cadre.bottom());
    p.lineTo(cadre.left(), cadre.bottom());
    p.closeSubpath();
    return p;
}

}  // namespace

QImage couverture() {
    QImage im = toile(LARGEUR_PAGE, HAUTEUR_PAGE);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    reliure(p, 30, 3, 44, 50);

    // The picture panel: a sunny meadow.
    const QRectF cadre(68, 32, 698, 484);
    QPainterPath panneau;
    panneau.addRoundedRect(cadre, 18, 18);
    p.setPen(QPen(QColor(250, 236, 200), 6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(panneau);
    p.save();
    p.setClipPath(panneau);
    QLinearGradient ciel(0, cadre.top(), 0, cadre.top() + 300);
    ciel.setColorAt(0, QColor(170, 214, 246));
    ciel.setColorAt(1, QColor(226, 242, 252));
    p.fillRect(cadre, ciel);
    soleil(p, QPointF(150, 110), 38);
    nuage(p, QPointF(340, 90), 32);
    nuage(p, QPointF(560, 70), 26);
    nuage(p, QPointF(700, 140), 22);
    // Far hill, then the meadow.
    const QPainterPath colline =
        bandedeterre(cadre, 300, {{{220, 220}, {420, 250}, {520, 285}}}, {{{620, 320}, {700, 250}, {0, 262}}});
    p.setPen(QPen(couleurs::herbefoncee, 2));
    p.setBrush(QColor(186, 226, 150));
    p.drawPath(colline);
    const QPainterPath pre =
        bandedeterre(cadre, 350, {{{260, 310}, {480, 330}, {600, 345}}}, {{{680, 355}, {730, 335}, {0, 330}}});
    QLinearGradient gp(0, 320, 0, cadre.bottom());
    gp.setColorAt(0, couleurs::herbe);
    gp.setColorAt(1, couleurs::herbefoncee);
    p.setBrush(gp);
    p.drawPath(pre);
    // Grass blades and flowers.
    {
        Alea a(5);
        p.setPen(QPen(couleurs::herbefoncee.darker(110), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 160; ++i) {
            const QPointF b(a.reel(cadre.left(), cadre.right()), a.reel(350, cadre.bottom()));
            p.drawLine(b, b + QPointF(a.reel(-3, 3), -a.reel(5, 10)));
        }
        const QColor teintes[] = {QColor(255, 160, 190), QColor(255, 255, 255), QColor(190, 170, 250),
                                  QColor(255, 200, 120)};
        for (int i = 0; i < 22; ++i) {
            const QPointF c(a.reel(cadre.left() + 10, cadre.right() - 10), a.reel(372, cadre.bottom() - 12));
            // Keep the title plate and the nest clear.
            if (c.x() > 515 && c.x() < 745 && c.y() > 350) continue;
            if (c.x() > 110 && c.x() < 470 && c.y() > 330 && c.y() < 480) continue;
            fleur(p, c, a.reel(5, 8), teintes[i % 4]);
        }
    }
    // The nest with its eggs, one of them cracking.
    petitnid(p, QPointF(290, 400), 330, 5, 41, true);
    // A butterfly.
    {
        const QPointF b(450, 200);
        p.setPen(QPen(QColor(150, 80, 150), 1.2));
        p.setBrush(QColor(250, 170, 210));
        p.drawEllipse(b + QPointF(-9, -5), 9, 7);
        p.drawEllipse(b + QPointF(9, -5), 9, 7);
        p.setBrush(QColor(255, 210, 230));
        p.drawEllipse(b + QPointF(-7, 6), 6, 5);
        p.drawEllipse(b + QPointF(7, 6), 6, 5);
        p.setBrush(QColor(110, 60, 110));
        p.drawEllipse(b, 2.2, 9);
    }
    p.restore();

    // The title plate under the chick: deep purple so that yellow writing
    // shines. It hugs the title as the book writes it there (the handwriting
    // font at 24 px, wrapped in a 170 x 70 box at 545, 400 of the window, that
    // is 545, 370 of this picture), with a margin all round.
    QFont ecriture(policemanuscrite());
    ecriture.setPixelSize(24);
    const QRect lignes = QFontMetrics(ecriture).boundingRect(
        QRect(545, 370, 170, 70), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("Rero Bitxols !"));
    const QRectF cadretitre = QRectF(lignes).adjusted(-13, -7, 13, 7);
    QPainterPath plaque;
    plaque.addRoundedRect(cadretitre, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 50, 60));
    p.drawPath(plaque.translated(3, 4));
    QLinearGradient gv(0, cadretitre.top(), 0, cadretitre.bottom());
    gv.setColorAt(0, QColor(92, 40, 124));
    gv.setColorAt(1, QColor(62, 24, 88));
    p.setPen(QPen(QColor(240, 196, 80), 3));
    p.setBrush(gv);
    p.drawPath(plaque);
    p.setPen(QPen(QColor(240, 196, 80, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cadretitre.adjusted(5, 5, -5, -5), 8, 8);
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

// ---- Back cover --------------------------------------------------------------------------------

QImage dosdelivre() {
    QImage im = toile(LARGEUR_PAGE, HAUTEUR_PAGE);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    reliure(p, 5, 754, 757, 17);

    // A round window on a starry evening: three sleepy chicks in their nest.
    const QPointF centre(385, 235);
    const double r = 160;
    p.setPen(QPen(QColor(250, 236, 200), 7));
    QRadialGradient soir(centre + QPointF(0, -60), r * 1.2);
    soir.setColorAt(0, QColor(126, 150, 214));
    soir.setColorAt(1, QColor(70, 82, 156));
    p.setBrush(soir);
    p.drawEllipse(centre, r, r);
    p.save();
    QPainterPath rond;
    rond.addEllipse(centre, r - 3, r - 3);
    p.setClipPath(rond);
    // Moon and stars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 190));
    QPainterPath lune;
    lune.addEllipse(QPointF(470, 140), 30, 30);
    QPainterPath morsure;
    morsure.addEllipse(QPointF(484, 130), 27, 27);
    p.drawPath(lune.subtracted(morsure));
    etoile(p, QPointF(300, 130), 8, QColor(255, 236, 150));
    etoile(p, QPointF(350, 105), 5, QColor(255, 236, 150));
    etoile(p, QPointF(420, 95), 6, QColor(255, 236, 150));
    etoile(p, QPointF(270, 185), 5, QColor(255, 236, 150));
    etoile(p, QPointF(515, 205), 6, QColor(255, 236, 150));
    // A grassy hill with the nest.
    QPainterPath colline;
    colline.moveTo(centre.x() - r, 300);
    colline.quadTo(centre.x(), 250, centre.x() + r, 300);
    colline.lineTo(centre.x() + r, centre.y() + r);
    colline.lineTo(centre.x() - r, centre.y() + r);
    colline.closeSubpath();
    p.setBrush(QColor(96, 150, 110));
    p.drawPath(colline);
    StyleGrivon s;
    s.dort = true;
    s.pattes = false;
    dessinegrivon(p, QPointF(333, 284), 26, s);
    dessinegrivon(p, QPointF(437, 284), 26, s);
    dessinegrivon(p, QPointF(385, 276), 30, s);
    petitnid(p, QPointF(385, 300), 210, 0, 9, false);
    p.restore();

    // A goodbye in the book's handwriting, thickened a little for young eyes.
    QFont f(policemanuscrite());
    f.setPixelSize(60);
    QPainterPath mots;
    mots.addText(0, 0, f, QStringLiteral("Fins aviat!"));
    mots = mots.translated(QPointF(385, 448) - mots.boundingRect().center());
    p.setPen(QPen(QColor(50, 20, 70, 150), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(50, 20, 70, 150));
    p.drawPath(mots.translated(2, 3));
    p.setPen(QPen(QColor(255, 226, 90), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 226, 90));
    p.drawPath(mots);
    etoile(p, QPointF(175, 445), 10, QColor(255, 226, 90));
    etoile(p, QPointF(595, 445), 10, QColor(255, 226, 90));
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

// ---- The cover chick --------------------------------------------------------------------------

QImage grivoncouverture() {
    QImage im = imagevide(157, 157);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(78.5, 74);
    const double r = 44;
    StyleGrivon s;
    s.ailesLevees = true;
    s.becOuvert = true;
    s.pattes = false;
    dessinegrivon(p, c, r, s);

    // The bottom of the shell, in front of the chick.
    const QColor coque(255, 252, 242), ombre(226, 208, 178), trait(160, 120, 86);
    QPainterPath oeuf = cheminoeuf(QPointF(78.5, 118), 36, 52, 0);
    QPainterPath coupe = zigzag(10, 147, 112, 5, 14);
    coupe.lineTo(147, 156);
    coupe.lineTo(10, 156);
    coupe.closeSubpath();
    QPainterPath bas = oeuf.intersected(coupe);
    QLinearGradient g(20, 0, 140, 0);
    g.setColorAt(0, coque);
    g.setColorAt(1, ombre);
    p.setPen(QPen(trait, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(bas);
    // Small spots on the shell.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 160));
    p.drawEllipse(QPointF(52, 132), 3.5, 2.5);
    p.drawEllipse(QPointF(100, 138), 3, 2.2);
    p.drawEllipse(QPointF(80, 146), 2.5, 2);

    // The top of the shell sits on its head like a cap.
    QPainterPath calotte;
    calotte.moveTo(56, 26);
    calotte.cubicTo(56, 4, 100, 2, 102, 24);
    calotte.lineTo(96, 19);
    calotte.lineTo(90, 27);
    calotte.lineTo(83, 19);
    calotte.lineTo(76, 27);
    calotte.lineTo(69, 19);
    calotte.lineTo(62, 27);
    calotte.closeSubpath();
    QTransform t;
    t.translate(79, 20);
    t.rotate(-14);
    t.translate(-79, -20);
    p.setPen(QPen(trait, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(coque);
    p.drawPath(t.map(calotte));
    p.end();
    return im;
}

// ---- Page corners --------------------------------------------------------------------------------

QImage coinpage(Coin coin) {
    QImage im = imagevide(50, 50);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The corner of the page (or of the cover) in the picture's own coordinates:
    // corners lie at (750, 530), (-1, 530) and (749, 527) of the book window.
    const bool droite = coin != Coin::Gauche;
    const double sens = droite ? 1 : -1;
    QPointF C;
    double s;
    if (coin == Coin::Droit) {
        C = QPointF(BORD_D - 750, BAS_BORD - 500);
        s = 33;
    } else if (coin == Coin::Gauche) {
        C = QPointF(BORD_G + 1, BAS_BORD - 500);
        s = 33;
    } else {
        C = QPointF(796 - 749, 545 - 497);
        s = 35;
    }
    const QPointF A = C + QPointF(-sens * s, 0);
    const QPointF B = C + QPointF(0, -s);
    const QPointF T = C + QPointF(-sens * s * 0.94, -s * 0.94);

    // What the lifted corner uncovers.
    QPainterPath dessous;
    dessous.moveTo(A);
    dessous.lineTo(B);
    dessous.lineTo(C);
    dessous.closeSubpath();
    p.setPen(Qt::NoPen);
    if (coin == Coin::DroitCouverture) {
        p.setBrush(TABLE);
        p.drawPath(dessous);
        // The first page under the cover, a little smaller than the board.
        QPainterPath page;
        page.addRoundedRect(QRectF(C.x() - 60, C.y() - 60, 56, 56), 3, 3);
        p.setBrush(couleurs::papier);
        p.setPen(QPen(couleurs::tranchefoncee, 1));
        p.drawPath(page.intersected(dessous));
    } else {
        p.setBrush(couleurs::trancheclaire);
        p.drawPath(dessous);
        // The page below shows its own edge lines.
        p.setPen(QPen(couleurs::tranchefoncee, 0.8));
        for (int i = 1; i <= 3; ++i) {
            p.drawLine(QPointF(C.x() - sens * 1.6 * i, C.y()), QPointF(C.x() - sens * 1.6 * i, B.y() + 2));
        }
    }
    // Shade along the fold.
    {
        QLinearGradient g(T, (A + B) / 2);
        g.setColorAt(0.55, QColor(0, 0, 0, 0));
        g.setColorAt(1.0, QColor(80, 50, 20, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(dessous);
    }

    // The flap: the underside of the lifted corner, gently curled.
    QPainterPath rabat;
    rabat.moveTo(A);
    rabat.quadTo((A + T) / 2 - (C - (A + T) / 2) * 0.07, T);
    rabat.quadTo((B + T) / 2 - (C - (B + T) / 2) * 0.07, B);
    rabat.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 45));
    p.drawPath(rabat.translated(-sens * 2, -1.5));
    QLinearGradient g((A + B) / 2, T);
    if (coin == Coin::DroitCouverture) {
        g.setColorAt(0, QColor(214, 196, 236));
        g.setColorAt(1, QColor(244, 236, 252));
        p.setPen(QPen(couleurs::couverture, 2.4));
    } else {
        g.setColorAt(0, couleurs::papierombre);
        g.setColorAt(1, QColor(255, 252, 242));
        p.setPen(QPen(couleurs::tranchefoncee.darker(110), 1.1));
    }
    p.setBrush(g);
    p.drawPath(rabat);

    // An arrow that says: turn me.
    const QPointF m = (A + B + T) / 3 + QPointF(-sens * 0.5, -0.5);
    QPainterPath fleche;
    fleche.moveTo(m + QPointF(-sens * 7, -2.2));
    fleche.lineTo(m + QPointF(sens * 1, -2.2));
    fleche.lineTo(m + QPointF(sens * 1, -6));
    fleche.lineTo(m + QPointF(sens * 8, 0));
    fleche.lineTo(m + QPointF(sens * 1, 6));
    fleche.lineTo(m + QPointF(sens * 1, 2.2));
    fleche.lineTo(m + QPointF(-sens * 7, 2.2));
    fleche.closeSubpath();
    p.setPen(QPen(couleurs::violetfonce, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(coin == Coin::DroitCouverture ? QColor(236, 120, 40) : couleurs::violet);
    p.drawPath(fleche);
    p.end();
    return im;
}

}  // namespace gen
