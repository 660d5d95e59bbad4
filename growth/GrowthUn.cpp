// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of popgrowth: its parts, the model switch, the build and the keys.
#include "GrowthUn.h"

#include "AboutUn.h"
#include "after_first_paint.h"
#include "application.h"
#include "chart_tools.h"
#include "curve_sink.h"
#include "discrete_view.h"
#include "exceptions.h"
#include "experiment_cells.h"
#include "form_support.h"
#include "growth_about.h"
#include "growth_cells.h"
#include "growth_experiment.h"
#include "growth_lesson.h"
#include "growth_model.h"
#include "growth_task.h"
#include "growth_views.h"
#include "lesson_commands.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "platform_colours.h"
#include "spin_button.h"
#include "tchart.h"
#include "window_scale.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <exception>

namespace pop::growth {
namespace {

constexpr int kClientWidth = 640;
constexpr int kClientHeight = 396;
constexpr int kTopBandHeight = 137;
constexpr int kButtonColumnWidth = 88;
constexpr int kMinimumChartHeight = 120; // room for the axis titles and a readable plot

// Inside a group box the rows fill the client area below the caption: a 2-pixel border at the
// sides and the bottom, the caption band above. 208 + 61 (the cell) is exactly the row width.
constexpr int kRowLeft = 2;
constexpr int kRowTop = 14;
constexpr int kRowWidth = 269;
constexpr int kRowHeight = 28;
constexpr int kDurationRowHeight = 33;
constexpr int kCaptionRight = 198;
constexpr int kCellLeft = 208;
constexpr int kCellWidth = 61;
constexpr int kCellHeight = 25;

// The failure box's texts, translated where the box is shown.
const char* const kFailureCaption = QT_TRANSLATE_NOOP("pop::growth::TForm1", "Ошибка переполнения");
const char* const kFailureText = QT_TRANSLATE_NOOP(
    "pop::growth::TForm1",
    "Попробуйте изменить параметры: уменьшить длительность опыта и (или) уменьшить скорость роста");
// The logistic without a capacity fails whatever the duration and rate: say what to change.
const char* const kNoCapacityText =
    QT_TRANSLATE_NOOP("pop::growth::TForm1", "Ёмкость среды K должна быть не меньше 1");

// A separator drawn along the top edge of its area, as a lowered line: dark above, light below.
class TopLineBevel : public QFrame {
public:
    explicit TopLineBevel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    SetFormCaptionAndIcon(this, tr("Моделирование роста популяций"),
                          QStringLiteral(":/popgrowth/icons/window"));
    setFont(FormFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    CreateParts();
    // Shrunk no further than the top band needs, so that the buttons never slide over the
    // parameters, and with the chart still usable beneath it.
    setMinimumSize(GroupBox2->geometry().right() + 1 + kButtonColumnWidth,
                   kTopBandHeight + kMinimumChartHeight);

    resize(kClientWidth, kClientHeight);
    move(118, 128);
    LayOutDocked();
    windowScale_ = new WindowScale(this, [this] { LayOutDocked(); });
    chartTools_ = new ChartTools(Chart1, {{Series1, QStringLiteral("N")}});
    chartTools_->addWindowCommands(windowScale_, T1);
    views_ = new GrowthViews(this, chartTools_);
    chainViewTabOrder();
    connect(views_, &GrowthViews::readCellsChanged, this, [this] {
        if (const std::optional<GrowthKind> kind = checkedKind())
            greyRows(*kind);
    });
    LayOutDocked();

    // Enter must build wherever the focus is, and still reach the focused control afterwards.
    keyPreview_ = new KeyPreview(this, [this](QKeyEvent* event) {
        // A held Enter repeats its press: only the first one builds, or a failing setup
        // would bring its box back again and again.
        if (event->isAutoRepeat() &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            return;
        }
        RunHandler([&] { FormKeyDown(this, event->key(), event->modifiers()); });
    });

    FormCreate(this);
    ExperimentOverlay* experiment = AttachExperimentData(this);
    lessons_ = AttachLessons(this, chartTools_, windowScale_, experiment);
    AttachTask(this, experiment);
    // The densest curve's buffer is made ready once the window is on the screen, so that even
    // the first build stores its points into memory already in place.
    RunAfterFirstPaint(this, [this] {
        GrowthParams densest;
        densest.Tmax = 9999;
        Series1->reserve(
            static_cast<int>(GrowthSampleCapacity(GrowthKind::LimitedDensityIndependent, densest)));
    });
}

TForm1::~TForm1() = default;

void TForm1::CreateParts() {
    Panel12 = new QWidget(this);
    Panel12->setObjectName(QStringLiteral("Panel12"));

    // The pictures lie beneath the group boxes: I2 reaches into the parameter box.
    auto makePicture = [this](const char* name, int left, int top, int width, int height) {
        auto* picture = new TImage(Panel12);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setGeometry(left, top, width, height);
        return picture;
    };
    I1 = makePicture("I1", 0, 80, 91, 53);
    I1->LoadPicture(QStringLiteral(":/popgrowth/I1.jpg"), true);
    I1->setAccessibleName(QStringLiteral("dN/dt = rN"));
    I3 = makePicture("I3", 0, 80, 161, 53);
    I3->LoadPicture(QStringLiteral(":/popgrowth/I3.jpg"), true);
    I3->setAccessibleName(QString::fromUtf8("dN/dt = rN(K − N)/K"));
    I2 = makePicture("I2", 220, 84, 165, 89);
    I2->setAttribute(Qt::WA_TransparentForMouseEvents);
    I2->setAccessibleName(tr("Уравнение для этой модели не показано"));

    GroupBox1 = new TGroupBox(tr(" Тип роста "), Panel12);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 257, 77);
    GroupBox1->setAccessibleName(GroupBox1->title().trimmed());
    auto makeModelButton = [this](const char* name, int top, int width, GrowthKind kind) {
        const QString caption = QString::fromStdString(GrowthCells().model(kind).shownCaption());
        auto* button = new QRadioButton(caption, GroupBox1);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(8, top, width, 17);
        button->setAccessibleName(caption);
        modelButtons_.emplace_back(button, kind);
        return button;
    };
    T1 = makeModelButton("T1", 16, 109, GrowthKind::Unlimited);
    T2 = makeModelButton("T2", 36, 245, GrowthKind::LimitedDensityIndependent);
    T3 = makeModelButton("T3", 56, 229, GrowthKind::LimitedDensityDependent);
    T1->setChecked(true);
    // The capacity row and the picture follow the checked button however it got checked
    // (click, keys, a screen reader's toggle, code), once per change; connected after the
    // first check, which FormCreate lays out once the rows exist.
    for (QRadioButton* button : {T1, T2, T3}) {
        connect(button, &QAbstractButton::toggled, this, [this, button](bool checked) {
            if (checked) {
                RunHandler([&] { T1Click(button); });
            }
        });
    }

