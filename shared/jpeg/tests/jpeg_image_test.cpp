// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the JPEG decoder: pictures made here by libjpeg's compressor, and broken files.
#include "exceptions.h"
#include "jpeg_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// Compresses width x height pixels of `components` channels (1 grey, 3 RGB, 4 CMYK).
QByteArray Compress(int width, int height, int components, const std::vector<unsigned char>& px) {
    // The error manager has to be in place before jpeg_create_compress, because that call already
    // reports its own failures through info.err.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // With a null buffer and a zero size, jpeg_mem_dest allocates the output itself and enlarges
    // it as needed. The buffer then belongs to this function, which copies it into the QByteArray
    // before std::free.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // jpeg_set_defaults derives its settings from in_color_space, so the colour space is set
    // before it. The quality comes after it, because the defaults would overwrite the quantisation
    // tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (components == 4)
        info.write_Adobe_marker = TRUE;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop. Row 5 of a
    // picture 32 pixels wide with 3 channels starts at 5 * 32 * 3 = 480. The const_cast is there
    // because libjpeg's row type is not const, although it only reads the samples.
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<unsigned char*>(px.data()) +
                    static_cast<std::size_t>(info.next_scanline) * width * components;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// 32 x 16 picture: left half one colour, right half another.
QByteArray TwoHalves(int components, std::vector<unsigned char> left,
                     std::vector<unsigned char> right) {
    // The colours meet at x = 16, a multiple of both the 8-pixel JPEG block and the 16-pixel unit
    // used with halved chroma, so no block mixes them. Both vectors need at least `components`
    // values.
    const int width = 32, height = 16;
    std::vector<unsigned char> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                px.push_back(x < width / 2 ? left[c] : right[c]);
    return Compress(width, height, components, px);
}

// Compares channel by channel and ignores alpha: 247 passes for an expected 255, 246 does not.
bool Near(QRgb actual, QRgb expected) {
    const int tolerance = 8; // JPEG is lossy even at quality 100
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// Also the source of the damaged pictures below, which are cut from or patched into a copy of it.
QByteArray ValidRgb() {
    return TwoHalves(3, {255, 0, 0}, {0, 0, 255});
}

} // namespace

class JpegImageTest : public QObject {
    Q_OBJECT
private slots:
    void decodesPictures_data();
    void decodesPictures();
    void refusesBrokenData_data();
    void refusesBrokenData();
    void loadsFile();
    void missingFileThrows();
};

void JpegImageTest::decodesPictures_data() {
    // Column names and types must match the QFETCH calls in decodesPictures, which look them up by
    // name at run time.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QRgb>("left");
    QTest::addColumn<QRgb>("right");
    QTest::newRow("colour picture, red and blue halves")
        << ValidRgb() << qRgb(255, 0, 0) << qRgb(0, 0, 255);
    QTest::newRow("grey picture comes out as equal RGB channels")
        << TwoHalves(1, {40}, {200}) << qRgb(40, 40, 40) << qRgb(200, 200, 200);
    // Adobe CMYK stores inverted inks: red is C=0 M=255 Y=255 K=0, stored as 255 0 0 255.
    QTest::newRow("Adobe CMYK picture, red and green halves")
        << TwoHalves(4, {255, 0, 0, 255}, {0, 255, 0, 255}) << qRgb(255, 0, 0) << qRgb(0, 255, 0);
}

void JpegImageTest::decodesPictures() {
    QFETCH(QByteArray, bytes);
    QFETCH(QRgb, left);
    QFETCH(QRgb, right);
    const QImage image = pop::DecodeJpeg(bytes);
    // QCOMPARE leaves the function on a mismatch, so the pixel reads below stay inside the
    // picture.
    QCOMPARE(image.size(), QSize(32, 16));
    QVERIFY(image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_RGB32);
    // The rows are the first, the start of the second row of blocks and the last, which would show
    // a wrong row stride. Columns 2 and 29 lie far from the colour edge at 16, where chroma
    // upsampling may blend the halves.
    for (const int y : {0, 8, 15}) {
        QVERIFY2(Near(image.pixel(2, y), left), qPrintable(QString::number(image.pixel(2, y), 16)));
        QVERIFY2(Near(image.pixel(29, y), right),
                 qPrintable(QString::number(image.pixel(29, y), 16)));
    }
}

void JpegImageTest::refusesBrokenData_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // part of libjpeg's own message

    const QByteArray valid = ValidRgb();
    QTest::newRow("empty byte array") << QByteArray() << "Empty input file";
    QTest::newRow("text instead of a picture")
        << QByteArray("plain text, not a picture") << "Not a JPEG file";
    // The length is given explicitly because the bytes contain NULs, at which a plain C string
    // would end: 8 signature bytes, 4 length bytes and 4 letters make 16.
    QTest::newRow("PNG signature")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "Not a JPEG file";
    QTest::newRow("start-of-image marker only") << valid.left(2) << "Premature end of JPEG file";
    QTest::newRow("cut in the middle of the headers")
        << valid.left(valid.size() / 8) << "Premature end of JPEG file";
    QTest::newRow("cut in the middle of the picture data")
        << valid.left(valid.size() * 2 / 3) << "Premature end of JPEG file";

    // A frame header claiming zero lines: find the SOF0 marker and zero its height field.
    QByteArray zeroHeight = valid;
    // After the two marker bytes come a two-byte segment length and one precision byte, so the
    // height is at offsets 5 and 6.
    const qsizetype sof = zeroHeight.indexOf(QByteArray("\xFF\xC0", 2));
    zeroHeight[sof + 5] = 0;
    zeroHeight[sof + 6] = 0;
    QTest::newRow("frame header with zero height") << zeroHeight << "Empty JPEG image";

    // Garbage over the entropy-coded data after the start-of-scan marker.
    QByteArray garbled = valid;
    const qsizetype sos = garbled.indexOf(QByteArray("\xFF\xDA", 2));
    // The scan header of a three-channel picture ends 14 bytes after the marker starts, so it
    // stays intact along with the first few data bytes. The final two bytes, the end-of-image
    // marker, stay too, making this damage rather than truncation. The pattern mixes 0xFF with
    // 0xD0 to 0xD7, which read as restart markers the picture does not use.
    for (qsizetype i = sos + 20; i < garbled.size() - 2; ++i)
        garbled[i] = static_cast<char>(i % 3 == 0 ? 0xFF : 0xD0 + i % 8);
    QTest::newRow("picture data overwritten") << garbled << "Corrupt JPEG data";
}

void JpegImageTest::refusesBrokenData() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    try {
        pop::DecodeJpeg(bytes);
        QFAIL("a broken picture was decoded");
    } catch (const pop::Exception& error) {
        const QString message = QString::fromUtf8(error.what());
        // The prefix comes from the decoder's Fail helper and the rest from libjpeg, so both
        // halves of the message are checked.
        QVERIFY2(message.startsWith("JPEG picture cannot be decoded: "), error.what());
        QVERIFY2(message.contains(reason), error.what());
    }
}

void JpegImageTest::loadsFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("picture.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ValidRgb());
    // Closing flushes the buffered bytes to disk before LoadJpeg opens the same path through a
    // second QFile.
    file.close();
    QCOMPARE(pop::LoadJpeg(file.fileName()).size(), QSize(32, 16));
}

void JpegImageTest::missingFileThrows() {
    // The resource path cannot be opened, so the exception comes from LoadJpeg itself, before any
    // decoding.
    QVERIFY_THROWS_EXCEPTION(pop::Exception, pop::LoadJpeg(":/no/such/picture.jpg"));
}

// QImage works without a GUI application object, so the test can run on a machine with no display.
QTEST_GUILESS_MAIN(JpegImageTest)
#include "jpeg_image_test.moc"
