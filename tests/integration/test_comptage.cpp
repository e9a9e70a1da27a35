// The book and its counting windows, both real: the chick-colour buttons and
// the egg button clicked on the page, the windows each judging against the
// page where they were opened, and drags between the book and a window.
#include "aides.h"

#include <utility>

namespace {

struct CasCouleur {
    const char* nom;
    QPoint bouton;
    std::function<TFenetreComptage*()> derniere;  // the form variable of its kind
    const char* page3;                            // the right answers on pages 3 and 21, chick-nest variant 1
    const char* page21;
};

const CasCouleur COULEURS[] = {
    {"jaune", BOUTON_JAUNE, [] { return static_cast<TFenetreComptage*>(Form5.get()); }, "2", "5"},
    {"bleue", BOUTON_BLEU, [] { return static_cast<TFenetreComptage*>(Form6.get()); }, "0", "4"},
    {"rouge", BOUTON_ROUGE, [] { return static_cast<TFenetreComptage*>(Form7.get()); }, "0", "2"},
    {"tous", BOUTON_TOUS, [] { return static_cast<TFenetreComptage*>(Form9.get()); }, "2", "11"},
};

// Clicks a chick-colour button of the page; the new window of its kind.
TFenetreComptage* OuvrirCouleur(const CasCouleur& c) {
    TFenetreComptage* avant = c.derniere();
    Banc::Cliquer(Form1.get(), c.bouton);
    TFenetreComptage* f = c.derniere();
    return f != avant ? f : nullptr;
}

// A wrong answer (no page has 99) enlarges a window to its workspace; the
// wait of the wrong answer is over when the keys return.
void Agrandir(TFenetreComptage* f) {
    Banc::Taper(f, QStringLiteral("99\r"));
}

using Comptage = Integration;

// Each real button opens its window beside the book without blocking it,
// and two windows of a kind opened from two pages judge each its own page.
TEST_F(Comptage, ChaqueBoutonOuvreSaFenetreQuiJugeLaPageOuElleAEteOuverte) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(3));
    std::vector<QPointer<TFenetreComptage>> premieres, secondes;
    for (const CasCouleur& c : COULEURS) {
        premieres.emplace_back(OuvrirCouleur(c));
        ASSERT_TRUE(premieres.back()) << c.nom;
        EXPECT_FALSE(premieres.back()->Modal()) << c.nom;
        EXPECT_TRUE(premieres.back()->isVisible()) << c.nom;
    }
    // The book goes on while the windows are open.
    ASSERT_TRUE(AllerA(21)) << "the book takes clicks";
    for (const CasCouleur& c : COULEURS) {
        secondes.emplace_back(OuvrirCouleur(c));
        ASSERT_TRUE(secondes.back()) << c.nom;
    }
    for (std::size_t i = 0; i < std::size(COULEURS); ++i) {
        const CasCouleur& c = COULEURS[i];
        QPointer<TFenetreComptage> premiere = premieres[i], seconde = secondes[i];
        ASSERT_TRUE(premiere && seconde) << c.nom;
        // The answer of one page is wrong in the window of the other.
        banc.Vider();
        Taper(premiere, QLatin1String(c.page21) + QLatin1Char('\r'));
        EXPECT_EQ(premiere->nbfautes(), 1) << c.nom;
        EXPECT_EQ(seconde->nbfautes(), 0) << c.nom;
        banc.Vider();
        Taper(seconde, QLatin1String(c.page21) + QLatin1Char('\r'));
        EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo")) << c.nom;
        Banc::Pomper();
        EXPECT_FALSE(seconde) << c.nom << ": a right answer closes the window";
        ASSERT_TRUE(premiere) << c.nom;
        banc.Vider();
        Taper(premiere, QLatin1String(c.page3) + QLatin1Char('\r'));
        EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo")) << c.nom;
        Banc::Pomper();
        EXPECT_FALSE(premiere) << c.nom;
    }
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// The egg button opens the egg window modally: the book takes no click
// meanwhile (no turn, no second window, no teacher window), and the two
// labels come back when it closes.
TEST_F(Comptage, LeBoutonOeufOuvreLaFenetreModaleQuiBloqueLeLivre) {
    Demarrer(0);
    // The eggs left in the nest on each page: the egg window's right answer.
    for (const auto& [page, oeufs] : {std::pair{2, "12"}, {6, "9"}, {14, "5"}}) {
        ASSERT_TRUE(AllerA(page));
        ASSERT_TRUE(Form1->oeufs.txtcachecombien && Form1->oeufs.cherchesitxt);
        banc.Vider();
        QString juste;
        const bool atteinte = DansLaModale<TForm2>(
                                  Form2, [] { Cliquer(BOUTON_OEUFS); },
                                  [&](TForm2* f) {
                                      juste = f->reponsejuste();
                                      EXPECT_FALSE(Form1->oeufs.txtcachecombien->Visible()) << "page " << page;
                                      EXPECT_FALSE(Form1->oeufs.cherchesitxt->Visible()) << "page " << page;
                                      Cliquer(COIN_DROIT);
                                      Cliquer(BOUTON_OEUFS);
                                      Cliquer(BOUTON_ENSEIGNANT);
                                      EXPECT_EQ(Form2.get(), f) << "page " << page;
                                      EXPECT_FALSE(Form4) << "page " << page;
                                      EXPECT_EQ(etatlivre.numpage, page);
                                  })
                                  .atteinte;
        ASSERT_TRUE(atteinte) << "page " << page;
        EXPECT_FALSE(Form2) << "page " << page;
        EXPECT_EQ(juste, QLatin1String(oeufs)) << "page " << page;
        EXPECT_TRUE(Form1->oeufs.txtcachecombien->Visible()) << "page " << page;
        EXPECT_TRUE(Form1->oeufs.cherchesitxt->Visible()) << "page " << page;
        TournerAvant();
        EXPECT_EQ(etatlivre.numpage, page + 1) << "the book takes clicks again";
        EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    }
}

