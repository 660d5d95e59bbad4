// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the dialog that asks for a lesson's title, note and fixed controls.
#include "lesson_save_dialog.h"

#include "lesson.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using pop::LessonDetails;
using pop::LessonSaveDialog;

namespace {

// Types text as a keyboard layout of its letters would (QTest's key clicks know ASCII only).
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class LessonSaveDialogTest : public QObject {
    Q_OBJECT
private slots:
    void typedDetailsComeBackByTheKeyboard();
    void aNoteTooLongCannotBeSaved();
};

void LessonSaveDialogTest::typedDetailsComeBackByTheKeyboard() {
    const LessonDetails before{QString(), QString(), {"model", "P1"}};
    LessonSaveDialog dialog(nullptr, before,
                            {{"model", QStringLiteral("Модель: Хищничество")},
                             {"K1", QStringLiteral("Поддерживающая ёмкость среды (K) — Вид 1")},
                             {"D", QStringLiteral("Коэффициент смертности хищника (d) — Вид 2")}});
    QVERIFY(pop::testing::ShowActive(dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.titleEdit());
    QVERIFY(dialog.fixBox("model")->isChecked());
    Type(dialog.titleEdit(), QStringLiteral("Заяц и рысь"));
    QTest::keyClick(dialog.titleEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.noteEdit());
    Type(dialog.noteEdit(), QStringLiteral("Вопрос:"));
    QTest::keyClick(dialog.noteEdit(), Qt::Key_Return);
    Type(dialog.noteEdit(), QStringLiteral("кто отстаёт?"));
    // Tab leaves the note for the check boxes: model, K1, D.
    QTest::keyClick(dialog.noteEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.fixBox("model"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // the model is free again
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog.fixBox("D"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // A title pasted with a line break in it stays one line.
    QGuiApplication::clipboard()->setText(QStringLiteral("\tи\x01ещё"));
    dialog.titleEdit()->setFocus();
    dialog.titleEdit()->end(false);
    QTest::keyClick(dialog.titleEdit(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(dialog.saveButton(), Qt::Key_Space);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const LessonDetails details = dialog.details();
    QCOMPARE(details.title, QStringLiteral("Заяц и рысь и ещё"));
    QCOMPARE(details.note, QStringLiteral("Вопрос:\nкто отстаёт?"));
    // P1 is of no model listed here: kept fixed as it was.
    QCOMPARE(details.fixed, (std::vector<std::string>{"D", "P1"}));
}

void LessonSaveDialogTest::aNoteTooLongCannotBeSaved() {
    LessonSaveDialog dialog(nullptr, {}, {});
    QVERIFY(pop::testing::ShowActive(dialog));
    dialog.noteEdit()->setPlainText(QString(int(pop::kLessonMaxNote), QChar(0x0439)));
    QVERIFY(dialog.saveButton()->isEnabled()); // 4000 Cyrillic letters: at the limit
    dialog.noteEdit()->setFocus();
    dialog.noteEdit()->moveCursor(QTextCursor::End);
    QTest::keyClick(dialog.noteEdit(), Qt::Key_A);
    QVERIFY(!dialog.saveButton()->isEnabled());
    QTest::keyClick(dialog.noteEdit(), Qt::Key_Backspace);
    QVERIFY(dialog.saveButton()->isEnabled());
}

POP_QTEST_MAIN(LessonSaveDialogTest)

#include "lesson_save_dialog_test.moc"
