// Exceptions of the platform layer. A failed load or save throws one of these;
// the event dispatch of the layer catches it at the boundary of the running
// handler and shows its French message (Dispatch, application.h).
#pragma once

#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A file could not be opened, read, written or created.
class EFOpenError : public Exception {
    using Exception::Exception;
};
class EFCreateError : public Exception {
    using Exception::Exception;
};
class EReadError : public Exception {
    using Exception::Exception;
};
// A picture file is corrupt, truncated or not of the kind its extension says.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};
// An index out of the bounds of a list.
class EListError : public Exception {
    using Exception::Exception;
};
// A control reference was used after the control was freed.
class EAccessViolation : public Exception {
    using Exception::Exception;
};
// Ends the running handler without a word: its cause was already said.
class EAbort : public Exception {
public:
    EAbort() : Exception(QString()) {}
};
// The end of the program asked (a signal, the back cover, the book's close
// box) while a handler runs: it unwinds that handler and every handler that
// runs it, up to the outermost, in silence. It is no Exception, nor any
// std::exception, so that nothing written for a file's fault can take it.
class FinDuProgramme {};
// A file read whole could not be opened or read: its message names the file
// and gives the cause in the platform's words ("Fichier introuvable", "Accès
// au fichier refusé", ...; see MessageTexteIllisible).
class EInOutError : public Exception {
public:
    EInOutError(int numero, QString message) : Exception(std::move(message)), ErrorCode(numero) {}
    int ErrorCode;  // the system's error number
};

// The platform's French messages.
QString MessageOuvertureImpossible(const QString& chemin, const QString& cause);
QString MessageFichierIntrouvable(const QString& chemin);
// "Impossible de créer le fichier "<chemin>". <cause>"
QString MessageCreationImpossible(const QString& chemin, const QString& cause);
// "Extension de fichier graphique inconnue (.<extension>)"; extension without its dot.
QString MessageExtensionInconnue(const QString& extension);
// A picture file that cannot be decoded; detail may be empty.
QString MessageImageInvalide(const QString& chemin, const QString& format, const QString& detail);
// "Indice de liste hors limites (<indice>)"
QString MessageIndiceHorsLimites(int indice);
// The French message of an error that is not one of the platform's own (a
// library's exception); the handler boundary shows it in place of its text.
QString MessageErreurInterne(const std::exception& erreur);
// What the file services were doing when the system refused them: a number
// without words of its own is said as a failure of that kind.
enum class Operation { Acces, Lecture, Ecriture };
// The French text of a system error number (errno), as a cause for the
// messages above: every number that opening, reading, writing, renaming,
// making, deleting or looking at a file can give has its words, and any
// other is said by the operation that failed, never as a bare number.
QString CauseSysteme(int numero, Operation operation = Operation::Acces);
// The cause of an input/output error for a system error number (errno), in
// the words of the platform's input/output errors; a file read whole.
QString MessageEntreeSortie(int numero);
// "Impossible de lire le fichier "<chemin>". <cause>." for a file read whole.
QString MessageTexteIllisible(const QString& chemin, int numero);
