// The test bench of the book: recorded cues instead of sounds, recorded error
// messages instead of message boxes, one-round waits, and a data folder of
// its own (pictures and sounds of the build, an empty scratch folder), so
// that a test may remove a picture or fill the scratch folder freely.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

class TForm;

class Banc {
public:
    Banc();
    ~Banc();
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // The data folder of this bench, its scratch folder, and the folder of
    // the scratch folder where this copy of the book saves its nests.
    QString Dossier() const { return dossier_.path(); }
    QString Tmp() const { return dossier_.path() + QStringLiteral("/tmp"); }
    QString Nids() const;

    // Makes a picture of images/ unreadable for this bench only: "absente"
    // removes it, "corrompue" replaces it with bytes that are no picture.
    void RetirerImage(const QString& nom);
    void CorrompreImage(const QString& nom);
    void RestaurerImage(const QString& nom);

    // A folder of the data folder that links to the build's becomes one of
    // its own, of links to the build's files, so that a test may change one
    // of them without touching the build.
    static void DossierPropre(const QString& dossier);

    // The cues played and the errors shown since the last Vider.
    QStringList cues;
    QStringList erreurs;
    void Vider() {
        cues.clear();
        erreurs.clear();
    }

    // Starts the book as the program does (creation handler included) and
    // shows its window offscreen.
    void DemarrerLivre();
    void ArreterLivre();
    // Closes the book and puts its state back as the program loads it, for
    // a test that starts the book again.
    void RangerLivre();

    // Input as a person gives it, through the window: it reaches the
    // uppermost control under the point.
    static void Cliquer(TForm* fenetre, QPoint point, Qt::MouseButton bouton = Qt::LeftButton,
                        Qt::KeyboardModifiers touches = {});
    static void Presser(TForm* fenetre, QPoint point, Qt::MouseButton bouton = Qt::LeftButton);
    static void Relacher(TForm* fenetre, QPoint point, Qt::MouseButton bouton = Qt::LeftButton,
                         Qt::KeyboardModifiers touches = {});
    static void Survoler(TForm* fenetre, QPoint point);
    // Presses at point `depart` of window `source`, moves to point `lache` of
    // control `cible` (of any window of the program) and lets go there;
    // `auDessus` runs while the pointer is over the target, before the release.
    static void Glisser(TForm* source, QPoint depart, QWidget* cible, QPoint lache,
                        const std::function<void()>& auDessus = {});
    // Types keys into a window as a child does: "\r" is Enter, "\b" Backspace.
    static void Taper(TForm* fenetre, const QString& touches);
    // Lets deferred deletions and held input through.
    static void Pomper();
    // The name of a cue from the file the voice plays ("sons\\bravo.wav": "bravo").
    static QString NomDeCue(const QString& fichier);

private:
    void ImagesPropres();
    QTemporaryDir dossier_;
    QTemporaryDir polices_;
    QByteArray ancienXdg_;
    bool imagesCopiees_ = false;
};

// The centre of a control, in its window's coordinates.
inline QPoint Centre(const QWidget* c) {
    return c->geometry().center();
}

// Readable strings in the messages of failed tests.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
