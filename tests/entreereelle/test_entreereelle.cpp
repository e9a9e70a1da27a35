// A child's clicks and keys given through the X server while the book waits:
// during a cue, a bag, the praise, the instructions or a counting window's
// judging. Each reaches the control that lay under the pointer (or had the
// keys) when it was given, once the handler has returned, and only if that
// control still takes input; none waits for a later event to be delivered.
// A click given again to the answer being judged, a burst, a click for a page
// that has turned meanwhile or for a window a modal window now covers counts
// for nothing: one answer, one verdict. Among the number buttons, the last
// tap is the answer.
// Real windows on an Xvfb display of the test's own, real waits shortened
// through the length of a round; each cue lasts as long as a short word.
#include "attendre.h"
#include "xreel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/oeufs.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/fenetrescouleur.h"
#include "counting/tform9.h"
#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/creation.h"
#include "platform/graphiques.h"
#include "platform/polices.h"
#include "platform/saisies.h"
#include "platform/sons.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"
#include "zones/couvees.h"
#include "zones/placesreponse.h"
#include "zones/tablesoeufs.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// The questions about the pointer that this program puts to the X server,
// the toolkit's own included (counted at the end of this file).
std::atomic<int> questionsPointeur{0};

using namespace std::chrono_literals;

// 500,000 rounds last 0.2 s here, the bag's two seconds 0.4 s.
constexpr std::chrono::nanoseconds RONDE = 400ns;
constexpr std::chrono::milliseconds DUREE_CUE = 120ms;

// An X display with XTEST, where the test's windows show and take real input.
bool XReel() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && xreel::Ouvrir();
}

// Where a child acts, and when: at the start of a cue, or some time after.
struct Geste {
    QString cue;
    std::chrono::milliseconds apres{0};
    std::function<void()> faire;
    bool fait = false;
};

class EntreeReelle : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XReel()) GTEST_SKIP() << "no X display with XTEST";
        Application->SetPompeRapide(false);
        SetDureeRonde(RONDE);
        // A cue is a wait like the player's: the windows live meanwhile and
        // the child's gesture may come then.
        SetSoundSink([this](const QString& fichier) {
            const QString nom = Banc::NomDeCue(fichier);
            banc.cues << nom;
            for (std::size_t i = 0; i < gestes.size(); ++i) {
                Geste& g = gestes[i];
                if (g.cue != nom || !g.faire) continue;
                auto faire = [this, i, f = std::exchange(g.faire, {})] {
                    f();
                    gestes[i].fait = true;
                };
                if (g.apres.count() == 0)
                    faire();
                else
                    QTimer::singleShot(g.apres, &contexte, faire);
            }
            Attente attente;
            Patienter(DUREE_CUE);
        });
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        Form1->activateWindow();
        ASSERT_TRUE(Attendre([] { return Form1->windowHandle()->isExposed() && Form1->isActiveWindow(); }))
            << "the book's window never showed with the keyboard focus";
        etatlivre.livrechoisi = 0;
        etatlivre.varianteoeufs = 0;
        etatlivre.variantecouvee = 1;
        banc.Vider();
    }
    void TearDown() override {
        for (QPointer<TForm>& f : ouvertes)
            if (f) delete f.data();
        Banc::Pomper();
        SetDureeRonde(DUREE_RONDE_NORMALE);
    }

    // Every gesture given and all the input, real or not, handled: what must
    // not happen is checked after this.
    ::testing::AssertionResult Traite() {
        if (!Attendre(
                [this] { return std::all_of(gestes.begin(), gestes.end(), [](const Geste& g) { return g.fait; }); }))
            return ::testing::AssertionFailure()
                   << "a gesture never came: its cue was not said (cues: " << banc.cues.join(' ').toStdString() << ")";
        if (!ToutTraite(Form1.get())) return ::testing::AssertionFailure() << "the input was not handled in 5 s";
        return ::testing::AssertionSuccess();
    }

    // A click on a page corner through the X server; true once the page
    // has turned. Two clicks in one place within the double-click time make
    // a click and a double click, as on any desktop: the next click lands a
    // few pixels away, still on the corner.
    static void CliquerCoin(QPoint coin) {
        static bool decale = false;
        decale = !decale;
        xreel::Cliquer(Form1.get(), decale ? coin + QPoint(10, 8) : coin);
    }
    static bool Tourner(QPoint coin) {
        const int avant = etatlivre.numpage;
        CliquerCoin(coin);
        return Attendre([avant] { return etatlivre.numpage != avant; });
    }

    // Preparation: the book's own window-system path, without the X server.
    static void Clic(QPoint p) {
        QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, p);
        AuRepos();
    }
    static bool AllerA(int page) {
        for (int i = 0; i < 30 && etatlivre.numpage < page; ++i) {
            const int avant = etatlivre.numpage;
            Clic(COIN_DROIT);
            if (!Attendre([avant] { return etatlivre.numpage != avant; })) return false;
        }
        return etatlivre.numpage == page;
    }
    static void Eclore() {
        const LotOeufs lot = oeufspage(etatlivre.livrechoisi, etatlivre.numpage, etatlivre.varianteoeufs);
        std::vector<int> trous;
        for (int i = 0; i < lot.nombre; ++i) {
            const int n = lot.oeufs[static_cast<std::size_t>(i)];
            const QPoint p = PointSur(n, trous).value_or(QPoint());
            Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, p.x(), p.y());
            trous.push_back(n);
        }
    }
    // On egg page 2: the eggs found, the question opened.
    void OuvrirPanneau() {
        ASSERT_TRUE(AllerA(2));
        Eclore();
        Clic(QUESTION);
        ASSERT_TRUE(Form1->reponse.panneaureponse);
    }
    // A counting window of the chick page on show, opened by its colour button.
    // Once it has asked for the answer it holds the keyboard focus, unless
    // the keys typed meanwhile have answered and closed it already.
    template <class T>
    T* OuvrirFenetre(Ref<T>& variable, int gauche) {
        xreel::Cliquer(Form1.get(), QPoint(gauche + 15, 49));
        const bool ouverte = Attendre([this, &variable] {
            return banc.cues.contains(QStringLiteral("ecris")) && (!variable || variable->isActiveWindow());
        });
        EXPECT_TRUE(ouverte) << "the counting window did not open and ask for the answer";
        T* f = variable.get();
        if (f) ouvertes.push_back(f);
        return f;
    }

    // The bench goes first, while the gestures its cues read are still there.
    std::vector<Geste> gestes;
    std::vector<QPointer<TForm>> ouvertes;
    Banc banc;
    QObject contexte;  // the gestures to come die with the test
};

