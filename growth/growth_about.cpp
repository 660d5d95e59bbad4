// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's values of the help window.
#include "growth_about.h"

#include <QFile>

namespace pop {
namespace {

QByteArray ResourceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

AboutConfig GrowthAboutConfig() {
    AboutConfig config;
    config.nameLines = {
        {QStringLiteral("Моделирование"), QPoint(40, 16), QPoint(38, 14)},
        {QStringLiteral("роста популяций"), QPoint(24, 68), QPoint(22, 66)},
    };
    config.firstFocus = AboutConfig::FirstFocus::AboutPage;
    config.instructionsDocument = ResourceBytes(QStringLiteral(":/popgrowth/instructions.rtf"));
    config.theoryDocument = ResourceBytes(QStringLiteral(":/popgrowth/theory.rtf"));
    return config;
}

} // namespace pop
