#include "reponse.h"

#include "commun.h"
#include "couvees.h"

#include "zones/placesreponse.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen {

namespace {

// The page of the open book, behind the glyphs.
const QColor PAPIER(255, 248, 230);

// ---- The house -------------------------------------------------------------------

// A five-petal flower: petals of radius `petale` around the heart.
void fleur(QPainter& p, QPointF c, double ecart, double petale, const QColor& couleur, const QColor& coeur,
           double rayoncoeur) {
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    for (int k = 0; k < 5; ++k) {
        const double u = k * 2 * std::numbers::pi / 5;
        p.drawEllipse(c + QPointF(std::cos(u), std::sin(u)) * ecart, petale, petale);
    }
    p.setBrush(coeur);
    p.drawEllipse(c, rayoncoeur, rayoncoeur);
}

// The yard at the foot of the house, where the answer chicks stand; wide to
// its ends, so that the outer chicks of the arc stand on grass too.
const QRectF COUR(1, 284, 348, 98);

void dessinecour(QPainter& p) {
    QPainterPath cour;
    cour.addRoundedRect(COUR, 62, 42);
    QRadialGradient g(COUR.center() + QPointF(0, -14), COUR.width() / 2);
    g.setColorAt(0, couleurs::herbe.lighter(112));
    g.setColorAt(0.8, couleurs::herbe);
    g.setColorAt(1, couleurs::herbefoncee);
    p.setPen(QPen(couleurs::herbefoncee.darker(115), 1.5));
    p.setBrush(g);
    p.drawPath(cour);
    // Blades of grass and a few flowers.
    Alea a(41);
    p.setPen(QPen(couleurs::herbefoncee, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 90; ++i) {
        const QPointF b(a.reel(COUR.left() + 8, COUR.right() - 8), a.reel(COUR.top() + 10, COUR.bottom() - 4));
        if (!cour.contains(b + QPointF(0, -8))) continue;
        p.drawLine(b, b + QPointF(a.reel(-2, 2), -a.reel(3, 6)));
    }
    const QColor fleurs[] = {QColor(255, 255, 255), QColor(255, 190, 210), QColor(255, 226, 90)};
    for (int i = 0; i < 16; ++i) {
        const QPointF b(a.reel(COUR.left() + 10, COUR.right() - 10), a.reel(COUR.top() + 8, COUR.bottom() - 8));
        if (!cour.contains(b)) continue;
        fleur(p, b, 2.2, 1.8, fleurs[i % 3], QColor(255, 180, 40), 1.3);
    }
}

}  // namespace

QImage maison() {
    QImage im = imagevide(MAISON.largeur, MAISON.hauteur);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Answer chick 14 stands in the doorway: the door is centred under it.
    const PlaceGrivon& seuil = placesgrivonsreponse[14];
    const double xporte = seuil.gauche - MAISON.gauche + TAILLE_GRIVON_REPONSE / 2.0;
    const double murg = 44, murd = 306, murhaut = 150, murbas = 300;

    dessinecour(p);
    // A sandy path from the door across the yard.
    QPainterPath chemin;
    chemin.moveTo(xporte - 26, murbas);
    chemin.lineTo(xporte + 26, murbas);
    chemin.cubicTo(xporte + 34, 330, xporte + 60, 356, xporte + 74, 380);
    chemin.lineTo(xporte - 40, 380);
    chemin.cubicTo(xporte - 34, 352, xporte - 30, 326, xporte - 26, murbas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 214, 160));
    p.drawPath(chemin);

    // Bushes on both sides, behind the walls. On the farewell page the house
    // stands over the last chick page's nest: they hide its straw there.
    p.setPen(QPen(QColor(70, 130, 60), 1.4));
    const QColor feuillages[] = {QColor(112, 176, 86), QColor(98, 164, 76), QColor(126, 188, 98)};
    struct Touffe {
        double x, y, r;
    };
    const Touffe touffes[] = {
        {30, 176, 15},  {24, 204, 17},  {34, 228, 18},  {26, 256, 19},  {36, 280, 18},  {42, 192, 11},  // left
        {322, 170, 20}, {336, 196, 17}, {318, 206, 22}, {334, 232, 19},                                 // right
        {320, 250, 22}, {337, 266, 16}, {324, 282, 20}, {314, 186, 11}, {315, 228, 12},
    };
    int k = 0;
    for (const Touffe& t : touffes) {
        p.setBrush(feuillages[k++ % 3]);
        p.drawEllipse(QPointF(t.x, t.y), t.r, t.r * 0.9);
    }

