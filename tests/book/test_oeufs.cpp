// The egg pages: nests, hatching eggs, holes saved into the nest pictures,
// and the question gate.
#include "soutien/abimage.h"
#include "soutien/livre.h"
#include "soutien/nidtroue.h"
#include "soutien/oeufs.h"

#include "platform/chemins.h"
#include "platform/images.h"
#include "platform/sons.h"
#include "zones/pages.h"
#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class Oeufs : public ::testing::Test {
protected:
    void Demarrer(int selection, int variante) {
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        etatlivre.livrechoisi = selection;
        etatlivre.varianteoeufs = variante;
        banc.Vider();
    }
    void Relacher(QPoint pointNid, Qt::MouseButton bouton = Qt::LeftButton, Qt::KeyboardModifiers touches = {}) {
        Banc::Cliquer(Form1.get(), NID + pointNid, bouton, touches);
    }
    void CliquerQuestion() { Banc::Cliquer(Form1.get(), {600, 400}); }
    QImage NidSauve(int n) const { return ChargerImage(banc.Nids() + QStringLiteral("/oeufs%1.jpg").arg(n)); }
    QImage Image(const QString& nom) const { return ChargerImage(CheminDonnees(QStringLiteral("images\\") + nom)); }

    Banc banc;
};

TEST_F(Oeufs, LaPageDOeufsEtSesControles) {
    Demarrer(0, 4);
    ASSERT_TRUE(AllerA(2));
    EXPECT_EQ(etatlivre.numnidoeufs, 124);
    ASSERT_TRUE(Form1->oeufs.nidoeufs && Form1->oeufs.cachecombien && Form1->oeufs.txtcachecombien &&
                Form1->oeufs.boutoncboeufs && Form1->oeufs.cherchesitxt);
    EXPECT_EQ(Form1->oeufs.nidoeufs->geometry(), QRect(18, 218, 350, 230));
    EXPECT_EQ(Form1->oeufs.cachecombien->geometry(), QRect(435, 128, 340, 425));
    EXPECT_EQ(Form1->oeufs.boutoncboeufs->geometry(), QRect(330, 34, 30, 30));
    EXPECT_EQ(Form1->oeufs.txtcachecombien->Caption(),
              QStringLiteral("A la pàgina següent, quants bitxols hi sortiran ?"));
    EXPECT_EQ(Form1->oeufs.cherchesitxt->Caption(), QStringLiteral("Busca si hi ha ous que s'obriran !"));
    EXPECT_EQ(Form1->oeufs.nidoeufs->Picture()->Graphic().size(), QSize(350, 230));
    EXPECT_EQ(etatlivre.etatquestion, 0);
    TournerAvant();
    TournerAvant();
    EXPECT_EQ(etatlivre.numnidoeufs, 124 - 20);
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Oeufs, LesLabelsParlentAuSurvolEnPage2EtAuClicEnsuite) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    Banc::Survoler(Form1.get(), {500, 150});
    Banc::Survoler(Form1.get(), {200, 100});
    Banc::Survoler(Form1.get(), {100, 475});
    Banc::Survoler(Form1.get(), {200, 100});
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("apagsuivcbps"), QStringLiteral("ana9")}));
    EXPECT_EQ(Form1->Cursor(), crDefault);
    Banc::Survoler(Form1.get(), {500, 150});
    banc.Vider();
    Banc::Cliquer(Form1.get(), {500, 150});  // the mouse is already over it
    EXPECT_TRUE(banc.cues.isEmpty());

    ASSERT_TRUE(AllerA(4));
    banc.Vider();
    Banc::Survoler(Form1.get(), {500, 150});
    Banc::Survoler(Form1.get(), {100, 475});
    EXPECT_TRUE(banc.cues.isEmpty());
    Banc::Cliquer(Form1.get(), {500, 150});
    Banc::Cliquer(Form1.get(), {100, 475});
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("apagsuivcbps"), QStringLiteral("ana9")}));
}

