// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of popgrowth: model buttons, formula pictures, four parameter cells, the chart.
#pragma once

#include "application.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pop {

enum class GrowthKind;
class ChartTools;
class ExperimentOverlay;
class KeyPreview;
class LessonCommands;
class MaskEdit;
class ParameterCell;
class SpinButton;
class TChart;
class TChartSeries;
class TFormAbout;
class TImage;
class WindowScale;

namespace growth {

class GrowthViews;

// Form1 of popgrowth. The controls carry their form names as members and as objectNames; the
// handlers keep the names they were first written for and are public so that the window can be
// driven the way its events drive it.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Parts, in the order of the window definition.
    QWidget* Panel12;
    TImage* I1;
    TImage* I3;
    TImage* I2;
    QGroupBox* GroupBox2;
    QWidget* P6;
    QWidget* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    QGroupBox* GroupBox1;
    QRadioButton* T1;
    QRadioButton* T2;
    QRadioButton* T3;
    TChart* Chart1;
    QWidget* PN0;
    ParameterCell* N01;
    MaskEdit* MEN02;
    SpinButton* SBN02;
    QLabel* Lab1;
    QWidget* PK;
    QLabel* Lab2;
    ParameterCell* K1;
    MaskEdit* MEK1;
    SpinButton* SBK1;
    QLabel* Label7;
    QWidget* PR;
    QLabel* Lab3;
    ParameterCell* R1;
    MaskEdit* MaskEdit7;
    SpinButton* CSpinButton7;
    ParameterCell* Tmax;
    MaskEdit* MaskEdit3;
    SpinButton* CSpinButton3;
    QFrame* Bevel1;
    TChartSeries* Series1; // the population curve, drawn over the reference line
    TChartSeries* Series2; // the dotted line at the carrying capacity

    void Button1Click(QObject* sender);
    void T1Click(QObject* sender);
    void FormCreate(QObject* sender);
    void Button2Click(QObject* sender);
    void FormKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);

    // The model of the checked button (none when no button is checked), and a model's button.
    std::optional<GrowthKind> checkedKind() const;
    QRadioButton* modelButton(GrowthKind kind) const;

    // «Открыть урок…», «Сохранить урок…», «Свои данные…» and what an open lesson shows.
    LessonCommands* lessons() const { return lessons_; }
    // The discrete view, the table of values and the chart's scale and marks.
    GrowthViews* views() const { return views_; }
    // The failure box of a run that failed in a view other than the build's.
    void showRunFailure(bool noCapacity);

signals:
    // F1 or "Помощь": the start-up connects it to the help window.
    void helpRequested();
    // At the end of every build, whether it drew a curve, stopped with no model or failed.
    void buildFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateParts();
    void LayOutDocked();
    void ShowFailureBox(const char* text);
    std::optional<GrowthKind> kindOfButton(const QObject* sender) const;
    // Greys the rows whose cells what is shown does not read: the model's, or the discrete
    // view's scheme's while that is shown.
    void greyRows(GrowthKind kind);
    void chainViewTabOrder();

    // T1, T2, T3 and the models they stand for: the one place where a button meets its model.
    std::vector<std::pair<QRadioButton*, GrowthKind>> modelButtons_;

    KeyPreview* keyPreview_ = nullptr;
    WindowScale* windowScale_ = nullptr; // the projector's scale, 100 % to 200 %
    ChartTools* chartTools_ = nullptr;   // read-out, compare, copy, save, print
    LessonCommands* lessons_ = nullptr;
    GrowthViews* views_ = nullptr;
};

// The values popgrowth starts with: its title, splash picture, icons and windows.
ProgramValues GrowthProgramValues();

} // namespace growth
} // namespace pop
