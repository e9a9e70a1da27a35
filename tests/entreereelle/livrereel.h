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

inline bool Expose(QWidget* w) {
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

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

    Banc banc;
};
