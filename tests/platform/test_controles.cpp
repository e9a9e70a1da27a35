// The window toolkit: stacking and hit testing, freeing inside a handler,
// input held back during waits, errors raised inside handlers.
#include "fenetre.h"

#include "platform/application.h"
#include "platform/fenetrees.h"
#include "platform/formes.h"
#include "platform/graphiques.h"
#include "platform/listes.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// The image and the label overlap at (60, 60), and the label, created later, takes that click;
// (20, 20) is only on the image. The label's auto-size is turned off and its bounds set again
// because an auto-sized label takes the size of its text, as a later test shows.
TEST_F(Fenetre, UnClicVaAuControleLePlusHautDansLOrdreDeCreation) {
    Noter(Creer<TImage>(10, 10, 100, 100), QStringLiteral("image1"));
    auto* label = Noter(Creer<TLabel>(50, 50, 100, 100), QStringLiteral("label"));
    label->SetAutoSize(false);
    label->SetBounds(50, 50, 100, 100);
    Banc::Cliquer(fenetre, {60, 60});
    Banc::Cliquer(fenetre, {20, 20});
    EXPECT_EQ(clics, QStringList({QStringLiteral("label"), QStringLiteral("image1")}));
}

// The image is created later and is larger, yet at (50, 50) the panel takes the click both before
// and after the image is brought to the front. At (120, 120), outside the panel, only the image is
// there.
TEST_F(Fenetre, LesControlesFenetresRestentAuDessusDesControlesGraphiques) {
    auto* panneau = Noter(Creer<TPanel>(0, 0, 100, 100), QStringLiteral("panneau"));
    auto* image = Noter(Creer<TImage>(0, 0, 150, 150), QStringLiteral("image"));
    Banc::Cliquer(fenetre, {50, 50});
    image->BringToFront();
    Banc::Cliquer(fenetre, {50, 50});
    Banc::Cliquer(fenetre, {120, 120});
    EXPECT_EQ(clics, QStringList({QStringLiteral("panneau"), QStringLiteral("panneau"), QStringLiteral("image")}));
    (void)panneau;
}

// The two pictures share one rectangle. The later one wins at first; BringToFront lifts the
// earlier one above its sibling.
TEST_F(Fenetre, BringToFrontRemonteUnControleGraphiqueParmiLesSiens) {
    auto* dessous = Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("dessous"));
    Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("dessus"));
    Banc::Cliquer(fenetre, {50, 50});
    dessous->BringToFront();
    Banc::Cliquer(fenetre, {50, 50});
    EXPECT_EQ(clics, QStringList({QStringLiteral("dessus"), QStringLiteral("dessous")}));
}

// The picture is fully transparent and Transparent is set, yet the click still goes to trou, which
// is above fond, and not through it.
TEST_F(Fenetre, LesPixelsTransparentsPrennentAussiLeClic) {
    Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("fond"));
    auto* trou = Noter(Creer<TImage>(0, 0, 50, 70), QStringLiteral("trou"));
    QImage transparente(50, 70, QImage::Format_ARGB32);
    transparente.fill(Qt::transparent);
    trou->Picture()->Assign(transparente);
    trou->SetTransparent(true);
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_EQ(clics, QStringList({QStringLiteral("trou")}));
}

// Of the three pictures over the same point, the hidden one and the freed one are both left out of
// hit testing, and the click falls to the first one created.
TEST_F(Fenetre, UnControleCacheOuLibereNePrendPlusLeClic) {
    Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("fond"));
    auto* cache = Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("cache"));
    auto* libere = Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("libere"));
    cache->Hide();
    libere->Free();
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_EQ(clics, QStringList({QStringLiteral("fond")}));
}

// The press is in a and the release at (110, 120) is inside b. a still gets the release, with
// coordinates that are not clipped to its bounds; since a sits at the window's origin they equal
// the window's. b gets nothing, and a release outside a makes no click.
TEST_F(Fenetre, LeRelachementVaAuControlePresseEnSesCoordonnees) {
    auto* a = Creer<TImage>(0, 0, 50, 50);
    auto* b = Creer<TImage>(100, 100, 50, 50);
    QPoint relache(-1, -1);
    int relachesB = 0;
    a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { relache = QPoint(x, y); };
    b->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { ++relachesB; };
    Noter(a, QStringLiteral("a"));
    Banc::Presser(fenetre, {10, 10});
    Banc::Relacher(fenetre, {110, 120});
    EXPECT_EQ(relache, QPoint(110, 120));  // outside A, not clipped
    EXPECT_EQ(relachesB, 0);
    EXPECT_TRUE(clics.isEmpty());  // released outside: no click
}

