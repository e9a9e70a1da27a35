#include "application.h"

#include "finbornee.h"
#include "formes.h"
#include "images.h"
#include "polices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <random>
#include <vector>

TApplication* Application = nullptr;

namespace {

TApplication instanceApplication;

struct InitialiserApplication {
    InitialiserApplication() { Application = &instanceApplication; }
} initialiserApplication;

std::function<void(const QString&)> puitsErreurs;

std::function<std::uint32_t()> sourceTicks;
std::mt19937 generateur{12345u};

}  // namespace

void SetErrorSink(std::function<void(const QString&)> puits) {
    puitsErreurs = std::move(puits);
}

namespace {

// The message box, or the sink; it never throws.
void MontrerErreur(const QString& message) {
    if (puitsErreurs) {
        puitsErreurs(message);
        return;
    }
    // The program ends: nobody is there to read it.
    if (FinDemandee()) return;
    // The message box runs a loop of its own: input goes to it.
    NiveauModal niveau;
    QMessageBox boite(QMessageBox::Critical, Application->Title(), message, QMessageBox::Ok);
    boite.exec();
}

}  // namespace

void ShowException(const QString& message) {
    MontrerErreur(message);
    // The end asked while the box was up closed it: the handler that showed
    // it ends there.
    InterrompreSiFinDemandee();
}

void Dispatch(const std::function<void()>& gestionnaire) {
    EntrerGestion();
    try {
        gestionnaire();
    } catch (const FinDuProgramme&) {
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        MontrerErreur(e.Message());
    } catch (const std::exception& e) {
        MontrerErreur(MessageErreurInterne(e));
    } catch (...) {
        MontrerErreur(QStringLiteral("Erreur inconnue."));
    }
    SortirGestion();
}

// ---- Application -------------------------------------------------------------

void TApplication::Initialize() {
    AttendrePolices();  // docs/contournements.md, item 3
    OublierFin();
}

TForm* TApplication::MainForm() const {
    return principale_.data();
}

void TApplication::SetTitle(const QString& titre) {
    titre_ = titre;
    // The name of the program for the desktop; window titles stay their own.
    QCoreApplication::setApplicationName(titre);
}

void TApplication::Enregistrer(TForm* forme) {
    if (!principale_) principale_ = forme;
    if (forme->OnCreate) {
        Dispatch([forme] {
            if (forme->OnCreate) forme->OnCreate(forme);
        });
        InterrompreSiFinDemandee();
    }
}

void TApplication::Run() {
    if (!FinDemandee()) {
        if (principale_ && !principale_->Freed()) principale_->Show();
        QApplication::exec();
    }
    // However the loop ended (its main window closed included), the end
    // is asked from here on: the bound on it counts.
    FinEntamee();
    ArreterLectureDAvance();  // no decoding goes on while the program ends
    LibererFenetres();
}