    GroupBox2 = new TGroupBox(tr(" Параметры "), Panel12);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(260, 0, 273, 133);
    GroupBox2->setAccessibleName(GroupBox2->title().trimmed());

    struct Row {
        QWidget* panel;
        QLabel* caption;
        ParameterCell* cell;
    };
    // A row: its panel, its right-aligned caption and its cell, level with each other.
    auto makeRow = [this](const char* rowName, int top, int height, int cellTop,
                          const char* labelName, const QString& caption,
                          const CellDefinition& definition) {
        auto* panel = new QWidget(GroupBox2);
        panel->setObjectName(QString::fromLatin1(rowName));
        panel->setGeometry(kRowLeft, top, kRowWidth, height);
        auto* label = new QLabel(caption, panel);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(0, cellTop, kCaptionRight, kCellHeight);
        auto* cell = MakeParameterCell(definition, panel, {kCellLeft, cellTop});
        cell->setGeometry(kCellLeft, cellTop, kCellWidth, kCellHeight);
        label->setBuddy(cell->edit());
        // What a screen reader says for the row and its cell: the caption as shown, without
        // its colon (left unnamed, the row would borrow the group box's caption); the cell adds
        // its range and step.
        const QString spoken = SpokenCaption(caption);
        panel->setAccessibleName(spoken);
        cell->setAccessibleParameter(spoken, CellAccessibleDescription(definition.kind));
        return Row{panel, label, cell};
    };

    constexpr auto Int = CellKind::IntegerCell;
    constexpr auto Hund = CellKind::HundredthsCell;
    const int durationTop = kRowTop + 3 * kRowHeight;
    Row n0 = makeRow("PN0", kRowTop, kRowHeight, 2, "Lab1", tr("Начальное количество особей (No):"),
                     {"N01", Int, "  1 ", "MEN02", "SBN02"});
    Row k = makeRow("PK", kRowTop + kRowHeight, kRowHeight, 2, "Lab2",
                    tr("Поддерживающая ёмкость среды (K):"), {"K1", Int, " 1  ", "MEK1", "SBK1"});
    Row r = makeRow("PR", kRowTop + 2 * kRowHeight, kRowHeight, 2, "Lab3",
                    tr(" Скорость роста (r):"), {"R1", Hund, " 1,  ", "MaskEdit7", "CSpinButton7"});
    Row duration =
        makeRow("P6", durationTop, kDurationRowHeight, 8, "Label7", tr("Длительность опыта (t):"),
                {"Tmax", Int, "  5 ", "MaskEdit3", "CSpinButton3"});

