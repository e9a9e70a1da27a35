// The platform's French messages. They follow the wording of the desktop the
// book was first made for, so teachers see the messages they know.
#include "platform/erreurs.h"

#include <cerrno>
#include <new>
#include <stdexcept>

QString MessageOuvertureImpossible(const QString& chemin, const QString& cause) {
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(chemin, cause);
}

QString MessageFichierIntrouvable(const QString& chemin) {
    return MessageOuvertureImpossible(chemin, QStringLiteral("Le fichier spécifié est introuvable."));
}

QString MessageCreationImpossible(const QString& chemin, const QString& cause) {
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(chemin, cause);
}

QString MessageExtensionInconnue(const QString& extension) {
    return QStringLiteral("Extension de fichier graphique inconnue (.%1)").arg(extension);
}

QString MessageImageInvalide(const QString& chemin, const QString& format, const QString& detail) {
    QString message = QStringLiteral("Le fichier \"%1\" n'est pas une image %2 valide : il est endommagé ou incomplet.")
                          .arg(chemin, format);
    if (!detail.isEmpty()) message += QStringLiteral(" (%1)").arg(detail);
    return message;
}

QString MessageIndiceHorsLimites(int indice) {
    return QStringLiteral("Indice de liste hors limites (%1)").arg(indice);
}

QString MessageErreurInterne(const std::exception& erreur) {
    if (dynamic_cast<const std::bad_alloc*>(&erreur))
        return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
    if (dynamic_cast<const std::out_of_range*>(&erreur) || dynamic_cast<const std::length_error*>(&erreur))
        return QStringLiteral("Indice hors limites.");
    return QStringLiteral("Erreur interne : %1").arg(QString::fromLocal8Bit(erreur.what()));
}

QString CauseSysteme(int numero) {
    switch (numero) {
        case ENOENT:
            return QStringLiteral("Le fichier spécifié est introuvable.");
        case ENOTDIR:
            return QStringLiteral("Le chemin d'accès spécifié est introuvable.");
        case EACCES:
        case EPERM:
        case EISDIR:
            return QStringLiteral("Accès refusé.");
        case EROFS:
            return QStringLiteral("Le support est protégé en écriture.");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("Espace insuffisant sur le disque.");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Le système ne peut pas ouvrir le fichier.");
        case ENAMETOOLONG:
            return QStringLiteral("Le nom de fichier ou l'extension est trop long.");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral(
                "Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre processus.");
        case EIO:
            return QStringLiteral("Erreur d'entrée/sortie sur le périphérique.");
        case ENOMEM:
            return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
        default:
            return QStringLiteral("Erreur système n°%1.").arg(numero);
    }
}

QString MessageEntreeSortie(int numero) {
    switch (numero) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("Fichier introuvable");
        case ENAMETOOLONG:
        case EINVAL:
            return QStringLiteral("Nom de fichier incorrect");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Trop de fichiers ouverts");
        case EACCES:
        case EPERM:
        case EISDIR:
            return QStringLiteral("Accès au fichier refusé");
        case EFBIG:
            return QStringLiteral("Fichier trop volumineux");
        default:
            return QStringLiteral("Erreur E/S %1").arg(numero);
    }
}
