// Answer entry on the panel: the number buttons and their bags, the basket,
// the keypad and the keyboard, and how each way of answering clears the
// others so that what the child sees is what is judged.
#include "soutien/reponse.h"

namespace {

class Saisie : public LivreReponse {
protected:
    void SetUp() override {
        LivreReponse::SetUp();
        Demarrer(0);
        OuvrirPanneau(2);
    }
    static int AuPanier() {
        int n = 0;
        for (int k = 1; k <= 14; ++k) n += Form1->panneau.grivonspanier[k]->Visible();
        return n;
    }
    // Keys typed into the book window: they reach the control that has the
    // focus, or the window itself.
    static void Taper(const QString& touches) {
        QWindow* fenetre = Form1->windowHandle();
        for (QChar c : touches) {
            if (c == QLatin1Char('<'))
                QTest::keyClick(fenetre, Qt::Key_Backspace);
            else if (c == QLatin1Char('|'))
                QTest::keyClick(fenetre, Qt::Key_Return);
            else
                QTest::keyClick(fenetre, c.toLatin1());
        }
        Banc::Pomper();
    }
};

TEST_F(Saisie, LePanneauEtSesControles) {
    EXPECT_EQ(Form1->reponse.panneaureponse->geometry(),
              QRect(PANNEAU.gauche, PANNEAU.haut, PANNEAU.largeur, PANNEAU.hauteur));
    EXPECT_EQ(Form1->reponse.boutonok->geometry(), QRect(740, 517, 30, 30));
    EXPECT_EQ(Form1->reponse.boutonok->Caption(), QStringLiteral("Ok"));
    for (int k = 1; k <= 14; ++k) {
        EXPECT_TRUE(Form1->panneau.grivonspanneau[k]->Visible()) << k;
        EXPECT_FALSE(Form1->panneau.grivonspanier[k]->Visible()) << k;
    }
    for (int n = 1; n <= 19; ++n) EXPECT_EQ(Form1->panneau.boutonsnombre[n]->Caption(), QString::number(n));
    EXPECT_FALSE(Form1->oeufs.cachecombien->Visible());
    EXPECT_EQ(etatlivre.etatquestion, 1);
}

TEST_F(Saisie, LeBoutonSeptDitSonNombreEtMontreSonSacDeuxSecondes) {
    QList<bool> actifs;
    bool sac = false;
    pendantPause = [&] {
        sac = Form1->panneau.imagesac && Form1->panneau.imagesac->Visible();
        for (int n = 1; n <= 19; ++n) actifs << Form1->panneau.boutonsnombre[n]->Enabled();
    };
    Cliquer(GrivonPanneau(1));
    Cliquer(BoutonNombre(7));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("sept")}));
    EXPECT_TRUE(sac);
    for (int n = 1; n <= 19; ++n) EXPECT_EQ(actifs.value(n - 1), n == 7) << n;
    EXPECT_FALSE(Form1->panneau.imagesac);
    for (int n = 1; n <= 19; ++n) EXPECT_TRUE(Form1->panneau.boutonsnombre[n]->Enabled()) << n;
    EXPECT_EQ(etatreponse.saisie.repbouton, 7);
    EXPECT_EQ(etatreponse.saisie.reppanier, 0);
    EXPECT_EQ(AuPanier(), 0);
}

TEST_F(Saisie, LeBoutonDixSeptParleSansSac) {
    bool pause = false;
    pendantPause = [&] { pause = true; };
    Cliquer(BoutonNombre(17));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("dixsept")}));
    EXPECT_FALSE(pause);
    EXPECT_EQ(etatreponse.saisie.repbouton, 17);
}

// The buttons without a bag of their own are greyed like the others.
TEST_F(Saisie, UnBoutonSansSacCliquePendantLeSacNeFaitRien) {
    pendantPause = [] { PosterClic(BoutonNombre(16)); };
    Cliquer(BoutonNombre(3));
    Banc::Pomper();
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("trois")}));
    EXPECT_EQ(etatreponse.saisie.repbouton, 3);
}

TEST_F(Saisie, EntreeSurUnChampVideLaisseLaReponseDuBouton) {
    Cliquer(BoutonNombre(16));
    Taper(QStringLiteral("|"));
    EXPECT_EQ(etatreponse.saisie.repbouton, 16);
    Cliquer(OK);
    EXPECT_EQ(etatreponse.reptotale, 16);
}

