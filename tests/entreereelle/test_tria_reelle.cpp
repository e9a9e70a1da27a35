// The teacher chooses another page selection in the teacher window while a
// child reads, all through the X server as a teacher and a child click: the
// book never stands still under the forward corner, the nest and its
// question agree, and the chick pages follow the new selection from the next
// page on.
#include "livrereel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/menus.h"
#include "soutien/oeufs.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/installation.h"
#include "platform/application.h"
#include "platform/fenetrees.h"
#include "platform/menus.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "zones/pages.h"
#include "zones/placesreponse.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

class TriaReelle : public LivreReel {
protected:
    // The teacher opens her window, "Tria del llibre", ticks selection s and
    // confirms.
    static void ChoisirSelection(int s) {
        MenuEnseignant(QStringLiteral("Tria del llibre"));
        ASSERT_TRUE(Attendre([] { return Form4 && Form4->choixlivre && Form4->choixlivre->isVisible(); }));
        TRadioGroup* groupe = Form4->choixlivre.get();
        int y = 0;
        while (y < groupe->height() && groupe->ItemA(QPoint(30, y)) != s) ++y;
        ASSERT_LT(y, groupe->height()) << "item " << s;
        xreel::Cliquer(groupe, QPoint(30, y + 2));
        ASSERT_TRUE(Attendre([s] { return Form4 && Form4->choixlivre && Form4->choixlivre->ItemIndex() == s; }));
        xreel::Cliquer(Form4->finselec.get(), Form4->finselec->rect().center());
        ASSERT_TRUE(Attendre([] { return !Form4; })) << "confirming closes the teacher window";
        ASSERT_EQ(etatlivre.livrechoisi, s);
        Form1->activateWindow();
        Attendre([] { return Form1->isActiveWindow(); }, 1000);
    }

    // A click on egg n of the nest; true once it has hatched.
    bool Eclore(int n) {
        const auto point = PointSur(n, trous);
        if (!point) return false;
        xreel::Cliquer(Form1.get(), NID + *point);
        if (!Attendre([n] { return etatlivre.oeufeclos[n] == 1; }, 3000)) return false;
        trous.push_back(n);
        return true;
    }

    // The question opened, n given by its number button and "Ok" pressed;
    // true once the book has turned.
    bool Repondre(int n) {
        const int page = etatlivre.numpage;
        xreel::Cliquer(Form1.get(), QUESTION);
        if (!Attendre([] { return bool(Form1->reponse.panneaureponse); })) return false;
        xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(n)));
        if (!Attendre([n] { return etatreponse.saisie.repbouton == n; })) return false;
        banc.Vider();
        xreel::Cliquer(Form1.get(), OK);
        return Attendre([page] { return etatlivre.numpage != page; });
    }

    // A click on the question; true once the book has sent the child back
    // to the nest ("patrouv").
    bool RenvoieAuNid() {
        banc.Vider();
        xreel::Cliquer(Form1.get(), QUESTION);
        return Attendre([this] { return banc.cues.contains(QStringLiteral("patrouv")); });
    }

    // The positions 1..12 of the hatching order of the run's layout.
    static int Oeuf(int position) {
        return ordreeclosion[static_cast<std::size_t>(etatlivre.varianteoeufs)][static_cast<std::size_t>(position - 1)];
    }

    std::vector<int> trous;  // the eggs hatched on the page on screen
};

// Page 2 found, forward to 4, 5, back to 4, then "5, 7, 9, 10, 12": the
// forward corner still turns the page.
TEST_F(TriaReelle, ApresUnRetourLeCoinAvanceEncore) {
    ChoisirSelection(0);
    ASSERT_TRUE(AllerA(2));
    ASSERT_TRUE(Eclore(Oeuf(1)));
    ASSERT_TRUE(Eclore(Oeuf(2)));
    ASSERT_TRUE(AllerA(5));
    ASSERT_TRUE(Reculer());
    ASSERT_EQ(etatlivre.numpage, 4);
    ChoisirSelection(4);
    for (int essai = 0; essai < 3; ++essai) {
        const int page = etatlivre.numpage;
        ASSERT_TRUE(Avancer()) << "the forward corner does nothing on page " << page;
    }
    // Page 4 went on as it was built, to 3 chicks; page 6 then to the new
    // selection's 5 chicks.
    EXPECT_EQ(etatlivre.numpage, 9);
}

