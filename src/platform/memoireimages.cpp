// The cache of decoded pictures, and the worker thread that fills it ahead
// of the page turns.
//
// One mutex guards the cache, the worker's queue and the picture it is
// decoding; nothing slow runs under it (no decoding, no file status). The
// worker makes only QImages, which may be built on any thread and shared by
// their implicit copies across threads.
#include "platform/application.h"
#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "platform/images.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// What tells one state of a file from another.
struct Empreinte {
    long long secondes = 0, nanosecondes = 0;
    long long taille = 0;
    unsigned long long inode = 0;
    bool operator==(const Empreinte&) const = default;
};

// A picture compiled into the program never changes: its state is the same
// for as long as it exists.
bool ressource(const QString& complet) {
    return complet.startsWith(u':');
}

bool empreinte(const QString& complet, Empreinte& e) {
    if (ressource(complet)) {
        e = {};
        return QFile::exists(complet);
    }
    if (DansDossierEnMemoire(complet)) {
        e = {};
        return EmpreinteEnMemoire(complet, e.secondes, e.taille);
    }
    struct stat etat {};
    if (::stat(QFile::encodeName(complet).constData(), &etat) != 0) return false;
    e = {static_cast<long long>(etat.st_mtim.tv_sec), static_cast<long long>(etat.st_mtim.tv_nsec),
         static_cast<long long>(etat.st_size), static_cast<unsigned long long>(etat.st_ino)};
    return true;
}

// One picture as it is shown: the same file shown two ways is two pictures.
struct Cle {
    QString chemin;  // full path
    Affichage affichage;
    bool operator==(const Cle&) const = default;
};

struct ImageMemorisee {
    Cle cle;
    Empreinte empreinte;
    QImage image;
};

// Most recently used first; bounded in pictures and in the bytes that only
// the cache holds. What the controls show is shared with them, not copied:
// dropping it would free nothing, and the next page that shows it would
// decode a second copy. The bytes hold the pictures of the pages one turn
// away and of the windows the strip opens (those of the last reading ahead
// stay even beyond the bound), with room for a page or two already read.
constexpr std::size_t nombreMaximum = 48;
constexpr qsizetype octetsMaximum = qsizetype(7) << 19;  // 3.5 MB

// A freed picture goes back to the system at once. The C library otherwise
// raises its threshold for mapping a block of its own after the first large
// block is freed, and the pictures of a whole reading, page after page, then
// stay in the heap as holes that the process keeps. (docs/contournements.md, item 2)
#if defined(__GLIBC__) && !defined(SANS_CONTOURNEMENT_SEUILMALLOC)
const bool seuilFixe = [] { return mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0; }();
#endif