// ---- The book -------------------------------------------------------------------

TEST_F(EntreeReelle, OkCliqueDeNouveauPendantBravoNeSautePasLaPageDesGrivons) {
    OuvrirPanneau();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(2)));
    ASSERT_TRUE(Attendre([] { return etatreponse.saisie.repbouton == 2; }));
    gestes = {{QStringLiteral("bravo"), 0ms, [] { xreel::Cliquer(Form1.get(), OK); }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), OK);
    ASSERT_TRUE(Traite());
    xreel::Aller(Form1.get(), OK + QPoint(1, 0));  // the child's hand moves on
    ASSERT_TRUE(Traite());
    EXPECT_EQ(etatlivre.numpage, 3);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("bravo"), QStringLiteral("autant")}));
    ASSERT_TRUE(Form1->reponse.grivonsreponse[2]);
    EXPECT_TRUE(Form1->reponse.grivonsreponse[2]->Visible());
}

// The same with the real cue player, on SDL's dummy device, which plays in
// real time: waiting for the end of "bravo" holds the click like any wait.
TEST_F(EntreeReelle, AvecLeVraiLecteurOkPendantBravoNeSautePasLaPageDesGrivons) {
    if (!QFile::exists(CheminDonnees(QStringLiteral("sons\\bravo.wav"))))
        GTEST_SKIP() << "the cues were not spoken in this build";
    qputenv("SDL_AUDIODRIVER", "dummy");
    OuvrirPanneau();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(2)));
    ASSERT_TRUE(Attendre([] { return etatreponse.saisie.repbouton == 2; }));
    SetSoundSink({});
    bool deuxieme = false;
    QTimer::singleShot(250ms, &contexte, [&deuxieme] {
        xreel::Cliquer(Form1.get(), OK);
        deuxieme = true;
    });
    xreel::Cliquer(Form1.get(), OK);
    ASSERT_TRUE(Attendre([&deuxieme] { return deuxieme; }));
    ASSERT_TRUE(Traite());
    xreel::Aller(Form1.get(), OK + QPoint(1, 0));
    ASSERT_TRUE(Traite());
    EXPECT_TRUE(DernierSon().peripherique) << "the cue played on a device";
    EXPECT_EQ(etatlivre.numpage, 3);
    ASSERT_TRUE(Form1->reponse.grivonsreponse[2]);
    EXPECT_TRUE(Form1->reponse.grivonsreponse[2]->Visible());
}

TEST_F(EntreeReelle, UnClicSurLeSacNeTombePasSurLeGrivonDessous) {
    OuvrirPanneau();
    const QPoint sac(PANNEAU.gauche + SAC.gauche + SAC.largeur / 2, PANNEAU.haut + SAC.haut + SAC.hauteur / 2);
    gestes = {{QStringLiteral("sept"), DUREE_CUE + 150ms, [sac] { xreel::Cliquer(Form1.get(), sac); }}};
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(7)));
    ASSERT_TRUE(Traite());
    xreel::Aller(Form1.get(), sac + QPoint(1, 0));  // the child's hand moves on
    ASSERT_TRUE(Traite());
    EXPECT_EQ(etatreponse.saisie.repbouton, 7);
    EXPECT_EQ(etatreponse.saisie.reppanier, 0);
    EXPECT_FALSE(Form1->panneau.imagesac);
}

TEST_F(EntreeReelle, UnBoutonGrisePendantLeSacNeFaitRienEnsuite) {
    OuvrirPanneau();
    gestes = {{QStringLiteral("sept"), DUREE_CUE + 150ms,
               [] { xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(5))); }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(7)));
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("sept")}));
    EXPECT_EQ(etatreponse.saisie.repbouton, 7);
}