// "5, 7, 9, 10, 12", four of page 2's five eggs found, then "2, 3, 4, ...
// 12": the page keeps its five eggs to find and its answer of 5.
TEST_F(TriaReelle, LeNidEtLaQuestionSAccordent) {
    ChoisirSelection(4);
    ASSERT_TRUE(AllerA(2));
    for (int position = 1; position <= 4; ++position) ASSERT_TRUE(Eclore(Oeuf(position)));
    ChoisirSelection(0);
    ASSERT_TRUE(RenvoieAuNid()) << "one egg is still to find";
    ASSERT_FALSE(Form1->reponse.panneaureponse);
    ASSERT_TRUE(Eclore(Oeuf(5)));
    ASSERT_TRUE(Repondre(5));
    EXPECT_TRUE(banc.cues.contains(QStringLiteral("bravo"))) << banc.cues.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(etatlivre.numpage, 9);
    // On the egg page of 5 chicks the five are gone from the nest, and the
    // sixth of the order is the one to find.
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 10);
    for (int position = 1; position <= NB_OEUFS; ++position)
        EXPECT_EQ(etatlivre.oeufeclos[Oeuf(position)], position <= 5 ? 1 : 0) << "position " << position;
    trous.clear();
    ASSERT_TRUE(Eclore(Oeuf(6)));
    ASSERT_TRUE(Repondre(6));
    EXPECT_EQ(etatlivre.numpage, 11);
}

// "5, 7, 9, 10, 12", the five eggs of the first egg page found, then "2, 3,
// 4, ... 12"; back to the title page and forward: the page is whole under the
// new selection, its question waits for its two eggs, and it expects 2.
TEST_F(TriaReelle, LaPaginaDeixadaTornaSencera) {
    ChoisirSelection(4);
    ASSERT_TRUE(AllerA(2));
    for (int position = 1; position <= 5; ++position) ASSERT_TRUE(Eclore(Oeuf(position)));
    ChoisirSelection(0);
    ASSERT_TRUE(Reculer());
    ASSERT_EQ(etatlivre.numpage, 1);
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 2);
    trous.clear();
    for (int position = 1; position <= NB_OEUFS; ++position)
        EXPECT_EQ(etatlivre.oeufeclos[Oeuf(position)], 0) << "position " << position;
    ASSERT_TRUE(RenvoieAuNid()) << "the question opens on a whole nest";
    ASSERT_FALSE(Form1->reponse.panneaureponse);
    ASSERT_TRUE(Eclore(Oeuf(1)));
    ASSERT_TRUE(Eclore(Oeuf(2)));
    ASSERT_TRUE(Repondre(2));
    EXPECT_TRUE(banc.cues.contains(QStringLiteral("bravo"))) << banc.cues.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(etatlivre.numpage, 3);
    // The three other eggs found before the change are whole on page 4, and
    // the first of them is its egg to find.
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 4);
    for (int position = 3; position <= 5; ++position)
        EXPECT_EQ(etatlivre.oeufeclos[Oeuf(position)], 0) << "position " << position;
    trous.clear();
    ASSERT_TRUE(Eclore(Oeuf(3)));
    ASSERT_TRUE(Repondre(3));
    EXPECT_EQ(etatlivre.numpage, 5);
}

// On page 4 of "2, 3, 4, ... 12", the teacher chooses "5, 7, 9, 10, 12": the
// chick pages that follow show 3 chicks (page 4's own answer), then only the
// new selection's stops.
TEST_F(TriaReelle, LesPagesDesBitxolsSuiventLaNovaSeleccio) {
    ChoisirSelection(0);
    ASSERT_TRUE(AllerA(4));
    ChoisirSelection(4);
    std::vector<int> bitxols;
    for (int tour = 0; tour < 20 && etatlivre.numpage < 23; ++tour) {
        ASSERT_TRUE(Avancer()) << "page " << etatlivre.numpage;
        if (grivonsdelapage(etatlivre.numpage) > 0) bitxols.push_back(grivonsdelapage(etatlivre.numpage));
    }
    EXPECT_EQ(bitxols, (std::vector<int>{3, 5, 7, 9, 10, 12}));
}

}  // namespace
