// Handlers under stress: a modal window opened from a handler, gestures
// repeated while their handler waits, a group of one choice tapped while one
// of them waits, double-clicks, controls and windows
// freed while their handlers run, a drag whose source goes away, errors
// raised inside the toolkit, the face of speed buttons.
#include "fenetre.h"

#include "platform/fenetrees.h"
#include "platform/graphiques.h"
#include "platform/listes.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- A modal window is a fresh level of input ---------------------------------

class Modale : public Fenetre {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        modale = new TForm();
        modale->SetClientSize(200, 100);
        modale->SetLeft(400);
        attente = new TImage(modale);
        attente->SetParent(modale);
        attente->SetBounds(0, 0, 50, 50);
        autre = new TImage(modale);
        autre->SetParent(modale);
        autre->SetBounds(100, 0, 50, 50);
        autre->OnClick = [this](TObject*) { journal << QStringLiteral("autre"); };
        // The window's own handler waits; a click on its other control
        // arrives during the wait.
        attente->OnClick = [this](TObject*) {
            QTimer::singleShot(0, modale, [this] { Banc::Cliquer(modale, {110, 10}); });
            Application->ProcessMessages(20);
            journal << QStringLiteral("fin attente");
        };
        ouvrir = Creer<TImage>(0, 0, 50, 50);
        ouvrir->OnClick = [this](TObject*) {
            QTimer::singleShot(0, fenetre, pendantModale);
            modale->ShowModal();
            journal << QStringLiteral("fermee");
        };
    }
    void TearDown() override {
        delete modale;
        Fenetre::TearDown();
    }
    TForm* modale = nullptr;
    TImage* attente = nullptr;
    TImage* autre = nullptr;
    TImage* ouvrir = nullptr;
    std::function<void()> pendantModale;  // what the person does once the modal window shows
    QStringList journal;
};

TEST_F(Modale, LEntreeDeLaFenetreModaleEstLivreeDansSaBoucle) {
    pendantModale = [this] {
        Banc::Cliquer(modale, {10, 10});
        Banc::Pomper();
        journal << QStringLiteral("avant fermeture");
        modale->Close();
    };
    Banc::Cliquer(fenetre, {10, 10});
    Banc::Pomper();
    EXPECT_EQ(journal, QStringList({QStringLiteral("fin attente"), QStringLiteral("autre"),
                                    QStringLiteral("avant fermeture"), QStringLiteral("fermee")}));
}

TEST_F(Modale, UnClicSurLaFenetreBloqueeEstPerdu) {
    Noter(Creer<TImage>(100, 0, 50, 50), QStringLiteral("dessous"));
    pendantModale = [this] {
        Banc::Cliquer(fenetre, {110, 10});
        Banc::Pomper();
        modale->Close();
    };
    Banc::Cliquer(fenetre, {10, 10});
    Banc::Pomper();
    EXPECT_TRUE(clics.isEmpty());
    EXPECT_EQ(journal, QStringList({QStringLiteral("fermee")}));
}

// The book window's "Ajuda nens" opened from a click held behind a wait:
// a click held with it for the window below goes with the opening.
TEST_F(Modale, UnClicRetenuPourLaFenetreBloqueeEstOublieASonOuverture) {
    Noter(Creer<TImage>(100, 0, 50, 50), QStringLiteral("dessous"));
    auto* lent = Creer<TImage>(200, 0, 50, 50);
    lent->OnClick = [this](TObject*) {
        QTimer::singleShot(0, fenetre, [this] {
            Banc::Cliquer(fenetre, {10, 10});  // opens the modal window once delivered
            Banc::Cliquer(fenetre, {110, 10});
        });
        Application->ProcessMessages(20);
        journal << QStringLiteral("attendu");
    };
    pendantModale = [this] { modale->Close(); };
    Banc::Cliquer(fenetre, {210, 10});
    Banc::Pomper();
    EXPECT_TRUE(clics.isEmpty());
    EXPECT_EQ(journal, QStringList({QStringLiteral("attendu"), QStringLiteral("fermee")}));
}

// ---- One answer, one verdict -----------------------------------------------------

// A handler waits while the person clicks again and again: what was clicked
// is delivered once at most, and never to the control whose handler runs,
// nor after the handler has turned its window's page.
struct CasRepete {
    const char* nom;
    QPoint depart;       // the control whose handler waits
    const char* rafale;  // "attente", "autre", "ok" clicked during the wait, or "entree" typed
    int fois;
    bool tourne;  // the waiting handler turns the page of the window
    std::vector<const char*> journal;
};

void PrintTo(const CasRepete& c, std::ostream* os) {
    *os << c.nom;
}

const QPoint ATTENTE(10, 10), AUTRE(110, 10), OK(10, 110);

