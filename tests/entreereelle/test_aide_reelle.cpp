// The children's help window over a picture the content lacks, through the
// X server: "Ajuda nens" shows one error and the window whole around the
// empty picture, and a click on its exit picture closes it.
#include "livrereel.h"

#include "soutien/banc.h"
#include "soutien/livre.h"

#include "book/tform1.h"
#include "teacher/tform8.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTimer>

namespace {

using AideReelle = LivreReel;

TEST_F(AideReelle, SansSonImageDuCoinLAideSOuvreEntiereEtSaSortieLaFerme) {
    banc.RetirerImage(QStringLiteral("icotournpag.png"));
    // The help window is modal: its loop runs inside the click's handler, so
    // the exit picture is clicked from within it once the window shows. A
    // window left without its exit picture is closed by its close box, so
    // that the test ends.
    bool sortieCliquee = false;
    bool caseDemandee = false;
    QStringList erreursAvantLaSortie;
    QElapsedTimer montree;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        TForm8* aide = Form8.get();
        if (sortieCliquee || caseDemandee || !Expose(aide)) return;
        if (aide->sortie && aide->sortie->Visible() && aide->label93 && aide->bouton5) {
            sortieCliquee = true;
            erreursAvantLaSortie = banc.erreurs;
            xreel::Cliquer(aide, {315, 32});
            return;
        }
        if (!montree.isValid())
            montree.start();
        else if (montree.elapsed() > 3000) {
            caseDemandee = true;
            xreel::DemanderFermeture(aide);
        }
    });
    guetteur.start(20);
    xreel::Cliquer(Form1.get(), BOUTON_AIDE);
    ASSERT_TRUE(Attendre([&] { return (sortieCliquee || caseDemandee) && !Form8; }, 10000))
        << "the help window opens and closes";
    guetteur.stop();
    EXPECT_TRUE(sortieCliquee) << "the help window showed no exit picture";
    ASSERT_EQ(erreursAvantLaSortie.size(), 1) << erreursAvantLaSortie.join('\n').toStdString();
    EXPECT_TRUE(erreursAvantLaSortie[0].contains(banc.Dossier() + QStringLiteral("/images/icotournpag.png")))
        << erreursAvantLaSortie[0].toStdString();
    EXPECT_EQ(banc.erreurs, erreursAvantLaSortie);
    EXPECT_EQ(banc.cues, QStringList{QStringLiteral("aurevoir")});
}

}  // namespace
