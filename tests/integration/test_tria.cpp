// The teacher opens "Tria del llibre" while the child is at work: the egg
// page on screen stays as it is (its holes, its found eggs, its question),
// while the nests of the pages visited before start afresh with their eggs,
// whether or not the teacher confirms a new choice.
#include "aides.h"

#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "soutien/menus.h"
#include "soutien/oeufs.h"

#include <QDir>
#include <QMenuBar>

namespace {

void CliquerMenu(TForm4* f, const QString& titre) {
    QMenuBar* barre = f->MainMenu1->Barre();
    QAction* a = ActionDe(barre, titre);
    ASSERT_TRUE(a) << titre.toStdString();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(a).center());
    Banc::Pomper();
}

// The teacher opens the choice, then confirms selection `confirme` (ticked),
// or leaves by "Retorn al llibre" when it is -1.
void OuvrirLaTria(int confirme) {
    TForm4* avant = Form4.get();
    Banc::Cliquer(Form1.get(), BOUTON_ENSEIGNANT);
    TForm4* f = Form4.get();
    ASSERT_TRUE(f && f != avant) << "no teacher window opened";
    CliquerMenu(f, QStringLiteral("Tria del llibre"));
    if (confirme < 0) {
        CliquerMenu(f, QStringLiteral("Retorn al llibre"));
    } else {
        f->choixlivre->SetItemIndex(confirme);
        Banc::Cliquer(f, f->finselec->geometry().center());
        ASSERT_EQ(etatlivre.livrechoisi, confirme);
    }
    EXPECT_FALSE(Form4);
}

bool NidSauve(int nid) {
    return QFile::exists(CheminDonnees(DossierCopie() + QStringLiteral("\\oeufs%1.jpg").arg(nid)));
}

// The hole picture of egg n shows over the nest.
bool TrouVisible(int n) {
    const QRect place = RectangleTrou(n).translated(GAUCHE_NID, HAUT_NID);
    for (QWidget* w : Form1->findChildren<QWidget*>())
        if (dynamic_cast<TImage*>(w) && w->isVisible() && w->geometry() == place) return true;
    return false;
}

struct CasTria {
    const char* nom;
    int confirme;  // the selection confirmed, or -1: the teacher leaves without confirming
};

void PrintTo(const CasTria& c, std::ostream* os) {
    *os << c.nom;
}

class Tria : public Integration, public ::testing::WithParamInterface<CasTria> {
protected:
    std::vector<int> LotAffiche() const {
        const lotoeufs lot = oeufspage(etatlivre.livrechoisi, etatlivre.numpage, etatlivre.varianteoeufs);
        return {lot.oeufs.begin(), lot.oeufs.begin() + lot.nombre};
    }
    // The cues of a release on the middle of egg n.
    QStringList Relacher(int n) {
        banc.Vider();
        const QPoint p = *PointSur(n, {});
        Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, p.x(), p.y());
        return banc.cues;
    }
};

using TriaSurLaPage = Tria;

// Every egg of page 4 found: after the teacher's visit the holes are still
// shown and saved, no egg hatches again, and the question opens.
TEST_P(TriaSurLaPage, LaPageAfficheeResteCommeElleEst) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(4));
    Eclore();
    const std::vector<int> lot = LotAffiche();
    ASSERT_FALSE(lot.empty());
    const int nid = etatlivre.numnidoeufs;
    ASSERT_TRUE(NidSauve(nid));
    const int trouves = etatlivre.nbrtrouves;

    OuvrirLaTria(GetParam().confirme);

    EXPECT_TRUE(NidSauve(nid)) << "the nest on screen keeps its holes for a later visit";
    EXPECT_EQ(etatlivre.nbrtrouves, trouves);
    for (int n : lot) {
        EXPECT_EQ(etatlivre.oeufeclos[n], 1) << "egg " << n;
        EXPECT_TRUE(TrouVisible(n)) << "egg " << n;
        EXPECT_FALSE(Relacher(n).contains(QStringLiteral("chicks"))) << "egg " << n << " hatched twice";
    }
    banc.Vider();
    Cliquer(QUESTION);
    EXPECT_TRUE(Form1->reponse.panneaureponse) << "the question opens";
    EXPECT_FALSE(banc.cues.contains(QStringLiteral("patrouv")));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// Page 2 found, then the child moves on to page 4 and finds one egg there:
// page 2's nest starts afresh with its eggs, page 4 keeps its own.
TEST_P(Tria, UnePageVisitadaAbansTornaANeixer) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    Eclore();
    const std::vector<int> lot2 = LotAffiche();
    const int nid2 = etatlivre.numnidoeufs;
    ASSERT_TRUE(NidSauve(nid2));
    ASSERT_TRUE(AllerA(4));
    const int oeuf4 = LotAffiche().front();
    ASSERT_TRUE(Relacher(oeuf4).contains(QStringLiteral("chicks")));
    const int nid4 = etatlivre.numnidoeufs;

    OuvrirLaTria(GetParam().confirme);

    EXPECT_FALSE(NidSauve(nid2));
    for (int n : lot2) EXPECT_EQ(etatlivre.oeufeclos[n], 0) << "egg " << n << " of page 2";
    EXPECT_TRUE(NidSauve(nid4));
    EXPECT_EQ(etatlivre.oeufeclos[oeuf4], 1);

    ASSERT_TRUE(AllerA(2));
    banc.Vider();
    Cliquer(QUESTION);
    EXPECT_TRUE(banc.cues.contains(QStringLiteral("patrouv"))) << "page 2's eggs are to find again";
    for (int n : LotAffiche())
        EXPECT_TRUE(Relacher(n).contains(QStringLiteral("chicks"))) << "egg " << n << " hatches again";
    ASSERT_TRUE(AllerA(4));
    EXPECT_EQ(etatlivre.oeufeclos[oeuf4], 1);
    EXPECT_FALSE(Relacher(oeuf4).contains(QStringLiteral("chicks"))) << "page 4's egg stays hatched";
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

std::string NomCas(const ::testing::TestParamInfo<CasTria>& i) {
    return i.param.nom;
}

// Selection 2 gives page 4 a larger batch, whose question waits for the new
// eggs: the page on screen is checked under an unchanged selection.
INSTANTIATE_TEST_SUITE_P(Enseignant, TriaSurLaPage,
                         ::testing::Values(CasTria{"sense_confirmar", -1}, CasTria{"la_mateixa_seleccio", 0}), NomCas);
INSTANTIATE_TEST_SUITE_P(Enseignant, Tria,
                         ::testing::Values(CasTria{"sense_confirmar", -1}, CasTria{"la_mateixa_seleccio", 0},
                                           CasTria{"una_altra_seleccio", 2}),
                         NomCas);

}  // namespace
