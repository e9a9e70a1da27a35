// The whole book in a real window on an X display: one reading from the cover
// to the back cover, as a child and a teacher give it, through the real event
// loop of the program. The eggs of every egg page hatched by clicks on the
// nest, every question answered right, too small or too big by each way in
// turn, answer chicks dragged onto a nest, a counting window of each kind opened and answered, the teacher's
// choice of another page selection (the book follows it), the help window
// opened and left; the back cover ends the event loop with status 0.
#include "soutien/banc.h"
#include "soutien/chemins.h"
#include "soutien/livre.h"
#include "soutien/menus.h"
#include "soutien/oeufs.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "counting/fenetrescouleur.h"
#include "counting/installation.h"
#include "counting/tform2.h"
#include "counting/tform9.h"
#include "platform/application.h"
#include "platform/menus.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"
#include "zones/placesreponse.h"
#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The draw of the run, fixed through the book's own draw; the teacher then
// chooses another selection on the title page.
constexpr std::uint32_t GRAINE = 20261214;
constexpr int SELECTION_CHOISIE = 0;  // every page of the book

// In the help window: the page-corner picture, and the exit.
const QPoint AIDE_COIN(78, 98);
const QPoint AIDE_SORTIE(315, 32);

enum class Genre { Juste, PasAssez, Trop };
enum class Moyen { Bouton, Panier, Pave, Clavier };

// The chick page whose colour button opens each kind of counting window.
struct FenetreCouleur {
    int page;
    std::function<TSpeedButton*()> bouton;
    std::function<TFenetreComptage*()> fenetre;
};

class LivreEntier : public ::testing::Test {
protected:
    void SetUp() override {
        // The two seconds of a bag pass in a few rounds.
        SetTickSource([this] { return tic += 450; });
    }
    void TearDown() override { SetTickSource({}); }

    // A picture of the whole X screen, when LIVREENTIER_CAPTURES names a folder.
    static void Capturer(const QString& nom) {
        const QString dossier = qEnvironmentVariable("LIVREENTIER_CAPTURES");
        if (dossier.isEmpty()) return;
        QDir().mkpath(dossier);
        QGuiApplication::primaryScreen()->grabWindow(0).save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
    }

    static void Cliquer(QPoint p) { Banc::Cliquer(Form1.get(), p); }
    void Tourner() {
        banc.cues.clear();
        Cliquer(COIN_DROIT);
        pagesVues.push_back(etatlivre.numpage);
    }