TEST_F(Oeufs, GestionzoneHorsDesOeufsNeFaitRien) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    const int avant = Form1->transitoires->Count();
    for (std::uint32_t n : {0u, 13u, static_cast<std::uint32_t>(-1)}) Form1->gestionzone(n);
    EXPECT_EQ(Form1->transitoires->Count(), avant);
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_TRUE(QDir(banc.Nids()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
}

TEST_F(Oeufs, GestionzoneMontreLeTrouJoueLaCueEtSauveLeNid) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    Form1->gestionzone(1);
    auto* trou = dynamic_cast<TImage*>(Form1->transitoires->Items(Form1->transitoires->Count() - 1));
    ASSERT_NE(trou, nullptr);
    EXPECT_EQ(trou->geometry(), QRect(87, 255, 50, 70));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks")}));
    const QImage sauve = NidSauve(120);
    const QImage base = Image(QStringLiteral("oeufs120.jpg"));
    const QImage bitmap = Image(QStringLiteral("trou12.bmp"));
    const QRect place(71, 30, bitmap.width(), bitmap.height());
    QImage attendu = base.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (attendu.rect().contains(71 + x, 30 + y)) attendu.setPixel(71 + x, 30 + y, bitmap.pixel(x, y));
    EXPECT_LT(EcartMoyen(sauve, attendu, place.intersected(attendu.rect())), 6.0);
    EXPECT_LT(EcartMoyen(sauve, base, QRect(0, 0, 350, 230)), 3.0);
}

// A walk through a whole page selection, hatching every batch by clicking on
// the eggs, checking the holes, the saved nests and the question gate.
struct Parcours {
    int selection;
    int variante;
};
std::string NomParcours(const Parcours& p) {
    return "selection" + std::to_string(p.selection) + "_variante" + std::to_string(p.variante);
}
void PrintTo(const Parcours& p, std::ostream* os) {
    *os << NomParcours(p);
}

class Eclosion : public Oeufs, public ::testing::WithParamInterface<Parcours> {};

// Where the hole picture of each egg shows on the book window (entry 0
// unused): over its egg, 50 x 70.
const QRect PLACES_TROUS[13] = {
    {},
    {87, 255, 50, 70},
    {115, 285, 50, 70},
    {60, 305, 50, 70},
    {80, 345, 50, 70},
    {170, 255, 50, 70},
    {200, 280, 50, 70},
    {180, 305, 50, 70},
    {200, 375, 50, 70},
    {260, 255, 50, 70},
    {260, 305, 50, 70},
    {250, 345, 50, 70},
    {300, 405, 50, 70},
};

TEST_P(Eclosion, ChaquePageDOeufsSeJoueEnCliquantSurLesOeufs) {
    const auto [selection, variante] = GetParam();
    Demarrer(selection, variante);
    int pagesJouees = 0;
    for (int tour = 0; tour < 30 && etatlivre.numpage != 23; ++tour) {
        TournerAvant();
        if (!estpageoeufs(etatlivre.numpage)) continue;
        ++pagesJouees;
        const int page = etatlivre.numpage;
        const LotOeufs lot = oeufspage(selection, page, variante);
        ASSERT_GT(lot.nombre, 0) << "page " << page;
        const QImage base = Image(QStringLiteral("oeufs%1.jpg").arg(etatlivre.numnidoeufs));

        banc.Vider();
        CliquerQuestion();  // nothing found yet
        EXPECT_EQ(banc.cues, QStringList({QStringLiteral("patrouv")})) << "page " << page;
        EXPECT_EQ(etatlivre.etatquestion, 0);

        std::vector<int> trous;
        for (int i = 0; i < lot.nombre; ++i) {
            const int n = lot.oeufs[static_cast<std::size_t>(i)];
            const auto point = PointSur(n, trous);
            ASSERT_TRUE(point) << "egg " << n << " page " << page;
            banc.Vider();
            const int avant = Form1->transitoires->Count();
            Relacher(*point);
            EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n << " page " << page;
            EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks")}));
            ASSERT_EQ(Form1->transitoires->Count(), avant + 1);
            auto* trou = dynamic_cast<TImage*>(Form1->transitoires->Items(avant));
            ASSERT_NE(trou, nullptr);
            EXPECT_EQ(trou->geometry(), PLACES_TROUS[n]) << "egg " << n;
            EXPECT_TRUE(trou->Visible());
            trous.push_back(n);
            EXPECT_EQ(etatlivre.nbrtrouves, i + 1);
            EXPECT_EQ(etatlivre.nbratrouver, lot.nombre);
            if (i + 1 < lot.nombre) {
                banc.Vider();
                CliquerQuestion();
                EXPECT_EQ(banc.cues, QStringList({QStringLiteral("patrouv")}));
            }
        }
        // The saved nest holds every hole of the page, and nothing else changed.
        const QImage sauve = NidSauve(etatlivre.numnidoeufs);
        QImage sansTrous = base.convertToFormat(QImage::Format_RGB32);
        QRegion regionTrous;
        for (int n : trous) {
            const QImage bitmap = Image(QStringLiteral("trou%1.bmp").arg(tabletrous[n].k));
            const QRect place = QRect(tabletrous[n].dx, tabletrous[n].dy, bitmap.width(), bitmap.height())
                                    .intersected(QRect(0, 0, 350, 230));
            QImage attendu = sauve.copy(place);
            EXPECT_LT(EcartMoyen(attendu, bitmap.copy(place.translated(-tabletrous[n].dx, -tabletrous[n].dy)),
                                 QRect(QPoint(0, 0), place.size())),
                      8.0)
                << "hole of egg " << n;
            regionTrous += place;
        }
        double ecart = 0;
        long compte = 0;
        const QImage s32 = sauve.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 230; y += 3) {
            for (int x = 0; x < 350; x += 3) {
                if (regionTrous.contains(QPoint(x, y))) continue;
                const QRgb a = s32.pixel(x, y), b = sansTrous.pixel(x, y);
                ecart += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                ++compte;
            }
        }
        EXPECT_LT(ecart / (3.0 * static_cast<double>(compte)), 3.0) << "page " << page;

        banc.Vider();
        CliquerQuestion();  // all found: the gate opens; the first panel of the run says how to answer
        const QStringList consignes = {QStringLiteral("clicbd"), QStringLiteral("panier"), QStringLiteral("clavier")};
        EXPECT_EQ(banc.cues, page == 2 ? consignes : QStringList()) << "page " << page;
        EXPECT_EQ(etatlivre.etatquestion, 1);
        EXPECT_EQ(etatlivre.pagequestion, page);
    }
    EXPECT_EQ(etatlivre.numpage, 23);
    // The egg pages on the path of each selection, from "2, 3, ... 12" with
    // eleven to "5, 6, 7, 9, 12" with five.
    const int pagesoeufs[] = {11, 8, 7, 6, 5, 8, 5};
    EXPECT_EQ(pagesJouees, pagesoeufs[selection]);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n;
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

