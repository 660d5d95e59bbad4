// SPDX-License-Identifier: GPL-3.0-or-later
// The report's picture, tables, files and print.
#include "chart_report.h"

#include "box_scale.h"
#include "caption_band.h"
#include "chart_look.h"
#include "plot_view.h"
#include "report_caption.h"
#include "report_file.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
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

// The date in the order day, month name, four-digit year. The locale is built from a translated
// string, so a translation that supplies another locale name changes the month's language and no
// code.
QString Today() {
    // The month named in the interface's language: its translation names the locale.
    const QLocale locale(QCoreApplication::translate(
        "pop::ChartReport", "ru_RU", "the locale of the date on a picture and a page"));
    return locale.toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"));
}

// Paints a document in vectors (the library caches nothing as pixels); false when it fails.
template <class Paint> bool PaintPdf(QPdfWriter* pdf, Paint paint) {
    // The modes are flags that add up, and both must be set before paint runs, since the plot
    // consults them as it draws. paint is not called when the painter cannot start. The result of
    // end() counts too: the PDF is completed there, so the bytes behind the writer are whole only
    // after this returns true.
    QCPPainter painter;
    if (!painter.begin(pdf))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    paint(&painter);
    return painter.end();
}

} // namespace

// Neither pointer is owned, and both must outlive the report. newestRun is kept as a function and
// called for each caption, so a picture names the run that is newest at that moment. The four
// dialog hooks start empty, which selects the Qt dialogs and boxes.
ChartReport::ChartReport(QWidget* anchor, ChartLook* look,
                         std::function<const ChartRun*()> newestRun)
    : anchor_(anchor), look_(look), newestRun_(std::move(newestRun)) {}

QFont ChartReport::PageFont(const QFont& screen) {
    QFont font = screen;
    // A pixel of 1/96 inch is 0.75 point, and 14 * 0.75 = 10.5. The size is set in pixels because
    // the page painter is already scaled to the printer's resolution; a size in points would be
    // converted by that resolution a second time.
    font.setPixelSize(14); // 10,5 points
    return font;
}

// ---- picture and table ----

void ChartReport::withPicture(const std::function<void(const Picture&)>& paint) const {
    // Everything paint receives is valid only during the call: the caption is a local here, and
    // the paper look belongs to the scoped object below. Callers therefore finish their drawing
    // inside the callback and carry out only the result.
    PlotView* view = look_->shownView();
    // The view gives the plot its latest points when it next draws: that is now, so that a
    // picture taken before the screen caught up shows the latest build.
    view->prepareDrawing();
    QCustomPlot* plot = view->viewPlot();
    const QSize screen = plot->size();
    CaptionBand* band = CaptionBand::of(plot);
    // Starts from the screen's look and changes one field, so whatever else is set for the screen
    // stays in the picture. paintPage starts from a fresh look instead.
    PlotLook paper = look_->screen();
    paper.paper = true;
    const ChartLook::Paper dressed(*look_, view, paper);
    // The plot keeps the height it has on the screen without captions; the band (captions, kept
    // runs, legend) comes on top, however much of the chart it takes on the screen.
    const int plotHeight = screen.height() + band->heightAt(screen.width());
    const QFont font = view->viewWidget()->font();
    const CaptionLayout caption = layOutCaption(font, screen.width(), newestRun_());
    paint(Picture{view, font, &caption, screen.width(), plotHeight});
}

// Draws in the plot's own pixels, with the caption at the origin and the plot directly under it.
// Any enlargement is the caller's, through the painter's scale or the page's resolution. The shift
// by the caption's height is undone before returning.
void ChartReport::paintPicture(QCPPainter* painter, const Picture& picture) const {
    paintCaption(painter, *picture.caption, picture.font, anchor_->window()->windowTitle(),
                 Today());
    painter->save();
    painter->translate(0, picture.caption->height);
    picture.view->viewPlot()->toPainter(painter, picture.width, picture.plotHeight);
    painter->restore();
}

