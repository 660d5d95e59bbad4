// SPDX-License-Identifier: GPL-3.0-or-later
// The «Задание по графику» window: five statements about the pupil's build, the variant in the
// corner, the answer, «Проверить» and the exam's score with each statement's reason.
//
// The window shows what it is given (a task, or a sentence saying why there is none) and scores
// the typed digits against the task it shows. Enter presses «Проверить» (in the variant box it
// takes the typed variant and moves on to the answer), Esc closes the window. After a check the
// focus goes to the score, so that a screen reader reads it; Tab leads on to the table of
// reasons.
#pragma once

#include "task.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace pop {

class TaskWindow : public QDialog {
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent);

    // Shows the task under the heading (the exam's instruction), with a note above the
    // statements (empty for none). `keepAnswer` keeps what is typed and, where a check was shown,
    // checks it again against the new wording; otherwise the answer and the check are cleared.
    void showTask(const Task& task, const QString& heading, const QString& note, bool keepAnswer);
    // No task at all: the sentence says why (nothing built yet).
    void showNothing(const QString& text);

    int variant() const;
    void setVariant(int variant); // without variantChosen

    const Task& task() const { return task_; }
    // The score line as shown ("" before a check).
    QString scoreText() const;

    QSpinBox* variantBox() const { return variantBox_; }
    QLineEdit* answerEdit() const { return answerEdit_; }
    QPushButton* checkButton() const { return checkButton_; }
    QTableWidget* resultsTable() const { return resultsTable_; }
    const std::vector<QLabel*>& statementLabels() const { return statementLabels_; }

signals:
    // The user chose another variant (typed and entered, or stepped).
    void variantChosen(int variant);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    void clearCheck();
    void showScore(const TaskScore& score);
    void fitTable();
    void growToContents();

    Task task_;
    bool checked_ = false;
    QLabel* heading_;
    QSpinBox* variantBox_;
    QLabel* note_;
    QLabel* shortage_;
    std::vector<QLabel*> statementLabels_;
    QLineEdit* answerEdit_;
    QPushButton* checkButton_;
    QLabel* score_;
    QTableWidget* resultsTable_;
    QPushButton* closeButton_;
};

// The exam's score in words: "2 балла из 2: ошибок нет." and the errors named.
QString ScoreSentence(const TaskScore& score);

} // namespace pop