class Repete : public Fenetre, public ::testing::WithParamInterface<CasRepete> {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        const CasRepete& c = GetParam();
        auto attendre = [this, c](const QString& nom) {
            journal << nom;
            if (c.tourne) PageRefaite(fenetre);
            // Once: the clicks delivered afterwards wait without a burst.
            if (journal.size() == 1)
                QTimer::singleShot(0, fenetre, [this, c] {
                    for (int i = 0; i < c.fois; ++i) Rafale(c.rafale);
                });
            Application->ProcessMessages(20);
        };
        Creer<TImage>(ATTENTE.x() - 10, ATTENTE.y() - 10, 50, 50)->OnClick = [attendre](TObject*) {
            attendre(QStringLiteral("attente"));
        };
        Creer<TImage>(AUTRE.x() - 10, AUTRE.y() - 10, 50, 50)->OnClick = [this](TObject*) {
            journal << QStringLiteral("autre");
        };
        auto* ok = Creer<TButton>(OK.x() - 10, OK.y() - 10, 60, 25);
        ok->OnClick = [attendre](TObject*) { attendre(QStringLiteral("ok")); };
    }
    void Rafale(const QString& geste) {
        if (geste == QLatin1String("entree"))
            QTest::keyClick(fenetre->windowHandle(), Qt::Key_Return);
        else
            Banc::Cliquer(fenetre, geste == QLatin1String("attente") ? ATTENTE
                                   : geste == QLatin1String("ok")    ? OK
                                                                     : AUTRE);
    }
    QStringList journal;
};