    // The chimney, behind the roof.
    p.setPen(QPen(QColor(120, 50, 40), 1.5));
    p.setBrush(QColor(178, 78, 60));
    p.drawRect(QRectF(236, 52, 28, 70));
    p.setBrush(QColor(140, 60, 46));
    p.drawRect(QRectF(231, 46, 38, 10));
    // Its puff of smoke.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 255, 255, 190 - 40 * i));
        p.drawEllipse(QPointF(256 + 12 * i, 34 - 11 * i), 8 + 2 * i, 6 + 2 * i);
    }

    // Walls of warm wooden planks.
    const QRectF murs(murg, murhaut, murd - murg, murbas - murhaut);
    QLinearGradient gm(murg, 0, murd, 0);
    gm.setColorAt(0, QColor(255, 226, 170));
    gm.setColorAt(1, QColor(240, 200, 140));
    p.setPen(QPen(QColor(150, 100, 60), 2));
    p.setBrush(gm);
    p.drawRect(murs);
    p.setPen(QPen(QColor(214, 170, 116), 1.2));
    for (double y = murhaut + 15; y < murbas; y += 15) p.drawLine(QPointF(murg + 1, y), QPointF(murd - 1, y));
    // Corner posts.
    p.setPen(QPen(QColor(130, 84, 48), 1.5));
    p.setBrush(QColor(176, 118, 70));
    p.drawRect(QRectF(murg - 4, murhaut, 10, murbas - murhaut));
    p.drawRect(QRectF(murd - 6, murhaut, 10, murbas - murhaut));

    // A red roof with rows of tiles.
    QPainterPath toit;
    toit.moveTo(18, 160);
    toit.lineTo(175, 44);
    toit.lineTo(332, 160);
    toit.closeSubpath();
    QLinearGradient gt(0, 44, 0, 160);
    gt.setColorAt(0, QColor(226, 88, 64));
    gt.setColorAt(1, QColor(188, 58, 46));
    p.setPen(QPen(QColor(130, 36, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gt);
    p.drawPath(toit);
    p.save();
    p.setClipPath(toit);
    p.setPen(QPen(QColor(150, 44, 36), 1.3));
    for (double y = 62; y < 160; y += 14) {
        p.drawLine(QPointF(0, y), QPointF(350, y));
        const double decale = (static_cast<int>(y) / 14 % 2) ? 8 : 0;
        for (double x = decale; x < 350; x += 16) {
            QPainterPath tuile;
            tuile.moveTo(x, y);
            tuile.quadTo(x + 8, y + 8, x + 16, y);
            p.drawPath(tuile);
        }
    }
    p.restore();
    // The round window in the gable, with a heart.
    p.setPen(QPen(QColor(120, 70, 40), 3));
    p.setBrush(QColor(255, 244, 200));
    p.drawEllipse(QPointF(175, 112), 17, 17);
    QPainterPath coeur;
    coeur.moveTo(175, 122);
    coeur.cubicTo(160, 110, 166, 98, 175, 106);
    coeur.cubicTo(184, 98, 190, 110, 175, 122);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 90, 110));
    p.drawPath(coeur);

    // The doorway, open and dark inside, its door swung back against the wall.
    const double lporte = 58, hautporte = 184;
    QPainterPath baie;
    baie.moveTo(xporte - lporte / 2, murbas);
    baie.lineTo(xporte - lporte / 2, hautporte + lporte / 2);
    baie.arcTo(QRectF(xporte - lporte / 2, hautporte, lporte, lporte), 180, -180);
    baie.lineTo(xporte + lporte / 2, murbas);
    baie.closeSubpath();
    QLinearGradient gi(0, hautporte, 0, murbas);
    gi.setColorAt(0, QColor(92, 58, 40));
    gi.setColorAt(1, QColor(140, 96, 60));
    p.setPen(QPen(QColor(110, 66, 36), 4));
    p.setBrush(gi);
    p.drawPath(baie);
    QPainterPath battant;
    battant.moveTo(xporte - lporte / 2 - 2, murbas - 2);
    battant.lineTo(xporte - lporte / 2 - 2, hautporte + lporte / 2);
    battant.lineTo(xporte - lporte / 2 - 24, hautporte + lporte / 2 + 14);
    battant.lineTo(xporte - lporte / 2 - 24, murbas + 8);
    battant.closeSubpath();
    p.setPen(QPen(QColor(110, 60, 30), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(56, 150, 110));
    p.drawPath(battant);
    p.setBrush(QColor(250, 210, 80));
    p.drawEllipse(QPointF(xporte - lporte / 2 - 20, 248), 2.5, 2.5);
    // The doorstep.
    p.setPen(QPen(QColor(150, 140, 130), 1.2));
    p.setBrush(QColor(200, 194, 186));
    p.drawRoundedRect(QRectF(xporte - lporte / 2 - 6, murbas - 4, lporte + 12, 9), 3, 3);

    // A window with curtains and a box of flowers.
    const QRectF fenetre(196, 176, 78, 62);
    p.setPen(QPen(QColor(110, 66, 36), 4));
    p.setBrush(QColor(186, 226, 250));
    p.drawRect(fenetre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 140));
    QPainterPath reflet;
    reflet.moveTo(204, 232);
    reflet.lineTo(222, 182);
    reflet.lineTo(232, 182);
    reflet.lineTo(214, 232);
    reflet.closeSubpath();
    p.drawPath(reflet);
    p.setBrush(QColor(240, 110, 140));
    for (int cote : {-1, 1}) {
        const double x = cote < 0 ? fenetre.left() + 2 : fenetre.right() - 2;
        QPainterPath rideau;
        rideau.moveTo(x, fenetre.top() + 2);
        rideau.lineTo(x + cote * -22, fenetre.top() + 2);
        rideau.quadTo(x + cote * -6, fenetre.top() + 26, x + cote * -10, fenetre.bottom() - 2);
        rideau.lineTo(x, fenetre.bottom() - 2);
        rideau.closeSubpath();
        p.drawPath(rideau);
    }
    p.setPen(QPen(QColor(110, 66, 36), 3));
    p.drawLine(fenetre.center().x(), fenetre.top(), fenetre.center().x(), fenetre.bottom());
    p.drawLine(fenetre.left(), fenetre.center().y(), fenetre.right(), fenetre.center().y());
    p.setPen(QPen(QColor(120, 70, 36), 1.5));
    p.setBrush(QColor(170, 110, 60));
    p.drawRect(QRectF(190, 240, 90, 12));
    const QColor fleurs[] = {QColor(236, 60, 70), QColor(255, 210, 50), QColor(190, 90, 220)};
    for (int i = 0; i < 6; ++i) {
        const QPointF f(198 + i * 15, 236);
        p.setPen(QPen(couleurs::herbefoncee, 1.5));
        p.drawLine(f, f + QPointF(0, 6));
        fleur(p, f, 3, 2.6, fleurs[i % 3], QColor(255, 244, 180), 1.8);
    }

    // A bush beside the house.
    p.setPen(QPen(couleurs::herbefoncee.darker(120), 1.5));
    p.setBrush(couleurs::herbefoncee);
    for (const QPointF& b : {QPointF(300, 290), QPointF(318, 282), QPointF(332, 294)}) p.drawEllipse(b, 16, 13);
    p.end();
    return im;
}

