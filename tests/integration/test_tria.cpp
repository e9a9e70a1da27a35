// The teacher opens "Tria del llibre" while the child is at work: the egg
// page on screen stays as it is (its holes, its found eggs, its question),
// while the nests of the pages visited before start afresh with their eggs,
// whether or not the teacher confirms a new choice.
#include "aides.h"

#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "soutien/chemins.h"
#include "soutien/menus.h"
#include "soutien/oeufs.h"

#include <QDir>
#include <QMenuBar>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// The chick counts at which selection s stops, in order.
std::vector<int> Arrets(int s) {
    std::vector<int> arrets;
    for (int p : CHEMINS[static_cast<std::size_t>(s)].pages)
        if (estpagegrivons(p) || genrepage(p) == GenrePage::DernierNid) arrets.push_back(grivonsdelapage(p));
    return arrets;
}

// The numbers a child reads under page p when selection s rules the book:
// the first egg page is 1 and 2; each stop of s adds its chick page and the
// egg page after it; a page whose count is no stop of s stands where it would
// if it were one.
QStringList NumerosAttendus(int page, int s) {
    int c = 2;
    if (page != PREMIERE_PAGE_OEUFS) {
        const bool grivons = estpagegrivons(page) || genrepage(page) == GenrePage::DernierNid;
        const int compte = grivons ? grivonsdelapage(page) : estpageoeufs(page) ? eclosavant(page) : NB_OEUFS;
        const std::vector<int> arrets = Arrets(s);
        const auto avant = std::count_if(arrets.begin(), arrets.end(), [compte](int t) { return t < compte; });
        c = (grivons ? 3 : 4) + 2 * static_cast<int>(avant);
    }
    return {QString::number(2 * c - 3), QString::number(2 * c - 2)};
}