TEST_F(EntreeReelle, UnClicOuOkSeraPendantLesConsignesNeJugeRien) {
    ASSERT_TRUE(AllerA(2));
    Eclore();
    // Where "Ok" will be, off the page corner beside it: the page lies there.
    const QPoint ouOkSera(BOUTON_OK.gauche + 4, BOUTON_OK.haut + 4);
    gestes = {{QStringLiteral("clicbd"), 0ms, [ouOkSera] { xreel::Cliquer(Form1.get(), ouOkSera); }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), QUESTION);
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("clicbd"), QStringLiteral("panier"), QStringLiteral("clavier")}));
    EXPECT_EQ(etatlivre.numpage, 2);
    EXPECT_TRUE(Form1->reponse.panneaureponse);
}

// ---- The counting windows --------------------------------------------------------

TEST_F(EntreeReelle, DesTouchesPendantLaCueSontLivreesSansAttendreUnAutreEvenement) {
    ASSERT_TRUE(AllerA(3));  // two chicks
    gestes = {{QStringLiteral("ecris"), 0ms, [] {
                   xreel::Taper("2");
                   xreel::Taper("Return");
               }}};
    QPointer<TForm9> f = OuvrirFenetre(Form9, 210);
    // No marker here, nor any other input: the keys must be delivered with
    // nothing more coming from the X server, and this wait sends nothing.
    // Keys that waited for a later event would never be judged.
    EXPECT_TRUE(Attendre([&f, this] { return banc.cues.contains(QStringLiteral("bravo")) && (!f || f->Freed()); }))
        << "the keys typed during the cue were not judged";
    EXPECT_TRUE(banc.cues.contains(QStringLiteral("bravo"))) << banc.cues.join(' ').toStdString();
    EXPECT_TRUE(!f || f->Freed());
}

TEST_F(EntreeReelle, LaCaseDeFermetureDuranteLeJugementFermeEnsuite) {
    ASSERT_TRUE(AllerA(3));
    QPointer<TForm9> f = OuvrirFenetre(Form9, 210);
    ASSERT_TRUE(f);
    gestes = {{QStringLiteral("bonrep"), 0ms, [f] { xreel::DemanderFermeture(f); }}};
    xreel::Taper("3");
    xreel::Taper("Return");
    ASSERT_TRUE(Traite());
    EXPECT_TRUE(Attendre([&f] { return !f || f->Freed() || !f->isVisible(); }));
}

struct CasJugement {
    const char* nom;
    int page;
    int bouton;  // the left of the window's colour button
    const char* faux;
    bool entree, ok;  // given again while the wrong answer is judged
};

void PrintTo(const CasJugement& c, std::ostream* os) {
    *os << c.nom;
}

class JugementReel : public EntreeReelle, public ::testing::WithParamInterface<CasJugement> {};

TEST_P(JugementReel, EntreeOuOkPendantLeJugementNeJugentPasDeNouveau) {
    const CasJugement c = GetParam();
    ASSERT_TRUE(AllerA(c.page));
    QPointer<TFenetreComptage> f = c.bouton == 210 ? static_cast<TFenetreComptage*>(OuvrirFenetre(Form9, c.bouton))
                                                   : static_cast<TFenetreComptage*>(OuvrirFenetre(Form7, c.bouton));
    ASSERT_TRUE(f);
    gestes = {{QStringLiteral("bonrep"), 0ms, [c, f] {
                   if (c.entree) xreel::Taper("Return");
                   if (c.ok && f) xreel::Cliquer(f, f->boutonreponse->geometry().center());
               }}};
    xreel::Taper(c.faux);
    xreel::Taper("Return");
    ASSERT_TRUE(Traite());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nbfautes(), 1);
    EXPECT_EQ(banc.cues.count(QStringLiteral("bonrep")), 1);
    EXPECT_EQ(QSize(f->Width(), f->Height()), QSize(f->parametres().largeurgrande, f->parametres().hauteurgrande));
}

INSTANTIATE_TEST_SUITE_P(Fenetres, JugementReel,
                         ::testing::Values(CasJugement{"tous_entree_et_ok", 3, 210, "3", true, true},
                                           CasJugement{"rouge_entree", 7, 150, "9", true, false}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(EntreeReelle, UneFenetreAgrandieLeResteQuandOnYRevientDuLivre) {
    ASSERT_TRUE(AllerA(7));
    QPointer<TForm7> f = OuvrirFenetre(Form7, 150);
    ASSERT_TRUE(f);
    xreel::Taper("9");
    xreel::Taper("Return");
    ASSERT_TRUE(Traite());
    const QSize grande(f->parametres().largeurgrande, f->parametres().hauteurgrande);
    ASSERT_EQ(QSize(f->Width(), f->Height()), grande);
    const TImage* gommette = f->gommettes[1].get();
    xreel::DonnerFocus(Form1.get());
    ASSERT_TRUE(Attendre([] { return Form1->isActiveWindow(); })) << "the book never took the focus";
    ASSERT_TRUE(Traite());
    xreel::DonnerFocus(f);
    ASSERT_TRUE(Attendre([&f] { return !f || f->isActiveWindow(); })) << "the window never took the focus back";
    ASSERT_TRUE(Traite());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isActiveWindow());
    EXPECT_EQ(QSize(f->Width(), f->Height()), grande);
    EXPECT_EQ(f->gommettes[1].get(), gommette);
    EXPECT_EQ(sansblancs(f->editreponse->Text()), "9");
}

// ---- One answer, one verdict ----------------------------------------------------

// "Ok" clicked again while a wrong answer is judged is the same answer: it is
// not judged a second and a third time, nor does it turn the page.
TEST_F(EntreeReelle, OkCliqueDeNouveauPendantLeJugementNeJugePasDeNouveau) {
    OuvrirPanneau();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(6)));
    ASSERT_TRUE(Attendre([] { return etatreponse.saisie.repbouton == 6; }));
    gestes = {{QStringLiteral("bonrep"), 0ms, [] { xreel::Cliquer(Form1.get(), OK); }},
              {QStringLiteral("bonrep"), DUREE_CUE / 2, [] { xreel::Cliquer(Form1.get(), OK); }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), OK);
    ASSERT_TRUE(Traite());
    EXPECT_EQ(etatreponse.nberreurs, 1);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("bonrep")}));
    EXPECT_EQ(etatlivre.numpage, 2);
}

