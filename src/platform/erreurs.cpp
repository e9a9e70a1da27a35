// The platform's French messages. They follow the wording of the desktop the
// book was first made for, so teachers see the messages they know.
#include "platform/erreurs.h"

#include <cerrno>
#include <new>
#include <stdexcept>

// The multi-argument arg fills %1 and %2 in one pass, so a path that itself holds "%2" stays as
// written instead of taking the cause. The cause comes after the sentence's full stop and brings
// its own closing punctuation, as every text of CauseSysteme ends with one.
QString MessageOuvertureImpossible(const QString& chemin, const QString& cause) {
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(chemin, cause);
}

QString MessageFichierIntrouvable(const QString& chemin) {
    // The cause is the text CauseSysteme gives for ENOENT, so both ways of saying a missing file
    // read alike.
    return MessageOuvertureImpossible(chemin, QStringLiteral("Le fichier spécifié est introuvable."));
}

QString MessageCreationImpossible(const QString& chemin, const QString& cause) {
    return QStringLiteral("Impossible de créer le fichier \"%1\". %2").arg(chemin, cause);
}

QString MessageExtensionInconnue(const QString& extension) {
    // The dot is added here: for "tif" the message ends "(.tif)", and an extension passed with its
    // dot would show two.
    return QStringLiteral("Extension de fichier graphique inconnue (.%1)").arg(extension);
}

QString MessageImageInvalide(const QString& chemin, const QString& format, const QString& detail) {
    QString message = QStringLiteral("Le fichier \"%1\" n'est pas une image %2 valide : il est endommagé ou incomplet.")
                          .arg(chemin, format);
    // The detail goes in parentheses after the closing full stop, and only when there is one: with
    // detail "fin de fichier" the message ends "incomplet. (fin de fichier)".
    if (!detail.isEmpty()) message += QStringLiteral(" (%1)").arg(detail);
    return message;
}

QString MessageIndiceHorsLimites(int indice) {
    // The index is written in decimal with its sign, so -1 gives "Indice de liste hors limites
    // (-1)".
    return QStringLiteral("Indice de liste hors limites (%1)").arg(indice);
}

QString MessageErreurInterne(const std::exception& erreur) {
    // The dynamic casts test the exception's real type through the reference, so any subclass of
    // std::bad_alloc also gets the memory message.
    if (dynamic_cast<const std::bad_alloc*>(&erreur))
        return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
    // std::out_of_range and std::length_error share one text; the other std::logic_error kinds
    // fall through to the generic message.
    if (dynamic_cast<const std::out_of_range*>(&erreur) || dynamic_cast<const std::length_error*>(&erreur))
        return QStringLiteral("Indice hors limites.");
    // Any other exception keeps its own text, decoded from the local 8-bit encoding, after the
    // prefix.
    return QStringLiteral("Erreur interne : %1").arg(QString::fromLocal8Bit(erreur.what()));
}

