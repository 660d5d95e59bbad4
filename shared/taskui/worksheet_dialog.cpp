// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet dialog's controls and what they start.
#include "worksheet_dialog.h"

#include "application.h"
#include "worksheet_output.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace pop {

WorksheetDialog::WorksheetDialog(QWidget* parent, std::function<Worksheet(int)> make,
                                 const WorksheetOutput* writer)
    : QDialog(parent), make_(std::move(make)), output_(writer) {
    setObjectName(QStringLiteral("worksheetDialog"));
    setWindowTitle(tr("Рабочий лист"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_WindowPropagation);

    variantBox_ = new QSpinBox(this);
    variantBox_->setObjectName(QStringLiteral("worksheetVariantBox"));
    variantBox_->setRange(kTaskFirstVariant, kTaskLastVariant);
    variantBox_->setKeyboardTracking(false);
    variantBox_->setAccessibleName(tr("Вариант"));
    variantBox_->setAccessibleDescription(
        tr("Номер варианта задания на листе, от 1 до 999; тот же, что в окне "
           "«Задание по графику»."));
    variantBox_->installEventFilter(this);
    connect(variantBox_, &QSpinBox::valueChanged, this, [this](int value) {
        RunHandler([this, value] {
            emit variantChosen(value);
            update();
        });
    });

    stepBox_ = new QComboBox(this);
    stepBox_->setObjectName(QStringLiteral("stepBox"));
    stepBox_->setAccessibleName(tr("Шаг таблицы значений"));
    stepBox_->setAccessibleDescription(
        tr("Через сколько единиц времени идут строки таблицы. Шаг, при котором "
           "таблица не помещается на лист, недоступен."));

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("worksheetNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    note_->setAccessibleName(tr("Примечание"));
    note_->hide();

    printButton_ = new QPushButton(tr("&Печать…"), this);
    printButton_->setObjectName(QStringLiteral("printWorksheetButton"));
    printButton_->setAccessibleName(tr("Печать"));
    printButton_->setAccessibleDescription(
        tr("Печатает лист ученика и, на втором листе, ответы с объяснениями."));
    printButton_->setDefault(true);
    saveButton_ = new QPushButton(tr("&Сохранить PDF…"), this);
    saveButton_->setObjectName(QStringLiteral("saveWorksheetButton"));
    saveButton_->setAccessibleName(tr("Сохранить PDF"));
    saveButton_->setAccessibleDescription(
        tr("Сохраняет рабочий лист и ответы в файл PDF формата A4."));
    cancelButton_ = new QPushButton(tr("Отмена"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelWorksheetButton"));
    cancelButton_->setAccessibleName(tr("Отмена"));
    connect(printButton_, &QPushButton::clicked, this,
            [this] { RunHandler([this] { output(true); }); });
    connect(saveButton_, &QPushButton::clicked, this,
            [this] { RunHandler([this] { output(false); }); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Вариант:"), variantBox_);
    form->addRow(tr("&Шаг таблицы значений:"), stepBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(printButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(variantBox_, stepBox_);
    setTabOrder(stepBox_, note_);
    setTabOrder(note_, printButton_);
    setTabOrder(printButton_, saveButton_);
    setTabOrder(saveButton_, cancelButton_);
    setMinimumWidth(440);
}

bool WorksheetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == variantBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter takes the typed variant and goes on to the step; it prints nothing yet.
            variantBox_->interpretText();
            stepBox_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void WorksheetDialog::prepare(int variant) {
    {
        const QSignalBlocker quiet(variantBox_);
        variantBox_->setValue(variant);
    }
    update();
    variantBox_->setFocus(Qt::OtherFocusReason);
}

std::int32_t WorksheetDialog::step() const {
    const QVariant chosen = stepBox_->currentData();
    if (!chosen.isValid() || fit_.empty())
        return 0;
    return chosen.toInt();
}

void WorksheetDialog::update() {
    const Worksheet sheet = make_(variantBox_->value());
    fit_ = WorksheetStepsThatFit(sheet);
    const std::int32_t previous =
        stepBox_->currentData().isValid() ? stepBox_->currentData().toInt() : 0;
    stepBox_->clear();
    auto* model = qobject_cast<QStandardItemModel*>(stepBox_->model());
    int chosen = -1;
    for (const std::int32_t step : kWorksheetSteps) {
        const std::size_t rows = WorksheetRowCount(sheet.samples, step, sheet.duration);
        const bool fits = std::find(fit_.begin(), fit_.end(), step) != fit_.end();
        const int count = static_cast<int>(rows);
        const QString text =
            fits ? tr("%1 ед. времени — %n строк", nullptr, count).arg(step)
                 : tr("%1 ед. времени — %n строк, не помещается", nullptr, count).arg(step);
        stepBox_->addItem(text, step);
        if (!fits)
            model->item(stepBox_->count() - 1)->setEnabled(false);
        if (fits && (chosen < 0 || step == previous))
            chosen = stepBox_->count() - 1;
    }
    stepBox_->setCurrentIndex(std::max(chosen, 0));
    stepBox_->setEnabled(chosen >= 0);

    QStringList notes;
    if (sheet.task.statements.empty())
        notes.append(tr("%1 Лист будет без задания и без второй страницы с ответами.")
                         .arg(QString::fromStdString(sheet.task.shortage)));
    if (chosen < 0)
        notes.append(tr("Таблица значений не поместится на лист ни с одним шагом: "
                        "уменьшите длительность опыта, чтобы она вошла."));
    if (!sheet.dataTitle.isEmpty())
        notes.append(
            tr("Рядом со значениями модели будут данные опыта «%1».").arg(sheet.dataTitle));
    note_->setText(notes.join(QLatin1Char(' ')));
    note_->setVisible(!notes.isEmpty());
}

void WorksheetDialog::output(bool print) {
    const Worksheet sheet = make_(variantBox_->value());
    const bool done =
        print ? output_->print(this, sheet, step()) : output_->save(this, sheet, step());
    if (done)
        accept();
}

} // namespace pop