QImage ChartReport::picture(double scale) const {
    QImage image;
    withPicture([&](const Picture& picture) {
        // The size is known only inside the callback, once the caption is laid out. For a width of
        // 800, a caption of 60 and a plot of 440, scale 2 gives an image of 1600 by 1000.
        image = QImage(
            static_cast<int>(std::lround(picture.width * scale)),
            static_cast<int>(std::lround((picture.caption->height + picture.plotHeight) * scale)),
            QImage::Format_ARGB32);
        // A new QImage holds uninitialised memory, so it is filled before anything is painted on
        // it.
        image.fill(Qt::white);
        QCPPainter painter(&image);
        // Pens of width 0 stay one device pixel wide under any scale. This mode gives them width
        // 1, so at scale 2 they thicken along with the rest.
        painter.setMode(QCPPainter::pmNonCosmetic);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The painter is scaled, not the finished image, so text and curves are drawn with the
        // finer detail.
        painter.scale(scale, scale);
        paintPicture(&painter, picture);
        painter.end();
    });
    return image;
}

QString ChartReport::dataTable(char separator, const QString& rowEnd) const {
    return look_->shownView()->dataTable(separator, rowEnd);
}

void ChartReport::copyPicture() const {
    // The same scale as the PNG in savePicture, so a pasted picture matches a saved one.
    QGuiApplication::clipboard()->setImage(picture(2.0));
}

void ChartReport::copyData() const {
    // Tabs between columns let a spreadsheet split the pasted text into cells.
    QGuiApplication::clipboard()->setText(dataTable('\t', QStringLiteral("\n")));
}

// ---- files ----

