/*
 * Runs one counting window from opening to close. It snapshots the page when created, and on its
 * first activation builds the answer field and button, speaks, and then builds the workspace in a
 * fixed order: stickers, baskets and big picture, eraser, exit. Keys and the Ok button go to
 * juger, which closes the window on a right answer or, on a wrong one, enlarges it and speaks a
 * hint chosen by the number of wrong answers so far. Speech and message pumping can free the
 * window midway, so every step after one is guarded by a QPointer and fermee().
 */
#include "fenetrecomptage.h"

#include "book/imagespages.h"
#include "book/parole.h"
#include "book/tform1.h"

#include "platform/application.h"
#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/repliques.h"

#include <QPointer>

namespace {

// Both waits of the design: the window repaints, input waits its turn.
constexpr long ATTENTE = 50000;

// The basket grid: two per row, 96 pixels apart, the odd ones on the left.
QRect placepanier(int k) {
    // Example: k=1 gives (8,104), k=2 gives (200,104) and k=3 gives (8,200).
    return {(k % 2) ? 8 : 200, 104 + 96 * ((k - 1) / 2), 177, 90};
}

}  // namespace

// p_ is a reference, so the parameter struct must outlive the window.
TFenetreComptage::TFenetreComptage(const ParametresComptage& parametres) : p_(parametres) {
    SetCaption(p_.titre);
    SetColor(p_.couleur);
    OnCreate = Gestionnaire(this, &TFenetreComptage::FormCreate);
    OnActivate = Gestionnaire(this, &TFenetreComptage::FormActivate);
    OnKeyPress = Gestionnaire(this, &TFenetreComptage::FormKeyPress);
    OnClose = Gestionnaire(this, &TFenetreComptage::FormClose);
}

void TFenetreComptage::FormCreate(TObject*) {
    SetHeight(HAUTEUR_OUVERTURE);
    SetWidth(p_.largeurpetite);
    // The window opens at the book window's left plus 25, and below its top by the member's
    // offset.
    SetTop(Form1->Top() + p_.decalagehaut);
    SetLeft(Form1->Left() + 25);
    SetBorderStyle(bsDialog);
    if (p_.videicone) SetIcon(QImage());
    // Everything the page decides is read now, so the window keeps the
    // answer and the pictures of its page while the book turns on.
    page_ = page();
    if (page_.reponsejuste) reponsejuste_ = *page_.reponsejuste;
    nbfautes_ = 0;
}

void TFenetreComptage::FormActivate(TObject*) {
    // Activation comes again each time the window regains focus; only the first one builds the
    // window.
    if (construite_) return;
    construite_ = true;
    QPointer<TFenetreComptage> moi(this);

    auto* champ = Nouveau<TMaskEdit>(this, {10, 10, 30, 30});
    champ->Font().SetColor(clBlack);
    champ->SetColor(p_.couleurchamp);
    champ->SetEnabled(true);
    champ->SetEditMask(p_.masque);
    champ->OnKeyPress = Gestionnaire(this, &TFenetreComptage::FormKeyPress);
    if (p_.largeurretrecie > 0) champ->OnEnter = Gestionnaire(this, &TFenetreComptage::reduitfenetre);
    editreponse = champ;
    auto* bouton = Nouveau<TButton>(this, {60, 10, 30, 20});
    bouton->Font().SetColor(clRed);
    bouton->SetCaption(QStringLiteral("Ok"));
    bouton->SetEnabled(true);
    bouton->OnKeyPress = Gestionnaire(this, &TFenetreComptage::FormKeyPress);
    bouton->OnClick = Gestionnaire(this, &TFenetreComptage::reponse);
    boutonreponse = bouton;

    // Each of these waits and speeches may pump events that close and free this window, so the
    // later steps stop once it is gone.
    Application->ProcessMessages(ATTENTE);
    if (!moi || fermee()) return;
    dit(p_.cueouverture);
    if (!moi || fermee()) return;
    dit(repliques::ecris);
    if (!moi || fermee()) return;
    // The stickers must exist before creationimages, which brings them in front of the pictures.
    creationpastill();
    creationimages();
    gommegomet();
    sortie();
}

void TFenetreComptage::FormKeyPress(TObject*, QChar& Key) {
    const QChar touche = Key;
    // The handler writes the field itself; the field takes no key on its own.
    Key = QChar();
    // Any key first shrinks an enlarged window, which also clears the field and puts the stickers
    // back; juger is told whether that happened.
    const bool retreci = retrecit();
    if (!editreponse) return;
    // The first digit after a judged answer starts a new answer.
    const bool chiffre = touche >= QLatin1Char('0') && touche <= QLatin1Char('9');
    // Example: with a judged "12" in the field, typing 5 passes an empty text, so touchechamp
    // builds on "" rather than "12".
    const EffetChamp effet = touchechamp(jugee_ && chiffre ? QString() : editreponse->Text(), touche);
    if (effet.change) {
        editreponse->SetText(effet.texte);
        jugee_ = false;
    }
    if (effet.juge) juger(retreci);
}

