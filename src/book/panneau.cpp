// The answer panel over the right-hand page: number buttons, panel chicks and
// the basket they go into, the answer field with its keypad, and the OK
// button below. Opening it starts an empty answer and a new count aloud.
#include "imagespages.h"
#include "tform1.h"

#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/pages.h"
#include "zones/placesreponse.h"
#include "zones/repliques.h"

// Resets the answer and the count aloud and records the question's page before the state check, so
// even a refused call clears them. Only states 0 and 2 build a panel, and a build ends in state 1.
void TForm1::combiengrivpgsuiv() {
    etatreponse = {};
    etatcomptine = {};
    etatlivre.pagequestion = etatlivre.numpage;
    if (etatlivre.etatquestion != 0 && etatlivre.etatquestion != 2) return;

    auto* panel = Nouveau<TPanel>(this, {PANNEAU.gauche, PANNEAU.haut, PANNEAU.largeur, PANNEAU.hauteur});
    reponse.panneaureponse = panel;
    // The transient list owns the panel; its children below are created with the panel as owner
    // and go with it.
    transitoires->Add(panel);
    panel->SetEnabled(true);
    panel->SetColor(clWhite);
    panel->BorderStyle = bsNone;
    panel->BevelInner = bvNone;
    panel->BevelOuter = bvNone;
    panel->SetCaption(QString());
    // From here on the window's key presses go to FormKeyPress, the same handler as the answer
    // field's.
    OnKeyPress = Gestionnaire(this, &TForm1::FormKeyPress);
    remplissage(panel);

    // The OK button of an earlier panel has been hidden since its page was
    // left: it goes now, so that one OK button at most stays on the window.
    if (reponse.boutonok) transitoires->Remove(reponse.boutonok.get());
    auto* ok = Nouveau<TBitBtn>(this, {BOUTON_OK.gauche, BOUTON_OK.haut, BOUTON_OK.largeur, BOUTON_OK.hauteur});
    reponse.boutonok = ok;
    transitoires->Add(ok);
    ok->SetCaption(QStringLiteral("Ok"));
    ok->Font().SetColor(clRed);
    ok->OnClick = Gestionnaire(this, &TForm1::validation);
    // State 1 marks the panel as open: while it holds, further calls only reset the answer state
    // and build nothing.
    etatlivre.etatquestion = 1;
}