std::vector<Parcours> TousLesParcours() {
    std::vector<Parcours> tous;
    for (int s = 0; s < NB_SELECTIONS; ++s)
        for (int v = 0; v < NB_VARIANTES; ++v) tous.push_back({s, v});
    return tous;
}

INSTANTIATE_TEST_SUITE_P(Selections, Eclosion, ::testing::ValuesIn(TousLesParcours()),
                         [](const auto& essai) { return NomParcours(essai.param); });

TEST_F(Oeufs, UnRelachementPendantUneEclosionAttendQuElleSoitFinie) {
    Demarrer(3, 0);  // page 2: eggs 1, 9 and 11
    ASSERT_TRUE(AllerA(2));
    // At each hatching cue, note whether egg 9 had hatched already.
    QList<int> neufEclos;
    SetSoundSink([&](const QString&) { neufEclos << etatlivre.oeufeclos[9]; });
    const QPoint surOnze = NID + *PointSur(11, {9});
    // The second click arrives during the wait of the first hatching.
    Banc::Presser(Form1.get(), NID + *PointSur(9, {}));
    QTimer::singleShot(0, Form1.get(), [&] { Banc::Cliquer(Form1.get(), surOnze); });
    Banc::Relacher(Form1.get(), NID + *PointSur(9, {}));
    Banc::Pomper();
    EXPECT_EQ(neufEclos, QList<int>({0, 1}));  // not nested: egg 9 was done first
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    EXPECT_EQ(etatlivre.nbrtrouves, 2);
}

TEST_F(Oeufs, UnPointDansDeuxZonesFaitEcloreLesDeuxOeufs) {
    Demarrer(3, 1);  // page 2: eggs 1, 2 and 11
    ASSERT_TRUE(AllerA(2));
    Relacher({101, 62});
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks"), QStringLiteral("chicks")}));
    EXPECT_EQ(etatlivre.oeufeclos[1], 1);
    EXPECT_EQ(etatlivre.oeufeclos[2], 1);
    EXPECT_EQ(etatlivre.nbrtrouves, 2);
    EXPECT_EQ(etatlivre.nbratrouver, 3);
    banc.Vider();
    Relacher({250, 166}, Qt::RightButton, Qt::ShiftModifier);  // any button, any key
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    EXPECT_EQ(etatlivre.nbrtrouves, 3);
    // Beside egg 1's hole, in its zone: nothing more hatches; the counts stay.
    banc.Vider();
    Relacher({122, 46});
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(etatlivre.nbrtrouves, 3);
    // On egg 1's hole picture: the release goes to the hole.
    etatlivre.nbrtrouves = 77;
    Relacher({89, 53});
    EXPECT_EQ(etatlivre.nbrtrouves, 77);
}

