// The bench of the answer loop: the book on an egg page whose eggs a child
// has found, the places of the answer panel's controls in the window, and
// the gestures (clicks, drags, keys) that answer.
#pragma once

#include "soutien/banc.h"

#include "book/tform1.h"
#include "platform/application.h"
#include "zones/placesreponse.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>

inline const QPoint COIN_DROIT(775, 555);
inline const QPoint COIN_GAUCHE(20, 555);
inline const QPoint QUESTION(600, 400);
inline const QPoint OK(BOUTON_OK.gauche + BOUTON_OK.largeur / 2, BOUTON_OK.haut + BOUTON_OK.hauteur / 2);

// The centre of a place of the answer panel, in window pixels.
inline QPoint DansPanneau(const Place& p) {
    return {PANNEAU.gauche + p.gauche + p.largeur / 2, PANNEAU.haut + p.haut + p.hauteur / 2};
}
inline QPoint BoutonNombre(int n) {
    return DansPanneau(placeboutonnombre(n));
}
inline QPoint GrivonPanneau(int k) {
    return DansPanneau(placegrivonpanneau(k));
}
inline QPoint GrivonPanier(int k) {
    return DansPanneau(placesgrivonspanier[static_cast<std::size_t>(k)]);
}
inline QPoint Touche(char c) {
    for (const PlaceTouche& t : touchesclavier)
        if (t.caractere == c) return DansPanneau(t.p);
    return {};
}
// The centre of a control, in window coordinates.
inline QPoint Centre(const QWidget* c) {
    return c->geometry().center();
}

// The ways a child answers.
enum class Moyen { Bouton, Panier, Pave, Clavier };

class LivreReponse : public ::testing::Test {
protected:
    void SetUp() override {
        // The two seconds of a bag pass in a few rounds; a test may act
        // once during them (pendantPause), as a child would.
        SetTickSource([this] {
            if (pendantPause) std::exchange(pendantPause, {})();
            return tic += 450;
        });
    }
    void TearDown() override {
        SetTickSource({});
        pendantPause = {};
    }

    void Demarrer(int selection, int variante = 0) {
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        etatlivre.livrechoisi = selection;
        etatlivre.varianteoeufs = variante;
        etatlivre.variantecouvee = 1;
        banc.Vider();
    }

    static void Cliquer(QPoint p) { Banc::Cliquer(Form1.get(), p); }
    static void TournerAvant() { Cliquer(COIN_DROIT); }
    static void TournerArriere() { Cliquer(COIN_GAUCHE); }
    static bool AllerA(int p) {
        for (int i = 0; i < 30 && etatlivre.numpage != p; ++i)
            etatlivre.numpage > p ? TournerArriere() : TournerAvant();
        return etatlivre.numpage == p;
    }

    // Hatches the eggs of the page's batch as releases on the nest do.
    static void Eclore() {
        const LotOeufs lot = oeufspage(etatlivre.livrechoisi, etatlivre.numpage, etatlivre.varianteoeufs);
        for (int i = 0; i < lot.nombre; ++i) {
            const int n = lot.oeufs[static_cast<std::size_t>(i)];
            const QPoint p = PointSeul(n);
            Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, p.x(), p.y());
        }
    }
    // A point of egg n's zone in no other zone, the nearest to the zone's middle.
    static QPoint PointSeul(int n) {
        double sx = 0, sy = 0;
        int compte = 0;
        auto seul = [n](int x, int y) {
            if (!danszoneoeuf(static_cast<std::uint32_t>(n), x, y)) return false;
            for (int autre = 1; autre <= 12; ++autre)
                if (autre != n && danszoneoeuf(static_cast<std::uint32_t>(autre), x, y)) return false;
            return true;
        };
        for (int y = 0; y < HAUTEUR_NID; ++y)
            for (int x = 0; x < LARGEUR_NID; ++x)
                if (seul(x, y)) sx += x, sy += y, ++compte;
        QPoint meilleur;
        double d = 1e18;
        for (int y = 0; y < HAUTEUR_NID; ++y)
            for (int x = 0; x < LARGEUR_NID; ++x)
                if (seul(x, y) && std::hypot(x - sx / compte, y - sy / compte) < d)
                    d = std::hypot(x - sx / compte, y - sy / compte), meilleur = QPoint(x, y);
        return meilleur;
    }

    // On egg page p: finds the eggs and opens the answer panel.
    void OuvrirPanneau(int p) {
        ASSERT_TRUE(AllerA(p));
        Eclore();
        Cliquer(QUESTION);
        ASSERT_TRUE(Form1->reponse.panneaureponse) << "page " << p;
        banc.Vider();
    }

    // Answers n (too small when below 3) by a number button on page 4 of selection 0 and turns to
    // chick page 5 (pressing "Ok" until the book turns).
    void RepondreEtTourner(int n) {
        Demarrer(0);
        OuvrirPanneau(4);
        Repondre(Moyen::Bouton, n);
        for (int i = 0; i < 3 && etatlivre.numpage == 4; ++i) Cliquer(OK);
        ASSERT_EQ(etatlivre.numpage, 5);
        banc.Vider();
    }

    // Answers n by one of the four ways.
    static void Repondre(Moyen moyen, int n) {
        switch (moyen) {
            case Moyen::Bouton:
                Cliquer(BoutonNombre(n));
                break;
            case Moyen::Panier:
                for (int k = 1; k <= n; ++k) Cliquer(GrivonPanneau(k));
                break;
            case Moyen::Pave:
                for (QChar c : QString::number(n)) Cliquer(Touche(c.toLatin1()));
                break;
            case Moyen::Clavier:
                QTest::keyClicks(Form1.get(), QString::number(n));
                Banc::Pomper();
                break;
        }
    }

    // A click that arrives while a handler waits: it comes through the window
    // system during the wait's next round, aimed at whatever lies under the
    // point then, as a child's click does.
    static void PosterClic(QPoint p) {
        QMetaObject::invokeMethod(
            qApp,
            [p] {
                if (!Form1) return;
                QTest::mousePress(Form1->windowHandle(), Qt::LeftButton, {}, p);
                QTest::mouseRelease(Form1->windowHandle(), Qt::LeftButton, {}, p);
            },
            Qt::QueuedConnection);
    }

    // Drags a control of the book window and lets it go at a window point.
    static void Glisser(QWidget* controle, QPoint arrivee) {
        const QPoint depart = Centre(controle);
        QWindow* w = Form1->windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, depart);
        QTest::mouseMove(w, (depart + arrivee) / 2);
        QTest::mouseMove(w, arrivee);
        QTest::mouseRelease(w, Qt::LeftButton, {}, arrivee);
        Banc::Pomper();
    }

    static int GrivonsVisibles() {
        int n = 0;
        for (int k = 1; k <= 14; ++k)
            n += Form1->reponse.grivonsreponse[k] && Form1->reponse.grivonsreponse[k]->Visible();
        return n;
    }
    static int BarreVisible() {
        int n = 0;
        for (int k = 1; k <= 12; ++k) n += Form1->reponse.grivonsbarre[k] && Form1->reponse.grivonsbarre[k]->Visible();
        return n;
    }

    Banc banc;
    std::uint32_t tic = 0;
    std::function<void()> pendantPause;
};
