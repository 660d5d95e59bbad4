// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson commands: opening, saving, the pupils' own data, and what an open lesson shows.
#include "lesson_commands.h"

#include "application.h"
#include "box_scale.h"
#include "caption_band.h"
#include "chart_commands.h"
#include "chart_tools.h"
#include "experiment_cells.h"
#include "experiment_fit.h"
#include "experiment_overlay.h"
#include "lesson_file.h"
#include "mask_edit.h"
#include "own_data.h"
#include "own_data_dialog.h"
#include "parameter_cell.h"
#include "plot_view.h"
#include "report_file.h"
#include "tchart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace pop {

namespace {

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

QString Extension() {
    return QString::fromLatin1(kLessonExtension.data(),
                               static_cast<qsizetype>(kLessonExtension.size()));
}

// "model" first, then the cells in the program's order: the order a lesson reads back.
std::vector<std::string> InLessonOrder(LessonProgram program,
                                       const std::vector<std::string>& names) {
    std::vector<std::string> ordered;
    const auto named = [&](std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (named(kFixedModel)) {
        ordered.emplace_back(kFixedModel);
    }
    for (const LessonCell& cell : ProgramCells(program)) {
        if (named(cell.name)) {
            ordered.emplace_back(cell.name);
        }
    }
    return ordered;
}

// The names of the fitted cells of the model that are fixed, as the captions name them.
template <class Params>
QStringList FixedFitted(const std::vector<FitCell<Params>>& fitted,
                        const std::vector<std::string>& fixed) {
    QStringList names;
    for (const FitCell<Params>& cell : fitted) {
        if (std::find(fixed.begin(), fixed.end(), cell.name) != fixed.end()) {
            names.append(QString::fromUtf8(cell.caption.data(),
                                           static_cast<qsizetype>(cell.caption.size())));
        }
    }
    return names;
}

constexpr int kBandRank = 0; // before the data's caption, the kept runs' and the legend

// The note as the band shows it: its first line, up to kBandNoteLength characters (cut at the
// last space before that), and «…» where anything was left out, so that a long note leaves the
// chart its room; the description reads it whole.
QString BandNote(const QString& note) {
    const qsizetype lineEnd = note.indexOf(QLatin1Char('\n'));
    QString shown = note.left(lineEnd < 0 ? note.size() : lineEnd).trimmed();
    bool cut = lineEnd >= 0 && !note.mid(lineEnd).trimmed().isEmpty();
    if (shown.size() > LessonCommands::kBandNoteLength) {
        shown.truncate(LessonCommands::kBandNoteLength);
        const qsizetype space = shown.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
        if (space > LessonCommands::kBandNoteLength / 2) {
            shown.truncate(space);
        }
        shown = shown.trimmed();
        cut = true;
    }
    if (!cut) {
        return shown;
    }
    // After a whole sentence the ellipsis stands apart, as a sign that more follows.
    const bool sentence = !shown.isEmpty() && QStringLiteral(".!?:;").contains(shown.back());
    return shown + (sentence ? QStringLiteral(" \u2026") : QStringLiteral("\u2026"));
}

} // namespace

LessonCommands::LessonCommands(LessonWindow window)
    : QObject(window.form), window_(std::move(window)) {
    setObjectName(QStringLiteral("LessonCommands"));
    ChartCommands* commands = window_.tools->commands();
    ownDataAction_ =
        commands->addCommand("ownDataAction", tr("Свои данные…"), {}, [this] { editOwnData(); });
    commands->addSeparator();
    openAction_ = commands->addCommand("openLessonAction", tr("Открыть урок…"),
                                       {CommandKey(kCtrl, Qt::Key_O)}, [this] { openChosen(); });
    saveAction_ = commands->addCommand("saveLessonAction", tr("Сохранить урок…"),
                                       {CommandKey(kCtrl, Qt::Key_U)}, [this] { save(); });
    // The same actions on the other views, not copies: a shortcut held twice would fire neither.
    // The pupils' data is drawn on the time chart: its command stays there.
    for (QWidget* view : window_.otherViews) {
        auto* separator = new QAction(view);
        separator->setSeparator(true);
        view->addAction(separator);
        view->addActions({openAction_, saveAction_});
    }
    commands->setStartValuesOverride([this] { return restorePrepared(); });
    if (window_.overlay != nullptr) {
        window_.overlay->setFitGuard([this] { return fitRefusal(); });
    }
    for (QRadioButton* button : window_.modelButtons) {
        connect(button, &QAbstractButton::toggled, this, [this] { updateOwnDataAction(); });
    }
    updateOwnDataAction();
}

LessonCommands::~LessonCommands() = default;

// ---- opening ----

void LessonCommands::openChosen() {
    const QString caption = tr("Открыть урок");
    const QString start = lastName_.isEmpty() ? QString() : QFileInfo(lastName_).absolutePath();
    QString name;
    if (openDialog_) {
        name = openDialog_(window_.form, caption, start);
    } else {
        // Qt's own dialog, so that it grows with the window as the save dialog does.
        QFileDialog dialog(window_.form, caption, start,
                           LessonFileFilter() + QStringLiteral(";;") + tr("Все файлы (*)"));
        dialog.setObjectName(QStringLiteral("openLessonDialog"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        ScaleBox(&dialog, window_.form);
        if (dialog.exec() == QDialog::Accepted) {
            name = dialog.selectedUrls().value(0).toLocalFile();
        }
    }
    if (!name.isEmpty()) {
        open(name);
    }
}

bool LessonCommands::open(const QString& fileName) {
    // Read and checked whole before anything is touched: a file refused changes nothing.
    const LessonReading reading = ReadLessonFile(fileName, window_.program);
    if (!reading.lesson) {
        refuse(fileName, reading.error);
        return false;
    }
    lastName_ = fileName;
    put(*reading.lesson);
    return true;
}

void LessonCommands::openAtStart(const QString& fileName) {
    const LessonReading reading = ReadLessonFile(fileName, window_.program);
    if (reading.lesson) {
        lastName_ = fileName;
        put(*reading.lesson);
        return;
    }
    // Beneath the splash popinteract's window takes no input, and a box over it none either:
    // the box waits until the window is enabled, and comes from the message loop in any case.
    pending_ = Pending{fileName, reading.error};
    if (window_.form->isEnabled()) {
        QTimer::singleShot(0, this, [this] { RunHandler([this] { tellPending(); }); });
    } else {
        window_.form->installEventFilter(this);
    }
}

void LessonCommands::tellPending() {
    if (pending_) {
        const Pending pending = *pending_;
        pending_.reset();
        refuse(pending.fileName, pending.error);
    }
}

bool LessonCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.form && event->type() == QEvent::EnabledChange &&
        window_.form->isEnabled()) {
        window_.form->removeEventFilter(this);
        // Told from the loop, once the enabling that brought it here is done.
        QTimer::singleShot(0, this, [this] { RunHandler([this] { tellPending(); }); });
    }
    return QObject::eventFilter(watched, event);
}

void LessonCommands::put(const Lesson& lesson) {
    fixed_.release();
    ApplyLesson(window_, lesson);
    details_ = LessonDetails{QString::fromStdString(lesson.title),
                             QString::fromStdString(lesson.note), lesson.fixed};
    prepared_ = lesson;
    showDetails();
    fixed_.fix(window_.form, window_.modelButtons, lesson.fixed);
    updateOwnDataAction();
}

bool LessonCommands::restorePrepared() {
    if (!prepared_) {
        return false;
    }
    const std::vector<std::string> fixed = fixed_.names();
    fixed_.release();
    Lesson lesson = *prepared_;
    // The window's size and the contrast view are the room's choice (a projector), not the
    // task's.
    const Lesson now = CaptureLesson(window_);
    lesson.scalePercent = now.scalePercent;
    lesson.contrast = now.contrast;
    ApplyLesson(window_, lesson);
    fixed_.fix(window_.form, window_.modelButtons, fixed);
    return true;
}

void LessonCommands::refuse(const QString& fileName, const LessonError& error) {
    if (auto* app = TApplication::instance()) {
        app->ShowFailureBox(
            window_.form, tr("Урок не открыт"),
            tr("Урок «%1» не открыт.\n%2")
                .arg(QDir::toNativeSeparators(fileName), QString::fromStdString(error.message)));
    }
}

// ---- what an open lesson shows ----

void LessonCommands::showDetails() {
    bandRows_.clear();
    if (!details_.title.isEmpty()) {
        bandRows_.append(details_.title);
    }
    if (!details_.note.isEmpty()) {
        bandRows_.append(BandNote(details_.note));
    }
    CaptionBox box;
    for (const QString& row : bandRows_) {
        box.rows.push_back({row, {}});
    }
    // The first of the band's boxes, on the chart and on every view shown in its place.
    // The band is a row of the plot's layout: the plot is laid out again in its next drawing.
    const auto put = [this, &box](TChart* chart) {
        CaptionBand::of(chart->plot())->setBox(this, kBandRank, box);
        chart->requestRedraw();
    };
    put(window_.chart);
    for (QWidget* view : window_.otherViews) {
        if (auto* chart = qobject_cast<TChart*>(view)) {
            put(chart);
        } else if (auto* plotted = dynamic_cast<PlotView*>(view)) {
            CaptionBand::of(plotted->viewPlot())->setBox(this, kBandRank, box);
            plotted->viewPlot()->replot(QCustomPlot::rpQueuedReplot);
        }
    }
    QString lead;
    if (!details_.title.isEmpty() || !details_.note.isEmpty()) {
        lead = details_.title.isEmpty() ? tr("Урок") : tr("Урок «%1»").arg(details_.title);
        if (!details_.note.isEmpty()) {
            lead += QStringLiteral(". ") + details_.note;
        }
    }
    window_.chart->setDescriptionLead(lead);
}

QString LessonCommands::fitRefusal() const {
    const Lesson now = CaptureLesson(window_);
    const QStringList fixed =
        window_.program == LessonProgram::Interact
            ? FixedFitted(InteractionFittedCells(now.build.interactionKind), fixed_.names())
            : FixedFitted(GrowthFittedCells(now.build.growthKind), fixed_.names());
    if (fixed.isEmpty()) {
        return {};
    }
    return tr("Подбор не начат: в уроке закреплено %1").arg(fixed.join(", "));
}

// ---- saving ----

Lesson LessonCommands::currentLesson() const {
    Lesson lesson = CaptureLesson(window_);
    lesson.title = details_.title.toStdString();
    lesson.note = details_.note.toStdString();
    lesson.fixed = InLessonOrder(window_.program, details_.fixed);
    return lesson;
}

std::vector<FixableControl> LessonCommands::fixableControls() const {
    std::vector<FixableControl> controls;
    const int model = CheckedModel(window_);
    if (model >= 0) {
        controls.push_back(
            {std::string(kFixedModel),
             tr("Модель: %1").arg(window_.modelButtons[static_cast<std::size_t>(model)]->text())});
    }
    const Lesson now = CaptureLesson(window_);
    for (const LessonCell* cell : ModelCells(now.build, window_.program)) {
        if (const ParameterCell* host = CellNamed(window_.form, cell->name)) {
            controls.push_back({std::string(cell->name), host->edit()->accessibleName()});
        }
    }
    return controls;
}

void LessonCommands::save() {
    std::optional<LessonDetails> details;
    if (detailsDialog_) {
        details = detailsDialog_(window_.form, details_, fixableControls());
    } else {
        LessonSaveDialog dialog(window_.form, details_, fixableControls());
        ScaleBox(&dialog, window_.form);
        if (dialog.exec() == QDialog::Accepted) {
            details = dialog.details();
        }
    }
    if (!details) {
        return;
    }
    // Kept whatever comes of the file: a cancelled or failed save offers them again.
    details_ = *details;
    const QString name = askSaveName();
    if (name.isEmpty()) {
        return;
    }
    const Lesson lesson = currentLesson();
    const QString failure = writeWholeFile(name, QByteArray::fromStdString(WriteLesson(lesson)));
    if (!failure.isEmpty()) {
        if (auto* app = TApplication::instance()) {
            app->ShowFailureBox(window_.form, tr("Урок не сохранён"), failure);
        }
        return;
    }
    lastName_ = name;
    prepared_ = lesson;
    showDetails();
}

QString LessonCommands::askSaveName() {
    const QString caption = tr("Сохранить урок");
    QString start = lastName_;
    if (start.isEmpty()) {
        QString title = details_.title.trimmed();
        title.replace(QLatin1Char('/'), QLatin1Char('-'));
        start = (title.isEmpty() ? tr("урок") : title) + Extension();
    }
    for (;;) {
        QString name = saveDialog_ ? saveDialog_(window_.form, caption, start)
                                   : AskSaveFileName(window_.form, caption, start,
                                                     LessonFileFilter(), nullptr);
        if (name.isEmpty()) {
            return name;
        }
        if (!name.endsWith(Extension(), Qt::CaseInsensitive)) {
            name += Extension();
        }
        // The question is asked about the file that is written, its extension added.
        switch (targetOf(name)) {
        case FileTarget::Other:
            if (auto* app = TApplication::instance()) {
                app->ShowFailureBox(window_.form, tr("Урок не сохранён"),
                                    tr("«%1» — не обычный файл, а устройство, канал или папка: "
                                       "записать в него урок нельзя. Выберите другое имя.")
                                        .arg(QDir::toNativeSeparators(name)));
            }
            return {};
        case FileTarget::RegularFile:
            if (!askReplace(name)) {
                start = name; // back to the dialog, at the name refused
                continue;
            }
            return name;
        case FileTarget::Missing:
            return name;
        }
    }
}

bool LessonCommands::askReplace(const QString& name) {
    const QString caption = tr("Файл уже есть");
    const QString text =
        tr("Файл «%1» уже есть. Заменить его?").arg(QDir::toNativeSeparators(name));
    if (questionBox_) {
        return questionBox_(window_.form, caption, text);
    }
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, window_.form);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* replace = box.addButton(tr("Заменить"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* keep = box.addButton(tr("Не заменять"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(keep);
    ScaleBox(&box, window_.form);
    box.exec();
    return box.clickedButton() == replace;
}

// ---- the pupils' own data ----

std::optional<ExperimentModel> LessonCommands::dataModel() const {
    return DataModelOf(CaptureLesson(window_).build, window_.program);
}

void LessonCommands::updateOwnDataAction() {
    ownDataAction_->setEnabled(CheckedModel(window_) >= 0 && dataModel().has_value());
}

void LessonCommands::editOwnData() {
    const std::optional<ExperimentModel> model = dataModel();
    if (!model || window_.overlay == nullptr) {
        return;
    }
    const ExperimentSet* shown = window_.overlay->shown();
    const ExperimentSet* current =
        shown != nullptr && IsOwnData(*shown) ? shown : window_.overlay->ownData();
    std::optional<ExperimentSet> set;
    if (ownDataEditor_) {
        set = ownDataEditor_(window_.form, *model, current);
    } else {
        OwnDataDialog dialog(window_.form, *model, current);
        ScaleBox(&dialog, window_.form);
        if (dialog.exec() == QDialog::Accepted) {
            set = dialog.set();
        }
    }
    if (set) {
        window_.overlay->showOwnData(std::move(*set));
    }
}

} // namespace pop
