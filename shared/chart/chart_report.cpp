// SPDX-License-Identifier: GPL-3.0-or-later
// The report's picture, tables, files and print.
#include "chart_report.h"

#include "box_scale.h"
#include "report_caption.h"
#include "report_file.h"
#include "tchart.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {

namespace {

QString Today() {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian.toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
}

// Paints a document in vectors (the library caches nothing as pixels); false when it fails.
template <class Paint> bool PaintPdf(QPdfWriter* pdf, Paint paint) {
    QCPPainter painter;
    if (!painter.begin(pdf))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    paint(&painter);
    return painter.end();
}

} // namespace

ChartReport::ChartReport(TChart* chart, std::vector<ChartCurve> curves,
                         std::function<const ChartRun*()> newestRun)
    : chart_(chart), curves_(std::move(curves)), newestRun_(std::move(newestRun)) {}

// ---- picture and table ----

void ChartReport::paintReport(QCPPainter* painter, int width, int plotHeight) const {
    // The series give the plot their latest points when it next draws: that is now, so that a
    // picture taken before the screen caught up shows the latest build.
    chart_->replotIfNeeded();
    const QFont font = chart_->font();
    const CaptionLayout caption = layOutCaption(font, width, newestRun_());
    paintCaption(painter, caption, font, chart_->window()->windowTitle(), Today());
    painter->save();
    painter->translate(0, caption.height);
    chart_->plot()->toPainter(painter, width, plotHeight);
    painter->restore();
}

int ChartReport::reportHeight() const {
    const QSize plot = chart_->plot()->size();
    return layOutCaption(chart_->font(), plot.width(), newestRun_()).height + plot.height();
}

