// The bench of the answer loop, shared by the answer and integration tests:
// the book on an egg page whose eggs a child has found, and the gestures
// (clicks, drags, keys) that answer.
#pragma once

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/oeufs.h"

#include "book/tform1.h"
#include "platform/application.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPoint>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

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

    // Hatches the eggs of the page's batch as releases on the nest do.
    static void Eclore() {
        const lotoeufs lot = oeufspage(etatlivre.livrechoisi, etatlivre.numpage, etatlivre.varianteoeufs);
        for (int i = 0; i < lot.nombre; ++i) {
            const int n = lot.oeufs[static_cast<std::size_t>(i)];
            const QPoint p = *PointSur(n, {});
            Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, p.x(), p.y());
        }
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
        Banc::Glisser(Form1.get(), Centre(controle), Form1.get(), arrivee);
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
