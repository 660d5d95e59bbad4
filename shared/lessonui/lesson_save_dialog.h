// SPDX-License-Identifier: GPL-3.0-or-later
// The small dialog «Сохранить урок» asks first: the title, the note, the controls to fix.
#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pop {

// What a teacher gives a lesson besides the window's state.
struct LessonDetails {
    QString title;
    QString note;
    std::vector<std::string> fixed; // "model" and cell names
};

// A control the teacher may fix: its name in the lesson and the words its check box shows.
struct FixableControl {
    std::string name;
    QString text;
};

// The title (one line of up to 200 characters), the note (up to 4000, lines allowed) and, under
// «Закрепить», a check box per control that may be fixed; «Сохранить…» goes on to the file
// dialog and is greyed while the note is too long. Fixed names the boxes do not list (cells of
// another model) are kept as they were.
class LessonSaveDialog : public QDialog {
    Q_OBJECT
public:
    LessonSaveDialog(QWidget* parent, const LessonDetails& details,
                     std::vector<FixableControl> controls);

    // As entered: control characters a paste brought in become spaces (line breaks and tabs
    // stay in the note).
    LessonDetails details() const;

    QLineEdit* titleEdit() const { return title_; }
    QPlainTextEdit* noteEdit() const { return note_; }
    QCheckBox* fixBox(const std::string& name) const; // nullptr when not listed
    QPushButton* saveButton() const;

private:
    void updateNoteCount();

    QLineEdit* title_;
    QPlainTextEdit* note_;
    QLabel* noteCount_;
    QDialogButtonBox* buttons_;
    std::vector<FixableControl> controls_;
    std::vector<QCheckBox*> boxes_;
    std::vector<std::string> otherFixed_;
};

} // namespace pop
