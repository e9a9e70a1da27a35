// Reading ahead asked for while a page is built waits until the window has
// painted it: decoding ahead never competes with the page on screen.
#include "fenetre.h"

#include "platform/images.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// Notes its paints, and whether the reading ahead still waited then.
class Temoin : public QWidget {
public:
    using QWidget::QWidget;
    int peintures = 0;
    bool attendaitPendantLaPeinture = false;

protected:
    void paintEvent(QPaintEvent*) override {
        ++peintures;
        attendaitPendantLaPeinture = LectureDAvanceEnAttente();
    }
};

class LectureApresAffichage : public Fenetre {
protected:
    QString Ecrire(const QString& nom) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(qRgb(30, 120, 200));
        EXPECT_TRUE(image.save(banc.Tmp() + u'/' + nom, "PNG"));
        return QStringLiteral("tmp\\") + nom;
    }
};

TEST_F(LectureApresAffichage, LaLectureAttendQueLaFenetreSoitPeinte) {
    auto* temoin = new Temoin(fenetre);
    temoin->setGeometry(0, 0, 50, 50);
    temoin->show();
    Banc::Pomper();
    const QString premiere = Ecrire(QStringLiteral("premiere.png")), seconde = Ecrire(QStringLiteral("seconde.png"));
    const long long lues = ImagesLuesDAvance();

    temoin->peintures = 0;
    temoin->update();  // the page just built
    LireDAvanceApresAffichage({{premiere, {}}});
    LireDAvanceApresAffichage({{seconde, {}}});  // the child turned again meanwhile
    EXPECT_TRUE(LectureDAvanceEnAttente());
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues) << "read before the paint";

    Banc::Pomper();
    EXPECT_EQ(temoin->peintures, 1);
    EXPECT_TRUE(temoin->attendaitPendantLaPeinture);
    EXPECT_FALSE(LectureDAvanceEnAttente());
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues + 1);
    // Only the newer request was read.
    const long long decodees = ImagesDecodees();
    ChargerImageAffichable(seconde);
    EXPECT_EQ(ImagesDecodees(), decodees);
    ChargerImageAffichable(premiere);
    EXPECT_EQ(ImagesDecodees(), decodees + 1);
}

// With nothing to paint, the request goes at the next turn of the loop.
TEST_F(LectureApresAffichage, SansRienAPeindreLaLecturePartTouteSeule) {
    const QString image = Ecrire(QStringLiteral("seule.png"));
    const long long lues = ImagesLuesDAvance();
    LireDAvanceApresAffichage({{image, {}}});
    Banc::Pomper();
    EXPECT_FALSE(LectureDAvanceEnAttente());
    AttendreLectureDAvance();
    EXPECT_EQ(ImagesLuesDAvance(), lues + 1);
}

// A window just shown reaches the screen only when the window system exposes
// it, which comes after the work posted meanwhile: that work waits for it,
// and then comes after its first paint.
class Exposition : public LectureApresAffichage {
protected:
    void SetUp() override {
        LectureApresAffichage::SetUp();
        nouvelle = std::make_unique<TForm>();
        nouvelle->SetClientSize(200, 100);
        temoin = new Temoin(nouvelle.get());
        temoin->setGeometry(0, 0, 50, 50);
        temoin->show();
        nouvelle->Show();
        ASSERT_FALSE(nouvelle->windowHandle()->isExposed());
        ApresAffichage([this] { peinturesAuTravail = temoin->peintures; });
        // The work posted, without the window system's events: it comes
        // first, and the exposure still waits.
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override {
        nouvelle.reset();
        LectureApresAffichage::TearDown();
    }

    std::unique_ptr<TForm> nouvelle;
    Temoin* temoin = nullptr;
    int peinturesAuTravail = -1;
};

TEST_F(Exposition, LeTravailAttendLaPremierePeinture) {
    EXPECT_EQ(peinturesAuTravail, -1) << "ran before the window was on screen";
    Banc::Pomper();
    EXPECT_TRUE(nouvelle->windowHandle()->isExposed());
    EXPECT_GE(peinturesAuTravail, 1);
    EXPECT_EQ(peinturesAuTravail, temoin->peintures);

    // Once on screen, work goes at the next turn again.
    bool fait = false;
    ApresAffichage([&] { fait = true; });
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(fait);
}

// An exposure that never reaches the window (lost on its way) holds the work
// for a second at most.
TEST_F(Exposition, UneExpositionPerdueNeRetientRienLongtemps) {
    struct Perdue : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Expose; }
    } perdue;
    nouvelle->windowHandle()->installEventFilter(&perdue);
    Banc::Pomper();
    EXPECT_EQ(peinturesAuTravail, -1);
    QElapsedTimer montre;
    montre.start();
    while (peinturesAuTravail == -1 && montre.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(peinturesAuTravail, 0);
    EXPECT_GE(montre.elapsed(), 900);
    nouvelle->windowHandle()->removeEventFilter(&perdue);
}

}  // namespace
