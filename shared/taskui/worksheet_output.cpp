// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's PDF, its save and its print.
#include "worksheet_output.h"

#include "box_scale.h"
#include "report_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <qcustomplot.h>

namespace pop {
namespace {

const QString kPdfSuffix = QStringLiteral("pdf");

// The window whose scale a box takes: the main window, from the worksheet's dialog too.
QWidget* TopWindow(QWidget* widget) {
    QWidget* window = widget != nullptr ? widget->window() : nullptr;
    while (window != nullptr && window->parentWidget() != nullptr)
        window = window->parentWidget()->window();
    return window;
}

QString Shown(const QString& name) {
    return QDir::toNativeSeparators(name);
}

QString DocumentName(const Worksheet& sheet) {
    return QCoreApplication::translate("pop::WorksheetOutput", "Рабочий лист, вариант %1")
        .arg(sheet.task.variant);
}

} // namespace

QByteArray WorksheetPdf(const Worksheet& sheet, std::int32_t step) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    {
        QPdfWriter pdf(&buffer);
        SetWorksheetPage(&pdf);
        pdf.setTitle(DocumentName(sheet));
        pdf.setCreator(QCoreApplication::applicationName());
        QCPPainter painter;
        if (painter.begin(&pdf)) {
            made = PaintWorksheet(&painter, &pdf, sheet, step);
            made = painter.end() && made;
        }
    }
    return made ? buffer.data() : QByteArray();
}

void WorksheetOutput::fail(QWidget* parent, const QString& text) const {
    const QString caption = tr("Ошибка записи");
    if (messageBox_) {
        messageBox_(parent, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    ScaleBox(&box, TopWindow(parent));
    box.exec();
}

bool WorksheetOutput::askReplace(QWidget* parent, const QString& name) const {
    const QString caption = tr("Файл уже есть");
    const QString text = tr("Файл «%1» уже есть. Заменить его?").arg(Shown(name));
    if (questionBox_)
        return questionBox_(parent, caption, text);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = box.addButton(tr("Заменить"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* keep = box.addButton(tr("Не заменять"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(keep); // Esc takes the button of the reject role
    ScaleBox(&box, TopWindow(parent));
    box.exec();
    return box.clickedButton() == replace;
}

QString WorksheetOutput::askFileName(QWidget* parent, const QString& start) const {
    int chosen = 0;
    return askFileToWrite(
        parent, tr("Сохранить рабочий лист"), tr("Документ PDF (*.pdf)"), {kPdfSuffix}, start,
        &chosen,
        {fileDialog_, [this](QWidget* at, const QString& name) { return askReplace(at, name); },
         [this](QWidget* at, const QString& text) { fail(at, text); }});
}

bool WorksheetOutput::write(QWidget* parent, const QString& name, const QByteArray& bytes) const {
    if (bytes.isEmpty()) {
        fail(parent, tr("Не удалось составить рабочий лист для файла «%1»; файл не изменён.")
                         .arg(Shown(name)));
        return false;
    }
    const QString failure = writeWholeFile(name, bytes);
    if (!failure.isEmpty()) {
        fail(parent, failure);
        return false;
    }
    return true;
}

bool WorksheetOutput::save(QWidget* parent, const Worksheet& sheet, std::int32_t step) const {
    const QString name =
        askFileName(parent, tr("рабочий лист, вариант %1.pdf").arg(sheet.task.variant));
    if (name.isEmpty())
        return false;
    return write(parent, name, WorksheetPdf(sheet, step));
}

bool WorksheetOutput::print(QWidget* parent, const Worksheet& sheet, std::int32_t step) const {
    QPrinter printer(QPrinter::HighResolution);
    SetWorksheetPage(&printer);
    printer.setDocName(DocumentName(sheet));
    bool accepted = false;
    if (printDialog_) {
        accepted = printDialog_(&printer, parent);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(tr("Печать рабочего листа"));
        ScaleBox(&dialog, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printed to a file: the printer would empty the file first and fail silently, so the
        // sheet is made whole and written as a save writes it.
        return write(parent, printer.outputFileName(), WorksheetPdf(sheet, step));
    }
    QCPPainter painter;
    if (!painter.begin(&printer)) {
        fail(parent, tr("Не удалось начать печать."));
        return false;
    }
    const bool painted = PaintWorksheet(&painter, &printer, sheet, step);
    if (!painter.end() || !painted) {
        fail(parent, tr("Не удалось напечатать рабочий лист."));
        return false;
    }
    return true;
}

} // namespace pop