QStringList NumerosImprimes() {
    const auto& n = Form1->numeros;
    if (!n.numpagegauche || !n.numpagedroite) return {};
    return {n.numpagegauche->Caption(), n.numpagedroite->Caption()};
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
        const LotOeufs lot = oeufspage(etatlivre.livrechoisi, etatlivre.numpage, etatlivre.varianteoeufs);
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
// page 2's nest starts afresh with its eggs, page 4 keeps its own while the
// selection it was built under stays in force.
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
    EXPECT_TRUE(NidSauve(nid4));
    EXPECT_EQ(etatlivre.oeufeclos[oeuf4], 1);

    ASSERT_TRUE(AllerA(2));
    for (int n : lot2) EXPECT_EQ(etatlivre.oeufeclos[n], 0) << "egg " << n << " of page 2";
    banc.Vider();
    Cliquer(QUESTION);
    EXPECT_TRUE(banc.cues.contains(QStringLiteral("patrouv"))) << "page 2's eggs are to find again";
    for (int n : LotAffiche())
        EXPECT_TRUE(Relacher(n).contains(QStringLiteral("chicks"))) << "egg " << n << " hatches again";
    ASSERT_TRUE(AllerA(4));
    // Page 4, left after a new selection, is built whole under it; under the
    // same selection it keeps its egg.
    const bool nouvelle = GetParam().confirme > 0;
    EXPECT_EQ(etatlivre.oeufeclos[oeuf4], nouvelle ? 0 : 1);
    EXPECT_EQ(Relacher(oeuf4).contains(QStringLiteral("chicks")), nouvelle) << "page 4's egg";
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// ---- A change of selection at every kind of moment ----------------------------

// When the teacher confirms the new selection.
enum class Moment {
    PageOeufsAvantQuestion,  // on an egg page, one egg of its batch found
    PageOeufsApresQuestion,  // on an egg page, its answer panel open
    PageGrivons,             // on the chick page after it
};

// Where the child turns back to once the new selection is confirmed, before
// going on forward.
enum class Retour {
    Aucun,        // she goes straight on
    PageAvant,    // back to the chick page before (or the title page), then on
    PageDeTitre,  // back to the title page, then on
};

struct CasChangement {
    int avant, apres;  // the selection in force, then the one chosen
    Moment moment;
    Retour retour = Retour::Aucun;
};

void PrintTo(const CasChangement& c, std::ostream* os) {
    *os << "de " << c.avant << " a " << c.apres << " moment " << static_cast<int>(c.moment) << " retour "
        << static_cast<int>(c.retour);
}

class ChangementDeSelection : public Integration, public ::testing::WithParamInterface<CasChangement> {
protected:
    // The eggs flagged as hatched, by hatching order position: true at i
    // when the egg at position i + 1 is.
    static std::vector<bool> Eclos() {
        const auto& ordre = ordreeclosion[static_cast<std::size_t>(etatlivre.varianteoeufs)];
        std::vector<bool> eclos;
        for (int n : ordre) eclos.push_back(etatlivre.oeufeclos[n] == 1);
        return eclos;
    }
    static void Relacher(int n) {
        const QPoint p = *PointSur(n, {});
        Form1->nidoeufsMouseUp(nullptr, mbLeft, 0, p.x(), p.y());
    }
    // Releases on the middle of each of the twelve eggs, as a child who
    // tries them all.
    static void RelacherTout() {
        for (int n = 1; n <= NB_OEUFS; ++n) Relacher(n);
    }
};

// Whatever the moment of the change, every later turn forward moves; on
// every egg page the eggs that hatch are the next ones of the hatching order
// and only they, after which its question opens; its right answer is the
// chicks of the chick page it turns to; and from the first egg page built
// after the change, those are the new selection's stops. Whether the child
// goes straight on or first turns back and comes again, every page she
// reaches after the change prints its place on the new path, and every egg
// page among them is whole, its question closed until its eggs are found.
TEST_P(ChangementDeSelection, ChaqueTourAvanceEtChaquePageSAccorde) {
    const CasChangement c = GetParam();
    Demarrer(c.avant);
    const std::vector<int>& chemin = CHEMINS[static_cast<std::size_t>(c.avant)].pages;
    // The second egg page of the path before the change, and its chick page.
    const int pageChangement = chemin[4];
    ASSERT_TRUE(AllerA(pageChangement));
    const int avantLaPage = eclosavant(pageChangement);
    if (c.moment == Moment::PageOeufsAvantQuestion) {
        const int premier =
            ordreeclosion[static_cast<std::size_t>(etatlivre.varianteoeufs)][static_cast<std::size_t>(avantLaPage)];
        Relacher(premier);
    } else {
        Eclore();
        Cliquer(QUESTION);
        ASSERT_TRUE(Form1->reponse.panneaureponse);
        if (c.moment == Moment::PageGrivons) {
            Repondre(Moyen::Bouton, grivonsdelapage(chemin[5]));
            Cliquer(OK);
            ASSERT_EQ(etatlivre.numpage, chemin[5]);
        }
    }
    OuvrirLaTria(c.apres);
    // The child leaves the page of the change and comes back forward: every
    // page she reaches from then on is built under the new selection.
    bool pageDuChangement = c.retour == Retour::Aucun;
    if (c.retour != Retour::Aucun) {
        for (int tour = 0; tour < 30 && etatlivre.numpage > 1; ++tour) {
            TournerArriere();
            if (c.retour == Retour::PageAvant && estpagegrivons(etatlivre.numpage)) break;
        }
        ASSERT_TRUE(etatlivre.numpage == 1 || estpagegrivons(etatlivre.numpage)) << "page " << etatlivre.numpage;
        TournerAvant();
    }

    std::vector<int> arrets;  // the chicks of the chick pages reached after the change
    bool apresChangement = c.moment == Moment::PageGrivons || c.retour != Retour::Aucun;
    const std::vector<int> nouveauxArrets = Arrets(c.apres);
    for (int tour = 0; tour < 30 && etatlivre.numpage < 23; ++tour) {
        const int page = etatlivre.numpage;
        SCOPED_TRACE(::testing::Message() << "page " << page);
        // Reached after the change, unlike the page on screen at it.
        const bool atteinte = !std::exchange(pageDuChangement, false);
        if (atteinte) {
            EXPECT_EQ(NumerosImprimes(), NumerosAttendus(page, c.apres)) << "the page's place on the new path";
        }
        if (estpagegrivons(page)) {
            TournerAvant();
            ASSERT_EQ(etatlivre.numpage, page + 1) << "a chick page goes on to the egg page of its count";
            apresChangement = true;
            continue;
        }
        ASSERT_TRUE(estpageoeufs(page));
        const int avant = eclosavant(page);
        if (atteinte) {
            // A page reached after the change is whole: no hole saved, no
            // egg of its own hatched, and its question waits for them.
            const std::vector<bool> avantRecherche = Eclos();
            for (int i = avant; i < NB_OEUFS; ++i)
                EXPECT_FALSE(avantRecherche[static_cast<std::size_t>(i)]) << "position " << i + 1 << " hatched already";
            EXPECT_FALSE(NidSauve(etatlivre.numnidoeufs)) << "a saved nest of the old selection";
            banc.Vider();
            Cliquer(QUESTION);
            EXPECT_FALSE(Form1->reponse.panneaureponse) << "the question opens on a nest whose eggs are to find";
            EXPECT_TRUE(banc.cues.contains(QStringLiteral("patrouv")));
        }
        if (!Form1->reponse.panneaureponse) {
            RelacherTout();
            const std::vector<bool> eclos = Eclos();
            int t = 0;
            while (t < NB_OEUFS && eclos[static_cast<std::size_t>(t)]) ++t;
            for (int i = t; i < NB_OEUFS; ++i)
                EXPECT_FALSE(eclos[static_cast<std::size_t>(i)]) << "position " << i + 1 << " hatched out of turn";
            ASSERT_GT(t, avant) << "no egg hatched";
            banc.Vider();
            Cliquer(QUESTION);
            ASSERT_TRUE(Form1->reponse.panneaureponse) << "the question opens once the eggs are found";
            EXPECT_FALSE(banc.cues.contains(QStringLiteral("patrouv")));
        }
        const int t = Form1->nbrgrivpagsuiv(page);
        ASSERT_GT(t, avant);
        if (atteinte) {
            const auto arret =
                std::find_if(nouveauxArrets.begin(), nouveauxArrets.end(), [avant](int a) { return a > avant; });
            ASSERT_NE(arret, nouveauxArrets.end());
            EXPECT_EQ(t, *arret) << "the new selection's next stop is the answer";
        }
        std::vector<bool> attendus(NB_OEUFS, false);
        for (int i = 0; i < t; ++i) attendus[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(Eclos(), attendus) << "the page's batch is the order's eggs up to its answer";
        banc.Vider();
        Repondre(Moyen::Bouton, t);
        Cliquer(OK);
        EXPECT_TRUE(banc.cues.contains(QStringLiteral("bravo")));
        ASSERT_GT(etatlivre.numpage, page) << "the turn forward moves";
        EXPECT_EQ(grivonsdelapage(etatlivre.numpage), t) << "the answer is the chicks of the page it turns to";
        if (apresChangement) arrets.push_back(t);
    }
    EXPECT_EQ(etatlivre.numpage, 23);
    EXPECT_EQ(NumerosImprimes(), NumerosAttendus(23, c.apres));
    // The stops reached from the egg pages built after the change are the
    // new selection's: its chick counts, in order, up to 12.
    const std::vector<int>& nouveau = CHEMINS[static_cast<std::size_t>(c.apres)].pages;
    std::vector<int> stops;
    for (int p : nouveau)
        if (grivonsdelapage(p) > 0) stops.push_back(grivonsdelapage(p));
    ASSERT_FALSE(arrets.empty());
    const auto debut = std::find(stops.begin(), stops.end(), arrets.front());
    ASSERT_NE(debut, stops.end()) << arrets.front() << " chicks is no stop of the new selection";
    EXPECT_EQ(arrets, std::vector<int>(debut, stops.end()));
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// ---- The page of the change, once the child has left it --------------------

class PageQuittee : public Tria {
protected:
    // The page shows its nest whole under the selection in force: no saved
    // nest, none of its batch hatched, and its question closed.
    void EntiereEtFermee() {
        EXPECT_FALSE(NidSauve(etatlivre.numnidoeufs)) << "the old selection's holes";
        for (int n : LotAffiche()) EXPECT_EQ(etatlivre.oeufeclos[n], 0) << "egg " << n;
        banc.Vider();
        Cliquer(QUESTION);
        EXPECT_FALSE(Form1->reponse.panneaureponse) << "the question opens before the eggs are found";
        EXPECT_TRUE(banc.cues.contains(QStringLiteral("patrouv")));
    }
    // Finds the page's batch, answers n and presses "Ok": the cues said.
    QStringList TrouverEtRepondre(int n) {
        Eclore();
        Cliquer(QUESTION);
        EXPECT_TRUE(Form1->reponse.panneaureponse);
        banc.Vider();
        Repondre(Moyen::Bouton, n);
        Cliquer(OK);
        return banc.cues;
    }
    static int Position(int i) {
        return ordreeclosion[static_cast<std::size_t>(etatlivre.varianteoeufs)][static_cast<std::size_t>(i - 1)];
    }
};

// "5, 7, 9, 10, 12", the five eggs of the first egg page found, then "2, 3,
// 4 ... 12"; back to the title page and forward: the page starts again under
// the new selection, with two eggs to find and 2 to answer, and the three
// others hatch on the pages after it, once each.
TEST_F(PageQuittee, LesForatsDeLaSeleccioAnticNoTornen) {
    Demarrer(4);
    ASSERT_TRUE(AllerA(2));
    Eclore();
    ASSERT_EQ(etatlivre.nbrtrouves, 5);
    OuvrirLaTria(0);
    ASSERT_TRUE(AllerA(1));
    ASSERT_TRUE(AllerA(2));
    EntiereEtFermee();
    EXPECT_EQ(Form1->nbrgrivpagsuiv(2), 2);
    Eclore();
    Cliquer(QUESTION);
    ASSERT_TRUE(Form1->reponse.panneaureponse);
    banc.Vider();
    Repondre(Moyen::Bouton, 5);
    Cliquer(OK);
    EXPECT_FALSE(banc.cues.contains(QStringLiteral("bravo"))) << "5 is judged right";
    banc.Vider();
    Repondre(Moyen::Bouton, 2);
    Cliquer(OK);
    EXPECT_TRUE(banc.cues.contains(QStringLiteral("bravo")));
    ASSERT_EQ(etatlivre.numpage, 3);
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 4);
    for (int i = 1; i <= NB_OEUFS; ++i) EXPECT_EQ(etatlivre.oeufeclos[Position(i)], i <= 2 ? 1 : 0) << "position " << i;
    // Positions 3, 4 and 5 hatch on pages 4, 6 and 8.
    for (int page = 4; page <= 8; page += 2) {
        ASSERT_EQ(etatlivre.numpage, page);
        EXPECT_EQ(Relacher(Position(page / 2 + 1)).count(QStringLiteral("chicks")), 1) << "page " << page;
        EXPECT_TRUE(TrouverEtRepondre(page / 2 + 1).contains(QStringLiteral("bravo"))) << "page " << page;
        TournerAvant();
    }
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// "2, 4, 5, 6, 8, 10, 11, 12", page 4's two eggs found, then "2, 3, 4 ...
// 12"; back to page 3 and forward: page 4 has one egg to find and 3 to
// answer, and the second egg hatches on page 6, once.
TEST_F(PageQuittee, LaPagina4TornaACommencar) {
    Demarrer(1);
    ASSERT_TRUE(AllerA(4));
    Eclore();
    ASSERT_EQ(etatlivre.nbrtrouves, 2);
    OuvrirLaTria(0);
    TournerArriere();
    ASSERT_EQ(etatlivre.numpage, 3);
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 4);
    EntiereEtFermee();
    EXPECT_EQ(Form1->nbrgrivpagsuiv(4), 3);
    EXPECT_TRUE(TrouverEtRepondre(3).contains(QStringLiteral("bravo")));
    ASSERT_EQ(etatlivre.numpage, 5);
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 6);
    EXPECT_EQ(etatlivre.oeufeclos[Position(4)], 0);
    EXPECT_EQ(Relacher(Position(4)).count(QStringLiteral("chicks")), 1);
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// "2, 3, 4 ... 12", the first egg page answered, chick page 3, then "5, 7, 9,
// 10, 12" and back: the page's nest is whole, so its question waits for its
// five eggs, which then are gone from the next nest.
TEST_F(PageQuittee, LaPreguntaNoSObreSobreUnNiuSencer) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(2));
    EXPECT_TRUE(TrouverEtRepondre(2).contains(QStringLiteral("bravo")));
    ASSERT_EQ(etatlivre.numpage, 3);
    OuvrirLaTria(4);
    TournerArriere();
    ASSERT_EQ(etatlivre.numpage, 2);
    EntiereEtFermee();
    EXPECT_TRUE(TrouverEtRepondre(5).contains(QStringLiteral("bravo")));
    ASSERT_EQ(etatlivre.numpage, 9);
    TournerAvant();
    ASSERT_EQ(etatlivre.numpage, 10);
    for (int i = 1; i <= NB_OEUFS; ++i) EXPECT_EQ(etatlivre.oeufeclos[Position(i)], i <= 5 ? 1 : 0) << "position " << i;
    EXPECT_TRUE(banc.erreurs.isEmpty()) << banc.erreurs.join(QLatin1Char('\n')).toStdString();
}

