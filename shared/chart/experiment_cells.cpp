// SPDX-License-Identifier: GPL-3.0-or-later
// What both windows' builds and experiment hooks share: the cells by name and the R² note.
#include "experiment_cells.h"

#include "chart_text.h"
#include "experiment_overlay.h"
#include "parameter_cell.h"

#include <QCoreApplication>
#include <QObject>

#include <charconv>
#include <cmath>
#include <string>

namespace pop {
namespace {

// Beyond this the caption writes R² with a power of ten.
constexpr double kPlainRSquared = 1000;

} // namespace

ParameterCell* CellNamed(const QObject* form, std::string_view name) {
    return form->findChild<ParameterCell*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

std::int32_t ExperimentCellValue(const QObject* form, std::string_view name) {
    return CellNamed(form, name)->tag();
}

void SetExperimentCell(const QObject* form, std::string_view name, std::int32_t value) {
    CellNamed(form, name)->setValue(value);
}

QString RSquaredText(double r2) {
    if (std::abs(r2) < kPlainRSquared) {
        return ExperimentOverlay::DecimalComma(r2, 2);
    }
    // A model far off its data gives R² in the millions and more: two digits and the power of
    // ten tell as much, as the axes write it.
    char digits[32];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, r2, std::chars_format::general, 2);
    QString text = QString::fromStdString(AxisNotation(std::string(digits, written.ptr)));
    text.replace(QLatin1Char('-'), QChar(0x2212));
    return text;
}

void AppendRSquaredNote(QStringList& notes, double r2) {
    if (!std::isfinite(r2)) {
        return;
    }
    // Below 0 the number alone tells a pupil nothing: the curve is farther from the points than
    // a flat line at their mean.
    notes.append(r2 < 0 ? QCoreApplication::translate(
                              "pop::ExperimentCells",
                              "R² = %1 — модель описывает данные хуже, чем их среднее")
                              .arg(RSquaredText(r2))
                        : QStringLiteral("R² = ") + RSquaredText(r2));
}

} // namespace pop
