// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG decoding through libjpeg, with its error exits turned into exceptions.
#include "jpeg_image.h"

#include "exceptions.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace pop {
namespace {

// Everything libjpeg's callbacks touch. The decoding steps below that can longjmp keep only this
// plain struct and raw pointers alive, so a longjmp skips no destructor.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX]{};
    bool created = false;
};

Decoder* DecoderOf(j_common_ptr info) {
    return static_cast<Decoder*>(info->client_data);
}

[[noreturn]] void ErrorExit(j_common_ptr info) {
    Decoder* decoder = DecoderOf(info);
    (*info->err->format_message)(info, decoder->message);
    std::longjmp(decoder->escape, 1);
}

// Warnings (msg_level -1) are corrupt-data reports such as "Premature end of JPEG file", after
// which libjpeg would go on with invented grey data; a picture made of that is refused.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0)
        ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}

// Steps up to the point where the output size is known. Returns false with decoder->message set.
bool StartDecoding(Decoder* decoder, const unsigned char* data, unsigned long size) {
    if (setjmp(decoder->escape) != 0)
        return false;
    jpeg_create_decompress(&decoder->info);
    decoder->created = true;
    jpeg_mem_src(&decoder->info, data, size);
    jpeg_read_header(&decoder->info, TRUE);
    // Grey and colour pictures come out as RGB; CMYK stays four channels and is converted below.
    if (decoder->info.jpeg_color_space == JCS_CMYK || decoder->info.jpeg_color_space == JCS_YCCK)
        decoder->info.out_color_space = JCS_CMYK;
    else
        decoder->info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder->info);
    return true;
}

bool ReadScanlines(Decoder* decoder, unsigned char* bits, std::ptrdiff_t bytesPerLine) {
    if (setjmp(decoder->escape) != 0)
        return false;
    while (decoder->info.output_scanline < decoder->info.output_height) {
        JSAMPROW row = bits + bytesPerLine * decoder->info.output_scanline;
        jpeg_read_scanlines(&decoder->info, &row, 1);
    }
    jpeg_finish_decompress(&decoder->info);
    return true;
}

// Adobe's CMYK pictures store inverted inks, so each channel times K is already the RGB value.
void CmykToRgb(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        const unsigned char* ink = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int c = ink[4 * x], m = ink[4 * x + 1], yellow = ink[4 * x + 2];
            const int k = ink[4 * x + 3];
            pixel[x] = qRgb(c * k / 255, m * k / 255, yellow * k / 255);
        }
    }
}

class DecoderGuard {
public:
    explicit DecoderGuard(Decoder& decoder) : decoder_(decoder) {}
    ~DecoderGuard() {
        if (decoder_.created)
            jpeg_destroy_decompress(&decoder_.info);
    }
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;

private:
    Decoder& decoder_;
};

[[noreturn]] void Fail(const char* reason) {
    throw Exception(std::string("JPEG picture cannot be decoded: ") + reason);
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.info.client_data = &decoder; // kept by jpeg_create_decompress
    decoder.errors.error_exit = ErrorExit;
    decoder.errors.emit_message = EmitMessage;
    decoder.errors.output_message = OutputMessage;
    DecoderGuard guard(decoder);

    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (!StartDecoding(&decoder, data, static_cast<unsigned long>(bytes.size())))
        Fail(decoder.message);

    const bool cmyk = decoder.info.out_color_space == JCS_CMYK;
    if (decoder.info.output_components != (cmyk ? 4 : 3))
        Fail("unsupported colour layout");
    QImage image(static_cast<int>(decoder.info.output_width),
                 static_cast<int>(decoder.info.output_height),
                 cmyk ? QImage::Format_RGB32 : QImage::Format_RGB888);
    if (image.isNull())
        Fail("the picture is too large");

    if (!ReadScanlines(&decoder, image.bits(), image.bytesPerLine()))
        Fail(decoder.message);
    if (cmyk)
        CmykToRgb(image);
    return image;
}

QImage LoadJpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("JPEG picture cannot be read: " + path.toStdString() + ": " +
                        file.errorString().toStdString());
    return DecodeJpeg(file.readAll());
}

} // namespace pop