// A picture with alpha is premultiplied, and a stretched one larger than
// its box brought down to it, once here rather than at every paint.
QImage affichable(QImage image, const Affichage& affichage) {
    if (image.format() == QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QSize cadre = affichage.cadre;
    if (affichage.mode == Affichage::Etiree && cadre.isValid() && !cadre.isEmpty() && image.width() >= cadre.width() &&
        image.height() >= cadre.height() && image.size() != cadre)
        image = image.scaled(cadre, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

class Memoire {
public:
    ~Memoire() { Arreter(); }

    QImage Charger(const QString& complet, const Affichage& affichage);
    QImage Memorisee(const QString& complet, const Affichage& affichage);
    void LireDAvance(std::vector<Cle> cles);
    void Attendre();
    void Arreter();
    void Oublier();
    long long Octets() {
        const std::lock_guard verrou(verrou_);
        return octets_;
    }

    std::atomic<long long> decodages{0};
    std::atomic<long long> luesDAvance{0};

private:
    // All under verrou_.
    std::list<ImageMemorisee>::iterator Trouver(const Cle& cle);
    void Memoriser(const Cle& cle, const Empreinte& e, QImage image);
    std::list<ImageMemorisee>::iterator Retirer(std::list<ImageMemorisee>::iterator it);
    void Borner();
    void Boucle();

    std::mutex verrou_;
    std::condition_variable change_;  // work queued, a reading ended, the worker idle or stopped
    std::list<ImageMemorisee> images_;
    qsizetype octets_ = 0;
    std::deque<Cle> aLire_;
    std::vector<Cle> souhaitees_;  // the last reading ahead
    std::optional<Cle> enLecture_;
    std::thread travailleur_;
    bool arret_ = false;
};

std::list<ImageMemorisee>::iterator Memoire::Trouver(const Cle& cle) {
    return std::find_if(images_.begin(), images_.end(), [&](const ImageMemorisee& m) { return m.cle == cle; });
}

std::list<ImageMemorisee>::iterator Memoire::Retirer(std::list<ImageMemorisee>::iterator it) {
    octets_ -= it->image.sizeInBytes();
    return images_.erase(it);
}

void Memoire::Memoriser(const Cle& cle, const Empreinte& e, QImage image) {
    if (image.sizeInBytes() > octetsMaximum) return;
    if (auto it = Trouver(cle); it != images_.end()) Retirer(it);
    octets_ += image.sizeInBytes();
    images_.push_front({cle, e, std::move(image)});
    Borner();
}

void Memoire::Borner() {
    // What a control shows stays in memory whatever the cache does: it
    // neither counts nor goes. Of the rest, the least recently used go
    // beyond the bound, but never those of the last reading ahead, which are
    // about to be shown.
    auto souhaitee = [this](const ImageMemorisee& m) {
        return std::find(souhaitees_.begin(), souhaitees_.end(), m.cle) != souhaitees_.end();
    };
    qsizetype seules = 0;
    for (const ImageMemorisee& m : images_)
        if (m.image.isDetached()) seules += m.image.sizeInBytes();
    for (auto it = images_.end();
         it != images_.begin() && (images_.size() > nombreMaximum || seules > octetsMaximum);) {
        --it;
        if (!it->image.isDetached() || souhaitee(*it)) continue;
        seules -= it->image.sizeInBytes();
        it = Retirer(it);
    }
}

QImage Memoire::Charger(const QString& complet, const Affichage& affichage) {
    const Cle cle{complet, affichage};
    Empreinte e;
    const bool lisible = empreinte(complet, e);
    {
        std::unique_lock verrou(verrou_);
        // Being decoded ahead: waiting costs less than decoding it again.
        change_.wait(verrou, [&] { return enLecture_ != cle; });
        std::erase(aLire_, cle);
        if (auto it = Trouver(cle); it != images_.end()) {
            if (lisible && it->empreinte == e) {
                images_.splice(images_.begin(), images_, it);
                return it->image;
            }
            Retirer(it);  // changed or gone: read again
        }
    }
    QImage image =
        affichable(ChargerImage(complet, affichage), affichage);  // throws; the error message is the loader's
    ++decodages;
    if (lisible) {
        const std::lock_guard verrou(verrou_);
        Memoriser(cle, e, image);
    }
    return image;
}

QImage Memoire::Memorisee(const QString& complet, const Affichage& affichage) {
    const Cle cle{complet, affichage};
    Empreinte e;
    if (!empreinte(complet, e)) return {};
    const std::lock_guard verrou(verrou_);
    if (enLecture_ == cle) return {};  // not ready yet
    auto it = Trouver(cle);
    if (it == images_.end() || it->empreinte != e) return {};
    images_.splice(images_.begin(), images_, it);
    return it->image;
}

void Memoire::LireDAvance(std::vector<Cle> cles) {
    const std::lock_guard verrou(verrou_);
    if (arret_) return;
    aLire_.assign(cles.begin(), cles.end());
    souhaitees_ = std::move(cles);
    if (!travailleur_.joinable() && !aLire_.empty()) {
        // Qt takes for its main thread the first thread that reaches it. The
        // program starts reading ahead before it makes the application: the
        // thread that starts the worker reaches Qt first, so that the worker
        // (whose readers use Qt) never becomes the main thread, which would
        // leave the application's loop deaf to its windows.
        // docs/contournements.md, item 9.
        QThread::currentThread();
        travailleur_ = std::thread([this] { Boucle(); });
    }
    change_.notify_all();
}

void Memoire::Boucle() {
    // At the interface thread's priority: the interface thread may wait for
    // a picture this one is decoding, and on a busy machine a lower priority
    // would make it wait the longer.
    std::unique_lock verrou(verrou_);
    for (;;) {
        change_.wait(verrou, [&] { return arret_ || !aLire_.empty(); });
        if (arret_) return;
        const Cle cle = aLire_.front();
        aLire_.pop_front();
        enLecture_ = cle;
        verrou.unlock();

        Empreinte e, apres;
        QImage image;
        bool deja = false;
        if (empreinte(cle.chemin, e)) {
            {
                const std::lock_guard v(verrou_);
                auto it = Trouver(cle);
                deja = it != images_.end() && it->empreinte == e;
                // About to be shown: it should not be the next to go.
                if (deja) images_.splice(images_.begin(), images_, it);
            }
            if (!deja) {
                try {
                    image = affichable(ChargerImage(cle.chemin, cle.affichage), cle.affichage);
                } catch (...) {
                    // Read again when asked for, which shows the error.
                }
            }
        }
        // A file replaced while it was read is left to be read when shown.
        const bool stable = !image.isNull() && empreinte(cle.chemin, apres) && apres == e;

        verrou.lock();
        if (stable) {
            Memoriser(cle, e, std::move(image));
            ++luesDAvance;
        }
        enLecture_.reset();
        change_.notify_all();
    }
}

void Memoire::Attendre() {
    std::unique_lock verrou(verrou_);
    change_.wait(verrou, [&] { return arret_ || (aLire_.empty() && !enLecture_); });
}

void Memoire::Arreter() {
    {
        const std::lock_guard verrou(verrou_);
        arret_ = true;
        aLire_.clear();
        change_.notify_all();
    }
    if (travailleur_.joinable()) travailleur_.join();
}

void Memoire::Oublier() {
    const std::lock_guard verrou(verrou_);
    images_.clear();
    souhaitees_.clear();
    octets_ = 0;
}

// At the latest, the worker is joined when this object is destroyed, while
// the cache it fills still stands.
Memoire memoire;

}  // namespace

QImage ChargerImageAffichable(const QString& chemin, const Affichage& affichage) {
    return memoire.Charger(CheminDonnees(chemin), affichage);
}

QImage ImageMemorisee(const QString& chemin, const Affichage& affichage) {
    return memoire.Memorisee(CheminDonnees(chemin), affichage);
}

void LireDAvance(const std::vector<ImageALire>& images) {
    std::vector<Cle> cles;
    cles.reserve(images.size());
    // Paths are resolved here: the data folder is read on this thread only.
    for (const ImageALire& i : images) cles.push_back({CheminDonnees(i.chemin), i.affichage});
    memoire.LireDAvance(std::move(cles));
}

namespace {

// The last request still waiting for the paint, if any.
std::optional<std::vector<ImageALire>>& enAttente() {
    static std::optional<std::vector<ImageALire>> e;
    return e;
}

}  // namespace

void LireDAvanceApresAffichage(std::vector<ImageALire> images) {
    if (!QCoreApplication::instance()) {
        LireDAvance(images);
        return;
    }
    const bool poste = enAttente().has_value();
    enAttente() = std::move(images);
    if (poste) return;
    ApresAffichage([] {
        const std::vector<ImageALire> demandees = std::move(*enAttente());
        enAttente().reset();
        LireDAvance(demandees);
    });
}

bool LectureDAvanceEnAttente() {
    return enAttente().has_value();
}

void AttendreLectureDAvance() {
    memoire.Attendre();
}

void ArreterLectureDAvance() {
    memoire.Arreter();
}

void OublierImages() {
    memoire.Oublier();
}

long long ImagesDecodees() {
    return memoire.decodages;
}

long long ImagesLuesDAvance() {
    return memoire.luesDAvance;
}

long long OctetsImagesMemorisees() {
    return memoire.Octets();
}

long long BorneImagesMemorisees() {
    return octetsMaximum;
}