// ---- Chicks ----------------------------------------------------------------------

QImage grivonpanneau() {
    QImage im = imagevide(LARGEUR_GRIVON_PANNEAU, HAUTEUR_GRIVON_PANNEAU);
    QPainter p(&im);
    dessinegrivon(p, QPointF(10, 13.2), 8.4);
    p.end();
    return im;
}

QImage grivonreponse(bool vers) {
    QImage im = imagevide(TAILLE_GRIVON_REPONSE, TAILLE_GRIVON_REPONSE);
    QPainter p(&im);
    StyleGrivon s;
    // Two looks, so that the arc of chicks seems alive: one chick looks
    // about, the other flaps its wings.
    s.regard = vers ? -0.14 : 0.14;
    s.ailesLevees = vers;
    dessinegrivon(p, QPointF(13.5, 14.2), 9.2, s);
    p.end();
    return im;
}

QImage grivonbarre() {
    QImage im = imagevide(TAILLE_GRIVON_REPONSE, TAILLE_GRIVON_REPONSE);
    QPainter p(&im);
    StyleGrivon s;
    s.becOuvert = true;
    s.ailesLevees = true;
    s.clair = QColor(255, 244, 170);
    dessinegrivon(p, QPointF(13.5, 14.2), 9.2, s);
    p.end();
    return im;
}

// ---- Basket ----------------------------------------------------------------------

QImage panier() {
    QImage im = imagevide(PANIER.largeur, PANIER.hauteur);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The inside of the basket, where the chicks put in it sit.
    p.setPen(Qt::NoPen);
    p.setBrush(couleurs::paillefoncee.darker(130));
    p.drawEllipse(QRectF(6, 70, 148, 24));
    dessinepanier(p, QRectF(1, 4, 158, 158));
    p.end();
    return im;
}

