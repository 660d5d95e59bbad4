// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a PDF read back as the poppler tools see it (pages, page images, placed words).
// Header-only, for the tests of the worksheet in both programs.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pop::testing {

inline bool PopplerAvailable() {
    for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

inline QByteArray RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

struct PdfInfo {
    int pages = 0;
    QSizeF pageSize; // points
};

inline PdfInfo ReadPdfInfo(const QString& file) {
    PdfInfo info;
    const QString text = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {file}));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    if (pages.hasMatch())
        info.pages = pages.captured(1).toInt();
    if (size.hasMatch())
        info.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// Page `page` (from 1) in grey, at `dpi`.
inline QImage PdfPageImage(const QString& file, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
             QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-singlefile"), file, stem});
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The text of page `page`, its words separated by single spaces.
inline QString PdfPageText(const QString& file, int page) {
    const QString text = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                 QString::number(page), file, QStringLiteral("-")}));
    return text.simplified();
}

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top-left corner
};

// The words of page `page` with their boxes, in the order the text runs.
inline std::vector<PdfWord> PdfWords(const QString& file, int page) {
    const QString html = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        const double left = m.captured(1).toDouble();
        const double top = m.captured(2).toDouble();
        words.push_back({text, QRectF(left, top, m.captured(3).toDouble() - left,
                                      m.captured(4).toDouble() - top)});
    }
    return words;
}

// The words in lines: those whose boxes share a middle within `slack` points, left to right.
inline std::vector<std::vector<PdfWord>> PdfLines(std::vector<PdfWord> words, double slack = 2) {
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.box.center().y() < b.box.center().y();
    });
    std::vector<std::vector<PdfWord>> lines;
    for (const PdfWord& word : words) {
        if (lines.empty() ||
            std::abs(lines.back().front().box.center().y() - word.box.center().y()) > slack)
            lines.emplace_back();
        lines.back().push_back(word);
    }
    for (std::vector<PdfWord>& line : lines)
        std::sort(line.begin(), line.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
    return lines;
}

} // namespace pop::testing
