// An egg whose hole picture cannot be read, through the X server as a child
// clicks: on a school's share that stops answering for a minute, the click
// on an egg gives one error for its hole picture and the egg stays closed,
// with nothing left over it; while the picture still fails, a click is
// silent; once it reads again, a click in the middle of the egg hatches it.
#include "livrereel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"
#include "soutien/oeufs.h"

#include "book/etat.h"
#include "book/imagespages.h"
#include "book/tform1.h"
#include "zones/tablesoeufs.h"
#include "zones/tabletrous.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class TrousReels : public LivreReel {
protected:
    // A click on the forward corner; true once the book shows another page.
    static bool Avancer() {
        const int avant = etatlivre.numpage;
        // Two clicks in one place within the double-click time make a click
        // and a double click: every other turn lands a few pixels away.
        static bool decale = false;
        decale = !decale;
        xreel::Cliquer(Form1.get(), decale ? COIN_DROIT + QPoint(10, 8) : COIN_DROIT);
        return Attendre([avant] { return etatlivre.numpage != avant; }, 3000);
    }

    // Egg n's hole picture.
    static QString Trou(int n) { return imagespages::trou(tabletrous[n].k) + QStringLiteral(".png"); }

    // The middle of egg n: the most central point of its zone that no other
    // egg's zone shares, under the place of its hole picture.
    static QPoint Milieu(int n) {
        const QPoint p = PointSur(n, {}).value_or(QPoint(-1, -1));
        EXPECT_TRUE(RectangleTrou(n).contains(p)) << "egg " << n << ": its middle lies outside its hole picture";
        return NID + p;
    }
};

TEST_F(TrousReels, UnOeufDontLeTrouSeLitDeNouveauEclotSousUnClicAuMilieu) {
    for (int n = 1; n <= NB_OEUFS; ++n) banc.RetirerImage(Trou(n));
    ASSERT_TRUE(Avancer());
    ASSERT_TRUE(Avancer());
    ASSERT_EQ(etatlivre.numpage, 2);
    // "2, 3, 4 ... 12": the first egg page's two eggs, first of the layout's order.
    const auto& ordre = ordreeclosion[static_cast<std::size_t>(etatlivre.varianteoeufs)];
    const std::array<int, 2> oeufs{ordre[0], ordre[1]};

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
}

}  // namespace