TEST_F(Saisie, UnSacManquantRendLesBoutonsEtNeLaissePasDeSac) {
    banc.RetirerImage(QStringLiteral("sac7.png"));
    Cliquer(BoutonNombre(7));
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("sac7.png")));
    EXPECT_FALSE(Form1->panneau.imagesac);
    for (int n = 1; n <= 19; ++n) EXPECT_TRUE(Form1->panneau.boutonsnombre[n]->Enabled()) << n;
    EXPECT_EQ(etatreponse.saisie.repbouton, 7);
    // The panel goes on working.
    banc.Vider();
    Cliquer(BoutonNombre(2));
    Cliquer(OK);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("deux"), QStringLiteral("bravo"), QStringLiteral("autant")}));
}

TEST_F(Saisie, LePanierSeRemplitEtSeVideGrivonParGrivon) {
    for (int k = 1; k <= 14; ++k) Cliquer(GrivonPanneau(k));
    EXPECT_EQ(etatreponse.saisie.reppanier, 14);
    EXPECT_EQ(AuPanier(), 14);
    Cliquer(GrivonPanier(6));
    EXPECT_EQ(etatreponse.saisie.reppanier, 13);
    EXPECT_TRUE(Form1->panneau.grivonspanneau[6]->Visible());
    EXPECT_FALSE(Form1->panneau.grivonspanier[6]->Visible());
    // A click on the keypad between its keys changes nothing.
    Cliquer(DansPanneau(CLAVIER) + QPoint(-48, -58));
    EXPECT_EQ(etatreponse.saisie.reppanier, 13);
}

struct CasPave {
    const char* nom;
    const char* touches;  // '<' is the delete key
    const char* champ;
    int repclavier;
};

void PrintTo(const CasPave& c, std::ostream* os) {
    *os << c.nom;
}

class Pave : public Saisie, public ::testing::WithParamInterface<CasPave> {};

TEST_P(Pave, LesTouchesDuPaveEcriventLeChamp) {
    const CasPave c = GetParam();
    for (const char* t = c.touches; *t; ++t) Cliquer(Touche(*t == '<' ? CODE_RETOUR_ARRIERE : *t));
    EXPECT_EQ(Form1->panneau.saisie->Text(), QString::fromLatin1(c.champ));  // what the child sees
    EXPECT_EQ(etatreponse.saisie.repclavier, c.repclavier);
    EXPECT_EQ(etatreponse.saisie.repbouton, 0);
    EXPECT_EQ(etatreponse.saisie.reppanier, 0);
}

