// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's boxes and read-out at the window's scale, driven by real keys and clicks: the
// overflow box, a save that cannot be written and the question before replacing a file, at 100 %
// as they always were and at the largest step the screen holds, grown with the window.
#include "GrowthUn.h"

#include "chart_tools.h"
#include "mask_edit.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"
#include "window_scale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <qcustomplot.h>

#include <cmath>
#include <memory>

using pop::growth::TForm1;

namespace {

// What a box showed of itself before it was closed with Esc.
struct SeenBox {
    bool seen = false;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QFont font;     // the box's own
    QFont baseFont; // what the application gives such a box
    int iconWidth = 0;
    bool ownStyle = false;
};

// The extent of the read-out's box on the plot: the pale yellow, nearly white pixels.
QRect ReadoutBox(const QImage& plot) {
    QRect box;
    for (int y = 0; y < plot.height(); ++y)
        for (int x = 0; x < plot.width(); ++x) {
            const QColor colour = plot.pixelColor(x, y);
            if (colour.red() > 240 && colour.green() > 240 && colour.red() - colour.blue() > 8)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class GrowthBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void boxesGrowWithTheWindow_data();
    void boxesGrowWithTheWindow();
    void readoutBoxGrowsWithTheWindow();

private:
    double scaleToTheLargestStep();
    pop::ChartTools* tools() const { return form_->Chart1->findChild<pop::ChartTools*>(); }

    std::unique_ptr<TForm1> form_;
    QTemporaryDir dir_;
};

void GrowthBoxesTest::init() {
    if (pop::testing::LargestMainWindowStep() == 0)
        QSKIP("no figures for this screen: run it on 1024x768 or 1920x1080 (ctest does)");
    form_ = std::make_unique<TForm1>();
    QVERIFY(pop::testing::ShowActive(*form_));
}

void GrowthBoxesTest::cleanup() {
    form_.reset();
}

double GrowthBoxesTest::scaleToTheLargestStep() {
    form_->Chart1->setFocus();
    for (int step = 0; step < 5; ++step) // one more than 200 % needs
        QTest::keyClick(form_->Chart1, Qt::Key_Equal, Qt::ControlModifier);
    return form_->findChild<pop::WindowScale*>()->factor();
}

void GrowthBoxesTest::boxesGrowWithTheWindow_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("largest");
    for (const char* box : {"overflow", "unwritable", "replace"}) {
        QTest::addRow("%s box at 100 %%", box) << QString::fromLatin1(box) << false;
        QTest::addRow("%s box at the largest step", box) << QString::fromLatin1(box) << true;
    }
}

void GrowthBoxesTest::boxesGrowWithTheWindow() {
    QFETCH(QString, box);
    QFETCH(bool, largest);
    const double factor = largest ? scaleToTheLargestStep() : 1.0;
    QCOMPARE(factor, largest ? pop::testing::LargestMainWindowStep() : 1.0);

    SeenBox seen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&seen, &watch] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (message == nullptr || !message->isVisible())
            return;
        watch.stop();
        seen.seen = true;
        seen.caption = message->windowTitle();
        seen.icon = message->icon();
        seen.font = message->font();
        seen.baseFont = QApplication::font(message);
        seen.iconWidth = message->iconPixmap().width();
        seen.ownStyle = message->style() != QApplication::style();
        QTest::keyClick(message, Qt::Key_Escape);
    });
    watch.start(10);

    if (box == QLatin1String("overflow")) {
        // The logistic with no capacity: the failure box of popgrowth.
        QTest::mouseClick(form_->T3, Qt::LeftButton);
        form_->MEK1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form_->MEK1, QStringLiteral("0000"));
        QTest::keyClick(form_->MEK1, Qt::Key_Return);
    } else {
        // A folder where the picture would go, or a file already there.
        const QString name =
            dir_.filePath(box == QLatin1String("unwritable") ? QStringLiteral("folder.png")
                                                             : QStringLiteral("picture.png"));
        if (box == QLatin1String("unwritable")) {
            QVERIFY(QDir().mkpath(name));
        } else {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        int asked = 0;
        tools()->setFileDialog([&](QWidget*, const QString&, const QString&, QString*) {
            return asked++ == 0 ? name : QString(); // then cancelled
        });
        QTest::mouseClick(form_->Chart1, Qt::LeftButton);
        QTest::keyClick(form_->Chart1, Qt::Key_S, Qt::ControlModifier);
    }
    QVERIFY(seen.seen);
    const QMessageBox::Icon icon = box == QLatin1String("overflow")     ? QMessageBox::NoIcon
                                   : box == QLatin1String("unwritable") ? QMessageBox::Warning
                                                                        : QMessageBox::Question;
    QCOMPARE(seen.icon, icon);
    if (factor == 1.0) {
        // As the boxes always were.
        QCOMPARE(seen.font, seen.baseFont);
        QVERIFY(!seen.ownStyle);
        return;
    }
    if (seen.baseFont.pixelSize() > 0)
        QCOMPARE(seen.font.pixelSize(), int(std::floor(seen.baseFont.pixelSize() * factor)));
    else
        QCOMPARE(seen.font.pointSizeF(), seen.baseFont.pointSizeF() * factor);
    if (icon != QMessageBox::NoIcon) {
        // Its picture as large as the factor makes the one shown at 100 %.
        const QStyle* style = QApplication::style();
        const int metric = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
        const int normal =
            style
                ->standardIcon(icon == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning
                                                            : QStyle::SP_MessageBoxQuestion)
                .pixmap(QSize(metric, metric))
                .width();
        QCOMPARE(seen.iconWidth, int(normal * factor));
    }
}

void GrowthBoxesTest::readoutBoxGrowsWithTheWindow() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const auto shownBox = [this] {
        form_->Chart1->setFocus();
        QTest::keyClick(form_->Chart1, Qt::Key_Right, Qt::ShiftModifier);
        return ReadoutBox(form_->Chart1->plot()->grab().toImage());
    };
    const QRect normal = shownBox();
    QVERIFY(!normal.isEmpty());
    const double factor = scaleToTheLargestStep();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const QRect grown = shownBox();
    QVERIFY(!grown.isEmpty());
    // Two lines of text in a margin: the text's height follows the font (sized down to whole
    // pixels), the margin the factor.
    QVERIFY2(grown.height() >= std::floor(normal.height() * factor) - 2 &&
                 grown.height() <= std::ceil(normal.height() * factor) + 2,
             qPrintable(QStringLiteral("%1 high at 100 %, %2 at %3")
                            .arg(normal.height())
                            .arg(grown.height())
                            .arg(factor)));
}

POP_QTEST_MAIN(GrowthBoxesTest)
#include "GrowthUn_boxes_test.moc"
