#include "application.h"

#include "formes.h"
#include "images.h"
#include "polices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <deque>
#include <memory>
#include <random>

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

void ShowException(const QString& message) {
    if (puitsErreurs) {
        puitsErreurs(message);
        return;
    }
    // The message box runs a loop of its own: input goes to it.
    NiveauModal niveau;
    QMessageBox boite(QMessageBox::Critical, Application->Title(), message, QMessageBox::Ok);
    boite.exec();
}

void Dispatch(const std::function<void()>& gestionnaire) {
    EntrerGestion();
    try {
        gestionnaire();
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(MessageErreurInterne(e));
    } catch (...) {
        ShowException(QStringLiteral("Erreur inconnue."));
    }
    SortirGestion();
}

// ---- Application -------------------------------------------------------------

void TApplication::Initialize() {
    AttendrePolices();
    termine_ = false;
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
    }
}

void TApplication::Run() {
    if (!termine_) {
        if (principale_ && !principale_->Freed()) principale_->Show();
        QApplication::exec();
    }
    ArreterLectureDAvance();  // no decoding goes on while the program ends
    LibererFenetres();
}

void TApplication::Terminate() {
    termine_ = true;
    QCoreApplication::exit(0);
}

void TApplication::ProcessMessages(long fois) {
    if (fois <= 0) return;
    rondesDemandees_ += fois;
    Attente attente;
    if (pompeRapide_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    Patienter(std::chrono::duration_cast<std::chrono::microseconds>(DureeRonde() * fois));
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

class Executant : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != TravailPoste::type) return QObject::event(e);
        static_cast<TravailPoste*>(e)->travail();
        return true;
    }
};

}  // namespace

void ApresAffichage(std::function<void()> travail) {
    static QPointer<Executant> executant;
    if (!executant) {
        executant = new Executant;
        executant->setParent(QCoreApplication::instance());
    }
    QCoreApplication::postEvent(executant, new TravailPoste(std::move(travail)), Qt::LowEventPriority - 1);
}