// ---- Keypad ----------------------------------------------------------------------

QImage clavier() {
    // JPEG: opaque, on the white of the answer panel.
    QImage im(CLAVIER.largeur, CLAVIER.hauteur, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The case.
    QLinearGradient g(0, 0, 0, CLAVIER.hauteur);
    g.setColorAt(0, QColor(200, 176, 232));
    g.setColorAt(1, QColor(160, 128, 206));
    p.setPen(QPen(couleurs::violetfonce, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 98, 117), 9, 9);

    QFont f(policeronde());
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    for (const PlaceTouche& t : touchesclavier) {
        const QRectF r(t.p.gauche - CLAVIER.gauche, t.p.haut - CLAVIER.haut, t.p.largeur, t.p.hauteur);
        const bool efface = t.caractere == CODE_RETOUR_ARRIERE;
        // A key: a light cap standing on its darker side.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 40, 100, 110));
        p.drawRoundedRect(r.translated(0, 1.5), 4, 4);
        QLinearGradient gt(0, r.top(), 0, r.bottom());
        gt.setColorAt(0, efface ? QColor(255, 190, 176) : QColor(255, 255, 255));
        gt.setColorAt(1, efface ? QColor(246, 140, 120) : QColor(236, 236, 246));
        p.setPen(QPen(couleurs::violetfonce, 1));
        p.setBrush(gt);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        if (efface) {
            // An arrow pointing left: take the last digit away.
            const QPointF c = r.center();
            QPainterPath fleche;
            fleche.moveTo(c + QPointF(-7, 0));
            fleche.lineTo(c + QPointF(-1, -6));
            fleche.lineTo(c + QPointF(-1, -2.5));
            fleche.lineTo(c + QPointF(7, -2.5));
            fleche.lineTo(c + QPointF(7, 2.5));
            fleche.lineTo(c + QPointF(-1, 2.5));
            fleche.lineTo(c + QPointF(-1, 6));
            fleche.closeSubpath();
            p.setPen(QPen(QColor(150, 20, 20), 1));
            p.setBrush(QColor(190, 30, 30));
            p.drawPath(fleche);
        } else {
            p.setPen(couleurs::violetfonce);
            p.drawText(r.adjusted(0, 1, 0, 1), Qt::AlignCenter, QString(QChar(t.caractere)));
        }
    }
    p.end();
    return im.convertToFormat(QImage::Format_RGB32);
}

// ---- Bags of the number buttons --------------------------------------------------

QImage sac(int n) {
    // Opaque, on the white of the panel: the panel chicks it lies over must
    // not show through and be counted with the chicks of the bag.
    QImage im(SAC.largeur, SAC.hauteur, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, true);

    // A clear bag tied at the top with a red ribbon: the chicks inside show.
    QPainterPath sac;
    sac.moveTo(80, 40);
    sac.cubicTo(40, 46, 10, 80, 10, 120);
    sac.cubicTo(10, 160, 20, 184, 90, 184);
    sac.cubicTo(160, 184, 170, 160, 170, 120);
    sac.cubicTo(170, 80, 140, 46, 100, 40);
    sac.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20, 40));
    p.drawEllipse(QPointF(90, 184), 70, 5);
    p.setBrush(QColor(226, 241, 255));
    p.drawPath(sac);
    // The gathered top above the knot.
    QPainterPath fronces;
    fronces.moveTo(82, 40);
    fronces.lineTo(66, 10);
    fronces.quadTo(78, 4, 84, 12);
    fronces.quadTo(90, 2, 96, 12);
    fronces.quadTo(104, 4, 114, 10);
    fronces.lineTo(98, 40);
    fronces.closeSubpath();
    p.setBrush(QColor(226, 241, 255));
    p.setPen(QPen(QColor(120, 170, 220), 1.5));
    p.drawPath(fronces);

    // The chicks, in rows of five from the bottom, so that they are easy to count.
    const double r = 11;
    int reste = n;
    for (int rang = 0; reste > 0; ++rang) {
        const int k = std::min(reste, 5);
        reste -= k;
        for (int i = 0; i < k; ++i) {
            StyleGrivon s;
            s.regard = (i - (k - 1) / 2.0) * 0.05;
            dessinegrivon(p, QPointF(90 + (i - (k - 1) / 2.0) * 28, 158 - rang * 34), r, s);
        }
    }

    // The sheen of the plastic in front of them, and its outline.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lustre;
    lustre.moveTo(26, 92);
    lustre.quadTo(16, 118, 22, 146);
    p.drawPath(lustre);
    p.setPen(QPen(QColor(110, 160, 214), 2));
    p.drawPath(sac);

    // The ribbon and its bow.
    p.setPen(QPen(QColor(150, 20, 30), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(220, 40, 50));
    for (int cote : {-1, 1}) {
        QPainterPath boucle;
        boucle.moveTo(90, 38);
        boucle.cubicTo(90 + cote * 10, 22, 90 + cote * 26, 26, 90 + cote * 22, 38);
        boucle.cubicTo(90 + cote * 20, 46, 90 + cote * 8, 44, 90, 38);
        p.drawPath(boucle);
        QPainterPath pan;
        pan.moveTo(90, 40);
        pan.lineTo(90 + cote * 10, 58);
        pan.lineTo(90 + cote * 16, 54);
        pan.closeSubpath();
        p.drawPath(pan);
    }
    p.drawRoundedRect(QRectF(84, 33, 12, 10), 3, 3);

    // A round tag with the number, hanging from the ribbon.
    p.setPen(QPen(QColor(150, 20, 30), 1.2));
    p.drawLine(QPointF(96, 40), QPointF(134, 30));
    p.setPen(QPen(couleurs::violetfonce, 2));
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(QPointF(150, 30), 21, 21);
    QFont f(policeronde());
    f.setBold(true);
    f.setPixelSize(n >= 10 ? 22 : 26);
    p.setFont(f);
    p.setPen(couleurs::violet);
    p.drawText(QRectF(129, 9, 42, 43), Qt::AlignCenter, QString::number(n));
    p.end();
    return im;
}

