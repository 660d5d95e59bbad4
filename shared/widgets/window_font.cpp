// SPDX-License-Identifier: GPL-3.0-or-later
// The main windows' font.
#include "window_font.h"

#include <QString>
#include <QStringList>

namespace pop {

QFont FormFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace pop
