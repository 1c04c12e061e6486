// Renders the SVG icon to a square picture of the given size, so the package and the program
// carry bitmaps made from the one drawing in the tree rather than copies that could drift
// from it. OUT.png is a PNG file; OUT.h is a C++ header with the pixels as 32-bit
// premultiplied ARGB words, which the program turns into a picture without an image decoder.
// The icon holds no text, so no application object (and no display or font set-up) is needed.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

bool writeHeader(const QImage& image, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QByteArray text =
        "// Made by render_icon from packaging/gasort.svg; do not edit.\n"
        "#pragma once\n\n#include <cstdint>\n\n";
    text += "inline constexpr int kProgramIconSize = " + QByteArray::number(image.width()) +
            ";\ninline constexpr std::uint32_t kProgramIconPixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += (x % 6 == 0) ? "\n   " : "";
            text += " 0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + "u,";
        }
    }
    text += "\n};\n";
    return file.write(text) == text.size() && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png|OUT.h\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || size < 1) {
        std::fprintf(stderr, "render_icon: cannot draw %s at %s px\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    const QString out = QString::fromLocal8Bit(argv[3]);
    const bool written =
        out.endsWith(QLatin1String(".h")) ? writeHeader(image, out) : image.save(out, "PNG");
    if (!written) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
