// SPDX-License-Identifier: GPL-3.0-or-later
// The help window "Справка": instructions, theory and the about page.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <vector>

namespace pop {

// The per-program values of the help window.
struct AboutConfig {
    struct NameLine {
        QString text;
        QPoint greyCopy;  // top-left of the grey shadow copy on the about page
        QPoint blackCopy; // top-left of the black copy (2 px up and left of the grey one)
    };
    std::vector<NameLine> nameLines; // "Моделирование", ...
    enum class FirstFocus { TabRow, AboutPage };
    FirstFocus firstFocus = FirstFocus::TabRow;
    QString instructionsSource; // document source of "Инструкции" (RTF or plain text)
    QString theorySource;       // document source of "Теоретические сведения"
};

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(const AboutConfig& config, QWidget* parent = nullptr);

    // Shows the window modally; returns when it closes (always the cancel result).
    int ShowModal();

    // Tests inject the opener of the links; by default QDesktopServices::openUrl.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener);
};

} // namespace pop