TEST_F(Oeufs, UnRelachementSousLImageCompteComme) {
    Demarrer(3, 0);  // page 2: eggs 1, 9 and 11
    ASSERT_TRUE(AllerA(2));
    Banc::Presser(Form1.get(), NID + QPoint(200, 200));
    Banc::Relacher(Form1.get(), NID + QPoint(243, 235));  // six pixels below the picture
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    EXPECT_EQ(etatlivre.nbrtrouves, 1);
}

TEST_F(Oeufs, UnOeufHorsDuLotNEclotPas) {
    Demarrer(3, 0);
    ASSERT_TRUE(AllerA(6));       // batch 4 and 12; 9, 11 and 1 hatched before
    Relacher(*PointSur(10, {}));  // the egg that hatches after the batch
    EXPECT_EQ(etatlivre.oeufeclos[10], 0);
    EXPECT_EQ(etatlivre.nbrtrouves, 0);
    EXPECT_EQ(etatlivre.nbratrouver, 2);
    EXPECT_TRUE(banc.cues.isEmpty());
}

// The eggs hatched before a page are gone from its nest picture: they are
// flagged, and a release where they were hatches nothing.
TEST_F(Oeufs, LesOeufsEclosAvantLaPageNeSontPlusLa) {
    Demarrer(3, 0);
    ASSERT_TRUE(AllerA(6));
    for (int n : {9, 11, 1}) EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n;
    for (int n : {4, 12, 10, 3, 5, 2, 7, 6, 8}) EXPECT_EQ(etatlivre.oeufeclos[n], 0) << "egg " << n;
    Relacher({89, 53});  // egg 1's zone
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(etatlivre.nbrtrouves, 0);
}

// A release without a selection in force changes nothing; with a selection
// but a layout variant out of the tables, the page's count is set and no egg
// hatches.
TEST_F(Oeufs, SansSelectionRienNeChangeSansVarianteAucunOeufNEclot) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(4));
    etatlivre.livrepage = -1;
    etatlivre.livrechoisi = -1;
    etatlivre.nbrtrouves = 41;
    etatlivre.nbratrouver = 42;
    Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, 89, 53);
    EXPECT_EQ(etatlivre.nbrtrouves, 41);
    EXPECT_EQ(etatlivre.nbratrouver, 42);
    etatlivre.livrechoisi = 0;
    etatlivre.varianteoeufs = 12;
    Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, 89, 53);
    EXPECT_EQ(etatlivre.nbrtrouves, 41);
    EXPECT_EQ(etatlivre.nbratrouver, 1);
    EXPECT_TRUE(banc.cues.isEmpty());
}

// The teacher chooses another selection while page 4 is on screen: the page
// is finished under the one it was built with, its batch (egg 1) and its
// answer (3 chicks) included.
TEST_F(Oeufs, LaPageAfficheeSeTermineSousSaSelection) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(4));
    etatlivre.livrechoisi = 4;  // would hatch 1, 12 and 4 here, up to 5 chicks
    Relacher(*PointSur(12, {}));
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(etatlivre.oeufeclos[12], 0);
    Relacher(*PointSur(1, {}));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks")}));
    EXPECT_EQ(etatlivre.nbrtrouves, 1);
    EXPECT_EQ(etatlivre.nbratrouver, 1);
    EXPECT_EQ(Form1->nbrgrivpagsuiv(4), 3);
    banc.Vider();
    CliquerQuestion();
    EXPECT_EQ(etatlivre.etatquestion, 1);
    EXPECT_FALSE(banc.cues.contains(QStringLiteral("patrouv")));
}

