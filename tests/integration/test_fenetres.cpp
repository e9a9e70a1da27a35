// The teacher, help and about windows over a book in use: a new page
// selection chosen while the answer panel is open or answer chicks lie on a
// chick page, the help window over an open counting window, the about panel
// over the chick-colour buttons.
#include "aides.h"

#include "soutien/chemins.h"
#include "soutien/menus.h"

#include <QMenuBar>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

// Opens a teacher window from the book and chooses selection s in it by
// "Tria del llibre", a tick and the confirm button, which closes it.
void ChoisirSelection(int s) {
    TForm4* avant = Form4.get();
    Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
    TForm4* f = Form4.get();
    ASSERT_TRUE(f && f != avant) << "no teacher window opened";
    QMenuBar* barre = f->MainMenu1->Barre();
    QAction* tria = ActionDe(barre, QStringLiteral("Tria del llibre"));
    ASSERT_TRUE(tria);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(tria).center());
    Banc::Pomper();
    TRadioGroup* groupe = f->choixlivre.get();
    ASSERT_TRUE(groupe && groupe->Visible());
    int y = 0;
    while (y < groupe->height() && groupe->ItemA(QPoint(30, y)) != s) ++y;
    ASSERT_LT(y, groupe->height()) << "item " << s;
    QTest::mouseClick(groupe, Qt::LeftButton, {}, QPoint(30, y + 2));
    Banc::Pomper();
    Banc::Cliquer(f, f->finselec->geometry().center());
    ASSERT_EQ(etatlivre.livrechoisi, s);
    EXPECT_FALSE(Form4);
}

// Nothing of an answer lingers where it does not belong: the panel and its
// "Ok" only on the page of an open question, answer chicks only on chick
// pages.
void RienQuiTraine(const char* ou) {
    const int p = etatlivre.numpage;
    const bool question = Form1->reponse.panneaureponse && Form1->reponse.panneaureponse->Visible();
    EXPECT_FALSE(question && p != etatlivre.pagequestion) << ou << ", page " << p << ": a panel left behind";
    EXPECT_FALSE(!question && Form1->reponse.boutonok && Form1->reponse.boutonok->Visible())
        << ou << ", page " << p << ": an Ok left behind";
    const bool pageGrivons = p >= 3 && p <= 21 && p % 2 == 1;
    if (!pageGrivons) {
        for (int k = 1; k <= 14; ++k)
            EXPECT_FALSE(Form1->reponse.grivonsreponse[k] && Form1->reponse.grivonsreponse[k]->Visible())
                << ou << ", page " << p << ": answer chick " << k;
        for (int k = 1; k <= 12; ++k)
            EXPECT_FALSE(Form1->reponse.grivonsbarre[k] && Form1->reponse.grivonsbarre[k]->Visible())
                << ou << ", page " << p << ": bar chick " << k;
    }
}

// Turns forward to the back page's last page before the back cover and
// returns the pages visited, checking after each turn that nothing lingers.
std::vector<int> Parcourir(const char* ou) {
    std::vector<int> vues{etatlivre.numpage};
    for (int i = 0; i < 30 && etatlivre.numpage < 24; ++i) {
        Banc::Cliquer(Form1.get(), COIN_DROIT);
        if (etatlivre.numpage == vues.back()) break;
        vues.push_back(etatlivre.numpage);
        RienQuiTraine(ou);
    }
    return vues;
}

// The visited pages from the first that lies on the path: those pages must
// be the path's own, in order, up to page 24.
void SuitLeChemin(const std::vector<int>& vues, const Chemin& chemin, const std::string& ou) {
    auto debut = std::find_if(vues.begin(), vues.end(), [&](int p) {
        return std::find(chemin.pages.begin(), chemin.pages.end(), p) != chemin.pages.end();
    });
    ASSERT_NE(debut, vues.end()) << ou << ": never on the path";
    const std::vector<int> suite(debut, vues.end());
    const auto surChemin = std::find(chemin.pages.begin(), chemin.pages.end(), suite.front());
    const std::vector<int> attendu(surChemin, chemin.pages.end() - 1);
    EXPECT_EQ(suite, attendu) << ou;
    EXPECT_EQ(vues.back(), 24) << ou;
}

using Fenetres = Integration;

// The teacher chooses a new selection while the answer panel is open on page
// 4: the child answers the question the page was built with (3 chicks,
// right), the book turns to chick page 5, then along the new path from the
// egg page after it, and nothing of the panel stays.
TEST_F(Fenetres, UneNouvelleSelectionPendantQueLePanneauEstOuvert) {
    for (const Chemin& chemin : CHEMINS) {
        const std::string ou = NomChemin(chemin) + " over the open panel";
        Demarrer(0);
        OuvrirPanneau(4);
        ChoisirSelection(chemin.selection);
        ASSERT_TRUE(Form1->reponse.panneaureponse) << ou << ": the panel is still open";
        Repondre(Moyen::Bouton, 3);
        Cliquer(OK);
        EXPECT_TRUE(banc.cues.contains(QStringLiteral("bravo"))) << ou;
        ASSERT_EQ(etatlivre.numpage, 5) << ou << ": a right answer turns the page";
        RienQuiTraine(ou.c_str());
        const std::vector<int> vues = Parcourir(ou.c_str());
        ASSERT_GE(vues.size(), 3u) << ou;
        EXPECT_EQ(vues[1], 6) << ou;
        // From the chick page that egg page 6 leads to, the new path.
        SuitLeChemin(std::vector<int>(vues.begin() + 2, vues.end()), chemin, ou);
        EXPECT_TRUE(banc.erreurs.isEmpty()) << ou << banc.erreurs.join(QLatin1Char('\n')).toStdString();
        banc.RangerLivre();
    }
}