TEST_P(Repete, UnGesteRepeteNeCompteQuUneFois) {
    const CasRepete& c = GetParam();
    Banc::Cliquer(fenetre, c.depart);
    Banc::Pomper();
    QStringList attendu;
    for (const char* n : c.journal) attendu << QString::fromLatin1(n);
    EXPECT_EQ(journal, attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Gestes, Repete,
    ::testing::Values(CasRepete{"le_controle_qui_attend", ATTENTE, "attente", 3, false, {"attente"}},
                      CasRepete{"un_autre_controle", ATTENTE, "autre", 3, false, {"attente", "autre"}},
                      CasRepete{"un_autre_controle_apres_un_tour", ATTENTE, "autre", 3, true, {"attente"}},
                      CasRepete{"ok_qui_juge", OK, "ok", 2, false, {"ok"}},
                      CasRepete{"entree_pendant_que_ok_juge", OK, "entree", 2, false, {"ok"}},
                      CasRepete{"un_autre_controle_pendant_que_ok_juge", OK, "autre", 2, false, {"ok", "autre"}}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// ---- A group of one choice ---------------------------------------------------------

// A, B and C set one choice; D is another control. A's handler waits while
// the person taps: only her last tap in the group is delivered, A's own
// when she came back to it, and D keeps its place in the order given.
struct CasChoix {
    const char* nom;
    const char* taps;  // during A's wait
    const char* journal;
};

void PrintTo(const CasChoix& c, std::ostream* os) {
    *os << c.nom;
}

class UnChoix : public Fenetre, public ::testing::WithParamInterface<CasChoix> {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        const int groupe = NouveauGroupeChoix();
        for (int i = 0; i < 4; ++i) {
            const char nom = static_cast<char>('A' + i);
            auto* c = Creer<TImage>(10 + 60 * i, 10, 50, 50);
            if (nom != 'D') c->GroupeChoix = groupe;
            c->OnClick = [this, nom](TObject*) {
                journal += nom;
                if (journal.size() > 1) return;
                QTimer::singleShot(0, fenetre, [this] {
                    for (const char* t = GetParam().taps; *t; ++t) Banc::Cliquer(fenetre, Point(*t));
                });
                Application->ProcessMessages(20);
            };
        }
    }
    static QPoint Point(char nom) { return {35 + 60 * (nom - 'A'), 35}; }
    std::string journal;
};

TEST_P(UnChoix, SeuleLaDerniereTapeDuGroupeEstLivree) {
    Banc::Cliquer(fenetre, Point('A'));
    Banc::Pomper();
    EXPECT_EQ(journal, GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(Taps, UnChoix,
                         ::testing::Values(CasChoix{"b_c", "BC", "AC"}, CasChoix{"b_c_a", "BCA", "AA"},
                                           CasChoix{"a_seul", "AA", "A"}, CasChoix{"b_a_b", "BAB", "AB"},
                                           CasChoix{"b_d_c", "BDC", "ADC"}, CasChoix{"d_b_d", "DBD", "ADB"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// ---- A slow press, and the digits of a keypad ---------------------------------------

// A's handler waits while the person presses B and lets it go only once A's
// handler has greyed or hidden it. A press that began on an enabled control
// and ends on it is a click, given when it began: delivered once A's handler
// has returned, if B takes input again then. A control hidden under the
// pointer takes no release: its press ends without a click. Whatever
// happens, B is not left drawn pressed.
struct CasPression {
    const char* nom;
    bool cacher;  // B hidden (else greyed) between press and release
    bool rendre;  // ... and shown or enabled again before A's handler returns
    bool avant;   // the press reached B before A's handler began
    bool clicDeB;
};

void PrintTo(const CasPression& c, std::ostream* os) {
    *os << c.nom;
}

class PressionLente : public Fenetre, public ::testing::WithParamInterface<CasPression> {};

TEST_P(PressionLente, LeRelachementFinitLaPressionQuiAPrisLeControle) {
    const CasPression& cas = GetParam();
    const QPoint pointA(25, 25), pointB(85, 25);
    auto* a = Creer<TSpeedButton>(0, 0, 50, 50);
    auto* b = Noter(Creer<TSpeedButton>(60, 0, 50, 50), QStringLiteral("B"));
    auto griser = [&](bool oui) {
        if (cas.cacher)
            b->SetVisible(!oui);
        else
            b->SetEnabled(!oui);
    };
    a->OnClick = [&](TObject*) {
        clics << QStringLiteral("A");
        if (!cas.avant) Banc::Presser(fenetre, pointB);
        griser(true);
        Banc::Relacher(fenetre, pointB);
        Application->ProcessMessages(20);
        if (cas.rendre) griser(false);
    };
    if (cas.avant) {
        // B pressed first; then A's handler runs, as a key would start it.
        Banc::Presser(fenetre, pointB);
        ASSERT_TRUE(b->Enfonce());
        Dispatch([a] { a->Click(); });
    } else {
        Banc::Cliquer(fenetre, pointA);
    }
    Banc::Pomper();
    EXPECT_EQ(clics, cas.clicDeB ? QStringList({QStringLiteral("A"), QStringLiteral("B")})
                                 : QStringList({QStringLiteral("A")}));
    EXPECT_FALSE(b->Enfonce()) << "B is still drawn pressed";
}

INSTANTIATE_TEST_SUITE_P(Pressions, PressionLente,
                         ::testing::Values(CasPression{"grise_puis_rendu", false, true, false, true},
                                           CasPression{"reste_grise", false, false, false, false},
                                           CasPression{"cache_puis_montre", true, true, false, false},
                                           CasPression{"reste_cache", true, false, false, false},
                                           CasPression{"pressee_avant_grise_puis_rendu", false, true, true, true},
                                           CasPression{"pressee_avant_reste_grise", false, false, true, false}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// The digits of a keypad compose a number: every tap held during a handler
// counts, in order, the same digit again included, and so does each press
// of a double-click.
TEST_F(Fenetre, ChaqueChiffreDUnPaveCompte) {
    std::string chiffres;
    auto* attente = Creer<TSpeedButton>(0, 0, 50, 50);
    for (int i = 0; i < 2; ++i) {
        auto* touche = Creer<TSpeedButton>(60 + 60 * i, 0, 50, 50);
        touche->Compose = true;
        touche->OnClick = [&chiffres, i](TObject*) { chiffres += static_cast<char>('1' + i); };
    }
    const QPoint un(85, 25), deux(145, 25);
    attente->OnClick = [&](TObject*) {
        for (const QPoint& p : {un, un, deux, un}) Banc::Cliquer(fenetre, p);
        Application->ProcessMessages(20);
    };
    Banc::Cliquer(fenetre, {25, 25});
    Banc::Pomper();
    EXPECT_EQ(chiffres, "1121");
    chiffres.clear();
    QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, un);
    Banc::Pomper();
    EXPECT_EQ(chiffres, "11");
}

// ---- A double-click is one click ------------------------------------------------

TEST_F(Fenetre, UnDoubleClicDonneUnSeulClic) {
    auto* coin = Noter(Creer<TImage>(0, 0, 50, 50), QStringLiteral("coin"));
    int relachements = 0;
    coin->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++relachements; };
    QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, {10, 10});
    Banc::Pomper();
    EXPECT_EQ(clics, QStringList({QStringLiteral("coin")}));
    EXPECT_EQ(relachements, 2);
    Banc::Cliquer(fenetre, {10, 10});  // a later single click clicks again
    EXPECT_EQ(clics.size(), 2);
}

// ---- Freeing while a handler runs ---------------------------------------------------

// Notes when the captures of a handler are destroyed.
bool capturesDetruites = false;
struct Temoin {
    ~Temoin() { capturesDetruites = true; }
};

TEST_F(Fenetre, LibererSonControleNeDetruitPasLeGestionnaireEnCours) {
    Ref<TImage> image = Creer<TImage>(0, 0, 50, 50);
    capturesDetruites = false;
    bool vivantApres = false;
    // Captures too large for the function's inline buffer, and a witness.
    std::array<int, 32> grand{};
    image->OnClick = [&image, &vivantApres, grand, temoin = std::make_shared<Temoin>()](TObject*) {
        image.Free();
        vivantApres = !capturesDetruites && grand.size() == 32 && temoin;
    };
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_TRUE(vivantApres);
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Fenetre, UneFenetreLibereeRendSesControlesLiberesAussitot) {
    auto* autreFenetre = new TForm();
    QPointer<TForm> garde(autreFenetre);
    Ref<TImage> image = new TImage(autreFenetre);
    image->SetParent(autreFenetre);
    Ref<TPanel> panneau = new TPanel(autreFenetre);
    panneau->SetParent(autreFenetre);
    Ref<TSpeedButton> dansLePanneau = new TSpeedButton(panneau);
    dansLePanneau->SetParent(panneau);
    autreFenetre->Free();
    EXPECT_FALSE(image);
    EXPECT_FALSE(panneau);
    EXPECT_FALSE(dansLePanneau);
    Banc::Pomper();
    EXPECT_TRUE(garde.isNull());
}

class GlissementInterrompu : public Fenetre {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        source = Creer<TImage>(10, 10, 20, 20);
        source->DragMode = dmAutomatic;
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, {15, 15});
        QTest::mouseMove(fenetre->windowHandle(), {60, 60});
        ASSERT_TRUE(source->EnGlissement());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
    }
    // A fresh drag starts and drops as usual.
    void UnNouveauGlissementMarche() {
        auto* nouvelle = Creer<TImage>(100, 10, 20, 20);
        nouvelle->DragMode = dmAutomatic;
        auto* cible = Creer<TImage>(200, 100, 50, 50);
        int depots = 0;
        cible->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = true; };
        cible->OnDragDrop = [&](TObject*, TObject*, int, int) { ++depots; };
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, {60, 60});
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, {105, 15});
        QTest::mouseMove(fenetre->windowHandle(), {210, 110});
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, {210, 110});
        Banc::Pomper();
        EXPECT_EQ(depots, 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    TImage* source = nullptr;
};

TEST_F(GlissementInterrompu, LibererLaSourceFinitLeGlissement) {
    source->Free();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    UnNouveauGlissementMarche();
}

TEST_F(GlissementInterrompu, DetruireLaSourceFinitLeGlissement) {
    delete source;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    UnNouveauGlissementMarche();
}

TEST_F(GlissementInterrompu, LibererSonParentFinitLeGlissement) {
    auto* cadre = Creer<TFrame>(0, 0, 300, 200);
    source->SetParent(cadre);
    cadre->Free();
    EXPECT_FALSE(source->EnGlissement());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- Errors raised inside the toolkit ----------------------------------------------------

struct CasErreur {
    const char* nom;
    std::function<void()> faute;
    const char* attendu;
};

void PrintTo(const CasErreur& c, std::ostream* os) {
    *os << c.nom;
}

class ErreurInterne : public Fenetre, public ::testing::WithParamInterface<CasErreur> {};

TEST_P(ErreurInterne, ArriveEnFrancaisALaBoiteDErreur) {
    auto* image = Creer<TImage>(0, 0, 50, 50);
    bool suite = false;
    image->OnClick = [&](TObject*) {
        GetParam().faute();
        suite = true;
    };
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_FALSE(suite);
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QString::fromUtf8(GetParam().attendu)))
        << banc.erreurs.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fautes, ErreurInterne,
    ::testing::Values(CasErreur{"IndiceDeListe", [] { TComponentList().Items(3); }, "Indice de liste hors limites (3)"},
                      CasErreur{"IndiceDeVecteur", [] { (void)std::vector<int>().at(2); }, "hors limites"},
                      CasErreur{"Memoire", [] { throw std::bad_alloc(); }, "Mémoire insuffisante"},
                      CasErreur{"Autre", [] { throw std::runtime_error("boom"); }, "Erreur interne"}),
    [](const auto& essai) { return std::string(essai.param.nom); });

// ---- Speed buttons --------------------------------------------------------------------------

TEST_F(Fenetre, UnBoutonRapideNonPlatPeintUneFaceOpaque) {
    fenetre->SetColor(clRed);
    auto* relief = Creer<TSpeedButton>(10, 10, 40, 30);
    relief->SetTransparent(true);
    auto* plat = Creer<TSpeedButton>(100, 10, 40, 30);
    plat->SetFlat(true);
    plat->SetTransparent(true);
    const QImage ecran = fenetre->grab().toImage();
    EXPECT_EQ(ecran.pixelColor(30, 25), VersQColor(clBtnFace));
    EXPECT_EQ(ecran.pixelColor(120, 25), VersQColor(clRed));  // a flat one lets the window show
}

}  // namespace
