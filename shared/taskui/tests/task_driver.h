// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a main window's task commands driven as a user drives them, by keys and clicks.
// Header-only, for the window tests of both programs.
#pragma once

#include "task.h"
#include "task_commands.h"
#include "task_window.h"
#include "tchart.h"
#include "worksheet_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace pop::testing {

class TaskDriver {
public:
    TaskDriver(QWidget* form, TChart* chart) : form_(form), chart_(chart) {}

    TaskCommands* commands() const { return chart_->findChild<TaskCommands*>(); }
    TaskWindow* window() const { return commands()->taskWindow(); }

    // The main window active again, as the window system sees it: a dialog of the window shares
    // its activation (isActiveWindow), so qWaitForWindowActive would not wait for it.
    [[nodiscard]] bool activateForm() const {
        form_->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == form_; });
    }

    // Ctrl+E on the chart; the window once the window system has activated it, else null.
    TaskWindow* openTask() const {
        if (!activateForm())
            return nullptr;
        chart_->setFocus();
        QTest::keyClick(chart_, Qt::Key_E, Qt::ControlModifier);
        if (window() == nullptr ||
            !QTest::qWaitFor([this] { return QApplication::activeWindow() == window(); }))
            return nullptr;
        return window();
    }

    // Ctrl+Shift+E on the chart; the dialog once active, else null.
    WorksheetDialog* openWorksheet() const {
        if (!activateForm())
            return nullptr;
        chart_->setFocus();
        QTest::keyClick(chart_, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        WorksheetDialog* dialog = commands()->worksheetDialog();
        if (dialog == nullptr ||
            !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            return nullptr;
        return dialog;
    }

    // Saves the worksheet through the dialog, at the step the keys choose (Down pressed `down`
    // times in the step box), with Tab to «Сохранить PDF…» and Enter; true when the dialog
    // accepted.
    bool saveWorksheet(int down) const {
        WorksheetDialog* dialog = openWorksheet();
        if (dialog == nullptr)
            return false;
        dialog->stepBox()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < down; ++i)
            QTest::keyClick(dialog->stepBox(), Qt::Key_Down);
        QSignalSpy accepted(dialog, &QDialog::accepted);
        for (int i = 0; i < 4 && QApplication::focusWidget() != dialog->saveButton(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != dialog->saveButton())
            return false;
        QTest::keyClick(dialog->saveButton(), Qt::Key_Return);
        return accepted.count() == 1;
    }

    // The same at `step`, chosen with the arrow keys from the first step offered.
    bool saveWorksheetAtStep(int step) const {
        WorksheetDialog* dialog = openWorksheet();
        if (dialog == nullptr)
            return false;
        QComboBox* steps = dialog->stepBox();
        steps->setFocus(Qt::TabFocusReason);
        QTest::keyClick(steps, Qt::Key_Home);
        for (int i = 0; i < steps->count() && dialog->step() != step; ++i)
            QTest::keyClick(steps, Qt::Key_Down);
        if (dialog->step() != step)
            return false;
        QSignalSpy accepted(dialog, &QDialog::accepted);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        return accepted.count() == 1;
    }

    // The variant typed over the shown one and entered.
    void typeVariant(int variant) const {
        QSpinBox* box = window()->variantBox();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(variant));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The answer typed over what is there (not entered).
    void typeAnswer(const QString& answer) const {
        QLineEdit* edit = window()->answerEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, answer);
    }

    // The statements as the window shows them.
    QStringList shownStatements() const {
        QStringList texts;
        for (const QLabel* label : window()->statementLabels())
            if (label->isVisibleTo(window()))
                texts.append(label->text());
        return texts;
    }

    // The statements as the window would show them.
    static QStringList StatementsOf(const Task& task) {
        QStringList texts;
        for (const TaskStatement& statement : task.statements)
            texts.append(QStringLiteral("%1) %2")
                             .arg(statement.n)
                             .arg(QString::fromStdString(statement.text)));
        return texts;
    }

private:
    QWidget* form_;
    TChart* chart_;
};

} // namespace pop::testing