// A real answer chick or bar chick dragged from the book onto a window's
// workspace picture: the window takes it (the drag cursor says so) and
// nothing moves, nothing is said, nothing is counted.
TEST_F(Comptage, UnGrivonDuLivreLacheSurUneFenetreNeBougeRien) {
    RepondreEtTourner(2);  // two answer chicks and the bar chicks
    ASSERT_EQ(GrivonsVisibles(), 2);
    ASSERT_EQ(BarreVisible(), 12);
    for (const CasCouleur& c : COULEURS) {
        TFenetreComptage* f = OuvrirCouleur(c);
        ASSERT_TRUE(f) << c.nom;
        Agrandir(f);
        ASSERT_TRUE(f->grandeimage && f->grandeimage->isVisible()) << c.nom;
        for (TImage* grivon : {Form1->reponse.grivonsreponse[1].get(), Form1->reponse.grivonsbarre[4].get()}) {
            const QPoint avant = grivon->geometry().topLeft();
            const QPoint gommette = f->gommettes[1]->geometry().topLeft();
            banc.Vider();
            bool accepte = false;
            Banc::Glisser(Form1.get(), Centre(grivon), f->grandeimage.get(), {40, 40},
                          [&] { accepte = CurseurAccepte(); });
            EXPECT_TRUE(accepte) << c.nom;
            EXPECT_EQ(grivon->geometry().topLeft(), avant) << c.nom;
            EXPECT_EQ(f->gommettes[1]->geometry().topLeft(), gommette) << c.nom;
            EXPECT_TRUE(banc.cues.isEmpty()) << c.nom << banc.cues.join(' ').toStdString();
        }
        if (auto* tous = dynamic_cast<TForm9*>(f)) {
            EXPECT_EQ(tous->nbgommettescomptees(), 0);
        }
        EXPECT_EQ(etatcomptine.nbcomptes, 0) << c.nom;
        f->Close();
        Banc::Pomper();
    }
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// A sticker dragged from a window onto the book's chick nest or house:
// nothing is counted aloud, no chick and no sticker moves, the count stays.
TEST_F(Comptage, UneGommetteLacheeSurLeNidOuLaMaisonNeChangeRien) {
    RepondreEtTourner(3);
    // One chick counted already, so that a second count would show.
    Glisser(Form1->reponse.grivonsreponse[1], QPoint(NID_GRIVONS.gauche + 50, NID_GRIVONS.haut + 50));
    ASSERT_EQ(etatcomptine.nbcomptes, 1);
    const QPoint grivon2 = Form1->reponse.grivonsreponse[2]->geometry().topLeft();
    for (const CasCouleur& c : COULEURS) {
        TFenetreComptage* f = OuvrirCouleur(c);
        ASSERT_TRUE(f) << c.nom;
        Agrandir(f);
        // Moved aside by its caption, so that the nest and the house show.
        f->SetLeft(Form1->Left() + Form1->Width() + 10);
        Banc::Pomper();
        for (TImage* cible : {Form1->grivons.nidgrivons.get(), Form1->grivons.maison.get()}) {
            ASSERT_TRUE(cible) << c.nom;
            const QPoint gommette = f->gommettes[3]->geometry().topLeft();
            banc.Vider();
            bool accepte = false;
            Banc::Glisser(f, Centre(f->gommettes[3].get()), cible, {60, 60}, [&] { accepte = CurseurAccepte(); });
            EXPECT_TRUE(accepte) << c.nom << ": the drop reached the book";
            EXPECT_EQ(f->gommettes[3]->geometry().topLeft(), gommette) << c.nom;
            EXPECT_EQ(etatcomptine.nbcomptes, 1) << c.nom;
            EXPECT_TRUE(banc.cues.isEmpty()) << c.nom << banc.cues.join(' ').toStdString();
            EXPECT_EQ(Form1->reponse.grivonsreponse[2]->geometry().topLeft(), grivon2) << c.nom;
        }
        f->Close();
        Banc::Pomper();
    }
    EXPECT_EQ(etatlivre.numpage, 5);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// A colour window left open from chick page 5 while the child answers the
// question of egg page 6: keys typed into each window stay in it.
TEST_F(Comptage, LesTouchesRestentDansLaFenetreOuElleSontTapees) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(5));
    Cliquer(BOUTON_TOUS);
    QPointer<TForm9> tous = Form9.get();
    ASSERT_TRUE(tous);
    const QString videTous = tous->editreponse->Text();
    OuvrirPanneau(6);
    ASSERT_TRUE(tous);
    Form1->activateWindow();
    Taper(Form1.get(), QStringLiteral("4"));
    EXPECT_EQ(etatreponse.saisie.repclavier, 4);
    EXPECT_EQ(tous->editreponse->Text(), videTous) << "a key of the book reached the window";
    tous->activateWindow();
    Taper(tous, QStringLiteral("7"));
    EXPECT_EQ(etatreponse.saisie.repclavier, 4) << "a key of the window reached the book";
    EXPECT_EQ(QString(Form1->panneau.saisie->Text()).remove(QLatin1Char('_')), QStringLiteral("4"));
    EXPECT_EQ(QString(tous->editreponse->Text()).remove(QLatin1Char('_')), QStringLiteral("7"));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// The egg window opened from an egg page whose answer panel is open: keys
// and "Ok" of the egg window judge the eggs, not the book's answer; once it
// is closed, the panel still takes the answer and judges it.
TEST_F(Comptage, LaFenetreOeufsPendantLaQuestion) {
    Demarrer(0);
    OuvrirPanneau(4);
    const bool atteinte = DansLaModale<TForm2>(
                              Form2, [] { Cliquer(BOUTON_OEUFS); },
                              [&](TForm2* f) {
                                  // The book's answer (three chicks on page 5), wrong for the ten eggs.
                                  Taper(f, QStringLiteral("3\r"));
                                  EXPECT_EQ(f->nbfautes(), 1);
                                  EXPECT_EQ(etatreponse.saisie.repclavier, 0);
                                  Cliquer(OK);  // the book is blocked
                                  EXPECT_EQ(etatlivre.numpage, 4);
                                  EXPECT_EQ(etatreponse.nberreurs, 0);
                              })
                              .atteinte;
    ASSERT_TRUE(atteinte);
    ASSERT_TRUE(Form1->reponse.panneaureponse);
    banc.Vider();
    Repondre(Moyen::Clavier, 3);
    Cliquer(OK);
    EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo"));
    EXPECT_EQ(etatlivre.numpage, 5);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// The all-chicks window counts its stickers aloud and the book counts the
// chicks on its nest aloud: each its own count, in either order.
TEST_F(Comptage, LesComptesDeLaFenetreEtDuNidSontSepares) {
    RepondreEtTourner(3);
    Cliquer(BOUTON_TOUS);
    TForm9* tous = Form9.get();
    ASSERT_TRUE(tous);
    Agrandir(tous);
    // Moved over the right-hand page, off the nest.
    tous->SetLeft(Form1->Left() + 380);
    Banc::Pomper();
    banc.Vider();
    for (int k : {1, 2}) Banc::Glisser(tous, Centre(tous->gommettes[k].get()), tous->grandeimage.get(), {20 * k, 30});
    ASSERT_EQ(banc.cues, QStringList({QStringLiteral("un"), QStringLiteral("deux")}));
    banc.Vider();
    Glisser(Form1->reponse.grivonsreponse[1], QPoint(NID_GRIVONS.gauche + 50, NID_GRIVONS.haut + 50));
    EXPECT_EQ(banc.cues, QStringList{QStringLiteral("un")}) << "the nest counts from one";
    banc.Vider();
    Banc::Glisser(tous, Centre(tous->gommettes[3].get()), tous->grandeimage.get(), {80, 30});
    EXPECT_EQ(banc.cues, QStringList{QStringLiteral("trois")}) << "the window goes on with its own count";
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// The egg window is modal: a sticker dragged from it onto the book's nest
// is refused (the book takes no input), no egg hatches, nothing moves.
TEST_F(Comptage, UneGommetteDeLaFenetreOeufsNeVaPasSurLeLivre) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(4));
    ASSERT_TRUE(Form1->oeufs.nidoeufs);
    const auto eclos = etatlivre.oeufeclos;
    const int trouves = etatlivre.nbrtrouves;
    const bool atteinte = DansLaModale<TForm2>(
                              Form2, [] { Cliquer(BOUTON_OEUFS); },
                              [&](TForm2* f) {
                                  Agrandir(f);
                                  // Moved over the right-hand page, off the nest.
                                  f->SetLeft(Form1->Left() + 420);
                                  Banc::Pomper();
                                  banc.Vider();
                                  const QPoint avant = f->gommettes[1]->geometry().topLeft();
                                  bool accepte = true;
                                  Banc::Glisser(f, Centre(f->gommettes[1].get()), Form1->oeufs.nidoeufs.get(),
                                                {100, 100}, [&] { accepte = CurseurAccepte(); });
                                  EXPECT_FALSE(accepte);
                                  EXPECT_EQ(f->gommettes[1]->geometry().topLeft(), avant);
                                  EXPECT_TRUE(banc.cues.isEmpty()) << banc.cues.join(' ').toStdString();
                              })
                              .atteinte;
    ASSERT_TRUE(atteinte);
    EXPECT_EQ(etatlivre.oeufeclos, eclos);
    EXPECT_EQ(etatlivre.nbrtrouves, trouves);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
