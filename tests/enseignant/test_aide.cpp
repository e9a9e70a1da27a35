// The children's help window, opened from the book's "Ajuda nens": each of
// its pictures and numbers says its cue, the exit says goodbye to its end and
// closes, and the book takes no input meanwhile. (A damaged picture of it:
// tests/endurance/test_fenetres_abimees.cpp.)
#include "soutien/livre.h"
#include "soutien/modale.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "platform/application.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Aide : public ::testing::Test {
protected:
    void SetUp() override {
        // The exit picture is drawn with the counting windows' pictures; a
        // stand-in serves where the build has none.
        if (!QFile::exists(QStringLiteral(DOSSIER_PROGRAMME "/images/icoext.png"))) {
            banc.RetirerImage(QStringLiteral("icoext.png"));
            QImage sortie(90, 45, QImage::Format_ARGB32);
            sortie.fill(Qt::darkGreen);
            sortie.save(banc.Dossier() + QStringLiteral("/images/icoext.png"));
        }
        banc.DemarrerLivre();
        installeenseignant();
        banc.Vider();
    }

    // Clicks "Ajuda nens" and runs pendant inside the help window's modal
    // loop; returns when the book's handler has returned.
    static void OuvrirAide(const std::function<void(TForm8*)>& pendant) {
        const Modale m = DansLaModale<TForm8>(
            Form8, [] { Banc::Cliquer(Form1.get(), BOUTON_AIDE); }, pendant);
        ASSERT_TRUE(m.atteinte) << "no help window opened";
    }

    Banc banc;
};

struct CasCue {
    const char* nom;
    QPoint point;  // in the help window
    const char* cue;
};

void PrintTo(const CasCue& c, std::ostream* os) {
    *os << c.nom;
}

class CuesAide : public Aide, public ::testing::WithParamInterface<CasCue> {};

TEST_P(CuesAide, ChaqueControleDitSaReplique) {
    const CasCue cas = GetParam();
    OuvrirAide([&](TForm8* aide) {
        EXPECT_EQ(aide->Left(), Form1->Left() + 5);
        EXPECT_EQ(aide->Top(), Form1->Top() + 25);
        Banc::Cliquer(aide, cas.point);
    });
    EXPECT_EQ(banc.cues, QStringList{QString::fromLatin1(cas.cue)});
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Form8) << "closing by the close box frees the window";
}

INSTANTIATE_TEST_SUITE_P(Controles, CuesAide,
                         ::testing::Values(CasCue{"coin", {78, 98}, "coinenbas"}, CasCue{"eclore", {78, 285}, "eclore"},
                                           CasCue{"numpag", {40, 420}, "numpag"},
                                           CasCue{"numpag_a_cote_du_cinq", {66, 545}, "numpag"},
                                           CasCue{"cinq", {68, 538}, "cinq"},
                                           CasCue{"cinq_coin_oppose", {82, 552}, "cinq"},
                                           CasCue{"quatrevingt_treize", {195, 560}, "quatrvintreiz"}),
                         [](const auto& essai) { return std::string(essai.param.nom); });

TEST_F(Aide, LaSortieDitAurevoirPuisFerme) {
    bool ouverte = true;
    OuvrirAide([&](TForm8* aide) {
        Banc::Cliquer(aide, {315, 32});
        ouverte = Form8.get() == aide;
    });
    EXPECT_FALSE(ouverte);
    EXPECT_EQ(banc.cues, QStringList{QStringLiteral("aurevoir")});
}

TEST_F(Aide, LaFermetureParLaCaseNeDitRien) {
    OuvrirAide([](TForm8*) {});
    EXPECT_TRUE(banc.cues.isEmpty());
}

// While the help window shows, the book takes no click: no page turns, no
// teacher window, no second help window.
TEST_F(Aide, LeLivreAttendQueLAideSoitFermee) {
    const int page = etatlivre.numpage;
    OuvrirAide([&](TForm8* aide) {
        Banc::Cliquer(Form1.get(), COIN_DROIT);
        Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
        Banc::Cliquer(Form1.get(), BOUTON_AIDE);
        EXPECT_EQ(Form8.get(), aide);
        EXPECT_FALSE(Form4);
        EXPECT_EQ(etatlivre.numpage, page);
    });
    EXPECT_TRUE(banc.cues.isEmpty());
    Banc::Cliquer(Form1.get(), COIN_DROIT);
    EXPECT_NE(etatlivre.numpage, page) << "the book takes clicks again";
}

// The background covers the whole client area: along every edge the window
// shows its picture's border, never its own grey face, and no copy of the
// book's top strip at the top.
TEST_F(Aide, LeFondCouvreLaFenetreDUnBordALAutre) {
    const QImage image(banc.Dossier() + QStringLiteral("/images/fondaide.png"));
    ASSERT_FALSE(image.isNull());
    const QRgb bord = image.pixel(0, 0);
    QImage vue;
    OuvrirAide([&](TForm8* aide) { vue = aide->grab().toImage().convertToFormat(QImage::Format_RGB32); });
    ASSERT_EQ(vue.size(), QSize(373, 573));
    int autres = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) {
            const bool bande = x < 4 || y < 4 || x >= vue.width() - 4 || y >= vue.height() - 4;
            if (bande && vue.pixel(x, y) != bord) ++autres;
        }
    EXPECT_EQ(autres, 0);
}

}  // namespace
