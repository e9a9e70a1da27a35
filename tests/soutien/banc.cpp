/*
 * Banc builds a temporary data folder whose images, sons, outils and documents entries are
 * symbolic links to the build's folders, plus an empty tmp folder. It points the program's data
 * root and XDG_DATA_HOME at folders of its own, and routes played sounds and shown errors into its
 * cues and erreurs lists. The destructor stops the book and undoes each of these settings. Before
 * an image is damaged, the images link becomes a real folder of per-file links, so a change never
 * reaches the build. Each input helper sends synthetic events through the window handle, then
 * calls Pomper so that handlers have run before the test checks.
 */
#include "banc.h"

#include "book/etat.h"
#include "book/tform1.h"
#include "platform/application.h"
#include "platform/chargeimage.h"
#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "platform/formes.h"
#include "platform/images.h"
#include "platform/sons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QWindow>

namespace {

QString programme() {
    return QStringLiteral(DOSSIER_PROGRAMME);
}

// The book's state as the program loads it.
void EtatDuChargement() {
    etatlivre = {};
    etatreponse = {};
    etatcomptine = {};
}

}  // namespace

QString Banc::NomDeCue(const QString& fichier) {
    QString nom = fichier;
    nom.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes are turned into slashes first so the "sons/" prefix matches; "sons\\bravo.wav"
    // becomes "sons/bravo.wav", then "bravo.wav", then "bravo".
    if (nom.startsWith(QLatin1String("sons/"))) nom = nom.mid(5);
    if (nom.endsWith(QLatin1String(".wav"))) nom.chop(4);
    return nom;
}

Banc::Banc() {
    const QString racine = dossier_.path();
    for (const char* dossier : {"images", "sons", "outils", "documents"}) {
        QFile::link(programme() + QLatin1Char('/') + QLatin1String(dossier),
                    racine + QLatin1Char('/') + QLatin1String(dossier));
    }
    QDir(racine).mkdir(QStringLiteral("tmp"));
    SetDataRoot(racine);
    ancienXdg_ = qgetenv("XDG_DATA_HOME");
    // qgetenv gives a null array when the variable is unset, which the destructor uses to unset it
    // again rather than set it empty.
    qputenv("XDG_DATA_HOME", polices_.path().toUtf8());
    SetSoundSink([this](const QString& nom) { cues << NomDeCue(nom); });
    SetErrorSink([this](const QString& message) { erreurs << message; });
    // A bench is a run of its own: its pictures' failures are new to it.
    OublierEchecsImages();
    Application->Reinitialiser();
    Application->SetPompeRapide(true);
    EtatDuChargement();
    // Kept so the destructor can put back the launchers a test replaces.
    lanceurs_ = lanceurs();
}

