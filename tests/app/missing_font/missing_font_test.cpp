// The start-up warning when the designed face is missing. The font set-up is read once per
// process, so this program makes its own: a font configuration whose only folder holds the
// DejaVu faces, as on a machine without the Liberation fonts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include "window_font.h"

namespace {

TEST(MissingFont, StartUpWarningNamesTheDesignedFaceAndTheSubstitute) {
    const QString warning = gasort::useDesignedFont();
    const QString used = QFontInfo(QApplication::font()).family();
    EXPECT_TRUE(used.startsWith("DejaVu")) << used.toStdString();
    EXPECT_EQ(warning.toStdString(),
              "gasort: the font \"Liberation Sans\" is not installed; the window uses \"" +
                  used.toStdString() +
                  "\", in which some captions do not fit (the package fonts-liberation2 has "
                  "the font)");
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir fontSetUp;
    QFile config(fontSetUp.filePath("fonts.conf"));
    if (!fontSetUp.isValid() || !config.open(QIODevice::WriteOnly)) return 1;
    config.write(
        "<?xml version=\"1.0\"?>\n<fontconfig>\n"
        "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
        "  <cachedir>" +
        fontSetUp.filePath("cache").toUtf8() + "</cachedir>\n</fontconfig>\n");
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
