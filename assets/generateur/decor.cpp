#include "decor.h"

#include "commun.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace gen {

namespace {

// Behind "Ajuda nens" (purple writing) the strip is light; behind "Menú docent"
// and "A propos" (white writing) it is deep purple. The info glyph sits on
// the light colour.
const QColor PASTILLE_CLAIRE(255, 246, 204);
const QColor PASTILLE_FONCEE(98, 44, 130);
// The egg button lies over the top of the left page.
const QColor FOND_BOUTON_OEUF(255, 248, 230);

QPainterPath pointinterrogation(QPointF centre, int taille, const QString& famille) {
    QFont f(famille);
    f.setPixelSize(taille);
    f.setBold(true);
    QPainterPath t;
    t.addText(0, 0, f, QStringLiteral("?"));
    const QRectF b = t.boundingRect();
    return t.translated(centre - b.center());
}

}  // namespace

// ---- Top strip ----------------------------------------------------------------------------------

QImage bandeau() {
    QImage im(801, 49, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(214, 238, 200));
    g.setColorAt(1, QColor(182, 220, 166));
    p.fillRect(im.rect(), g);
    // A line of grass at the bottom of the visible part.
    p.setPen(QPen(QColor(130, 186, 110), 1.2, Qt::SolidLine, Qt::RoundCap));
    {
        Alea a(3);
        for (double x = 1; x < 801; x += a.reel(2.5, 5)) {
            const double h = a.reel(3, 7);
            p.drawLine(QPointF(x, 30), QPointF(x + a.reel(-1.5, 1.5), 30 - h));
        }
    }

    // The book's name at the left, with a tiny chick and two eggs.
    StyleGrivon s;
    s.pattes = false;
    dessinegrivon(p, QPointF(22, 15), 10, s);
    QFont f(policemanuscrite());
    f.setPixelSize(23);
    QPainterPath nom;
    nom.addText(40, 22, f, QStringLiteral("Rero Bitxols"));
    p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nom);
    p.setPen(QPen(couleurs::violet, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(couleurs::violet);
    p.drawPath(nom);
    for (int i = 0; i < 6; ++i) {
        QColor c = (i % 2) ? QColor(255, 190, 210) : QColor(255, 255, 255);
        p.setPen(QPen(c.darker(115), 0.8));
        p.setBrush(c);
        const QPointF q(190 + i * 27, 14 + ((i % 2) ? 4 : -3));
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * std::numbers::pi / 5;
            p.drawEllipse(q + QPointF(std::cos(a), std::sin(a)) * 2.6, 2.2, 2.2);
        }
        p.setBrush(QColor(255, 214, 70));
        p.drawEllipse(q, 1.8, 1.8);
    }

    // Under "Menú docent" and "A propos" (white writing) the strip turns
    // deep purple, from a soft edge to the right end: a plain band, with no
    // shape of a button, so that the whole strip, shrunk into the help
    // window's top, reads as its border.
    QLinearGradient bande(548, 0, 566, 0);
    bande.setColorAt(0, QColor(PASTILLE_FONCEE.red(), PASTILLE_FONCEE.green(), PASTILLE_FONCEE.blue(), 0));
    bande.setColorAt(1, PASTILLE_FONCEE);
    p.fillRect(QRectF(548, 0, 801 - 548, 31), bande);
    // A thin purple line closes the strip along its whole length.
    p.fillRect(QRectF(0, 29, 801, 2), PASTILLE_FONCEE);
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

QImage glypheinfo() {
    QImage im(20, 20, QImage::Format_RGB32);
    im.fill(PASTILLE_CLAIRE);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    StyleOeuf o;
    o.fond = QColor(255, 255, 255);
    o.ombre = QColor(226, 236, 250);
    o.trait = couleurs::violet;
    dessineoeuf(p, QPointF(10, 10.2), 9, 7.2, 0, o);
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::violet);
    p.drawEllipse(QPointF(10, 6.3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(8.8, 9, 2.4, 7), 1, 1);
    p.end();
    return im;
}

QImage glypheoeuf() {
    QImage im(24, 24, QImage::Format_RGB32);
    im.fill(FOND_BOUTON_OEUF);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    StyleOeuf o;
    o.fond = QColor(255, 252, 240);
    o.ombre = QColor(236, 220, 192);
    o.trait = QColor(150, 104, 60);
    dessineoeuf(p, QPointF(12, 12.5), 11, 8.8, 0, o);
    // Counting marks: four strokes and one across.
    p.setPen(QPen(couleurs::violet, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(8 + i * 2.6, 10), QPointF(8 + i * 2.6, 17));
    p.drawLine(QPointF(6.5, 16), QPointF(17.5, 11));
    p.end();
    return im;
}

// ---- About panel background ------------------------------------------------------------------------

QImage fondapropos() {
    QImage im(328, 210, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 328, 210);
    g.setColorAt(0, QColor(255, 251, 232));
    g.setColorAt(1, QColor(255, 238, 220));
    p.fillRect(im.rect(), g);
    p.setPen(QPen(QColor(200, 176, 226), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 321, 203), 12, 12);
    p.setPen(QPen(QColor(226, 210, 240), 1));
    p.drawRoundedRect(QRectF(8.5, 8.5, 311, 193), 9, 9);
    // A chick in the lower left corner and two eggs in the lower right, clear of the writing.
    StyleGrivon s;
    dessinegrivon(p, QPointF(30, 184), 14, s);
    StyleOeuf o;
    o.trait = couleurs::coquilletrait;
    dessineoeuf(p, QPointF(262, 188), 11, 8.5, -15, o);
    o.taches = 5;
    o.fond = QColor(255, 240, 214);
    dessineoeuf(p, QPointF(288, 186), 12, 9.2, 12, o);
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

// ---- Question picture ------------------------------------------------------------------------------

QImage cachecombien() {
    QImage im = imagevide(340, 425);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The top 58 rows stay empty: the question is written there. Everything
    // ends above row 385, clear of the page number below the picture.

    // Shadow on the page.
    QRadialGradient om(QPointF(170, 372), 150);
    om.setColorAt(0, QColor(120, 90, 50, 80));
    om.setColorAt(1, QColor(120, 90, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(om);
    p.drawEllipse(QPointF(170, 372), 150, 16);

    // The wicker basket, its handle behind.
    dessinepanier(p, CADRE_PANIER);

    // Little feet peeking out under the cloth.
    auto patte = [&](QPointF b, double a) {
        p.save();
        p.translate(b);
        p.rotate(a);
        p.setPen(QPen(couleurs::orangefonce, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(couleurs::orange);
        QPainterPath pied;
        pied.moveTo(-3, -6);
        pied.lineTo(3, -6);
        pied.lineTo(3, 2);
        pied.lineTo(10, 12);
        pied.lineTo(4, 11);
        pied.lineTo(1, 15);
        pied.lineTo(-1, 15);
        pied.lineTo(-4, 11);
        pied.lineTo(-10, 12);
        pied.lineTo(-3, 2);
        pied.closeSubpath();
        p.drawPath(pied);
        p.restore();
    };
    patte(QPointF(132, 266), 8);
    patte(QPointF(154, 268), -6);
    patte(QPointF(196, 268), 6);
    patte(QPointF(218, 266), -8);

    // A gingham cloth over the basket, lumpy with the chicks hiding beneath,
    // two corners hanging over the front.
    QPainterPath nappe;
    nappe.moveTo(30, 246);
    nappe.cubicTo(18, 200, 46, 150, 92, 150);
    nappe.cubicTo(112, 112, 160, 106, 176, 134);
    nappe.cubicTo(200, 104, 252, 114, 260, 150);
    nappe.cubicTo(300, 158, 324, 204, 310, 246);
    nappe.quadTo(296, 262, 274, 306);
    nappe.quadTo(256, 270, 238, 258);
    nappe.cubicTo(200, 266, 150, 250, 110, 258);
    nappe.quadTo(92, 272, 74, 306);
    nappe.quadTo(52, 262, 30, 246);
    nappe.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 20, 40));
    p.drawPath(nappe.translated(3, 4));
    p.setBrush(QColor(255, 252, 250));
    p.drawPath(nappe);
    p.save();
    p.setClipPath(nappe);
    const QColor rose(240, 110, 140, 95);
    for (int x = 14; x < 330; x += 24) p.fillRect(QRectF(x, 90, 12, 230), rose);
    for (int y = 98; y < 320; y += 24) p.fillRect(QRectF(10, y, 320, 12), rose);
    // Soft folds.
    p.setPen(QPen(QColor(180, 60, 90, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath pli;
    pli.moveTo(94, 160);
    pli.quadTo(104, 205, 92, 246);
    pli.moveTo(252, 160);
    pli.quadTo(242, 205, 256, 246);
    pli.moveTo(176, 136);
    pli.quadTo(172, 150, 176, 164);
    p.drawPath(pli);
    p.restore();
    p.setPen(QPen(QColor(196, 70, 104), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nappe);

    // A tuft of yellow feathers sticking out at the top.
    p.setPen(QPen(couleurs::jauneombre.darker(130), 1.2));
    p.setBrush(couleurs::jaune);
    for (int i = 0; i < 3; ++i) {
        QPainterPath plume;
        const QPointF b(168 + i * 7, 130 - (i == 1 ? 4 : 0));
        plume.moveTo(b + QPointF(-4, 6));
        plume.quadTo(b + QPointF(-8 + i * 6, -14), b + QPointF(-2 + i * 4, -18));
        plume.quadTo(b + QPointF(4, -6), b + QPointF(4, 6));
        plume.closeSubpath();
        p.drawPath(plume);
    }

    // The big question mark.
    const QPainterPath q = pointinterrogation(QPointF(174, 196), 100, policeronde());
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(QPen(couleurs::violetfonce, 2));
    p.setBrush(couleurs::violet);
    p.drawPath(q);

    // Smaller question marks floating around.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(186, 150, 220));
    p.drawPath(pointinterrogation(QPointF(34, 112), 36, policeronde()));
    p.drawPath(pointinterrogation(QPointF(308, 98), 30, policeronde()));
    p.drawPath(pointinterrogation(QPointF(318, 318), 24, policeronde()));
    p.end();
    return im;
}

}  // namespace gen