Banc::~Banc() {
    // A run ended (the back cover, a signal) leaves its windows as they were,
    // a modal one still blocking the others: the program's end frees them
    // all, and so does the bench's.
    if (Application->Terminated()) LibererFenetres();
    ArreterLivre();
    lanceurs() = lanceurs_;
    FermerDossierCopie();
    SetSoundSink({});
    SetErrorSink({});
    SetDataRoot(QString());
    Application->SetPompeRapide(false);
    Application->Reinitialiser();
    if (ancienXdg_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", ancienXdg_);
}

QString Banc::Nids() const {
    return CheminDonnees(DossierCopie());
}

void Banc::ImagesPropres() {
    // Only the first call turns the link into a folder; later calls find the per-file links
    // already in place.
    if (imagesCopiees_) return;
    imagesCopiees_ = true;
    const QString images = dossier_.path() + QStringLiteral("/images");
    // This removes the link to the build's folder, not the build's files, and mkpath then makes a
    // real folder in its place.
    QFile::remove(images);
    QDir().mkpath(images);
    const QDir source(programme() + QStringLiteral("/images"));
    for (const QString& nom : source.entryList(QDir::Files)) {
        QFile::link(source.filePath(nom), images + QLatin1Char('/') + nom);
    }
}

void Banc::DossierPropre(const QString& dossier) {
    const QFileInfo info(dossier);
    // A folder that is already real, or absent, is left as it is, so a second call does nothing.
    if (!info.isSymLink()) return;
    const QDir source(info.symLinkTarget());
    QFile::remove(dossier);
    QDir().mkpath(dossier);
    for (const QString& nom : source.entryList(QDir::Files))
        QFile::link(source.filePath(nom), dossier + QLatin1Char('/') + nom);
}

void Banc::RetirerImage(const QString& nom) {
    ImagesPropres();
    QFile::remove(dossier_.path() + QStringLiteral("/images/") + nom);
}

void Banc::CorrompreImage(const QString& nom) {
    // Removing the link first makes the write create a new file in the bench folder instead of
    // writing through the link into the build's picture.
    RetirerImage(nom);
    QFile f(dossier_.path() + QStringLiteral("/images/") + nom);
    if (f.open(QIODevice::WriteOnly)) f.write("ceci n'est pas une image");
}

void Banc::RestaurerImage(const QString& nom) {
    ImagesPropres();
    const QString lien = dossier_.path() + QStringLiteral("/images/") + nom;
    // QFile::link does not overwrite, so the damaged file or the gap is cleared first.
    QFile::remove(lien);
    QFile::link(programme() + QStringLiteral("/images/") + nom, lien);
}

void Banc::DemarrerLivre() {
    Application->CreateForm(Form1);
    if (Form1) Form1->Show();
    Pomper();
}

void Banc::ArreterLivre() {
    if (TForm1* livre = Form1.get()) delete livre;
    // Pomper runs the deferred deletions the closing window posts.
    Pomper();
    // Nothing read ahead for this bench's folder outlives it.
    AttendreLectureDAvance();
}

void Banc::RangerLivre() {
    ArreterLivre();
    EtatDuChargement();
}

void Banc::Cliquer(TForm* fenetre, QPoint point, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
    Presser(fenetre, point, bouton);
    Relacher(fenetre, point, bouton, touches);
}

void Banc::Presser(TForm* fenetre, QPoint point, Qt::MouseButton bouton) {
    QTest::mousePress(fenetre->windowHandle(), bouton, {}, point);
    Pomper();
}

void Banc::Relacher(TForm* fenetre, QPoint point, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
    QTest::mouseRelease(fenetre->windowHandle(), bouton, touches, point);
    Pomper();
}

void Banc::Survoler(TForm* fenetre, QPoint point) {
    QTest::mouseMove(fenetre->windowHandle(), point);
    Pomper();
}

void Banc::Glisser(TForm* source, QPoint depart, QWidget* cible, QPoint lache, const std::function<void()>& auDessus) {
    QWindow* w = source->windowHandle();
    // Passing through global coordinates lets the target lie in another window than the source.
    const QPoint arrivee = source->mapFromGlobal(cible->mapToGlobal(lache));
    QTest::mousePress(w, Qt::LeftButton, {}, depart);
    // A move to the midpoint comes before the final move, so the drag passes through an
    // intermediate position.
    QTest::mouseMove(w, (depart + arrivee) / 2);
    QTest::mouseMove(w, arrivee);
    if (auDessus) auDessus();
    QTest::mouseRelease(w, Qt::LeftButton, {}, arrivee);
    Pomper();
}

void Banc::Pomper() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // A direct processEvents call does not run deleteLater deletions, so they are sent
        // explicitly. The three rounds let events posted by one round's handlers reach the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void Banc::Taper(TForm* fenetre, const QString& touches) {
    for (QChar c : touches) {
        // Only "\r" and "\b" become special keys; any other character is sent by its Latin-1 code.
        if (c == QLatin1Char('\r'))
            QTest::keyClick(fenetre->windowHandle(), Qt::Key_Return);
        else if (c == QLatin1Char('\b'))
            QTest::keyClick(fenetre->windowHandle(), Qt::Key_Backspace);
        else
            QTest::keyClick(fenetre->windowHandle(), c.toLatin1());
    }
    Pomper();
}
