// The yardstick of the screen measures: a bare Qt window of the book's size
// that shows the cover as the book does, decoded by Qt's own reader, and at
// each click shows the other of two pictures decoded beforehand.
//   couverture-nue IMAGES-FOLDER [--textes] [--enseignant]
//   couverture-nue-replique IMAGES-FOLDER [--textes] --replique FILE.wav
// With --textes it also writes the four texts of the book's first screen
// (the strip's three buttons and the cover's title, in the handwriting font
// read from the program's folder), so that it pays, as any screen with text
// does, for the font system and the text.
// couverture-nue-replique, linked to SDL (the yardstick of the reading with
// its cues), with --replique plays that voice file at its first click
// through SDL (its audio started then, as the book starts it at its first
// cue), on the device
// SDL_AUDIODRIVER names, once the new picture is painted; it holds its
// clicks until the sound and the device's buffer have played, waiting in
// 5 ms sleeps between which the window repaints, as the book waits for a
// cue's end. So it pays, as the book reading with its cues does, for SDL,
// an audio device and its thread.
// With --enseignant, a click on the top strip opens a bare window of the
// teacher window's size (its X window: 413 x 538, menu bar included) at the
// screen's corner, a new one at each click, freed when it is closed, which
// shows the cover drawn to its size: the yardstick of the teacher window's
// openings (mesure-ecran ouverture, enseignant).
// It takes the book's session-bus setting (platform/bussession.h; see
// docs/contournements.md, item 4), so that where no session bus can be had
// neither program forks to look for one.
#include "platform/bussession.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#ifdef AVEC_REPLIQUE
#include <SDL.h>
#endif

#include <vector>

namespace {

struct Texte {
    QString texte;
    QRect place;
    QFont police;
    QColor couleur;
    int alignement;
};

// Plays a voice file to its end and closes the device; silence when SDL, the
// device or the file cannot be had.
void jouer(const QString& fichier) {
#ifndef AVEC_REPLIQUE
    Q_UNUSED(fichier);
#else
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec son{};
    Uint8* octets = nullptr;
    Uint32 longueur = 0;
    if (SDL_LoadWAV(fichier.toLocal8Bit().constData(), &son, &octets, &longueur)) {
        SDL_AudioSpec obtenu{};
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &son, &obtenu, 0);
        if (id != 0) {
            SDL_QueueAudio(id, octets, longueur);
            SDL_PauseAudioDevice(id, 0);
            // The window repaints meanwhile; its clicks wait for the end.
            const Uint64 reste = obtenu.freq > 0 ? 2 * 1000 * Uint64(obtenu.samples) / Uint64(obtenu.freq) : 0;
            Uint64 fin = 0;
            while (fin == 0 || SDL_GetTicks64() < fin) {
                if (fin == 0 && SDL_GetQueuedAudioSize(id) == 0) fin = SDL_GetTicks64() + reste;
                QCoreApplication::processEvents();
                SDL_Delay(5);
            }
            SDL_CloseAudioDevice(id);
        }
        SDL_FreeWAV(octets);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
#endif
}

QFont police(const QString& famille, int pixels) {
    QFont f(famille);
    f.setPixelSize(pixels);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The bare window of the teacher window's size.
class Fenetre : public QWidget {
public:
    explicit Fenetre(const QImage& image) : image_(image) {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(413, 538);
        move(0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), image_); }

private:
    QImage image_;
};

class Vue : public QWidget {
public:
    Vue(const QString& dossier, bool textes, bool enseignant, const QString& replique)
        : dossier_(dossier), replique_(replique), enseignant_(enseignant) {
        images_[0] = QImage(dossier + QStringLiteral("/couvertursanstitre.png"));
        if (textes) {
            const int id = QFontDatabase::addApplicationFont(dossier + QStringLiteral("/../outils/vazivo.ttf"));
            const QStringList familles = QFontDatabase::applicationFontFamilies(id);
            const QString manuscrite = familles.isEmpty() ? QStringLiteral("sans") : familles.first();
            const QString etroite = QStringLiteral("Liberation Sans Narrow");
            const int centre = Qt::AlignCenter;
            textes_ = {
                {QStringLiteral("Ajuda nens"), {402, 0, 120, 28}, police(etroite, 15), QColor(128, 0, 128), centre},
                {QStringLiteral("Menú docent"), {572, 0, 120, 28}, police(etroite, 13), Qt::white, centre},
                {QStringLiteral("A propos"), {702, 0, 80, 28}, police(etroite, 13), Qt::white, centre},
                {QStringLiteral("Rero Bitxols !"),
                 {545, 400, 170, 70},
                 police(manuscrite, 24),
                 Qt::yellow,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap},
            };
        }
        setFixedSize(800, 581);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The second picture is decoded once the cover stands, so that the
        // start-up pays for one picture, as the book's cover does.
        QTimer::singleShot(1000, this, [this] { images_[1] = QImage(dossier_ + QStringLiteral("/blivr3.png")); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(0, 0, 800, 30, Qt::white);
        p.drawImage(QRect(0, 30, 801, 550), images_[montree_]);
        // The cue starts once the picture it goes with is painted, as the
        // book's cues follow what a click shows.
        if (aDire_) {
            aDire_ = false;
            QTimer::singleShot(0, this, [this] {
                // The picture is sent to the display before SDL starts.
                QGuiApplication::sync();
                const QString fichier = replique_;
                replique_.clear();
                dit_ = true;
                jouer(fichier);
                dit_ = false;
                // The clicks given meanwhile are taken now, as the book takes
                // those held during a cue.
                if (retenus_ % 2 != 0) {
                    montree_ = 1 - montree_;
                    update();
                }
                retenus_ = 0;
            });
        }
        if (montree_ != 0) return;
        for (const Texte& t : textes_) {
            p.setFont(t.police);
            p.setPen(t.couleur);
            p.drawText(t.place, t.alignement, t.texte);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (enseignant_ && e->position().y() < 30) {
            (new Fenetre(images_[0]))->show();
            return;
        }
        if (images_[1].isNull()) return;
        if (dit_) {
            ++retenus_;
            return;
        }
        montree_ = 1 - montree_;
        update();
        aDire_ = !replique_.isEmpty();
    }

private:
    QString dossier_;
    QString replique_;    // played at the first click, then cleared
    bool aDire_ = false;  // clicked: the cue follows the paint
    bool dit_ = false;    // the cue plays: clicks wait
    int retenus_ = 0;
    bool enseignant_ = false;
    QImage images_[2];
    std::vector<Texte> textes_;
    int montree_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    PreparerBusSession();
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool textes = arguments.contains(QStringLiteral("--textes"));
    const bool enseignant = arguments.contains(QStringLiteral("--enseignant"));
    QString dossier = QStringLiteral("images");
    QString replique;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--replique") && i + 1 < arguments.size())
            replique = arguments[++i];
        else if (!arguments[i].startsWith(QStringLiteral("--")))
            dossier = arguments[i];
    }
    Vue vue(dossier, textes, enseignant, replique);
    vue.show();
    return app.exec();
}