    PN0 = n0.panel;
    Lab1 = n0.caption;
    N01 = n0.cell;
    MEN02 = N01->edit();
    SBN02 = N01->spin();
    PK = k.panel;
    Lab2 = k.caption;
    K1 = k.cell;
    MEK1 = K1->edit();
    SBK1 = K1->spin();
    PR = r.panel;
    Lab3 = r.caption;
    R1 = r.cell;
    MaskEdit7 = R1->edit();
    CSpinButton7 = R1->spin();
    P6 = duration.panel;
    Label7 = duration.caption;
    Tmax = duration.cell;
    MaskEdit3 = Tmax->edit();
    CSpinButton3 = Tmax->spin();

    Bevel1 = new TopLineBevel(P6);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 0, kRowWidth, 9);
    Bevel1->setAccessibleName(tr("Разделитель"));
    Bevel1->lower();

    Panel1 = new QWidget(Panel12);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto makeButton = [this](const char* name, int top, const QString& caption) {
        auto* button = new QPushButton(caption, Panel1);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(0, top, 85, 25);
        button->setAccessibleName(caption);
        // Enter builds through the key preview; a default button would build a second time.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    Button1 = makeButton("Button1", 8, tr("Построить"));
    Button2 = makeButton("Button2", 36, tr("Помощь"));
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Button2Click(Button2); }); });

    for (TImage* picture : {I2, I3, I1}) {
        picture->lower();
    }

    Chart1 = new TChart(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setAccessibleName(tr("График роста популяции"));
    Chart1->setBackgroundColour(palette().color(QPalette::Button));
    Series2 = Chart1->addSeries(QStringLiteral("Series2"), SeriesKind::Line, clBlue);
    Series1 = Chart1->addSeries(QStringLiteral("Series1"), SeriesKind::FastLine, clBlue);
    Series1->setTitle(tr("Численность популяции"));
    Series2->setTitle(tr("Поддерживающая ёмкость среды (K)"));
    Chart1->LeftAxis().SetMaximum(10);

    // Tab order: the model buttons, the cells from the top, the buttons, then the chart.
    setTabOrder(T1, T2);
    setTabOrder(T2, T3);
    setTabOrder(T3, MEN02);
    setTabOrder(MEN02, MEK1);
    setTabOrder(MEK1, MaskEdit7);
    setTabOrder(MaskEdit7, MaskEdit3);
    setTabOrder(MaskEdit3, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Chart1);
}

void TForm1::chainViewTabOrder() {
    // The discrete view's button after «Помощь», its controls and chart before the time chart
    // (the hidden one of the two is skipped).
    QWidget* previous = Button2;
    QList<QWidget*> chain{views_->discreteView()->button()};
    chain.append(views_->discreteView()->tabOrder());
    chain.append(Chart1);
    for (QWidget* next : chain) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutDocked();
}

// The top band keeps its height and the button column its right edge; the chart takes the rest.
void TForm1::LayOutDocked() {
    const int band = windowScale_ ? windowScale_->scaled(kTopBandHeight) : kTopBandHeight;
    const int buttons =
        windowScale_ ? windowScale_->scaled(kButtonColumnWidth) : kButtonColumnWidth;
    Panel12->setGeometry(0, 0, width(), band);
    Panel1->setGeometry(Panel12->width() - buttons, 0, buttons, band);
    Chart1->setGeometry(0, band, width(), std::max(0, height() - band));
    if (views_ != nullptr)
        views_->discreteView()->placeAt(Chart1->geometry());
}

void TForm1::FormCreate(QObject*) {
    T1Click(T1);
}

void TForm1::T1Click(QObject* sender) {
    I1->hide();
    I2->hide();
    I3->hide();
    const std::optional<GrowthKind> kind = kindOfButton(sender);
    if (!kind) {
        return;
    }
    greyRows(*kind);
    if (kind == GrowthKind::Unlimited) {
        I1->show();
    } else if (kind == GrowthKind::LimitedDensityIndependent) {
        I2->show();
    } else {
        I3->show();
    }
}

void TForm1::greyRows(GrowthKind kind) {
    // A row the model does not read stays in its place, greyed: its caption, edit and spin
    // button (the cell keeps its value for the next model that reads it).
    const GrowthModelEntry& model = GrowthCells().model(kind);
    const bool discrete = views_ != nullptr && views_->discreteShown();
    for (const GrowthCell& cell : GrowthCells().cells) {
        ParameterCell* host = CellNamed(this, cell.name);
        const bool enabled = discrete ? views_->discreteReads(cell.name) : model.showsRow(cell.row);
        for (QLabel* caption : host->parentWidget()->findChildren<QLabel*>()) {
            if (caption->buddy() == host->edit()) {
                caption->setEnabled(enabled);
            }
        }
        host->edit()->setEnabled(enabled);
        host->spin()->setEnabled(enabled);
    }
}

