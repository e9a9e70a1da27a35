// The rules of the answer: what the keys of the keypad and of the keyboard do
// to the answer field, which part of the answer the judge reads, the verdict
// and its cues, and what the chick page says about a judged answer.
#include "zones/jugement.h"
#include "zones/placesreponse.h"
#include "zones/saisie.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct CasChamp {
    const char* nom;
    std::string texte;
    std::string chiffres;
};

// chiffressaisie drops the mask's blanks, but "___" gives "_", so only two blanks are ever removed
// and not every underscore.
TEST(Saisie, LesBlancsDuMasqueNeComptentPas) {
    const CasChamp cas[] = {
        {"vide", "__", ""},
        {"un chiffre et un blanc", "4_", "4"},
        {"blanc puis chiffre", "_7", "7"},
        {"plein", "42", "42"},
        {"texte vide", "", ""},
        {"trois blancs: deux seulement", "___", "_"},
    };
    for (const CasChamp& c : cas) EXPECT_EQ(chiffressaisie(c.texte), c.chiffres) << c.nom;
    // nombresaisie reads an empty field as 0 and ignores a leading zero, so "07" is 7.
    EXPECT_EQ(nombresaisie(""), 0);
    EXPECT_EQ(nombresaisie("07"), 7);
    EXPECT_EQ(nombresaisie("99"), 99);
}

// One keypad press: the field before, the key, the field after, and whether the field then counts
// as the answer.
struct CasTouche {
    const char* nom;
    std::string avant;
    char16_t touche;
    std::string apres;
    bool reponse = true;  // the field becomes the answer
};

// On the keypad a digit is appended while the field has fewer than two digits; on a full field it
// starts a new one-digit number. Backspace drops the last digit; on an empty field it changes
// nothing and the field does not become the answer.
TEST(Saisie, LePaveCompleteUnChiffreEtRecommenceAilleurs) {
    const CasTouche cas[] = {
        {"premier chiffre", "", '1', "1"},
        {"deuxieme chiffre", "1", '2', "12"},
        {"troisieme chiffre: nouveau nombre", "12", '5', "5"},
        {"zero complete", "3", '0', "30"},
        {"efface sur deux chiffres", "12", CODE_RETOUR_ARRIERE, "1"},
        {"efface sur un chiffre", "1", CODE_RETOUR_ARRIERE, ""},
        {"efface sur vide: rien ne change", "", CODE_RETOUR_ARRIERE, "", false},
    };
    for (const CasTouche& c : cas) {
        const EffetTouche e = touchepave(c.avant, c.touche);
        EXPECT_EQ(e.champ, c.apres) << c.nom;
        EXPECT_EQ(e.reponseduchamp, c.reponse) << c.nom;
    }
}

// Like CasTouche, but a keyboard key can also be ignored, which leaves apres empty.
struct CasClavier {
    const char* nom;
    std::string avant;
    char16_t caractere;
    std::optional<std::string> apres;  // nothing: the key does nothing
    bool reponse = true;               // the field becomes the answer
};

// The keyboard follows the keypad for digits and backspace, and Enter keeps the field as it is.
// Letters, space and digits outside '0' to '9', such as U+0663, give no effect at all.
TEST(Saisie, LeClavierEditeLeChampEtEnFaitLaReponse) {
    const CasClavier cas[] = {
        {"4 sur vide", "", u'4', "4"},
        {"2 apres 4", "4", u'2', "42"},
        {"7 sur plein", "42", u'7', "7"},
        {"retour arriere", "42", CODE_RETOUR_ARRIERE, "4"},
        {"retour arriere sur vide: rien ne change", "", CODE_RETOUR_ARRIERE, "", false},
        {"entree garde le champ", "12", CODE_ENTREE, "12"},
        {"entree sur vide: rien ne change", "", CODE_ENTREE, "", false},
        {"lettre", "4", u'a', std::nullopt},
        {"espace", "4", u' ', std::nullopt},
        {"chiffre arabe-indien", "", u'\u0663', std::nullopt},
    };
    for (const CasClavier& c : cas) {
        const std::optional<EffetTouche> e = toucheclavier(c.avant, c.caractere);
        // ASSERT stops the whole test on a mismatch, so *c.apres below is only read when both
        // sides hold a value.
        ASSERT_EQ(e.has_value(), c.apres.has_value()) << c.nom;
        // An ignored key has no field or answer flag to compare.
        if (!e) continue;
        EXPECT_EQ(e->champ, *c.apres) << c.nom;
        EXPECT_EQ(e->reponseduchamp, c.reponse) << c.nom;
    }
}

struct CasLecture {
    const char* nom;
    std::int32_t repbouton, reppanier, repclavier;
    std::string champ;
    std::int32_t lu;
};

// The typed field is read only when repbouton and reppanier are both 0, and its number then
// replaces repclavier (3 becomes 5). Otherwise repclavier comes back unchanged: button 7 with
// field "9" gives 0, or 4 if the keyboard had already given 4.
TEST(Jugement, LeChampNeCompteQueSansBoutonNiPanier) {
    const CasLecture cas[] = {
        {"chiffres tapes sans entree", 0, 0, 0, "12", 12},
        {"champ vide", 0, 0, 0, "", 0},
        {"le champ remplace une ancienne lecture", 0, 0, 3, "5", 5},
        {"deux au panier et 5 tape", 0, 2, 0, "5", 0},
        {"bouton 7 et champ", 7, 0, 0, "9", 0},
        {"bouton et clavier valide", 7, 0, 4, "9", 4},
    };
    for (const CasLecture& c : cas)
        EXPECT_EQ(repclavierjugee(c.repbouton, c.reppanier, c.repclavier, c.champ), c.lu) << c.nom;
}

