// SPDX-License-Identifier: GPL-3.0-or-later
// The view on the screen as a report: the picture (caption block over the plot) copied, saved as
// PNG or PDF and printed, and its data copied or saved as a table.
//
// Pictures are the view at its size on the screen, drawn on white with the legend (the window's
// scale and the contrast view as on the screen). A printed page holds the caption block across
// the page and the plot filling the rest of it, drawn for the page: its fonts and lines sized for
// paper, not a picture scaled up.
#pragma once

#include "chart_run.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QByteArray;
class QCPPainter;
class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace pop {

class ChartLook;
class PlotView;
struct CaptionLayout;

class ChartReport {
public:
    // `look` knows the views and which is shown; `newestRun` gives the run the caption names
    // (null before the first build). The window of `anchor` (the chart) owns the dialogs and
    // boxes and gives the title.
    ChartReport(QWidget* anchor, ChartLook* look, std::function<const ChartRun*()> newestRun);

    // The view as pictured, copied and saved: the caption block, then the plot.
    QImage picture(double scale) const;
    // The shown view's data table.
    QString dataTable(char separator, const QString& rowEnd) const;

    // The font of the axes and the caption on a printed page (in pixels of 1/96 inch), and how
    // much thicker its lines and larger its markers are than the screen's at 100 %.
    static QFont PageFont(const QFont& screen);
    static constexpr double kPageLines = 1.5;

    void copyPicture() const;
    void copyData() const;
    void savePicture() const;
    void saveData() const;
    void print() const;

    // What another window saves and prints (a table of values), through the same dialogs,
    // questions and whole-file writing as the chart's own, its boxes owned by `parent`:
    // saveBytes asks for a file (`start` the name offered) and writes `bytes` as all of it;
    // printPages asks for a printer and prints, upright, page after page: `pages` counts them
    // for the paintable area, `paint` paints one; both in the screen's pixels (96 to the inch),
    // whatever the printer. A PDF file printed to is written as a saved file is. `failure` is
    // the sentence for a print that failed.
    void saveBytes(QWidget* parent, const QString& caption, const QString& filters,
                   const QStringList& suffixes, const QString& start,
                   const QByteArray& bytes) const;
    void printPages(
        QWidget* parent, const QString& failure,
        const std::function<int(const QRectF& area)>& pages,
        const std::function<void(int page, QPainter* painter, const QRectF& area)>& paint) const;

    // How a file name is asked for (QFileDialog::getSaveFileName by default); tests answer it.
    using FileDialog = std::function<QString(QWidget* parent, const QString& caption,
                                             const QString& filters, QString* selectedFilter)>;
    void setFileDialog(FileDialog dialog) { fileDialog_ = std::move(dialog); }
    // How the user is asked whether an existing file is replaced (a question box by default);
    // true replaces it.
    using QuestionBox =
        std::function<bool(QWidget* parent, const QString& caption, const QString& text)>;
    void setQuestionBox(QuestionBox box) { questionBox_ = std::move(box); }
    // How a failure is told (a warning box by default).
    using MessageBox =
        std::function<void(QWidget* parent, const QString& caption, const QString& text)>;
    void setMessageBox(MessageBox box) { messageBox_ = std::move(box); }
    // How the printer is chosen (QPrintDialog by default); false cancels.
    using PrintDialog = std::function<bool(QPrinter* printer, QWidget* parent)>;
    void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }

private:
    // The file a save writes, its suffix added, once the user has agreed to replace what is
    // there; empty when cancelled or refused. `chosen` is the index of its suffix.
    QString askFileName(QWidget* parent, const QString& caption, const QString& filters,
                        const QStringList& suffixes, QString start, int* chosen) const;
    bool askReplace(QWidget* parent, const QString& name) const;
    // A failure is told.
    void writeFile(QWidget* parent, const QString& name, const QByteArray& bytes) const;
    void fail(QWidget* parent, const QString& text) const;
    void
    printPages(QWidget* parent, QPageLayout::Orientation orientation, const QString& failure,
               const std::function<int(const QRectF& area)>& pages,
               const std::function<void(int page, QCPPainter* painter, const QRectF& area)>& paint,
               bool screenPixels) const;
    // What a picture holds: the view in paper's look while `paint` runs, the caption laid out
    // at the plot's width, the plot's height with the legend's band.
    struct Picture {
        PlotView* view;
        QFont font;
        const CaptionLayout* caption;
        int width;
        int plotHeight;
    };
    void withPicture(const std::function<void(const Picture&)>& paint) const;
    void paintPicture(QCPPainter* painter, const Picture& picture) const;
    // The page's `area` (in pixels of 1/96 inch) filled by the caption and the plot.
    void paintPage(QCPPainter* painter, const QRectF& area) const;

    QWidget* anchor_;
    ChartLook* look_;
    std::function<const ChartRun*()> newestRun_;
    FileDialog fileDialog_;
    QuestionBox questionBox_;
    MessageBox messageBox_;
    PrintDialog printDialog_;
};

} // namespace pop
