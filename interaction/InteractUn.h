// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of popinteract: the model choice, the parameter cells and the chart.
#pragma once

#include "application.h"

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

enum class InteractionKind;
class ChartTools;
class ExperimentOverlay;
class KeyPreview;
class LessonCommands;
class ParameterCell;
class PhasePlane;
class TChart;
class TChartSeries;
class TImage;
class WindowScale;

namespace interaction {

// Form1 of popinteract. The controls carry their form names as members and as objectNames; the
// handlers keep the names they were first written for and are public so that the window can be
// driven the way its events drive it.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Built disabled, as its window definition says; the splash window enables it.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Event handlers, each with the control that raised the event.
    void FormCreate(QObject* sender);
    void T1Click(QObject* sender);
    void Button1Click(QObject* sender);
    void Button2Click(QObject* sender);
    void FormKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);

    // The model of the checked button (none when no button is checked), and a model's button.
    std::optional<InteractionKind> checkedKind() const;
    QRadioButton* modelButton(InteractionKind kind) const;

    // «Открыть урок…», «Сохранить урок…», «Свои данные…» and what an open lesson shows.
    LessonCommands* lessons() const { return lessons_; }

signals:
    // F1 or "Помощь": the start-up connects it to the help window.
    void helpRequested();
    // At the end of every build, whether it drew curves, stopped with no model or failed.
    void buildFinished();

public:
    // The controls, under the names of the window definition.
    QWidget* Panel12;
    QGroupBox* GroupBox1;
    QRadioButton* T1;
    QRadioButton* T2;
    QRadioButton* T3;
    TImage* I1;
    TImage* I2;
    TImage* I3;
    QGroupBox* GroupBox2;
    QWidget* Panel6;
    QLabel* L1;
    QLabel* L2;
    QWidget* PN0;
    QLabel* Lab1;
    ParameterCell* N01;
    ParameterCell* N02;
    QWidget* PK;
    QLabel* Lab2;
    ParameterCell* K1;
    ParameterCell* K2;
    QWidget* PX;
    QLabel* Label1;
    ParameterCell* X1;
    ParameterCell* X2;
    QWidget* PR;
    QLabel* Lab3;
    ParameterCell* R1;
    ParameterCell* R2;
    QWidget* PP;
    QLabel* Lab4;
    ParameterCell* P1;
    ParameterCell* P2;
    QWidget* PD;
    QLabel* Label2;
    ParameterCell* D;
    QWidget* PA_1;
    QLabel* Lab5;
    QLabel* Lab51;
    ParameterCell* A1_1;
    ParameterCell* A2_1;
    QWidget* PA_2;
    QLabel* Label3;
    QLabel* Label4;
    ParameterCell* A1_2;
    ParameterCell* A2_2;
    QFrame* Bevel1;
    QWidget* P6;
    QLabel* Label7;
    ParameterCell* Tmax;
    QWidget* Panel1;
    QPushButton* Button1;
    QPushButton* Button2;
    TChart* Chart1;
    TChartSeries* Series4;
    TChartSeries* Series3;
    TChartSeries* Series2;
    TChartSeries* Series1;
    QPushButton* PhaseButton; // under "Помощь": the phase plane in the chart's place
    PhasePlane* PhasePlane1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildParameterRows();
    void StackRows();
    void TitleReferenceLines(InteractionKind kind); // what the dotted lines stand for
    std::optional<InteractionKind> kindOfButton(const QObject* sender) const;

    // T1, T2, T3 and the models they stand for: the one place where a button meets its model.
    std::vector<std::pair<QRadioButton*, InteractionKind>> modelButtons_;

    KeyPreview* keyPreview_;
    WindowScale* windowScale_ = nullptr; // the projector's scale, 100 % to 200 %
    ChartTools* chartTools_ = nullptr;   // read-out, compare, copy, save, print
    LessonCommands* lessons_ = nullptr;
};

// The values popinteract starts with: its title, splash picture, icons and windows.
ProgramValues InteractionProgramValues();

} // namespace interaction
} // namespace pop
