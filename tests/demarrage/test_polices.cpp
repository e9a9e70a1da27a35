// The start-up as the program makes it: the system's font configuration is
// read on a thread of its own before the application exists, and the
// toolkit then takes that configuration as it stands rather than reading
// one of its own (which would make the start-up pay for both).
// Its own main: what it checks happens before the application is made. The
// test program defines FcInit, which the program's own call then reaches
// before fontconfig's: it sees which thread first loads the configuration.
#include "book/tform1.h"
#include "platform/application.h"
#include "platform/images.h"
#include "platform/polices.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

FcConfig* configurationLue = nullptr;

std::atomic<int> chargements{0};
// The start-up's pictures decoded ahead before the application was made, and
// whether Qt then found the application made off its main thread.
long long decodeesAvantLApplication = 0;
bool faiteHorsDuFilPrincipal = false;
std::thread::id premierChargeur;
std::once_flag premierChargement;

TEST(PolicesAuDemarrage, LaBoiteAOutilsPrendLaConfigurationDejaLue) {
    ASSERT_NE(configurationLue, nullptr) << "the configuration was not read on a thread of its own before the "
                                            "application was made";
    Application->Initialize();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(14);
    EXPECT_GT(QFontMetrics(police).horizontalAdvance(QStringLiteral("Rero Bitxols")), 0);
    EXPECT_EQ(FcConfigGetCurrent(), configurationLue) << "the toolkit read a configuration of its own";
    EXPECT_NE(FcConfigGetFonts(configurationLue, FcSetSystem), nullptr);
}

// The picture worker, started before the application is made, has used Qt
// (its readers do) before the application exists: the thread that made the
// application is still Qt's main thread, whose loop hears the windows.
TEST(LectureDAvanceAuDemarrage, LApplicationEstFaiteSurLeFilPrincipal) {
    ASSERT_GT(decodeesAvantLApplication, 0) << "nothing was read ahead before the application was made";
    EXPECT_FALSE(faiteHorsDuFilPrincipal) << "the picture worker became Qt's main thread";
}

void ecouterQt(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("not created in the main() thread"))) faiteHorsDuFilPrincipal = true;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

extern "C" FcBool FcInit() {
    static const auto suivante = reinterpret_cast<FcBool (*)()>(dlsym(RTLD_NEXT, "FcInit"));
    std::call_once(premierChargement, [] { premierChargeur = std::this_thread::get_id(); });
    ++chargements;
    return suivante();
}

int main(int argc, char** argv) {
    const std::thread::id principal = std::this_thread::get_id();
    // As the program starts: its first pictures read ahead, then the fonts.
    LireDAvance(imagesdudemarrage());
    PreparerPolices();
    AttendrePolices();
    // Taken only when the start-up loaded it off the interface thread: read
    // here, it would be loaded here, and the test would prove nothing.
    if (chargements > 0 && premierChargeur != principal) configurationLue = FcConfigGetCurrent();
    // The worker has reached Qt before the application is made.
    AttendreLectureDAvance();
    decodeesAvantLApplication = ImagesLuesDAvance();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ecouterQt);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