// The third wrong answer turns the page at once and the chick page speaks:
// a click given then where "Ok" was lies on the page corner, and a click
// on the corner during "bravo" too; neither turns the page once more.
struct CasApresTour {
    const char* nom;
    int bouton;       // the number answered
    int erreurs;      // wrong answers judged before
    const char* cue;  // the click comes while it plays
    QPoint point;
};

void PrintTo(const CasApresTour& c, std::ostream* os) {
    *os << c.nom;
}

class ApresTourReel : public EntreeReelle, public ::testing::WithParamInterface<CasApresTour> {};

TEST_P(ApresTourReel, UnClicDonnePendantLeTourEstOublie) {
    const CasApresTour c = GetParam();
    OuvrirPanneau();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(c.bouton)));
    ASSERT_TRUE(Attendre([&c] { return etatreponse.saisie.repbouton == c.bouton; }));
    etatreponse.nberreurs = c.erreurs;
    const QPoint p = c.point;
    gestes = {{QString::fromLatin1(c.cue), 0ms, [p] { xreel::Cliquer(Form1.get(), p); }},
              {QString::fromLatin1(c.cue), DUREE_CUE / 2, [p] { xreel::Cliquer(Form1.get(), p); }}};
    xreel::Cliquer(Form1.get(), OK);
    ASSERT_TRUE(Traite());
    xreel::Aller(Form1.get(), p + QPoint(1, 0));  // the child's hand moves on
    ASSERT_TRUE(Traite());
    EXPECT_EQ(etatlivre.numpage, 3);
}

INSTANTIATE_TEST_SUITE_P(Clics, ApresTourReel,
                         ::testing::Values(CasApresTour{"ok_apres_la_troisieme_erreur", 6, 2, "repons", OK},
                                           CasApresTour{"coin_pendant_bravo", 2, 0, "bravo", COIN_DROIT}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// Five quick clicks on "Ok" while a number button's bag shows, double-clicks
// as the X server makes them: the answer is judged once, after the bag.
TEST_F(EntreeReelle, CinqClicsSurOkPendantLeSacNeJugentQuUneFois) {
    OuvrirPanneau();
    gestes = {{QStringLiteral("sept"), 0ms, [] {
                   for (int i = 0; i < 5; ++i) xreel::Cliquer(Form1.get(), OK);
               }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(7)));
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("sept"), QStringLiteral("bonrep")}));
    EXPECT_EQ(etatreponse.nberreurs, 1);
    EXPECT_EQ(etatlivre.numpage, 2);
}

// 2, 6, 9 and 2 again, then "Ok", while the first 2 says its word: the child
// came back to 2, her last tap, and 2 is judged (the right answer), after
// its word once more; 6 and 9 are not said.
TEST_F(EntreeReelle, DeuxSixNeufDeuxPuisOkJugeDeux) {
    OuvrirPanneau();
    gestes = {{QStringLiteral("deux"), 0ms, [] {
                   for (int n : {6, 9, 2}) xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(n)));
                   xreel::Cliquer(Form1.get(), OK);
                   // All of them reach the program while the word is said.
                   EXPECT_TRUE(ToutRecu(Form1.get()));
               }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(2)));
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("deux"), QStringLiteral("deux"), QStringLiteral("bravo"),
                                      QStringLiteral("autant")}));
    EXPECT_EQ(etatlivre.numpage, 3);
}

// 7, then 2 pressed while "sept" is said and held until 7's bag is up and
// the other buttons greyed: a slow press is a tap all the same, her last
// one. 2 says its word once the bag is gone, "Ok" judges 2, and no button
// is left drawn pressed.
TEST_F(EntreeReelle, UnePressionLenteSurDeuxEstSonDernierChoix) {
    OuvrirPanneau();
    const QPoint deux = DansPanneau(placeboutonnombre(2));
    gestes = {{QStringLiteral("sept"), 0ms, [deux] {
                   xreel::Presser(Form1.get(), deux);
                   EXPECT_TRUE(ToutRecu(Form1.get()));
               }}};
    bool lache = false;
    QTimer lacher;
    QObject::connect(&lacher, &QTimer::timeout, [&] {
        const auto& sac = Form1->panneau.imagesac;
        if (lache || !sac || !sac->Visible() || Form1->panneau.boutonsnombre[2]->Enabled()) return;
        xreel::Lacher(Form1.get(), deux);
        lache = ToutRecu(Form1.get());
    });
    lacher.start(5);
    banc.Vider();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(7)));
    ASSERT_TRUE(Attendre([&lache] { return lache; })) << "2 was not let go during 7's bag";
    lacher.stop();
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("sept"), QStringLiteral("deux")}));
    for (int n = 1; n <= NB_BOUTONS_NOMBRE; ++n)
        EXPECT_FALSE(Form1->panneau.boutonsnombre[n]->Enfonce()) << "button " << n << " is drawn pressed";
    banc.Vider();
    xreel::Cliquer(Form1.get(), OK);
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues.value(0), QStringLiteral("bravo")) << banc.cues.join(' ').toStdString();
}