void ChartReport::fail(QWidget* parent, const QString& text) const {
    // An installed messageBox_ takes the place of the box entirely. Otherwise the box is modal and
    // this returns only once the user has closed it.
    const QString caption = QCoreApplication::translate("pop::ChartReport", "Ошибка записи");
    if (messageBox_) {
        messageBox_(parent, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    ScaleBox(&box, parent);
    box.exec();
}

// True only when the replace button itself was clicked; closing the box in some other way keeps
// the file. The keep button is the default, so pressing Enter at once does not overwrite.
bool ChartReport::askReplace(QWidget* parent, const QString& name) const {
    const QString caption = QCoreApplication::translate("pop::ChartReport", "Файл уже есть");
    const QString text =
        QCoreApplication::translate("pop::ChartReport", "Файл «%1» уже есть. Заменить его?")
            .arg(QDir::toNativeSeparators(name));
    if (questionBox_)
        return questionBox_(parent, caption, text);
    // Made without standard buttons, as the two added below carry their own texts.
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = box.addButton(
        QCoreApplication::translate("pop::ChartReport", "Заменить"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* keep = box.addButton(
        QCoreApplication::translate("pop::ChartReport", "Не заменять"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(keep); // Esc takes the button of the reject role
    ScaleBox(&box, parent);
    box.exec();
    return box.clickedButton() == replace;
}

QString ChartReport::askFileName(QWidget* parent, const QString& caption, const QString& filters,
                                 const QStringList& suffixes, QString start, int* chosen) const {
    // Hands over this report's own hooks, so the question about replacing and the message of a
    // failure go through askReplace and fail, and with them through the boxes installed there.
    return askFileToWrite(
        parent, caption, filters, suffixes, std::move(start), chosen,
        {fileDialog_, [this](QWidget* at, const QString& name) { return askReplace(at, name); },
         [this](QWidget* at, const QString& text) { fail(at, text); }});
}

void ChartReport::writeFile(QWidget* parent, const QString& name, const QByteArray& bytes) const {
    // The returned text is the message for the user, and an empty one means that the file was
    // written.
    const QString failure = writeWholeFile(name, bytes);
    if (!failure.isEmpty())
        fail(parent, failure);
}

void ChartReport::savePicture() const {
    // The index into the list of suffixes below: 0 is PNG, 1 is PDF. The filters stand in the same
    // order, and the branch on format depends on it, so a new format has to be added at the same
    // place in both.
    int format = 0;
    const QString name = askFileName(
        anchor_->window(), QCoreApplication::translate("pop::ChartReport", "Сохранить рисунок"),
        QCoreApplication::translate("pop::ChartReport",
                                    "Рисунок PNG (*.png);;Документ PDF (*.pdf)"),
        {QStringLiteral("png"), QStringLiteral("pdf")},
        QCoreApplication::translate("pop::ChartReport", "график"), &format);
    if (name.isEmpty())
        return;
    // Made whole in memory first: the file is written only once all of it is there.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    if (format == 0) {
        // Drawn after the dialog has closed, so the picture shows the chart as it is then. save()
        // also returns false for a null image, which leads to the failure message below.
        made = picture(2.0).save(&buffer, "PNG");
    } else {
        withPicture([&](const Picture& picture) {
            QPdfWriter pdf(&buffer);
            // At 96 to the inch one unit of the writer is one pixel of the picture, so
            // paintPicture needs no scale here.
            pdf.setResolution(96);
            // Pixels to points: a picture 800 wide becomes a page of 600 points, which is 800
            // units again at the resolution set above.
            pdf.setPageSize(QPageSize(
                QSizeF(picture.width * 0.75, (picture.caption->height + picture.plotHeight) * 0.75),
                QPageSize::Point));
            // Without margins the painter's origin is the corner of the page, and the page is
            // exactly as large as the picture.
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setTitle(anchor_->window()->windowTitle());
            pdf.setCreator(QCoreApplication::applicationName());
            // Runs inside the callback because the caption and the paper look are gone after it.
            made = PaintPdf(&pdf, [&](QCPPainter* painter) { paintPicture(painter, picture); });
        });
    }
    if (!made) {
        fail(anchor_->window(), QCoreApplication::translate(
                                    "pop::ChartReport",
                                    "Не удалось составить рисунок для файла «%1»; файл не изменён.")
                                    .arg(QDir::toNativeSeparators(name)));
        return;
    }
    writeFile(anchor_->window(), name, buffer.data());
}

// The table is built as an argument, before the file dialog opens, so the file holds the data of
// the moment the command was given, even if the chart changes while the dialog is open.
void ChartReport::saveData() const {
    // A Russian spreadsheet reads UTF-8 only after a byte order mark, and numbers with a comma
    // only when the columns are separated by semicolons.
    saveBytes(anchor_->window(),
              QCoreApplication::translate("pop::ChartReport", "Сохранить данные"),
              QCoreApplication::translate("pop::ChartReport", "Таблица CSV (*.csv)"),
              {QStringLiteral("csv")}, QCoreApplication::translate("pop::ChartReport", "график"),
              QByteArrayLiteral("\xEF\xBB\xBF") + dataTable(';', QStringLiteral("\r\n")).toUtf8());
}

void ChartReport::saveBytes(QWidget* parent, const QString& caption, const QString& filters,
                            const QStringList& suffixes, const QString& start,
                            const QByteArray& bytes) const {
    // Filled by the dialog but not used: the bytes are ready made and are the same whichever
    // suffix is chosen.
    int format = 0;
    const QString name = askFileName(parent, caption, filters, suffixes, start, &format);
    if (!name.isEmpty())
        writeFile(parent, name, bytes);
}

// ---- print ----

void ChartReport::paintPage(QCPPainter* painter, const QRectF& area) const {
    // In pixels of 1/96 inch, as the screen's fonts and lines are measured, drawn for the page.
    PlotView* view = look_->shownView();
    view->prepareDrawing();
    // Rounded down so that the drawing stays within the paintable area: 1046.9 becomes 1046.
    const int width = static_cast<int>(std::floor(area.width()));
    const int height = static_cast<int>(std::floor(area.height()));
    PlotLook page;
    page.scale = kPageLines;
    page.paper = true;
    // Must be set before the caption is laid out and painted, since both read the font back from
    // the look.
    page.font = PageFont(view->viewWidget()->font());
    const ChartLook::Paper dressed(*look_, view, page);
    // Laid out first, at the page's width, because its height decides how much is left for the
    // plot.
    const CaptionLayout caption = layOutCaption(*page.font, width, newestRun_());
    // The painter's origin is the paintable area's corner already.
    painter->save();
    painter->setMode(QCPPainter::pmNonCosmetic);
    paintCaption(painter, caption, *page.font, anchor_->window()->windowTitle(), Today());
    painter->translate(0, caption.height);
    // With a page height of 700 and a caption of 80 the plot gets 620. The lower bound keeps the
    // height positive when the caption alone fills the page.
    view->viewPlot()->toPainter(painter, width, std::max(1, height - caption.height));
    painter->restore();
}

void ChartReport::print() const {
    // One page: the caption across it, the plot filling the rest.
    printPages(
        anchor_->window(), QPageLayout::Landscape,
        QCoreApplication::translate("pop::ChartReport", "Не удалось напечатать график."),
        [](const QRectF&) { return 1; },
        [this](int, QCPPainter* painter, const QRectF& area) { paintPage(painter, area); }, true);
}

void ChartReport::printPages(
    QWidget* parent, const QString& failure, const std::function<int(const QRectF& area)>& pages,
    const std::function<void(int page, QPainter* painter, const QRectF& area)>& paint) const {
    // The orientation argument selects the private overload, which does the work. A QCPPainter is
    // a QPainter, so it is passed on as it is, and callers need not know the plot library.
    printPages(
        parent, QPageLayout::Portrait, failure, pages,
        [&](int page, QCPPainter* painter, const QRectF& area) { paint(page, painter, area); },
        true);
}

// Sets up the printer, lets the user choose, then takes one of two routes that share paintAll: a
// named PDF file is made in memory and written by writeFile, and anything else is painted on the
// printer directly. Cancelling the dialog ends it without a message.
void ChartReport::printPages(
    QWidget* parent, QPageLayout::Orientation orientation, const QString& failure,
    const std::function<int(const QRectF& area)>& pages,
    const std::function<void(int page, QCPPainter* painter, const QRectF& area)>& paint,
    bool screenPixels) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(parent->window()->windowTitle());
    // Set before the dialog opens, so it is the starting value there. What is painted follows the
    // layout the printer has afterwards.
    printer.setPageOrientation(orientation);
    bool accepted = false;
    if (printDialog_) {
        accepted = printDialog_(&printer, parent);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QCoreApplication::translate("pop::ChartReport", "Печать"));
        ScaleBox(&dialog, parent);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    // Every page in turn; with screenPixels the painter counts 96 pixels to the inch.
    auto paintAll = [&](QCPPainter* painter, const QRectF& page, int resolution,
                        const std::function<void()>& newPage) {
        // At 600 dots to the inch the scale is 6.25, and a paintable area of 4800 by 6600 dots is
        // handed on as 768 by 1056 pixels.
        const double scale = screenPixels ? resolution / 96.0 : 1.0;
        const QRectF area(page.topLeft() / scale, page.size() / scale);
        // Applied once for the whole document, since a new page does not reset the painter. For
        // the same reason paint should restore what it changes, or the next page starts with it.
        painter->scale(scale, scale);
        // The count can be asked only now, when the area is known. A count of 0 still gives one
        // page.
        const int count = std::max(1, pages(area));
        // Starting the painter has already opened the first page, so a new one is begun only from
        // the second on; otherwise a blank sheet would come first.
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
            // The settings chosen in the dialog are carried over to the writer, so that the file
            // has the printer's resolution, paper and margins.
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
    // PaintPdf is not used here, as it reports a failed start and a failed end by the same false,
    // while the two have different messages on this route.
    QCPPainter painter;
    if (!painter.begin(&printer)) {
        fail(parent, QCoreApplication::translate("pop::ChartReport", "Не удалось начать печать."));
        return;
    }
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    paintAll(&painter, printer.pageLayout().paintRectPixels(printer.resolution()),
             printer.resolution(), [&] { printer.newPage(); });
    // Printing can still fail after a good start, and that shows only when the painter is ended.
    if (!painter.end())
        fail(parent, failure);
}

} // namespace pop
