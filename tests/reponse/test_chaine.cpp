// The answer loop as a child goes through it: the question opens the panel,
// an answer by one of the four ways, OK, the cues of the verdict, the turn,
// the answer chicks on the chick page and their counting aloud on the nest.
#include "soutien/reponse.h"

#include "platform/sons.h"

#include <QFileInfo>

namespace {

QStringList Cues(std::initializer_list<const char*> noms) {
    QStringList l;
    for (const char* n : noms) l << QString::fromLatin1(n);
    return l;
}

struct CasMoyen {
    const char* nom;
    Moyen moyen;
    QStringList cuesReponse;  // what answering says
};

void PrintTo(const CasMoyen& c, std::ostream* os) {
    *os << c.nom;
}

class Chaine : public LivreReponse, public ::testing::WithParamInterface<CasMoyen> {};

TEST_P(Chaine, UneBonneReponseTourneEtLesGrivonsSeComptentSurLeNid) {
    const CasMoyen c = GetParam();
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    Eclore();
    banc.Vider();
    Cliquer(QUESTION);
    ASSERT_TRUE(Form1->reponse.panneaureponse);
    EXPECT_EQ(banc.cues, Cues({"clicbd", "panier", "clavier"}));  // the first panel of the run
    ASSERT_TRUE(Form1->reponse.boutonok && Form1->reponse.boutonok->Visible());
    banc.Vider();

    Repondre(c.moyen, 2);  // selection 0: the first chick page shows 2 chicks
    EXPECT_EQ(banc.cues, c.cuesReponse);
    banc.Vider();
    Cliquer(OK);
    EXPECT_EQ(banc.cues, Cues({"bravo", "autant"}));
    EXPECT_EQ(etatlivre.numpage, 3);
    EXPECT_FALSE(Form1->reponse.panneaureponse);
    EXPECT_FALSE(Form1->reponse.boutonok && Form1->reponse.boutonok->Visible());
    EXPECT_EQ(GrivonsVisibles(), 2);
    EXPECT_TRUE(Form1->reponse.grivonsreponse[1]->Visible() && Form1->reponse.grivonsreponse[2]->Visible());
    EXPECT_EQ(BarreVisible(), 0);
    EXPECT_EQ(etatreponse.nbreponse, 0);  // shown once, then cleared

    // Onto the nest: each chick counted at its first drop only.
    banc.Vider();
    const QPoint nid = QPoint(NID_GRIVONS.gauche, NID_GRIVONS.haut);
    Glisser(Form1->reponse.grivonsreponse[2], nid + QPoint(100, 60));
    Glisser(Form1->reponse.grivonsreponse[1], nid + QPoint(140, 60));
    Glisser(Form1->reponse.grivonsreponse[2], nid + QPoint(200, 80));
    EXPECT_EQ(banc.cues, Cues({"un", "deux"}));
    EXPECT_EQ(Form1->reponse.grivonsreponse[2]->geometry().topLeft(), QPoint(200, 80 + 196));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(QuatreMoyens, Chaine,
                         ::testing::Values(CasMoyen{"bouton", Moyen::Bouton, Cues({"deux"})},
                                           CasMoyen{"panier", Moyen::Panier, {}}, CasMoyen{"pave", Moyen::Pave, {}},
                                           CasMoyen{"clavier", Moyen::Clavier, {}}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// Every feedback case: three OKs at most, then the chick page speaks.
struct CasRetour {
    const char* nom;
    int reponse;  // 0: nothing entered
    QStringList cuesOk;
    QStringList cuesPage;
    int grivons, barre;
};

void PrintTo(const CasRetour& c, std::ostream* os) {
    *os << c.nom;
}

class Retours : public LivreReponse, public ::testing::WithParamInterface<CasRetour> {};

TEST_P(Retours, LaPageDeGrivonsMontreEtDitLaReponse) {
    const CasRetour c = GetParam();
    Demarrer(0);
    OuvrirPanneau(4);  // expects 3; the double page counter is 4 there
    if (c.reponse > 0) Repondre(Moyen::Pave, c.reponse);
    for (int essai = 0; essai < 3 && etatlivre.numpage == 4; ++essai) Cliquer(OK);
    ASSERT_EQ(etatlivre.numpage, 5);
    EXPECT_EQ(banc.cues, c.cuesOk + c.cuesPage);
    EXPECT_EQ(GrivonsVisibles(), c.grivons);
    EXPECT_EQ(BarreVisible(), c.barre);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

const QStringList TROIS_ERREURS = Cues({"bonrep", "bonrep", "combni3"});

INSTANTIATE_TEST_SUITE_P(Cas, Retours,
                         ::testing::Values(CasRetour{"juste", 3, Cues({"bravo"}), Cues({"autant"}), 3, 0},
                                           CasRetour{"trop", 20, TROIS_ERREURS,
                                                     Cues({"repons", "troppan", "deplacgriv"}), 14, 0},
                                           CasRetour{"pas_assez", 1, TROIS_ERREURS,
                                                     Cues({"repons", "pasac", "deplacgriv", "grivbar"}), 1, 12},
                                           CasRetour{"vide", 0, TROIS_ERREURS, {}, 0, 0}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(LivreReponse, UneBonneReponseApresDeuxErreursEtUnPanneauRouvertRepartDeZero) {
    Demarrer(0);
    OuvrirPanneau(4);
    Repondre(Moyen::Bouton, 5);
    Cliquer(OK);
    Cliquer(OK);
    banc.Vider();
    Repondre(Moyen::Bouton, 3);
    Cliquer(OK);
    EXPECT_EQ(banc.cues, Cues({"trois", "bravo", "autant"}));
    EXPECT_EQ(etatlivre.numpage, 5);
    // Back to the egg page of the last question: a new, empty panel.
    TournerArriere();
    ASSERT_EQ(etatlivre.etatquestion, 2);
    Cliquer(QUESTION);
    ASSERT_TRUE(Form1->reponse.panneaureponse);
    EXPECT_EQ(etatreponse.nberreurs, 0);
    EXPECT_EQ(etatreponse.saisie.repbouton, 0);
    banc.Vider();
    Repondre(Moyen::Bouton, 5);
    Cliquer(OK);
    EXPECT_EQ(banc.cues, Cues({"cinq", "bonrep"}));
}

TEST_F(LivreReponse, LesGrivonsNeReviennentPasApresUnAllerRetour) {
    Demarrer(0);
    OuvrirPanneau(2);
    Repondre(Moyen::Bouton, 1);
    for (int i = 0; i < 3; ++i) Cliquer(OK);
    ASSERT_EQ(etatlivre.numpage, 3);
    EXPECT_EQ(BarreVisible(), 12);
    TournerArriere();
    EXPECT_EQ(GrivonsVisibles() + BarreVisible(), 0);  // the egg page hides them
    banc.Vider();
    TournerAvant();
    EXPECT_EQ(GrivonsVisibles() + BarreVisible(), 0);
    EXPECT_TRUE(banc.cues.isEmpty());
}

TEST_F(LivreReponse, UneReponseEnPage22NeMontreRienEnPage23) {
    Demarrer(0);
    OuvrirPanneau(22);
    Repondre(Moyen::Bouton, 12);
    banc.Vider();
    Cliquer(OK);
    EXPECT_EQ(etatlivre.numpage, 23);
    EXPECT_EQ(banc.cues, Cues({"bravo"}));
    EXPECT_EQ(GrivonsVisibles(), 0);
    EXPECT_FALSE(Form1->grivons.maison);
    EXPECT_FALSE(Form1->grivons.boutonjaune);
}

TEST_F(LivreReponse, OkPasseAvantLeCoinDePage) {
    Demarrer(0);
    OuvrirPanneau(2);
    // A point of both the OK button and the page corner under it.
    const QPoint commun(760, 540);
    ASSERT_TRUE(Form1->reponse.boutonok->geometry().contains(commun) &&
                Form1->coins.coindroit->geometry().contains(commun));
    Cliquer(commun);
    EXPECT_EQ(banc.cues, Cues({"bonrep"}));  // judged (nothing entered), not turned
    EXPECT_EQ(etatlivre.numpage, 2);
}

TEST_F(LivreReponse, UnClicPendantLeSacAttendQuIlSoitFini) {
    Demarrer(0);
    OuvrirPanneau(2);
    bool sacPendantLaPause = false;
    pendantPause = [&] {
        sacPendantLaPause = Form1->panneau.imagesac && Form1->panneau.imagesac->Visible();
        PosterClic(OK);
        PosterClic(BoutonNombre(5));
    };
    Cliquer(BoutonNombre(2));
    Banc::Pomper();
    EXPECT_TRUE(sacPendantLaPause);
    // The number button finished (its bag gone), then OK judged 2 and turned;
    // the click on button 5 found no panel any more.
    EXPECT_EQ(banc.cues, Cues({"deux", "bravo", "autant"}));
    EXPECT_EQ(etatlivre.numpage, 3);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// A click while the judging praises and waits is given to a page that the
// judging turns: once the chick page has spoken, neither a corner nor a
// second OK does anything.
struct CasClicRetenu {
    const char* nom;
    QPoint point;
    int pageFinale;
};

void PrintTo(const CasClicRetenu& c, std::ostream* os) {
    *os << c.nom;
}

class ClicPendantLeJugement : public LivreReponse, public ::testing::WithParamInterface<CasClicRetenu> {};

TEST_P(ClicPendantLeJugement, IlAttendLaFinDuJugement) {
    const CasClicRetenu c = GetParam();
    Demarrer(0);
    OuvrirPanneau(2);
    Repondre(Moyen::Bouton, 2);
    QStringList entendues;
    int pageAuAutant = -1;
    SetSoundSink([&](const QString& fichier) {
        const QString cue = QFileInfo(QString(fichier).replace(QLatin1Char('\\'), QLatin1Char('/'))).baseName();
        entendues << cue;
        if (cue == QStringLiteral("bravo")) PosterClic(c.point);
        if (cue == QStringLiteral("autant")) pageAuAutant = etatlivre.numpage;
    });
    Cliquer(OK);
    Banc::Pomper();
    EXPECT_EQ(entendues, Cues({"bravo", "autant"}));
    EXPECT_EQ(pageAuAutant, 3);
    EXPECT_EQ(etatlivre.numpage, c.pageFinale);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Clics, ClicPendantLeJugement,
                         ::testing::Values(CasClicRetenu{"coin", COIN_DROIT, 3}, CasClicRetenu{"ok", OK, 3}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// A wrong answer left pending by a corner turn shows as if judging had turned.
TEST_F(LivreReponse, UneMauvaiseReponsePuisLeCoinMontreSesGrivons) {
    Demarrer(0);
    OuvrirPanneau(4);
    Repondre(Moyen::Bouton, 6);
    Cliquer(OK);
    banc.Vider();
    TournerAvant();
    EXPECT_EQ(etatlivre.numpage, 5);
    EXPECT_EQ(banc.cues, Cues({"repons", "troppan", "deplacgriv"}));
    EXPECT_EQ(GrivonsVisibles(), 6);
}

}  // namespace
