// The chick page: its house, nest and chick-colour buttons, and the chicks
// of an answer dragged onto the nest (counted aloud once each) or into the
// house.
#include "soutien/reponse.h"

#include "book/lanceurs.h"
#include "platform/formes.h"

namespace {

const QPoint NID_(NID_GRIVONS.gauche, NID_GRIVONS.haut);
const QPoint MAISON_(MAISON.gauche, MAISON.haut);

// Fixture with nothing added to LivreReponse: each test here starts a book of its own through
// Demarrer or RepondreEtTourner.
class PageGrivons : public LivreReponse {};

// Holds a pointer to the Ref rather than the button, so the loop after TournerAvant can check that
// the page turn cleared the very same Refs.
struct BoutonCouleur {
    Ref<TSpeedButton>* bouton;
    int gauche;
};

TEST_F(PageGrivons, LaPageEtSesBoutonsDeCouleurQueLaPageSuivanteLibere) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(5));
    EXPECT_EQ(Form1->grivons.maison->geometry(), QRect(MAISON.gauche, MAISON.haut, MAISON.largeur, MAISON.hauteur));
    EXPECT_TRUE(Form1->grivons.maison->Stretch());
    EXPECT_EQ(Form1->grivons.nidgrivons->geometry(), QRect(18, 218, 350, 230));
    // On page 5 the expected nest number works out as 1 + 5 * 6 = 31.
    EXPECT_EQ(etatlivre.numnidgrivons, 1 + 5 * 6);
    EXPECT_FALSE(Form1->oeufs.cherchesitxt);
    // The four buttons sit 60 pixels apart from x 30, each 30 by 30 at top 34.
    const BoutonCouleur boutons[] = {{&Form1->grivons.boutonjaune, 30},
                                     {&Form1->grivons.boutonbleu, 90},
                                     {&Form1->grivons.boutonrouge, 150},
                                     {&Form1->grivons.boutonblanc, 210}};
    for (const BoutonCouleur& b : boutons) {
        ASSERT_TRUE(*b.bouton);
        EXPECT_EQ((*b.bouton)->geometry(), QRect(b.gauche, 34, 30, 30));
        EXPECT_FALSE((*b.bouton)->Glyph()->Empty());
        EXPECT_FALSE((*b.bouton)->Flat());
    }
    TournerAvant();
    for (const BoutonCouleur& b : boutons) EXPECT_FALSE(*b.bouton);
    EXPECT_FALSE(Form1->grivons.maison);
    EXPECT_FALSE(Form1->grivons.nidgrivons);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageGrivons, ChaqueBoutonDeCouleurOuvreSaFenetre) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(3));
    QStringList ouvertes;
    // The stubs capture the local list by reference, so the launchers saved here are put back
    // before the test ends and no stub outlives that list.
    const Lanceurs avant = lanceurs();
    lanceurs().fenetrejaune = [&] { ouvertes << QStringLiteral("jaune"); };
    lanceurs().fenetrebleue = [&] { ouvertes << QStringLiteral("bleue"); };
    lanceurs().fenetrerouge = [&] { ouvertes << QStringLiteral("rouge"); };
    lanceurs().fenetretous = [&] { ouvertes << QStringLiteral("tous"); };
    // Each x is a button's left edge plus 15 and y is 34 + 15, so every click lands on a button's
    // centre: 30 + 15 = 45 for the yellow one.
    for (int x : {45, 105, 165, 225}) Cliquer(QPoint(x, 49));
    lanceurs() = avant;
    EXPECT_EQ(ouvertes, QStringList({QStringLiteral("jaune"), QStringLiteral("bleue"), QStringLiteral("rouge"),
                                     QStringLiteral("tous")}));
}

// Page 23 has a nest but no house, page 24 has a house of its own, and turning back from 24 frees
// that house again.
TEST_F(PageGrivons, LesPages23Et24) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(23));
    EXPECT_EQ(Form1->grivons.nidgrivons->geometry().topLeft(), QPoint(18, 218));
    EXPECT_EQ(etatlivre.numnidgrivons, 121);
    EXPECT_FALSE(Form1->grivons.maison);
    TournerAvant();
    EXPECT_EQ(Form1->grivons.maison->geometry(), QRect(18, 125, 350, 383));
    TournerArriere();
    EXPECT_FALSE(Form1->grivons.maison);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageGrivons, LeComptePasseDesGrivonsReponseAuxGrivonsBarreEtSeTaitApresSeize) {
    RepondreEtTourner(2);  // 2 answer chicks, 12 bar chicks
    ASSERT_EQ(GrivonsVisibles(), 2);
    ASSERT_EQ(BarreVisible(), 12);
    // A dropped chick lands at its offset inside the nest moved down 196 pixels: offset (120, 50)
    // gives (120, 246).
    Glisser(Form1->reponse.grivonsbarre[6], NID_ + QPoint(50, 50));
    Glisser(Form1->reponse.grivonsreponse[1], NID_ + QPoint(80, 50));
    Glisser(Form1->reponse.grivonsbarre[6], NID_ + QPoint(120, 50));  // again: moved, not counted
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("un"), QStringLiteral("deux")}));
    EXPECT_EQ(Form1->reponse.grivonsbarre[6]->geometry().topLeft(), QPoint(120, 50 + 196));
    // Bar chick 6 was already counted, so the other 11 bring the count from 2 to 13.
    for (int k = 1; k <= 12; ++k) Glisser(Form1->reponse.grivonsbarre[k], NID_ + QPoint(20 + 10 * k, 120));
    EXPECT_EQ(etatcomptine.nbcomptes, 13);
    EXPECT_EQ(banc.cues.last(), QStringLiteral("treize"));
    // Past sixteen a first drop still moves and counts, silently.
    etatcomptine.nbcomptes = 16;
    banc.Vider();
    Glisser(Form1->reponse.grivonsreponse[2], NID_ + QPoint(200, 150));
    EXPECT_EQ(etatcomptine.nbcomptes, 17);
    EXPECT_EQ(etatcomptine.comptereponse[2], 1);
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(Form1->reponse.grivonsreponse[2]->geometry().topLeft(), QPoint(200, 150 + 196));
}

