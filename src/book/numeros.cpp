// Page numbers: two printed numbers under the halves of each double page,
// counting the double pages actually turned through; a click says them.
#include "parole.h"
#include "tform1.h"

#include "platform/creation.h"

namespace {

TLabel* labelNumero(TForm1* fenetre, int gauche) {
    auto* label = Nouveau<TLabel>(fenetre, {gauche, 515, 50, 30});
    label->SetEnabled(true);
    label->SetTransparent(true);
    label->SetCaption(QString());
    label->Font().SetName(QStringLiteral("Times new Roman"));
    label->Font().SetSize(24);
    label->Font().SetColor(clGreen);
    label->SetCursor(crHandPoint);
    label->SetVisible(true);
    return label;
}

}  // namespace

void TForm1::affichenumpagegauche() {
    numeros.numpagegauche = labelNumero(this, 190);
    numeros.numpagegauche->OnClick = Gestionnaire(this, &TForm1::direnumpageg);
}

void TForm1::affichenumpagedroite() {
    numeros.numpagedroite = labelNumero(this, 600);
    numeros.numpagedroite->OnClick = Gestionnaire(this, &TForm1::direnumpaged);
}

void TForm1::affichepagenum(std::int32_t c) {
    // Built by the turn to the first egg page; should that turn have stopped
    // before them, they are built here, so the numbers still show.
    if (!numeros.numpagegauche) affichenumpagegauche();
    if (!numeros.numpagedroite) affichenumpagedroite();
    numeros.numpagedroite->SetCaption(QString::number(2 * c - 2));
    numeros.numpagegauche->SetCaption(QString::number(2 * c - 3));
}

namespace {

int nombreAffiche(TObject* Sender, const Ref<TLabel>& parDefaut) {
    if (auto* label = dynamic_cast<TLabel*>(Sender)) return label->Caption().toInt();
    return parDefaut->Caption().toInt();
}

}  // namespace

void TForm1::direnumpageg(TObject* Sender) {
    direpage(nombreAffiche(Sender, numeros.numpagegauche));
}

void TForm1::direnumpaged(TObject* Sender) {
    direpage(nombreAffiche(Sender, numeros.numpagedroite));
}

void TForm1::direpage(std::int32_t n) {
    if (n >= 1 && n <= 46) dit(motnombre(n));
}
