// The main menu of a window: its bar above the client area, a drop-down whose
// opening runs a handler, a default item in bold, a disabled item.
#include "fenetre.h"

#include "platform/graphiques.h"
#include "platform/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Fixture with a window of 419 by 563, one picture at the origin and a main menu of four top-level
// items, the first holding two sub-items. Each item's click appends its caption to clics, the list
// the clicks on noted pictures also reach, so the tests compare the order of handled clicks.
class Menu : public Fenetre {
protected:
    void SetUp() override {
        Fenetre::SetUp();
        fenetre->SetBounds(0, 0, 419, 563);
        // The picture is made before the menu is set, so the first test can check that it keeps
        // its top of 0 once the bar takes its rows.
        fond = Noter(Creer<TImage>(0, 0, 100, 100), QStringLiteral("fond"));
        menu = new TMainMenu(fenetre);
        pedagogie = Item(menu->Items(), "Pedagogia");
        objectifs = Item(pedagogie, "Objectius");
        outils = Item(pedagogie, "Eines");
        choix = Item(menu->Items(), "Tria del llibre");
        // choix becomes the default item and resultats is disabled: the two states the third test
        // reads back from the bar's actions.
        choix->SetDefault(true);
        resultats = Item(menu->Items(), "Résultats");
        resultats->SetEnabled(false);
        retour = Item(menu->Items(), "Retorn al llibre");
        // The menu is attached only once every item exists, and the pump runs before any test
        // reads the bar's layout.
        fenetre->SetMenu(menu);
        Banc::Pomper();
    }
    // Makes an item owned by the window, hooks its click to record the caption and adds it under
    // parent. The title is read as UTF-8, so "Résultats" keeps its accent and matches the searches
    // by QString::fromUtf8.
    TMenuItem* Item(TMenuItem* parent, const char* titre) {
        auto* item = new TMenuItem(fenetre);
        item->SetCaption(QString::fromUtf8(titre));
        // The item is captured by pointer, so the caption recorded is the one it has when clicked.
        item->OnClick = [this, item](TObject*) { clics << item->Caption(); };
        parent->Add(item);
        return item;
    }
    // Matches an action by exact text among the widget's own actions and gives nullptr when none
    // matches, which CliquerBarre turns into a failed assertion.
    QAction* Action(QWidget* ou, const QString& titre) {
        for (QAction* a : ou->actions())
            if (a->text() == titre) return a;
        return nullptr;
    }
    void CliquerBarre(const QString& titre) {
        QMenuBar* barre = menu->Barre();
        QAction* a = Action(barre, titre);
        ASSERT_NE(a, nullptr) << titre.toStdString();
        // Clicks the centre of the action's rectangle on the bar, so the click goes through the
        // bar as a mouse click would.
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(a).center());
        Banc::Pomper();
    }
    TImage* fond = nullptr;
    TMainMenu* menu = nullptr;
    TMenuItem *pedagogie, *objectifs, *outils, *choix, *resultats, *retour;
};

// The window keeps its outer height of 563, while the client height is 563 less 25 and less the
// bar's 19 rows, that is 519.
TEST_F(Menu, LaZoneClienteEstPlusBasseDeDixNeufPixels) {
    EXPECT_EQ(fenetre->Height(), 563);
    EXPECT_EQ(fenetre->ClientHeight(), 563 - 25 - 19);
    EXPECT_EQ(fond->Top(), 0);  // placed before the menu came, it keeps its place
    auto* apres = Noter(Creer<TImage>(200, 0, 50, 50), QStringLiteral("apres"));
    EXPECT_EQ(apres->Top(), 0);
    // Both clicks at a y of 19 + 5 reach pictures whose Top is 0, so client y 0 lies under the
    // 19-row bar.
    Banc::Cliquer(fenetre, {10, 19 + 5});
    Banc::Cliquer(fenetre, {210, 19 + 5});
    EXPECT_EQ(clics, QStringList({QStringLiteral("fond"), QStringLiteral("apres")}));
    EXPECT_EQ(menu->Barre()->geometry(), QRect(0, 0, 413, 19));
}

// The drop-down is opened, hidden by hand, then opened again: its handler runs at each opening,
// and choosing Eines runs that item's own handler after them.
TEST_F(Menu, OuvrirLaListeLanceSonGestionnaireAChaqueFois) {
    CliquerBarre(QStringLiteral("Pedagogia"));
    QMenu* liste = Action(menu->Barre(), QStringLiteral("Pedagogia"))->menu();
    ASSERT_TRUE(liste->isVisible());
    liste->hide();
    Banc::Pomper();
    CliquerBarre(QStringLiteral("Pedagogia"));
    ASSERT_TRUE(liste->isVisible());
    QTest::mouseClick(liste, Qt::LeftButton, {},
                      liste->actionGeometry(Action(liste, QStringLiteral("Eines"))).center());
    Banc::Pomper();
    EXPECT_EQ(clics, QStringList({QStringLiteral("Pedagogia"), QStringLiteral("Pedagogia"), QStringLiteral("Eines")}));
}

// Bold and enabled states are read from the bar's actions. Clicking the disabled Résultats adds
// nothing to clics, while the two enabled items each add their caption.
TEST_F(Menu, LElementParDefautEnGrasLElementInactifNeSeChoisitPas) {
    EXPECT_TRUE(Action(menu->Barre(), QStringLiteral("Tria del llibre"))->font().bold());
    EXPECT_FALSE(Action(menu->Barre(), QStringLiteral("Retorn al llibre"))->font().bold());
    QAction* inactif = Action(menu->Barre(), QString::fromUtf8("Résultats"));
    EXPECT_FALSE(inactif->isEnabled());
    CliquerBarre(QString::fromUtf8("Résultats"));
    CliquerBarre(QStringLiteral("Tria del llibre"));
    CliquerBarre(QStringLiteral("Retorn al llibre"));
    EXPECT_EQ(clics, QStringList({QStringLiteral("Tria del llibre"), QStringLiteral("Retorn al llibre")}));
}

}  // namespace

// The opened drop-down's window title is the item's caption.
TEST_F(Menu, LaListeOuverteNePortePasLeTitreDuProgramme) {
    QMenu* liste = Action(menu->Barre(), QStringLiteral("Pedagogia"))->menu();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Pedagogia"));
}