// Hides the egg page's question picture and search label under the panel, then builds its children
// in order: panel chicks, basket, basket chicks, field, keypad, number buttons.
void TForm1::remplissage(TPanel* panel) {
    oeufs.cachecombien.Hide();
    oeufs.cherchesitxt.Hide();
    // Starts from empty references, so no slot still names a control of an earlier panel.
    panneau = {};

    // Slot k here and slot k of the basket are a pair: clicking one hides it and shows the other,
    // so each chick sits in one place at a time.
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k) {
        const Place p = placegrivonpanneau(k);
        auto* grivon = Nouveau<TImage>(panel, {p.gauche, p.haut, p.largeur, p.hauteur});
        panneau.grivonspanneau[k] = grivon;
        grivon->SetCursor(crHandPoint);
        ChargeImage(grivon->Picture(), CheminImage(imagespages::GRIVON_PANNEAU), SiEchec::Continuer);
        grivon->OnClick = Gestionnaire(this, &TForm1::grivverspani);
    }

    auto* panier = Nouveau<TImage>(panel, {PANIER.gauche, PANIER.haut, PANIER.largeur, PANIER.hauteur});
    panneau.imagepanier = panier;
    ChargeImage(panier->Picture(), CheminImage(imagespages::PANIER), SiEchec::Continuer);

    // Built hidden: a basket chick shows only once its panel chick has been clicked.
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k) {
        const Place& p = placesgrivonspanier[static_cast<std::size_t>(k)];
        auto* grivon = Nouveau<TImage>(panel, {p.gauche, p.haut, p.largeur, p.hauteur});
        panneau.grivonspanier[k] = grivon;
        grivon->Hide();
        grivon->SetTransparent(true);
        grivon->SetCursor(crHandPoint);
        ChargeImage(grivon->Picture(), CheminImage(imagespages::GRIVON_PANNEAU), SiEchec::Continuer);
        grivon->OnClick = Gestionnaire(this, &TForm1::paniversgriv);
    }

    auto* saisie = Nouveau<TMaskEdit>(panel, {SAISIE.gauche, SAISIE.haut, SAISIE.largeur, SAISIE.hauteur});
    panneau.saisie = saisie;
    // MaxLength 2 and the mask 99 keep the field to two digits, such as 14.
    saisie->MaxLength = 2;
    saisie->Font().SetColor(clBlack);
    saisie->SetEnabled(true);
    saisie->SetColor(clAqua);
    saisie->SetEditMask(QStringLiteral("99;0;_"));
    saisie->OnKeyPress = Gestionnaire(this, &TForm1::FormKeyPress);

    auto* clavier = Nouveau<TImage>(panel, {CLAVIER.gauche, CLAVIER.haut, CLAVIER.largeur, CLAVIER.hauteur});
    panneau.imageclavier = clavier;
    clavier->SetTransparent(true);
    ChargeImage(clavier->Picture(), CheminImage(imagespages::CLAVIER), SiEchec::Continuer);

    // touches[i] matches touchesclavier[i] one to one; touches has 11 slots, so the table must
    // hold 11 keys at most.
    for (std::size_t i = 0; i < touchesclavier.size(); ++i) {
        const Place& p = touchesclavier[i].p;
        auto* t = Nouveau<TSpeedButton>(panel, {p.gauche, p.haut, p.largeur, p.hauteur});
        panneau.touches[i] = t;
        t->SetFlat(true);
        t->SetTransparent(true);
        t->Compose = true;
        t->OnClick = Gestionnaire(this, &TForm1::saisieclavier);
    }

    // The child's last tap among them is her answer, however many came
    // while the book was speaking.
    const int unchoix = NouveauGroupeChoix();
    // Buttons fill boutonsnombre from slot 1 up to NB_BOUTONS_NOMBRE, which must therefore stay at
    // 19 or below; their caption is their number.
    for (int n = 1; n <= NB_BOUTONS_NOMBRE; ++n) {
        const Place p = placeboutonnombre(n);
        auto* b = Nouveau<TBitBtn>(panel, {p.gauche, p.haut, p.largeur, p.hauteur});
        panneau.boutonsnombre[n] = b;
        b->SetCursor(crHandPoint);
        b->SetCaption(QString::number(n));
        b->Font().SetColor(clNavy);
        b->Margin = -1;
        b->OnClick = Gestionnaire(this, &TForm1::direcomptine);
        b->GroupeChoix = unchoix;
    }

    // The first panel of the run says how to answer.
    if (estpremierepageoeufs(etatlivre.numpage) && etatlivre.consignesdites == 0) {
        // Pending events are handled first so the panel shows before the three cues play;
        // consignesdites set to 1 keeps the cues off later panels.
        Application->ProcessMessages(50000);
        dit(repliques::clicbd);
        dit(repliques::panier);
        dit(repliques::clavier);
        etatlivre.consignesdites = 1;
    }
}

namespace {

// The slot (1..14) of the control among the slots, or 0.
int slotde(const Ref<TImage> (&cases)[NB_CASES_GRIVONS + 1], TObject* controle) {
    // Slot 0 is never searched, so 0 can mean "not found", which is also the result for a null
    // control.
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k)
        if (controle && cases[k].get() == controle) return k;
    return 0;
}

}  // namespace

void TForm1::grivverspani(TObject* Sender) {
    // Clicks that arrive once the panel is freed do nothing.
    if (!reponse.panneaureponse) return;
    const int k = slotde(panneau.grivonspanneau, Sender);
    if (k == 0) return;
    panneau.grivonspanneau[k].Hide();
    panneau.grivonspanier[k].Show();
    ecrischamp(QString());
    // The designated initializer resets every other field of saisie to its default and keeps only
    // the basket count, raised by one, e.g. 3 becomes 4.
    etatreponse.saisie = {.reppanier = etatreponse.saisie.reppanier + 1};
}

void TForm1::paniversgriv(TObject* Sender) {
    if (!reponse.panneaureponse) return;
    const int k = slotde(panneau.grivonspanier, Sender);
    if (k == 0) return;
    panneau.grivonspanier[k].Hide();
    panneau.grivonspanneau[k].Show();
    // Same reset as above: the other fields of saisie go back to their defaults and the basket
    // count drops by one, e.g. 4 becomes 3.
    etatreponse.saisie = {.reppanier = etatreponse.saisie.reppanier - 1};
}

// Every chick goes back out of the basket; the basket count in etatreponse is left unchanged here.
void TForm1::rangegrivons() {
    for (int k = 1; k <= NB_CASES_GRIVONS; ++k) {
        panneau.grivonspanneau[k].Show();
        panneau.grivonspanier[k].Hide();
    }
}