// 7 on the number buttons, then 1 and 1 on the answer keypad while "sept" is
// said: the keypad's digits compose 11, each tap held counts.
TEST_F(EntreeReelle, UnEtUnSurLePaveDuranteSeptFontOnze) {
    OuvrirPanneau();
    const QPoint un = Touche('1');
    gestes = {{QStringLiteral("sept"), 0ms, [un] {
                   xreel::Cliquer(Form1.get(), un);
                   xreel::Cliquer(Form1.get(), un);
                   EXPECT_TRUE(ToutRecu(Form1.get()));
               }}};
    banc.Vider();
    xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(7)));
    ASSERT_TRUE(Traite());
    EXPECT_EQ(Form1->panneau.saisie->Text(), QStringLiteral("11"));
    EXPECT_EQ(etatreponse.saisie.repclavier, 11);
}

// Five taps on the question before the eggs are found: the child hears once
// that they are not found yet, and a corner clicked after them turns the
// page as soon as that cue has ended.
TEST_F(EntreeReelle, DesTapesSurLaQuestionNeSontPasToutesRejouees) {
    ASSERT_TRUE(AllerA(2));
    gestes.push_back({QStringLiteral("patrouv"), 0ms, [] {
                          for (int i = 0; i < 4; ++i) xreel::Cliquer(Form1.get(), QUESTION);
                          xreel::Cliquer(Form1.get(), COIN_DROIT);
                      }});
    banc.Vider();
    xreel::Cliquer(Form1.get(), QUESTION);
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues.count(QStringLiteral("patrouv")), 1) << banc.cues.join(' ').toStdString();
    EXPECT_EQ(etatlivre.numpage, 3);
}

// "Ajuda nens" and then a number button clicked during the instructions: the
// help window opens once they have been said, and the number button, given
// to the book under it, does nothing when the help window has closed.
TEST_F(EntreeReelle, UnClicRetenuSousLaFenetreDAideEstOublie) {
    ASSERT_TRUE(AllerA(2));
    Eclore();
    gestes = {{QStringLiteral("clicbd"), 0ms, [] {
                   xreel::Cliquer(Form1.get(), BOUTON_AIDE);
                   xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(5)));
               }}};
    // The help window closed by its close box once it shows on the screen.
    bool aideVue = false;
    QTimer fermeture;
    QObject::connect(&fermeture, &QTimer::timeout, [&] {
        if (aideVue || !Form8 || !Form8->isVisible() || !Form8->windowHandle() || !Form8->windowHandle()->isExposed())
            return;
        aideVue = true;
        xreel::DemanderFermeture(Form8.get());
    });
    fermeture.start(20);
    banc.Vider();
    xreel::Cliquer(Form1.get(), QUESTION);
    EXPECT_TRUE(Attendre([&aideVue] { return aideVue && (!Form8 || !Form8->isVisible()); }))
        << "the help window did not open, or did not close by its close box";
    fermeture.stop();
    ASSERT_TRUE(Traite());
    EXPECT_TRUE(aideVue);
    EXPECT_TRUE(!Form8 || !Form8->isVisible());
    EXPECT_EQ(etatreponse.saisie.repbouton, 0);
    EXPECT_FALSE(banc.cues.contains(QStringLiteral("cinq"))) << banc.cues.join(' ').toStdString();
}

// ---- Controls that come and go under the pointer --------------------------------

// Page turns show and hide a dozen controls each under the pointer resting
// on a corner: none of them makes the program ask the X server where the
// pointer is, a round trip that a busy machine makes long.
TEST_F(EntreeReelle, TournerLesPagesNeDemandePasOuEstLePointeur) {
    ASSERT_TRUE(AllerA(1));
    xreel::Aller(Form1.get(), COIN_DROIT);
    ASSERT_TRUE(Traite());
    const int avant = questionsPointeur;
    int tours = 0;
    for (; tours < 30 && etatlivre.numpage < 7; ++tours) ASSERT_TRUE(Tourner(COIN_DROIT));
    ASSERT_EQ(etatlivre.numpage, 7);
    for (int i = 0; i < 2; ++i, ++tours) ASSERT_TRUE(Tourner(COIN_GAUCHE));
    ASSERT_TRUE(Traite());
    EXPECT_EQ(etatlivre.numpage, 5);
    EXPECT_EQ(questionsPointeur - avant, 0) << "over " << tours << " turns";
}

// The count that test reads is the toolkit's own: asked where the pointer
// is, the toolkit asks the X server, and the count goes up. (A count that
// missed the toolkit's questions would let that test pass on nothing.)
TEST_F(EntreeReelle, LeCompteVoitLesQuestionsDeLaBoiteAOutilsSurLePointeur) {
    const int avant = questionsPointeur;
    QCursor::pos();
    EXPECT_GT(questionsPointeur - avant, 0);
}

