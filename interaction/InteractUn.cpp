// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of popinteract: layout by model, the build of the plot, the help commands.
#include "InteractUn.h"

#include "AboutUn.h"
#include "application.h"
#include "chart_tools.h"
#include "experiment_cells.h"
#include "form_support.h"
#include "interaction_about.h"
#include "interaction_cells.h"
#include "interaction_experiment.h"
#include "interaction_lesson.h"
#include "interaction_model.h"
#include "interaction_task.h"
#include "lesson_commands.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "phase_plane.h"
#include "platform_colours.h"
#include "spin_button.h"
#include "tchart.h"
#include "window_scale.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pop::interaction {

namespace {

constexpr int kRowWidth = 377;
constexpr int kRowHeight = 28;
constexpr int kHeaderHeight = 18;
constexpr int kDurationRowHeight = 33;
constexpr int kLabelRight = 242; // row labels end here
constexpr int kColumn1 = 252;
constexpr int kColumn2 = 316;
constexpr int kRowsTop = 14; // first row, under the group box caption
constexpr int kPanel1Width = 88;
constexpr int kPanel12Height = 213;
constexpr int kMinimumChartHeight = 120; // room for the axis titles and a readable plot

QWidget* MakePanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A row label, right-aligned so that it ends at x = 242, level with the row's cells.
QLabel* MakeRowLabel(QWidget* row, const char* name, const QString& text, int cellTop) {
    QLabel* label = MakeLabel(row, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(0, cellTop, kLabelRight, 25);
    return label;
}

// The Greek letter over the gap before the colon; a "Symbol" face turning "a" into alpha is
// not found on this platform, so the label carries the letter itself.
QLabel* MakeAlphaLabel(QWidget* row, const char* name) {
    QLabel* label = MakeLabel(row, name, QStringLiteral("(α)"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->adjustSize();
    label->move(223, (25 - label->height()) / 2);
    return label;
}

// A row label's words as the user sees them, followed by the Greek letter laid over the gap
// before its colon, if any. Screen readers must say at least what is shown.
QString SpokenLabel(const QLabel* label, const QLabel* letter = nullptr) {
    QString text = SpokenCaption(label->text());
    if (letter != nullptr) {
        text += QLatin1Char(' ') + letter->text();
    }
    return text;
}

// What a screen reader calls a cell: its row's words and the species of its column (species 0:
// the row has one cell for both); the description gives the range, the step and the arrow keys.
void NameCell(ParameterCell* cell, const QString& row, int species) {
    const QString name = species == 0 ? row : TForm1::tr("%1 — Вид %2").arg(row).arg(species);
    cell->setAccessibleParameter(name, CellAccessibleDescription(cell->kind()));
}

// A radio button that reacts to a click anywhere on it, as the platform's own do; Qt's reacts
// only on its circle and caption.
class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetFormCaptionAndIcon(this, tr("Моделирование взаимодействия популяций"),
                          QStringLiteral(":/popinteract/icons/window"));
    setFont(FormFont());
    // Outer size 648 x 423 at (113, 129): the client area is 640 x 396 inside the frame.
    resize(640, 396);
    move(113, 129);

    Panel12 = MakePanel(this, "Panel12");

    GroupBox1 = new TGroupBox(tr(" Тип взаимоотношений "), Panel12);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 165, 77);
    GroupBox1->setAccessibleName(GroupBox1->title().trimmed());
    const auto makeRadio = [this](const char* name, InteractionKind kind, int y) {
        auto* radio = new RadioButton(
            QString::fromStdString(InteractionCells().model(kind).shownCaption()), GroupBox1);
        radio->setObjectName(QLatin1String(name));
        radio->setGeometry(8, y, 153, 17);
        modelButtons_.emplace_back(radio, kind);
        return radio;
    };
    T1 = makeRadio("T1", InteractionKind::Competition, 16);
    T2 = makeRadio("T2", InteractionKind::Predation, 36);
    T3 = makeRadio("T3", InteractionKind::Symbiosis, 56);
    T1->setChecked(true);
    // The layout follows the checked button however it got checked (click, keys, a screen
    // reader's toggle, code), once per change; connected after the first check, which
    // FormCreate lays out once the rows exist.
    for (QRadioButton* radio : {T1, T2, T3}) {
        connect(radio, &QAbstractButton::toggled, this, [this, radio](bool checked) {
            if (checked) {
                RunHandler([this, radio] { T1Click(radio); });
            }
        });
    }

    const auto makePicture = [this](const char* name, const QString& path, int height,
                                    const QString& description) {
        auto* picture = new TImage(Panel12);
        picture->setObjectName(QLatin1String(name));
        picture->setGeometry(0, 80, 165, height);
        picture->LoadPicture(path, false);
        picture->setAccessibleName(description);
        return picture;
    };
    // The equations in plain text, for those who cannot see the pictures; the formulas are the
    // same in every language.
    I1 = makePicture("I1", QStringLiteral(":/popinteract/I1.jpg"), 93,
                     tr("Уравнения межвидовой конкуренции: %1")
                         .arg(QStringLiteral("dN1/dt = r1·N1·(K1 − N1 − α12·N2)/K1; "
                                             "dN2/dt = r2·N2·(K2 − N2 − α21·N1)/K2")));
    I2 = makePicture("I2", QStringLiteral(":/popinteract/I2.jpg"), 89,
                     tr("Уравнения хищничества: %1")
                         .arg(QStringLiteral("dN1/dt = r1·N1·(K1 − N1 − p1·N2)/K1; "
                                             "dN2/dt = p2·N1·N2 − d2·N2²/N1")));
    I3 = makePicture("I3", QStringLiteral(":/popinteract/I3.jpg"), 89,
                     tr("Уравнения симбиоза: %1")
                         .arg(QStringLiteral("dN1/dt = r1·N1·(X1 − N1 + α12·N2)/X1; "
                                             "dN2/dt = r2·N2·(X2 − N2 + α21·N1)/X2")));

    GroupBox2 = new TGroupBox(tr(" Параметры "), Panel12);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(168, 0, 381, 209);
    GroupBox2->setAccessibleName(GroupBox2->title().trimmed());
    BuildParameterRows();

    Panel1 = MakePanel(Panel12, "Panel1");
    Button1 = new QPushButton(tr("Построить"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(0, 8, 85, 25);
    // Enter on a focused button presses it, as on the desktop; the window has no Enter of its own.
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] {
        RunHandler([this] { Button1Click(Button1); });
        emit buildFinished(); // after the error box of a failed build, as in popgrowth
    });
    Button2 = new QPushButton(tr("Помощь"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(0, 36, 85, 25);
    Button2->setAutoDefault(true);
    connect(Button2, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button2Click(Button2); }); });

    // Shrunk no further than the top band needs, so that the buttons never slide over the
    // parameters, and with the chart still usable beneath it.
    setMinimumSize(GroupBox2->geometry().right() + 1 + kPanel1Width,
                   kPanel12Height + kMinimumChartHeight);

    Chart1 = new TChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setAccessibleName(tr("График численности популяций"));
    Chart1->setFocusPolicy(Qt::StrongFocus);
    // In drawing order: the dotted lines first, the curves over them.
    Series4 = Chart1->addSeries(QStringLiteral("Series4"), SeriesKind::Line, clRed);
    Series3 = Chart1->addSeries(QStringLiteral("Series3"), SeriesKind::Line, clBlue);
    Series2 = Chart1->addSeries(QStringLiteral("Series2"), SeriesKind::FastLine, clRed);
    Series1 = Chart1->addSeries(QStringLiteral("Series1"), SeriesKind::FastLine, clBlue);
    const QString species1 = tr("Вид 1");
    const QString species2 = tr("Вид 2");
    Series1->setTitle(species1);
    Series2->setTitle(species2);
    TitleReferenceLines(InteractionKind::Competition);
    Chart1->setBackgroundGradient(clSilver, QColor(230, 230, 230));
    Chart1->LeftAxis().SetMaximum(10);
    PhasePlane1 = new PhasePlane(this);
    PhasePlane1->attach(Chart1, Panel1, 64);
    PhaseButton = PhasePlane1->button();
    setTabOrder(Button2, PhaseButton);
    windowScale_ = new WindowScale(this, [this] { StackRows(); });
    chartTools_ = new ChartTools(Chart1, {{Series1, species1}, {Series2, species2}});
    chartTools_->addWindowCommands(windowScale_, T1);
    chartTools_->addView(PhasePlane1);

    keyPreview_ = new KeyPreview(this, [this](QKeyEvent* event) {
        RunHandler([this, event] { FormKeyDown(this, event->key(), event->modifiers()); });
    });

    setEnabled(false);
    // A failing creation handler is shown in the error box; the window is kept.
    RunHandler([this] { FormCreate(this); });
    ExperimentOverlay* experiment = AttachExperimentData(this);
    lessons_ = AttachLessons(this, chartTools_, windowScale_, experiment);
    AttachTask(this, experiment);
}

TForm1::~TForm1() = default;

void TForm1::BuildParameterRows() {
    const auto makeRow = [this](const char* name, int height) {
        QWidget* row = MakePanel(GroupBox2, name);
        row->resize(kRowWidth, height);
        row->installEventFilter(this); // a row shown or hidden restacks the column
        return row;
    };
    constexpr auto Int = CellKind::IntegerCell;
    constexpr auto Hund = CellKind::HundredthsCell;

    // Created in tab order (the focus chain is the creation order): PN0, PK, PR, PP, PA_1,
    // P6, Panel6, PX, PD, PA_2, each row's species 1 cell before its species 2 cell. Their
    // places on the screen are StackRows' business.
    PN0 = makeRow("PN0", kRowHeight);
    Lab1 = MakeRowLabel(PN0, "Lab1", tr("Начальное количество особей (No):"), 0);
    N01 = MakeParameterCell({"N01", Int, "  1 ", "MEN02", "SBN02"}, PN0, {kColumn1, 0});
    N02 = MakeParameterCell({"N02", Int, "  1 ", "MEN01", "SBN01"}, PN0, {kColumn2, 0});

    PK = makeRow("PK", kRowHeight);
    Lab2 = MakeRowLabel(PK, "Lab2", tr("Поддерживающая ёмкость среды (K):"), 0);
    K1 = MakeParameterCell({"K1", Int, " 1  ", "MEK1", "SBK1"}, PK, {kColumn1, 0});
    K2 = MakeParameterCell({"K2", Int, " 1  ", "MEK2", "SBK2"}, PK, {kColumn2, 0});

    PR = makeRow("PR", kRowHeight);
    Lab3 = MakeRowLabel(PR, "Lab3", tr(" Скорость роста (r):"), 0);
    R1 = MakeParameterCell({"R1", Hund, " 1,  ", "MaskEdit7", "CSpinButton7"}, PR, {kColumn1, 0});
    R2 = MakeParameterCell({"R2", Hund, " 1,  ", "r222", "CSpinButton8"}, PR, {kColumn2, 0});

    PP = makeRow("PP", kRowHeight);
    Lab4 = MakeRowLabel(PP, "Lab4", tr("Коэффициент хищничества (p):"), 0);
    P1 = MakeParameterCell({"P1", Hund, "  ,3 ", "MaskEdit1", "CSpinButton1"}, PP, {kColumn1, 0});
    P2 = MakeParameterCell({"P2", Hund, "  ,3 ", "MaskEdit2", "CSpinButton2"}, PP, {kColumn2, 0});

    PA_1 = makeRow("PA_1", kRowHeight);
    Lab5 = MakeRowLabel(PA_1, "Lab5", tr("Коэффициент конкуренции       :"), 0);
    Lab51 = MakeAlphaLabel(PA_1, "Lab51");
    A1_1 = MakeParameterCell({"A1_1", Hund, "  ,3 ", "MaskEdit5", "CSpinButton5"}, PA_1,
                             {kColumn1, 0});
    A2_1 = MakeParameterCell({"A2_1", Hund, "  ,3 ", "MaskEdit6", "CSpinButton6"}, PA_1,
                             {kColumn2, 0});

    // The duration sits at the bottom of the box, under a horizontal line.
    const int durationTop = GroupBox2->height() - 2 - kDurationRowHeight;
    Bevel1 = new QFrame(GroupBox2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(2, durationTop - 2, kRowWidth, 2);
    P6 = MakePanel(GroupBox2, "P6");
    P6->setGeometry(2, durationTop, kRowWidth, kDurationRowHeight);
    Label7 = MakeRowLabel(P6, "Label7", tr("Длительность опыта (t):"), 4);
    Tmax = MakeParameterCell({"Tmax", Int, "  5 ", "MaskEdit3", "CSpinButton3"}, P6, {kColumn1, 4});

    Panel6 = makeRow("Panel6", kHeaderHeight);
    const auto makeHeader = [this](const char* name, const QString& text, int x, QColor colour) {
        QLabel* label = MakeLabel(Panel6, name, text);
        label->setAlignment(Qt::AlignCenter);
        // At its designed width over its column; a longer heading (a translation's) grows
        // around the same centre.
        constexpr int kHeaderWidth = 41;
        const int width = std::max(kHeaderWidth, label->sizeHint().width());
        label->setGeometry(x - (width - kHeaderWidth) / 2, 2, width, 14);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        return label;
    };
    L1 = makeHeader("L1", tr("Вид 1"), 260, clBlue);
    L2 = makeHeader("L2", tr("Вид 2"), 320, clRed);

    PX = makeRow("PX", kRowHeight);
    Label1 = MakeRowLabel(PX, "Label1", tr("Плотность в отсутствие другого вида (X):"), 0);
    X1 = MakeParameterCell({"X1", Int, " 1  ", "MaskEdit4", "CSpinButton4"}, PX, {kColumn1, 0});
    X2 = MakeParameterCell({"X2", Int, " 1  ", "MaskEdit8", "CSpinButton9"}, PX, {kColumn2, 0});

    PD = makeRow("PD", kRowHeight);
    Label2 = MakeRowLabel(PD, "Label2", tr("Коэффициент смертности хищника (d):"), 0);
    D = MakeParameterCell({"D", Hund, "  ,3 ", "MaskEdit10", "CSpinButton11"}, PD, {kColumn2, 0});

    PA_2 = makeRow("PA_2", kRowHeight);
    Label3 = MakeRowLabel(PA_2, "Label3", tr("Коэф. симбиотического воздействия       :"), 0);
    Label4 = MakeAlphaLabel(PA_2, "Label4");
    A1_2 = MakeParameterCell({"A1_2", Hund, "  ,3 ", "MaskEdit9", "CSpinButton10"}, PA_2,
                             {kColumn1, 0});
    A2_2 = MakeParameterCell({"A2_2", Hund, "  ,3 ", "MaskEdit11", "CSpinButton12"}, PA_2,
                             {kColumn2, 0});

    // Screen readers: each row and its cells by the row's label as shown; the header row by
    // the column headings. Left unnamed, a row would borrow the group box's caption.
    struct SpokenRow {
        QWidget* row;
        QString words;
        std::vector<std::pair<ParameterCell*, int>> cells; // cell, species
    };
    const SpokenRow spokenRows[] = {
        {PN0, SpokenLabel(Lab1), {{N01, 1}, {N02, 2}}},
        {PK, SpokenLabel(Lab2), {{K1, 1}, {K2, 2}}},
        {PX, SpokenLabel(Label1), {{X1, 1}, {X2, 2}}},
        {PR, SpokenLabel(Lab3), {{R1, 1}, {R2, 2}}},
        {PP, SpokenLabel(Lab4), {{P1, 1}, {P2, 2}}},
        {PD, SpokenLabel(Label2), {{D, 2}}},
        {PA_1, SpokenLabel(Lab5, Lab51), {{A1_1, 1}, {A2_1, 2}}},
        {PA_2, SpokenLabel(Label3, Label4), {{A1_2, 1}, {A2_2, 2}}},
        {P6, SpokenLabel(Label7), {{Tmax, 0}}},
    };
    for (const SpokenRow& spoken : spokenRows) {
        spoken.row->setAccessibleName(spoken.words);
        for (const auto& [cell, species] : spoken.cells) {
            NameCell(cell, spoken.words, species);
        }
    }
    Panel6->setAccessibleName(tr("Заголовки столбцов: %1, %2").arg(L1->text(), L2->text()));
    Bevel1->setAccessibleName(tr("Разделитель"));
    for (const auto& [label, cell] : {std::pair{Lab1, N01},
                                      {Lab2, K1},
                                      {Label1, X1},
                                      {Lab3, R1},
                                      {Lab4, P1},
                                      {Label2, D},
                                      {Lab5, A1_1},
                                      {Label3, A1_2},
                                      {Label7, Tmax}}) {
        label->setBuddy(cell->edit());
    }
    StackRows();
}

void TForm1::StackRows() {
    // Hidden rows take no space; the visible ones keep their order from the top.
    const auto px = [this](int pixels) {
        return windowScale_ ? windowScale_->scaled(pixels) : pixels;
    };
    int top = px(kRowsTop);
    for (QWidget* row : {Panel6, PN0, PK, PX, PR, PP, PD, PA_1, PA_2}) {
        if (!row->isHidden()) {
            row->move(px(2), top);
            top += row->height();
        }
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        watched->parent() == GroupBox2) {
        StackRows();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    // Panel12 across the top, Panel1 at its right edge, the chart filling the rest.
    const int bandHeight = windowScale_ ? windowScale_->scaled(kPanel12Height) : kPanel12Height;
    const int buttonsWidth = windowScale_ ? windowScale_->scaled(kPanel1Width) : kPanel1Width;
    Panel12->setGeometry(0, 0, width(), bandHeight);
    Panel1->setGeometry(width() - buttonsWidth, 0, buttonsWidth, bandHeight);
    Chart1->setGeometry(0, bandHeight, width(), qMax(0, height() - bandHeight));
    PhasePlane1->setGeometry(Chart1->geometry());
    QWidget::resizeEvent(event);
}

void TForm1::FormCreate(QObject* /*sender*/) {
    T1Click(T1);
}

void TForm1::T1Click(QObject* sender) {
    SetShown({I1, I2, I3}, false);
    // A model shows the rows of the cells it reads, and in them only those cells (a cell of a
    // hidden row goes with its row); any other sender shows every row and every cell.
    const std::optional<InteractionKind> kind = kindOfButton(sender);
    const InteractionModelEntry* model = kind ? &InteractionCells().model(*kind) : nullptr;
    for (const InteractionCell& cell : InteractionCells().cells) {
        ParameterCell* host = CellNamed(this, cell.name);
        const bool rowShown = model == nullptr || model->showsRow(cell.row);
        host->parentWidget()->setVisible(rowShown);
        host->setVisible(model == nullptr || !rowShown || model->reads(cell.name));
    }
    if (kind == InteractionKind::Competition) {
        I1->show();
    } else if (kind == InteractionKind::Predation) {
        I2->show();
    } else if (kind == InteractionKind::Symbiosis) {
        I3->show();
    }
}

std::optional<InteractionKind> TForm1::kindOfButton(const QObject* sender) const {
    for (const auto& [button, kind] : modelButtons_) {
        if (sender == button) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<InteractionKind> TForm1::checkedKind() const {
    for (const auto& [button, kind] : modelButtons_) {
        if (button->isChecked()) {
            return kind;
        }
    }
    return std::nullopt;
}

QRadioButton* TForm1::modelButton(InteractionKind kind) const {
    for (const auto& [button, buttonKind] : modelButtons_) {
        if (buttonKind == kind) {
            return button;
        }
    }
    return nullptr;
}

void TForm1::Button1Click(QObject* /*sender*/) {
    Series1->Clear();
    Series2->Clear();
    Series3->Clear();
    Series4->Clear();

    const std::optional<InteractionKind> checked = checkedKind();
    if (!checked) {
        return;
    }
    const InteractionKind kind = *checked;
    TitleReferenceLines(kind);

    // Only the cells the model uses are read.
    const InteractionModelEntry& model = InteractionCells().model(kind);
    const InteractionParams params = ReadModelCells(this, model);

    // Each sample goes to the curves as it is computed; an arithmetic error leaves them with
    // the samples of the completed steps and ends the handler here.
    Series1->reserve(1001); // a run has 1000 or 1001 steps
    Series2->reserve(1001);
    PhasePlane1->startBuild(kind, params);
    const InteractionResult result =
        RunInteraction(kind, params, [this](const TrajectorySample& sample) {
            Series1->AddXY(sample.t, sample.N1, QString(), clBlue);
            Series2->AddXY(sample.t, sample.N2, QString(), clRed);
            PhasePlane1->addSample(sample);
        });

    TChartSeries* const lineSeries[] = {Series3, Series4};
    const QColor lineColours[] = {clBlue, clRed};
    for (std::size_t species = 0; species < result.lines.size() && species < 2; ++species) {
        const ReferenceLine& line = result.lines[species];
        lineSeries[species]->AddXY(0, line.level, QString(), lineColours[species]);
        lineSeries[species]->AddXY(line.duration, line.level, QString(), lineColours[species]);
    }
    Chart1->LeftAxis().SetMaximum(result.axisMaximum);
    Chart1->resetZoom();

    std::vector<ChartParameter> parameters;
    for (const InteractionCell* cell : model.cells) {
        parameters.push_back({cell->symbol, CellNamed(this, cell->name)});
    }
    chartTools_->buildFinished(MakeChartRun(modelButton(kind)->text(), parameters));
}

void TForm1::TitleReferenceLines(InteractionKind kind) {
    // In symbiosis the dotted lines stand at the densities without the other species, not at
    // the capacities.
    const bool symbiosis = kind == InteractionKind::Symbiosis;
    Series3->setTitle(symbiosis ? tr("Плотность вида 1 без другого вида")
                                : tr("Поддерживающая ёмкость среды вида 1"));
    Series4->setTitle(symbiosis ? tr("Плотность вида 2 без другого вида")
                                : tr("Поддерживающая ёмкость среды вида 2"));
}

void TForm1::Button2Click(QObject* /*sender*/) {
    emit helpRequested();
}

void TForm1::FormKeyDown(QObject* /*sender*/, int key, Qt::KeyboardModifiers /*shift*/) {
    // F1 with any modifiers; every other key is left to the focused control.
    if (key == Qt::Key_F1) {
        emit helpRequested();
    }
}

ProgramValues InteractionProgramValues() {
    ProgramValues values;
    values.title =
        QString::fromUtf8(QT_TRANSLATE_NOOP("pop::ProgramValues", "Взаимодействие популяций"));
    values.applicationName = QStringLiteral("popinteract");
    values.splashPicture = QStringLiteral(":/popinteract/splash.jpg");
    values.applicationIcon = QStringLiteral(":/icons/app");
    values.createMainForm = [] { return new TForm1(); };
    values.createHelpWindow = [] { return CreateProgramHelpWindow(InteractionAboutConfig()); };
    values.openFile = [](QWidget* form, const QString& file) {
        if (auto* window = qobject_cast<TForm1*>(form)) {
            window->lessons()->openAtStart(file);
        }
    };
    return values;
}

} // namespace pop::interaction