TEST_F(Oeufs, UnePageRevueMontreSesTrous) {
    Demarrer(0, 0);  // page 2: eggs 9 and 11
    ASSERT_TRUE(AllerA(2));
    Relacher(*PointSur(9, {}));
    TournerAvant();
    TournerArriere();
    ASSERT_EQ(etatlivre.numpage, 2);
    EXPECT_EQ(etatlivre.etatquestion, 0);
    EXPECT_LT(EcartMoyen(Form1->oeufs.nidoeufs->Picture()->Graphic(), NidSauve(120), QRect(0, 0, 350, 230)), 0.5);
    // The counts of the page come from its batch: one egg of two found.
    EXPECT_EQ(etatlivre.nbrtrouves, 1);
    EXPECT_EQ(etatlivre.nbratrouver, 2);
}

TEST_F(Oeufs, LaPageDeLaDerniereQuestion) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    Relacher(*PointSur(9, {}));
    Relacher(*PointSur(11, {9}));
    CliquerQuestion();
    ASSERT_EQ(etatlivre.etatquestion, 1);
    TournerAvant();
    TournerArriere();
    EXPECT_EQ(etatlivre.etatquestion, 2);
    banc.Vider();
    CliquerQuestion();
    EXPECT_TRUE(banc.cues.isEmpty());
    EXPECT_EQ(etatlivre.etatquestion, 1);
    // Page 23 never counts as the page of the last question.
    etatlivre.pagequestion = 22;
    ASSERT_TRUE(AllerA(23));
    EXPECT_EQ(etatlivre.etatquestion, 0);
    EXPECT_EQ(etatlivre.numnidoeufs, 0);
    EXPECT_EQ(Form1->oeufs.nidoeufs->geometry(), QRect(428, 218, 350, 230));
}

TEST_F(Oeufs, LeNidSauveEfaceApresLaQuestionRetombeSurLeNidIntact) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    Relacher(*PointSur(9, {}));
    Relacher(*PointSur(11, {9}));
    CliquerQuestion();
    TournerAvant();
    Form1->videfichierstmp();  // the saved nests go, as at start-up
    EXPECT_TRUE(QDir(banc.Nids()).entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty());
    TournerArriere();
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(EcartMoyen(Form1->oeufs.nidoeufs->Picture()->Graphic(), Image(QStringLiteral("oeufs120.png")),
                         QRect(0, 0, 350, 230)),
              0.5);
    ASSERT_TRUE(Form1->oeufs.cherchesitxt);  // the rest of the page was built
    // The last question went with its nest: the eggs are to find again.
    EXPECT_EQ(etatlivre.etatquestion, 0);
    EXPECT_EQ(etatlivre.nbrtrouves, 0);
    banc.Vider();
    CliquerQuestion();
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("patrouv")}));
    EXPECT_EQ(etatlivre.etatquestion, 0);
}

TEST_F(Oeufs, LesComptesDUnePageNeuveNOuvrentPasSaQuestion) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    Relacher(*PointSur(9, {}));
    Relacher(*PointSur(11, {9}));
    ASSERT_TRUE(AllerA(4));  // turned past page 2 without asking
    banc.Vider();
    CliquerQuestion();
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("patrouv")}));
    EXPECT_EQ(etatlivre.etatquestion, 0);
}

TEST_F(Oeufs, UnePageDontLesOeufsSontDejaEclosSeDemandeTousDeSuite) {
    Demarrer(3, 0);  // page 2 of this selection hatches positions 1 to 3: 9, 11, 1
    ASSERT_TRUE(AllerA(2));
    for (int n : {1, 9, 11}) Relacher(*PointSur(n, {}));
    TournerAvant();
    TournerArriere();  // back on page 2: its saved nest shows the three holes
    ASSERT_EQ(etatlivre.numpage, 2);
    for (int n : {1, 9, 11}) EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n;
    banc.Vider();
    CliquerQuestion();
    EXPECT_FALSE(banc.cues.contains(QStringLiteral("patrouv")));
    EXPECT_EQ(etatlivre.etatquestion, 1);
}

// Found on page 2 under selection 3, egg 1 is not gone from page 4's nest
// picture under selection 0: it shows whole there, and hatches there again.
TEST_F(Oeufs, LeNidEtLesDrapeauxSAccordentApresUnChangement) {
    Demarrer(3, 0);
    ASSERT_TRUE(AllerA(2));
    for (int n : {1, 9, 11}) Relacher(*PointSur(n, {}));
    etatlivre.livrechoisi = 0;
    TournerAvant();  // page 2 goes on under selection 3: to 3 chicks
    ASSERT_EQ(etatlivre.numpage, 5);
    TournerArriere();  // selection 0 from here: back to page 4
    ASSERT_EQ(etatlivre.numpage, 4);
    EXPECT_EQ(etatlivre.oeufeclos[1], 0);
    EXPECT_EQ(etatlivre.nbrtrouves, 0);
    EXPECT_EQ(etatlivre.nbratrouver, 1);
    banc.Vider();
    Relacher(*PointSur(1, {}));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks")}));
    banc.Vider();
    CliquerQuestion();
    EXPECT_EQ(etatlivre.etatquestion, 1);
}

