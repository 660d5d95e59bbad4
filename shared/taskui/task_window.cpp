// SPDX-License-Identifier: GPL-3.0-or-later
// The task window's controls, its keys and the score in words.
#include "task_window.h"

#include "application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pop {
namespace {

constexpr int kAnswerLength = 20;

QString Numbers(const std::vector<int>& numbers) {
    QString text = numbers.empty() ? QString() : QString::number(numbers.front());
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        text = i + 1 == numbers.size()
                   ? QCoreApplication::translate("pop::TaskWindow", "%1 и %2", "a list's last two")
                         .arg(text)
                         .arg(numbers[i])
                   : QStringLiteral("%1, %2").arg(text).arg(numbers[i]);
    }
    return text;
}

QLabel* ReadableLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Reached by Tab and selectable from the keyboard, so that a screen reader reads it and a
    // teacher can copy it.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

} // namespace

QString ScoreSentence(const TaskScore& score) {
    if (!score.accepted)
        return QString::fromStdString(score.refusal);
    const QString points = QCoreApplication::translate("pop::TaskWindow", "Оценка: %n баллов из 2.",
                                                       nullptr, score.points);
    if (score.errors == 0)
        return QCoreApplication::translate("pop::TaskWindow", "%1 Ошибок нет.").arg(points);
    std::vector<int> missing;
    std::vector<int> extra;
    for (const StatementResult& result : score.statements) {
        if (result.correct)
            continue;
        (result.isTrue ? missing : extra).push_back(result.n);
    }
    QStringList errors;
    if (extra.size() == 1)
        errors.append(
            QCoreApplication::translate("pop::TaskWindow", "указано неверное утверждение %1")
                .arg(Numbers(extra)));
    else if (extra.size() > 1)
        errors.append(
            QCoreApplication::translate("pop::TaskWindow", "указаны неверные утверждения %1")
                .arg(Numbers(extra)));
    if (missing.size() == 1)
        errors.append(
            QCoreApplication::translate("pop::TaskWindow", "не указано верное утверждение %1")
                .arg(Numbers(missing)));
    else if (missing.size() > 1)
        errors.append(
            QCoreApplication::translate("pop::TaskWindow", "не указаны верные утверждения %1")
                .arg(Numbers(missing)));
    if (score.unknownDigits.size() == 1)
        errors.append(
            QCoreApplication::translate("pop::TaskWindow", "цифры %1 нет среди номеров утверждений")
                .arg(Numbers(score.unknownDigits)));
    else if (score.unknownDigits.size() > 1)
        errors.append(
            QCoreApplication::translate("pop::TaskWindow", "цифр %1 нет среди номеров утверждений")
                .arg(Numbers(score.unknownDigits)));
    const QString named = errors.join(QStringLiteral("; "));
    if (score.errors == 1)
        return QCoreApplication::translate("pop::TaskWindow", "%1 Одна ошибка: %2.")
            .arg(points, named);
    return QCoreApplication::translate("pop::TaskWindow", "%1 Ошибок — %2: %3.")
        .arg(points)
        .arg(score.errors)
        .arg(named);
}

