// The book in a real window on the test's X display, for the tests that give
// it a child's and a teacher's input through the X server: waits of real
// rounds (short ones), the counting and teacher windows hooked as the
// program hooks them, and the book shown and exposed before the test acts.
#pragma once

#include "attendre.h"
#include "xreel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/menus.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/installation.h"
#include "platform/application.h"
#include "platform/menus.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMenuBar>
#include <QWindow>

#include <chrono>

class LivreReel : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !xreel::Ouvrir())
            GTEST_SKIP() << "no X display with XTEST";
        Application->SetPompeRapide(false);
        SetDureeRonde(std::chrono::nanoseconds(400));
        installecomptage();
        installeenseignant();
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        Form1->activateWindow();
        ASSERT_TRUE(Attendre([] { return Expose(Form1.get()); }));
        etatlivre.livrechoisi = 0;
        etatlivre.varianteoeufs = 0;
        etatlivre.variantecouvee = 1;
        banc.Vider();
    }
    void TearDown() override {
        if (Form4) delete Form4.get();
        if (Form8) delete Form8.get();
        Banc::Pomper();
        SetDureeRonde(DUREE_RONDE_NORMALE);
    }

    // The teacher window opened from the strip (unless it is open) and its
    // menu item `titre` clicked, through the X server.
    static void MenuEnseignant(const QString& titre) {
        if (!Form4) {
            xreel::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
            ASSERT_TRUE(Attendre([] { return Expose(Form4.get()); })) << "the teacher window opens";
        }
        QMenuBar* barre = Form4->MainMenu1->Barre();
        QAction* action = ActionDe(barre, titre);
        ASSERT_TRUE(action) << titre.toStdString();
        xreel::Cliquer(barre, barre->actionGeometry(action).center());
    }

    // A click on a corner through the X server; true once the book shows
    // another page. Two clicks in one place within the double-click time make
    // one click and a double click, as on any desktop: a child's next turn
    // lands a few pixels away.
    static bool Tourner(QPoint coin) {
        const int avant = etatlivre.numpage;
        static bool decale = false;
        decale = !decale;
        xreel::Cliquer(Form1.get(), decale ? coin + QPoint(10, 8) : coin);
        return Attendre([avant] { return etatlivre.numpage != avant; }, 3000);
    }
    static bool Avancer() { return Tourner(COIN_DROIT); }
    static bool Reculer() { return Tourner(COIN_GAUCHE); }
    static bool AllerA(int page) {
        for (int i = 0; i < 30 && etatlivre.numpage < page; ++i)
            if (!Avancer()) return false;
        return etatlivre.numpage == page;
    }

    Banc banc;
};
