// SPDX-License-Identifier: GPL-3.0-or-later
// The fit command of the experiment overlay, driven by the keys: the progress dialog and Esc,
// and the caption's lines about cells that ended at their limits.
#include "experiment_overlay.h"

#include "tchart.h"
#include "window_scale.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "testing/qtest_main.h"

class ExperimentOverlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aLongFitShowsItsProgressAndEscapeStopsIt();
    void progressDialogGrowsWithTheWindow();
    void aFitAtTheLimitsSaysSoUntilTheNextBuild();
    void aFitThatFindsNothingBetterSaysSo();

private:
    void pressFit();

    std::unique_ptr<QMainWindow> window_;
    pop::TChart* chart_ = nullptr;
    pop::ExperimentOverlay* overlay_ = nullptr;
    // What the fake fit does: how many times it reports progress at most (stopping when told),
    // and what it answers.
    int reportsAtMost_ = 0;
    int reports_ = 0;
    pop::ExperimentOverlay::FitOutcome answer_;
    int builds_ = 0;
};

void ExperimentOverlayTest::init() {
    window_ = std::make_unique<QMainWindow>();
    chart_ = new pop::TChart(window_.get());
    window_->setCentralWidget(chart_);
    pop::ExperimentOverlay::Hooks hooks;
    hooks.sets = [] { return std::vector<const pop::ExperimentSet*>{&pop::ExperimentSets()[0]}; };
    hooks.fit = [this](const pop::ExperimentSet&, const pop::FitProgress& progress) {
        pop::ExperimentOverlay::FitOutcome outcome = answer_;
        for (reports_ = 0; reports_ < reportsAtMost_; ++reports_) {
            if (!progress(reports_ * 1.0 / reportsAtMost_)) {
                outcome.cancelled = true;
                outcome.improved = false;
                break;
            }
        }
        return outcome;
    };
    hooks.build = [this] {
        ++builds_;
        overlay_->afterBuild();
    };
    hooks.buildNotes = [](const pop::ExperimentSet&) { return QStringList{"R² = 0,50"}; };
    overlay_ = new pop::ExperimentOverlay(chart_, std::move(hooks));
    overlay_->setProgressDelay(0);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    chart_->setFocus();
    overlay_->choose(pop::ExperimentSets()[0]);
    QCOMPARE(builds_, 1); // choosing builds at once; the tests count the fits' builds
    builds_ = 0;
}

void ExperimentOverlayTest::cleanup() {
    window_.reset();
    reportsAtMost_ = reports_ = builds_ = 0;
    answer_ = {};
}

void ExperimentOverlayTest::pressFit() {
    QTest::keyClick(chart_, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
}

void ExperimentOverlayTest::aLongFitShowsItsProgressAndEscapeStopsIt() {
    reportsAtMost_ = 100000000; // far longer than the test waits
    answer_.improved = true;
    QString label, cancelText;
    bool modal = false;
    bool plainFont = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = window_->findChild<QProgressDialog*>(QStringLiteral("FitProgressDialog"));
        QVERIFY(dialog != nullptr && dialog->isVisible());
        label = dialog->labelText();
        cancelText = dialog->findChild<QPushButton*>()->text();
        modal = dialog->windowModality() == Qt::WindowModal;
        plainFont = dialog->font() == QApplication::font(dialog); // the window has no scale
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    pressFit();
    QVERIFY(reports_ < reportsAtMost_);
    QCOMPARE(label, QStringLiteral("Подбор параметров…"));
    QCOMPARE(cancelText, QStringLiteral("Отмена"));
    QVERIFY(modal);
    QVERIFY(plainFont);
    QCOMPARE(builds_, 0);
    QVERIFY(overlay_->captionText().endsWith(
        QStringLiteral("\nПодбор прерван: значения в ячейках прежние")));
    QVERIFY(window_->findChild<QProgressDialog*>() == nullptr);
    QVERIFY(overlay_->fitAction()->isEnabled()); // ready for the next fit
}

void ExperimentOverlayTest::progressDialogGrowsWithTheWindow() {
    window_->resize(300, 200);
    auto* scale = new pop::WindowScale(window_.get());
    scale->setFactor(2.0);
    QCOMPARE(scale->factor(), 2.0);
    reportsAtMost_ = 100000000;
    QFont font, baseFont;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = window_->findChild<QProgressDialog*>(QStringLiteral("FitProgressDialog"));
        QVERIFY(dialog != nullptr && dialog->isVisible());
        font = dialog->font();
        baseFont = QApplication::font(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    pressFit();
    QCOMPARE(font.pointSizeF(), 2 * baseFont.pointSizeF());
}

void ExperimentOverlayTest::aFitAtTheLimitsSaysSoUntilTheNextBuild() {
    reportsAtMost_ = 3;
    answer_.improved = true;
    answer_.limits =
        QStringList{"p1 на границе допустимого: 99,99", "K1 на границе допустимого: 9999"};
    pressFit();
    QCOMPARE(builds_, 1);
    const QString caption = QString::fromStdString(pop::ExperimentSets()[0].caption);
    QCOMPARE(overlay_->captionText(), caption + "\nR² = 0,50\np1 на границе допустимого: 99,99\n"
                                                "K1 на границе допустимого: 9999");
    // A build of the user's own: the cells are no longer the fit's.
    overlay_->afterBuild();
    QCOMPARE(overlay_->captionText(), caption + "\nR² = 0,50");
}

void ExperimentOverlayTest::aFitThatFindsNothingBetterSaysSo() {
    reportsAtMost_ = 3;
    answer_.improved = false;
    pressFit();
    QCOMPARE(builds_, 0);
    QVERIFY(overlay_->captionText().endsWith(
        QStringLiteral("\nПодбор: лучше текущих значений не найдено")));
}

POP_QTEST_MAIN(ExperimentOverlayTest)
#include "experiment_overlay_test.moc"