// A picture a hatch needs, unreadable one way.
struct Manque {
    const char* image;
    enum { Absente, Corrompue, Tronquee } abimage = Absente;
};
// "trou4_png", "trou4_bmp_tronquee" in test names and messages.
std::string NomManque(const Manque& m) {
    std::string nom = m.image;
    std::replace(nom.begin(), nom.end(), '.', '_');
    if (m.abimage == Manque::Corrompue) nom += "_corrompue";
    if (m.abimage == Manque::Tronquee) nom += "_tronquee";
    return nom;
}
void PrintTo(const Manque& m, std::ostream* os) {
    *os << NomManque(m);
}

class ImagesManquantes : public Oeufs, public ::testing::WithParamInterface<Manque> {
protected:
    void Abimer(const Manque& m) {
        const QString nom = QString::fromLatin1(m.image);
        if (m.abimage == Manque::Absente) return banc.RetirerImage(nom);
        QFile original(CheminDonnees(QStringLiteral("images\\") + nom));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray octets = original.readAll();
        banc.CorrompreImage(nom);
        if (m.abimage == Manque::Corrompue) return;
        QFile f(banc.Dossier() + QStringLiteral("/images/") + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets.left(octets.size() / 2));
    }
};

TEST_P(ImagesManquantes, UneErreurLOeufResteFermePuisEclotPlusTard) {
    const Manque m = GetParam();
    Demarrer(0, 0);  // page 2: eggs 9 (hole 4) and 11 (hole 11)
    ASSERT_TRUE(AllerA(2));
    ASSERT_NO_FATAL_FAILURE(Abimer(m));
    const QString sauve = banc.Nids() + QStringLiteral("/oeufs120.jpg");
    const int avant = Form1->transitoires->Count();
    Relacher(*PointSur(9, {}));
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QString::fromLatin1(m.image)));
    // The egg as before the click: nothing over it, no hatching cue, not
    // counted, not saved.
    auto commeAvant = [&] {
        EXPECT_EQ(etatlivre.oeufeclos[9], 0);
        EXPECT_TRUE(banc.cues.isEmpty()) << banc.cues.join(' ').toStdString();
        EXPECT_EQ(Form1->transitoires->Count(), avant);
        EXPECT_FALSE(QFile::exists(sauve));
        EXPECT_EQ(etatlivre.nbrtrouves, 0);
        EXPECT_EQ(etatlivre.trousnid[120], 0);
    };
    commeAvant();
    // Still unreadable: the same click again, in silence.
    banc.Vider();
    Relacher(*PointSur(9, {}));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    commeAvant();
    banc.RestaurerImage(QString::fromLatin1(m.image));
    banc.Vider();
    Relacher(*PointSur(9, {}));  // the middle of the egg, where nothing lies now
    EXPECT_EQ(etatlivre.oeufeclos[9], 1);
    EXPECT_EQ(etatlivre.nbrtrouves, 1);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks")}));
    EXPECT_EQ(Form1->transitoires->Count(), avant + 1);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    ASSERT_TRUE(QFile::exists(sauve));
    EXPECT_LT(EcartAuxTrous(NidSauve(120), 120, {9}), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Oeufs, ImagesManquantes,
                         ::testing::Values(Manque{"trou4.png"}, Manque{"trou4.bmp"}, Manque{"oeufs120.jpg"},
                                           Manque{"trou4.png", Manque::Corrompue},
                                           Manque{"trou4.bmp", Manque::Corrompue},
                                           Manque{"oeufs120.jpg", Manque::Corrompue},
                                           Manque{"trou4.png", Manque::Tronquee}, Manque{"trou4.bmp", Manque::Tronquee},
                                           Manque{"oeufs120.jpg", Manque::Tronquee}),
                         [](const auto& essai) { return NomManque(essai.param); });

