// The book opens the windows of the layers above it through their hooks.
#include "soutien/livre.h"

#include "book/lanceurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The hooks as the tests' program set them, put back after each test.
class Crochets : public ::testing::Test {
protected:
    // Starts the book and asserts that its window exists. Vider then clears what the bench
    // recorded during start-up, so each test sees only what its own actions produce.
    void SetUp() override {
        banc.DemarrerLivre();
        ASSERT_TRUE(Form1);
        banc.Vider();
    }
    void TearDown() override { lanceurs() = sauves; }
    // This is initialised when the fixture is built, before SetUp, so it holds the hooks as they
    // were before the test. TearDown assigns them back, which undoes every lanceurs() = {} below.
    Lanceurs sauves = lanceurs();
    Banc banc;
};

struct Cas {
    std::string nom;
    // This is a pointer to one std::function member of Lanceurs, so the same loop can set any hook
    // through .* without naming it.
    std::function<void()> Lanceurs::*crochet;
    std::function<void()> action;  // what the child does in the book
};

TEST_F(Crochets, ChaqueGestionnaireAppelleSonCrochetEtLuiSeul) {
    const std::vector<Cas> cas = {
        {"aide", &Lanceurs::fenetreaide, [] { Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonaide.get())); }},
        {"enseignant", &Lanceurs::fenetreenseignant,
         [] { Banc::Cliquer(Form1.get(), Centre(Form1->entete.boutonenseignant.get())); }},
        {"jaune", &Lanceurs::fenetrejaune, [] { Form1->envenementboutonpj(nullptr); }},
        {"bleue", &Lanceurs::fenetrebleue, [] { Form1->envenementboutonpb(nullptr); }},
        {"rouge", &Lanceurs::fenetrerouge, [] { Form1->envenementboutonpr(nullptr); }},
        {"tous", &Lanceurs::fenetretous, [] { Form1->envenementboutonp(nullptr); }},
    };
    for (const Cas& c : cas) {
        std::string appeles;
        // Clearing all hooks first leaves every hook that is not in the table empty for this case.
        lanceurs() = {};
        // Each hook appends its own case name, taking the name by value and the string by
        // reference. After the action, appeles equals c.nom only if exactly that hook ran once:
        // "aide" followed by a stray "jaune" would give "aidejaune".
        for (const Cas& autre : cas) lanceurs().*autre.crochet = [&appeles, n = autre.nom] { appeles += n; };
        c.action();
        EXPECT_EQ(appeles, c.nom);
    }
    // With no hook set, nothing happens.
    lanceurs() = {};
    for (const Cas& c : cas) c.action();
    EXPECT_TRUE(banc.erreurs.isEmpty());
}

TEST_F(Crochets, LeBoutonOeufCacheLesDeuxLabelsPuisOuvreLaFenetre) {
    ASSERT_TRUE(AllerA(2));
    bool cachesAvant = false;
    int appels = 0;
    lanceurs() = {};
    // The hook notes whether both labels were already hidden at the moment it ran, so the test
    // checks the order (hide first, then open), not only the end state.
    lanceurs().fenetreoeufs = [&] {
        ++appels;
        cachesAvant = !Form1->oeufs.txtcachecombien->Visible() && !Form1->oeufs.cherchesitxt->Visible();
    };
    Banc::Cliquer(Form1.get(), Centre(Form1->oeufs.boutoncboeufs.get()));
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(cachesAvant);
}

}  // namespace