TEST_F(PageGrivons, LaMaisonPrendLesGrivonsReponseMaisPasLesGrivonsBarre) {
    RepondreEtTourner(1);
    const QPoint avantBarre = Form1->reponse.grivonsbarre[3]->geometry().topLeft();
    // A bar chick dropped on the house stays where it was.
    Glisser(Form1->reponse.grivonsbarre[3], MAISON_ + QPoint(100, 100));
    EXPECT_EQ(Form1->reponse.grivonsbarre[3]->geometry().topLeft(), avantBarre);
    Glisser(Form1->reponse.grivonsreponse[1], MAISON_ + QPoint(100, 100));
    // The offset (100, 100) in the house works out as (99, 86).
    EXPECT_EQ(Form1->reponse.grivonsreponse[1]->geometry().topLeft(),
              MAISON_ + QPoint(100 + 427 - 428, 100 + 111 - 125));
    // In the house it was not counted; on the nest it is, once.
    Glisser(Form1->reponse.grivonsreponse[1], NID_ + QPoint(0, 10));
    EXPECT_EQ(Form1->reponse.grivonsreponse[1]->geometry().topLeft(), QPoint(0, 206));
    // Moving the chick back to the house and onto the nest again does not count it a second time,
    // so "un" stays the only cue.
    Glisser(Form1->reponse.grivonsreponse[1], MAISON_ + QPoint(40, 40));
    Glisser(Form1->reponse.grivonsreponse[1], NID_ + QPoint(60, 10));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("un")}));
}

TEST_F(PageGrivons, UnControleDUneAutreFenetreLacheSurLeNidNeChangeRien) {
    RepondreEtTourner(3);
    TImage etranger(Form1.get());
    bool accepte = false;
    // The nest accepts the drag-over of a control from another window, yet neither nest nor house
    // changes the count or plays a cue when it is dropped.
    Form1->nidgrivonsDragOver(Form1->grivons.nidgrivons, &etranger, 5, 5, dsDragMove, accepte);
    EXPECT_TRUE(accepte);
    Form1->nidgrivonsDragDrop(Form1->grivons.nidgrivons, &etranger, 5, 5);
    Form1->maisonDragDrop(Form1->grivons.maison, &etranger, 5, 5);
    EXPECT_EQ(etatcomptine.nbcomptes, 0);
    EXPECT_TRUE(banc.cues.isEmpty());
}

TEST_F(PageGrivons, OuvrirLePanneauRemetLeCompteAZero) {
    RepondreEtTourner(3);
    Glisser(Form1->reponse.grivonsreponse[1], NID_ + QPoint(50, 50));
    ASSERT_EQ(etatcomptine.nbcomptes, 1);
    TournerArriere();
    Cliquer(QUESTION);  // the page of the last question: a new panel at once
    EXPECT_EQ(etatcomptine.nbcomptes, 0);
    // All 14 answer chicks have their per-chick counts cleared, not only the total.
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(etatcomptine.comptereponse[k], 0);
}

}  // namespace

namespace {

// A picture of the chick page that does not load: one error, and the page
// is built whole around it, so its chicks are still counted on the nest.
class PageGrivonsAbimee : public LivreReponse, public ::testing::WithParamInterface<const char*> {};

// Answer 2 on page 4, where selection 0 expects 3. OK is clicked at most three times and stops
// once the page has turned, so the third wrong answer reaches chick page 5 with the image removed.
TEST_P(PageGrivonsAbimee, LaPageSeConstruitAutourDeLImage) {
    Demarrer(0);
    OuvrirPanneau(4);
    Repondre(Moyen::Bouton, 2);
    banc.RetirerImage(QString::fromLatin1(GetParam()));
    for (int i = 0; i < 3 && etatlivre.numpage == 4; ++i) Cliquer(OK);
    ASSERT_EQ(etatlivre.numpage, 5);
    // The missing image yields exactly one error, and the checks below show that the buttons and
    // the nest were still built with their handlers set.
    EXPECT_EQ(banc.erreurs.size(), 1) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Form1->grivons.maison);
    ASSERT_TRUE(Form1->grivons.nidgrivons);
    EXPECT_TRUE(Form1->grivons.nidgrivons->OnDragDrop);
    for (auto* b : {&Form1->grivons.boutonjaune, &Form1->grivons.boutonbleu, &Form1->grivons.boutonrouge,
                    &Form1->grivons.boutonblanc}) {
        ASSERT_TRUE(*b);
        EXPECT_TRUE((*b)->OnClick);
    }
    banc.Vider();
    Glisser(Form1->reponse.grivonsreponse[1], NID_ + QPoint(100, 60));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("un")}));
}

// Test names may hold only letters, digits and underscores, so each dot becomes an underscore:
// "griv31.png" gives "griv31_png".
INSTANTIATE_TEST_SUITE_P(Images, PageGrivonsAbimee, ::testing::Values("exteri.png", "griv31.png", "pjicon.bmp"),
                         [](const auto& essai) {
                             std::string nom = essai.param;
                             for (char& c : nom)
                                 if (c == '.') c = '_';
                             return nom;
                         });

}  // namespace