std::optional<GrowthKind> TForm1::kindOfButton(const QObject* sender) const {
    for (const auto& [button, kind] : modelButtons_) {
        if (sender == button) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<GrowthKind> TForm1::checkedKind() const {
    for (const auto& [button, kind] : modelButtons_) {
        if (button->isChecked()) {
            return kind;
        }
    }
    return std::nullopt;
}

QRadioButton* TForm1::modelButton(GrowthKind kind) const {
    for (const auto& [button, buttonKind] : modelButtons_) {
        if (buttonKind == kind) {
            return button;
        }
    }
    return nullptr;
}

void TForm1::Button1Click(QObject*) {
    bool noCapacity = false;
    // What the curve on the chart was built from, for the other views: none after a failure.
    std::optional<GrowthKind> built;
    GrowthParams builtFrom;
    try {
        Series1->Clear();
        Series2->Clear();
        const std::optional<GrowthKind> checked = checkedKind();
        if (!checked) {
            RunHandler([this] { views_->buildFinished(std::nullopt, GrowthParams{}); });
            emit buildFinished();
            return;
        }
        const GrowthKind kind = *checked;
        // Only the cells the model uses are read.
        const GrowthModelEntry& model = GrowthCells().model(kind);
        const GrowthParams params = ReadModelCells(this, model);
        noCapacity = kind == GrowthKind::LimitedDensityDependent && params.K1 == 0;

        const QString noLabel;
        Series1->reserve(static_cast<int>(GrowthSampleCapacity(kind, params)));
        CurveSink curve{Series1};
        const GrowthResult result = RunGrowth(kind, params, curve);
        if (result.line) {
            Series2->AddXY(0, result.line->level, noLabel, clBlue);
            Series2->AddXY(result.line->duration, result.line->level, noLabel, clBlue);
        }
        Chart1->LeftAxis().SetMaximum(result.axisMaximum);
        std::vector<ChartParameter> parameters;
        for (const GrowthCell* cell : model.cells) {
            parameters.push_back({cell->symbol, CellNamed(this, cell->name)});
        }
        chartTools_->buildFinished(MakeChartRun(modelButton(kind)->text(), parameters));
        built = kind;
        builtFrom = params;
    } catch (const std::exception& error) {
        // A failed build leaves no part of its curve. Only the model's arithmetic errors mean
        // "change the parameters"; anything else is a fault the pupil cannot mend, reported as
        // such in the application's error box.
        try {
            Series1->Clear();
            Series2->Clear();
        } catch (const std::exception&) {
            // Clearing frees memory; should it fail all the same, the box still tells the user.
        }
        if (dynamic_cast<const EMathError*>(&error) != nullptr) {
            ShowFailureBox(noCapacity ? kNoCapacityText : kFailureText);
        } else {
            HandleException(error);
        }
    }
    // Outside the build's guard: a view that fails must not take the built curve with it.
    RunHandler([&] { views_->buildFinished(built, builtFrom); });
    emit buildFinished();
}

void TForm1::showRunFailure(bool noCapacity) {
    ShowFailureBox(noCapacity ? kNoCapacityText : kFailureText);
}

void TForm1::ShowFailureBox(const char* text) {
    // The application's failure box: modal to this window, no icon, one OK button.
    if (auto* app = TApplication::instance()) {
        app->ShowFailureBox(this, tr(kFailureCaption), tr(text));
    }
}

void TForm1::Button2Click(QObject*) {
    emit helpRequested();
}

void TForm1::FormKeyDown(QObject*, int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F1) {
        Button2Click(nullptr);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Button1Click(nullptr);
    }
}

ProgramValues GrowthProgramValues() {
    ProgramValues values;
    values.title = QString::fromUtf8(QT_TRANSLATE_NOOP("pop::ProgramValues", "Рост популяций"));
    values.applicationName = QStringLiteral("popgrowth");
    values.splashPicture = QStringLiteral(":/popgrowth/splash.jpg");
    values.applicationIcon = QStringLiteral(":/icons/app");
    values.createMainForm = [] { return new TForm1; };
    values.createHelpWindow = [] { return CreateProgramHelpWindow(GrowthAboutConfig()); };
    values.openFile = [](QWidget* form, const QString& file) {
        if (auto* window = qobject_cast<TForm1*>(form)) {
            window->lessons()->openAtStart(file);
        }
    };
    return values;
}

} // namespace pop::growth
