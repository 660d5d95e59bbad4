// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson commands of a main window: «Открыть урок…», «Сохранить урок…», «Свои данные…».
//
// The commands go on the chart's menu after the window's own (open and save on the other views'
// too, the phase plane's and the discrete model's): «Открыть урок…» (Ctrl+O) reads a .poplesson
// file and puts it into the window; «Сохранить урок…» (Ctrl+U) asks for the title, the note and the
// controls to fix, then for the file, and writes it whole or not at all; «Свои данные…» opens the
// pupils' table (not for a model without data). A file that cannot be opened is refused with the
// lesson library's Russian message in a box, and nothing on the screen changes. An open lesson
// shows its title and note in the caption band of the chart and of the views in its place (so
// on its pictures and pages too), and at the start of the chart's accessible description, and
// fixes the controls it lists. «Начальные значения» then brings the lesson back as
// it was opened (or last saved): its model and cells, kept runs, data and view; the window keeps
// its scale and the fixed controls stay fixed.
#pragma once

#include "fixed_controls.h"
#include "lesson.h"
#include "lesson_save_dialog.h"
#include "lesson_window.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace pop {

class LessonCommands : public QObject {
    Q_OBJECT
public:
    // Owned by the window; its chart's menu gains the commands.
    explicit LessonCommands(LessonWindow window);
    ~LessonCommands() override;

    QAction* openAction() const { return openAction_; }
    QAction* saveAction() const { return saveAction_; }
    QAction* ownDataAction() const { return ownDataAction_; }

    // Opens the lesson in the file; false, after the box that says why, when it cannot.
    bool open(const QString& fileName);
    // The same for the file named on the command line: a refusal is told once the window takes
    // input (popinteract's is greyed beneath the splash).
    void openAtStart(const QString& fileName);
    void save();
    void editOwnData();

    // The window's state now, with the lesson's title, note and fixed controls.
    Lesson currentLesson() const;
    // What «Начальные значения» brings back: the lesson last opened or saved.
    const std::optional<Lesson>& preparedLesson() const { return prepared_; }
    const FixedControls& fixedControls() const { return fixed_; }
    // The lesson's box in the caption bands: the title, then the note's first line (cut short
    // with «…» past kBandNoteLength characters or when more lines follow; the description has
    // it whole); no rows while the lesson has neither.
    // Its rows, the box's owner this object.
    const QStringList& bandRows() const { return bandRows_; }
    static constexpr qsizetype kBandNoteLength = 120; // characters of the note in the band

    // The dialogs and boxes, for tests to answer. A file dialog returns the name chosen
    // (empty: cancelled); the details dialog the details entered (none: cancelled); the
    // question whether an existing file is replaced; the own data editor the set entered.
    using FileDialog =
        std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;
    void setOpenDialog(FileDialog dialog) { openDialog_ = std::move(dialog); }
    void setSaveDialog(FileDialog dialog) { saveDialog_ = std::move(dialog); }
    using DetailsDialog = std::function<std::optional<LessonDetails>(
        QWidget* parent, const LessonDetails& details, const std::vector<FixableControl>&)>;
    void setDetailsDialog(DetailsDialog dialog) { detailsDialog_ = std::move(dialog); }
    using QuestionBox =
        std::function<bool(QWidget* parent, const QString& caption, const QString& text)>;
    void setQuestionBox(QuestionBox box) { questionBox_ = std::move(box); }
    using OwnDataEditor = std::function<std::optional<ExperimentSet>(
        QWidget* parent, ExperimentModel model, const ExperimentSet* current)>;
    void setOwnDataEditor(OwnDataEditor editor) { ownDataEditor_ = std::move(editor); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openChosen();
    void put(const Lesson& lesson);
    bool restorePrepared();
    void refuse(const QString& fileName, const LessonError& error);
    void tellPending();
    void showDetails();
    QString askSaveName();
    bool askReplace(const QString& name);
    std::vector<FixableControl> fixableControls() const;
    std::optional<ExperimentModel> dataModel() const;
    void updateOwnDataAction();
    QString fitRefusal() const;

    LessonWindow window_;
    QAction* openAction_;
    QAction* saveAction_;
    QAction* ownDataAction_;
    QStringList bandRows_;
    FixedControls fixed_;
    LessonDetails details_;
    std::optional<Lesson> prepared_;
    QString lastName_; // the file last opened or saved
    struct Pending {
        QString fileName;
        LessonError error;
    };
    std::optional<Pending> pending_; // a refusal at start-up, told once the window takes input

    FileDialog openDialog_;
    FileDialog saveDialog_;
    DetailsDialog detailsDialog_;
    QuestionBox questionBox_;
    OwnDataEditor ownDataEditor_;
};

} // namespace pop