QString CauseSysteme(int numero, Operation operation) {
    // Each number listed has a fixed sentence ending with a full stop, and numbers with one
    // meaning share a case: EACCES and EPERM both give "Accès refusé.". For ENOSPC the result is
    // "Espace insuffisant sur le disque." whatever the operation.
    switch (numero) {
        case ENOENT:
            return QStringLiteral("Le fichier spécifié est introuvable.");
        case ENOTDIR:
            return QStringLiteral("Le chemin d'accès spécifié est introuvable.");
        case EACCES:
        case EPERM:
            return QStringLiteral("Accès refusé.");
        case EISDIR:
            return QStringLiteral("Accès refusé : ce nom est celui d'un dossier.");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("Accès refusé : ce nom est celui d'un périphérique, non d'un fichier.");
        case ENOMEDIUM:
        case EMEDIUMTYPE:
            return QStringLiteral("Le support du lecteur est absent ou illisible.");
        case ELOOP:
            return QStringLiteral("Le chemin d'accès passe par trop de liens symboliques.");
        case EROFS:
            return QStringLiteral("Le support est protégé en écriture.");
        case ENOSPC:
            return QStringLiteral("Espace insuffisant sur le disque.");
        case EDQUOT:
            return QStringLiteral("Le quota d'espace disque de l'utilisateur est dépassé.");
        case EFBIG:
        case EOVERFLOW:
            return QStringLiteral("Fichier trop volumineux.");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Le système ne peut pas ouvrir le fichier.");
        case ENAMETOOLONG:
            return QStringLiteral("Le nom de fichier ou l'extension est trop long.");
        case EINVAL:
            return QStringLiteral("Le nom de fichier est incorrect.");
        case EILSEQ:
            return QStringLiteral("Le nom de fichier contient des caractères que le disque n'accepte pas.");
        case EEXIST:
            return QStringLiteral("Le fichier existe déjà.");
        case ENOTEMPTY:
            return QStringLiteral("Le dossier n'est pas vide.");
        case EMLINK:
            return QStringLiteral("Le dossier contient trop de liens ou de sous-dossiers.");
        case EXDEV:
            return QStringLiteral("Le système ne peut pas déplacer le fichier vers un lecteur de disque différent.");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral(
                "Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre processus.");
        case EAGAIN:  // EWOULDBLOCK too
            return QStringLiteral("Le fichier est momentanément indisponible.");
        case ENOLCK:
        case EDEADLK:
            return QStringLiteral("Le fichier ne peut pas être verrouillé.");
        case EINTR:
            return QStringLiteral("L'opération a été interrompue.");
        case ECANCELED:
            return QStringLiteral("L'opération a été annulée.");
        case EIO:
            return QStringLiteral("Erreur d'entrée/sortie sur le périphérique.");
        case EUCLEAN:
        case EBADMSG:
            return QStringLiteral("Le système de fichiers du disque est endommagé.");
        case ESTALE:
        case ENOLINK:
            return QStringLiteral("Le fichier du partage réseau n'est plus disponible.");
        case ETIMEDOUT:
            return QStringLiteral("Le partage réseau ne répond pas.");
        case ENOTCONN:
        case ESHUTDOWN:
        case ECONNRESET:
        case ECONNABORTED:
        case ENETRESET:
        case EPIPE:
        case ECOMM:
            return QStringLiteral("La connexion au partage réseau a été perdue.");
        case ECONNREFUSED:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH:
            return QStringLiteral("Le serveur du partage réseau est injoignable.");
        case EREMOTEIO:
            return QStringLiteral("Erreur d'entrée/sortie sur le partage réseau.");
        case EPROTO:
            return QStringLiteral("Le partage réseau a répondu de façon incorrecte.");
        case EKEYEXPIRED:
        case EKEYREVOKED:
        case EKEYREJECTED:
        case ENOKEY:
            return QStringLiteral("Le fichier est chiffré et sa clé n'est pas disponible.");
        case EOPNOTSUPP:  // ENOTSUP too
        case ENOSYS:
        case ENOTTY:
        case ESPIPE:
            return QStringLiteral("Le système de fichiers ne permet pas cette opération.");
        case ENOMEM:
        case ENOBUFS:
            return QStringLiteral("Mémoire insuffisante pour traiter cette commande.");
        case EBADF:
            return QStringLiteral("Le fichier n'est pas ouvert pour cette opération.");
        case EFAULT:
            return QStringLiteral("Erreur interne du programme lors de l'accès au fichier.");
        default:
            break;
    }
    // Only a number the first switch does not know reaches here: with such a number, Lecture gives
    // "Erreur de lecture du fichier." and Ecriture the writing text.
    switch (operation) {
        case Operation::Lecture:
            return QStringLiteral("Erreur de lecture du fichier.");
        case Operation::Ecriture:
            return QStringLiteral("Erreur d'écriture du fichier.");
        case Operation::Acces:
            // Acces breaks out to the shared text below, which also answers any operation value
            // outside the three enumerators, so every path returns words.
            break;
    }
    return QStringLiteral("Erreur d'accès au fichier.");
}

QString MessageEntreeSortie(int numero) {
    // The common numbers get the platform's short words, with no full stop because
    // MessageTexteIllisible adds one. Unlike CauseSysteme, ENOENT and ENOTDIR read alike here, and
    // ENAMETOOLONG is said as EINVAL is.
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
            return QStringLiteral("Accès au fichier refusé");
        case EFBIG:
        case EOVERFLOW:
            return QStringLiteral("Fichier trop volumineux");
        case ENOSPC:
            return QStringLiteral("Disque plein");
        default: {
            // The other causes in the words of the file services, without
            // their closing full stop, as the platform's own are written.
            QString cause = CauseSysteme(numero, Operation::Lecture);
            // Every text CauseSysteme returns ends with a full stop, which this drops: EIO gives
            // "Erreur d'entrée/sortie sur le périphérique", and an unknown number, asked as a
            // read, "Erreur de lecture du fichier".
            if (cause.endsWith(QLatin1Char('.'))) cause.chop(1);
            return cause;
        }
    }
}

QString MessageTexteIllisible(const QString& chemin, int numero) {
    // The closing full stop is added after the cause: for ENOENT and "a.txt" the result is
    // "Impossible de lire le fichier "a.txt". Fichier introuvable.".
    return QStringLiteral("Impossible de lire le fichier \"%1\". %2.").arg(chemin, MessageEntreeSortie(numero));
}
