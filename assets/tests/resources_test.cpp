// SPDX-License-Identifier: GPL-3.0-or-later
// The resources a program links: every path opens and every picture has its exact pixel size.

#include <QFile>
#include <QObject>
#include <QString>
#include <QTest>

#include <optional>

namespace {

struct PixelSize {
    int width = 0;
    int height = 0;
    int components = 0;
};

quint32 BigEndian(const QByteArray& bytes, qsizetype at, int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<quint8>(bytes.at(at + i));
    }
    return value;
}

// Walks the JPEG markers up to the first start-of-frame and reads the frame size from it, so
// the test does not depend on an image plugin being installed.
std::optional<PixelSize> JpegSize(const QByteArray& bytes) {
    if (bytes.size() < 4 || static_cast<quint8>(bytes[0]) != 0xFF ||
        static_cast<quint8>(bytes[1]) != 0xD8) {
        return std::nullopt;
    }
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<quint8>(bytes[at]) != 0xFF) {
            return std::nullopt;
        }
        const quint8 marker = static_cast<quint8>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        const auto length = static_cast<qsizetype>(BigEndian(bytes, at + 2, 2));
        // SOF0..SOF15 carry the frame header, except DHT (C4), JPG (C8) and DAC (CC).
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 10 > bytes.size()) {
                return std::nullopt;
            }
            return PixelSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                             static_cast<int>(BigEndian(bytes, at + 5, 2)),
                             static_cast<quint8>(bytes[at + 9])};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PixelSize> PngSize(const QByteArray& bytes) {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.startsWith(signature) || bytes.mid(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(BigEndian(bytes, 16, 4)),
                     static_cast<int>(BigEndian(bytes, 20, 4)), 0};
}

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

#if defined(POP_PROGRAM_popinteract)
const QString kProgram = QStringLiteral("popinteract");
const QString kOtherProgram = QStringLiteral("popgrowth");
#elif defined(POP_PROGRAM_popgrowth)
const QString kProgram = QStringLiteral("popgrowth");
const QString kOtherProgram = QStringLiteral("popinteract");
#else
#error "POP_PROGRAM_popinteract or POP_PROGRAM_popgrowth must be defined"
#endif

const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void jpegPictures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("splash picture, the whole elliptical window")
            << ":/" + kProgram + "/splash.jpg" << 600 << 400;
        if (kProgram == QLatin1String("popinteract")) {
            QTest::newRow("competition equations") << ":/popinteract/I1.jpg" << 165 << 74;
            QTest::newRow("predation equations") << ":/popinteract/I2.jpg" << 165 << 85;
            QTest::newRow("symbiosis equations") << ":/popinteract/I3.jpg" << 165 << 76;
        } else {
            QTest::newRow("unlimited growth equation") << ":/popgrowth/I1.jpg" << 91 << 53;
            QTest::newRow("density-dependent growth equation") << ":/popgrowth/I3.jpg" << 161 << 53;
        }
        // Every picture again at twice its size, for a window at 200 % or a dense screen.
        QTest::newRow("splash picture at twice the size")
            << ":/" + kProgram + "/splash@2x.jpg" << 1200 << 800;
        if (kProgram == QLatin1String("popinteract")) {
            QTest::newRow("competition equations at twice the size")
                << ":/popinteract/I1@2x.jpg" << 330 << 148;
            QTest::newRow("predation equations at twice the size")
                << ":/popinteract/I2@2x.jpg" << 330 << 170;
            QTest::newRow("symbiosis equations at twice the size")
                << ":/popinteract/I3@2x.jpg" << 330 << 152;
        } else {
            QTest::newRow("unlimited growth equation at twice the size")
                << ":/popgrowth/I1@2x.jpg" << 182 << 106;
            QTest::newRow("density-dependent growth equation at twice the size")
                << ":/popgrowth/I3@2x.jpg" << 322 << 106;
        }
    }

    // The windows draw these pictures unscaled, so their sizes are part of the layout.
    void jpegPictures() {
        QFETCH(QString, path);
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray bytes = ReadResource(path);
        QVERIFY2(!bytes.isEmpty(), qPrintable(path + " does not open or is empty"));
        const auto size = JpegSize(bytes);
        QVERIFY2(size.has_value(), qPrintable(path + " has no JPEG frame header"));
        QCOMPARE(size->width, width);
        QCOMPARE(size->height, height);
        QCOMPARE(size->components, 3); // colour JPEG, as the decoder hands out RGB
    }

    void pngIcons_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (int size : kIconSizes) {
            QTest::newRow(qPrintable(QStringLiteral("application icon %1 px").arg(size)))
                << QStringLiteral(":/icons/app-%1.png").arg(size) << size;
            QTest::newRow(qPrintable(QStringLiteral("window icon %1 px").arg(size)))
                << QStringLiteral(":/%1/icons/window-%2.png").arg(kProgram).arg(size) << size;
        }
    }

    void pngIcons() {
        QFETCH(QString, path);
        QFETCH(int, size);
        const auto pixels = PngSize(ReadResource(path));
        QVERIFY2(pixels.has_value(), qPrintable(path + " does not open or is not a PNG"));
        QCOMPARE(pixels->width, size);
        QCOMPARE(pixels->height, size);
    }

    void helpDocuments_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("instructions page") << ":/" + kProgram + "/instructions.rtf";
        QTest::newRow("theory page") << ":/" + kProgram + "/theory.rtf";
        QTest::newRow("English instructions page") << ":/" + kProgram + "/en/instructions.rtf";
        QTest::newRow("English theory page") << ":/" + kProgram + "/en/theory.rtf";
    }

    void helpDocuments() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.exists(), qPrintable(path + " is missing"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + " does not open"));
    }

    // Each program carries only its own pictures.
    void otherProgramIsNotLinked() {
        QVERIFY(!QFile::exists(":/" + kOtherProgram + "/splash.jpg"));
        QVERIFY(!QFile::exists(":/" + kOtherProgram + "/theory.rtf"));
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "resources_test.moc"
