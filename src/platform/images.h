// Picture files: loading chosen by extension, JPEG saving.
// Every failure throws an Exception whose message is the platform's French one.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

// How a picture is shown, so that no more of it is decoded than shows.
// Entiere: all of it. Coin: at its own size from the top-left corner of a
// box, the rest clipped away: a PNG is decoded down to the last row that
// shows, a JPEG down to that row and across to the last column (to the next
// block). Reduite: fitted into a box, keeping its proportions, never
// enlarged: a JPEG is decoded by libjpeg at the smallest scale (in eighths)
// that is still at least as large as it is drawn. Etiree: stretched to the
// box: a JPEG is decoded at the smallest scale at least as large as the box,
// and a picture larger than the box is brought down to it once, smoothly,
// when it is loaded for showing (ChargerImageAffichable) rather than at
// every paint.
struct Affichage {
    enum Mode { Entiere, Coin, Reduite, Etiree };
    Mode mode = Entiere;
    QSize cadre;
    static Affichage coin(QSize cadre) { return {Coin, cadre}; }
    static Affichage reduite(QSize cadre) { return {Reduite, cadre}; }
    static Affichage etiree(QSize cadre) { return {Etiree, cadre}; }
    bool operator==(const Affichage&) const = default;
};

// ".png" through libpng (alpha kept, ARGB32 premultiplied or ARGB32),
// ".jpg"/".jpeg" through libjpeg (RGB32), ".bmp" through Qt's reader.
// Any other extension throws EInvalidGraphic. The path is a full path (a data
// path such as "images\\x.png" is resolved by CheminDonnees first).
// A missing file throws EFOpenError; a corrupt or truncated one EInvalidGraphic.
QImage ChargerImage(const QString& chemin, const Affichage& affichage = {});
QImage ChargerPng(const QString& chemin, const Affichage& affichage = {});
QImage ChargerJpeg(const QString& chemin, const Affichage& affichage = {});

// Loads as ChargerImage for showing: a picture with alpha comes
// premultiplied. Decoded pictures are kept in a small cache keyed by the full
// path, the way they are shown and the file's modification time, size and
// inode, so a page turn does not decode its pictures again while a file
// changed on disk (a saved nest) is read again. Pictures compiled into the
// program (":/..." resources) never change and are kept as well. The cache
// is bounded in pictures and in the bytes it alone holds: the least recently
// used go, but not those a control still shows nor those of the last reading
// ahead.
QImage ChargerImageAffichable(const QString& chemin, const Affichage& affichage = {});
// The picture ChargerImageAffichable would give, when the cache holds it for
// the file as it is now; a null picture otherwise. Decodes nothing.
QImage ImageMemorisee(const QString& chemin, const Affichage& affichage = {});
// Reads the file and checks its header as ChargerImage would, throwing the
// same errors for a missing, unreadable or foreign file; decodes no pixel.
void VerifierImage(const QString& chemin);

// Reading ahead: the pictures the next steps will show are decoded on a
// worker thread into the same cache, in the order given, while the program
// waits for the child. A new call replaces what is still waiting of the last
// one. Decoding there makes only QImages: no window, no widget is touched.
// A failure is silent: the picture is read again, and its error shown, when
// it is asked for. A picture already cached stays as it is; one asked for by
// ChargerImageAffichable while the worker decodes it is waited for rather
// than decoded twice.
struct ImageALire {
    QString chemin;
    Affichage affichage;
};
void LireDAvance(const std::vector<ImageALire>& images);
// The same, once the windows have painted what they have pending: reading
// ahead never competes with the page being painted. A newer request replaces
// one still waiting. Before the application exists, at once.
void LireDAvanceApresAffichage(std::vector<ImageALire> images);
// A request of LireDAvanceApresAffichage still waits for the paint.
bool LectureDAvanceEnAttente();
// Waits until the worker has nothing left to read (tests and benches).
void AttendreLectureDAvance();
// Stops the worker and joins it; later reading ahead does nothing. Called
// when the program ends, before its static objects are destroyed.
void ArreterLectureDAvance();
// Empties the cache and forgets the last reading ahead (benches: a first
// reading starts cold).
void OublierImages();
// Tests: pictures decoded by ChargerImageAffichable when asked for (not found
// in the cache), and pictures decoded ahead by the worker, since the start.
long long ImagesDecodees();
long long ImagesLuesDAvance();
// Bytes of the decoded pictures held by the cache.
long long OctetsImagesMemorisees();
// The bound on the bytes of the pictures that only the cache holds.
long long BorneImagesMemorisees();

// Saves a baseline JFIF JPEG, three components, from 24-bit rows, at the
// given quality on the libjpeg scale. Replaces an existing file; a file that
// cannot be created (folder missing, no right) throws EFCreateError.
void EnregistrerJpeg(const QImage& image, const QString& chemin, int qualite = 90);
