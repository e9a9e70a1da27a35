// A picture that fails to load into a control (the rule is in the header).
#include "chargeimage.h"

#include "application.h"
#include "chemins.h"
#include "erreurs.h"

#include <exception>
#include <set>

namespace {

std::set<QString>& echecsSignales() {
    static std::set<QString> echecs;
    return echecs;
}

}  // namespace

bool PremierEchecImage(const QString& message) {
    return echecsSignales().insert(message).second;
}

void OublierEchecsImages() {
    echecsSignales().clear();
}

namespace {

// Handles a failure under the rule; false when it is to travel on as it is.
bool traiter(const QString& message, SiEchec siechec) {
    const bool nouveau = PremierEchecImage(message);
    if (siechec == SiEchec::Interrompre) {
        if (nouveau) return false;
        throw EAbort();
    }
    if (nouveau) ShowException(message);
    return true;
}

}  // namespace

bool ChargeImage(TPicture* image, const QString& fichier, SiEchec siechec, const Affichage& affichage) {
    image->ContinuerSiEchec = siechec == SiEchec::Continuer;
    try {
        image->LoadFromFile(fichier, affichage);
        // The picture of a gesture shows at once: its control, hidden still,
        // decodes it whole now, so that a failure ends the gesture before
        // anything of it shows.
        if (siechec == SiEchec::Interrompre) image->Decoder();
        return true;
    } catch (const Exception& e) {
        if (!traiter(e.Message(), siechec)) throw;
    } catch (const std::exception& e) {
        if (!traiter(MessageErreurInterne(e), siechec)) throw;
    }
    return false;
}

void DecoderALaMontre(const TPicture& image) {
    try {
        image.Decoder();
    } catch (const Exception& e) {
        if (!PremierEchecImage(e.Message())) return;
        if (!image.ContinuerSiEchec) throw;
        ShowException(e.Message());
    }
}

QImage LitImage(const QString& fichier) {
    try {
        return ChargerImage(CheminDonnees(fichier));
    } catch (const Exception& e) {
        traiter(e.Message(), SiEchec::Interrompre);
        throw;
    }
}