// "2, 3, 4 ... 12" up to chick page 5, then "5, 7, 9, 10, 12" and back: the
// first egg page is printed 1 and 2, and the hint of a second wrong answer
// names the page before it by the same count.
TEST_F(PageQuittee, LaPrimeraPaginaDelsOusEs1i2) {
    Demarrer(0);
    ASSERT_TRUE(AllerA(5));
    EXPECT_EQ(NumerosImprimes(), (QStringList{QStringLiteral("7"), QStringLiteral("8")}));
    OuvrirLaTria(4);
    TournerArriere();
    ASSERT_EQ(etatlivre.numpage, 2);
    EXPECT_EQ(NumerosImprimes(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    Eclore();
    Cliquer(QUESTION);
    ASSERT_TRUE(Form1->reponse.panneaureponse);
    banc.Vider();
    for (int essai = 0; essai < 2; ++essai) {
        Repondre(Moyen::Bouton, 3);
        Cliquer(OK);
    }
    const QStringList indices = banc.cues.filter(QStringLiteral("combni"));
    EXPECT_EQ(indices, QStringList{QStringLiteral("combni-1")}) << "the page two before the one printed 1";
    // Forward again, the pages of "5, 7, 9, 10, 12" follow on.
    Repondre(Moyen::Bouton, 5);
    Cliquer(OK);
    ASSERT_EQ(etatlivre.numpage, 9);
    EXPECT_EQ(NumerosImprimes(), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    TournerAvant();
    EXPECT_EQ(NumerosImprimes(), (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
}

std::vector<CasChangement> TousLesChangements() {
    std::vector<CasChangement> cas;
    for (int apres = 0; apres < 7; ++apres)
        for (Moment m : {Moment::PageOeufsAvantQuestion, Moment::PageOeufsApresQuestion, Moment::PageGrivons})
            for (Retour r : {Retour::Aucun, Retour::PageAvant, Retour::PageDeTitre})
                cas.push_back({(apres + 4) % 7, apres, m, r});
    return cas;
}

std::string NomChangement(const ::testing::TestParamInfo<CasChangement>& info) {
    static const char* const moments[] = {"avant_la_pregunta", "despres_de_la_pregunta", "pagina_bitxols"};
    static const char* const retours[] = {"", "_i_tornar_enrere", "_i_tornar_al_titol"};
    return "de" + std::to_string(info.param.avant) + "_a" + std::to_string(info.param.apres) + "_" +
           moments[static_cast<int>(info.param.moment)] + retours[static_cast<int>(info.param.retour)];
}

INSTANTIATE_TEST_SUITE_P(Enseignant, ChangementDeSelection, ::testing::ValuesIn(TousLesChangements()), NomChangement);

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