    // Runs `pendant` inside the modal loop of the window `modale` names once
    // it shows, opened by a click at `point` of the book; returns when the
    // book's handler has returned.
    template <class T>
    void DansLaModale(Ref<T>& modale, QPoint point, const std::function<void(T*)>& pendant) {
        bool fait = false;
        QTimer sonde;
        sonde.setInterval(0);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            T* f = modale.get();
            if (fait || !f || !f->Modal() || !f->isVisible()) return;
            fait = true;
            sonde.stop();
            // A window builds its controls when it is first activated, which
            // the X server reports some time after the showing.
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            pendant(f);
            if (modale.get() == f) {
                ADD_FAILURE() << "the modal window stayed open";
                f->Close();
            }
        });
        sonde.start();
        Cliquer(point);
        sonde.stop();
        Banc::Pomper();
        EXPECT_TRUE(fait) << "no modal window opened";
    }

    static void Taper(TForm* f, const QString& touches) { Banc::Taper(f, touches); }

    // Answers a counting window: once wrong, then right; it closes.
    void RepondreFenetre(TFenetreComptage* f, const char* sorte) {
        ASSERT_NE(f, nullptr) << sorte;
        ASSERT_TRUE(QTest::qWaitForWindowActive(f)) << sorte;
        const QString juste = f->reponsejuste();
        ASSERT_FALSE(juste.isEmpty()) << sorte << " on page " << etatlivre.numpage;
        QPointer<TFenetreComptage> garde(f);
        Taper(f, QString::number(juste.toInt() + 1) + QStringLiteral("\r"));
        ASSERT_TRUE(garde) << sorte;
        EXPECT_EQ(f->nbfautes(), 1) << sorte;
        banc.cues.clear();
        Taper(f, QStringLiteral("\b\b") + juste + QStringLiteral("\r"));
        EXPECT_EQ(banc.cues, QStringList{QStringLiteral("bravo")}) << sorte;
        Banc::Pomper();
        EXPECT_TRUE(!garde || !garde->isVisible()) << sorte << ": the right answer closes the window";
    }

    // The cover, the title page and the teacher's choice there.
    void Couverture() {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1.get()));
        EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "not on a real X display";
        EXPECT_EQ(etatlivre.numpage, 0);
        EXPECT_TRUE(Form1->garde.couverture && Form1->garde.couverture->Visible());
        EXPECT_TRUE(Form1->coins.coindroitcouv && Form1->coins.coindroitcouv->Visible());
        Capturer(QStringLiteral("00-couverture"));
        Tourner();
        ASSERT_EQ(etatlivre.numpage, 1);
        EXPECT_TRUE(Form1->garde.titretxt && Form1->garde.titretxt->Visible());

        // The teacher chooses another selection by the menu bar.
        Cliquer(BOUTON_ENSEIGNANT);
        TForm4* f = Form4.get();
        ASSERT_NE(f, nullptr) << "no teacher window";
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        QMenuBar* barre = f->MainMenu1->Barre();
        ASSERT_NE(barre, nullptr);
        QAction* tria = ActionDe(barre, QStringLiteral("Tria del llibre"));
        ASSERT_NE(tria, nullptr);
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(tria).center());
        Banc::Pomper();
        TRadioGroup* groupe = f->choixlivre.get();
        ASSERT_TRUE(groupe && groupe->isVisible());
        int y = 0;
        while (y < groupe->height() && groupe->ItemA(QPoint(30, y)) != SELECTION_CHOISIE) ++y;
        ASSERT_LT(y, groupe->height());
        QTest::mouseClick(groupe, Qt::LeftButton, {}, QPoint(30, y + 2));
        Banc::Pomper();
        ASSERT_EQ(groupe->ItemIndex(), SELECTION_CHOISIE);
        Capturer(QStringLiteral("01-enseignant"));
        Banc::Cliquer(f, Centre(f->finselec.get()));
        EXPECT_EQ(etatlivre.livrechoisi, SELECTION_CHOISIE);
        EXPECT_FALSE(Form4) << "confirming closes the teacher window";
    }

    // The help window, opened from the strip and left by its exit.
    void Aide() {
        banc.cues.clear();
        const int page = etatlivre.numpage;
        DansLaModale<TForm8>(Form8, BOUTON_AIDE, [&](TForm8* aide) {
            ASSERT_TRUE(aide->aidecoin && aide->sortie) << "the help window is not built";
            Capturer(QStringLiteral("02-aide"));
            Banc::Cliquer(aide, AIDE_COIN);
            Banc::Cliquer(aide, AIDE_SORTIE);
        });
        EXPECT_EQ(banc.cues, (QStringList{QStringLiteral("coinenbas"), QStringLiteral("aurevoir")}));
        EXPECT_FALSE(Form8);
        EXPECT_EQ(etatlivre.numpage, page);
    }

    // The egg counting window of the page, modal.
    void FenetreOeufs() {
        ASSERT_TRUE(Form1->oeufs.boutoncboeufs);
        DansLaModale<TForm2>(Form2, Centre(Form1->oeufs.boutoncboeufs.get()),
                             [&](TForm2* f) { RepondreFenetre(f, "egg window"); });
        EXPECT_FALSE(Form2);
        EXPECT_TRUE(Form1->oeufs.txtcachecombien && Form1->oeufs.txtcachecombien->Visible());
    }

    // Hatches every egg of the page's batch by clicks on the nest.
    void Eclore(int page) {
        banc.cues.clear();
        Cliquer(QUESTION);  // nothing found yet
        EXPECT_EQ(banc.cues, QStringList{QStringLiteral("patrouv")}) << "page " << page;
        const lotoeufs lot = oeufspage(etatlivre.livrechoisi, page, etatlivre.varianteoeufs);
        ASSERT_GT(lot.nombre, 0) << "page " << page;
        std::vector<int> trous;
        for (int i = 0; i < lot.nombre; ++i) {
            const int n = lot.oeufs[static_cast<std::size_t>(i)];
            const auto point = PointSur(n, trous);
            ASSERT_TRUE(point) << "egg " << n << " page " << page;
            ASSERT_EQ(Form1->oeufs.nidoeufs->geometry().topLeft(), NID);
            banc.cues.clear();
            Cliquer(NID + *point);
            EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n << " page " << page;
            EXPECT_EQ(banc.cues, QStringList{QStringLiteral("chicks")}) << "egg " << n << " page " << page;
            trous.push_back(n);
        }
        EXPECT_EQ(etatlivre.nbrtrouves, lot.nombre);
    }

    // Opens the answer panel, answers, and lets the book judge and turn.
    void Question(int page, int numero) {
        // The chicks of the chick page after it, on selection 0.
        const std::map<int, int> reponses = {{2, 2},  {4, 3},  {6, 4},   {8, 5},   {10, 6}, {12, 7},
                                             {14, 8}, {16, 9}, {18, 10}, {20, 11}, {22, 12}};
        ASSERT_TRUE(reponses.count(page)) << "page " << page;
        const int attendu = reponses.at(page);
        const Genre genre = static_cast<Genre>(numero % 3);
        const Moyen moyen = static_cast<Moyen>(numero % 4);
        const int n = genre == Genre::Juste ? attendu : genre == Genre::PasAssez ? attendu - 1 : attendu + 2;
        banc.cues.clear();
        Cliquer(QUESTION);
        ASSERT_TRUE(Form1->reponse.panneaureponse) << "page " << page;
        const QStringList consignes = {QStringLiteral("clicbd"), QStringLiteral("panier"), QStringLiteral("clavier")};
        EXPECT_EQ(banc.cues, numero == 0 ? consignes : QStringList()) << "page " << page;
        switch (moyen) {
            case Moyen::Bouton:
                Cliquer(DansPanneau(placeboutonnombre(n)));
                break;
            case Moyen::Panier:
                for (int k = 1; k <= n; ++k) Cliquer(DansPanneau(placegrivonpanneau(k)));
                break;
            case Moyen::Pave:
                for (QChar c : QString::number(n)) Cliquer(Touche(c.toLatin1()));
                break;
            case Moyen::Clavier:
                for (QChar c : QString::number(n)) QTest::keyClick(Form1->windowHandle(), c.toLatin1());
                Banc::Pomper();
                break;
        }
        if (numero == 1) Capturer(QStringLiteral("03-panneau"));
        banc.cues.clear();
        for (int essai = 0; essai < 3 && etatlivre.numpage == page; ++essai) Cliquer(OK);
        ASSERT_GT(etatlivre.numpage, page) << "page " << page << ": the answer was not judged";
        pagesVues.push_back(etatlivre.numpage);

        QStringList cues;
        if (genre == Genre::Juste)
            cues << QStringLiteral("bravo");
        else
            cues << QStringLiteral("bonrep") << QStringLiteral("bonrep")
                 << QStringLiteral("combni%1").arg(2 * etatlivre.numdouble - 7);
        if (etatlivre.numpage <= 21) {
            if (genre == Genre::Juste)
                cues << QStringLiteral("autant");
            else
                cues << QStringLiteral("repons")
                     << (genre == Genre::PasAssez ? QStringLiteral("pasac") : QStringLiteral("troppan"))
                     << QStringLiteral("deplacgriv");
            if (genre == Genre::PasAssez) cues << QStringLiteral("grivbar");
        }
        EXPECT_EQ(banc.cues, cues) << "page " << page;
        EXPECT_FALSE(Form1->reponse.panneaureponse);
    }

    // On the chick page after the question, two answer chicks dragged onto
    // the nest: each counted aloud.
    void DeposerGrivons() {
        TImage* un = Form1->reponse.grivonsreponse[1].get();
        TImage* deux = Form1->reponse.grivonsreponse[2].get();
        ASSERT_TRUE(un && un->Visible() && deux && deux->Visible()) << "page " << etatlivre.numpage;
        const QPoint nid(NID_GRIVONS.gauche, NID_GRIVONS.haut);
        banc.cues.clear();
        for (auto [grivon, lache] : {std::pair{un, nid + QPoint(100, 60)}, std::pair{deux, nid + QPoint(160, 70)}}) {
            const QPoint depart = Centre(grivon);
            QWindow* w = Form1->windowHandle();
            QTest::mousePress(w, Qt::LeftButton, {}, depart);
            QTest::mouseMove(w, (depart + lache) / 2);
            QTest::mouseMove(w, lache);
            QTest::mouseRelease(w, Qt::LeftButton, {}, lache);
            Banc::Pomper();
        }
        EXPECT_EQ(banc.cues, (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
        EXPECT_EQ(deux->geometry().topLeft(), QPoint(160, 70 + 196));  // in nest coordinates, as the book places it
    }

    Banc banc;
    std::uint32_t tic = 0;
    std::vector<int> pagesVues{0};
    int questions = 0;
};

TEST_F(LivreEntier, DeLaCouvertureALaQuatriemeDeCouverture) {
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Rero Bitxols"));
    Application->CreateForm(Form1);
    ASSERT_TRUE(Form1);
    SetRandSeed(GRAINE);
    tirelivre();
    ASSERT_NE(etatlivre.livrechoisi, SELECTION_CHOISIE) << "the teacher would choose the selection drawn";

    const std::vector<FenetreCouleur> couleurs = {
        {3, [] { return Form1->grivons.boutonjaune.get(); },
         [] { return static_cast<TFenetreComptage*>(Form5.get()); }},
        {5, [] { return Form1->grivons.boutonbleu.get(); }, [] { return static_cast<TFenetreComptage*>(Form6.get()); }},
        {7, [] { return Form1->grivons.boutonrouge.get(); },
         [] { return static_cast<TFenetreComptage*>(Form7.get()); }},
        {9, [] { return Form1->grivons.boutonblanc.get(); },
         [] { return static_cast<TFenetreComptage*>(Form9.get()); }},
    };

    // The reading, from the first turn of the event loop of the program.
    bool finie = false;
    QTimer::singleShot(0, [&] {
        [&] {
            Couverture();
            if (HasFatalFailure()) return;
            Tourner();
            ASSERT_EQ(etatlivre.numpage, 2);
            Aide();
            FenetreOeufs();
            while (etatlivre.numpage < 23) {
                const int page = etatlivre.numpage;
                ASSERT_EQ(page % 2, 0) << "page " << page;
                EXPECT_TRUE(Form1->numeros.numpagegauche && Form1->numeros.numpagegauche->Visible()) << page;
                EXPECT_TRUE(Form1->numeros.numpagedroite && Form1->numeros.numpagedroite->Visible()) << page;
                Eclore(page);
                if (HasFatalFailure()) return;
                if (page == 2) Capturer(QStringLiteral("02-eclos"));
                Question(page, questions++);
                if (HasFatalFailure()) return;
                if (etatlivre.numpage == 3) DeposerGrivons();
                for (const FenetreCouleur& c : couleurs) {
                    if (c.page != etatlivre.numpage) continue;
                    TSpeedButton* bouton = c.bouton();
                    ASSERT_NE(bouton, nullptr) << "page " << c.page;
                    Cliquer(Centre(bouton));
                    if (c.page == 9) Capturer(QStringLiteral("04-comptage"));
                    RepondreFenetre(c.fenetre(), "colour window");
                    if (HasFatalFailure()) return;
                }
                if (etatlivre.numpage < 23) Tourner();
            }
            Tourner();
            ASSERT_EQ(etatlivre.numpage, 24);
            ASSERT_TRUE(Form1->garde.aurevoirtxt && Form1->garde.aurevoirtxt->Visible());
            Capturer(QStringLiteral("05-aurevoir"));
            // "Adéu" says goodbye and turns to the back cover, which ends the program.
            finie = true;
            banc.cues.clear();
            Cliquer(Centre(Form1->garde.aurevoirtxt.get()));
            pagesVues.push_back(etatlivre.numpage);
            EXPECT_EQ(banc.cues, QStringList{QStringLiteral("aurevoir")});
        }();
        if (!Application->Terminated()) {
            ADD_FAILURE() << "the program did not end at the back cover";
            QCoreApplication::exit(1);
        }
    });
    // The program's own loop, as Application->Run runs it, for its status.
    Form1->Show();
    const int statut = QApplication::exec();

    EXPECT_TRUE(finie);
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(etatlivre.numpage, 25);
    EXPECT_EQ(pagesVues, CHEMINS[SELECTION_CHOISIE].pages);
    EXPECT_EQ(questions, planpages[SELECTION_CHOISIE].nombre);
    for (int n = 1; n <= NB_OEUFS; ++n) EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n;
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// The windows above the book hooked to it as the program hooks them, on the
// X display the test runs on.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    installecomptage();
    installeenseignant();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
