// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF's first page as pixels, rendered by poppler's pdftoppm, for the tests that look at a page.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

namespace pop::testing {

inline bool CanRenderPdf() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// The first page at `dpi` dots per inch; a null image when pdftoppm fails (or is missing: it is
// in scripts/debian-packages.txt).
inline QImage RenderedPdfPage(const QString& pdf, int dpi = 48) {
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).filePath(QStringLiteral("page"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                  base});
    if (!render.waitForFinished(60000) || render.exitStatus() != QProcess::NormalExit ||
        render.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace pop::testing
