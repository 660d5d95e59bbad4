// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's title, note and fixed controls, asked before the file is chosen.
#include "lesson_save_dialog.h"

#include "lesson.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pop {

namespace {

qsizetype CharacterCount(const QString& text) {
    return text.toUcs4().size();
}

QString WithoutControls(QString text, bool lines) {
    for (QChar& c : text) {
        const bool allowed = lines && (c == QLatin1Char('\n') || c == QLatin1Char('\t'));
        if (!allowed && (c.unicode() < 0x20 || c.unicode() == 0x7F)) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

} // namespace

LessonSaveDialog::LessonSaveDialog(QWidget* parent, const LessonDetails& details,
                                   std::vector<FixableControl> controls)
    : QDialog(parent), controls_(std::move(controls)) {
    setObjectName(QStringLiteral("lessonSaveDialog"));
    setWindowTitle(tr("Сохранить урок"));
    setAccessibleName(windowTitle());

    title_ = new QLineEdit(details.title, this);
    title_->setObjectName(QStringLiteral("lessonTitleEdit"));
    title_->setMaxLength(static_cast<int>(kLessonMaxTitle));
    title_->setAccessibleName(tr("Заголовок урока"));
    note_ = new QPlainTextEdit(details.note, this);
    note_->setObjectName(QStringLiteral("lessonNoteEdit"));
    note_->setAccessibleName(tr("Заметка учителя"));
    note_->setAccessibleDescription(
        tr("Показывается над графиком, когда урок открывают; до 4000 знаков"));
    note_->setTabChangesFocus(true); // Tab goes on to the next control, as in every field here
    // Six lines in view: the dialog stays small enough for a school's screen.
    note_->setFixedHeight(note_->fontMetrics().lineSpacing() * 6 +
                          2 * (note_->frameWidth() + int(note_->document()->documentMargin())));
    noteCount_ = new QLabel(this);
    noteCount_->setObjectName(QStringLiteral("lessonNoteCount"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Заголовок:"), title_);
    form->addRow(tr("З&аметка:"), note_);
    form->addRow(QString(), noteCount_);

    auto* fixedBox = new QGroupBox(tr("Закрепить (ученики не смогут изменить)"), this);
    fixedBox->setObjectName(QStringLiteral("lessonFixedBox"));
    // The model across the top, the cells in two columns below it (a row's two species side
    // by side in popinteract).
    auto* fixedLayout = new QGridLayout(fixedBox);
    int place = 0;
    for (const FixableControl& control : controls_) {
        auto* box = new QCheckBox(control.text, fixedBox);
        box->setObjectName(QStringLiteral("fix_") + QString::fromStdString(control.name));
        box->setAccessibleName(tr("Закрепить: %1").arg(control.text));
        box->setChecked(std::find(details.fixed.begin(), details.fixed.end(), control.name) !=
                        details.fixed.end());
        if (control.name == kFixedModel) {
            fixedLayout->addWidget(box, 0, 0, 1, 2);
        } else {
            fixedLayout->addWidget(box, 1 + place / 2, place % 2);
            ++place;
        }
        boxes_.push_back(box);
    }
    for (const std::string& name : details.fixed) {
        const bool listed = std::any_of(controls_.begin(), controls_.end(),
                                        [&](const FixableControl& c) { return c.name == name; });
        if (!listed) {
            otherFixed_.push_back(name);
        }
    }

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Save)->setText(tr("Сохранить…"));
    buttons_->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("lessonSaveButton"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("lessonCancelButton"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fixedBox);
    layout->addWidget(buttons_);

    connect(note_, &QPlainTextEdit::textChanged, this, &LessonSaveDialog::updateNoteCount);
    updateNoteCount();
    title_->setFocus();
}

void LessonSaveDialog::updateNoteCount() {
    const qsizetype count = CharacterCount(note_->toPlainText());
    const bool tooLong = count > static_cast<qsizetype>(kLessonMaxNote);
    noteCount_->setText(
        tooLong ? tr("Заметка длиннее %1 знаков (%2): сократите её.").arg(kLessonMaxNote).arg(count)
                : tr("Знаков: %1 из %2").arg(count).arg(kLessonMaxNote));
    buttons_->button(QDialogButtonBox::Save)->setEnabled(!tooLong);
}

LessonDetails LessonSaveDialog::details() const {
    LessonDetails details;
    details.title = WithoutControls(title_->text(), false);
    details.note = WithoutControls(note_->toPlainText(), true);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (boxes_[i]->isChecked()) {
            details.fixed.push_back(controls_[i].name);
        }
    }
    details.fixed.insert(details.fixed.end(), otherFixed_.begin(), otherFixed_.end());
    return details;
}

QCheckBox* LessonSaveDialog::fixBox(const std::string& name) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i].name == name) {
            return boxes_[i];
        }
    }
    return nullptr;
}

QPushButton* LessonSaveDialog::saveButton() const {
    return buttons_->button(QDialogButtonBox::Save);
}

} // namespace pop