void TFenetreComptage::reponse(TObject*) {
    juger(false);
}

void TFenetreComptage::juger(bool vientderetrecir) {
    if (!editreponse) return;
    QPointer<TFenetreComptage> moi(this);
    jugee_ = true;
    // Blanks are stripped before judging.
    switch (juge(sansblancs(editreponse->Text()), reponsejuste_, vientderetrecir)) {
        case Verdict::Juste:
            dit(repliques::bravo);
            // dit may have closed the window already, and Close on a freed window is avoided.
            if (moi && !fermee()) Close();
            return;
        case Verdict::Redemander:
            dit(repliques::ecris);
            return;
        case Verdict::Faux:
            break;
    }
    // The count goes up before the hint is chosen, so the first wrong answer gives the first hint.
    ++nbfautes_;
    affichefenetre();
    Application->ProcessMessages(ATTENTE);
    if (!moi || fermee()) return;
    dit(repliques::bonrep);
    if (!moi || fermee()) return;
    dit(indice(p_.indices, nbfautes_));
    if (!moi || fermee()) return;
    if (p_.remetapresfaute) nettoiegommettes(this);
}

void TFenetreComptage::affichefenetre() {
    SetHeight(p_.hauteurgrande);
    SetWidth(p_.largeurgrande);
}

bool TFenetreComptage::retrecit() {
    // A window without a shrink width, or one already at the opening height, is left as it is.
    if (p_.largeurretrecie <= 0 || Height() <= HAUTEUR_OUVERTURE) return false;
    SetHeight(HAUTEUR_OUVERTURE);
    SetWidth(p_.largeurretrecie);
    if (editreponse) editreponse->Clear();
    nettoiegommettes(this);
    return true;
}

void TFenetreComptage::reduitfenetre(TObject*) {
    retrecit();
}

void TFenetreComptage::creationpastill() {
    // All 42 exist, hidden, before any shows, as the eraser expects of a full set.
    std::array<TImage*, NB_GOMMETTES + 1> nouvelles{};
    // Index 0 stays empty, so sticker k sits at gommettes[k].
    for (int k = 1; k <= NB_GOMMETTES; ++k) {
        const QPoint place = p_.gommettesdispersees ? placegommettetous(k) : placegommette(k);
        nouvelles[static_cast<std::size_t>(k)] = Nouveau<TImage>(this, {place.x(), place.y(), 15, 15});
        nouvelles[static_cast<std::size_t>(k)]->Hide();
        gommettes[static_cast<std::size_t>(k)] = nouvelles[static_cast<std::size_t>(k)];
    }
    // The second pass shows each sticker and loads its colour's picture only once the whole set
    // exists.
    for (int k = 1; k <= NB_GOMMETTES; ++k) {
        TImage* g = nouvelles[static_cast<std::size_t>(k)];
        g->Show();
        g->SetStretch(true);
        g->DragMode = dmAutomatic;
        ChargeImage(g->Picture(), CheminImage(QStringLiteral("pastill%1.png").arg(couleurgommette(k))),
                    SiEchec::Continuer);
    }
}

void TFenetreComptage::creationimages() {
    auto cible = [this](TImage* image) {
        image->SetStretch(true);
        image->OnDragDrop = Gestionnaire(this, &TFenetreComptage::ImageDragDrop);
        image->OnDragOver = Gestionnaire(this, &TFenetreComptage::ImageOnDragOver);
    };
    nombrepanier.assign(static_cast<std::size_t>(p_.nbpaniers), 0);
    for (int k = 1; k <= p_.nbpaniers; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        auto* panier = Nouveau<TImage>(this, placepanier(k));
        paniers.push_back(panier);
        if (page_.premierfichierpanier.isEmpty()) {
            // at() throws when the page lists fewer pictures or numbers than the window has
            // baskets.
            ChargeImage(panier->Picture(), page_.fichierspaniers.at(i), SiEchec::Continuer);
            nombrepanier[i] = page_.nombrespaniers.at(i);
        } else {
            ChargeImage(panier->Picture(), page_.premierfichierpanier, SiEchec::Continuer);
        }
        cible(panier);
    }
    auto* grande = Nouveau<TImage>(this, p_.placegrandeimage);
    grande->SetProportional(true);
    grandeimage = grande;
    ChargeImage(grande->Picture(), CheminImage(PANIER_EN_ATTENTE), SiEchec::Continuer);
    cible(grande);
    if (!page_.premierfichierpanier.isEmpty()) {
        for (int k = 1; k <= p_.nbpaniers; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            if (i >= page_.fichierspaniers.size()) break;
            ChargeImage(paniers[i]->Picture(), page_.fichierspaniers[i], SiEchec::Continuer);
            nombrepanier[i] = page_.nombrespaniers[i];
        }
    }
    if (!page_.fichiergrandeimage.isEmpty())
        ChargeImage(grande->Picture(), page_.fichiergrandeimage, SiEchec::Continuer);
    // The pictures lie behind the stickers, which were made before them.
    for (int k = 1; k <= NB_GOMMETTES; ++k) gommettes[static_cast<std::size_t>(k)].BringToFront();
    if (p_.nbpaniers > 0) zonenbre();
}

