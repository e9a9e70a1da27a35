// Creating a control (Nouveau), wiring a method as its handler (Gestionnaire),
// and loading its picture under the rule for a picture that fails
// (ChargeImage).
#include "fenetre.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "platform/erreurs.h"
#include "platform/fenetrees.h"
#include "platform/graphiques.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <string>
#include <vector>

namespace {

TEST_F(Fenetre, NouveauPlaceLeControleDansSonParentQuiLeMontre) {
    auto* cadre = Nouveau<TFrame>(fenetre, {20, 30, 200, 100});
    auto* image = Nouveau<TImage>(cadre, {5, 6, 40, 50});
    EXPECT_EQ(cadre->Parent(), fenetre);
    EXPECT_EQ(image->Parent(), cadre);
    EXPECT_EQ(image->parentWidget(), cadre);
    EXPECT_EQ(image->geometry(), QRect(5, 6, 40, 50));
    EXPECT_TRUE(image->isVisible());
    // Freeing the frame takes the picture with it.
    QPointer<TImage> garde(image);
    Liberer(cadre);
    Banc::Pomper();
    EXPECT_TRUE(garde.isNull());
}

struct CasLabel {
    const char* nom;
    TLabel::Taille taille;
    bool tailleDonnee;  // keeps 300 x 40 once its caption is written
};
void PrintTo(const CasLabel& c, std::ostream* os) {
    *os << c.nom;
}

class LabelNouveau : public Fenetre, public ::testing::WithParamInterface<CasLabel> {};

TEST_P(LabelNouveau, LaTailleDuLabelSuitSonArgument) {
    auto* label = Nouveau<TLabel>(fenetre, {10, 10, 300, 40}, GetParam().taille);
    label->Font().SetSize(16);
    label->SetCaption(QStringLiteral("Rero"));
    EXPECT_EQ(label->geometry() == QRect(10, 10, 300, 40), GetParam().tailleDonnee) << label->width();
    EXPECT_EQ(label->AutoSize(), !GetParam().tailleDonnee);
}

INSTANTIATE_TEST_SUITE_P(Tailles, LabelNouveau,
                         ::testing::Values(CasLabel{"TailleAuto", TLabel::TailleAuto, false},
                                           CasLabel{"TailleFixe", TLabel::TailleFixe, true}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

// An object whose methods are handlers of several kinds of event.
struct Recepteur {
    QStringList appels;
    void clic(TObject* Sender) { appels << QStringLiteral("clic %1").arg(Sender != nullptr); }
    void touche(TObject*, QChar& Key) {
        appels << QStringLiteral("touche %1").arg(Key);
        Key = QChar();
    }
    void survol(TObject*, TObject*, int X, int Y, TDragState, bool& Accept) {
        appels << QStringLiteral("survol %1,%2").arg(X).arg(Y);
        Accept = true;
    }
};

TEST_F(Fenetre, GestionnaireAppelleLaMethodeAvecLesArgumentsDeLEvenement) {
    Recepteur r;
    auto* image = Nouveau<TImage>(fenetre, {0, 0, 50, 50});
    image->OnClick = Gestionnaire(&r, &Recepteur::clic);
    image->OnDragOver = Gestionnaire(&r, &Recepteur::survol);
    TKeyPressEvent touche = Gestionnaire(&r, &Recepteur::touche);

    Banc::Cliquer(fenetre, {10, 10});
    QChar key(QLatin1Char('7'));
    touche(image, key);
    bool accepte = false;
    image->OnDragOver(image, nullptr, 3, 4, dsDragMove, accepte);

    EXPECT_EQ(r.appels,
              QStringList({QStringLiteral("clic 1"), QStringLiteral("touche 7"), QStringLiteral("survol 3,4")}));
    // The reference arguments are the event's own.
    EXPECT_TRUE(key.isNull());
    EXPECT_TRUE(accepte);
}

// ---- A picture that fails to load -----------------------------------------------------

const QString BONNE = QStringLiteral("images\\trou3.png");
const QString MANQUANTE = QStringLiteral("images\\absente.png");

TEST_F(Fenetre, UneImageQuiSeChargeLeFaitSelonLesDeuxCas) {
    for (SiEchec cas : {SiEchec::Continuer, SiEchec::Interrompre}) {
        auto* image = Nouveau<TImage>(fenetre, {0, 0, 50, 70});
        EXPECT_TRUE(ChargeImage(image->Picture(), BONNE, cas));
        EXPECT_FALSE(image->Picture()->Empty());
    }
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

// Continuer: the error is shown at once, the picture kept as it was, and the
// building goes on (here: the click wired after the load).
TEST_F(Fenetre, ContinuerMontreLErreurEtLaSuiteSeConstruit) {
    auto* image = Nouveau<TImage>(fenetre, {0, 0, 50, 70});
    ChargeImage(image->Picture(), BONNE, SiEchec::Continuer);
    const QImage avant = image->Picture()->Graphic();
    Dispatch([&] {
        EXPECT_FALSE(ChargeImage(image->Picture(), MANQUANTE, SiEchec::Continuer));
        Noter(image, QStringLiteral("image"));
    });
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().startsWith(QStringLiteral("Impossible d'ouvrir le fichier")));
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("/images/absente.png")));
    EXPECT_EQ(image->Picture()->Graphic(), avant);
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_EQ(clics, QStringList({QStringLiteral("image")}));
}

// Interrompre: the error ends the handler there; its boundary shows it once,
// and nothing after the picture is built. The control stays, empty.
TEST_F(Fenetre, InterrompreFinitLeGestionnaireQuiMontreLErreurUneFois) {
    TImage* image = nullptr;
    bool suite = false;
    Dispatch([&] {
        image = Nouveau<TImage>(fenetre, {0, 0, 50, 70});
        ChargeImage(image->Picture(), MANQUANTE, SiEchec::Interrompre);
        suite = true;
    });
    EXPECT_FALSE(suite);
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("/images/absente.png")));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->Picture()->Empty());
    EXPECT_EQ(image->Parent(), fenetre);
    // Failing again in the run, it ends a handler all the same, in silence.
    Dispatch([&] {
        ChargeImage(image->Picture(), MANQUANTE, SiEchec::Interrompre);
        suite = true;
    });
    EXPECT_FALSE(suite);
    EXPECT_EQ(banc.erreurs.size(), 1);
    EXPECT_THROW(ChargeImage(image->Picture(), MANQUANTE, SiEchec::Interrompre), EAbort);
}

// One box in a run for one failing picture, whatever control shows it and
// under either rule; each control stays empty and the building goes on. A
// picture failing otherwise (another file) has its own box.
TEST_F(Fenetre, UneImageQuiEchoueNEstSignaleeQuUneFoisDansLaSeance) {
    std::vector<TImage*> images;
    int construites = 0;
    for (int page = 0; page < 3; ++page) {
        Dispatch([&] {
            auto* image = Nouveau<TImage>(fenetre, {0, 0, 50, 70});
            images.push_back(image);
            EXPECT_FALSE(ChargeImage(image->Picture(), MANQUANTE, SiEchec::Continuer));
            ++construites;
        });
    }
    Dispatch([&] { ChargeImage(images.front()->Picture(), MANQUANTE, SiEchec::Interrompre); });
    EXPECT_EQ(construites, 3);
    for (TImage* image : images) EXPECT_TRUE(image->Picture()->Empty());
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("/images/absente.png")));
    Dispatch([&] { ChargeImage(images.front()->Picture(), QStringLiteral("images\\autre.png"), SiEchec::Continuer); });
    EXPECT_EQ(banc.erreurs.size(), 2);
}

}  // namespace