// A picture a hatch needs, cut short, then replaced by random bytes: the
// second damage has a cause of its own, and so a box of its own; the same
// damage met again is said no more.
class ImageAbimeeDeuxFois : public Oeufs, public ::testing::WithParamInterface<const char*> {
protected:
    void Remplacer(const QByteArray& octets) {
        const QString nom = QString::fromLatin1(GetParam());
        banc.CorrompreImage(nom);  // a file of the bench's own
        QFile f(banc.Dossier() + QStringLiteral("/images/") + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }
};

TEST_P(ImageAbimeeDeuxFois, ChaqueCauseDonneSonMessage) {
    Demarrer(0, 0);  // page 2: egg 9 (hole 4)
    ASSERT_TRUE(AllerA(2));
    QFile original(CheminDonnees(QStringLiteral("images\\") + QString::fromLatin1(GetParam())));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray octets = original.readAll();
    ASSERT_NO_FATAL_FAILURE(Remplacer(Octets(Abimage::Tronque, octets)));
    Relacher(*PointSur(9, {}));
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs[0].endsWith(QStringLiteral("(fichier tronqué)"))) << banc.erreurs[0].toStdString();

    ASSERT_NO_FATAL_FAILURE(Remplacer(Octets(Abimage::Aleatoire, octets)));
    banc.Vider();
    Relacher(*PointSur(9, {}));
    ASSERT_EQ(banc.erreurs.size(), 1) << "the random bytes said as the cut";
    EXPECT_TRUE(banc.erreurs[0].contains(QStringLiteral("(ce n'est pas un fichier "))) << banc.erreurs[0].toStdString();

    banc.Vider();
    Relacher(*PointSur(9, {}));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    EXPECT_EQ(etatlivre.oeufeclos[9], 0);
}

INSTANTIATE_TEST_SUITE_P(Oeufs, ImageAbimeeDeuxFois, ::testing::Values("trou4.png", "trou4.bmp", "oeufs120.jpg"),
                         [](const auto& essai) {
                             std::string nom = essai.param;
                             std::replace(nom.begin(), nom.end(), '.', '_');
                             return nom;
                         });

// The saved nest of the page on screen deleted or damaged between two
// hatches (a cleaning script, a disk fault): the next saved copy holds the
// holes of both, and the page built again shows them.
struct Perte {
    const char* nom;
    QByteArray reste;  // what the saved nest holds then; null: deleted
};
void PrintTo(const Perte& p, std::ostream* os) {
    *os << p.nom;
}

class NidSauvePerdu : public Oeufs, public ::testing::WithParamInterface<Perte> {};

TEST_P(NidSauvePerdu, LaCopieSuivanteGardeChaqueTrouDuNid) {
    Demarrer(0, 0);
    ASSERT_TRUE(AllerA(2));
    Relacher(*PointSur(9, {}));
    const QString sauve = banc.Nids() + QStringLiteral("/oeufs120.jpg");
    ASSERT_TRUE(QFile::exists(sauve));
    ASSERT_TRUE(QFile::remove(sauve));
    const QByteArray reste = GetParam().reste;
    if (!reste.isNull()) {
        QFile f(sauve);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reste);
    }
    banc.Vider();
    Relacher(*PointSur(11, {9}));
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    EXPECT_EQ(etatlivre.nbrtrouves, 2);
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks")}));
    // A damaged copy is said once; one gone is no fault of the book's.
    EXPECT_EQ(banc.erreurs.size(), reste.isNull() ? 0 : 1) << banc.erreurs.join('\n').toStdString();
    EXPECT_LT(EcartAuxTrous(NidSauve(120), 120, {9, 11}), 6.0);
    TournerAvant();
    TournerArriere();
    ASSERT_EQ(etatlivre.numpage, 2);
    EXPECT_LT(EcartAuxTrous(Form1->oeufs.nidoeufs->Picture()->Graphic(), 120, {9, 11}), 6.0);
    EXPECT_EQ(etatlivre.oeufeclos[9], 1);
    EXPECT_EQ(etatlivre.oeufeclos[11], 1);
    banc.Vider();
    CliquerQuestion();
    EXPECT_EQ(etatlivre.etatquestion, 1);
}

INSTANTIATE_TEST_SUITE_P(Oeufs, NidSauvePerdu,
                         ::testing::Values(Perte{"Efface", QByteArray()}, Perte{"Abime", QByteArray(100, 'x')},
                                           Perte{"Vide", QByteArray("")}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

}  // namespace
