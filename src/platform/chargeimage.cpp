// A picture that fails to load into a control (the rule is in the header).
#include "chargeimage.h"

#include "application.h"
#include "erreurs.h"

#include <exception>

bool ChargeImage(TPicture* image, const QString& fichier, SiEchec siechec, const Affichage& affichage) {
    if (siechec == SiEchec::Interrompre) {
        image->LoadFromFile(fichier, affichage);
        return true;
    }
    try {
        image->LoadFromFile(fichier, affichage);
        return true;
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(MessageErreurInterne(e));
    }
    return false;
}