void TApplication::Terminate() {
    DemanderFin();
    // Ends the nested loops of the waits and of the modal windows as well.
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages(long fois) {
    if (fois <= 0) return;
    rondesDemandees_ += fois;
    Attente attente;
    // The fast pump: a wait that processes the pending events once.
    const std::chrono::nanoseconds duree = pompeRapide_ ? std::chrono::nanoseconds(0) : DureeRonde() * fois;
    Patienter(std::chrono::duration_cast<std::chrono::microseconds>(duree));
}

// ---- Time and chance ------------------------------------------------------------

std::uint32_t GetTickCount() {
    if (sourceTicks) return sourceTicks();
    static QElapsedTimer horloge = [] {
        QElapsedTimer h;
        h.start();
        return h;
    }();
    return static_cast<std::uint32_t>(horloge.elapsed());
}

void SetTickSource(std::function<std::uint32_t()> source) {
    sourceTicks = std::move(source);
}

void AttendreMillisecondes(std::uint32_t duree) {
    Attente attente;
    if (!Application->PompeRapide()) {
        // The round's length sets the pace of every wait, this one too.
        const auto reelle = std::chrono::milliseconds(duree) * DureeRonde().count() / DUREE_RONDE_NORMALE.count();
        Patienter(std::chrono::duration_cast<std::chrono::microseconds>(reelle));
        return;
    }
    // Tests: rounds until their tick source says the time has passed.
    const std::uint32_t debut = GetTickCount();
    do {
        Application->ProcessMessages();
    } while (static_cast<std::uint32_t>(GetTickCount() - debut) <= duree);
}

void Randomize() {
    generateur.seed(static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void SetRandSeed(std::uint32_t graine) {
    generateur.seed(graine);
}

int Random(int n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<int> loi(0, n - 1);
    return loi(generateur);
}

// ---- Work after the paint ----------------------------------------------------

namespace {

class TravailPoste : public QEvent {
public:
    static const QEvent::Type type;
    explicit TravailPoste(std::function<void()> fonction) : QEvent(type), travail(std::move(fonction)) {}
    std::function<void()> travail;
};
const QEvent::Type TravailPoste::type = static_cast<QEvent::Type>(QEvent::registerEventType());

// Below the priority Qt posts its repaint requests with, so that the work
// comes after the paint they ask for. Leans on that priority:
// docs/contournements.md, item 6.
void Poster(QObject* executant, std::function<void()> travail) {
#ifdef SANS_CONTOURNEMENT_PRIORITE
    const int priorite = Qt::NormalEventPriority;
#else
    const int priorite = Qt::LowEventPriority - 1;
#endif
    QCoreApplication::postEvent(executant, new TravailPoste(std::move(travail)), priorite);
}

// A window shown that the window system has not put on screen yet: its first
// paint comes with its exposure, which no posted event waits for. (A widget
// kept off the screen leaves its window hidden: it is not waited for.)
QWindow* FenetreAttendue(const std::vector<QPointer<QWindow>>& sauf) {
#ifdef SANS_CONTOURNEMENT_EXPOSITION
    Q_UNUSED(sauf);
    return nullptr;
#endif
    for (QWindow* f : QGuiApplication::topLevelWindows())
        if (f->isVisible() && !f->isExposed() && std::find(sauf.begin(), sauf.end(), f) == sauf.end()) return f;
    return nullptr;
}

// Runs the work posted; while a window waits for its first paint, keeps it
// until that window is exposed (and so painted), or for a while at most: a
// window the window system never shows (minimized, covered) holds nothing.
class Executant : public QObject {
public:
    Executant() {
        delai_.setSingleShot(true);
        delai_.setInterval(1000);
        QObject::connect(&delai_, &QTimer::timeout, this, [this] { Relacher(); });
    }

    bool event(QEvent* e) override {
        if (e->type() != TravailPoste::type) return QObject::event(e);
        auto& travail = static_cast<TravailPoste*>(e)->travail;
        if (delai_.isActive())
            gardes_.push_back(std::move(travail));  // after the work kept before it
        else if (QWindow* f = FenetreAttendue(oubliees_))
            Garder(f, std::move(travail));
        else
            travail();
        return true;
    }

    bool eventFilter(QObject* objet, QEvent* e) override {
        // The exposure is painted as it is handled: the work posted now
        // comes after that paint. Leans on how Qt paints an exposure:
        // docs/contournements.md, item 7.
        if (e->type() == QEvent::Expose && objet == attendue_ && attendue_->isExposed()) Relacher();
        return false;
    }

private:
    void Garder(QWindow* f, std::function<void()> travail) {
        gardes_.push_back(std::move(travail));
        attendue_ = f;
        f->installEventFilter(this);
        detruite_ = QObject::connect(f, &QObject::destroyed, this, [this] { Relacher(); });
        delai_.start();
    }

    void Relacher() {
        QObject::disconnect(detruite_);
        if (attendue_) attendue_->removeEventFilter(this);
        if (!delai_.isActive()) {
            // Not shown in time: waited for no more.
            std::erase_if(oubliees_, [](const QPointer<QWindow>& f) { return f.isNull(); });
            oubliees_.push_back(attendue_);
        }
        attendue_ = nullptr;
        delai_.stop();
        std::deque<std::function<void()>> gardes;
        gardes.swap(gardes_);
        for (auto& t : gardes) Poster(this, std::move(t));
    }

    QPointer<QWindow> attendue_;
    std::vector<QPointer<QWindow>> oubliees_;
    QMetaObject::Connection detruite_;
    QTimer delai_;
    std::deque<std::function<void()>> gardes_;
};

}  // namespace

void ApresAffichage(std::function<void()> travail) {
    static QPointer<Executant> executant;
    if (!executant) {
        executant = new Executant;
        executant->setParent(QCoreApplication::instance());
    }
    Poster(executant, std::move(travail));
}