void TFenetreComptage::zonenbre() {
    for (int k = 1; k <= p_.nbpaniers; ++k) {
        const QRect r = placepanier(k);
        // Each number button sits 72 pixels into its basket, along the basket's top edge.
        auto* zone = Nouveau<TSpeedButton>(this, {r.x() + 72, r.y(), 36, 25});
        zone->SetFlat(true);
        zone->SetTransparent(true);
        zone->SetEnabled(true);
        // k is captured by value, so each button speaks its own basket.
        zone->OnClick = [this, k](TObject*) { ditnbp(k); };
        zonesnombre.push_back(zone);
    }
}

void TFenetreComptage::ditnbp(int k) {
    // Out-of-range k, including before the baskets exist, says nothing.
    if (k < 1 || k > static_cast<int>(nombrepanier.size())) return;
    direnombre(static_cast<std::uint32_t>(nombrepanier[static_cast<std::size_t>(k - 1)]));
}

void TFenetreComptage::gommegomet() {
    auto* g = Nouveau<TImage>(this, {p_.gommegauche, 1, 49, 49});
    g->SetStretch(true);
    gomme = g;
    ChargeImage(g->Picture(), p_.fichiergomme, SiEchec::Continuer);
    // The eraser frees every sticker and builds a fresh set at the starting places, then runs the
    // member's extras.
    g->OnClick = Gestionnaire(this, &TFenetreComptage::nettoiegommettes);
    // The book remembers where the mouse went down last, on the eraser too.
    g->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int x, int y) { TForm1::notesouris(x, y); };
}

void TFenetreComptage::sortie() {
    auto* s = Nouveau<TImage>(this, {p_.placesortie.x(), p_.placesortie.y(), 90, 45});
    s->SetStretch(true);
    imagesortie = s;
    ChargeImage(s->Picture(), p_.fichiersortie, SiEchec::Continuer);
    s->OnClick = Gestionnaire(this, &TFenetreComptage::fin);
}

void TFenetreComptage::nettoiegommettes(TObject*) {
    effacegommettes();
    creationpastill();
    extrasgomme();
}

void TFenetreComptage::effacegommettes() {
    for (int k = 1; k <= NB_GOMMETTES; ++k) gommettes[static_cast<std::size_t>(k)].Free();
}

void TFenetreComptage::fin(TObject*) {
    QPointer<TFenetreComptage> moi(this);
    dit(repliques::aurevoir);
    // The goodbye speech can close the window itself, so Close runs only if it still stands.
    if (moi && !fermee()) Close();
}

int TFenetreComptage::numerogommette(const QObject* controle) const {
    if (!controle) return 0;
    // A linear search over the 42 stickers; a control that is not one of them gives 0.
    for (int k = 1; k <= NB_GOMMETTES; ++k)
        if (gommettes[static_cast<std::size_t>(k)].get() == controle) return k;
    return 0;
}

void TFenetreComptage::ImageOnDragOver(TObject* Sender, TObject* Source, int, int, TDragState, bool& Accept) {
    Accept = accepte(Sender, Source);
}

void TFenetreComptage::ImageDragDrop(TObject* Sender, TObject* Source, int X, int Y) {
    const int k = numerogommette(Source);
    // A chick dragged from the book, or anything else, is taken and left alone.
    if (k == 0) return;
    // X and Y are relative to the drop target, so the target's place on the window is added; the
    // big picture's offset is used unless the target is a basket.
    QPoint decalage = p_.decalagegrandeimage;
    for (std::size_t i = 0; i < paniers.size(); ++i)
        if (paniers[i].get() == Sender) decalage = placepanier(static_cast<int>(i) + 1).topLeft() - QPoint(5, 5);
    TImage* g = gommettes[static_cast<std::size_t>(k)];
    g->SetLeft(X + decalage.x());
    g->SetTop(Y + decalage.y());
    // The member's extras see the sticker after it has moved.
    extrasdepot(Sender, k);
}

void TFenetreComptage::FormClose(TObject*, TCloseAction& Action) {
    extrasfermeture();
    // caFree frees the window once it closes, after the member's extras have run.
    Action = caFree;
}