// One OnMouseUp for each of the three buttons, in order, but only the left button fires OnClick.
TEST_F(Fenetre, TousLesBoutonsDeLaSourisDonnentLeRelachement) {
    auto* a = Creer<TImage>(0, 0, 50, 50);
    QList<TMouseButton> boutons;
    a->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) { boutons << b; };
    Noter(a, QStringLiteral("a"));
    Banc::Cliquer(fenetre, {5, 5}, Qt::RightButton);
    Banc::Cliquer(fenetre, {5, 5}, Qt::MiddleButton, Qt::ShiftModifier);
    Banc::Cliquer(fenetre, {5, 5});
    EXPECT_EQ(boutons, QList<TMouseButton>({mbRight, mbMiddle, mbLeft}));
    EXPECT_EQ(clics, QStringList({QStringLiteral("a")}));  // only the left button clicks
}

// The handler frees the control through its own Ref. The control stays alive until the handler
// returns, hidden and marked Freed; the Ref reads empty at once, and the QPointer becomes null
// once the deferred deletion is pumped.
TEST_F(Fenetre, LibererUnControleDansSonPropreGestionnaireEstSur) {
    Ref<TImage> image = Creer<TImage>(0, 0, 50, 50);
    QPointer<TImage> garde(image.get());
    bool suite = false;
    image->OnClick = [&](TObject* Sender) {
        image.Free();
        // The handler goes on with its control still alive but gone from the window.
        auto* moi = static_cast<TImage*>(Sender);
        suite = !moi->isVisible() && moi->Freed();
    };
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_TRUE(suite);
    EXPECT_FALSE(image);  // the reference reads empty at once
    Banc::Pomper();
    EXPECT_TRUE(garde.isNull());  // deleted once the handler has returned
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Fenetre, LibererLeParentDansLeGestionnaireDUnEnfant) {
    auto* cadre = Creer<TFrame>(0, 0, 100, 100);
    auto* bouton = Creer<TSpeedButton>(10, 10, 50, 20, cadre);
    QPointer<TFrame> gardeCadre(cadre);
    QPointer<TSpeedButton> gardeBouton(bouton);
    // The frame is freed while its child's handler is still running; after pumping, the frame and
    // the button inside it are both gone.
    bouton->OnClick = [](TObject* Sender) { Liberer(static_cast<TControl*>(Sender)->Parent()); };
    Banc::Cliquer(fenetre, {20, 15});
    Banc::Pomper();
    EXPECT_TRUE(gardeCadre.isNull());
    EXPECT_TRUE(gardeBouton.isNull());
}

// Freeing twice, and Hide, Show and BringToFront on the empty Ref, do nothing. Using it with ->
// inside a handler raises an error instead: the rest of the handler is skipped, and the bench
// records exactly one error.
TEST_F(Fenetre, UneReferenceVideNeFaitRienOuSignaleUneErreur) {
    Ref<TImage> image = Creer<TImage>(0, 0, 50, 50);
    image.Free();
    image.Free();  // twice: nothing
    image.Hide();
    image.Show();
    image.BringToFront();
    auto* declencheur = Creer<TImage>(200, 100, 50, 50);
    bool apres = false;
    declencheur->OnClick = [&](TObject*) {
        image->SetLeft(3);  // a freed control used through its reference
        apres = true;
    };
    Banc::Cliquer(fenetre, {210, 110});
    EXPECT_FALSE(apres);
    ASSERT_EQ(banc.erreurs.size(), 1);
}

// The missing file raises an error inside the handler: apres is never reached, and one message is
// recorded naming both the failure and the file. A second click runs the handler again from the
// start, adding a second avant.
TEST_F(Fenetre, UneErreurDansUnGestionnaireEstMontreeUneFoisEtArreteLaSuite) {
    auto* image = Creer<TImage>(0, 0, 50, 50);
    QStringList etapes;
    image->OnClick = [&](TObject*) {
        etapes << QStringLiteral("avant");
        image->Picture()->LoadFromFile(QStringLiteral("images\\absente.png"));
        etapes << QStringLiteral("apres");
    };
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_EQ(etapes, QStringList({QStringLiteral("avant")}));
    ASSERT_EQ(banc.erreurs.size(), 1);
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("Impossible d'ouvrir le fichier")));
    EXPECT_TRUE(banc.erreurs.first().contains(QStringLiteral("absente.png")));
    // The control still works afterwards.
    Banc::Cliquer(fenetre, {10, 10});
    EXPECT_EQ(etapes.size(), 2);
}

