// The start-up as the program makes it: the system's font configuration is
// read on a thread of its own before the application exists, and the
// toolkit then takes that configuration as it stands rather than reading
// one of its own (which would make the start-up pay for both).
// Its own main: what it checks happens before the application is made.
#include "platform/application.h"
#include "platform/polices.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

namespace {

FcConfig* configurationLue = nullptr;

TEST(PolicesAuDemarrage, LaBoiteAOutilsPrendLaConfigurationDejaLue) {
    ASSERT_NE(configurationLue, nullptr);
    Application->Initialize();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(14);
    EXPECT_GT(QFontMetrics(police).horizontalAdvance(QStringLiteral("Rero Bitxols")), 0);
    EXPECT_EQ(FcConfigGetCurrent(), configurationLue) << "the toolkit read a configuration of its own";
    EXPECT_NE(FcConfigGetFonts(configurationLue, FcSetSystem), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    PreparerPolices();
    AttendrePolices();
    configurationLue = FcConfigGetCurrent();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
