// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet made into a PDF, saved through the safe writer, or printed.
//
// A save asks for the name (".pdf" added where it is missing), refuses what is not a regular
// file, asks before replacing a file that is there (about the name written, suffix included),
// makes the whole PDF in memory and writes it only then, through writeWholeFile: a failure is
// told in Russian and the old file is kept. A print to a PDF file is written the same way.
#pragma once

#include "worksheet.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class QPrinter;
class QWidget;

namespace pop {

// The whole PDF of the sheet; empty when it could not be made.
QByteArray WorksheetPdf(const Worksheet& sheet, std::int32_t step);

class WorksheetOutput {
    Q_DECLARE_TR_FUNCTIONS(pop::WorksheetOutput)

public:
    // How a file name is asked for (QFileDialog::getSaveFileName by default); tests answer it.
    using FileDialog = std::function<QString(QWidget* parent, const QString& caption,
                                             const QString& filters, QString* selectedFilter)>;
    // Whether an existing file is replaced (a question box by default); true replaces it.
    using QuestionBox =
        std::function<bool(QWidget* parent, const QString& caption, const QString& text)>;
    // How a failure is told (a warning box by default).
    using MessageBox =
        std::function<void(QWidget* parent, const QString& caption, const QString& text)>;
    // How the printer is chosen (QPrintDialog by default); false cancels.
    using PrintDialog = std::function<bool(QPrinter* printer, QWidget* parent)>;

    void setFileDialog(FileDialog dialog) { fileDialog_ = std::move(dialog); }
    void setQuestionBox(QuestionBox box) { questionBox_ = std::move(box); }
    void setMessageBox(MessageBox box) { messageBox_ = std::move(box); }
    void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }

    // True when the sheet went out (saved or printed); false when cancelled or failed.
    bool save(QWidget* parent, const Worksheet& sheet, std::int32_t step) const;
    bool print(QWidget* parent, const Worksheet& sheet, std::int32_t step) const;

private:
    QString askFileName(QWidget* parent, const QString& start) const;
    bool askReplace(QWidget* parent, const QString& name) const;
    bool write(QWidget* parent, const QString& name, const QByteArray& bytes) const;
    void fail(QWidget* parent, const QString& text) const;

    FileDialog fileDialog_;
    QuestionBox questionBox_;
    MessageBox messageBox_;
    PrintDialog printDialog_;
};

} // namespace pop
