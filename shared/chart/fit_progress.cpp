// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog of a fit and the event loop run between its steps.
#include "fit_progress.h"

#include "box_scale.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

namespace pop {
namespace {

constexpr int kSteps = 1000;
// How often the event loop runs while the dialog shows: often enough to answer at once.
constexpr int kEventsEveryMs = 20;
constexpr int kWidthInCharacters = 44;

} // namespace

FitProgressDialog::FitProgressDialog(QWidget* window, int showAfterMs)
    : window_(window), showAfterMs_(showAfterMs),
      callback_([this](double done) { return report(done); }) {
    started_.start();
    sinceEvents_.start();
}

FitProgressDialog::~FitProgressDialog() {
    delete dialog_;
}

bool FitProgressDialog::report(double done) {
    if (dialog_.isNull()) {
        if (started_.elapsed() < showAfterMs_) {
            return true;
        }
        dialog_ = new QProgressDialog(
            QCoreApplication::translate("pop::FitProgressDialog", "Подбор параметров…"),
            QCoreApplication::translate("pop::FitProgressDialog", "Отмена"), 0, kSteps, window_);
        dialog_->setObjectName(QStringLiteral("FitProgressDialog"));
        dialog_->setWindowTitle(
            QCoreApplication::translate("pop::FitProgressDialog", "Подбор параметров"));
        dialog_->setAccessibleName(
            QCoreApplication::translate("pop::FitProgressDialog", "Подбор параметров"));
        dialog_->setWindowModality(Qt::WindowModal);
        ScaleBox(dialog_, window_); // before its width is measured in characters
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        // Wide enough for the title bar to show the whole title.
        dialog_->setMinimumWidth(dialog_->fontMetrics().averageCharWidth() * kWidthInCharacters);
        // The button, Esc and closing the dialog all cancel: Esc reaches it as its shortcut
        // or, where the dialog is not the active window, as the dialog's own rejection.
        QObject::connect(dialog_, &QProgressDialog::canceled, dialog_,
                         [this] { cancelled_ = true; });
        QObject::connect(dialog_, &QDialog::rejected, dialog_, [this] { cancelled_ = true; });
        dialog_->setValue(0);
        dialog_->show();
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    }
    dialog_->setValue(std::clamp(static_cast<int>(std::lround(done * kSteps)), 0, kSteps));
    if (sinceEvents_.elapsed() >= kEventsEveryMs) {
        QCoreApplication::processEvents();
        sinceEvents_.restart();
    }
    return !cancelled_;
}

} // namespace pop
