// An egg whose hole pictures cannot be read, through the X server as a child
// clicks: on a school's share that stops answering for a minute, the click
// on an egg gives one error for its hole picture (the one shown over the
// nest, or the one drawn into the saved nest) and the egg stays closed, with
// nothing left over it, no chirp and no saved nest; while the picture still
// fails, a click is silent; once it reads again, a click in the middle of the
// egg hatches it. A saved nest deleted while its page is on screen loses no
// hole.
#include "livrereel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/nidtroue.h"
#include "soutien/oeufs.h"

#include "book/etat.h"
#include "book/imagespages.h"
#include "book/tform1.h"
#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <gtest/gtest.h>
#include <QFile>

#include <array>
#include <string>

namespace {

class TrousReels : public LivreReel {
protected:
    // The middle of egg n: the most central point of its zone that no other
    // egg's zone shares, under the place of its hole picture.
    static QPoint Milieu(int n) {
        const QPoint p = PointSur(n, {}).value_or(QPoint(-1, -1));
        EXPECT_TRUE(RectangleTrou(n).contains(p)) << "egg " << n << ": its middle lies outside its hole picture";
        return NID + p;
    }

    // "2, 3, 4 ... 12": the first egg page's two eggs, first of the layout's order.
    static std::array<int, 2> PremiersOeufs() {
        const auto& ordre = ordreeclosion[static_cast<std::size_t>(etatlivre.varianteoeufs)];
        return {ordre[0], ordre[1]};
    }

    // The saved copy of the nest shown.
    QString NidSauve() const {
        return banc.Nids() + QLatin1Char('/') + imagespages::nidoeufsjpeg(etatlivre.numnidoeufs);
    }
};

// The hole picture shown over the nest (".png") or the hole bitmap drawn into
// the saved nest (".bmp").
class TrouIllisible : public TrousReels, public ::testing::WithParamInterface<const char*> {
protected:
    // Egg n's hole picture of the kind under test.
    static QString Trou(int n) { return imagespages::trou(tabletrous[n].k) + QString::fromLatin1(GetParam()); }
};

TEST_P(TrouIllisible, UnOeufDontLeTrouSeLitDeNouveauEclotSousUnClicAuMilieu) {
    for (int n = 1; n <= NB_OEUFS; ++n) banc.RetirerImage(Trou(n));
    ASSERT_TRUE(Avancer());
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 2);
    const std::array<int, 2> oeufs = PremiersOeufs();
    const int controles = Form1->transitoires->Count();

    banc.Vider();
    for (int n : oeufs) {
        xreel::Cliquer(Form1.get(), Milieu(n));
        ASSERT_TRUE(ToutTraite(Form1.get()));
    }
    ASSERT_EQ(banc.erreurs.size(), 2) << banc.erreurs.join('\n').toStdString();
    for (std::size_t i = 0; i < oeufs.size(); ++i)
        EXPECT_TRUE(banc.erreurs[static_cast<int>(i)].contains(QStringLiteral("/images/") + Trou(oeufs[i])))
            << banc.erreurs[static_cast<int>(i)].toStdString();
    for (int n : oeufs) EXPECT_EQ(etatlivre.oeufeclos[n], 0) << "egg " << n;
    EXPECT_FALSE(banc.cues.contains(QStringLiteral("chicks"))) << banc.cues.join(' ').toStdString();
    EXPECT_EQ(Form1->transitoires->Count(), controles) << "a hole picture left over an egg";
    EXPECT_FALSE(QFile::exists(NidSauve()));
    EXPECT_EQ(etatlivre.nbrtrouves, 0);

    // Still unreadable: the click is silent and the egg stays closed.
    banc.Vider();
    xreel::Cliquer(Form1.get(), Milieu(oeufs[0]));
    ASSERT_TRUE(ToutTraite(Form1.get()));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    EXPECT_TRUE(banc.cues.isEmpty()) << banc.cues.join(' ').toStdString();
    EXPECT_EQ(etatlivre.oeufeclos[oeufs[0]], 0);

    // The share answers again.
    for (int n = 1; n <= NB_OEUFS; ++n) banc.RestaurerImage(Trou(n));
    banc.Vider();
    for (int n : oeufs) {
        xreel::Cliquer(Form1.get(), Milieu(n));
        EXPECT_TRUE(Attendre([n] { return etatlivre.oeufeclos[n] == 1; }, 3000)) << "egg " << n << " did not hatch";
    }
    ASSERT_TRUE(ToutTraite(Form1.get()));
    EXPECT_EQ(banc.cues, QStringList({QStringLiteral("chicks"), QStringLiteral("chicks")}));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
    EXPECT_EQ(etatlivre.nbrtrouves, 2);
    ASSERT_TRUE(QFile::exists(NidSauve()));
    EXPECT_LT(EcartAuxTrous(ChargerImage(NidSauve()), etatlivre.numnidoeufs, {oeufs[0], oeufs[1]}), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Trous, TrouIllisible, ::testing::Values(".png", ".bmp"),
                         [](const auto& essai) { return std::string(essai.param + 1); });

TEST_F(TrousReels, UnNidSauveEfaceEnCoursDePageGardeSesDeuxTrous) {
    ASSERT_TRUE(Avancer());
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 2);
    const std::array<int, 2> oeufs = PremiersOeufs();
    const int nid = etatlivre.numnidoeufs;

    banc.Vider();
    xreel::Cliquer(Form1.get(), Milieu(oeufs[0]));
    ASSERT_TRUE(Attendre([&] { return etatlivre.oeufeclos[oeufs[0]] == 1; }, 3000));
    ASSERT_TRUE(ToutTraite(Form1.get()));
    ASSERT_TRUE(QFile::remove(NidSauve()));  // a cleaning script
    // Away from the first egg's hole picture.
    xreel::Cliquer(Form1.get(), NID + PointSur(oeufs[1], {oeufs[0]}).value_or(QPoint(-1, -1)));
    ASSERT_TRUE(Attendre([&] { return etatlivre.oeufeclos[oeufs[1]] == 1; }, 3000));
    ASSERT_TRUE(ToutTraite(Form1.get()));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();

    ASSERT_TRUE(Reculer());
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 2);
    ASSERT_TRUE(ToutTraite(Form1.get()));
    ASSERT_TRUE(Form1->oeufs.nidoeufs);
    EXPECT_LT(EcartAuxTrous(Form1->oeufs.nidoeufs->Picture()->Graphic(), nid, {oeufs[0], oeufs[1]}), 6.0);
    for (int n : oeufs) EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n;
    EXPECT_EQ(etatlivre.nbrtrouves, 2);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join('\n').toStdString();
}

}  // namespace