// The click queued by the timer lands on autre while this handler is in its two ProcessMessages
// waits. It is held back, so pendant stays empty, and it is delivered only after the handler has
// noted fin attente.
TEST_F(Fenetre, LEntreePendantUneAttenteEstLivreeApresLeGestionnaire) {
    auto* attente = Creer<TImage>(0, 0, 50, 50);
    auto* autre = Noter(Creer<TImage>(100, 0, 50, 50), QStringLiteral("autre"));
    QStringList pendant;
    attente->OnClick = [&](TObject*) {
        // A click arrives while this handler waits.
        QTimer::singleShot(0, fenetre, [this] { Banc::Cliquer(fenetre, {110, 10}); });
        Application->ProcessMessages(20);
        Application->ProcessMessages(20);
        pendant = clics;
        clics << QStringLiteral("fin attente");
    };
    (void)autre;
    Banc::Cliquer(fenetre, {10, 10});
    Banc::Pomper();
    EXPECT_TRUE(pendant.isEmpty());
    EXPECT_EQ(clics, QStringList({QStringLiteral("fin attente"), QStringLiteral("autre")}));
}

// Built with true, the list frees what leaves it. Remove returns the index the item had, 0 for a,
// and -1 once a is no longer in the list. Destroying the list frees b, which was still in it.
TEST_F(Fenetre, LaListeDeComposantsLibereCeQuOnEnRetire) {
    auto liste = std::make_unique<TComponentList>(true);
    QPointer<TImage> a = Creer<TImage>(0, 0, 10, 10);
    QPointer<TImage> b = Creer<TImage>(0, 0, 10, 10);
    liste->Add(a);
    liste->Add(b);
    EXPECT_EQ(liste->Remove(a), 0);
    EXPECT_EQ(liste->Remove(a), -1);  // not in the list any more: nothing happens
    EXPECT_TRUE(a->Freed());
    EXPECT_FALSE(b->Freed());
    liste.reset();
    EXPECT_TRUE(b->Freed());
}

// With auto-size, four characters make the label wider than two, and a 24-point font makes it at
// least 24 high. Once auto-size is off and the bounds are set again, a longer caption keeps the
// width at 50.
TEST_F(Fenetre, UnLabelAutomatiquePrendLaTailleDeSonTexte) {
    auto* label = Creer<TLabel>(0, 0, 50, 30);
    label->Font().SetSize(24);
    label->SetCaption(QStringLiteral("46"));
    const int etroit = label->Width();
    label->SetCaption(QStringLiteral("4646"));
    EXPECT_GT(label->Width(), etroit);
    EXPECT_GE(label->Height(), 24);
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 50, 30);
    label->SetCaption(QStringLiteral("46464646"));
    EXPECT_EQ(label->Width(), 50);
}

// ShowModal returns only when the modal window closes, so the timer's callback runs inside its
// loop. The click on the window below is dropped there. With caFree the Ref empties on Close, the
// deletion follows once events are pumped, and the window below takes clicks again.
TEST_F(Fenetre, UneFenetreModaleBloqueLesAutresEtSeLibereApres) {
    Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("dessous"));
    Ref<TForm> modale = new TForm();
    modale->SetClientSize(100, 80);
    modale->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    QPointer<TForm> garde(modale.get());
    bool fermee = false;
    QTimer::singleShot(0, fenetre, [&] {
        Banc::Cliquer(fenetre, {10, 10});  // the window below takes no input
        modale->Close();
        fermee = true;
    });
    modale->ShowModal();
    EXPECT_TRUE(fermee);
    EXPECT_TRUE(clics.isEmpty());
    EXPECT_FALSE(modale);
    Banc::Pomper();
    EXPECT_TRUE(garde.isNull());
    Banc::Cliquer(fenetre, {10, 10});  // and takes it again afterwards
    EXPECT_EQ(clics, QStringList({QStringLiteral("dessous")}));
}

