// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's tick labels: in the plot's locale, and none outside the value axis' own values.
#pragma once

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {

// Tick labels in the plot's locale, with the exponent written as the 'e' that QCustomPlot turns
// into a raised power of ten ("5,5·10²²"): the Russian locale writes it as 'E'.
class LocaleTicker : public QCPAxisTicker {
protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override {
        QString label = QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
        label.replace(locale.exponential(), QStringLiteral("e"));
        return label;
    }
};

// Ticks of the time axis at round values of the time as shown, which is model time plus an
// origin (a calendar year for dated data, else 0), placed at model time.
class TimeTicker : public LocaleTicker {
public:
    void setOrigin(double origin) { origin_ = origin; }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override {
        LocaleTicker::generate(QCPRange(range.lower + origin_, range.upper + origin_), locale,
                               formatChar, precision, ticks, subTicks, tickLabels);
        for (double& tick : ticks)
            tick -= origin_;
        if (subTicks)
            for (double& tick : *subTicks)
                tick -= origin_;
    }

protected:
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override {
        if (origin_ == 0)
            return LocaleTicker::getTickLabel(tick, locale, formatChar, precision);
        // A year reads "1905", not "1 905".
        QLocale years = locale;
        years.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return LocaleTicker::getTickLabel(tick, years, formatChar, precision);
    }

private:
    double origin_ = 0;
};

// Ticks of the value axis only up to the top of the visible values: the band above them, which
// belongs to the axis range only to keep the top 10 % of the plot free, carries no labels. Nor
// does the strip below the bottom value that lifts an empty axis' zero off the time axis.
class LeftAxisTicker : public LocaleTicker {
public:
    void SetTop(double top) { top_ = top; }
    void SetBottom(double bottom) { bottom_ = bottom; }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override {
        const double top = std::min(range.upper, top_);
        const double bottom = std::max(range.lower, bottom_);
        if (top > bottom) {
            // The tolerance keeps a tick that sits exactly on the maximum.
            const double slack = (top - bottom) * 1e-9;
            LocaleTicker::generate(QCPRange(bottom, top + slack), locale, formatChar, precision,
                                   ticks, subTicks, tickLabels);
            return;
        }
        ticks = {bottom};
        if (subTicks)
            subTicks->clear();
        if (tickLabels)
            *tickLabels = createLabelVector(ticks, locale, formatChar, precision);
    }

private:
    double top_ = 10.0;
    double bottom_ = 0.0;
};

// The logarithmic value axis: a tick at every power of ten (or every few when the range spans
// many), at 1, 2 and 5 times each when it spans less than two, labelled as the linear axis
// labels them, none above the top of the visible values.
class LogAxisTicker : public QCPAxisTickerLog {
public:
    void SetTop(double top) { top_ = top; }

    void generate(const QCPRange& range, const QLocale& locale, QChar formatChar, int precision,
                  QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override {
        // A relative tolerance keeps a power of ten that is the maximum itself.
        const double top = std::min(range.upper, top_ * (1 + 1e-9));
        const QCPRange labelled(range.lower, top > range.lower ? top : range.upper);
        // The library would fall back to evenly spaced ticks, which leave the bottom unlabelled.
        oneTwoFive_ = labelled.lower > 0 && std::log10(labelled.upper / labelled.lower) < 2;
        QCPAxisTickerLog::generate(labelled, locale, formatChar, precision, ticks, subTicks,
                                   tickLabels);
    }

protected:
    int getSubTickCount(double tickStep) override {
        return oneTwoFive_ ? 0 : QCPAxisTickerLog::getSubTickCount(tickStep);
    }
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override {
        if (!oneTwoFive_)
            return QCPAxisTickerLog::createTickVector(tickStep, range);
        QVector<double> ticks;
        for (double decade = std::pow(10.0, std::floor(std::log10(range.lower)));
             decade <= range.upper; decade *= 10)
            for (double times : {1.0, 2.0, 5.0})
                ticks.append(decade * times);
        return ticks; // trimmed to the range by the library
    }

    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override {
        QString label = QCPAxisTickerLog::getTickLabel(tick, locale, formatChar, precision);
        label.replace(locale.exponential(), QStringLiteral("e"));
        return label;
    }

private:
    double top_ = 10.0;
    bool oneTwoFive_ = false;
};

} // namespace pop
