// While the book shows and hides its controls, a stand-in widget holds the
// mouse for a moment (see the platform's controls). Should it ever keep it,
// the book would be deaf to every click. After bursts of page turns, windows
// opened and closed and a chick dragged, all through the X server, no widget
// holds the mouse, no client holds the pointer, and a click still reaches
// the book and each of its windows.
#include "livrereel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/menus.h"
#include "soutien/oeufs.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/installation.h"
#include "platform/application.h"
#include "platform/menus.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"
#include "zones/placesreponse.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class PriseSouris : public LivreReel {
protected:
    // Nobody holds the mouse, inside the program or on the X server.
    static void RienNeTientLaSouris(const char* apres) {
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "after " << apres;
        EXPECT_TRUE(xreel::PointeurLibre()) << "after " << apres;
    }
};

TEST_F(PriseSouris, ApresLesRafalesLesFenetresEtUnGlisserChaqueClicArrive) {
    // Bursts of turns, the child not waiting for the book.
    for (int i = 0; i < 6; ++i) xreel::Cliquer(Form1.get(), COIN_DROIT + QPoint(i % 2 ? 8 : -8, 0));
    for (int i = 0; i < 3; ++i) xreel::Cliquer(Form1.get(), COIN_GAUCHE + QPoint(i % 2 ? 8 : -8, 0));
    ASSERT_TRUE(ToutTraite(Form1.get()));
    RienNeTientLaSouris("bursts of page turns");
    // The next click would make a double click with the last of the burst.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    for (int i = 0; i < 30 && etatlivre.numpage != 2; ++i)
        ASSERT_TRUE(Tourner(etatlivre.numpage < 2 ? COIN_DROIT : COIN_GAUCHE));
    ASSERT_EQ(etatlivre.numpage, 2);

    // The teacher window opened, its text shown, closed by its menu.
    MenuEnseignant(QStringLiteral("Retorn al llibre"));
    ASSERT_TRUE(Attendre([] { return !Form4; })) << "a click reaches the teacher window";
    RienNeTientLaSouris("the teacher window");

    // The help window, modal, closed by its close box. Its loop runs inside
    // the click's handler, so the closing is asked from within it once the
    // window shows.
    bool fermeture = false;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (!fermeture && Expose(Form8.get())) {
            fermeture = true;
            xreel::DemanderFermeture(Form8.get());
        }
    });
    guetteur.start(20);
    xreel::Cliquer(Form1.get(), BOUTON_AIDE);
    ASSERT_TRUE(Attendre([&] { return fermeture && !Form8; }, 10000)) << "the help window opens and closes";
    guetteur.stop();
    RienNeTientLaSouris("the help window");

    // Page 2 answered (2 chicks), then one answer chick dragged onto the nest.
    std::vector<int> trous;
    for (int position = 0; position < 2; ++position) {
        const int n = ordreeclosion[0][static_cast<std::size_t>(position)];
        const QPoint p = *PointSur(n, trous);
        xreel::Cliquer(Form1.get(), NID + p);
        ASSERT_TRUE(Attendre([n] { return etatlivre.oeufeclos[n] == 1; })) << "a click reaches the nest";
        trous.push_back(n);
    }
    xreel::Cliquer(Form1.get(), QUESTION);
    ASSERT_TRUE(Attendre([] { return bool(Form1->reponse.panneaureponse); }));
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(2)));
    ASSERT_TRUE(Attendre([] { return etatreponse.saisie.repbouton == 2; }));
    xreel::Cliquer(Form1.get(), OK);
    ASSERT_TRUE(Attendre([] { return etatlivre.numpage == 3; }));
    ASSERT_TRUE(Form1->reponse.grivonsreponse[1]);
    const QPoint grivon = Form1->reponse.grivonsreponse[1]->geometry().center();
    const QPoint nid(NID_GRIVONS.gauche + NID_GRIVONS.largeur / 2, NID_GRIVONS.haut + NID_GRIVONS.hauteur / 2);
    const int comptes = etatcomptine.nbcomptes;
    xreel::Presser(Form1.get(), grivon);
    // Each step of the way reaches the program before the next is given.
    for (int pas = 1; pas <= 10; ++pas) {
        xreel::Aller(Form1.get(), grivon + (nid - grivon) * pas / 10);
        ASSERT_TRUE(ToutTraite(Form1.get()));
    }
    xreel::Lacher(Form1.get(), nid);
    ASSERT_TRUE(Attendre([comptes] { return etatcomptine.nbcomptes > comptes; })) << "the chick is counted on the nest";
    RienNeTientLaSouris("a drag");

    // The book still turns, both ways.
    ASSERT_TRUE(Tourner(COIN_DROIT)) << "a click reaches the book";
    ASSERT_TRUE(Tourner(COIN_GAUCHE));
    RienNeTientLaSouris("the last turns");
}

}  // namespace