struct Depot {
    TObject* cible;
    TObject* source;
    QPoint point;
};

class Glisser : public Fenetre {
protected:
    // A draggable source, and a target that notes the drops it takes.
    void SetUp() override {
        Fenetre::SetUp();
        source = Creer<TImage>(10, 10, 20, 20);
        source->DragMode = dmAutomatic;
        // Noted so that a test can check that a press which starts a drag reaches neither
        // OnMouseDown nor OnClick.
        source->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            clics << QStringLiteral("down");
        };
        Noter(source, QStringLiteral("source"));
        cible = Creer<TImage>(100, 50, 80, 60);
        Accepter(cible);
    }
    void Accepter(TControl* c, bool accepte = true) {
        // accepte is captured by value, since the handler runs long after Accepter has returned.
        c->OnDragOver = [accepte](TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = accepte; };
        c->OnDragDrop = [this](TObject* Sender, TObject* Source, int x, int y) {
            depots.push_back({Sender, Source, {x, y}});
        };
    }
    // A drag from the source to a point of the window.
    void GlisserVers(QPoint arrivee) { Banc::Glisser(fenetre, Centre(source), fenetre, arrivee); }
    TImage* source = nullptr;
    TImage* cible = nullptr;
    std::vector<Depot> depots;
};

// The drop at (130, 70) of the window, on a target at (100, 50), reaches the handler as (30, 20)
// in the target's own coordinates.
TEST_F(Glisser, UnDepotSurUneCibleQuiAccepteDonneSesCoordonnees) {
    GlisserVers({130, 70});
    ASSERT_EQ(depots.size(), 1u);
    EXPECT_EQ(depots[0].cible, cible);
    EXPECT_EQ(depots[0].source, source);
    EXPECT_EQ(depots[0].point, QPoint(30, 20));
    EXPECT_EQ(source->geometry(), QRect(10, 10, 20, 20));  // only a handler moves it
    EXPECT_TRUE(clics.isEmpty());                          // the press started the drag: no mouse-down, no click
}

// One target with no handler, one that refuses, and the bare window: none of the three drops is
// recorded.
TEST_F(Glisser, UneCibleSansGestionnaireOuQuiRefuseNeRecoitRien) {
    auto* sansGestionnaire = Creer<TImage>(200, 50, 50, 50);
    auto* refuse = Creer<TImage>(200, 120, 50, 50);
    Accepter(refuse, false);
    GlisserVers({220, 70});
    GlisserVers({220, 140});
    GlisserVers({280, 190});  // over the window itself
    EXPECT_TRUE(depots.empty());
    (void)sansGestionnaire;
}

// A disabled target, then a hidden one, over the accepting target: both drops go to the target
// below.
TEST_F(Glisser, UneCibleCacheeOuInactiveLaisseLaPlaceACeQuiEstDessous) {
    auto* dessus = Creer<TImage>(100, 50, 80, 60);
    Accepter(dessus);
    dessus->SetEnabled(false);
    GlisserVers({130, 70});
    dessus->SetEnabled(true);
    dessus->Hide();
    GlisserVers({130, 70});
    ASSERT_EQ(depots.size(), 2u);
    EXPECT_EQ(depots[0].cible, cible);
    EXPECT_EQ(depots[1].cible, cible);
}

// The other window's target sits at (20, 20), so a drop at (50, 40) in that window arrives as (30,
// 20).
TEST_F(Glisser, UnDepotDansUneAutreFenetreDuProgramme) {
    TForm autre;
    autre.SetClientSize(200, 150);
    autre.SetLeft(400);
    autre.SetTop(0);
    autre.Show();
    Banc::Pomper();
    auto* cibleAutre = new TImage(&autre);
    cibleAutre->SetParent(&autre);
    cibleAutre->SetBounds(20, 20, 100, 100);
    Accepter(cibleAutre);
    Banc::Glisser(fenetre, Centre(source), &autre, {50, 40});
    ASSERT_EQ(depots.size(), 1u);
    EXPECT_EQ(depots[0].cible, cibleAutre);
    EXPECT_EQ(depots[0].point, QPoint(30, 20));
}