QImage ChartReport::picture(double scale) const {
    const QSize plot = chart_->plot()->size();
    const int height = reportHeight();
    QImage image(static_cast<int>(std::lround(plot.width() * scale)),
                 static_cast<int>(std::lround(height * scale)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QCPPainter painter(&image);
    painter.setMode(QCPPainter::pmNonCosmetic);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintReport(&painter, plot.width(), plot.height());
    painter.end();
    return image;
}

QString ChartReport::dataTable(char separator, const QString& rowEnd) const {
    // Dated data gives its years; the model's own time otherwise.
    std::vector<std::string> header{chart_->timeHeading().toStdString()};
    std::vector<std::vector<double>> columns;
    if (!curves_.empty()) {
        const QVector<double> time = curves_.front().series->points().xs();
        columns.emplace_back();
        for (const double t : time)
            columns.back().push_back(chart_->shownTime(t));
    }
    for (const ChartCurve& curve : curves_) {
        header.push_back(curve.label.toStdString());
        const QVector<double> values = curve.series->points().ys();
        columns.emplace_back(values.begin(), values.end());
    }
    return QString::fromStdString(
        FormatSampleTable(header, columns, separator, rowEnd.toStdString()));
}

void ChartReport::copyPicture() const {
    QGuiApplication::clipboard()->setImage(picture(2.0));
}

void ChartReport::copyData() const {
    QGuiApplication::clipboard()->setText(dataTable('\t', QStringLiteral("\n")));
}

// ---- files ----

void ChartReport::fail(QWidget* parent, const QString& text) const {
    const QString caption = QStringLiteral("Ошибка записи");
    if (messageBox_) {
        messageBox_(parent, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    ScaleBox(&box, parent);
    box.exec();
}

bool ChartReport::askReplace(QWidget* parent, const QString& name) const {
    const QString caption = QStringLiteral("Файл уже есть");
    const QString text =
        QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QDir::toNativeSeparators(name));
    if (questionBox_)
        return questionBox_(parent, caption, text);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = box.addButton(QStringLiteral("Заменить"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* keep = box.addButton(QStringLiteral("Не заменять"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(keep); // Esc takes the button of the reject role
    ScaleBox(&box, parent);
    box.exec();
    return box.clickedButton() == replace;
}

QString ChartReport::askFileName(QWidget* parent, const QString& caption, const QString& filters,
                                 const QStringList& suffixes, QString start, int* chosen) const {
    const QStringList filterList = filters.split(QStringLiteral(";;"));
    QString selected = filterList.front();
    for (;;) {
        QString name;
        if (fileDialog_) {
            name = fileDialog_(parent, caption, filters, &selected);
        } else {
            // The dialog would ask about the name as typed; the question is asked below, about
            // the file that is written.
            name = QFileDialog::getSaveFileName(parent, caption, start, filters, &selected,
                                                QFileDialog::DontConfirmOverwrite);
        }
        if (name.isEmpty())
            return name;
        int index = std::max(0, static_cast<int>(filterList.indexOf(selected)));
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffixes.contains(suffix))
            index = static_cast<int>(suffixes.indexOf(suffix));
        else
            name += QLatin1Char('.') + suffixes.at(index);
        switch (targetOf(name)) {
        case FileTarget::Other:
            fail(parent, notRegularFileText(name));
            return {};
        case FileTarget::RegularFile:
            if (!askReplace(parent, name)) {
                start = name; // back to the dialog, at the name refused
                continue;
            }
            break;
        case FileTarget::Missing:
            break;
        }
        *chosen = index;
        return name;
    }
}

void ChartReport::writeFile(QWidget* parent, const QString& name, const QByteArray& bytes) const {
    const QString failure = writeWholeFile(name, bytes);
    if (!failure.isEmpty())
        fail(parent, failure);
}

void ChartReport::savePicture() const {
    int format = 0;
    const QString name = askFileName(chart_->window(), QStringLiteral("Сохранить рисунок"),
                                     QStringLiteral("Рисунок PNG (*.png);;Документ PDF (*.pdf)"),
                                     {QStringLiteral("png"), QStringLiteral("pdf")},
                                     QStringLiteral("график"), &format);
    if (name.isEmpty())
        return;
    // Made whole in memory first: the file is written only once all of it is there.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    if (format == 0) {
        made = picture(2.0).save(&buffer, "PNG");
    } else {
        const QSize plot = chart_->plot()->size();
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        pdf.setPageSize(
            QPageSize(QSizeF(plot.width() * 0.75, reportHeight() * 0.75), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(chart_->window()->windowTitle());
        pdf.setCreator(QCoreApplication::applicationName());
        made = PaintPdf(
            &pdf, [&](QCPPainter* painter) { paintReport(painter, plot.width(), plot.height()); });
    }
    if (!made) {
        fail(chart_->window(),
             QStringLiteral("Не удалось составить рисунок для файла «%1»; файл не изменён.")
                 .arg(QDir::toNativeSeparators(name)));
        return;
    }
    writeFile(chart_->window(), name, buffer.data());
}

void ChartReport::saveData() const {
    // A Russian spreadsheet reads UTF-8 only after a byte order mark, and numbers with a comma
    // only when the columns are separated by semicolons.
    saveBytes(chart_->window(), QStringLiteral("Сохранить данные"),
              QStringLiteral("Таблица CSV (*.csv)"), {QStringLiteral("csv")},
              QStringLiteral("график"),
              QByteArrayLiteral("\xEF\xBB\xBF") + dataTable(';', QStringLiteral("\r\n")).toUtf8());
}

void ChartReport::saveBytes(QWidget* parent, const QString& caption, const QString& filters,
                            const QStringList& suffixes, const QString& start,
                            const QByteArray& bytes) const {
    int format = 0;
    const QString name = askFileName(parent, caption, filters, suffixes, start, &format);
    if (!name.isEmpty())
        writeFile(parent, name, bytes);
}

// ---- print ----

void ChartReport::paintPage(QCPPainter* painter, const QRectF& page) const {
    const QSize plot = chart_->plot()->size();
    const double scale = FitScale(plot.width(), reportHeight(), page.width(), page.height());
    painter->scale(scale, scale);
    paintReport(painter, plot.width(), plot.height());
}

void ChartReport::print() const {
    // One page, the report as large as it allows.
    printPages(
        chart_->window(), QPageLayout::Landscape, QStringLiteral("Не удалось напечатать график."),
        [](const QRectF&) { return 1; },
        [this](int, QCPPainter* painter, const QRectF& page) { paintPage(painter, page); }, false);
}

void ChartReport::printPages(
    QWidget* parent, const QString& failure, const std::function<int(const QRectF& area)>& pages,
    const std::function<void(int page, QPainter* painter, const QRectF& area)>& paint) const {
    printPages(
        parent, QPageLayout::Portrait, failure, pages,
        [&](int page, QCPPainter* painter, const QRectF& area) { paint(page, painter, area); },
        true);
}

void ChartReport::printPages(
    QWidget* parent, QPageLayout::Orientation orientation, const QString& failure,
    const std::function<int(const QRectF& area)>& pages,
    const std::function<void(int page, QCPPainter* painter, const QRectF& area)>& paint,
    bool screenPixels) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(parent->window()->windowTitle());
    printer.setPageOrientation(orientation);
    bool accepted = false;
    if (printDialog_) {
        accepted = printDialog_(&printer, parent);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Печать"));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    // Every page in turn; with screenPixels the painter counts 96 pixels to the inch.
    auto paintAll = [&](QCPPainter* painter, const QRectF& page, int resolution,
                        const std::function<void()>& newPage) {
        const double scale = screenPixels ? resolution / 96.0 : 1.0;
        const QRectF area(page.topLeft() / scale, page.size() / scale);
        painter->scale(scale, scale);
        const int count = std::max(1, pages(area));
        for (int index = 0; index < count; ++index) {
            if (index > 0)
                newPage();
            paint(index, painter, area);
        }
    };
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printed to a file: made whole in memory with the printer's page, then written as a
        // saved file is, since the printer's own file would be emptied first and fail silently.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        bool made = false;
        {
            QPdfWriter pdf(&buffer);
            pdf.setPdfVersion(printer.pdfVersion());
            pdf.setResolution(printer.resolution());
            pdf.setPageLayout(printer.pageLayout());
            pdf.setTitle(printer.docName());
            pdf.setCreator(printer.creator());
            made = PaintPdf(&pdf, [&](QCPPainter* painter) {
                paintAll(painter, pdf.pageLayout().paintRectPixels(pdf.resolution()),
                         pdf.resolution(), [&] { pdf.newPage(); });
            });
        }
        if (!made) {
            fail(parent, failure);
            return;
        }
        writeFile(parent, printer.outputFileName(), buffer.data());
        return;
    }
    QCPPainter painter;
    if (!painter.begin(&printer)) {
        fail(parent, QStringLiteral("Не удалось начать печать."));
        return;
    }
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    paintAll(&painter, printer.pageLayout().paintRectPixels(printer.resolution()),
             printer.resolution(), [&] { printer.newPage(); });
    if (!painter.end())
        fail(parent, failure);
}

} // namespace pop