// ---- Glyphs of the chick-colour buttons -----------------------------------------

QImage glyphegrivon(CouleurGrivon couleur) {
    // The lower-left pixel is the colour the button cuts out: the page colour,
    // so that the chick's soft edges blend with the page around it.
    QImage im(24, 24, QImage::Format_RGB32);
    im.fill(PAPIER);
    QPainter p(&im);
    if (couleur == CouleurGrivon::Tous) {
        StyleGrivon s = stylecouleur(Couleur::Bleu);
        s.pattes = false;
        dessinegrivon(p, QPointF(6.5, 10), 5.6, s);
        s = stylecouleur(Couleur::Rouge);
        s.pattes = false;
        dessinegrivon(p, QPointF(17.5, 10), 5.6, s);
        s = stylecouleur(Couleur::Jaune);
        s.pattes = false;
        dessinegrivon(p, QPointF(12, 15.5), 6.2, s);
    } else {
        const StyleGrivon s = stylecouleur(couleur == CouleurGrivon::Bleu    ? Couleur::Bleu
                                           : couleur == CouleurGrivon::Rouge ? Couleur::Rouge
                                                                             : Couleur::Jaune);
        dessinegrivon(p, QPointF(12, 12.2), 7.8, s);
    }
    p.end();
    // Keep the cut-out colour exact in the corner the button reads.
    im.setPixel(0, im.height() - 1, PAPIER.rgb());
    return im;
}

// ---- Registration ----------------------------------------------------------------

void ajoutereponse(std::vector<std::function<void()>>& travaux, const QString& images) {
    auto png = [&](std::function<QImage()> dessin, const QString& nom) {
        travaux.push_back([=] { enregistrepng(dessin(), images + "/" + nom); });
    };
    png(maison, "exteri.png");
    png(grivonpanneau, "grivon.png");
    png([] { return grivonreponse(true); }, "grivon2.png");
    png([] { return grivonreponse(false); }, "grivon3.png");
    png(grivonbarre, "grivonbar.png");
    png(panier, "panier.png");
    for (int n = 1; n <= NB_SACS; ++n) png([n] { return sac(n); }, QStringLiteral("sac%1.png").arg(n));
    travaux.push_back([=] { enregistrejpeg(clavier(), images + "/claviers.jpg"); });
    const std::pair<CouleurGrivon, const char*> glyphes[] = {{CouleurGrivon::Jaune, "pjicon.bmp"},
                                                             {CouleurGrivon::Bleu, "pbicon.bmp"},
                                                             {CouleurGrivon::Rouge, "pricon.bmp"},
                                                             {CouleurGrivon::Tous, "pblicon.bmp"}};
    for (const auto& [c, nom] : glyphes)
        travaux.push_back([=] { enregistrebmp(glyphegrivon(c), images + "/" + QLatin1String(nom)); });
}

}  // namespace gen