// The press at (15, 15) is on the source; (120, 60) and (125, 65) are inside the target, and (250,
// 150) is outside it. This gives enter, move, leave, and no drop because the release happens
// outside the target.
TEST_F(Glisser, LeSurvolAnnonceEntreeMouvementEtSortie) {
    QList<TDragState> etats;
    cible->OnDragOver = [&](TObject*, TObject*, int, int, TDragState etat, bool& Accept) {
        etats << etat;
        Accept = true;
    };
    QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, {15, 15});
    QTest::mouseMove(fenetre->windowHandle(), {120, 60});
    QTest::mouseMove(fenetre->windowHandle(), {125, 65});
    QTest::mouseMove(fenetre->windowHandle(), {250, 150});
    QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, {250, 150});
    Banc::Pomper();
    EXPECT_EQ(etats, QList<TDragState>({dsDragEnter, dsDragMove, dsDragLeave}));
    EXPECT_TRUE(depots.empty());
}

// At 96 pixels per inch, 16 points is 16 × 96 / 72 ≈ 21.3, which gives 21 pixels. A negative
// height is taken as pixels, 11, and back in points that is 11 × 72 / 96 = 8.25, which gives 8.
TEST(Police, LaTailleEnPointsDonneDesPixelsA96Ppp) {
    TFont police;
    police.SetSize(16);
    EXPECT_EQ(police.VersQFont().pixelSize(), 21);
    police.SetHeight(-11);
    EXPECT_EQ(police.VersQFont().pixelSize(), 11);
    EXPECT_EQ(police.Size(), 8);
}

}  // namespace

namespace {

QImage bleue(int cote) {
    QImage image(cote, cote, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// A picture hides what lies under it only where it covers its control.
TEST_F(Fenetre, UneImagePlusPetiteQueSonControleLaisseVoirLeFond) {
    // On the red window, a 50 × 50 picture drawn unstretched in a 100 × 100 control is blue at
    // (25, 25) but leaves red at (75, 75). The stretched copy covers its whole control, so (240,
    // 90) is blue.
    fenetre->SetColor(clRed);
    const QImage carre = bleue(50);
    auto* petite = Creer<TImage>(0, 0, 100, 100);
    petite->Picture()->Assign(carre);
    auto* etiree = Creer<TImage>(150, 0, 100, 100);
    etiree->SetStretch(true);
    etiree->Picture()->Assign(carre);
    const QImage ecran = fenetre->grab().toImage();
    EXPECT_EQ(ecran.pixelColor(25, 25), QColor(Qt::blue));
    EXPECT_EQ(ecran.pixelColor(75, 75), VersQColor(clRed));
    EXPECT_EQ(ecran.pixelColor(240, 90), QColor(Qt::blue));
}

// Counts the paintings of one widget.
struct Peintures : QObject {
    int n = 0;
    // Returning false only counts the event and lets it through, so the widget still paints.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

// The pointer going over a page, or a click on it, paints its pictures no
// more: only a control that looks otherwise under the pointer or held down
// (a flat button's relief) is painted again as the pointer enters, presses,
// releases and leaves it.
TEST_F(Fenetre, SeulUnControleQuiChangeSousLePointeurEstRepeintAuSurvolEtAuClic) {
    // The events go straight to each control, so no other widget can take them. The picture must
    // not repaint at all, while the flat button repaints once on each of enter, press, release and
    // leave.
    auto* image = Creer<TImage>(0, 0, 100, 100);
    image->Picture()->Assign(bleue(100));
    auto* bouton = Creer<TSpeedButton>(150, 0, 100, 28);
    bouton->SetFlat(true);
    bouton->SetCaption(QStringLiteral("Ajuda"));
    Banc::Pomper();
    const struct {
        TControl* controle;
        int attendues;
    } cas[] = {{image, 0}, {bouton, 4}};
    for (const auto& c : cas) {
        Peintures peintures;
        c.controle->installEventFilter(&peintures);
        const QPointF p(5, 5);
        QEnterEvent entree(p, p, c.controle->mapToGlobal(p));
        QCoreApplication::sendEvent(c.controle, &entree);
        Banc::Pomper();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent souris(type, p, c.controle->mapToGlobal(p), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c.controle, &souris);
            Banc::Pomper();
        }
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(c.controle, &sortie);
        Banc::Pomper();
        c.controle->removeEventFilter(&peintures);
        EXPECT_EQ(peintures.n, c.attendues) << (c.controle == image ? "picture" : "flat button");
    }
}

}  // namespace