// A label that a page turn shows under the resting pointer meets it at the
// pointer's first motion, once, as if the pointer had come onto it then: on
// the first egg page, that label speaks.
TEST_F(EntreeReelle, UnLabelApparuSousLePointeurParleASonPremierMouvement) {
    ASSERT_TRUE(AllerA(1));
    const QPoint surLeLabel(100, 475);  // where the first egg page asks "Busca si hi ha ous..."
    xreel::Aller(Form1.get(), surLeLabel);
    ASSERT_TRUE(Traite());
    Clic(COIN_DROIT);  // through the window: the pointer stays where it is
    ASSERT_TRUE(Traite());
    ASSERT_EQ(etatlivre.numpage, 2);
    ASSERT_TRUE(Form1->oeufs.cherchesitxt);
    banc.Vider();
    // The marker is no motion: all that came has been handled, the pointer
    // has not moved.
    ASSERT_TRUE(Traite());
    EXPECT_TRUE(banc.cues.isEmpty()) << "spoken before the pointer moved";
    xreel::Aller(Form1.get(), surLeLabel + QPoint(1, 0));
    ASSERT_TRUE(Traite());
    xreel::Aller(Form1.get(), surLeLabel + QPoint(2, 1));
    ASSERT_TRUE(Traite());
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("ana9")}));
}

// A control that the pressed control's OnMouseDown shows under the pointer
// takes nothing from the press: the release still reaches the pressed
// control, whose click runs.
TEST(Croisements, UnControleMontreALaPressionLaisseLeClicAuControlePresse) {
    if (!XReel()) GTEST_SKIP() << "no X display with XTEST";
    Banc banc;
    TForm fenetre;
    fenetre.SetBounds(100, 100, 300, 200);
    auto* presse = Nouveau<TImage>(&fenetre, {20, 20, 100, 100});
    int clics = 0, clicsDessus = 0;
    presse->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        auto* dessus = Nouveau<TImage>(&fenetre, {10, 10, 150, 150});
        dessus->OnClick = [&](TObject*) { ++clicsDessus; };
    };
    presse->OnClick = [&](TObject*) { ++clics; };
    fenetre.Show();
    ASSERT_TRUE(Attendre([&fenetre] { return fenetre.windowHandle() && fenetre.windowHandle()->isExposed(); }));
    xreel::Cliquer(&fenetre, QPoint(70, 70));
    ASSERT_TRUE(ToutTraite(&fenetre));
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(clicsDessus, 0);
    xreel::Cliquer(&fenetre, QPoint(140, 140));  // the new control takes the next click
    ASSERT_TRUE(ToutTraite(&fenetre));
    EXPECT_EQ(clicsDessus, 1);
}

// ---- What the screen shows -------------------------------------------------------------

// A memo scrolled by the wheel, then other paints in the window, each
// followed by a rest: when the window is uncovered and its pixels put back,
// the screen shows what the controls paint, the scrolled text included.
TEST(Surface, UnMemoDefileResteJusteQuandLaFenetreEstDecouverte) {
    if (!XReel()) GTEST_SKIP() << "no X display with XTEST";
    Banc banc;
    TForm fenetre;
    fenetre.SetBounds(100, 100, 360, 260);
    auto* memo = Nouveau<TMemo>(&fenetre, {10, 10, 220, 160});
    QStringList lignes;
    for (int i = 1; i <= 120; ++i) lignes << QStringLiteral("Línia %1 del text que es desplaça").arg(i);
    memo->SetText(lignes.join(QStringLiteral("\r\n")));
    memo->Vue()->setFocusPolicy(Qt::NoFocus);  // no blinking text cursor
    auto* etiquette = Nouveau<TLabel>(&fenetre, {10, 190, 300, 30});
    etiquette->SetCaption(QStringLiteral("0"));
    // Each paint followed by a rest: the window painted, the program at rest
    // and the X server done with what it was asked.
    ASSERT_TRUE(Repeint(&fenetre, [&fenetre] { fenetre.Show(); }));
    for (int i = 1; i <= 4; ++i) {
        const int defilement = memo->Vue()->verticalScrollBar()->value();
        ASSERT_TRUE(Repeint(&fenetre, [&fenetre] { xreel::Roulette(&fenetre, QPoint(100, 80), 2); }));
        ASSERT_GT(memo->Vue()->verticalScrollBar()->value(), defilement) << "the wheel did not scroll the memo";
        ASSERT_TRUE(Repeint(&fenetre, [etiquette, i] { etiquette->SetCaption(QString::number(i)); }));
    }
    ASSERT_GT(memo->Vue()->verticalScrollBar()->value(), 0) << "the wheel did not scroll the memo";
    xreel::Decouvrir(&fenetre);
    ASSERT_TRUE(ToutAffiche(&fenetre));
    const QImage ecran = xreel::Pixels(&fenetre);
    const QImage attendu = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ecran.size(), attendu.size());
    int differents = 0;
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x)
            if ((ecran.pixel(x, y) & 0xffffffu) != (attendu.pixel(x, y) & 0xffffffu)) ++differents;
    EXPECT_EQ(differents, 0) << "pixels on the screen unlike what the window paints";
}