// The teacher chooses a new selection while answer chicks lie on chick page 5
// (one already counted): the next turns follow the new path and no chick
// stays on the pages that follow.
TEST_F(Fenetres, UneNouvelleSelectionAvecDesGrivonsReponseSurLaPage) {
    for (const Chemin& chemin : CHEMINS) {
        const std::string ou = NomChemin(chemin) + " over the answer chicks";
        RepondreEtTourner(2);
        Glisser(Form1->reponse.grivonsreponse[1], QPoint(NID_GRIVONS.gauche + 50, NID_GRIVONS.haut + 50));
        ChoisirSelection(chemin.selection);
        EXPECT_EQ(GrivonsVisibles(), 2) << ou << ": the chicks of the page stay on it";
        SuitLeChemin(Parcourir(ou.c_str()), chemin, ou);
        EXPECT_TRUE(banc.erreurs.isEmpty()) << ou << banc.erreurs.join(QLatin1Char('\n')).toStdString();
        banc.RangerLivre();
    }
}

// After the question of page 4 was answered, the teacher chooses a new
// selection (which deletes the saved nests): back on page 4 the nest shows
// without its saved picture, so the question waits for the page's eggs under
// the new selection, and the answer of the new path turns the book along it.
TEST_F(Fenetres, RetourALaQuestionApresUneNouvelleSelection) {
    // The selection, and the chicks of the page after page 4 on its path.
    for (const auto& [s, attendu] : {std::pair{1, 4}, {2, 5}}) {
        RepondreEtTourner(3);
        ChoisirSelection(s);
        TournerArriere();
        ASSERT_EQ(etatlivre.numpage, 4) << "selection " << s;
        ASSERT_TRUE(Form1->oeufs.nidoeufs) << "selection " << s;
        banc.Vider();
        Cliquer(QUESTION);
        EXPECT_FALSE(Form1->reponse.panneaureponse) << "selection " << s << ": the question opens on a whole nest";
        EXPECT_EQ(banc.cues, QStringList{QStringLiteral("patrouv")}) << "selection " << s;
        Eclore();
        Cliquer(QUESTION);
        ASSERT_TRUE(Form1->reponse.panneaureponse) << "selection " << s << ": the question opens once found";
        banc.Vider();
        Repondre(Moyen::Panier, attendu);
        Cliquer(OK);
        EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo")) << "selection " << s;
        EXPECT_EQ(etatlivre.numpage, CHEMINS[static_cast<std::size_t>(s)].pages[5]) << "selection " << s;
        EXPECT_EQ(GrivonsVisibles(), attendu) << "selection " << s;
        RienQuiTraine("back to the question");
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
        banc.RangerLivre();
    }
}

// The help window opened (modally) while a colour counting window is open
// beside the book: the colour window takes no key and no click meanwhile,
// then judges again once the help window is closed.
TEST_F(Fenetres, LAideBloqueUneFenetreDeCouleurOuverte) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(7));
    Cliquer(BOUTON_JAUNE);
    QPointer<TForm5> jaune = Form5.get();
    ASSERT_TRUE(jaune);
    const QString juste = jaune->reponsejuste();
    const QString vide = jaune->editreponse->Text();
    banc.Vider();
    const bool atteinte = DansLaModale<TForm8>(
                              Form8, [] { Cliquer(BOUTON_AIDE); },
                              [&](TForm8*) {
                                  Taper(jaune, juste + QLatin1Char('\r'));
                                  Banc::Cliquer(jaune, Centre(jaune->boutonreponse.get()));
                                  EXPECT_TRUE(jaune) << "the colour window is still there";
                                  EXPECT_TRUE(jaune && jaune->editreponse->Text() == vide)
                                      << "no key reached the colour window";
                                  EXPECT_TRUE(banc.cues.isEmpty()) << banc.cues.join(' ').toStdString();
                              })
                              .atteinte;
    ASSERT_TRUE(atteinte);
    EXPECT_FALSE(Form8);
    ASSERT_TRUE(jaune);
    banc.Vider();
    jaune->activateWindow();
    Taper(jaune, juste + QLatin1Char('\r'));
    EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo"));
    Banc::Pomper();
    EXPECT_FALSE(jaune) << "judged right and closed";
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// The about panel lies over the chick-colour buttons: a click there opens no
// window; "Retorn al llibre" frees the panel and the buttons work again.
TEST_F(Fenetres, LePanneauAProposCouvreLesBoutonsDeCouleur) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(5));
    Cliquer(BOUTON_APROPOS);
    ASSERT_TRUE(Form1->apropos.cadreapropos);
    for (QPoint bouton : {BOUTON_JAUNE, BOUTON_BLEU, BOUTON_ROUGE, BOUTON_TOUS}) Cliquer(bouton);
    EXPECT_FALSE(Form5 || Form6 || Form7 || Form9) << "a window opened under the about panel";
    Cliquer(RETOUR_APROPOS);
    EXPECT_FALSE(Form1->apropos.cadreapropos);
    for (QPoint bouton : {BOUTON_JAUNE, BOUTON_BLEU, BOUTON_ROUGE, BOUTON_TOUS}) Cliquer(bouton);
    EXPECT_TRUE(Form5 && Form6 && Form7 && Form9);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