// The inputs of juge, its expected verdict and error count, and the cue script it must produce.
struct CasJugement {
    const char* nom;
    std::int32_t total, attendu, erreursavant, numdouble;
    bool bonne, pasassez;
    std::int32_t erreursapres;
    Script script;
};

// A right total keeps the error count and plays the praise, a 50000 wait and a page turn. A wrong
// one adds an error: the first replays "bonrep", the second also plays the hint for numdouble, the
// third only turns the page, and the fourth starts over like the first. pasassez holds when the
// total is below the expected count, as 1 against 4 or 0 against 2.
TEST(Jugement, LeVerdictEtSesCues) {
    const CasJugement cas[] = {
        {"juste", 2, 2, 0, 2, true, false, 0, {dire("bravo"), attente(50000), tourner()}},
        {"juste apres deux erreurs", 5, 5, 2, 4, true, false, 2, {dire("bravo"), attente(50000), tourner()}},
        {"premiere erreur, trop", 3, 2, 0, 2, false, false, 1, {attente(20000), dire("bonrep")}},
        {"deuxieme erreur, page 2",
         3,
         2,
         1,
         2,
         false,
         false,
         2,
         {attente(20000), dire("bonrep"), attente(20000), dire("combni-1")}},
        {"deuxieme erreur, double page 4",
         1,
         4,
         1,
         4,
         false,
         true,
         2,
         {attente(20000), dire("bonrep"), attente(20000), dire("combni3")}},
        {"troisieme erreur: la page tourne", 3, 2, 2, 2, false, false, 3, {tourner()}},
        {"reponse vide", 0, 2, 0, 2, false, true, 1, {attente(20000), dire("bonrep")}},
        {"quatrieme erreur: le cycle recommence", 9, 2, 3, 2, false, false, 4, {attente(20000), dire("bonrep")}},
    };
    for (const CasJugement& c : cas) {
        const Jugement j = juge(c.total, c.attendu, c.erreursavant, c.numdouble);
        EXPECT_EQ(j.bonne, c.bonne) << c.nom;
        // pasassez is only compared for wrong answers, so the cases leave it unchecked when the
        // answer is right.
        if (!c.bonne) {
            EXPECT_EQ(j.pasassez, c.pasassez) << c.nom;
        }
        EXPECT_EQ(j.nberreurs, c.erreursapres) << c.nom;
        EXPECT_EQ(j.script, c.script) << c.nom;
    }
}

// For these three double pages the expected number in the cue name is twice the page number minus
// five: 2 gives -1, 4 gives 3, 22 gives 39.
TEST(Jugement, LIndiceNommeLaPageGaucheDeLaDoublePagePrecedente) {
    EXPECT_EQ(cueindice(2), "combni-1");
    EXPECT_EQ(cueindice(4), "combni3");
    EXPECT_EQ(cueindice(22), "combni39");
}

struct CasRetour {
    const char* nom;
    std::int32_t nbreponse;
    bool bonne, pasassez;
    int montres;
    Script script;
};

// grivonsmontres shows the answered count but never more than 14, so 20 shows 14. retour depends
// only on the verdict: a right answer says "autant", while a wrong one names too many or too few,
// and too few also shows the bar with its own cue.
TEST(Retour, LesGrivonsMontresEtCeQueDitLaPage) {
    const CasRetour cas[] = {
        {"juste 5", 5, true, false, 5, {attente(20000), dire("autant")}},
        {"20 au lieu de 5",
         20,
         false,
         false,
         14,
         {attente(20000), dire("repons"), dire("troppan"), attente(10000), dire("deplacgriv")}},
        {"3 au lieu de 5",
         3,
         false,
         true,
         3,
         {attente(20000), dire("repons"), dire("pasac"), attente(10000), dire("deplacgriv"), montrebarre(),
          attente(10000), dire("grivbar")}},
        {"14 tout juste", 14, true, false, 14, {attente(20000), dire("autant")}},
    };
    for (const CasRetour& c : cas) {
        EXPECT_EQ(grivonsmontres(c.nbreponse), c.montres) << c.nom;
        EXPECT_EQ(retour(c.bonne, c.pasassez), c.script) << c.nom;
    }
    // Zero and negative counts show nothing.
    EXPECT_EQ(grivonsmontres(0), 0);
    EXPECT_EQ(grivonsmontres(-3), 0);
}

// Fixed screen positions for ranks of the panel's grivons and for number buttons, checked one
// coordinate at a time.
TEST(Places, LesRangsDuPanneauEtLesBoutonsNombre) {
    EXPECT_EQ(placegrivonpanneau(1).gauche, 10);
    EXPECT_EQ(placegrivonpanneau(5).gauche, 130);
    EXPECT_EQ(placegrivonpanneau(6).haut, 140);
    EXPECT_EQ(placegrivonpanneau(9).gauche, 100);
    EXPECT_EQ(placegrivonpanneau(12).haut, 180);
    EXPECT_EQ(placegrivonpanneau(14).haut, 220);
    EXPECT_EQ(placegrivonpanneau(14).gauche, 40);
    EXPECT_EQ(placeboutonnombre(10).gauche, 280);
    EXPECT_EQ(placeboutonnombre(11).haut, 40);
    EXPECT_EQ(placeboutonnombre(19).gauche, 250);
}

}  // namespace