// ---- The book's close box -----------------------------------------------------------

// The book's close box clicked while a handler speaks: the book ends at once,
// as a logout ends it. The word being said is the last, the handler's next
// steps do not run (the page does not turn), and it ends within a second;
// whichever window's handler was speaking, a counting window's included.
enum class Chaine { Consignes, Bravo, IndiceDUneFenetreDeComptage };

struct CasFermetureLivre {
    const char* nom;
    Chaine chaine;
    const char* cue;        // the close box is clicked while this one is said
    QStringList attendues;  // the cues said from the gesture on
    int page;
};

void PrintTo(const CasFermetureLivre& c, std::ostream* os) {
    *os << c.nom;
}

class FermetureDuLivre : public EntreeReelle, public ::testing::WithParamInterface<CasFermetureLivre> {
protected:
    // Brings the book to the chain; returns the gesture that starts it.
    std::function<void()> Preparer(Chaine chaine) {
        switch (chaine) {
            case Chaine::Consignes:
                EXPECT_TRUE(AllerA(2));
                Eclore();
                return [] { xreel::Cliquer(Form1.get(), QUESTION); };
            case Chaine::Bravo:
                OuvrirPanneau();
                xreel::Cliquer(Form1.get(), DansPanneau(placeboutonnombre(2)));
                EXPECT_TRUE(Attendre([] { return etatreponse.saisie.repbouton == 2; }));
                return [] { xreel::Cliquer(Form1.get(), OK); };
            case Chaine::IndiceDUneFenetreDeComptage:
                EXPECT_TRUE(AllerA(3));
                EXPECT_TRUE(OuvrirFenetre(Form9, 210));
                return [] {
                    xreel::Taper("3");
                    xreel::Taper("Return");
                };
        }
        return {};
    }
};

TEST_P(FermetureDuLivre, LeLivreFinitAussitot) {
    const CasFermetureLivre& c = GetParam();
    const std::function<void()> geste = Preparer(c.chaine);
    ASSERT_FALSE(HasFailure());
    QElapsedTimer horloge;
    qint64 demande = -1;
    gestes = {{QString::fromLatin1(c.cue), 0ms, [&] {
                   demande = horloge.elapsed();
                   xreel::DemanderFermeture(Form1.get());
               }}};
    banc.Vider();
    horloge.start();
    geste();
    const bool fini = Attendre([] { return Application->Terminated(); });
    const qint64 fin = horloge.elapsed();
    EXPECT_TRUE(fini) << "the close box was held: cues " << banc.cues.join(' ').toStdString();
    ASSERT_GE(demande, 0) << "the chain was not said: " << banc.cues.join(' ').toStdString();
    EXPECT_LT(fin - demande, 1000) << "the book went on " << fin - demande << " ms after its close box";
    EXPECT_EQ(banc.cues, c.attendues);
    EXPECT_EQ(etatlivre.numpage, c.page);
    Application->Reinitialiser();
}

INSTANTIATE_TEST_SUITE_P(
    Chaines, FermetureDuLivre,
    ::testing::Values(CasFermetureLivre{"pendant_les_consignes_du_panneau",
                                        Chaine::Consignes,
                                        "panier",
                                        {QStringLiteral("clicbd"), QStringLiteral("panier")},
                                        2},
                      CasFermetureLivre{"pendant_bravo", Chaine::Bravo, "bravo", {QStringLiteral("bravo")}, 2},
                      CasFermetureLivre{"pendant_l_indice_d_une_fenetre_de_comptage",
                                        Chaine::IndiceDUneFenetreDeComptage,
                                        "bonrep",
                                        {QStringLiteral("bonrep")},
                                        3}),
    [](const ::testing::TestParamInfo<CasFermetureLivre>& cas) { return std::string(cas.param.nom); });

// A modal window (the help window) over the book: the book's close box does
// nothing, as on the desktop; the help window stays and the book goes on.
TEST_F(EntreeReelle, SousLaFenetreDAideLaCaseDeFermetureDuLivreNeFaitRien) {
    bool fermeturesDemandees = false;
    QTimer fermeture;
    QObject::connect(&fermeture, &QTimer::timeout, [&] {
        if (fermeturesDemandees || !Form8 || !Form8->isVisible() || !Form8->windowHandle()->isExposed()) return;
        fermeturesDemandees = true;
        xreel::DemanderFermeture(Form1.get());
        // The book's close box handled (and dropped) before the help's.
        QTimer::singleShot(300ms, &contexte, [] { xreel::DemanderFermeture(Form8.get()); });
    });
    fermeture.start(20);
    xreel::Cliquer(Form1.get(), BOUTON_AIDE);
    EXPECT_TRUE(Attendre([&] { return fermeturesDemandees && (!Form8 || !Form8->isVisible()); }))
        << "the help window did not open, or did not close by its close box";
    fermeture.stop();
    EXPECT_FALSE(Application->Terminated()) << "the book's close box passed the help window";
    ASSERT_TRUE(Traite());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Tourner(COIN_DROIT)) << "the book does not go on";
}

// The windows that do not hold the book (a chick counting window, the teacher
// window) stay open beside it: the book's close box ends the book over them.
enum class FenetreOuverte { Jaune, Enseignant };