INSTANTIATE_TEST_SUITE_P(Cas, Pave,
                         ::testing::Values(CasPave{"douze", "12", "12", 12}, CasPave{"troisieme", "125", "5", 5},
                                           CasPave{"efface_deux", "12<", "1", 1}, CasPave{"efface_un", "1<", "", 0},
                                           CasPave{"efface_vide", "<", "__", 0}, CasPave{"zero", "0", "0", 0}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

struct CasClavier {
    const char* nom;
    const char* touches;  // '<' Backspace, '|' Enter
    const char* champ;
    bool pris;  // the key made the field the answer
    int juge;   // what OK reads
};

void PrintTo(const CasClavier& c, std::ostream* os) {
    *os << c.nom;
}

class Clavier : public Saisie, public ::testing::WithParamInterface<CasClavier> {};

TEST_P(Clavier, LeClavierEcritLeChampEtLeChampEstLaReponse) {
    const CasClavier c = GetParam();
    for (int k = 1; k <= 3; ++k) Cliquer(GrivonPanneau(k));  // three, where two are expected
    Taper(QString::fromLatin1(c.touches));
    EXPECT_EQ(Form1->panneau.saisie->Text(), QString::fromLatin1(c.champ));  // what the child sees
    // A key that edits the field empties the basket and replaces the other answers.
    EXPECT_EQ(AuPanier(), c.pris ? 0 : 3);
    EXPECT_EQ(etatreponse.saisie.reppanier, c.pris ? 0 : 3);
    Cliquer(OK);
    EXPECT_EQ(etatreponse.reptotale, c.juge);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Clavier,
    ::testing::Values(CasClavier{"quatre", "4", "4", true, 4}, CasClavier{"quarante_deux", "42", "42", true, 42},
                      CasClavier{"troisieme", "427", "7", true, 7}, CasClavier{"retour_arriere", "42<", "4", true, 4},
                      CasClavier{"entree", "12|", "12", true, 12}, CasClavier{"entree_vide", "|", "", false, 3},
                      CasClavier{"lettre", "a", "", false, 3}),
    [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(Saisie, UneToucheTapeeDansLeChampSAppliqueUneFois) {
    TMaskEdit* champ = Form1->panneau.saisie.get();
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->geometry(), QRect(SAISIE.gauche, SAISIE.haut, SAISIE.largeur, SAISIE.hauteur));
    Cliquer(GrivonPanneau(1));
    Cliquer(Centre(champ) + QPoint(PANNEAU.gauche, PANNEAU.haut));  // the field takes the focus
    ASSERT_TRUE(champ->Focused());
    Taper(QStringLiteral("42"));
    EXPECT_EQ(champ->Text(), QStringLiteral("42"));
    EXPECT_EQ(etatreponse.saisie.repclavier, 42);
    EXPECT_EQ(etatreponse.saisie.reppanier, 0);
    Taper(QStringLiteral("<"));
    EXPECT_EQ(champ->Text(), QStringLiteral("4"));
    // A number button empties the field: the answer is the button's.
    Cliquer(BoutonNombre(3));
    EXPECT_EQ(champ->Text(), QString());
    EXPECT_EQ(etatreponse.saisie.repclavier, 0);
}

TEST_F(Saisie, UneToucheSansPanneauNeFaitRien) {
    Form1->panneau.saisie->SetFocus();
    Cliquer(BoutonNombre(2));
    Cliquer(OK);
    ASSERT_EQ(etatlivre.numpage, 3);
    ASSERT_FALSE(Form1->reponse.panneaureponse);
    EXPECT_FALSE(Form1->panneau.saisie);  // freed with its panel: never written again
    banc.Vider();
    Taper(QStringLiteral("45|<"));
    EXPECT_EQ(etatreponse.saisie.repclavier, 0);
    EXPECT_EQ(etatreponse.saisie.repbouton, 0);
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Saisie, UnChiffreTapeApresLePanierRemplaceLePanier) {
    for (int k = 1; k <= 3; ++k) Cliquer(GrivonPanneau(k));
    Taper(QStringLiteral("5"));
    Cliquer(OK);
    EXPECT_EQ(etatreponse.reptotale, 5);
    // The basket after a keypad key, too.
    Cliquer(GrivonPanneau(4));
    Cliquer(Touche('2'));
    EXPECT_EQ(AuPanier(), 0);
    EXPECT_EQ(etatreponse.saisie.repclavier, 2);
    EXPECT_EQ(etatreponse.saisie.reppanier, 0);
}

// A delete key on the empty field changes nothing that the child sees, so it
// changes nothing of the answer: the number button's answer is judged.
struct CasEffaceVide {
    const char* nom;
    bool clavier;  // Backspace on the keyboard, else the keypad's delete key
};

void PrintTo(const CasEffaceVide& c, std::ostream* os) {
    *os << c.nom;
}

class EffaceSurVide : public Saisie, public ::testing::WithParamInterface<CasEffaceVide> {};

TEST_P(EffaceSurVide, LaReponseDuBoutonResteLaReponse) {
    Cliquer(BoutonNombre(2));  // selection 0: the first chick page shows 2 chicks
    ASSERT_EQ(etatreponse.saisie.repbouton, 2);
    if (GetParam().clavier)
        Taper(QStringLiteral("<"));
    else
        Cliquer(Touche(CODE_RETOUR_ARRIERE));
    EXPECT_EQ(etatreponse.saisie.repbouton, 2);
    EXPECT_EQ(etatreponse.saisie.repclavier, 0);
    banc.Vider();
    Cliquer(OK);
    EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo"));
    EXPECT_EQ(etatlivre.numpage, 3);
}

INSTANTIATE_TEST_SUITE_P(Cas, EffaceSurVide,
                         ::testing::Values(CasEffaceVide{"clavier", true}, CasEffaceVide{"pave", false}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
