// The yardstick of the screen measures: a bare Qt window of the book's size
// that shows the cover as the book does, decoded by Qt's own reader, and at
// each click shows the other of two pictures decoded beforehand.
//   couverture-nue IMAGES-FOLDER
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Vue : public QWidget {
public:
    explicit Vue(const QString& dossier) : dossier_(dossier) {
        images_[0] = QImage(dossier + QStringLiteral("/couvertursanstitre.png"));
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
    }
    void mousePressEvent(QMouseEvent*) override {
        if (images_[1].isNull()) return;
        montree_ = 1 - montree_;
        update();
    }

private:
    QString dossier_;
    QImage images_[2];
    int montree_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Vue vue(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("images"));
    vue.show();
    return app.exec();
}