struct CasFenetreNonModale {
    const char* nom;
    FenetreOuverte fenetre;
};
void PrintTo(const CasFenetreNonModale& c, std::ostream* os) {
    *os << c.nom;
}

class FermetureSurUneFenetre : public EntreeReelle, public ::testing::WithParamInterface<CasFenetreNonModale> {};

TEST_P(FermetureSurUneFenetre, LaCaseDeFermetureDuLivreFinitLeLivre) {
    QPointer<TForm> ouverte;
    if (GetParam().fenetre == FenetreOuverte::Jaune) {
        ASSERT_TRUE(AllerA(3));
        ouverte = OuvrirFenetre(Form5, 30);
    } else {
        xreel::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
        EXPECT_TRUE(Attendre([] { return Expose(Form4.get()); })) << "the teacher window did not open";
        ouverte = Form4.get();
    }
    ASSERT_TRUE(ouverte);
    ASSERT_TRUE(Traite());
    QElapsedTimer horloge;
    horloge.start();
    xreel::DemanderFermeture(Form1.get());
    EXPECT_TRUE(Attendre([] { return Application->Terminated(); })) << "the book's close box did nothing";
    EXPECT_LT(horloge.elapsed(), 1000);
    Application->Reinitialiser();
}

INSTANTIATE_TEST_SUITE_P(Fenetres, FermetureSurUneFenetre,
                         ::testing::Values(CasFenetreNonModale{"fenetre_jaune", FenetreOuverte::Jaune},
                                           CasFenetreNonModale{"fenetre_de_l_enseignant", FenetreOuverte::Enseignant}),
                         [](const ::testing::TestParamInfo<CasFenetreNonModale>& cas) {
                             return std::string(cas.param.nom);
                         });

// ---- The opening ------------------------------------------------------------------

// The book opens on a real display: the X server exposes the window some
// time after it is shown. The texts of the pages, written while the child
// looks at the cover, wait until the cover is painted: none holds its paint.
TEST(Ouverture, LesTextesDesPagesAttendentQueLaCouvertureSoitPeinte) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "no X display";
    Banc banc;
    struct Premiere : QObject {
        long long textesALaPeinture = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && textesALaPeinture < 0) textesALaPeinture = TextesPrepares();
            return false;
        }
    } premiere;
    Application->CreateForm(Form1);
    ASSERT_TRUE(Form1);
    const long long avant = TextesPrepares();
    Form1->installEventFilter(&premiere);
    Form1->Show();
    Attendre([avant] { return TextesPrepares() - avant >= 6; });
    Form1->removeEventFilter(&premiere);
    EXPECT_EQ(premiere.textesALaPeinture, avant) << "texts written before the cover was painted";
    EXPECT_GE(TextesPrepares() - avant, 6);
    banc.ArreterLivre();
}

// Windows kept off the screen (minimized) hold the work after the paint for
// a second each, once: then they are waited for no more.
TEST(Ouverture, DesFenetresHorsDeLEcranNeRetiennentLeTravailQuUneFois) {
    if (!XReel()) GTEST_SKIP() << "no X display with XTEST";
    Banc banc;
    TForm premiere, seconde;
    premiere.SetBounds(100, 100, 200, 100);
    seconde.SetBounds(350, 100, 200, 100);
    premiere.Show();
    seconde.Show();
    ASSERT_TRUE(Attendre([&] { return premiere.windowHandle()->isExposed() && seconde.windowHandle()->isExposed(); }));
    xreel::Reduire(&premiere);
    xreel::Reduire(&seconde);
    Attendre([&] { return !premiere.windowHandle()->isExposed() && !seconde.windowHandle()->isExposed(); });
    ASSERT_TRUE(premiere.isVisible() && seconde.isVisible());
    ASSERT_FALSE(premiere.windowHandle()->isExposed() || seconde.windowHandle()->isExposed());
    QElapsedTimer montre;
    montre.start();
    bool fait = false;
    ApresAffichage([&] { fait = true; });
    while (!fait && montre.elapsed() < 6000) QTest::qWait(20);
    EXPECT_TRUE(fait);
    EXPECT_GE(montre.elapsed(), 1800);
    bool ensuite = false;
    ApresAffichage([&] { ensuite = true; });
    // Held again, the work would wait for a timer; waited for no more, it
    // runs as its posted event is delivered.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(ensuite) << "waited again for a window off the screen";
}

// An answer from the X server on its way from libxcb to the toolkit,
// counted: the test program exports the names below, which the toolkit's X
// plug-in then reaches before libxcb's.
template <typename Reponse, typename Question>
Reponse* Compter(std::atomic<int>& compte, const char* nom, xcb_connection_t* connexion, Question question,
                 xcb_generic_error_t** erreur) {
    using Fonction = Reponse* (*)(xcb_connection_t*, Question, xcb_generic_error_t**);
    static const auto suivante = reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, nom));
    ++compte;
    return suivante(connexion, question, erreur);
}

}  // namespace

// The toolkit's questions about the pointer.
extern "C" xcb_query_pointer_reply_t* xcb_query_pointer_reply(xcb_connection_t* connexion,
                                                              xcb_query_pointer_cookie_t question,
                                                              xcb_generic_error_t** erreur) {
    return Compter<xcb_query_pointer_reply_t>(questionsPointeur, "xcb_query_pointer_reply", connexion, question,
                                              erreur);
}