TaskWindow::TaskWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("taskWindow"));
    setWindowTitle(tr("Задание по графику"));
    setAccessibleName(windowTitle());
    // The main window's font, scaled for a projector, reaches this window too.
    setAttribute(Qt::WA_WindowPropagation);

    heading_ = ReadableLabel(this, "taskHeading");
    heading_->setAccessibleName(tr("Задание"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);

    auto* variantLabel = new QLabel(tr("&Вариант:"), this);
    variantLabel->setObjectName(QStringLiteral("variantLabel"));
    variantBox_ = new QSpinBox(this);
    variantBox_->setObjectName(QStringLiteral("variantBox"));
    variantBox_->setRange(kTaskFirstVariant, kTaskLastVariant);
    // A variant is taken when it is entered (Enter, Tab, the arrows), not at each digit typed.
    variantBox_->setKeyboardTracking(false);
    variantBox_->setAccessibleName(tr("Вариант"));
    variantBox_->setAccessibleDescription(
        tr("Номер варианта от 1 до 999. Тот же вариант того же графика даёт те же "
           "утверждения: наберите номер варианта ученика и нажмите Enter."));
    variantLabel->setBuddy(variantBox_);
    variantBox_->installEventFilter(this);
    connect(variantBox_, &QSpinBox::valueChanged, this,
            [this](int value) { RunHandler([this, value] { emit variantChosen(value); }); });

    note_ = ReadableLabel(this, "taskNote");
    note_->setAccessibleName(tr("Примечание"));
    QFont italic = note_->font();
    italic.setItalic(true);
    note_->setFont(italic);
    note_->hide();
    shortage_ = ReadableLabel(this, "taskShortage");
    shortage_->setAccessibleName(tr("Задания нет"));
    shortage_->hide();

    for (int n = 1; n <= kTaskStatements; ++n) {
        const QByteArray name = "statement" + QByteArray::number(n);
        QLabel* label = ReadableLabel(this, name.constData());
        statementLabels_.push_back(label);
    }

    auto* answerLabel = new QLabel(tr("&Ответ:"), this);
    answerLabel->setObjectName(QStringLiteral("answerLabel"));
    answerEdit_ = new QLineEdit(this);
    answerEdit_->setObjectName(QStringLiteral("answerEdit"));
    answerEdit_->setMaxLength(kAnswerLength);
    answerEdit_->setAccessibleName(tr("Ответ"));
    answerEdit_->setAccessibleDescription(
        tr("Цифры верных утверждений без пробелов и запятых, например 14. Enter "
           "проверяет ответ."));
    answerLabel->setBuddy(answerEdit_);
    checkButton_ = new QPushButton(tr("&Проверить"), this);
    checkButton_->setObjectName(QStringLiteral("checkButton"));
    checkButton_->setAccessibleName(tr("Проверить"));
    checkButton_->setAccessibleDescription(
        tr("Оценивает ответ, как на экзамене: 2 балла без ошибок, 1 балл при одной "
           "ошибке, иначе 0, и объясняет каждое утверждение."));
    checkButton_->setDefault(true);
    connect(checkButton_, &QPushButton::clicked, this, [this] { RunHandler([this] { check(); }); });

    score_ = ReadableLabel(this, "scoreLabel");
    score_->setAccessibleName(tr("Оценка"));
    score_->hide();
    resultsTable_ = new QTableWidget(0, 4, this);
    resultsTable_->setObjectName(QStringLiteral("resultsTable"));
    resultsTable_->setAccessibleName(tr("Разбор утверждений"));
    resultsTable_->setAccessibleDescription(
        tr("По строке на утверждение: верно ли оно, указано ли в ответе и почему."));
    resultsTable_->setHorizontalHeaderLabels(
        {tr("№", "a statement's number"), tr("Утверждение"), tr("В ответе"), tr("Почему")});
    resultsTable_->verticalHeader()->hide();
    resultsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTable_->setWordWrap(true);
    resultsTable_->setTabKeyNavigation(false); // Tab leaves the table, the arrows move in it
    QHeaderView* header = resultsTable_->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    connect(header, &QHeaderView::sectionResized, resultsTable_, [this] { fitTable(); });
    resultsTable_->hide();

    closeButton_ = new QPushButton(tr("Закрыть"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setAccessibleName(tr("Закрыть"));
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(heading_, 1);
    top->addWidget(variantLabel, 0, Qt::AlignTop);
    top->addWidget(variantBox_, 0, Qt::AlignTop);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(answerEdit_);
    answerRow->addWidget(checkButton_);
    answerRow->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note_);
    layout->addWidget(shortage_);
    for (QLabel* label : statementLabels_)
        layout->addWidget(label);
    layout->addLayout(answerRow);
    layout->addWidget(score_);
    layout->addWidget(resultsTable_);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // The reading order: the variant, the task and its statements, the answer, the check.
    QWidget* chain[] = {variantBox_,         heading_,
                        statementLabels_[0], statementLabels_[1],
                        statementLabels_[2], statementLabels_[3],
                        statementLabels_[4], answerEdit_,
                        checkButton_,        score_,
                        resultsTable_,       closeButton_};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    resize(660, sizeHint().height());
}

void TaskWindow::fitTable() {
    // As tall as its rows: the reasons wrap, and the window grows to show them all.
    resultsTable_->resizeRowsToContents();
    int height = 2 * resultsTable_->frameWidth() + resultsTable_->horizontalHeader()->height();
    for (int row = 0; row < resultsTable_->rowCount(); ++row)
        height += resultsTable_->rowHeight(row);
    resultsTable_->setFixedHeight(height);
    growToContents();
}

void TaskWindow::growToContents() {
    layout()->activate();
    const int wanted = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : sizeHint().height();
    if (wanted > height())
        resize(width(), wanted);
}

int TaskWindow::variant() const {
    return variantBox_->value();
}

void TaskWindow::setVariant(int variant) {
    const QSignalBlocker quiet(variantBox_);
    variantBox_->setValue(variant);
}

QString TaskWindow::scoreText() const {
    return score_->isHidden() ? QString() : score_->text();
}

void TaskWindow::showTask(const Task& task, const QString& heading, const QString& note,
                          bool keepAnswer) {
    task_ = task;
    setVariant(task.variant);
    heading_->setText(heading);
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    const bool any = !task.statements.empty();
    shortage_->setText(QString::fromStdString(task.shortage));
    shortage_->setVisible(!any);
    heading_->setVisible(any);
    for (std::size_t i = 0; i < statementLabels_.size(); ++i) {
        QLabel* label = statementLabels_[i];
        if (i < task.statements.size()) {
            const TaskStatement& statement = task.statements[i];
            label->setText(QStringLiteral("%1) %2")
                               .arg(statement.n)
                               .arg(QString::fromStdString(statement.text)));
        } else {
            label->clear();
        }
        label->setVisible(any);
    }
    answerEdit_->setEnabled(any);
    checkButton_->setEnabled(any);
    if (!keepAnswer || !any)
        answerEdit_->clear();
    if (keepAnswer && checked_ && any) {
        showScore(ScoreTask(task_, answerEdit_->text().toStdString()));
        return;
    }
    clearCheck();
    growToContents();
}

void TaskWindow::showNothing(const QString& text) {
    Task none;
    none.variant = variant();
    none.shortage = text.toStdString();
    showTask(none, QString(), QString(), false);
}

void TaskWindow::clearCheck() {
    checked_ = false;
    score_->clear();
    score_->hide();
    resultsTable_->setRowCount(0);
    resultsTable_->hide();
}

void TaskWindow::check() {
    if (task_.statements.empty())
        return;
    showScore(ScoreTask(task_, answerEdit_->text().toStdString()));
    // Read out at once: the score has the focus.
    score_->setFocus(Qt::OtherFocusReason);
}

void TaskWindow::showScore(const TaskScore& score) {
    checked_ = score.accepted;
    score_->setText(ScoreSentence(score));
    score_->show();
    resultsTable_->setRowCount(0);
    resultsTable_->setVisible(score.accepted);
    if (!score.accepted) {
        growToContents();
        return;
    }
    const auto cell = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    resultsTable_->setRowCount(static_cast<int>(score.statements.size()));
    for (std::size_t i = 0; i < score.statements.size(); ++i) {
        const StatementResult& result = score.statements[i];
        const int row = static_cast<int>(i);
        const QString chosen =
            result.correct ? (result.chosen ? tr("указано") : tr("не указано"))
                           : (result.chosen ? tr("указано — ошибка") : tr("не указано — ошибка"));
        resultsTable_->setItem(row, 0, cell(QString::number(result.n)));
        resultsTable_->setItem(row, 1, cell(result.isTrue ? tr("верное") : tr("неверное")));
        resultsTable_->setItem(row, 2, cell(chosen));
        resultsTable_->setItem(row, 3, cell(QString::fromStdString(task_.statements[i].why)));
        if (!result.correct) {
            for (int column = 0; column < resultsTable_->columnCount(); ++column) {
                QFont bold = resultsTable_->font();
                bold.setBold(true);
                resultsTable_->item(row, column)->setFont(bold);
            }
        }
    }
    fitTable();
}

bool TaskWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == variantBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter takes the typed variant and goes on to the answer; it checks nothing.
            variantBox_->interpretText();
            if (answerEdit_->isEnabled())
                answerEdit_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pop
