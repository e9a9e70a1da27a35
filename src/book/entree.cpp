// Answer entry on the answer panel: the number buttons (each says its number
// and shows the bag of its number for two seconds), the keypad and the
// keyboard. Each way of answering clears the others, so that the answer is
// what the child sees.
#include "imagespages.h"
#include "parole.h"
#include "tform1.h"

#include "platform/application.h"
#include "platform/chargeimage.h"
#include "platform/creation.h"
#include "zones/placesreponse.h"
#include "zones/saisie.h"

QString TForm1::chiffreschamp() const {
    if (!panneau.saisie) return {};
    return QString::fromStdString(chiffressaisie(panneau.saisie->Text().toStdString()));
}

void TForm1::ecrischamp(const QString& chiffres) {
    if (panneau.saisie) panneau.saisie->SetText(chiffres);
}

void TForm1::direcomptine(TObject* Sender) {
    // A click held back during a wait may reach a button of a panel that
    // the page turn has freed since: it does nothing.
    auto* bouton = dynamic_cast<TBitBtn*>(Sender);
    if (!bouton || !reponse.panneaureponse) return;
    const int n = bouton->Caption().toInt();
    rangegrivons();
    Application->ProcessMessages(500000);
    etatreponse.saisie = {.repbouton = n};
    dit(motnombre(n));
    if (n >= 1 && n <= NB_SACS) affichsac(QString::number(n));
    ecrischamp(QString());
}

void TForm1::affichsac(const QString& n) {
    const int k = n.toInt();
    // Every number button, those without a bag of their own included.
    for (int i = 1; i <= NB_BOUTONS_NOMBRE; ++i)
        if (panneau.boutonsnombre[i]) panneau.boutonsnombre[i]->SetEnabled(i == k);
    // However the bag ends (its picture may be missing), the buttons come
    // back and no bag stays on the panel.
    auto fin = [this] {
        panneau.imagesac.Hide();
        panneau.imagesac.Free();
        for (int i = 1; i <= NB_BOUTONS_NOMBRE; ++i)
            if (panneau.boutonsnombre[i]) panneau.boutonsnombre[i]->SetEnabled(true);
    };
    if (!reponse.panneaureponse) return fin();
    try {
        auto* sac = Nouveau<TImage>(reponse.panneaureponse.get(), {SAC.gauche, SAC.haut, SAC.largeur, SAC.hauteur});
        panneau.imagesac = sac;
        ChargeImage(sac->Picture(), CheminImage(QStringLiteral("sac") + n + QStringLiteral(".png")),
                    SiEchec::Interrompre);
        pause();
    } catch (...) {
        fin();
        throw;
    }
    fin();
}

void TForm1::pause() {
    AttendreMillisecondes(2000);
}

void TForm1::saisieclavier(TObject* Sender) {
    if (!reponse.panneaureponse) return;
    char16_t touche = 0;
    for (std::size_t i = 0; i < touchesclavier.size(); ++i)
        if (Sender && panneau.touches[i].get() == Sender) touche = touchesclavier[i].caractere;
    if (touche == 0) return;
    const EffetTouche e = touchepave(chiffreschamp().toStdString(), touche);
    if (!e.reponseduchamp) return;
    rangegrivons();
    ecrischamp(QString::fromStdString(e.champ));
    etatreponse.saisie = {.repclavier = nombresaisie(e.champ)};
}

void TForm1::FormKeyPress(TObject*, QChar& Key) {
    if (!reponse.panneaureponse) return;
    const std::optional<EffetTouche> e = toucheclavier(chiffreschamp().toStdString(), Key.unicode());
    if (!e) return;
    ecrischamp(QString::fromStdString(e->champ));
    if (!e->reponseduchamp) return;
    etatreponse.saisie = {.repclavier = nombresaisie(e->champ)};
    rangegrivons();
}
