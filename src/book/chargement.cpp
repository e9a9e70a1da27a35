// Pictures of the page builders: a failed load is shown, the page goes on.
#include "chargement.h"

#include "platform/application.h"
#include "platform/erreurs.h"

#include <exception>

namespace {

// Shows the error that ended a step, as the handler boundary would have.
template <class Etape>
bool sansErreur(const Etape& etape) {
    try {
        etape();
        return true;
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(MessageErreurInterne(e));
    }
    return false;
}

}  // namespace

bool chargeimage(TPicture* image, const QString& fichier) {
    return sansErreur([&] { image->LoadFromFile(fichier); });
}

void construit(const std::function<void()>& constructeur) {
    sansErreur(constructeur);
}
